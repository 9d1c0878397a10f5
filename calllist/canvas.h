// a window's drawing area: every paint event hands a fresh Graphics to the window's handler
#pragma once

#include "platform/paintergraphics.h"

#include <QWidget>
#include <functional>

class Canvas : public QWidget
{
    Q_OBJECT
public:
    using PaintHandler = std::function<void(Canvas *canvas, Graphics &g)>;

    explicit Canvas(QWidget *parent = nullptr);
    void setPaintHandler(PaintHandler handler) { m_paint = std::move(handler); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaintHandler m_paint;
    // Every repaint draws the same few hundred strings: each is laid out once.
    PainterGraphics::TextCache m_texts;
};
