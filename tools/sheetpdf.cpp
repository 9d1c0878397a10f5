// SPDX-License-Identifier: GPL-3.0-or-later
// prints one card sheet into a PDF through the program's own print path, with no dialog, so that
// tools/screenshots.sh can show a printed sheet: of numbers, or of a word list's answers
#include "cards/bingoprint.h"
#include "platform/printergraphics.h"
#include "settings/addresses.h"
#include "words/wordlist.h"

#include <QApplication>
#include <QPageSize>
#include <cstdio>
#include <optional>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fputs("usage: vantrell_sheetpdf <file.pdf> [<word list.txt>]\n", stderr);
        return 2;
    }
    std::optional<WordList> words;
    if (argc == 3) {
        QString error;
        words = WordLists::read(QString::fromLocal8Bit(argv[2]), &error);
        if (!words) {
            std::fprintf(stderr, "vantrell_sheetpdf: %s\n", qPrintable(error));
            return 1;
        }
    }
    PrinterGraphics job(PrinterGraphics::pdfPrinter(
        bingoCardsDocumentName(), QString::fromLocal8Bit(argv[1]), QPageSize(QPageSize::Letter)));
    if (!job.started())
        return 1;
    constexpr int ClassSize = 42; // the class size a first start shows
    if (words)
        printWordCardSheets(job, *words, 1, Addresses().MakerWebAddress);
    else
        printCardSheets(job, ClassSize, 1, Addresses().MakerWebAddress);
    return 0;
}
