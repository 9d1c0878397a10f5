// SPDX-License-Identifier: GPL-3.0-or-later
// the bingo game the caller plays: one shuffled order, how much of it is called, and its file
#include "caller/callergame.h"

#include "platform/checkedsave.h"
#include "platform/services.h"
#include "platform/shuffle.h"
#include "settings/settings.h"
#include "shell/listsize.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <functional>

namespace
{

constexpr const char *GameFileName = "vantrell-game.txt";
// toDirectives writes these names and load looks them up again. A file without the class size, the
// order or the called count counts as damaged, so renaming one of the three turns away games
// already saved under the old name.
constexpr const char *ClassSizeDirective = "GameClassSize";
constexpr const char *OrderDirective = "GameOrder";
constexpr const char *CalledDirective = "GameCalled";
constexpr const char *PatternDirective = "GamePattern";
// A game over a word list keeps a copy of the list: its title, its entries one a directive as
// its saved copy holds them, its fingerprint, and the clue chosen for each answer.
constexpr const char *ListTitleDirective = "GameListTitle";
constexpr const char *ListEntryDirective = "GameListEntry";
// Its presence in the file is what tells load that the game is over a word list and not over plain
// numbers.
constexpr const char *ListMarkDirective = "GameListMark";
constexpr const char *CluesDirective = "GameClues";
// 999 numbers of three digits and their spaces come to 4 KB, a word list's copy to at most its
// own file's 1 MiB; anything larger is not a game and is not read into memory.
constexpr qint64 LargestGameFile = WordLists::LargestFile + 64 * 1024;

// The file is the program's own: a number there is written exactly as the program writes one.
std::optional<qint32> plainNumber(const QString &text)
{
    const qint32 value = Settings::readNumber(text);
    // Writing the value back and comparing refuses every other spelling: "07" can never equal a
    // written number, so it gives nothing.
    if (QString::number(value) != text)
        return std::nullopt;
    return value;
}

} // namespace

CallerGame CallerGame::shuffled(qint32 classSize)
{
    if (!ListSize::accepts(classSize))
        return {};
    // The result is dereferenced unchecked: this holds as long as shuffledOneTo gives each of 1 to
    // classSize exactly once, which is what fromParts demands.
    return *fromParts(classSize, shuffledOneTo(classSize), 0);
}

CallerGame CallerGame::shuffled(const WordList &list)
{
    const qint32 count = qint32(list.answers.size());
    if (!ListSize::accepts(count))
        return {};
    return *fromParts(list, shuffledOneTo(count), list.chosenClues(), 0);
}

std::optional<CallerGame> CallerGame::fromParts(const WordList &list, const QVector<qint32> &order,
                                                const QVector<qint32> &clues, qint32 called)
{
    // Number n stands for the list's answer at index n - 1, so the order and the called count obey
    // the same rules as in a game of plain numbers and are checked by the other overload first.
    std::optional<CallerGame> game = fromParts(qint32(list.answers.size()), order, called);
    if (!game || clues.size() != list.answers.size())
        return std::nullopt;
    // Each entry is an index into its own answer's clues: with two clues, 0 and 1 pass and 2 is
    // refused. An answer without clues has no valid index, so a list holding one makes no game.
    for (qsizetype i = 0; i < clues.size(); ++i)
        if (clues.at(i) < 0 || clues.at(i) >= list.answers.at(i).clues.size())
            return std::nullopt;
    // The game holds its own copy of the list, which callText, answerText and toDirectives read
    // from then on.
    game->m_words = list;
    game->m_clues = clues;
    return game;
}

std::optional<CallerGame> CallerGame::fromParts(qint32 classSize, const QVector<qint32> &order,
                                                qint32 called)
{
    // A called count equal to classSize is valid: it is the finished game.
    if (!ListSize::accepts(classSize) || order.size() != classSize || called < 0 ||
        called > classSize)
        return std::nullopt;
    // The right length, no number out of range and none twice together prove that each number
    // occurs once. For a class size of 3, the order 1 3 3 fails at the second 3. The range test
    // stands first because seen is indexed with the number.
    QVector<bool> seen(classSize, false);
    for (const qint32 number : order) {
        if (number < 1 || number > classSize || seen.at(number - 1))
            return std::nullopt;
        seen[number - 1] = true;
    }
    CallerGame game;
    game.m_order = order;
    game.m_called = called;
    return game;
}

std::optional<qint32> CallerGame::current() const
{
    if (m_called == 0)
        return std::nullopt;
    // m_called is both the count of numbers called and the index of the next one, so the last call
    // lies one before it. With the order 4 2 7 and two called, this gives 2.
    return m_order.at(m_called - 1);
}

bool CallerGame::isCalled(qint32 number) const
{
    const qsizetype at = m_order.indexOf(number);
    // A number not in the order has index -1 and counts as not called.
    return at >= 0 && at < m_called;
}

QString CallerGame::callText(qint32 number) const
{
    if (!m_words || number < 1 || number > m_words->answers.size())
        return QString::number(number);
    const WordAnswer &answer = m_words->answers.at(number - 1);
    // The number's chosen clue is read out; should its index not exist, the answer's own text
    // takes its place.
    return answer.clues.value(m_clues.value(number - 1), answer.text);
}

QString CallerGame::answerText(qint32 number) const
{
    if (!m_words || number < 1 || number > m_words->answers.size())
        return QString::number(number);
    return m_words->answers.at(number - 1).text;
}

std::optional<qint32> CallerGame::callNext()
{
    if (allCalled())
        return std::nullopt;
    return m_order.at(m_called++);
}

std::optional<qint32> CallerGame::undoLast()
{
    if (m_called == 0)
        return std::nullopt;
    // The order itself stays as it was, so callNext after an undo calls the same number again.
    return m_order.at(--m_called);
}

QString CallerGame::filePath(const Folders &folders)
{
    return Settings::fileBesideSettings(folders, GameFileName);
}

// The pattern is stored as its enum value, so reordering CardPattern would change what saved games
// mean.
QByteArray CallerGame::toDirectives() const
{
    QByteArrayList order;
    for (qint32 number : m_order)
        order << QByteArray::number(number);
    QByteArray text =
        "'The bingo game the caller resumes; Vantrell rewrites this file after every call.\n" +
        Settings::directiveLine(ClassSizeDirective, QByteArray::number(classSize())) +
        Settings::directiveLine(OrderDirective, order.join(' ')) +
        Settings::directiveLine(CalledDirective, QByteArray::number(m_called)) +
        Settings::directiveLine(PatternDirective, QByteArray::number(qint32(m_pattern)));
    if (m_words) {
        QByteArrayList clues;
        for (qint32 clue : m_clues)
            clues << QByteArray::number(clue);
        text +=
            Settings::directiveLine(ListTitleDirective, m_words->title.toUtf8()) +
            Settings::directiveLine(ListMarkDirective, QByteArray::number(m_words->fingerprint())) +
            Settings::directiveLine(CluesDirective, clues.join(' '));
        // The copy's lines after its title line: one entry each.
        const QByteArrayList lines = m_words->serialized().split('\n');
        // Starts at 1 because the title has its own directive; load puts a title line back in
        // front before parsing.
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (!lines.at(i).isEmpty())
                text += Settings::directiveLine(ListEntryDirective, lines.at(i));
    }
    return text;
}

bool CallerGame::save(const QString &path, QString *reason) const
{
    if (path.isEmpty()) {
        if (reason)
            *reason = QCoreApplication::translate("CallerGame", "there is no preferences folder");
        return false;
    }
    // A folder that cannot be made shows in the reason the save gives.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return CheckedSave::save(path, toDirectives(), CheckedSave::Kind::Text, reason);
}

// Fills game only when it returns Read; after None or Damaged the caller's game is untouched.
CallerGame::Saved CallerGame::load(const QString &path, CallerGame *game)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists())
        return Saved::None;
    if (file.size() > LargestGameFile)
        return Saved::Damaged;

    // A list of the game's own: the settings' list holds only what the settings file gave it.
    Settings::Directives entries;
    if (!Settings::extractDirectives(path, entries))
        return Saved::Damaged;

    const std::optional<QString> classSizeText = Settings::lastText(entries, ClassSizeDirective);
    const std::optional<QString> orderText = Settings::lastText(entries, OrderDirective);
    const std::optional<QString> calledText = Settings::lastText(entries, CalledDirective);
    const std::optional<QString> patternText = Settings::lastText(entries, PatternDirective);
    if (!classSizeText || !orderText || !calledText)
        return Saved::Damaged;
    // A file without a pattern is still read, as any line; a pattern out of range makes it
    // damaged, and is checked before the cast to CardPattern below.
    const std::optional<qint32> pattern =
        patternText ? plainNumber(*patternText) : qint32(CardPattern::AnyLine);
    if (!pattern || *pattern < 0 || *pattern >= CardPatternCount)
        return Saved::Damaged;
    const std::optional<qint32> classSize = plainNumber(*classSizeText);
    const std::optional<qint32> called = plainNumber(*calledText);
    if (!classSize || !called)
        return Saved::Damaged;
    QVector<qint32> order;
    for (const QString &token : orderText->split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const std::optional<qint32> number = plainNumber(token);
        // Stops a long order early: for a class size of 3 a fourth number is still added and then
        // refused by fromParts, while a fifth ends the reading here.
        if (!number || order.size() > *classSize)
            return Saved::Damaged;
        order << *number;
    }
    std::optional<CallerGame> saved;
    if (const auto mark = Settings::lastText(entries, ListMarkDirective)) {
        const std::optional<QString> title = Settings::lastText(entries, ListTitleDirective);
        const std::optional<QString> cluesText = Settings::lastText(entries, CluesDirective);
        if (!title || !cluesText)
            return Saved::Damaged;
        QByteArray copy = "' title: " + title->toUtf8() + '\n';
        const QString entryName = QString::fromLatin1(ListEntryDirective).toLower();
        // Entries are taken in file order, because the numbers in the order and the clues refer to
        // answers by position.
        for (const auto &entry : entries)
            if (entry->name == entryName)
                copy += entry->text.toUtf8() + '\n';
        const std::optional<WordList> list = WordLists::parse(copy, *title, nullptr);
        // A copy whose fingerprint differs from the saved mark is no longer the list the game was
        // played with.
        if (!list || QString::number(list->fingerprint()) != *mark)
            return Saved::Damaged;
        QVector<qint32> clues;
        for (const QString &token : cluesText->split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const std::optional<qint32> clue = plainNumber(token);
            if (!clue || clues.size() > list->answers.size())
                return Saved::Damaged;
            clues << *clue;
        }
        // fromParts takes the size from the list alone, so a class size that disagrees with it has
        // to be caught here.
        if (*classSize != list->answers.size())
            return Saved::Damaged;
        saved = fromParts(*list, order, clues, *called);
    } else {
        saved = fromParts(*classSize, order, *called);
    }
    if (!saved)
        return Saved::Damaged;
    saved->m_pattern = CardPattern(*pattern);
    *game = std::move(*saved);
    return Saved::Read;
}

namespace
{

// Calls fresh only when no game could be read, and saves the new game at once, over a damaged file
// too. A failed save still returns the game, with the reason beside it.
CallerGame::Resumed resumeOr(const QString &path, const std::function<CallerGame()> &fresh)
{
    CallerGame::Resumed resumed;
    const CallerGame::Saved saved = CallerGame::load(path, &resumed.game);
    if (saved == CallerGame::Saved::Read)
        return resumed;
    resumed.damaged = saved == CallerGame::Saved::Damaged;
    resumed.game = fresh();
    resumed.saved = resumed.game.save(path, &resumed.notSavedReason);
    return resumed;
}

} // namespace

// The class size and pattern serve only a new game; a saved one comes back with its own.
CallerGame::Resumed CallerGame::resume(const QString &path, qint32 classSize, CardPattern pattern)
{
    return resumeOr(path, [classSize, pattern] {
        CallerGame game = shuffled(classSize);
        game.setPattern(pattern);
        return game;
    });
}

CallerGame::Resumed CallerGame::resume(const QString &path, const WordList &list,
                                       CardPattern pattern)
{
    // The list can be captured by reference because resumeOr runs the function before it returns
    // and does not keep it.
    return resumeOr(path, [&list, pattern] {
        CallerGame game = shuffled(list);
        game.setPattern(pattern);
        return game;
    });
}
