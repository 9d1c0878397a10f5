// SPDX-License-Identifier: GPL-3.0-or-later
// the bingo game the caller plays: one shuffled order, how much of it is called, and its file
#include "caller/callergame.h"

#include "platform/services.h"
#include "platform/shuffle.h"
#include "settings/settings.h"
#include "shell/listsize.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace
{

constexpr const char *GameFileName = "vantrell-game.txt";
constexpr const char *ClassSizeDirective = "GameClassSize";
constexpr const char *OrderDirective = "GameOrder";
constexpr const char *CalledDirective = "GameCalled";
constexpr const char *PatternDirective = "GamePattern";
// 999 numbers of three digits and their spaces come to 4 KB; anything far larger is not a game
// and is not read into memory.
constexpr qint64 LargestGameFile = 64 * 1024;

// The file is the program's own: a number there is written exactly as the program writes one.
std::optional<qint32> plainNumber(const QString &text)
{
    const qint32 value = Settings::readNumber(text);
    if (QString::number(value) != text)
        return std::nullopt;
    return value;
}

} // namespace

CallerGame CallerGame::shuffled(qint32 classSize)
{
    if (!ListSize::accepts(classSize))
        return {};
    return *fromParts(classSize, shuffledOneTo(classSize), 0);
}

std::optional<CallerGame> CallerGame::fromParts(qint32 classSize, const QVector<qint32> &order,
                                                qint32 called)
{
    if (!ListSize::accepts(classSize) || order.size() != classSize || called < 0 ||
        called > classSize)
        return std::nullopt;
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
    return m_order.at(m_called - 1);
}

bool CallerGame::isCalled(qint32 number) const
{
    const qsizetype at = m_order.indexOf(number);
    return at >= 0 && at < m_called;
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
    return m_order.at(--m_called);
}

QString CallerGame::filePath(const Folders &folders)
{
    // Without a preferences folder there is nowhere the settings go, and the game stays in
    // memory rather than land in whatever folder the program was started from.
    if (folders.Preferences().isEmpty())
        return {};
    return QFileInfo(Settings::settingsFilePath(folders))
        .dir()
        .filePath(QLatin1String(GameFileName));
}

QByteArray CallerGame::toDirectives() const
{
    QByteArrayList order;
    for (qint32 number : m_order)
        order << QByteArray::number(number);
    return "'The bingo game the caller resumes; Vantrell rewrites this file after every call.\n" +
           Settings::directiveLine(ClassSizeDirective, QByteArray::number(classSize())) +
           Settings::directiveLine(OrderDirective, order.join(' ')) +
           Settings::directiveLine(CalledDirective, QByteArray::number(m_called)) +
           Settings::directiveLine(PatternDirective, QByteArray::number(qint32(m_pattern)));
}

bool CallerGame::save(const QString &path) const
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QByteArray content = toDirectives();
    if (output.write(content) != content.size()) {
        output.cancelWriting();
        return false;
    }
    return output.commit();
}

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
        if (!number || order.size() > *classSize)
            return Saved::Damaged;
        order << *number;
    }
    std::optional<CallerGame> saved = fromParts(*classSize, order, *called);
    if (!saved)
        return Saved::Damaged;
    saved->m_pattern = CardPattern(*pattern);
    *game = std::move(*saved);
    return Saved::Read;
}

CallerGame::Resumed CallerGame::resume(const QString &path, qint32 classSize, CardPattern pattern)
{
    Resumed resumed;
    const Saved saved = load(path, &resumed.game);
    if (saved == Saved::Read)
        return resumed;
    resumed.damaged = saved == Saved::Damaged;
    resumed.game = shuffled(classSize);
    resumed.game.setPattern(pattern);
    resumed.game.save(path);
    return resumed;
}
