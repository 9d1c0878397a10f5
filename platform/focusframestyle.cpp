// SPDX-License-Identifier: GPL-3.0-or-later
// the push buttons' keyboard focus, shown apart from the default button where the style draws
// both alike
#include "platform/focusframestyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace
{

// A push button with the keyboard focus that is not the default button.
bool focusedNotDefault(const QStyleOption *option)
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    return button && (button->state & QStyle::State_HasFocus) &&
           !(button->features & QStyleOptionButton::DefaultButton);
}

} // namespace

FocusFrameStyle::FocusFrameStyle(QStyle *base) : QProxyStyle(base) {}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelButtonCommand && focusedNotDefault(option)) {
        // The panel as if unfocused: the focus has a frame of its own (drawControl).
        QStyleOptionButton panel(*qstyleoption_cast<const QStyleOptionButton *>(option));
        panel.state &= ~State_HasFocus;
        QProxyStyle::drawPrimitive(element, &panel, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton)
        return;
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    // As the style itself: the focus shows once the keyboard moved it, not after a click.
    if (!button || !(button->state & State_HasFocus) ||
        !(button->state & State_KeyboardFocusChange))
        return;
    painter->save();
    painter->setPen(QPen(button->palette.color(QPalette::Highlight), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(button->rect).adjusted(3.5, 3.5, -4.5, -4.5));
    painter->restore();
}

bool FocusFrameStyle::needed(const QStyle &style)
{
    // Qt's Fusion is the one style here that draws the two alike; the platforms' own styles
    // (Windows, macOS, Breeze, the GTK themes) draw a focus of their own.
    return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
           !qobject_cast<const FocusFrameStyle *>(&style);
}

void FocusFrameStyle::installWhereNeeded()
{
    QStyle *current = QApplication::style();
    if (!current || !needed(*current))
        return;
    // The application deletes the style it replaces: the new one stands over a copy.
    if (QStyle *base = QStyleFactory::create(current->name()))
        QApplication::setStyle(new FocusFrameStyle(base));
}
