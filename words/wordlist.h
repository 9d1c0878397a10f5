// SPDX-License-Identifier: GPL-3.0-or-later
// a teacher's word or fact list: read from a text file, checked against what a card can hold,
// or made from times tables
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// One answer a card can show, with the clues the caller may read for it. Most answers have one
// clue; facts that share an answer ("2 × 6" and "3 × 4" for 12) are one answer with several.
struct WordAnswer {
    QString text;
    QStringList clues;
    bool operator==(const WordAnswer &other) const
    {
        return text == other.text && clues == other.clues;
    }
};

struct WordList {
    QString title;
    QVector<WordAnswer> answers; // in the file's order, each answer once

    // Every clue of every answer: the lines the file gave.
    int entryCount() const;
    // A short mark of the answers and their order, the same on every computer: a card made
    // for this list carries it, so that a card made for another list is told apart.
    quint32 fingerprint() const;
    // The list as its saved copy holds it, and back. The copy is what a game and a batch of
    // cards were made from, so that an edited or moved original changes neither.
    QByteArray serialized() const;
    // For each answer, the index of one of its clues, chosen at random: the one a game calls.
    QVector<qint32> chosenClues() const;
    bool operator==(const WordList &other) const
    {
        return title == other.title && answers == other.answers;
    }
};

namespace WordLists
{

// What a list must be, so that it makes cards: 25 different answers at least (a card holds 25),
// no more entries than the caller's board and the page can show, and answers and clues short
// enough for a card's square and the caller's screen.
inline constexpr int LeastAnswers = 25;
inline constexpr int MostEntries = 999;
inline constexpr int LongestAnswer = 40;
inline constexpr int LongestClue = 200;
inline constexpr qint64 LargestFile = 1024 * 1024;
// The fingerprint's width: two characters of a card's code.
inline constexpr int FingerprintBits = 10;

// The list the bytes of a file hold, or in error why it holds none: the line and the rule it
// breaks, in words the teacher can act on. The title is fallbackTitle (the file's name without
// its extension) unless the first line is a comment "' title: ...".
std::optional<WordList> parse(const QByteArray &bytes, const QString &fallbackTitle,
                              QString *error);
// The same from a file: a file that cannot be read, is not a regular file or is too large is
// refused too; error then begins with the file's name.
std::optional<WordList> read(const QString &path, QString *error);

// The facts of the times tables from lowest to highest, each times 1 to 10: the clue "6 × 7",
// the answer "42". Nothing when the range is empty or makes too few answers.
std::optional<WordList> timesTables(int lowest, int highest, QString *error);

} // namespace WordLists
