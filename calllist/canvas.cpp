// a window's drawing area: every paint event hands a fresh Graphics to the window's handler
#include "calllist/canvas.h"

#include <QPainter>

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    // The handler redraws everything, so the area is cleared to the background first.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (!m_paint)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PainterGraphics graphics(&painter, m_texts);
    m_paint(this, graphics);
}
