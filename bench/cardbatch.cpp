// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark: card batches into a PDF, whole process, the program against a bare QPainter one
#include "benchtimer.h"
#include "childprocess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

namespace
{

enum Figure { Time, PeakRss, BytesPerPage };

// One whole run of a card-sheet program: its time, its peak memory, its PDF's bytes a page.
BenchTimer::Side batch(const QString &program, int sheets, const QString &folder)
{
    const QString pdf = folder + QStringLiteral("/cards.pdf");
    return [=] {
        QFile::remove(pdf);
        ChildProcess child({program, QString::number(sheets), pdf},
                           {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                            {QStringLiteral("XDG_RUNTIME_DIR"), folder}});
        if (!child.run() || !QFileInfo::exists(pdf))
            qFatal("%s did not print", qPrintable(program));
        return QVector<double>{child.wallMs(), child.peakRssKiB(),
                               double(QFileInfo(pdf).size()) / sheets};
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const BenchTimer::Side program60 = batch(QStringLiteral(CARDSHEETS), 60, dir.path());
    const BenchTimer::Side reference60 = batch(QStringLiteral(BARECARDSHEETS), 60, dir.path());

    BenchTimer sixty(QStringLiteral("card batch: 60 sheets, class size 99, into a PDF"),
                     {{QStringLiteral("whole process"), QStringLiteral("ms"), 1.1},
                      {QStringLiteral("peak RSS"), QStringLiteral("KiB")},
                      {QStringLiteral("PDF a page"), QStringLiteral("bytes"), 0, 2.5 * 1024}});
    sixty.run(21, program60, reference60);
    sixty.print(out);
    const int cards = 60 * 4;
    out << "  per card: Vantrell " << QString::number(sixty.programMedian(Time) / cards, 'f', 3)
        << " ms, reference " << QString::number(sixty.referenceMedian(Time) / cards, 'f', 3)
        << " ms\n\n";

    // Time should grow with the batch in a straight line and memory stay where it is: one sheet
    // and 600 beside the 60 above.
    struct Medians {
        double program;
        double reference;
    };
    QMap<int, Medians> medians{{60, {sixty.programMedian(Time), sixty.referenceMedian(Time)}}};
    for (int sheets : {1, 600}) {
        BenchTimer timer(QStringLiteral("card batch: %1 sheets").arg(sheets),
                         {{QStringLiteral("whole process"), QStringLiteral("ms")},
                          {QStringLiteral("peak RSS"), QStringLiteral("KiB")},
                          {QStringLiteral("PDF a page"), QStringLiteral("bytes")}});
        timer.run(sheets > 100 ? 3 : 7, batch(QStringLiteral(CARDSHEETS), sheets, dir.path()),
                  batch(QStringLiteral(BARECARDSHEETS), sheets, dir.path()));
        timer.print(out);
        medians.insert(sheets, {timer.programMedian(Time), timer.referenceMedian(Time)});
    }
    const Medians one = medians.value(1);
    out << "per sheet beyond the first (ms):\n";
    for (int sheets : {60, 600}) {
        const Medians many = medians.value(sheets);
        out << "  1 to " << sheets << " sheets: Vantrell "
            << QString::number((many.program - one.program) / (sheets - 1), 'f', 3)
            << ", reference "
            << QString::number((many.reference - one.reference) / (sheets - 1), 'f', 3) << '\n';
    }
    return 0;
}
