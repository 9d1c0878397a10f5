// SPDX-License-Identifier: GPL-3.0-or-later
// a text's words wrapped into lines of a width, the way a card's square and the caller's boxes
// wrap them
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace WordWrap
{

// How wide a line is, in the units of the width it must keep within.
using Measure = std::function<qreal(const QString &line)>;

// The fewest lines of words (none empty), each within width by measure, wrapped greedily at
// the spaces between them, or broken between letters too when breakWords (a letter and its
// combining marks kept together); nothing when a word is wider and may not be broken, or when
// more than mostLines lines come of it (0: as many as it takes).
std::optional<QStringList> wrap(const QStringList &words, qreal width, const Measure &measure,
                                bool breakWords, int mostLines = 0);

} // namespace WordWrap
