// SPDX-License-Identifier: GPL-3.0-or-later
// an answer of a word card fitted into its square: wrapped, shrunk and centred
#include "cards/wordfit.h"

#include "platform/fonts.h"
#include "platform/wordwrap.h"

#include <QFontMetricsF>
#include <optional>

namespace WordFits
{

namespace
{

std::optional<WordFit> fitAt(const QString &text, double side, const QString &family, int size,
                             bool breakWords)
{
    const QFontMetricsF metrics(namedFont(family, size, false));
    const double room = side - 2 * Margin;
    const std::optional<QStringList> lines = WordWrap::wrap(
        text.split(QLatin1Char(' '), Qt::SkipEmptyParts), room,
        [&](const QString &line) { return metrics.horizontalAdvance(line); }, breakWords,
        MostLines);
    if (!lines)
        return std::nullopt;
    // The lines' own ink height: the first line's ascent and the last's descent, a line's
    // height between.
    const double height =
        metrics.ascent() + metrics.descent() + (lines->size() - 1) * metrics.lineSpacing();
    if (height > room)
        return std::nullopt;
    WordFit fit;
    fit.size = size;
    fit.lines = *lines;
    const double top = (side - height) / 2;
    for (int i = 0; i < lines->size(); ++i)
        fit.at << QPointF((side - metrics.horizontalAdvance(lines->at(i))) / 2,
                          top + metrics.ascent() + i * metrics.lineSpacing());
    return fit;
}

} // namespace

WordFit fit(const QString &text, double side, const QString &family)
{
    const QString simplified = text.simplified();
    for (int size = LargestSize; size >= SmallestSize; --size)
        if (auto found = fitAt(simplified, side, family, size, false))
            return *found;
    for (int size = SmallestSize; size >= 1; --size)
        if (auto found = fitAt(simplified, side, family, size, true))
            return *found;
    // Not even one pixel high fits: a square too small for any text.
    return WordFit{1, {simplified}, {QPointF(Margin, side / 2)}};
}

} // namespace WordFits
