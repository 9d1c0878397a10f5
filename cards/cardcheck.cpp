// SPDX-License-Identifier: GPL-3.0-or-later
// checking a card against a game: whether and since which call it holds the pattern played, in
// words, and which cards of its batch hold it too
#include "cards/cardcheck.h"

#include "cards/cardnumberpool.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <algorithm>

namespace
{

constexpr int Cells = CardNumberPool::CardCells;
// Up to this many numbers still to come are named; more are counted.
constexpr int NamedMissing = 5;

// When each number was called: 1 for the first call; a number called twice counts from its
// first call.
class CallOrder
{
public:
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
    qint32 numberAt(int call) const { return m_calls.at(call - 1); }

private:
    QHash<qint32, int> m_callOf;
    QVector<qint32> m_calls;
};

PatternProgress progressOf(const QVector<qint32> &card, const QVector<CardShape> &shapes,
                           const CallOrder &order)
{
    PatternProgress progress;
    int callOfCell[Cells] = {};
    for (int cell = 0; cell < Cells && cell < card.size(); ++cell) {
        callOfCell[cell] = order.callOf(card[cell]);
        if (callOfCell[cell] > 0)
            progress.calledCells |= 1U << cell;
    }
    int fewestMissing = Cells + 1;
    for (const CardShape &shape : shapes) {
        const quint32 missingCells = shape.cells & ~progress.calledCells;
        if (missingCells == 0) {
            int completed = 0;
            for (int cell = 0; cell < Cells; ++cell)
                if (shape.holds(cell))
                    completed = qMax(completed, callOfCell[cell]);
            progress.completeCells |= shape.cells;
            if (!progress.won || completed < progress.sinceCall) {
                progress.won = true;
                progress.sinceCall = completed;
                progress.shape = shape;
            }
            continue;
        }
        int missing = 0;
        for (quint32 rest = missingCells; rest; rest &= rest - 1)
            ++missing;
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
    std::sort(progress.missing.begin(), progress.missing.end());
    return progress;
}

QString listed(const QVector<qint32> &numbers)
{
    QString list = QString::number(numbers.last());
    if (numbers.size() == 1)
        return list;
    list = QCoreApplication::translate("CardCheck", "%1 and %2")
               .arg(QString::number(numbers.at(numbers.size() - 2)), list);
    for (qsizetype i = numbers.size() - 3; i >= 0; --i)
        list = QCoreApplication::translate("CardCheck", "%1, %2")
                   .arg(QString::number(numbers.at(i)), list);
    return list;
}

} // namespace

PatternProgress checkPattern(const QVector<qint32> &card, CardPattern pattern,
                             const QVector<qint32> &calls)
{
    return progressOf(card, CardPatterns::shapes(pattern), CallOrder(calls));
}

QString verdictText(const PatternProgress &progress)
{
    if (!progress.won) {
        const QVector<qint32> &missing = progress.missing;
        if (missing.size() > NamedMissing)
            return QCoreApplication::translate("CardCheck",
                                               "Not yet: %n numbers are still to come.", nullptr,
                                               int(missing.size()));
        if (missing.size() == 1)
            return QCoreApplication::translate("CardCheck", "Not yet: %1 is still to come.")
                .arg(missing.first());
        return QCoreApplication::translate("CardCheck", "Not yet: %1 are still to come.")
            .arg(listed(missing));
    }
    const QString call = QString::number(progress.sinceCall);
    const QString number = QString::number(progress.completedBy);
    switch (progress.shape.kind) {
    case CardShape::Row:
        return QCoreApplication::translate("CardCheck",
                                           "Bingo! Row %1 is complete since call %2 (number %3).")
            .arg(QString::number(progress.shape.index + 1), call, number);
    case CardShape::Column:
        return QCoreApplication::translate(
                   "CardCheck", "Bingo! Column %1 is complete since call %2 (number %3).")
            .arg(QString(QLatin1Char("BINGO"[progress.shape.index % 5])), call, number);
    case CardShape::FallingDiagonal:
        return QCoreApplication::translate(
                   "CardCheck",
                   "Bingo! The diagonal from the top left to the bottom right is complete "
                   "since call %1 (number %2).")
            .arg(call, number);
    case CardShape::RisingDiagonal:
        return QCoreApplication::translate(
                   "CardCheck",
                   "Bingo! The diagonal from the bottom left to the top right is complete "
                   "since call %1 (number %2).")
            .arg(call, number);
    case CardShape::Corners:
        return QCoreApplication::translate(
                   "CardCheck", "Bingo! The four corners are complete since call %1 (number %2).")
            .arg(call, number);
    case CardShape::Cross:
        return QCoreApplication::translate("CardCheck",
                                           "Bingo! The X is complete since call %1 (number %2).")
            .arg(call, number);
    case CardShape::Frame:
        return QCoreApplication::translate(
                   "CardCheck", "Bingo! The frame is complete since call %1 (number %2).")
            .arg(call, number);
    case CardShape::Full:
        break;
    }
    return QCoreApplication::translate(
               "CardCheck", "Bingo! The full card is complete since call %1 (number %2).")
        .arg(call, number);
}

CardCheck checkCard(const QString &typed, qint32 gameClassSize, CardPattern pattern,
                    const QVector<qint32> &calls)
{
    CardCheck check;
    const CardCodeReading reading = readCardCode(typed);
    if (!reading.code) {
        check.message = reading.message;
        return check;
    }
    if (reading.code->classSize != gameClassSize) {
        check.message =
            QCoreApplication::translate(
                "CardCheck", "The card %1 was made for a class of %2, and this game is for "
                             "a class of %3: it cannot be checked in this game.")
                .arg(reading.code->text())
                .arg(reading.code->classSize)
                .arg(gameClassSize);
        return check;
    }
    check.code = reading.code;
    check.numbers = CardNumberPool::cardFor(*reading.code);
    check.progress = checkPattern(check.numbers, pattern, calls);
    check.message = verdictText(check.progress);
    return check;
}

QVector<BatchWinner> batchWinners(const CardCode &card, qint32 cards, CardPattern pattern,
                                  const QVector<qint32> &calls)
{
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
    std::stable_sort(
        winners.begin(), winners.end(),
        [](const BatchWinner &a, const BatchWinner &b) { return a.sinceCall < b.sinceCall; });
    return winners;
}

bool everyCardWinsAtOnce(CardPattern pattern, qint32 classSize)
{
    // From 25 numbers on, a shape can take all of them only when it is the whole card and the
    // class has exactly 25.
    const QVector<CardShape> shapes = CardPatterns::shapes(pattern);
    return classSize >= Cells &&
           std::all_of(shapes.cbegin(), shapes.cend(),
                       [classSize](const CardShape &shape) { return shape.size() >= classSize; });
}

QString everyCardWinsAtOnceExplanation(CardPattern pattern, qint32 classSize)
{
    if (!everyCardWinsAtOnce(pattern, classSize))
        return {};
    return QCoreApplication::translate(
               "CardCheck",
               "In a class of %1 every card holds all the numbers from 1 to %1: every card "
               "wins %2 with call %1, all at once.")
        .arg(classSize)
        .arg(CardPatterns::name(pattern));
}
