// SPDX-License-Identifier: GPL-3.0-or-later
// the pattern a game is played for, as the class sees it: a 5 x 5 card, the cells that win lit
#pragma once

#include "cards/cardpattern.h"

#include <QWidget>

class PatternDiagram : public QWidget
{
    Q_OBJECT
public:
    explicit PatternDiagram(QWidget *parent = nullptr);

    void setPattern(CardPattern pattern);
    CardPattern pattern() const { return m_pattern; }

    // The cells the diagram lights, bit 5 x row + column for each: the pattern's one shape;
    // for Any Line, which any of twelve lines wins, the middle row.
    static quint32 litCells(CardPattern pattern);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CardPattern m_pattern = CardPattern::AnyLine;
};
