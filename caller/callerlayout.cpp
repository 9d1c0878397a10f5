// SPDX-License-Identifier: GPL-3.0-or-later
// where the caller's window puts the number, the counts, the board, the calls and the controls
#include "caller/callerlayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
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
    int rowHeight = int(height * 0.06);
    for (const QSize &hint : input.controls)
        rowHeight = qMax(rowHeight, hint.height());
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
    // Rows as far apart as controls in a row: room for the focus ring between them.
    const int top = height - margin - rows * rowHeight - qMax(0, rows - 1) * margin;
    rects->clear();
    for (int i = 0; i < input.controls.size(); ++i)
        *rects << QRect(places[i].x(), top + places[i].y() * (rowHeight + margin),
                        input.controls[i].width(), rowHeight);
    return rows ? top : height;
}

// One way of laying the window out, and how well it keeps the rules.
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
        qreal pixels = share * height / font.shortestDigit;
        pixels = qMin(pixels, 0.6 * areaHeight / font.tallestDigit);
        // The widest number of the game fits, with a little to spare for a font's rounding.
        const qreal widest = (beside ? 0.6 * width : width - 2 * m) - 4;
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

        QRect boardArea;
        QRect leftOver;   // where the history may go, besides below the board
        bool fits = true; // the message has its room
        if (beside) {
            const int column = qMax(numberWidth, int(width * 0.22));
            l.progressPixels =
                qMax(1, qMin(l.progressPixels, int(column / qMax(0.1, in.countsAdvance))));
            l.number = QRect(m, m, column, numberHeight);
            int y = m + numberHeight + m / 2;
            const int progress = lineHeight(l.progressPixels, font);
            l.progress = QRect(m, y, column, progress);
            y += progress;
            l.classSize = QRect(m, y, column, quiet);
            y += quiet;
            l.autoCall = QRect(m, y, column, quiet);
            y += quiet;
            // The message may take half of what is left of the column.
            const int message = messageFor(column, (areaBottom - y) / 2, &l);
            l.status = QRect(m, y, column, qMax(1, message));
            y += message;
            fits = y <= areaBottom;
            leftOver = QRect(QPoint(m, y + m / 2), QPoint(m + column - 1, areaBottom));
            boardArea = QRect(QPoint(m + column + 3 * m / 2, m), QPoint(width - m - 1, areaBottom));
        } else {
            const int column = width - 2 * m;
            l.number = QRect(m, m, column, numberHeight);
            int y = m + numberHeight + m / 2;
            const int progress = lineHeight(l.progressPixels, font);
            // One line: the count left, the time to the next call amid, the class right.
            l.progress = QRect(m, y, column, progress);
            l.classSize = l.progress;
            l.autoCall = l.progress;
            y += progress;
            // The message may take a quarter of what is left above the controls.
            const int message = messageFor(column, (areaBottom - y) / 4, &l);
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
            result.share >= CallerLayout::leastNumberShare(in.classSize) - 1e-9 &&
            showsLastCalls(l.history.size(), l.boardPixels, digits, font, in.scrollBarWidth);
        return result;
    }

    // The height the message takes in a column of width, at the quiet type or smaller, so that
    // it takes no more than room where it can; sets the type in l.
    int messageFor(int width, int room, CallerLayout *l) const
    {
        l->statusPixels = l->quietPixels;
        if (!in.messageHeight)
            return 0;
        int height = in.messageHeight(width, l->statusPixels);
        while (height > room && l->statusPixels > CallerLayout::SmallestMessagePixels)
            height = in.messageHeight(width, --l->statusPixels);
        // Never less than the two lines the message has always had room for.
        return qMax(height, 2 * lineHeight(l->statusPixels, font));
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
        const int quiet = lineHeight(l->quietPixels, font);
        l->historyHeading = QRect(calls.left(), calls.top(), calls.width(), quiet);
        const int top = calls.top() + quiet;
        l->history = QRect(QPoint(calls.left(), top),
                           QSize(qMax(1, calls.width()), qMax(1, calls.bottom() + 1 - top)));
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

CallerFont CallerFont::measure(const QFont &font)
{
    QFont reference = font;
    reference.setPixelSize(100);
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
    return Planner(input).best();
}
