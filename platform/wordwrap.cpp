// SPDX-License-Identifier: GPL-3.0-or-later
// a text's words wrapped into lines of a width, the way a card's square and the caller's boxes
// wrap them
#include "platform/wordwrap.h"

namespace WordWrap
{

std::optional<QStringList> wrap(const QStringList &words, qreal width, const Measure &measure,
                                bool breakWords, int mostLines)
{
    QStringList lines;
    QString line;
    const auto fits = [&](const QString &candidate) { return measure(candidate) <= width; };
    const auto tooMany = [&] { return mostLines > 0 && lines.size() > mostLines; };
    for (const QString &word : words) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        if (tooMany())
            return std::nullopt;
        line = word;
        if (fits(line))
            continue;
        if (!breakWords)
            return std::nullopt;
        // Letter by letter, keeping a letter and its combining marks together.
        QString piece;
        for (int i = 0; i < line.size();) {
            int next = i + 1;
            while (next < line.size() && (line.at(next).isMark() || line.at(next).isLowSurrogate()))
                ++next;
            const QString letter = line.mid(i, next - i);
            if (!piece.isEmpty() && !fits(piece + letter)) {
                lines << piece;
                if (tooMany())
                    return std::nullopt;
                piece.clear();
            }
            piece += letter;
            i = next;
        }
        line = piece;
    }
    if (!line.isEmpty())
        lines << line;
    if (tooMany())
        return std::nullopt;
    return lines;
}

} // namespace WordWrap
