// SPDX-License-Identifier: GPL-3.0-or-later
// a window's drawing area: every paint event hands a fresh Graphics to the window's handler
#include "calllist/canvas.h"

#include "platform/paintergraphics.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace
{

// A drawing is a picture to assistive technology, and an unnamed, empty one at that; this
// one reads as static text with the drawing's words. They go in the description: for an
// object with no text interface of its own, the description is what the Linux accessibility
// bridge hands a screen reader besides the name (a value text is passed on only through a
// text or value interface), and the other platforms read it too.
class CanvasAccessible : public QAccessibleWidget
{
public:
    explicit CanvasAccessible(Canvas *canvas) : QAccessibleWidget(canvas, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return static_cast<const Canvas *>(widget())->accessibleText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *canvasAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(Canvas::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new CanvasAccessible(static_cast<Canvas *>(object));
    return nullptr;
}

} // namespace

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(canvasAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    // The handler redraws everything, so the area is cleared to the background first.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::textChanged()
{
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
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
