// SPDX-License-Identifier: GPL-3.0-or-later
// where the caller's window puts the number, the counts, the board, the calls and the controls
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QStringList>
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
    // Whether the window shows the pattern played for: not for a class no card is printed for.
    bool pattern = true;
    // What the pattern choice under the pattern diagram asks for at a type of pixels, its
    // widest name shown; none: a name in the caller's font with room for an arrow.
    std::function<QSize(int pixels)> patternChoice;
    // A game of a word list (classSize its count of answers): the current call is a clue of up
    // to WordLists::LongestClue characters, read across the window's width, the board's cells
    // hold answers and the calls list them one a row.
    bool words = false;
    // Words: the advance, per pixel, of the widest answer on one line, and of the widest word
    // of any answer, which no line can be narrower than.
    qreal widestAnswerAdvance = 5.0;
    qreal widestWordAdvance = 5.0;
    // Words: the size the hardest answers take in a board cell's room (boardTextRoom), at most
    // largest, their words kept whole; none given, the advances above tell.
    std::function<int(const QSizeF &room, int largest)> answerPixels;
};

// A text fitted into a box: its size, its lines, and where each line is drawn.
struct CallerTextFit {
    int pixels = 1;
    QStringList lines;
    QVector<QPointF> at; // each line's left end and baseline, from the box's top-left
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

    // The pattern played for, as a 5 x 5 diagram beside the number (right of it above the
    // board, right of the counts under it beside the board), its name under it: the choice
    // of pattern, or in full screen the name alone.
    QRect pattern;
    QRect patternName;
    int patternNamePixels = 12;

    QRect board;
    int boardPixels = 6; // the size of the board's digits

    QRect historyHeading;
    QRect history;
    int historyPixels = 6;
    QSize historyCell;

    QVector<QRect> controls;

    // A game of a word list: the clue stands in the number's rectangle, at numberPixels at most;
    // the board has this many columns; each row of the calls is historyCell high.
    int boardColumns = 10;

    // The font size of the controls for a content area this high.
    static int controlPixels(int height);
    // The size of each digit the board shows in cells this large, for numbers of digits digits.
    static int boardDigitPixels(QSizeF cell, int digits, const CallerFont &font);
    // Where a board cell draws its box, and how thick the newest call's ring round it is.
    static QRectF boardCellBox(const QRectF &cell);
    static qreal boardRingWidth(const QRectF &cell);
    // Where a board cell of a word game fits its answer: inside the box and the newest call's
    // ring.
    static QRectF boardTextRoom(const QRectF &cell);
    // The most columns a board of answers has.
    static constexpr int MostAnswerColumns = 40;
    // A call's cell in the history for numbers of digits digits, at pixels.
    static QSize historyCellSize(int pixels, int digits, const CallerFont &font);

    // The least share of the window's height the current number's digits reach, and the most.
    static qreal leastNumberShare(qint32 classSize) { return classSize >= 100 ? 0.30 : 0.40; }
    static constexpr qreal MostNumberShare = 0.46;
    // The board's digits reach at least this share of the window's height; the history holds
    // this many calls at their size or larger.
    static constexpr qreal LeastBoardShare = 1.0 / 30;
    static constexpr int LeastCallsInView = 5;
    // The pattern diagram's side, as a share of the window's height, where the number leaves
    // it room; never less than the least.
    static constexpr qreal PatternShare = 0.28;
    static constexpr qreal LeastPatternShare = 0.12;
};

// The whole window's layout from its size: a pure function, the same for every caller.
CallerLayout layOutCaller(const CallerLayoutInput &input);

// text in font (its pixel size ignored) at the largest size up to largestPixels at which its ink
// lies inside a box of size, wrapped at spaces into at most mostLines lines (0: as many as the
// box holds), each line centred, the lines together centred top to bottom. A word too wide for
// the box is broken between its letters only where keeping it whole would make the text much
// smaller (never without breakWords). Never larger than the box: at 1 pixel anything this
// program shows fits. With lineBoxes, the lines' height is the font's, ascent to descent,
// whatever their letters: texts of one line and one size then share their baseline, as the
// words of a board's row do.
CallerTextFit fitCallerText(const QString &text, const QSizeF &size, const QFont &font,
                            int largestPixels, int mostLines = 0, bool lineBoxes = false,
                            bool breakWords = true);
