// the batch of bingo card sheets: the print job
#pragma once

#include <QString>

struct Services;
class Graphics;
class Progress;

// What a batch job came to.
struct CardBatchOutcome {
    enum Status {
        Printed,
        Cancelled,     // the print dialog was cancelled
        Refused,       // the settings cannot make cards; the user was told, no dialog shown
        PrinterFailed, // the printer would not start; the user was told
        Declined,      // the user chose not to print a batch larger than the menu offers
        Stopped,       // the user stopped the job while it printed; it was dropped
    };
    Status status = Cancelled;
    int pages = 0;
    int cards = 0;
    int shuffles = 0; // of the job's card number pool, its making included
};

// The print job's name: the printer's document name, and so the suggested file name when
// printing to a file.
inline const QString BingoCardsDocumentName = QStringLiteral("Vantrell Bingo Cards");

// Draws batchSize sheets for classSize onto g, a new page between sheets only, each card
// taken from one fresh pool. classSize must be one CardNumberPool accepts. Before each sheet
// progress, when given, hears its number and may stop the job there (status Stopped).
CardBatchOutcome printCardSheets(Graphics &g, int classSize, int batchSize,
                                 const QString &makerWebAddress, Progress *progress = nullptr);

// The whole command: checks the settings, asks before a batch larger than the menu offers,
// shows the print dialog, prints with progress and Cancel, ends the job. The settings come as they
// stand when the command starts: the dialogs are modal, so they cannot change before the job ends.
CardBatchOutcome runBingoCardBatch(const Services &services, int classSize, int batchSize,
                                   const QString &makerWebAddress);
