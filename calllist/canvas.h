// SPDX-License-Identifier: GPL-3.0-or-later
// a window's drawing area: every paint event hands a fresh Graphics to the window's handler
#pragma once

#include "platform/paintergraphics.h"

#include <QString>
#include <QWidget>
#include <functional>

class Canvas : public QWidget
{
    Q_OBJECT
public:
    using PaintHandler = std::function<void(Canvas *canvas, Graphics &g)>;

    explicit Canvas(QWidget *parent = nullptr);
    void setPaintHandler(PaintHandler handler) { m_paint = std::move(handler); }

    // What the drawing says, in words, for assistive technology: asked for each time a
    // screen reader wants it. textChanged() tells it that the words have changed.
    using TextSource = std::function<QString()>;
    void setAccessibleText(TextSource source) { m_text = std::move(source); }
    QString accessibleText() const { return m_text ? m_text() : QString(); }
    void textChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaintHandler m_paint;
    // Every repaint draws the same few hundred strings: each is laid out once.
    PainterGraphics::TextCache m_texts;
    TextSource m_text;
};
