// SPDX-License-Identifier: GPL-3.0-or-later
// work that waits until a window has first been painted, so that the window shows without it
#pragma once

#include <functional>

class QWidget;

// Runs work once, on the event loop's next turn after the first paint of window (of any
// window when null), when the picture has reached the screen. Work that the first picture
// does not need goes here, so that the window shows without waiting for it. Nothing runs if
// window is gone first.
void afterFirstPaint(QWidget *window, std::function<void()> work);
