// the batch of bingo card sheets: the print job
#include "cards/bingoprint.h"

#include "cards/cardnumberpool.h"
#include "cards/cardsheet.h"
#include "platform/graphics.h"
#include "platform/services.h"

#include <QObject>

CardBatchOutcome printCardSheets(Graphics &g, int classSize, int batchSize,
                                 const QString &makerWebAddress)
{
    CardBatchOutcome outcome;
    outcome.status = CardBatchOutcome::Printed;
    CardNumberPool pool(classSize);
    const CardSheet sheet(classSize, makerWebAddress);
    for (int page = 1; page <= batchSize; ++page) {
        CardSheet::Cards cards;
        for (QVector<qint32> &card : cards)
            card = pool.NextCard();
        sheet.draw(g, cards);
        outcome.cards += CardSheet::CardsPerSheet;
        ++outcome.pages;
        // A new page after the last sheet would come out of the printer blank.
        if (page < batchSize)
            g.NextPage();
    }
    outcome.shuffles = pool.shuffles();
    return outcome;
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

CardBatchOutcome runBingoCardBatch(const Services &services, int classSize, int batchSize,
                                   const QString &makerWebAddress)
{
    CardBatchOutcome outcome;

    // Checking the settings first spares the teacher a dialog for a job that cannot print.
    QString refusal;
    if (!CardNumberPool::acceptsClassSize(classSize))
        refusal = classSizeRefusal(classSize);
    else if (batchSize < 1)
        refusal = batchSizeRefusal(batchSize);
    if (!refusal.isEmpty()) {
        services.dialogs->MsgBox(refusal);
        outcome.status = CardBatchOutcome::Refused;
        return outcome;
    }

    QString error;
    std::unique_ptr<Graphics> printer =
        services.printing->OpenPrinterDialog(BingoCardsDocumentName, &error);
    if (!printer) {
        if (error.isEmpty()) {
            outcome.status = CardBatchOutcome::Cancelled;
        } else {
            services.dialogs->MsgBox(
                QObject::tr("The bingo cards could not be printed. %1").arg(error));
            outcome.status = CardBatchOutcome::PrinterFailed;
        }
        return outcome;
    }

    outcome = printCardSheets(*printer, classSize, batchSize, makerWebAddress);
    // Releasing the surface ends the job and sends it to the printer.
    printer.reset();
    return outcome;
}
