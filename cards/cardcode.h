// SPDX-License-Identifier: GPL-3.0-or-later
// the code printed on every bingo card, from which the card is rebuilt: reading and writing it
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A card code as printed, "K7M4X-12" (card format 1):
//
//   K7M4  the batch part: four symbols of Crockford's base 32 (0-9 and A-Z without I, L, O and
//         U, worth 0 to 31), most significant first, for a number V below 2^20.
//         V = Kinds × batch + kind. The batch, 0 to Batches - 1, is drawn from the system's
//         secure random source for each print job. The kind says what the card holds: 0 to 74
//         the numbers of a class of 25 to 99 (kind + 25), 75 the answers of a word list (a
//         word card); 76 to 79 are kept for other kinds of card.
//   X     the check symbol, which ends the part before the dash: the card's number then stands
//         alone at the end, where a check symbol that happens to be a digit cannot be read as
//         part of it.
//   12    the card's number in its batch, 1 to 999, in decimal digits without leading zeros.
//
// A word card's code, "BG3VN5S-12", carries two more symbols before its check symbol: N5, the
// fingerprint of its list's answers (WordList::fingerprint, 10 bits, high symbol first). Its
// batch part always ends in B or V (V mod 32 = 80 × batch + 75 mod 32 is 11 or 27). The
// card's answers are numbered as in the list, 1 to their count, and the card holds the head of
// their shuffle as a numbers card holds that of 1 to its class size; the count is not in the
// code but taken from the list the card is checked against, whose fingerprint must match.
//
// The class size is carried in the code rather than taken from the game it is checked in: a
// card made for another class then says so every time, where a check symbol that took the
// game's class size into account would let one foreign card in 32 through to a wrong verdict.
//
// The check symbol makes the sum of the weighted symbols zero in GF(32), the field of the
// polynomials over GF(2) modulo x^5 + x^2 + 1, a symbol's value standing for the polynomial of
// its bits (α = x, of order 31). A symbol's weight depends on its place and on the code's
// length alone, never on its kind, so that a mistyped batch part that turns one kind into the
// other is caught as any other mistake:
//
//   place (typed without the dash)   0    1    2    3    4    5    6    7    8    9
//   numbers, 1 digit  "K7M4X-1"      α^7  α^6  α^5  α^4  1    α
//   numbers, 2 digits "K7M4X-12"     α^7  α^6  α^5  α^4  1    α^2  α
//   numbers, 3 digits, and           α^7  α^6  α^5  α^4  1    α^3  α^2  α
//   words, 1 digit    "BG3VN5S-1"
//   words, 2 digits   "BG3VN5S-12"   α^7  α^6  α^5  α^4  1    α^3  α^2  α^8  α
//   words, 3 digits   "BG3VN5S-123"  α^7  α^6  α^5  α^4  1    α^3  α^2  α^9  α^8  α
//
// Within a length all weights differ: one wrong symbol adds e·α^i ≠ 0, and two different
// symbols a and b swapped add (a + b)(α^i + α^j) ≠ 0, neighbours or not. The digits weigh by
// their place from the right, the other symbols by their place from the left, so that leading
// zeros weigh nothing: "K7M4X-012" reads as the card "K7M4X-12". A word card's check symbol is
// the one of weight α^2; the numbers card's, of weight 1. (Weights up to α^30 are still free.)
//
// Typing is forgiving: letter case does not matter, O is read as 0, I and L as 1, and dashes
// and spaces are left out.
struct CardCode {
    static constexpr quint32 Kinds = 80;
    static constexpr quint32 Batches = (1U << 20) / Kinds; // 13107
    static constexpr qint32 LowestClassSize = 25;
    static constexpr qint32 HighestClassSize = 99;
    static constexpr qint32 HighestNumber = 999;
    static constexpr quint32 WordKind = 75;
    // A word card's list: its fingerprint in two symbols, and the answers it may have (a card
    // holds 25 different ones; a list has at most 999 entries).
    static constexpr quint32 ListMarks = 1U << 10;
    static constexpr qint32 LeastAnswers = 25;
    static constexpr qint32 MostAnswers = 999;

    quint32 batch = 0; // 0 to Batches - 1
    // The card's numbers are 1 to this. For a word card, the count of its list's answers, which
    // the code does not carry: 0 in a code as read, until it is checked against a list.
    qint32 classSize = 0;
    qint32 number = 0; // 1 to HighestNumber
    bool words = false;
    quint32 listMark = 0; // a word card's: its list's fingerprint, below ListMarks

    static bool carriesClassSize(qint32 classSize)
    {
        return classSize >= LowestClassSize && classSize <= HighestClassSize;
    }
    // A word card's code for batch, number and a list's fingerprint and answer count.
    static CardCode wordCard(quint32 batch, qint32 number, quint32 listMark, qint32 answers = 0)
    {
        CardCode code;
        code.batch = batch;
        code.classSize = answers;
        code.number = number;
        code.words = true;
        code.listMark = listMark;
        return code;
    }
    // Whether the code can be printed: every part within its range.
    bool isValid() const;
    // The code as printed, "K7M4X-12" or "BG3VN5S-12"; empty when it is not valid.
    QString text() const;
    // The four symbols every code of the batch begins with, "K7M4"; empty when not valid.
    QString batchText() const;
    // What the card's shuffle starts from: the batch, the number and the class size (or the
    // count of answers), in the layout of card format 1.
    quint64 shuffleKey() const;

    bool operator==(const CardCode &other) const
    {
        return batch == other.batch && classSize == other.classSize && number == other.number &&
               words == other.words && listMark == other.listMark;
    }
    bool operator!=(const CardCode &other) const { return !(*this == other); }
};

// What reading a typed code came to: the code, or why there is none and what to look at.
struct CardCodeReading {
    enum Problem {
        None,
        Empty,            // nothing typed
        UnknownCharacter, // a character no code has
        TooShort,         // fewer symbols than the shortest code has
        TooLong,          // more symbols than the longest code has
        WrongCheck,       // the check symbol does not match the others
        NotANumber,       // the card's number holds letters
        NoSuchCard,       // a part outside its range: the batch, or the number 0
        OtherKind,        // a kind of card this version does not make
    };
    Problem problem = Empty;
    std::optional<CardCode> code; // only when problem is None
    // Why the code was refused, in the user's language, naming the code as typed and what to
    // compare with the card; empty when it was read.
    QString message;
};

CardCodeReading readCardCode(const QString &typed);

// The check symbol of a code's symbols without it ("K7M412" gives 'X' for "K7M4X-12", and
// "BG3VN512" 'S' for "BG3VN5S-12"): batch part first, then a word card's two symbols of its
// list, then the number's digits. A null character when a symbol is not one of the alphabet's,
// or there are not 4 of the batch part, 2 of the list for a word card, and 1 to 3 digits. A
// kind of card this version does not make has its check symbol where a numbers card has.
QChar cardCodeCheckSymbol(const QString &symbols);
