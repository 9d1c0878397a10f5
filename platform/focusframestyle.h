// SPDX-License-Identifier: GPL-3.0-or-later
// the push buttons' keyboard focus, shown apart from the default button where the style draws
// both alike
#pragma once

#include <QProxyStyle>

// Fusion outlines the button that has the keyboard focus as it outlines the default button,
// so that a window with both shows two buttons that look the one Return presses. Over such a
// style the focused button keeps a plain outline and shows the focus as a dotted frame inside
// it; the default button keeps the style's own look.
class FocusFrameStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Takes base over.
    explicit FocusFrameStyle(QStyle *base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

    // Whether the style draws a focused push button as it draws the default one.
    static bool needed(const QStyle &style);
    // Puts this style over the application's where that one needs it; leaves a style that
    // tells the two apart already, as the platform's own styles do, as it is.
    static void installWhereNeeded();
};
