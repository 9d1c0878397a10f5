// SPDX-License-Identifier: GPL-3.0-or-later
// prints one card sheet into a PDF through the program's own print path, with no dialog, so that
// tools/screenshots.sh can show a printed sheet
#include "cards/bingoprint.h"
#include "platform/printergraphics.h"
#include "settings/addresses.h"

#include <QApplication>
#include <QPageSize>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: vantrell_sheetpdf <file.pdf>\n", stderr);
        return 2;
    }
    PrinterGraphics job(PrinterGraphics::pdfPrinter(
        bingoCardsDocumentName(), QString::fromLocal8Bit(argv[1]), QPageSize(QPageSize::Letter)));
    if (!job.started())
        return 1;
    constexpr int ClassSize = 42; // the class size a first start shows
    printCardSheets(job, ClassSize, 1, Addresses().MakerWebAddress);
    return 0;
}
