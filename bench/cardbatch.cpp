// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark: card batches into a PDF, the program's print command against a bare QPainter
// program drawing the same marks, each in a program of its own
#include "benchtimer.h"
#include "childprocess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

namespace
{

enum Figure { Command, WholeProcess, PeakRss, BytesPerPage };
constexpr int Rounds = 9;

// One whole run of a card-sheet program: how long its printing took (the print command, or the
// bare drawing, from the printer's making to the finished file), its whole run, its peak
// memory, its PDF's bytes a page.
BenchTimer::Side batch(const QString &program, int sheets, const QString &folder)
{
    const QString pdf = folder + QStringLiteral("/cards.pdf");
    return [=] {
        QFile::remove(pdf);
        ChildProcess child({program, QString::number(sheets), pdf},
                           {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                            {QStringLiteral("XDG_RUNTIME_DIR"), folder}});
        if (!child.run() || !QFileInfo::exists(pdf) || !child.output().startsWith("printed "))
            qFatal("%s did not print", qPrintable(program));
        return QVector<double>{child.output().mid(8).trimmed().toDouble(), child.wallMs(),
                               child.peakRssKiB(), double(QFileInfo(pdf).size()) / sheets};
    };
}

QVector<BenchFigure> figures(bool goals)
{
    return {{QStringLiteral("print command"), QStringLiteral("ms"), goals ? 1.1 : 0},
            {QStringLiteral("whole process"), QStringLiteral("ms")},
            {QStringLiteral("peak RSS"), QStringLiteral("KiB")},
            {QStringLiteral("PDF a page"), QStringLiteral("bytes"), 0, goals ? 2.5 * 1024 : 0}};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;

    // Time should grow with the batch in a straight line and memory stay where it is: one
    // sheet and 600 beside 60, the batch most classes print.
    struct Medians {
        double program;
        double reference;
    };
    QMap<int, Medians> medians;
    for (int sheets : {60, 1, 600}) {
        BenchTimer timer(QStringLiteral("card batch: %1 sheets, class size 99, into a PDF: File > "
                                        "Print Bingo Card Batch against a bare QPainter program")
                             .arg(sheets),
                         figures(sheets > 1));
        timer.run(sheets == 60 ? 3 * Rounds : Rounds,
                  batch(QStringLiteral(CARDSHEETS), sheets, dir.path()),
                  batch(QStringLiteral(BARECARDSHEETS), sheets, dir.path()));
        timer.print(out);
        medians.insert(sheets, {timer.programMedian(Command), timer.referenceMedian(Command)});
        if (sheets == 60)
            out << "  per card: Vantrell "
                << QString::number(timer.programMedian(Command) / (sheets * 4), 'f', 3)
                << " ms, reference "
                << QString::number(timer.referenceMedian(Command) / (sheets * 4), 'f', 3)
                << " ms\n";
    }
    const Medians one = medians.value(1);
    out << "per sheet beyond the first, print command (ms):\n";
    for (int sheets : {60, 600}) {
        const Medians many = medians.value(sheets);
        out << "  1 to " << sheets << " sheets: Vantrell "
            << QString::number((many.program - one.program) / (sheets - 1), 'f', 3)
            << ", reference "
            << QString::number((many.reference - one.reference) / (sheets - 1), 'f', 3) << '\n';
    }
    return 0;
}
