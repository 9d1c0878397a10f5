// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark program: the marks of a card sheet (the cards' codes too) drawn straight with
// QPainter into a PDF, the reference the program's print path is measured against
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace
{

// Each card's code, right-aligned under its squares' right-hand edge: the batch's four
// symbols, a check symbol, and the card's number in the batch.
QString cardCode(int number)
{
    static const QString batch = QStringLiteral("R3CT");
    static const char symbols[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    return batch + QLatin1Char(symbols[number % 32]) + QLatin1Char('-') + QString::number(number);
}

void drawSheet(QPainter &painter, const QFont (&fonts)[3], const QFontMetricsF &codeMetrics,
               std::vector<int> &pool, int &cards)
{
    static const char *const letters[] = {"B", "I", "N", "G", "O"};
    static const int letterX[2][5] = {{28, 85, 130, 180, 233}, {323, 380, 426, 476, 529}};
    static const int oneDigitX[] = {28, 80, 133, 184, 236};
    static const int twoDigitX[] = {18, 70, 123, 174, 226};
    const int dx[] = {0, 298, 0, 298};
    const int dy[] = {0, 0, 348, 348};

    painter.setFont(fonts[0]);
    painter.drawText(QPointF(20, 30), QStringLiteral("Class of  99"));
    for (int card = 0; card < 4; ++card)
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column)
                painter.drawRect(
                    QRectF(10.5 + dx[card] + column * 52, 100.5 + dy[card] + row * 52, 49, 49));
    painter.setFont(fonts[1]);
    for (int column = 0; column < 5; ++column)
        for (int card = 0; card < 4; ++card)
            painter.drawText(QPointF(letterX[card % 2][column], 90 + dy[card]),
                             QLatin1String(letters[column]));
    painter.setFont(fonts[2]);
    for (int card = 0; card < 4; ++card)
        painter.drawText(QPointF(20 + dx[card], 55 + dy[card]),
                         QStringLiteral("Tovek  https://www.tovek.example/"));
    painter.setFont(fonts[1]);
    for (int card = 0; card < 4; ++card) {
        std::shuffle(pool.begin(), pool.end(), *QRandomGenerator::global());
        for (int cell = 0; cell < 25; ++cell) {
            const int number = pool[cell];
            const int column = cell % 5;
            const double x = number < 10 ? oneDigitX[column] + dx[card]
                                         : twoDigitX[column] + dx[card] + (card % 2);
            painter.drawText(QPointF(x, 135 + (cell / 5) * 52 + dy[card] - (card / 2)),
                             QString::number(number));
        }
    }
    painter.setFont(fonts[2]);
    for (int card = 0; card < 4; ++card) {
        const QString code = cardCode(++cards);
        painter.drawText(
            QPointF(267.75 + dx[card] - codeMetrics.horizontalAdvance(code), 55 + dy[card]), code);
    }
}

} // namespace

// usage: bench_barecardsheets SHEETS FILE.pdf
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: " << args.value(0) << " SHEETS FILE.pdf\n";
        return 2;
    }
    // Timed as the print command is: from the printer's making to the finished file, in a
    // program that has shown text before, as the program's main window has.
    QFontMetrics(QFont()).height();
    QElapsedTimer timer;
    timer.start();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(args[2]);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setFullPage(false);
    printer.setDocName(QStringLiteral("Vantrell Bingo Cards"));
    printer.setResolution(72);

    QFont fonts[3];
    const int sizes[] = {16, 30, 10};
    for (int i = 0; i < 3; ++i) {
        fonts[i].setFamilies({QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans")});
        fonts[i].setStyleHint(QFont::SansSerif);
        fonts[i].setPixelSize(sizes[i]);
    }
    std::vector<int> pool(99);
    std::iota(pool.begin(), pool.end(), 1);

    QPainter painter;
    if (!painter.begin(&printer))
        return 1;
    // Qt's PDF engine strokes outlines natively only after a pen change; QPen's default equals
    // the painter's own, so the pen is set through NoPen.
    painter.setPen(Qt::NoPen);
    painter.setPen(QPen(Qt::black, 1));
    const QFontMetricsF codeMetrics(fonts[2], &printer);
    int cards = 0;
    const int sheets = args[1].toInt();
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        drawSheet(painter, fonts, codeMetrics, pool, cards);
        if (sheet < sheets)
            printer.newPage();
    }
    if (!painter.end())
        return 1;
    std::printf("printed %.3f\n", timer.nsecsElapsed() / 1e6);
    return 0;
}
