// SPDX-License-Identifier: GPL-3.0-or-later
// checks that lines drawn from a text hold every line of it exactly once, in order
#pragma once

#include <QString>
#include <QStringList>

namespace textcoverage
{

inline bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Walks text with the drawn lines in order. Empty lines are not drawn, so any run of line
// ends between two drawn lines is passed over. Every drawn line must be the next piece of
// the text, and must end where a line of the text ends or after a space: a word is never
// cut. Returns an empty string when all holds, otherwise what went wrong.
inline QString check(const QString &text, const QStringList &drawn)
{
    int pos = 0;
    for (int i = 0; i < drawn.size(); ++i) {
        const QString &line = drawn.at(i);
        while (pos < text.size() && isLineEnd(text.at(pos)))
            ++pos;
        if (line.isEmpty())
            return QStringLiteral("line %1 is drawn empty").arg(i);
        if (text.mid(pos, line.size()) != line)
            return QStringLiteral("line %1 \"%2\" is not the text at %3: \"%4\"")
                .arg(i)
                .arg(line)
                .arg(pos)
                .arg(text.mid(pos, line.size()));
        pos += line.size();
        const bool atLineEnd = pos == text.size() || isLineEnd(text.at(pos));
        if (!atLineEnd && !line.back().isSpace())
            return QStringLiteral("line %1 \"%2\" cuts a word").arg(i).arg(line);
    }
    while (pos < text.size() && isLineEnd(text.at(pos)))
        ++pos;
    if (pos != text.size())
        return QStringLiteral("text from %1 was never drawn: \"%2\"").arg(pos).arg(text.mid(pos));
    return {};
}

// Paragraphs of words whose lengths vary, between empty lines and short lines, ended by
// CR: a text that runs over several pages and wraps in many places.
inline QString longText(int paragraphs)
{
    QStringList lines;
    for (int p = 1; p <= paragraphs; ++p) {
        QStringList words;
        for (int w = 0; w < 8 + (p * 7) % 40; ++w)
            words << QStringLiteral("word%1x%2").arg(p).arg(w).repeated(1 + (p + w) % 3);
        lines << QStringLiteral("Paragraph %1:  ").arg(p) + words.join(QLatin1Char(' '));
        if (p % 3 == 0)
            lines << QString();
        if (p % 4 == 0)
            lines << QStringLiteral("  short line %1").arg(p);
    }
    return lines.join(QLatin1Char('\r'));
}

} // namespace textcoverage
