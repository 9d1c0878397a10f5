// SPDX-License-Identifier: GPL-3.0-or-later
// checking a card against a game: whether and since which call it holds the pattern played, in
// words, and which cards of its batch hold it too
#include "cards/cardcheck.h"

#include "cards/cardnumberpool.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QtAlgorithms>
#include <algorithm>

namespace
{

// Cells are kept as bits of a quint32, bit 0 for cell 0, so this count may not pass 32.
constexpr int Cells = CardNumberPool::CardCells;
// Up to this many numbers still to come are named; more are counted.
constexpr int NamedMissing = 5;

// When each number was called: 1 for the first call; a number called twice counts from its
// first call.
class CallOrder
{
public:
    // Calls of 7, 12, 7 give 7 the call 1 and 12 the call 2. The repeat is not entered but keeps
    // its place in the count, so a number following it would have call 4.
    explicit CallOrder(const QVector<qint32> &calls)
    {
        m_callOf.reserve(calls.size());
        for (int i = 0; i < calls.size(); ++i)
            if (!m_callOf.contains(calls[i]))
                m_callOf.insert(calls[i], i + 1);
        m_calls = calls;
    }
    // 0 when not called.
    int callOf(qint32 number) const { return m_callOf.value(number, 0); }
    // The inverse of callOf, for calls from 1 to the number of calls made. The 0 that callOf gives
    // for an uncalled number must not be passed in.
    qint32 numberAt(int call) const { return m_calls.at(call - 1); }

private:
    QHash<qint32, int> m_callOf;
    QVector<qint32> m_calls;
};

// Marks the called cells, then compares every shape of the pattern against them. If any shape is
// complete, the result describes the one completed earliest; otherwise it describes the shape with
// the fewest cells still open, and lists their numbers. Each shape needs at least one cell, or a
// win would have no call to belong to.
PatternProgress progressOf(const QVector<qint32> &card, const QVector<CardShape> &shapes,
                           const CallOrder &order)
{
    PatternProgress progress;
    // Zero means not called. Cells beyond the end of a short card keep it, so a shape that needs
    // them cannot be complete.
    int callOfCell[Cells] = {};
    for (int cell = 0; cell < Cells && cell < card.size(); ++cell) {
        callOfCell[cell] = order.callOf(card[cell]);
        if (callOfCell[cell] > 0)
            progress.calledCells |= 1U << cell;
    }
    // One more than a shape can lack, so the first incomplete shape is taken even when none of its
    // cells has been called.
    int fewestMissing = Cells + 1;
    for (const CardShape &shape : shapes) {
        // A shape with bits 11111 and called cells 01011 leaves 10100: two cells are open.
        const quint32 missingCells = shape.cells & ~progress.calledCells;
        if (missingCells == 0) {
            // A shape is complete with the latest call among its cells: calls 3, 9, 4, 12 and 7
            // make it complete since call 12.
            int completed = 0;
            for (int cell = 0; cell < Cells; ++cell)
                if (shape.holds(cell))
                    completed = qMax(completed, callOfCell[cell]);
            progress.completeCells |= shape.cells;
            // The earliest completion wins: a column done at call 10 replaces a row done at call
            // 12. When one call completes two shapes, the first in the list is kept, while
            // completeCells holds the cells of both.
            if (!progress.won || completed < progress.sinceCall) {
                progress.won = true;
                progress.sinceCall = completed;
                progress.shape = shape;
            }
            continue;
        }
        const int missing = int(qPopulationCount(missingCells));
        // Once a shape has won, incomplete ones no longer matter. Before that the nearest is
        // remembered, and a later complete shape still replaces it.
        if (!progress.won && missing < fewestMissing) {
            fewestMissing = missing;
            progress.shape = shape;
        }
    }
    if (progress.won) {
        progress.completedBy = order.numberAt(progress.sinceCall);
        return progress;
    }
    for (int cell = 0; cell < Cells; ++cell)
        if (progress.shape.holds(cell) && callOfCell[cell] == 0 && cell < card.size())
            progress.missing << card[cell];
    // The numbers were gathered in cell order; sorting puts them in rising order for the message.
    std::sort(progress.missing.begin(), progress.missing.end());
    return progress;
}

// Joins from the end: "15" becomes "8 and 15", then "3, 8 and 15". The list must hold at least one
// item. The joining words go through translation so that a language can set its own.
QString listed(const QStringList &items)
{
    QString list = items.last();
    if (items.size() == 1)
        return list;
    list =
        QCoreApplication::translate("CardCheck", "%1 and %2").arg(items.at(items.size() - 2), list);
    // Both values go into one arg call, which replaces the markers in a single pass; an answer
    // that itself contains "%2" is therefore left as it is. With two items the index starts at -1
    // and the loop is skipped.
    for (qsizetype i = items.size() - 3; i >= 0; --i)
        list = QCoreApplication::translate("CardCheck", "%1, %2").arg(items.at(i), list);
    return list;
}

// What a cell of the card shows: its number, or the answer of that number.
QString cellText(qint32 number, const WordList *words)
{
    // Numbers count from 1 and answers from 0, so number 1 shows answers[0]. A number outside the
    // list is shown as digits.
    if (words && number >= 1 && number <= words->answers.size())
        return words->answers.at(number - 1).text;
    return QString::number(number);
}

// Turns a progress into one sentence; a null words selects the wording for numbers. A progress
// that is not won must have at least one missing number, because listed cannot take an empty list.
QString verdictOf(const PatternProgress &progress, const WordList *words)
{
    if (!progress.won) {
        const QVector<qint32> &missing = progress.missing;
        // Five missing numbers are named, six are only counted. The count is passed as %n so that
        // the translation can choose the right plural form.
        if (missing.size() > NamedMissing)
            return words ? QCoreApplication::translate("CardCheck",
                                                       "Not yet: %n answers are still to come.",
                                                       nullptr, int(missing.size()))
                         : QCoreApplication::translate("CardCheck",
                                                       "Not yet: %n numbers are still to come.",
                                                       nullptr, int(missing.size()));
        QStringList items;
        for (const qint32 number : missing)
            items << cellText(number, words);
        if (missing.size() == 1)
            return QCoreApplication::translate("CardCheck", "Not yet: %1 is still to come.")
                .arg(items.first());
        return QCoreApplication::translate("CardCheck", "Not yet: %1 are still to come.")
            .arg(listed(items));
    }
    const QString call = QString::number(progress.sinceCall);
    const QString by = cellText(progress.completedBy, words);
    // Picks the number or the answer wording and translates it. The text reaches translate as a
    // variable, which the translation tools cannot collect, so each literal below is marked with
    // QT_TRANSLATE_NOOP.
    const auto said = [&](const char *numbers, const char *answers) {
        return QCoreApplication::translate("CardCheck", words ? answers : numbers);
    };
    switch (progress.shape.kind) {
    // The index counts from 0, so index 0 is announced as row 1. In the row and column sentences
    // the call is %2; in the others, which name no index, it is %1.
    case CardShape::Row:
        return said(QT_TRANSLATE_NOOP("CardCheck",
                                      "Bingo! Row %1 is complete since call %2 (number %3)."),
                    QT_TRANSLATE_NOOP("CardCheck", "Bingo! Row %1 is complete since call %2 (%3)."))
            .arg(QString::number(progress.shape.index + 1), call, by);
    // Columns are named by letter: index 2 gives N. The remainder keeps the lookup inside the five
    // letters.
    case CardShape::Column:
        return said(QT_TRANSLATE_NOOP("CardCheck",
                                      "Bingo! Column %1 is complete since call %2 (number %3)."),
                    QT_TRANSLATE_NOOP("CardCheck",
                                      "Bingo! Column %1 is complete since call %2 (%3)."))
            .arg(QString(QLatin1Char("BINGO"[progress.shape.index % 5])), call, by);
    case CardShape::FallingDiagonal:
        return said(QT_TRANSLATE_NOOP(
                        "CardCheck",
                        "Bingo! The diagonal from the top left to the bottom right is complete "
                        "since call %1 (number %2)."),
                    QT_TRANSLATE_NOOP(
                        "CardCheck",
                        "Bingo! The diagonal from the top left to the bottom right is complete "
                        "since call %1 (%2)."))
            .arg(call, by);
    case CardShape::RisingDiagonal:
        return said(QT_TRANSLATE_NOOP(
                        "CardCheck",
                        "Bingo! The diagonal from the bottom left to the top right is complete "
                        "since call %1 (number %2)."),
                    QT_TRANSLATE_NOOP(
                        "CardCheck",
                        "Bingo! The diagonal from the bottom left to the top right is complete "
                        "since call %1 (%2)."))
            .arg(call, by);
    case CardShape::Corners:
        return said(QT_TRANSLATE_NOOP(
                        "CardCheck",
                        "Bingo! The four corners are complete since call %1 (number %2)."),
                    QT_TRANSLATE_NOOP("CardCheck",
                                      "Bingo! The four corners are complete since call %1 (%2)."))
            .arg(call, by);
    case CardShape::Cross:
        return said(QT_TRANSLATE_NOOP("CardCheck",
                                      "Bingo! The X is complete since call %1 (number %2)."),
                    QT_TRANSLATE_NOOP("CardCheck", "Bingo! The X is complete since call %1 (%2)."))
            .arg(call, by);
    case CardShape::Frame:
        return said(QT_TRANSLATE_NOOP("CardCheck",
                                      "Bingo! The frame is complete since call %1 (number %2)."),
                    QT_TRANSLATE_NOOP("CardCheck",
                                      "Bingo! The frame is complete since call %1 (%2)."))
            .arg(call, by);
    // Handled after the switch, so that the function returns a sentence on every path. There is no
    // default case, which lets a compiler warn when a new kind is added without its own wording.
    case CardShape::Full:
        break;
    }
    return said(QT_TRANSLATE_NOOP("CardCheck",
                                  "Bingo! The full card is complete since call %1 (number %2)."),
                QT_TRANSLATE_NOOP("CardCheck",
                                  "Bingo! The full card is complete since call %1 (%2)."))
        .arg(call, by);
}

} // namespace

// Works out the call order anew each time, which is fine for one card; batchWinners goes to
// progressOf directly to do it once for the whole batch.
PatternProgress checkPattern(const QVector<qint32> &card, CardPattern pattern,
                             const QVector<qint32> &calls)
{
    return progressOf(card, CardPatterns::shapes(pattern), CallOrder(calls));
}

QString verdictText(const PatternProgress &progress)
{
    return verdictOf(progress, nullptr);
}

QString verdictText(const PatternProgress &progress, const WordList &words)
{
    return verdictOf(progress, &words);
}

// Reads the typed code, makes sure the card belongs to this game, rebuilds its numbers from the
// code and judges them. Each refusal returns early with only the message set, so a caller can tell
// a checked card by check.code. The order of the tests matters, as later ones rely on earlier
// ones.
CardCheck checkCard(const QString &typed, qint32 gameClassSize, CardPattern pattern,
                    const QVector<qint32> &calls, const std::optional<WordList> &words)
{
    CardCheck check;
    const CardCodeReading reading = readCardCode(typed);
    if (!reading.code) {
        check.message = reading.message;
        return check;
    }
    CardCode code = *reading.code;
    // After this test and the next, the card and the game are of the same kind: both with words or
    // both with numbers. The comparisons that follow depend on that.
    if (code.words && !words) {
        check.message = QCoreApplication::translate(
                            "CardCheck", "The card %1 was made for a word list, and this game is "
                                         "played with the numbers 1 to %2: it cannot be checked "
                                         "in this game.")
                            .arg(code.text())
                            .arg(gameClassSize);
        return check;
    }
    if (!code.words && words) {
        check.message = QCoreApplication::translate(
                            "CardCheck", "The card %1 was made for the numbers of a class of %2, "
                                         "and this game is played with the word list \"%3\": "
                                         "it cannot be checked in this game.")
                            .arg(code.text())
                            .arg(code.classSize)
                            .arg(words->title);
        return check;
    }
    if (words) {
        // Only the fingerprint tells the lists apart: a card of another list is never judged
        // against this one's answers.
        if (code.listMark != words->fingerprint()) {
            check.message = QCoreApplication::translate(
                                "CardCheck", "This card was made for another word list. The "
                                             "card %1 cannot be checked in this game, which is "
                                             "played with the list \"%2\".")
                                .arg(code.text(), words->title);
            return check;
        }
        // Filled in only after the fingerprint has matched, because cardFor below and batchWinners
        // later work from this code.
        code.classSize = qint32(words->answers.size());
    } else if (code.classSize != gameClassSize) {
        // A card for a class of 30 is refused in a game for 42, since its numbers were drawn from
        // another range.
        check.message =
            QCoreApplication::translate(
                "CardCheck", "The card %1 was made for a class of %2, and this game is for "
                             "a class of %3: it cannot be checked in this game.")
                .arg(code.text())
                .arg(code.classSize)
                .arg(gameClassSize);
        return check;
    }
    check.code = code;
    // The card's numbers follow from its code alone, so nothing else has to be typed or stored to
    // check it.
    check.numbers = CardNumberPool::cardFor(code);
    const WordList *list = words ? &*words : nullptr;
    for (const qint32 number : check.numbers)
        check.cells << cellText(number, list);
    check.progress = checkPattern(check.numbers, pattern, calls);
    check.message = verdictOf(check.progress, list);
    return check;
}

// Rebuilds cards 1 to cards of the batch and keeps those that have won. Only the number in the
// code changes, everything else comes from card; for a word list, pass the code checkCard
// returned, which has its class size filled in. With cards at 0 or less the result is empty.
QVector<BatchWinner> batchWinners(const CardCode &card, qint32 cards, CardPattern pattern,
                                  const QVector<qint32> &calls)
{
    // Shapes and call order are the same for every card, so they are made once, ahead of the loop.
    const QVector<CardShape> shapes = CardPatterns::shapes(pattern);
    const CallOrder order(calls);
    QVector<BatchWinner> winners;
    CardCode code = card;
    for (qint32 number = 1; number <= qMin(cards, CardCode::HighestNumber); ++number) {
        code.number = number;
        const PatternProgress progress = progressOf(CardNumberPool::cardFor(code), shapes, order);
        if (progress.won)
            winners.append({code, progress.sinceCall, progress.completedBy});
    }
    // Earliest win first. The sort is stable, so cards that won at the same call stay in number
    // order: cards 4, 9 and 12 with calls 31, 28 and 28 come out as 9, 12, 4.
    std::stable_sort(
        winners.begin(), winners.end(),
        [](const BatchWinner &a, const BatchWinner &b) { return a.sinceCall < b.sinceCall; });
    return winners;
}

// True for a full card of 25 cells in a class of 25, false in a class of 26, and false for a row,
// whose 5 cells are fewer than 25.
bool everyCardWinsAtOnce(CardPattern pattern, qint32 classSize)
{
    // From 25 numbers on, a shape can take all of them only when it is the whole card and the
    // class has exactly 25.
    const QVector<CardShape> shapes = CardPatterns::shapes(pattern);
    // The first condition is needed for small sizes: a row of 5 cells would pass the second one
    // for a class of 5.
    return classSize >= Cells &&
           std::all_of(shapes.cbegin(), shapes.cend(),
                       [classSize](const CardShape &shape) { return shape.size() >= classSize; });
}

// Returns an empty string when the cards do not all win together, so the result can serve as the
// test as well as the text.
QString everyCardWinsAtOnceExplanation(CardPattern pattern, qint32 classSize, bool words)
{
    if (!everyCardWinsAtOnce(pattern, classSize))
        return {};
    if (words)
        return QCoreApplication::translate(
                   "CardCheck", "With a word list of %1 answers every card holds all of them: "
                                "every card wins %2 with call %1, all at once.")
            .arg(classSize)
            .arg(CardPatterns::name(pattern));
    // The first arg call replaces every %1, so the class size also appears as the winning call:
    // with 25 numbers, the last one out, call 25, completes every card.
    return QCoreApplication::translate(
               "CardCheck",
               "In a class of %1 every card holds all the numbers from 1 to %1: every card "
               "wins %2 with call %1, all at once.")
        .arg(classSize)
        .arg(CardPatterns::name(pattern));
}
