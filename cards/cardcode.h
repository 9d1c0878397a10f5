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
//         the numbers of a class of 25 to 99 (kind + 25); 75 to 79 are kept for other kinds of
//         card, such as word cards, whose code may carry up to two more symbols before the dash
//         (the word list's fingerprint).
//   X     the check symbol, which ends the part before the dash: the card's number then stands
//         alone at the end, where a check symbol that happens to be a digit cannot be read as
//         part of it.
//   12    the card's number in its batch, 1 to 999, in decimal digits without leading zeros.
//
// The class size is carried in the code rather than taken from the game it is checked in: a
// card made for another class then says so every time, where a check symbol that took the
// game's class size into account would let one foreign card in 32 through to a wrong verdict.
//
// The check symbol makes the sum of the weighted symbols zero in GF(32), the field of the
// polynomials over GF(2) modulo x^5 + x^2 + 1, a symbol's value standing for the polynomial of
// its bits. The batch part's symbols weigh α^7, α^6, α^5 and α^4 from the left, the number's
// digits α, α^2 and α^3 from the right, the check symbol 1 (α = x, of order 31). All weights
// differ: one wrong symbol adds e·α^i ≠ 0, and two different symbols a and b swapped add
// (a + b)(α^i + α^j) ≠ 0, neighbours or not. Leading zeros weigh nothing, so that "K7M4X-012"
// reads as the card "K7M4X-12". Symbols a longer code of another kind adds take weights of
// their own, α^8 and up (up to α^30 every weight still differs).
//
// Typing is forgiving: letter case does not matter, O is read as 0, I and L as 1, and dashes
// and spaces are left out.
struct CardCode {
    static constexpr quint32 Kinds = 80;
    static constexpr quint32 Batches = (1U << 20) / Kinds; // 13107
    static constexpr qint32 LowestClassSize = 25;
    static constexpr qint32 HighestClassSize = 99;
    static constexpr qint32 HighestNumber = 999;

    quint32 batch = 0;    // 0 to Batches - 1
    qint32 classSize = 0; // the card's numbers are 1 to this
    qint32 number = 0;    // 1 to HighestNumber

    static bool carriesClassSize(qint32 classSize)
    {
        return classSize >= LowestClassSize && classSize <= HighestClassSize;
    }
    // Whether the code can be printed: every part within its range.
    bool isValid() const;
    // The code as printed, "K7M4X-12"; empty when it is not valid.
    QString text() const;
    // The four symbols every code of the batch begins with, "K7M4"; empty when not valid.
    QString batchText() const;
    // What the card's shuffle starts from: the batch, the number and the class size, in the
    // layout of card format 1.
    quint64 shuffleKey() const;

    bool operator==(const CardCode &other) const
    {
        return batch == other.batch && classSize == other.classSize && number == other.number;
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

// The check symbol of a code's symbols without it ("K7M412" gives 'X' for "K7M4X-12"): batch
// part first, then the number's digits. A null character when a symbol is not one of the
// alphabet's, or there are not 4 of the batch part and 1 to 3 of the number.
QChar cardCodeCheckSymbol(const QString &symbols);
