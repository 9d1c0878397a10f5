// SPDX-License-Identifier: GPL-3.0-or-later
// the pattern a game is played for, as the class sees it: a 5 x 5 card, the cells that win lit
#include "caller/patterndiagram.h"

#include "caller/callercolours.h"

#include <QPainter>

namespace
{
// Paints a small card with the cells of a pattern in the colour of called numbers and the others
// in that of buttons. setPattern keeps the pattern and asks for a repaint; paintEvent then gets
// the cells as a bit mask from litCells and draws them one by one, scaled to the widget's size.
constexpr int Side = 5;
} // namespace

PatternDiagram::PatternDiagram(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Pattern Diagram"));
    setAccessibleDescription(CardPatterns::name(m_pattern));
}

quint32 PatternDiagram::litCells(CardPattern pattern)
{
    const QVector<CardShape> shapes = CardPatterns::shapes(pattern);
    // The first shape that is no row, or is the middle row (index 2), is taken, so the order in
    // which the shapes come matters.
    for (const CardShape &shape : shapes)
        if (shape.kind != CardShape::Row || shape.index == Side / 2)
            return shape.cells;
    return 0;
}

void PatternDiagram::setPattern(CardPattern pattern)
{
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    setAccessibleDescription(CardPatterns::name(pattern));
    update();
}

void PatternDiagram::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Square, whatever the widget's shape, centred in it.
    const qreal side = qMin(width(), height());
    const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);
    const qreal cell = side / Side;
    const qreal gap = qMax(1.0, cell * 0.1);
    const qreal radius = cell * 0.14;
    const quint32 lit = litCells(m_pattern);
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < Side; ++row)
        for (int column = 0; column < Side; ++column) {
            // Half the gap lies on each side of a box: at a side of 100 a cell is 20 and the gap
            // 2, so boxes 18 wide start at 1, 21, 41 and so on.
            const QRectF box(square.left() + column * cell + gap / 2,
                             square.top() + row * cell + gap / 2, cell - gap, cell - gap);
            // The centre cell, row 2 and column 2, is bit 12.
            painter.setBrush((lit >> (Side * row + column) & 1U) ? CallerColours::Called
                                                                 : CallerColours::Button);
            painter.drawRoundedRect(box, radius, radius);
        }
}
