// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark: the numbers page painted by its canvas and as a picture, against bare QPainter, and
// its JPEG against the same picture saved by QImage through QSaveFile
#include "benchtimer.h"

#include "calllist/canvas.h"
#include "calllist/numberspage.h"
#include "platform/shuffle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

namespace
{

constexpr int ClassSize = 99;
constexpr int PaintsPerRound = 100;
constexpr int PicturesPerRound = 50;
const QString Address = QStringLiteral("https://www.tovek.example/");

// A fresh list for each block, as the main window builds them.
QVector<qint32> newNumbers()
{
    return shuffledOneTo(ClassSize);
}

// The same marks as the page, drawn the shortest way QPainter allows.
void referencePaint(QPainter &painter)
{
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font;
    font.setFamilies(
        {QStringLiteral("Geneva"), QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QPointF(70, 50),
                     QStringLiteral("This page shows scrambled Bingo Numbers for a Class of 99"));
    QVector<qint32> numbers = newNumbers();
    for (int block = 0, y = 100; block < 3; ++block, y += 190) {
        if (block > 0)
            Shuffle(numbers);
        for (int i = 0; i < ClassSize; ++i)
            painter.drawText(QPointF(35 + 40 * (i % 14), y + 20 * (i / 14)),
                             QString::number(numbers[i]));
    }
    painter.drawText(QPointF(115, 740), Address);
}

// A widget that paints the page's marks itself, as the canvas's counterpart.
class BarePage : public QWidget
{
public:
    BarePage() { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        referencePaint(painter);
    }
};

QImage referencePicture()
{
    QImage image(NumbersPage::pictureSize(1), QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMeter = qRound(72.0 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    referencePaint(painter);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    // The page window's canvas, painting the page as the window has it paint, rendered into
    // an image the size of the page.
    Canvas canvas;
    canvas.resize(NumbersPage::Width, NumbersPage::Height);
    canvas.setPaintHandler(
        [](Canvas *, Graphics &g) { NumbersPage::paint(g, ClassSize, Address, newNumbers); });
    BarePage bare;
    bare.resize(NumbersPage::Width, NumbersPage::Height);
    QImage image(NumbersPage::Width, NumbersPage::Height, QImage::Format_RGB32);
    // Start-up stays out of the figures: the first paint of each side finds its fonts.
    canvas.render(&image);
    bare.render(&image);

    const auto perPaint = [&image](QWidget &page) {
        return [&image, &page] {
            return QVector<double>{BenchTimer::milliseconds([&] {
                                       for (int i = 0; i < PaintsPerRound; ++i)
                                           page.render(&image);
                                   }) /
                                   PaintsPerRound};
        };
    };
    BenchTimer paints(QStringLiteral("numbers page paint, class size 99, canvas into an image, "
                                     "%1 paints a side")
                          .arg(10 * PaintsPerRound),
                      {{QStringLiteral("a paint"), QStringLiteral("ms"), 0, 0.7}});
    paints.run(10, perPaint(canvas), perPaint(bare));
    paints.print(out);

    QTemporaryDir dir;
    const QString jpeg = dir.filePath(QStringLiteral("Vantrell Numbers.jpg"));
    BenchTimer doItNow(QStringLiteral("\"Do It Now\" at factor 1: the picture, then its JPEG"),
                       {{QStringLiteral("picture"), QStringLiteral("ms"), 0, 10},
                        {QStringLiteral("JPEG at 100"), QStringLiteral("ms"), 1.1}});
    const auto pictures = [&jpeg](const std::function<QImage()> &render,
                                  const std::function<bool(const QImage &)> &save) {
        return [=] {
            QImage picture;
            const double renderMs = BenchTimer::milliseconds([&] {
                for (int i = 0; i < PicturesPerRound; ++i)
                    picture = render();
            });
            const double saveMs = BenchTimer::milliseconds([&] {
                if (!save(picture))
                    qFatal("could not write %s", qPrintable(jpeg));
            });
            return QVector<double>{renderMs / PicturesPerRound, saveMs};
        };
    };
    doItNow.run(9,
                pictures([] { return NumbersPage::picture(1, ClassSize, Address, newNumbers); },
                         [&jpeg](const QImage &picture) {
                             return NumbersPage::saveJpeg(picture, jpeg, nullptr);
                         }),
                pictures(referencePicture, [&jpeg](const QImage &picture) {
                    // Saved as every file of the program is: written beside, flushed to the
                    // disk, renamed over the old one.
                    QSaveFile file(jpeg);
                    return file.open(QIODevice::WriteOnly) && picture.save(&file, "jpeg", 100) &&
                           file.commit();
                }));
    doItNow.print(out);
    return 0;
}
