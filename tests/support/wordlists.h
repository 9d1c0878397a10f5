// SPDX-License-Identifier: GPL-3.0-or-later
// word lists the tests share: answers of every shape a card's square and the caller must hold
#pragma once

#include "words/wordlist.h"

#include <QByteArray>
#include <QString>

// The answers that are hardest to fit, first; then ordinary words up to count in all (25 to
// 99). Every clue is "clue of" its answer.
inline const QString LongestAnswer = QStringLiteral("photosynthesis of plants in the darkness");
inline const QString ThreeLineAnswer = QStringLiteral("the young cat and the old dog");
inline const QString WidestAnswer = QString(40, QLatin1Char('W'));
// A clue as long as a list may have it, 200 characters.
inline const QString LongestClue =
    QStringLiteral("Which animal sleeps through the winter in a den it has dug under the roots of "
                   "a very old tree, wakes up hungry in the spring, and is the largest meat eater "
                   "that lives on land in the forests of Europe?");
inline const QString BrokenWord = QStringLiteral("Donaudampfschifffahrtsgesellschaft");

inline WordList cardTestList(int count = 25, const QString &title = QStringLiteral("Animals"))
{
    QStringList answers = {LongestAnswer,
                           ThreeLineAnswer,
                           WidestAnswer,
                           BrokenWord,
                           QString::fromUtf8("Übergrößenträger"),
                           QStringLiteral("elephant"),
                           QStringLiteral("the young cat"),
                           QStringLiteral("42"),
                           QStringLiteral("cat"),
                           QStringLiteral("i")};
    const char *const animals[] = {"dog", "cow", "hen", "fox", "owl", "bee", "ant", "yak",
                                   "emu", "eel", "bat", "ram", "elk", "gnu", "ape"};
    for (int i = 0; answers.size() < count; ++i)
        answers << (i < 15 ? QString::fromLatin1(animals[i])
                           : QStringLiteral("animal %1").arg(i - 14));
    QByteArray text = "' title: " + title.toUtf8() + "\n";
    for (const QString &answer : answers)
        text += "clue of " + answer.toUtf8() + " | " + answer.toUtf8() + "\n";
    return *WordLists::parse(text, title, nullptr);
}
