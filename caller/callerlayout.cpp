// SPDX-License-Identifier: GPL-3.0-or-later
// where the caller's window puts the number, the counts, the board, the calls and the controls
#include "caller/callerlayout.h"

#include "platform/wordwrap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

int digitCount(qint32 number)
{
    return int(QString::number(qMax(1, number)).size());
}

int lineHeight(int pixels, const CallerFont &font)
{
    return int(std::ceil(pixels * font.lineHeight)) + 2;
}

// How many calls a list of area shows at pixels.
int callsInView(QSize area, int pixels, int digits, const CallerFont &font, int scrollBar)
{
    const QSize cell = CallerLayout::historyCellSize(pixels, digits, font);
    const int perRow = qMax(0, (area.width() - scrollBar) / qMax(1, cell.width()));
    return perRow * qMax(0, area.height() / qMax(1, cell.height()));
}

// Whether a list of area, scrolled to its end, shows the last calls at pixels whichever row
// the newest call begins: they may reach back over a row's end.
bool showsLastCalls(QSize area, int pixels, int digits, const CallerFont &font, int scrollBar)
{
    const QSize cell = CallerLayout::historyCellSize(pixels, digits, font);
    const int perRow = (area.width() - scrollBar) / qMax(1, cell.width());
    const int rows = qMax(0, area.height()) / qMax(1, cell.height());
    if (perRow < 1)
        return false;
    return rows >= 1 + (CallerLayout::LeastCallsInView - 1 + perRow - 1) / perRow;
}

// The controls in rows along the bottom, reading order left to right, wrapping where the
// width ends; gives the top of the first row.
int placeControls(const CallerLayoutInput &input, int margin, QVector<QRect> *rects)
{
    const int height = input.window.height();
    QVector<QPoint> places(input.controls.size());
    int left = margin;
    int row = 0;
    for (int first = 0; first < input.controls.size();) {
        // A control and those joined to it, as one.
        int last = first;
        int together = input.controls[first].width();
        while (last + 1 < input.controls.size() && input.joined.value(last + 1)) {
            ++last;
            together += margin + input.controls[last].width();
        }
        if (left > margin && left + together > input.window.width() - margin) {
            left = margin;
            ++row;
        }
        for (int i = first; i <= last; ++i) {
            places[i] = QPoint(left, row);
            left += input.controls[i].width() + margin;
        }
        first = last + 1;
    }
    const int rows = input.controls.isEmpty() ? 0 : row + 1;
    // Rows a little higher than the controls need, for a pointer on a whiteboard; a little
    // less so where they wrap, which leaves the board its room.
    int rowHeight = int(height * (rows > 1 ? 0.05 : 0.06));
    for (const QSize &hint : input.controls)
        rowHeight = qMax(rowHeight, hint.height());
    // Rows as far apart as controls in a row: room for the focus ring between them.
    const int top = height - margin - rows * rowHeight - qMax(0, rows - 1) * margin;
    rects->clear();
    for (int i = 0; i < input.controls.size(); ++i)
        *rects << QRect(places[i].x(), top + places[i].y() * (rowHeight + margin),
                        input.controls[i].width(), rowHeight);
    return rows ? top : height;
}

// One way of laying the window out, and how well it keeps the rules.
// The height the window's message takes in a column of width, at the quiet type or smaller,
// so that it takes no more than room where it can; sets its type in l.
int messageFor(const CallerLayoutInput &in, int width, int room, CallerLayout *l)
{
    l->statusPixels = l->quietPixels;
    if (!in.messageHeight)
        return 0;
    int height = in.messageHeight(width, l->statusPixels);
    while (height > room && l->statusPixels > CallerLayout::SmallestMessagePixels)
        height = in.messageHeight(width, --l->statusPixels);
    // Never less than the two lines the message has always had room for.
    return qMax(height, 2 * lineHeight(l->statusPixels, in.font));
}

// The calls' heading at the top of calls, in the quiet type, and their list under it.
void placeHeadingAndList(const QRect &calls, const CallerFont &font, CallerLayout *l)
{
    const int quiet = lineHeight(l->quietPixels, font);
    l->historyHeading = QRect(calls.left(), calls.top(), calls.width(), quiet);
    const int top = calls.top() + quiet;
    l->history = QRect(QPoint(calls.left(), top),
                       QSize(qMax(1, calls.width()), qMax(1, calls.bottom() + 1 - top)));
}

struct Plan {
    CallerLayout layout;
    bool keepsRules = false;
    bool messageFits = true;
    qreal share = 0; // of the height the number's digits reach
};

class Planner
{
public:
    explicit Planner(const CallerLayoutInput &input)
        : in(input), font(input.font), windowWidth(input.window.width()),
          windowHeight(qMax(1, input.window.height())), digits(digitCount(input.classSize)),
          boardDigits(qMax(2, digits)),
          rows(qMax(1, (input.classSize + CallerBoard_Columns - 1) / CallerBoard_Columns))
    {
        base.margin = qMax(6, int(qMin(windowWidth, windowHeight) * 0.015));
        const int m = base.margin;
        areaBottom = in.fullScreen ? windowHeight - m : placeControls(in, m, &base.controls) - m;
        base.quietPixels = qMax(12, int(windowHeight * 0.032));
        base.progressPixels = qMax(12, int(windowHeight * 0.055));
        leastBoardPixels =
            int(std::ceil(windowHeight * CallerLayout::LeastBoardShare / font.shortestDigit));
    }

    Plan plan(bool beside, qreal share) const
    {
        Plan result;
        result.layout = base;
        CallerLayout &l = result.layout;
        l.beside = beside;
        const int m = l.margin;
        const int areaHeight = qMax(1, areaBottom - m);

        // The number: sized by its shortest digit, placed by its tallest.
        const int width = windowWidth;
        const int height = windowHeight;
        // The pattern diagram, and its name under it as wide as the diagram or wider: the
        // quiet type where that is no wider, else smaller, down to the smallest a message has.
        int side = in.pattern ? int(CallerLayout::PatternShare * height) : 0;
        const auto choice = [&](int pixels) {
            if (in.patternChoice)
                return in.patternChoice(pixels);
            return QSize(int(std::ceil(pixels * (12 * font.digitAdvance + 2))),
                         lineHeight(pixels, font) + 4);
        };
        const auto nameFor = [&](int diagram) {
            l.patternNamePixels = l.quietPixels;
            while (l.patternNamePixels > CallerLayout::SmallestMessagePixels &&
                   choice(l.patternNamePixels).width() > diagram)
                --l.patternNamePixels;
            return choice(l.patternNamePixels).width();
        };
        const int nameHeight = choice(l.quietPixels).height();
        // Above the board the diagram stands right of the number, which leaves it at least
        // its least room.
        const int leastSide = int(std::ceil(CallerLayout::LeastPatternShare * height));
        const int leastBlock = beside || !in.pattern ? 0 : qMax(leastSide, nameFor(leastSide)) + m;
        qreal pixels = share * height / font.shortestDigit;
        pixels = qMin(pixels, 0.6 * areaHeight / font.tallestDigit);
        // The widest number of the game fits, with a little to spare for a font's rounding.
        const qreal widest = (beside ? 0.6 * width : width - 2 * m - leastBlock) - 4;
        const qreal perPixel = digits * font.digitAdvance * 1.02;
        pixels = qMin(pixels, widest / perPixel);
        // Rounded up where that still fits: its share is a least share.
        l.numberPixels = qMax(1, int(std::ceil(pixels - 1e-6)));
        if (l.numberPixels * perPixel > widest)
            l.numberPixels = qMax(1, int(pixels));
        result.share = l.numberPixels * font.shortestDigit / height;
        const int numberWidth = int(std::ceil(l.numberPixels * perPixel)) + 4;
        const int numberHeight = int(std::ceil(l.numberPixels * font.tallestDigit * 1.1)) + 2;
        const int quiet = lineHeight(l.quietPixels, font);
        // The diagram with its name at right, top, in a block this high.
        const auto placePattern = [&](int right, int top, int blockHeight) {
            if (!in.pattern)
                return 0;
            side = qMax(1, qMin(side, blockHeight - nameHeight - m / 2));
            const int nameWidth = qMax(side, nameFor(side));
            const int patternHeight = side + m / 2 + nameHeight;
            const int y = top + qMax(0, (blockHeight - patternHeight) / 2);
            l.patternName = QRect(right + 1 - nameWidth, y + side + m / 2, nameWidth, nameHeight);
            l.pattern = QRect(l.patternName.center().x() - side / 2, y, side, side);
            return nameWidth;
        };

        QRect boardArea;
        QRect leftOver;   // where the history may go, besides below the board
        bool fits = true; // the message has its room
        if (beside) {
            const int column = qMax(numberWidth, int(width * 0.22));
            l.number = QRect(m, m, column, numberHeight);
            int y = m + numberHeight + m / 2;
            // The diagram right of the counts, below the number; as tall as it may be up to
            // the controls, less room for two lines of a message while there is one.
            const int room =
                areaBottom - y - (in.messageHeight ? 2 * lineHeight(l.quietPixels, font) : 0);
            const int block =
                placePattern(m + column - 1, y, qMin(room, side + m / 2 + nameHeight));
            const int counts = qMax(1, column - (block ? block + m : 0));
            l.progressPixels =
                qMax(1, qMin(l.progressPixels, int(counts / qMax(0.1, in.countsAdvance))));
            const int progress = lineHeight(l.progressPixels, font);
            l.progress = QRect(m, y, counts, progress);
            y += progress;
            l.classSize = QRect(m, y, counts, quiet);
            y += quiet;
            l.autoCall = QRect(m, y, counts, quiet);
            y += quiet;
            y = qMax(y, l.patternName.bottom() + 1);
            // The message may take half of what is left of the column.
            const int message = messageFor(in, column, (areaBottom - y) / 2, &l);
            l.status = QRect(m, y, column, qMax(1, message));
            y += message;
            fits = y <= areaBottom;
            leftOver = QRect(QPoint(m, y + m / 2), QPoint(m + column - 1, areaBottom));
            boardArea = QRect(QPoint(m + column + 3 * m / 2, m), QPoint(width - m - 1, areaBottom));
        } else {
            const int column = width - 2 * m;
            // The diagram takes what the number leaves of the width, up to its share.
            if (in.pattern) {
                const int room = column - numberWidth - m;
                side = qBound(leastSide, room, side);
                while (side > leastSide && qMax(side, nameFor(side)) > room)
                    --side;
            }
            const int block = placePattern(m + column - 1, m, numberHeight);
            l.number = QRect(m, m, column - (block ? block + m : 0), numberHeight);
            int y = m + numberHeight + m / 2;
            const int progress = lineHeight(l.progressPixels, font);
            // One line: the count left, the time to the next call amid, the class right.
            l.progress = QRect(m, y, column, progress);
            l.classSize = l.progress;
            l.autoCall = l.progress;
            y += progress;
            // The message may take a quarter of what is left above the controls.
            const int message = messageFor(in, column, (areaBottom - y) / 4, &l);
            l.status = QRect(m, y, column, qMax(1, message));
            y += message;
            fits = y <= areaBottom;
            boardArea = QRect(QPoint(m, y + m / 2), QPoint(width - m - 1, areaBottom));
        }
        if (boardArea.height() < 1 || boardArea.width() < 1)
            return result;

        if (beside)
            placeBesideBoard(boardArea, leftOver, &l);
        else
            placeBoardAndCallsSideBySide(boardArea, &l);
        result.messageFits = fits;
        result.keepsRules =
            fits && l.boardPixels >= leastBoardPixels &&
            (!in.pattern || side >= CallerLayout::LeastPatternShare * height) &&
            result.share >= CallerLayout::leastNumberShare(in.classSize) - 1e-9 &&
            showsLastCalls(l.history.size(), l.boardPixels, digits, font, in.scrollBarWidth);
        return result;
    }

    CallerLayout best() const
    {
        const qreal least = CallerLayout::leastNumberShare(in.classSize);
        std::optional<Plan> chosen;
        // The number's share first, for any class; then the board's and the calls' rules;
        // then the larger number; then the larger board.
        const auto better = [least](const Plan &a, const Plan &b) {
            // What the window has to say is read whole, whatever else gives way.
            if (a.messageFits != b.messageFits)
                return a.messageFits;
            const bool aNumber = a.share >= least - 1e-9;
            const bool bNumber = b.share >= least - 1e-9;
            if (aNumber != bNumber)
                return aNumber;
            if (a.keepsRules != b.keepsRules)
                return a.keepsRules;
            if (a.keepsRules && std::abs(a.share - b.share) > 1e-9)
                return a.share > b.share;
            return a.layout.boardPixels > b.layout.boardPixels;
        };
        for (bool beside : {true, false}) {
            // The number as large as leaves the board and the calls what they need.
            for (qreal share = CallerLayout::MostNumberShare; share >= least - 1e-9;
                 share -= 0.01) {
                const Plan candidate = plan(beside, qMax(share, least));
                if (!chosen || better(candidate, *chosen))
                    chosen = candidate;
                if (candidate.keepsRules)
                    break;
            }
        }
        return chosen->layout;
    }

private:
    static constexpr int CallerBoard_Columns = 10;

    // The largest digits for a board of this width and at most this height.
    int boardPixelsFor(int boardWidth, int boardHeight) const
    {
        const QSizeF cell(qreal(boardWidth) / CallerBoard_Columns, qreal(boardHeight) / rows);
        return CallerLayout::boardDigitPixels(cell, boardDigits, font);
    }

    // The height a board of this width needs for digits this large: no taller than that.
    int boardHeightFor(int boardWidth, int pixels) const
    {
        int boardHeight = rows;
        while (boardHeight < 100000 && boardPixelsFor(boardWidth, boardHeight) < pixels)
            boardHeight += rows;
        return boardHeight;
    }

    int historyPixels(QSize area, int boardPixels) const
    {
        // As large as shows the whole game at once, up to a size that reads across a room;
        // never smaller than the board's digits: then the list scrolls.
        const int most = qMax(boardPixels, int(windowHeight * 0.05));
        for (int pixels = most; pixels > boardPixels; --pixels)
            if (callsInView(area, pixels, digits, font, in.scrollBarWidth) >= in.classSize)
                return pixels;
        return boardPixels;
    }

    void placeHistory(const QRect &calls, CallerLayout *l) const
    {
        placeHeadingAndList(calls, font, l);
        l->historyPixels = historyPixels(l->history.size(), l->boardPixels);
        l->historyCell = CallerLayout::historyCellSize(l->historyPixels, digits, font);
    }

    // The board right of the number; the calls below the board, or below the counts, which
    // ever lets the board's digits be larger.
    void placeBesideBoard(const QRect &area, const QRect &leftOver, CallerLayout *l) const
    {
        const int quiet = lineHeight(l->quietPixels, font);
        const int gap = l->margin / 2;
        // Below the board: the board only as tall as leaves five calls room at its size.
        int belowPixels = 0;
        int belowHeight = 0;
        const int widest = boardPixelsFor(area.width(), area.height());
        for (int pixels = widest; pixels >= 6; --pixels) {
            const int boardHeight = boardHeightFor(area.width(), pixels);
            const QSize calls(area.width(), area.height() - boardHeight - gap - quiet);
            if (calls.height() > 0 &&
                showsLastCalls(calls, pixels, digits, font, in.scrollBarWidth)) {
                belowPixels = pixels;
                belowHeight = boardHeight;
                break;
            }
        }
        // Below the counts: the board as large as its area lets it be.
        const int besidePixels = showsLastCalls(leftOver.adjusted(0, quiet, 0, 0).size(), widest,
                                                digits, font, in.scrollBarWidth)
                                     ? widest
                                     : 0;
        if (besidePixels > belowPixels) {
            l->boardPixels = widest;
            l->board =
                QRect(area.topLeft(), QSize(area.width(), boardHeightFor(area.width(), widest)));
            placeHistory(leftOver, l);
        } else if (belowPixels > 0) {
            l->boardPixels = belowPixels;
            l->board = QRect(area.topLeft(), QSize(area.width(), belowHeight));
            placeHistory(
                QRect(QPoint(area.left(), l->board.bottom() + 1 + gap), area.bottomRight()), l);
        } else {
            // No room for the rules: the board two thirds, the calls the rest.
            const int boardHeight =
                qMax(1, qMin(boardHeightFor(area.width(), widest), int(area.height() * 0.66)));
            l->boardPixels = boardPixelsFor(area.width(), boardHeight);
            l->board = QRect(area.topLeft(), QSize(area.width(), boardHeight));
            placeHistory(
                QRect(QPoint(area.left(), l->board.bottom() + 1 + gap), area.bottomRight()), l);
        }
    }

    // The board below the number, the calls right of it.
    void placeBoardAndCallsSideBySide(const QRect &area, CallerLayout *l) const
    {
        const int quiet = lineHeight(l->quietPixels, font);
        const int gap = 2 * l->margin;
        // The board as wide as its digits need at the area's height, less the calls' room.
        const int tallest = boardPixelsFor(area.width(), area.height());
        int pixels = tallest;
        int boardWidth = area.width();
        for (; pixels >= 6; --pixels) {
            // Narrowest board for these digits at this height.
            int narrowest = CallerBoard_Columns;
            while (narrowest < area.width() && boardPixelsFor(narrowest, area.height()) < pixels)
                narrowest += CallerBoard_Columns;
            const QSize calls(area.width() - narrowest - gap, area.height() - quiet);
            if (calls.width() > 0 &&
                showsLastCalls(calls, pixels, digits, font, in.scrollBarWidth)) {
                boardWidth = narrowest;
                break;
            }
        }
        if (pixels < 6) {
            boardWidth = int((area.width() - gap) * 0.6);
            pixels = boardPixelsFor(boardWidth, area.height());
        }
        l->boardPixels = pixels;
        const int boardHeight = qMin(area.height(), boardHeightFor(boardWidth, pixels));
        l->board = QRect(area.topLeft(), QSize(boardWidth, boardHeight));
        placeHistory(QRect(QPoint(area.left() + boardWidth + gap, area.top()), area.bottomRight()),
                     l);
    }

    const CallerLayoutInput &in;
    const CallerFont font;
    const int windowWidth;
    const int windowHeight;
    const int digits;
    const int boardDigits;
    const int rows;
    CallerLayout base;
    int areaBottom = 0;
    int leastBoardPixels = 0;
};

} // namespace

namespace
{

// A game of a word list: the clue across the window's width at the top, as high as the number
// would be, the pattern diagram right of it; the counts under it; the board of answers and the
// calls, one a row, side by side below.
class WordPlanner
{
public:
    explicit WordPlanner(const CallerLayoutInput &input)
        : in(input), font(input.font), width(input.window.width()),
          height(qMax(1, input.window.height()))
    {
    }

    CallerLayout plan() const
    {
        CallerLayout l;
        l.beside = false;
        l.margin = qMax(6, int(qMin(width, height) * 0.015));
        const int m = l.margin;
        const int areaBottom = in.fullScreen ? height - m : placeControls(in, m, &l.controls) - m;
        l.quietPixels = qMax(12, int(height * 0.032));
        l.progressPixels = qMax(12, int(height * 0.055));
        const int column = qMax(1, width - 2 * m);
        const int progress = lineHeight(l.progressPixels, font);

        // The clue's box as high as the number would be in a game of numbers in this window;
        // lower only where the board and the calls would keep less than a fifth of the height,
        // and never lower than the number's least share.
        const qreal least = CallerLayout::leastNumberShare(in.classSize);
        CallerLayoutInput numbers = in;
        numbers.words = false;
        const int leastPixels = int(std::ceil(least * height / font.shortestDigit - 1e-6));
        int pixels = qMax(leastPixels, Planner(numbers).best().numberPixels);
        const auto boxHeight = [this](int size) {
            return int(std::ceil(size * font.tallestDigit * 1.1)) + 2;
        };
        const int leastBelow = height / 5;
        while (pixels > leastPixels &&
               areaBottom - (m + boxHeight(pixels) + m / 2 + progress) < leastBelow)
            --pixels;
        l.numberPixels = pixels;
        // The pattern diagram right of the clue, as high as the clue's box lets it be with its
        // name under it, and no higher than its share; the clue takes the rest of the width.
        const int block = in.pattern ? placePattern(m + column - 1, m, boxHeight(pixels), &l) : 0;
        l.number = QRect(m, m, column - (block ? block + m : 0), boxHeight(pixels));
        int y = l.number.bottom() + 1 + m / 2;
        l.progress = QRect(m, y, column, progress);
        l.classSize = l.progress;
        l.autoCall = l.progress;
        y += progress;
        const int message = messageFor(in, column, (areaBottom - y) / 4, &l);
        l.status = QRect(m, y, column, qMax(1, message));
        y += message;

        const int top = y + m / 2;
        const int areaHeight = qMax(1, areaBottom - top + 1);
        const int gap = 2 * m;
        // The calls as wide as their widest answer at their size, within a fifth and almost a
        // third of the width.
        const int room = width - 2 * m - gap;
        const int callsWidth =
            qMax(1, qBound(int(room * 0.18),
                           int(in.widestAnswerAdvance * callsPixels(areaHeight, l)) +
                               in.scrollBarWidth + 12,
                           int(room * 0.3)));
        const int boardWidth = qMax(1, width - 2 * m - gap - callsWidth);
        l.board = QRect(m, top, boardWidth, areaHeight);
        chooseColumns(&l);
        placeCalls(QRect(m + boardWidth + gap, top, callsWidth, areaHeight), &l);
        return l;
    }

private:
    // The pattern diagram and its name under it at right, top, in a block this high; gives the
    // block's width. The name as wide as the diagram or wider, at the quiet type where that is
    // no wider, else smaller, down to the smallest a message has.
    int placePattern(int right, int top, int blockHeight, CallerLayout *l) const
    {
        const int m = l->margin;
        const auto choice = [&](int pixels) {
            if (in.patternChoice)
                return in.patternChoice(pixels);
            return QSize(int(std::ceil(pixels * (12 * font.digitAdvance + 2))),
                         lineHeight(pixels, font) + 4);
        };
        const int nameHeight = choice(l->quietPixels).height();
        const int side = qMax(
            1, qMin(int(CallerLayout::PatternShare * height), blockHeight - nameHeight - m / 2));
        l->patternNamePixels = l->quietPixels;
        while (l->patternNamePixels > CallerLayout::SmallestMessagePixels &&
               choice(l->patternNamePixels).width() > side)
            --l->patternNamePixels;
        const int nameWidth = qMax(side, choice(l->patternNamePixels).width());
        const int patternHeight = side + m / 2 + nameHeight;
        const int y = top + qMax(0, (blockHeight - patternHeight) / 2);
        l->patternName = QRect(right + 1 - nameWidth, y + side + m / 2, nameWidth, nameHeight);
        l->pattern = QRect(l->patternName.center().x() - side / 2, y, side, side);
        return nameWidth;
    }

    // The columns that let the widest answer be largest, on one line or spread over up to
    // three; that size is the board's, which no answer passes.
    void chooseColumns(CallerLayout *l) const
    {
        const int count = qMax(1, in.classSize);
        const qreal advance = qMax(0.1, in.widestAnswerAdvance);
        const int largest = qMax(6, int(height * 0.08));
        qreal best = 0;
        int bestColumns = 1;
        for (int columns = 1; columns <= qMin(count, CallerLayout::MostAnswerColumns); ++columns) {
            const int rows = (count + columns - 1) / columns;
            const QRectF cell(0, 0, qreal(l->board.width()) / columns,
                              qreal(l->board.height()) / rows);
            const QSizeF room = CallerLayout::boardTextRoom(cell).size();
            qreal pixels = 0;
            if (in.answerPixels) {
                pixels = in.answerPixels(room, largest);
            } else {
                for (int lines = 1; lines <= 3; ++lines) {
                    const qreal line = qMax(advance / lines, qMin(advance, in.widestWordAdvance));
                    pixels = qMax(pixels, qMin(room.width() / line,
                                               room.height() / (lines * font.lineHeight)));
                }
            }
            pixels = qMin(pixels, qreal(largest));
            if (pixels > best + 1e-9) {
                best = pixels;
                bestColumns = columns;
            }
        }
        l->boardColumns = bestColumns;
        l->boardPixels = qMax(1, int(best));
    }

    // The calls' size in a column this high under its heading: as large as shows five of them
    // at least, up to a size that reads across a room.
    int callsPixels(int columnHeight, const CallerLayout &l) const
    {
        const int listHeight = columnHeight - lineHeight(l.quietPixels, font);
        int pixels = qMax(12, int(height * 0.045));
        while (pixels > 6 && listHeight / lineHeight(pixels, font) < CallerLayout::LeastCallsInView)
            --pixels;
        return pixels;
    }

    // The calls, one a row, under their heading.
    void placeCalls(const QRect &calls, CallerLayout *l) const
    {
        placeHeadingAndList(calls, font, l);
        const int pixels = callsPixels(calls.height(), *l);
        l->historyPixels = pixels;
        l->historyCell =
            QSize(qMax(1, calls.width() - in.scrollBarWidth), lineHeight(pixels, font));
    }

    const CallerLayoutInput &in;
    const CallerFont font;
    const int width;
    const int height;
};

// How far a line reaches across: from its ink's left or its start, whichever is further left,
// to its ink's right or its advance, whichever is further right.
qreal reach(const QString &line, const QFontMetricsF &metrics)
{
    const QRectF ink = metrics.tightBoundingRect(line);
    return qMax(metrics.horizontalAdvance(line), ink.right()) - qMin(0.0, ink.left());
}

std::optional<CallerTextFit> fitAt(const QStringList &words, const QSizeF &size, QFont font,
                                   int pixels, int mostLines, bool breakWords, bool lineBoxes)
{
    font.setPixelSize(pixels);
    const QFontMetricsF metrics(font);
    const std::optional<QStringList> lines = WordWrap::wrap(
        words, size.width(), [&](const QString &line) { return reach(line, metrics); }, breakWords,
        mostLines);
    if (!lines || lines->isEmpty())
        return std::nullopt;
    // Each line's reach: its advance, or its ink where that goes further. A letter alone may
    // still be wider than the box.
    QVector<qreal> left, right;
    for (const QString &line : *lines) {
        const QRectF ink = metrics.tightBoundingRect(line);
        left << qMin(0.0, ink.left());
        right << qMax(metrics.horizontalAdvance(line), ink.right());
        if (right.last() - left.last() > size.width())
            return std::nullopt;
    }
    // From the first line's ink top to the last line's ink bottom, or its font's ascent and
    // descent.
    const qreal inkTop =
        lineBoxes ? -metrics.ascent() : metrics.tightBoundingRect(lines->first()).top();
    const qreal inkBottom =
        lineBoxes ? metrics.descent() : metrics.tightBoundingRect(lines->last()).bottom();
    const qreal inkHeight = (lines->size() - 1) * metrics.lineSpacing() + inkBottom - inkTop;
    if (inkHeight > size.height())
        return std::nullopt;
    CallerTextFit fit;
    fit.pixels = pixels;
    fit.lines = *lines;
    const qreal firstBaseline = (size.height() - inkHeight) / 2 - inkTop;
    for (int i = 0; i < lines->size(); ++i)
        fit.at << QPointF((size.width() - (right[i] - left[i])) / 2 - left[i],
                          firstBaseline + i * metrics.lineSpacing());
    return fit;
}

// The largest size from 1 to largest at which the text fits, found by halving.
std::optional<CallerTextFit> largestFit(const QStringList &words, const QSizeF &size,
                                        const QFont &font, int largest, int mostLines,
                                        bool breakWords, bool lineBoxes)
{
    std::optional<CallerTextFit> found =
        fitAt(words, size, font, 1, mostLines, breakWords, lineBoxes);
    if (!found)
        return std::nullopt;
    int low = 1;
    int high = largest;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (auto fit = fitAt(words, size, font, middle, mostLines, breakWords, lineBoxes)) {
            found = fit;
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return found;
}

} // namespace

CallerTextFit fitCallerText(const QString &text, const QSizeF &size, const QFont &font,
                            int largestPixels, int mostLines, bool lineBoxes, bool breakWords)
{
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int largest = qMax(1, largestPixels);
    if (words.isEmpty()) {
        CallerTextFit none;
        none.pixels = largest;
        return none;
    }
    const std::optional<CallerTextFit> whole =
        largestFit(words, size, font, largest, mostLines, false, lineBoxes);
    // Broken between letters only where that makes the text much larger: more than two and
    // a half times.
    if (breakWords && (!whole || whole->pixels < largest)) {
        const std::optional<CallerTextFit> broken =
            largestFit(words, size, font, largest, mostLines, true, lineBoxes);
        if (broken && (!whole || whole->pixels < 0.4 * broken->pixels))
            return *broken;
    }
    if (whole)
        return *whole;
    // Not even one pixel high: the text on one line at that size, cut by the box.
    CallerTextFit tiny;
    tiny.lines << words.join(QLatin1Char(' '));
    tiny.at << QPointF(0, size.height() / 2);
    return tiny;
}

CallerFont CallerFont::measure(const QFont &font)
{
    QFont reference = font;
    reference.setPixelSize(100);
    // A font's proportions do not change while the program runs: measured once per font, not
    // at every opening of the caller (its glyphs at this size are loaded for nothing else).
    static QHash<QString, CallerFont> measuredBefore;
    const QString key =
        reference.families().join(QLatin1Char(',')) + QLatin1Char(';') + reference.key();
    if (const auto found = measuredBefore.constFind(key); found != measuredBefore.cend())
        return *found;
    const QFontMetricsF metrics(reference);
    CallerFont measured;
    measured.shortestDigit = 1;
    measured.tallestDigit = 0;
    measured.digitAdvance = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QString text = QString(QLatin1Char(digit));
        const qreal height = metrics.tightBoundingRect(text).height() / 100;
        measured.shortestDigit = qMin(measured.shortestDigit, height);
        measured.tallestDigit = qMax(measured.tallestDigit, height);
        measured.digitAdvance = qMax(measured.digitAdvance, metrics.horizontalAdvance(text) / 100);
    }
    measured.lineHeight = metrics.lineSpacing() / 100;
    measuredBefore.insert(key, measured);
    return measured;
}

int CallerLayout::controlPixels(int height)
{
    return qBound(13, int(height * 0.024), 30);
}

QRectF CallerLayout::boardCellBox(const QRectF &cell)
{
    const qreal gap = qMax(1.0, qMin(cell.width(), cell.height()) * 0.04);
    return cell.adjusted(gap, gap, -gap, -gap);
}

qreal CallerLayout::boardRingWidth(const QRectF &cell)
{
    const QRectF box = boardCellBox(cell);
    return qMax(2.0, qMin(box.width(), box.height()) * 0.05);
}

int CallerLayout::boardDigitPixels(QSizeF cell, int digits, const CallerFont &font)
{
    const QRectF box = boardCellBox(QRectF(QPointF(0, 0), cell));
    const qreal ring = boardRingWidth(QRectF(QPointF(0, 0), cell));
    // The digits' ink inside the newest call's ring (their advance includes a little room
    // either side), and with room above and below.
    const qreal byWidth = (box.width() - ring) / (qMax(1, digits) * font.digitAdvance);
    const qreal byHeight = box.height() * 0.62 / font.tallestDigit;
    return qMax(6, int(qMin(byWidth, byHeight)));
}

QRectF CallerLayout::boardTextRoom(const QRectF &cell)
{
    const qreal inside = boardRingWidth(cell) + 1;
    return boardCellBox(cell).adjusted(inside, inside, -inside, -inside);
}

QSize CallerLayout::historyCellSize(int pixels, int digits, const CallerFont &font)
{
    // Room round the digits to tell one call from the next, and for the list's own margins.
    return QSize(int(std::ceil(pixels * (digits * font.digitAdvance + 0.45))) + 6,
                 int(std::ceil(pixels * font.tallestDigit * 1.5)) + 4);
}

CallerLayout layOutCaller(const CallerLayoutInput &input)
{
    if (input.window.width() <= 0 || input.window.height() <= 0)
        return CallerLayout();
    if (input.words)
        return WordPlanner(input).plan();
    return Planner(input).best();
}
