// SPDX-License-Identifier: GPL-3.0-or-later
// the numbers page as drawn: shuffled call lists on a Graphics, and its picture as a JPEG file
#include "calllist/numberspage.h"

#include "platform/checkedsave.h"
#include "platform/graphics.h"
#include "platform/paintergraphics.h"
#include "platform/shuffle.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>
#include <QStringList>
#include <QtMath>

namespace NumbersPage
{

namespace
{

constexpr int FirstX = 35;
constexpr int LastX = 560;
constexpr int ColumnStep = 40;
constexpr int RowStep = 20;
constexpr int NumbersPerRow = (LastX - FirstX) / ColumnStep + 1; // 14
constexpr int BlockGap = 50;
constexpr int FirstBlockY = 100;
constexpr int FullPage = 600;
// The page's blocks were laid out for classes up to this size.
constexpr qint32 HighestDesignedClass = 99;

const QString PageFont = QStringLiteral("Geneva");
constexpr double PageSize = 16;
constexpr int HeadingX = 70;
constexpr int HeadingBaseline = 50;
constexpr int AddressX = 115;
constexpr int AddressBaseline = 740;

// How far one block moves the next one down.
qint64 blockStep(qint32 classSize)
{
    return qint64(RowStep) * (qMax(0, classSize) / NumbersPerRow) + BlockGap;
}

} // namespace

int blockCount(qint32 classSize)
{
    // Blocks follow one another until one starts below the page's full mark.
    const int blocks = int((FullPage - FirstBlockY) / blockStep(classSize)) + 1;
    if (classSize <= HighestDesignedClass)
        return blocks;
    // Larger classes, from a settings file edited by hand, have blocks taller than the page was
    // laid out for: only those whose last row ends a row above the address, and the first
    // whatever it reaches.
    const qint64 lastRow = qint64(RowStep) * ((qint64(classSize) - 1) / NumbersPerRow);
    int fitting = 0;
    while (fitting < blocks &&
           FirstBlockY + fitting * blockStep(classSize) + lastRow <= AddressBaseline - RowStep)
        ++fitting;
    return qMax(1, fitting);
}

QVector<QVector<qint32>> makeLists(qint32 classSize)
{
    QVector<QVector<qint32>> lists;
    const int blocks = blockCount(classSize);
    lists.reserve(blocks);
    for (int block = 0; block < blocks; ++block)
        lists << shuffledOneTo(classSize);
    return lists;
}

QSizeF extent(qint32 classSize, const QString &makerWebAddress)
{
    const QFontMetricsF metrics(PainterGraphics::fontFor(PageFont, PageSize, true));
    // A number is never wider than its digits at the widest digit's advance.
    double digit = 0;
    for (char c = '0'; c <= '9'; ++c)
        digit = qMax(digit, metrics.horizontalAdvance(QLatin1Char(c)));
    const qint32 numbers = qMax(0, classSize);
    const qint64 columns = qBound(1, numbers, NumbersPerRow);
    const double numbersRight =
        FirstX + (columns - 1) * ColumnStep + digit * QString::number(numbers).size();
    const double right = qMax(qMax(HeadingX + metrics.horizontalAdvance(heading(classSize)),
                                   AddressX + metrics.horizontalAdvance(makerWebAddress)),
                              numbersRight);
    const qint64 lastRow = FirstBlockY + (blockCount(classSize) - 1) * blockStep(classSize) +
                           qint64(RowStep) * (qMax(0, numbers - 1) / NumbersPerRow);
    return QSizeF(right, qMax<qint64>(AddressBaseline, lastRow) + metrics.descent());
}

QString heading(qint32 classSize)
{
    return QCoreApplication::translate("NumbersPage",
                                       "This page shows scrambled Bingo Numbers for a Class of %1")
        .arg(classSize);
}

QString text(qint32 classSize, const QVector<QVector<qint32>> &lists)
{
    // Full stops and "List n:" give a listener the pauses and the starts the eye gets from
    // the page's layout.
    QStringList lines{heading(classSize) + QLatin1Char('.')};
    for (qsizetype b = 0; b < lists.size(); ++b) {
        const QVector<qint32> &list = lists.at(b);
        QStringList numbers;
        for (qsizetype i = 0; i < qMin<qsizetype>(qMax(0, classSize), list.size()); ++i)
            numbers << QString::number(list.at(i));
        lines << QCoreApplication::translate("NumbersPage", "List %1: %2.")
                     .arg(b + 1)
                     .arg(numbers.join(QStringLiteral(", ")));
    }
    return lines.join(QLatin1Char('\n'));
}

void paint(Graphics &g, qint32 classSize, const QString &makerWebAddress,
           const ListSource &nextList)
{
    g.setPageExtent(extent(classSize, makerWebAddress));
    g.TextFont(PageFont);
    g.TextSize(PageSize);
    g.ForeColor(QColor(0, 0, 0));
    g.Bold(true);

    g.DrawString(heading(classSize), HeadingX, HeadingBaseline, 0);
    const qint32 numbers = qMax(0, classSize);

    const int blocks = blockCount(classSize);
    for (int block = 0; block < blocks; ++block) {
        const QVector<qint32> list = nextList ? nextList() : QVector<qint32>();
        // After the class size went up the list may be short of it; the missing numbers
        // still take their room, so every block stands where the class size puts it.
        const qsizetype shown = qMin<qsizetype>(numbers, list.size());
        qint64 x = FirstX;
        qint64 rowY = FirstBlockY + block * blockStep(classSize);
        for (qsizetype i = 0; i < shown; ++i) {
            g.DrawString(QString::number(list.at(i)), double(x), double(rowY), 0);
            x += ColumnStep;
            if (x > LastX) {
                x = FirstX;
                rowY += RowStep;
            }
        }
    }

    g.DrawString(makerWebAddress, AddressX, AddressBaseline, 0);
}

namespace
{

// Where a word page's calls go: between the heading and the web address, across the width
// the numbers take.
constexpr double WordsTop = FirstBlockY;
constexpr double WordsBottom = AddressBaseline - 2 * RowStep;
constexpr double WordsLeft = FirstX;
constexpr double WordsRight = 577;
constexpr double WordsColumnGap = 12;
constexpr int WordsMostColumns = 6;

struct WordsLayout {
    double size = PageSize;
    int columns = 1;
    int rows = 0;
    double lineStep = RowStep;
    double columnWidth = WordsRight - WordsLeft;
    int shown = 0; // the calls drawn: all of them, unless even the smallest text has no room
};

QString numbered(int index, const QString &call)
{
    return QStringLiteral("%1. %2").arg(index + 1).arg(call);
}

// The largest text, and for it the fewest columns, that show every call whole; failing that,
// the smallest text in the columns that fit the most of each call.
WordsLayout wordsLayout(const QStringList &calls)
{
    const int count = qMax(1, int(calls.size()));
    WordsLayout fallback;
    for (double size = PageSize; size >= WordsSmallestSize; size -= 1) {
        const QFontMetricsF metrics(PainterGraphics::fontFor(PageFont, size, true));
        WordsLayout layout;
        layout.size = size;
        layout.lineStep = qCeil(metrics.lineSpacing());
        const int rowsRoom = int((WordsBottom - WordsTop) / layout.lineStep) + 1;
        for (int columns = 1; columns <= WordsMostColumns; ++columns) {
            const int rows = (count + columns - 1) / columns;
            if (rows > rowsRoom)
                continue;
            layout.columns = columns;
            layout.rows = rows;
            layout.columnWidth =
                (WordsRight - WordsLeft - (columns - 1) * WordsColumnGap) / columns;
            bool whole = true;
            for (int i = 0; i < calls.size() && whole; ++i)
                whole = metrics.horizontalAdvance(numbered(i, calls.at(i))) <= layout.columnWidth;
            layout.shown = int(calls.size());
            if (whole)
                return layout;
            if (fallback.rows == 0 || size < fallback.size ||
                (size == fallback.size && columns < fallback.columns))
                fallback = layout;
            // More columns only narrow them.
            break;
        }
    }
    if (fallback.rows > 0)
        return fallback;
    // More calls than the page has lines for: as many as fit, the last line saying how many
    // more there are.
    const QFontMetricsF metrics(PainterGraphics::fontFor(PageFont, WordsSmallestSize, true));
    fallback.size = WordsSmallestSize;
    fallback.lineStep = qCeil(metrics.lineSpacing());
    fallback.columns = WordsMostColumns;
    fallback.rows = int((WordsBottom - WordsTop) / fallback.lineStep) + 1;
    fallback.columnWidth =
        (WordsRight - WordsLeft - (WordsMostColumns - 1) * WordsColumnGap) / WordsMostColumns;
    fallback.shown = fallback.columns * fallback.rows - 1;
    return fallback;
}

QString moreCalls(int count)
{
    return QCoreApplication::translate("NumbersPage", "and %1 more").arg(count);
}

} // namespace

QString wordsHeading(const QString &title)
{
    return QCoreApplication::translate("NumbersPage", "This page shows the scrambled calls of "
                                                      "\"%1\"")
        .arg(title);
}

QString wordsText(const QString &title, const QStringList &calls)
{
    QStringList lines{wordsHeading(title) + QLatin1Char('.')};
    for (int i = 0; i < calls.size(); ++i)
        lines << numbered(i, calls.at(i)) + QLatin1Char('.');
    return lines.join(QLatin1Char('\n'));
}

namespace
{

// A call as the page shows it: its text (numbered, or how many more there are) and where.
struct PlacedCall {
    QString text;
    double left;
    int row;
};

QVector<PlacedCall> placedCalls(const QStringList &calls, const WordsLayout &layout)
{
    QVector<PlacedCall> placed;
    for (int i = 0; i < calls.size() && i <= layout.shown; ++i) {
        const int rows = qMax(1, layout.rows);
        placed.append(
            {i < layout.shown ? numbered(i, calls.at(i)) : moreCalls(int(calls.size()) - i),
             WordsLeft + (i / rows) * (layout.columnWidth + WordsColumnGap), i % rows});
    }
    return placed;
}

QSizeF extentOf(const QString &title, const QStringList &calls, const QString &makerWebAddress,
                const WordsLayout &layout)
{
    const QFontMetricsF page(PainterGraphics::fontFor(PageFont, PageSize, true));
    const QFontMetricsF metrics(PainterGraphics::fontFor(PageFont, layout.size, true));
    double right = qMax(HeadingX + page.horizontalAdvance(wordsHeading(title)),
                        AddressX + page.horizontalAdvance(makerWebAddress));
    for (const PlacedCall &call : placedCalls(calls, layout))
        right =
            qMax(right, call.left + qMin(layout.columnWidth, metrics.horizontalAdvance(call.text)));
    return QSizeF(right, AddressBaseline + page.descent());
}

} // namespace

QSizeF wordsExtent(const QString &title, const QStringList &calls, const QString &makerWebAddress)
{
    return extentOf(title, calls, makerWebAddress, wordsLayout(calls));
}

void paintWords(Graphics &g, const QString &title, const QStringList &calls,
                const QString &makerWebAddress)
{
    // Laid out once: its search measures every call at each size it tries.
    const WordsLayout layout = wordsLayout(calls);
    g.setPageExtent(extentOf(title, calls, makerWebAddress, layout));
    g.TextFont(PageFont);
    g.TextSize(PageSize);
    g.ForeColor(QColor(0, 0, 0));
    g.Bold(true);
    g.DrawString(wordsHeading(title), HeadingX, HeadingBaseline, 0);

    g.TextSize(layout.size);
    const QFontMetricsF metrics(PainterGraphics::fontFor(PageFont, layout.size, true));
    for (const PlacedCall &call : placedCalls(calls, layout))
        g.DrawString(metrics.elidedText(call.text, Qt::ElideRight, layout.columnWidth), call.left,
                     WordsTop + call.row * layout.lineStep, 0);

    g.TextSize(PageSize);
    g.DrawString(makerWebAddress, AddressX, AddressBaseline, 0);
}

QSize pictureSize(int scaleFactor)
{
    const int factor = qMax(1, scaleFactor);
    return {Width * factor, Height * factor - PictureCut};
}

QImage picture(int scaleFactor, qint32 classSize, const QString &makerWebAddress,
               const ListSource &nextList)
{
    return picture(scaleFactor,
                   [&](Graphics &g) { paint(g, classSize, makerWebAddress, nextList); });
}

QImage picture(int scaleFactor, const std::function<void(Graphics &)> &draw)
{
    const int factor = qMax(1, scaleFactor);
    // JPEG keeps no transparency: a transparent background would come out black.
    QImage image(pictureSize(factor), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(factor);
    // 72 points to the inch, so that the picture prints at the page's own size.
    const int dotsPerMeter = qRound(72.0 * factor / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PainterGraphics graphics(&painter);
    draw(graphics);
    painter.end();
    return image;
}

bool saveJpeg(const QImage &image, const QString &path, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (image.isNull())
        return fail(QCoreApplication::translate("NumbersPage", "there is no picture to save"));

    // Encoded in memory first, a few hundred kilobytes: what goes wrong on the disk is then the
    // save's to say, with the system's reason, where the encoder knows only "Unknown error".
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    if (!writer.write(image))
        return fail(writer.errorString());
    QString reason;
    if (!CheckedSave::save(path, jpeg, CheckedSave::Kind::Binary, &reason))
        return fail(reason);
    return true;
}

} // namespace NumbersPage
