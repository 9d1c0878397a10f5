// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark program: a batch of card sheets through the program's own print path into a PDF
#include "cards/bingoprint.h"
#include "platform/printergraphics.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QTextStream>

// usage: bench_cardsheets SHEETS FILE.pdf
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: " << args.value(0) << " SHEETS FILE.pdf\n";
        return 2;
    }
    PrinterGraphics job(PrinterGraphics::pdfPrinter(bingoCardsDocumentName(), args[2],
                                                    QPageSize(QPageSize::Letter)));
    if (!job.started())
        return 1;
    printCardSheets(job, 99, args[1].toInt(), QStringLiteral("https://www.tovek.example/"));
    return 0;
}
