// SPDX-License-Identifier: GPL-3.0-or-later
// the bingo game the caller plays: one shuffled order, how much of it is called, and its file
#pragma once

#include "cards/cardpattern.h"
#include "words/wordlist.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <QtGlobal>
#include <optional>

class Folders;

class CallerGame
{
public:
    // No game: class size 0, nothing to call.
    CallerGame() = default;

    // A new game: 1 to classSize (within the sizes a list can be made for) shuffled once.
    static CallerGame shuffled(qint32 classSize);
    // A new game over a word list: its answers numbered 1 to their count in the list's order,
    // shuffled once, and for each answer one of its clues chosen at random, the one the caller
    // reads when it calls that answer. Each answer is called once, whatever its clues.
    static CallerGame shuffled(const WordList &list);
    // The game these parts describe, or nothing when they describe none: a class size no list
    // can be made for, an order that is not each of 1 to the class size once, a called count
    // outside 0 to the class size.
    static std::optional<CallerGame> fromParts(qint32 classSize, const QVector<qint32> &order,
                                               qint32 called);
    // The same over a word list: the class size is the number of its answers, and clues holds
    // for each answer the index of its clue to call.
    static std::optional<CallerGame> fromParts(const WordList &list, const QVector<qint32> &order,
                                               const QVector<qint32> &clues, qint32 called);

    qint32 classSize() const { return qint32(m_order.size()); }
    const QVector<qint32> &order() const { return m_order; }
    qint32 calledCount() const { return m_called; }
    bool allCalled() const { return m_called == classSize(); }
    // The numbers called so far, first call first.
    QVector<qint32> calls() const { return m_order.mid(0, m_called); }
    // The number called last, or nothing before the first call.
    std::optional<qint32> current() const;
    bool isCalled(qint32 number) const;

    // The word list the game is played with, or nothing for numbers.
    const std::optional<WordList> &words() const { return m_words; }
    // For number (1 to the class size): what the caller reads out for it, and what the cards
    // show for it. For numbers both are the number itself.
    QString callText(qint32 number) const;
    QString answerText(qint32 number) const;

    // Calls the next number of the order; nothing once all are called.
    std::optional<qint32> callNext();
    // Takes back the last call and gives its number; nothing before the first call.
    std::optional<qint32> undoLast();

    // The pattern the game is played for; Any Line unless set.
    CardPattern pattern() const { return m_pattern; }
    void setPattern(CardPattern pattern) { m_pattern = pattern; }

    bool operator==(const CallerGame &other) const
    {
        return m_order == other.m_order && m_called == other.m_called &&
               m_pattern == other.m_pattern && m_words == other.m_words && m_clues == other.m_clues;
    }

    // "vantrell-game.txt", beside the settings file; empty when there is no preferences folder,
    // and the game is then neither saved nor read.
    static QString filePath(const Folders &folders);
    // The game as the file holds it: directives in the settings file's grammar.
    QByteArray toDirectives() const;
    // Replaces the file only by a complete new one (see CheckedSave::save); false when it could
    // not be written, with the reason in *reason. An empty path (no preferences folder) is not
    // saved either.
    bool save(const QString &path, QString *reason = nullptr) const;

    enum class Saved { Read, None, Damaged };
    // Reads the game saved at path into *game. None when there is no file; Damaged when the
    // file cannot be read or holds no whole game, and *game is then left as it was. A file
    // without a pattern (written before games had one) is a game of Any Line.
    static Saved load(const QString &path, CallerGame *game);

    // What opening the caller finds: the saved game, or a fresh game of classSize played for
    // pattern when none is saved or the saved one is damaged. A fresh game is saved at once.
    struct Resumed;
    static Resumed resume(const QString &path, qint32 classSize,
                          CardPattern pattern = CardPattern::AnyLine);
    // The same for a game over list: a saved game over another list, or over numbers, is
    // resumed as it was saved.
    static Resumed resume(const QString &path, const WordList &list,
                          CardPattern pattern = CardPattern::AnyLine);

private:
    // Each of 1 to the class size once.
    QVector<qint32> m_order;
    qint32 m_called = 0;
    CardPattern m_pattern = CardPattern::AnyLine;
    std::optional<WordList> m_words;
    QVector<qint32> m_clues; // for each answer, the index of the clue called for it
};

struct CallerGame::Resumed {
    CallerGame game;
    bool damaged = false; // the saved game could not be read: a fresh game takes its place
    // A fresh game is saved at once; this one could not be, for that reason.
    bool saved = true;
    QString notSavedReason;
};
