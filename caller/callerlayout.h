// SPDX-License-Identifier: GPL-3.0-or-later
// where the caller's window puts the number, the counts, the board, the calls and the controls
#pragma once

#include <QRect>
#include <QSize>
#include <QVector>
#include <QtGlobal>
#include <functional>

class QFont;

// The caller's font, per pixel of its size: everything the layout needs to know of it.
struct CallerFont {
    qreal shortestDigit = 0.7; // ink height of the shortest digit
    qreal tallestDigit = 0.72; // ink height of the tallest digit
    qreal digitAdvance = 0.56; // advance of the widest digit
    qreal lineHeight = 1.15;   // from line to line

    static CallerFont measure(const QFont &font);
};

struct CallerLayoutInput {
    QSize window; // the content area
    qint32 classSize = 42;
    bool fullScreen = false;
    CallerFont font;
    // The advance, per pixel, of the widest text the count line shows ("Call 99 of 99").
    qreal countsAdvance = 7.0;
    // What the controls along the bottom ask for, in reading order, at controlPixels(); none
    // in full screen.
    QVector<QSize> controls;
    // For each control, whether it stays on the row of the one before it, as a field stays
    // beside the button it sets; none given: each wraps on its own.
    QVector<bool> joined;
    // What the window has to say under the counts: how high its words stand in a column of
    // width at a type of pixels; none while it has nothing to say.
    std::function<int(int width, int pixels)> messageHeight;
    int scrollBarWidth = 16;
};

struct CallerLayout {
    int margin = 6;
    // Beside the board (the number and the counts left of it), or above it.
    bool beside = true;

    QRect number;
    int numberPixels = 1;
    QRect progress;
    int progressPixels = 1;
    QRect classSize;
    QRect autoCall; // the time to the next call
    QRect status;
    int quietPixels = 12; // the class, the time to the next call, the heading
    // The message's type: the quiet one, or smaller, down to SmallestMessagePixels, where the
    // quiet one would take more room than the message may have.
    int statusPixels = 12;
    static constexpr int SmallestMessagePixels = 12;

    QRect board;
    int boardPixels = 6; // the size of the board's digits

    QRect historyHeading;
    QRect history;
    int historyPixels = 6;
    QSize historyCell;

    QVector<QRect> controls;

    // The font size of the controls for a content area this high.
    static int controlPixels(int height);
    // The size of each digit the board shows in cells this large, for numbers of digits digits.
    static int boardDigitPixels(QSizeF cell, int digits, const CallerFont &font);
    // Where a board cell draws its box, and how thick the newest call's ring round it is.
    static QRectF boardCellBox(const QRectF &cell);
    static qreal boardRingWidth(const QRectF &cell);
    // A call's cell in the history for numbers of digits digits, at pixels.
    static QSize historyCellSize(int pixels, int digits, const CallerFont &font);

    // The least share of the window's height the current number's digits reach, and the most.
    static qreal leastNumberShare(qint32 classSize) { return classSize >= 100 ? 0.30 : 0.40; }
    static constexpr qreal MostNumberShare = 0.46;
    // The board's digits reach at least this share of the window's height; the history holds
    // this many calls at their size or larger.
    static constexpr qreal LeastBoardShare = 1.0 / 30;
    static constexpr int LeastCallsInView = 5;
};

// The whole window's layout from its size: a pure function, the same for every caller.
CallerLayout layOutCaller(const CallerLayoutInput &input);
