// SPDX-License-Identifier: GPL-3.0-or-later
// the batch of bingo card sheets: the print job
#include "cards/bingoprint.h"

#include "cards/cardnumberpool.h"
#include "cards/cardsheet.h"
#include "platform/graphics.h"
#include "platform/services.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QObject>
#include <limits>

QString bingoCardsDocumentName()
{
    return QCoreApplication::translate("CardSheet", "Vantrell Bingo Cards");
}

namespace
{

CardBatchOutcome printSheets(Graphics &g, CardNumberPool &pool, const CardSheet &sheet,
                             qint64 sheets, Progress *progress)
{
    CardBatchOutcome outcome;
    outcome.status = CardBatchOutcome::Printed;
    for (qint64 page = 1; page <= sheets; ++page) {
        if (progress && !progress->advance(page)) {
            outcome.status = CardBatchOutcome::Stopped;
            break;
        }
        // Between sheets only: a new page after the last one would come out of the printer
        // blank.
        if (page > 1)
            g.NextPage();
        CardSheet::Cards cards;
        CardSheet::Codes codes;
        for (int card = 0; card < CardSheet::CardsPerSheet; ++card) {
            CardCode code;
            cards[card] = pool.NextCard(&code);
            codes[card] = code.text();
        }
        sheet.draw(g, cards, codes);
        outcome.cards += CardSheet::CardsPerSheet;
        ++outcome.pages;
    }
    outcome.shuffles = pool.shuffles();
    return outcome;
}

} // namespace

CardBatchOutcome printCardSheets(Graphics &g, int classSize, qint64 sheets,
                                 const QString &makerWebAddress, Progress *progress)
{
    CardNumberPool pool(classSize);
    return printSheets(g, pool, CardSheet(classSize, makerWebAddress), sheets, progress);
}

CardBatchOutcome printWordCardSheets(Graphics &g, const WordList &list, qint64 sheets,
                                     const QString &makerWebAddress, Progress *progress)
{
    CardNumberPool pool(list);
    return printSheets(g, pool, CardSheet(list, makerWebAddress), sheets, progress);
}

static QString classSizeRefusal(int classSize)
{
    return QObject::tr("Bingo cards can be printed only for a class size from %1 to %2; the "
                       "class size is now %3. Set the class size in the main window and print "
                       "again.")
        .arg(CardNumberPool::MinClassSize)
        .arg(CardNumberPool::MaxClassSize)
        .arg(classSize);
}

static QString batchSizeRefusal(int batchSize)
{
    return QObject::tr("A batch of bingo cards must have at least 1 sheet; the batch size is "
                       "now %1. Choose a batch size in the \"Batch Size\" menu and print again.")
        .arg(batchSize);
}

static bool confirmLargeBatch(Dialogs &dialogs, int batchSize)
{
    MessageDialogContent question;
    question.title = QGuiApplication::applicationDisplayName();
    question.message =
        QObject::tr("Print %1 sheets of bingo cards?").arg(QLocale().toString(batchSize));
    question.explanation =
        QObject::tr("That is the batch size in Vantrell's settings file; the \"Batch Size\" "
                    "menu offers at most %1 sheets. To print fewer, click Cancel and choose a "
                    "batch size in the \"Batch Size\" menu.")
            .arg(Settings::HighestBatchSize);
    return dialogs.MessageDialog(question) == Dialogs::ActionButton;
}

static_assert(qint64(std::numeric_limits<qint32>::max()) * MaxBatchCopies *
                      CardSheet::CardsPerSheet <
                  std::numeric_limits<qint64>::max(),
              "the cards and shuffles of the largest job must fit in 64 bits");
static_assert(estimatedPdfBytes(qint64(std::numeric_limits<qint32>::max()) * MaxBatchCopies) > 0,
              "the file size of the largest job must fit in 64 bits");

// Said instead of writing a file the printer cannot read: the job's sheets, the file they
// would take and the most a job can hold, and what to do.
static void refuseTooLarge(Dialogs &dialogs, qint64 sheets, qint64 fileLimit, bool words)
{
    const QLocale locale;
    const qint64 perSheet = words ? PdfBytesPerWordSheet : PdfBytesPerSheet;
    const qint64 mostSheets = qMax<qint64>(0, (fileLimit - PdfBytesBesideSheets) / perSheet);
    const auto size = [&locale](qint64 bytes) {
        return locale.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
    };
    dialogs.MsgBox(
        QObject::tr("The bingo cards could not be printed: %1 sheets are too many for one print "
                    "job.")
            .arg(locale.toString(sheets)),
        QObject::tr("Their print file would take about %1, and a print file can hold at most %2. "
                    "Print at most %3 sheets at a time: choose fewer copies or a smaller batch "
                    "size.")
            .arg(size(estimatedPdfBytes(sheets, words)), size(fileLimit),
                 locale.toString(mostSheets)));
}

CardBatchOutcome runBingoCardBatch(const Services &services, int classSize, int batchSize,
                                   const QString &makerWebAddress,
                                   const std::optional<WordList> &words)
{
    CardBatchOutcome outcome;

    // Checking the settings first spares the teacher a dialog for a job that cannot print. A
    // word list in use makes the cards of its answers, whatever the class size.
    QString refusal;
    if (!words && !CardNumberPool::acceptsClassSize(classSize))
        refusal = classSizeRefusal(classSize);
    else if (batchSize < 1)
        refusal = batchSizeRefusal(batchSize);
    if (!refusal.isEmpty()) {
        services.dialogs->MsgBox(refusal);
        outcome.status = CardBatchOutcome::Refused;
        return outcome;
    }

    if (batchSize > Settings::HighestBatchSize &&
        !confirmLargeBatch(*services.dialogs, batchSize)) {
        outcome.status = CardBatchOutcome::Declined;
        return outcome;
    }

    QString error;
    PrintJobControl control;
    // The dialog's page range is the batch's sheets.
    control.pages = batchSize;
    std::unique_ptr<Graphics> printer =
        services.printing->OpenPrinterDialog(bingoCardsDocumentName(), &error, &control);
    const auto printerFailed = [&] {
        services.dialogs->MsgBox(
            QObject::tr("The bingo cards could not be printed. %1").arg(error));
        outcome.status = CardBatchOutcome::PrinterFailed;
    };
    if (!printer) {
        if (error.isEmpty())
            outcome.status = CardBatchOutcome::Cancelled;
        else
            printerFailed();
        return outcome;
    }

    // Every sheet is drawn afresh, so pages 3 to 5 of the batch are three sheets like any other.
    const qint64 sheetsPerCopy = control.lastPage > 0 && control.lastPage <= batchSize
                                     ? control.lastPage - qMax(1, control.firstPage) + 1
                                     : batchSize;
    // Two identical cards in one class would win at the same call: every copy the dialog
    // asked for is printed as sheets of its own, and the printer makes one of the whole.
    const qint64 sheets = sheetsPerCopy * qBound(1, control.copies, MaxBatchCopies);
    // Past its limit the printer's file would come out broken, after hours of drawing; the
    // job is dropped before its first sheet.
    if (control.fileLimit > 0 && estimatedPdfBytes(sheets, words.has_value()) > control.fileLimit) {
        if (control.abort)
            control.abort();
        refuseTooLarge(*services.dialogs, sheets, control.fileLimit, words.has_value());
        outcome.status = CardBatchOutcome::TooLarge;
        return outcome;
    }
    services.progress->begin(QObject::tr("Printing sheet %1 of %2"), sheets);
    outcome =
        words ? printWordCardSheets(*printer, *words, sheets, makerWebAddress, services.progress)
              : printCardSheets(*printer, classSize, sheets, makerWebAddress, services.progress);
    services.progress->end();
    if (outcome.status == CardBatchOutcome::Stopped) {
        if (control.abort)
            control.abort();
    } else if (!printer->end(&error)) {
        printerFailed();
    }
    return outcome;
}
