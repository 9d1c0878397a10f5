// benchmark: a 60-sheet card batch through the real Qt print path into a PDF; time and size
#include "cards/bingoprint.h"
#include "platform/printergraphics.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    constexpr int BatchSize = 60;
    constexpr int ClassSize = 99;
    constexpr int Runs = 5;
    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("cards.pdf"));

    std::vector<double> milliseconds;
    qint64 bytes = 0;
    for (int run = 0; run < Runs; ++run) {
        QFile::remove(pdf);
        QElapsedTimer timer;
        timer.start();
        {
            PrinterGraphics job(PrinterGraphics::pdfPrinter(BingoCardsDocumentName, pdf,
                                                            QPageSize(QPageSize::Letter)));
            if (!job.started()) {
                out << "the PDF printer did not start\n";
                return 1;
            }
            printCardSheets(job, ClassSize, BatchSize,
                            QStringLiteral("https://www.tovek.example/"));
        } // the job ends here and the file is complete
        milliseconds.push_back(timer.nsecsElapsed() / 1e6);
        bytes = QFileInfo(pdf).size();
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    out << "card batch: " << BatchSize << " sheets, class size " << ClassSize << ", " << Runs
        << " runs\n";
    out << "  time per batch: min " << milliseconds.front() << " ms, median "
        << milliseconds[Runs / 2] << " ms, max " << milliseconds.back() << " ms\n";
    out << "  PDF size: " << bytes << " bytes (" << bytes / 1024.0 << " KiB, "
        << bytes / double(BatchSize) / 1024.0 << " KiB per sheet)\n";
    return 0;
}
