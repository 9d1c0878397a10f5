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

QSize pictureSize(int scaleFactor)
{
    const int factor = qMax(1, scaleFactor);
    return {Width * factor, Height * factor - PictureCut};
}

QImage picture(int scaleFactor, qint32 classSize, const QString &makerWebAddress,
               const ListSource &nextList)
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
    paint(graphics, classSize, makerWebAddress, nextList);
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
