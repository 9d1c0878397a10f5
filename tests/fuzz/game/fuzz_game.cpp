// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz target: any bytes as the caller's saved game; a game that loads is one the caller can
// play (each number once, a called count within the order), reads back as it was saved, and a
// repeat or a count out of range in its file is refused
#include "caller/callergame.h"
#include "fuzz/fuzzcheck.h"
#include "settings/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace
{

// The game file as the caller finds it: on disk, where the reader checks its size and kind.
const QString &gamePath()
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("vantrell-game.txt"));
    return path;
}

CallerGame::Saved load(const QByteArray &content, CallerGame *game)
{
    QFile file(gamePath());
    FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_REQUIRE(file.write(content) == content.size());
    file.close();
    return CallerGame::load(gamePath(), game);
}

QByteArray gameFile(qint32 classSize, const QVector<qint32> &order, qint32 called)
{
    QByteArrayList numbers;
    for (const qint32 number : order)
        numbers << QByteArray::number(number);
    return Settings::directiveLine("GameClassSize", QByteArray::number(classSize)) +
           Settings::directiveLine("GameOrder", numbers.join(' ')) +
           Settings::directiveLine("GameCalled", QByteArray::number(called));
}

void requireRefused(const QByteArray &content)
{
    const CallerGame untouched = CallerGame::shuffled(3);
    CallerGame game = untouched;
    FUZZ_REQUIRE(load(content, &game) == CallerGame::Saved::Damaged);
    FUZZ_REQUIRE(game == untouched);
}

// What the caller's window relies on: the order is each of 1 to the class size once, and the
// calls are its beginning.
void requirePlayable(const CallerGame &game)
{
    const qint32 size = game.classSize();
    FUZZ_REQUIRE(size >= 1 && size <= 999);
    FUZZ_REQUIRE(game.calledCount() >= 0 && game.calledCount() <= size);
    QVector<bool> seen(size, false);
    for (const qint32 number : game.order()) {
        FUZZ_REQUIRE(number >= 1 && number <= size);
        FUZZ_REQUIRE(!seen.at(number - 1));
        seen[number - 1] = true;
    }
    FUZZ_REQUIRE(game.calls() == game.order().mid(0, game.calledCount()));
    FUZZ_REQUIRE(game.allCalled() == (game.calledCount() == size));
    FUZZ_REQUIRE(game.current() == (game.calledCount() == 0
                                        ? std::nullopt
                                        : std::optional(game.order().at(game.calledCount() - 1))));
    for (qint32 number = 1; number <= size; ++number)
        FUZZ_REQUIRE(game.isCalled(number) == game.calls().contains(number));
}

// Calling on to the end gives the rest of the order, and taking every call back gives them
// all in reverse: no number twice, none left out.
void requireCallsToTheEnd(CallerGame game)
{
    const QVector<qint32> order = game.order();
    for (qint32 at = game.calledCount(); at < order.size(); ++at)
        FUZZ_REQUIRE(game.callNext() == order.at(at));
    FUZZ_REQUIRE(game.allCalled() && !game.callNext());
    for (qint32 at = qint32(order.size()) - 1; at >= 0; --at)
        FUZZ_REQUIRE(game.undoLast() == order.at(at));
    FUZZ_REQUIRE(game.calledCount() == 0 && !game.undoLast() && !game.current());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const CallerGame before = CallerGame::shuffled(5);
    CallerGame game = before;
    const CallerGame::Saved saved = load(content, &game);
    // The file is there: it is a game or it is damaged.
    FUZZ_REQUIRE(saved != CallerGame::Saved::None);
    if (saved == CallerGame::Saved::Damaged) {
        FUZZ_REQUIRE(game == before);
        return 0;
    }
    requirePlayable(game);
    requireCallsToTheEnd(game);

    // The game as the caller saves it reads back as it was, and is saved the same again.
    const QByteArray written = game.toDirectives();
    CallerGame again;
    FUZZ_REQUIRE(load(written, &again) == CallerGame::Saved::Read);
    FUZZ_REQUIRE(again == game);
    FUZZ_REQUIRE(again.toDirectives() == written);

    // The same game with a repeat, a number left out, a number too many or a count out of
    // range is no game.
    const qint32 classSize = game.classSize();
    QVector<qint32> order = game.order();
    if (classSize >= 2) {
        QVector<qint32> repeat = order;
        repeat[1] = repeat[0];
        requireRefused(gameFile(classSize, repeat, game.calledCount()));
    }
    requireRefused(gameFile(classSize, order.mid(0, classSize - 1), game.calledCount()));
    requireRefused(gameFile(classSize, order + QVector<qint32>{order.first()}, game.calledCount()));
    requireRefused(gameFile(classSize, order, classSize + 1));
    requireRefused(gameFile(classSize, order, -1));
    return 0;
}
