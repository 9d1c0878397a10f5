// SPDX-License-Identifier: GPL-3.0-or-later
// the batch of bingo card sheets: the print job
#pragma once

#include "words/wordlist.h"

#include <QString>
#include <QtGlobal>
#include <optional>

struct Services;
class Graphics;
class Progress;

// What a batch job came to. The counts are 64-bit: a batch size from a hand-edited settings
// file may be anything up to the 32-bit limit, and it is printed as many times as copies.
struct CardBatchOutcome {
    enum Status {
        Printed,
        Cancelled,     // the print dialog was cancelled
        Refused,       // the settings cannot make cards; the user was told, no dialog shown
        PrinterFailed, // the printer would not start or take the job; the user was told
        Declined,      // the user chose not to print a batch larger than the menu offers
        Stopped,       // the user stopped the job while it printed; it was dropped
        TooLarge,      // the job would pass what the printer's file can hold; dropped before the
                       // first sheet, the user was told
    };
    Status status = Cancelled;
    qint64 pages = 0;
    qint64 cards = 0;
    qint64 shuffles = 0; // of the job's card number pool, its making included
};

// The print job's name: the printer's document name, and so the suggested file name when
// printing to a file.
QString bingoCardsDocumentName();

// The most copies a job makes of its batch: more than print dialogs offer (Windows keeps
// the count in 16 bits), and few enough that every count of the largest job fits in 64 bits.
inline constexpr int MaxBatchCopies = 32767;

// What a job's PDF holds at most, as Qt's PDF engine writes it: so much a sheet, and so much
// beside (the fonts, once, and the file's own parts). Measured on Qt 6.4: 2,050 bytes a sheet
// for a class of 25 to 2,130 for 99, on A4 and Letter alike, and under 6 KB beside. The
// figures here lie above, so that a job they let through never passes the file's limit
// (tests/cards holds them against real files).
inline constexpr qint64 PdfBytesPerSheet = 2400;
// A sheet of word cards holds 100 answers of up to 40 characters in up to three lines: measured
// on Qt 6.4, 3,000 bytes a sheet of short words to 4,550 of answers of 40 characters in every
// square, letters or not (tests/cards holds this figure against real files too).
inline constexpr qint64 PdfBytesPerWordSheet = 5600;
inline constexpr qint64 PdfBytesBesideSheets = 64 * 1024;
inline constexpr qint64 estimatedPdfBytes(qint64 sheets, bool words = false)
{
    return PdfBytesBesideSheets + sheets * (words ? PdfBytesPerWordSheet : PdfBytesPerSheet);
}

// Draws sheets card sheets for classSize onto g, a new page between sheets only, the cards
// taken from one pool, and so numbered across the whole job, each with its code. classSize
// must be one CardNumberPool accepts. Before each sheet
// progress, when given, hears its number and may stop the job there (status Stopped).
CardBatchOutcome printCardSheets(Graphics &g, int classSize, qint64 sheets,
                                 const QString &makerWebAddress, Progress *progress = nullptr);
// The same for word cards of list, each card holding 25 of its answers.
CardBatchOutcome printWordCardSheets(Graphics &g, const WordList &list, qint64 sheets,
                                     const QString &makerWebAddress, Progress *progress = nullptr);

// The whole command: checks the settings, asks before a batch larger than the menu offers,
// shows the print dialog, refuses a job larger than the printer's file can hold, prints every
// copy as sheets of their own with progress and Cancel, ends the job. The settings come as they
// stand when the command starts: the dialogs are modal, so they cannot change before the job ends.
// With words, the word list in use, the cards are word cards of its answers.
CardBatchOutcome runBingoCardBatch(const Services &services, int classSize, int batchSize,
                                   const QString &makerWebAddress,
                                   const std::optional<WordList> &words = std::nullopt);
