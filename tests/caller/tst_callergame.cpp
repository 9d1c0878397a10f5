// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's game: calls and undo, new games, and the saved game read back or found damaged
#include "caller/callergame.h"

#include "settings/settings.h"
#include "support/fakeseams.h"
#include "support/numberlists.h"
#include "support/savefaults.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// The game file of a game of 3 whose order is 2 3 1, with the given lines changed.
QByteArray gameOfThree(const QByteArray &classSize = "3", const QByteArray &order = "2 3 1",
                       const QByteArray &called = "1")
{
    // The defaults give the lines "#GameClassSize 3", "#GameOrder 2 3 1" and "#GameCalled 1", so 2
    // is the one number called. A row can spoil one directive and leave the others good. There is
    // no #GamePattern line; tests that need one append it.
    return "#GameClassSize " + classSize + "\n#GameOrder " + order + "\n#GameCalled " + called +
           "\n";
}

// A list of 30 answers: "12" with the facts 2 x 6, 3 x 4 and 6 x 2, "cat" with one clue, and
// 28 plain words.
WordList factsList()
{
    // Four clue lines make two answers, because the three for "12" share one; with the 28 words
    // that makes 30. The line for "cat" stands between facts for "12", so joining only
    // neighbouring lines would not be enough.
    QByteArray text = "' title: Facts\n2 x 6 | 12\n3 x 4 | 12\nfeline | cat\n6 x 2 | 12\n";
    for (int i = 1; i <= 28; ++i)
        text += "word" + QByteArray::number(i) + '\n';
    // Dereferenced without a check, so the text above must stay one that parse() accepts.
    return *WordLists::parse(text, QString(), nullptr);
}

} // namespace

// Follows a game from memory to disk and back. The first tests play it through callNext() and
// undoLast(); the later ones save it, spoil or replace the file, and look at what load() and
// resume() make of it. load() only reports Read or Damaged, while resume() always hands back a
// game to play. Each test that saves makes its own TempFolders, so no game file carries over to
// another.
class TestCallerGame : public VantrellTest
{
    Q_OBJECT
private slots:
    // Qt Test pairs the two by name: the function ending in _data fills the rows, and the test
    // then runs once for each row.
    void playsEachNumberOnce_data();
    void playsEachNumberOnce();
    void savedAfterEachStepReadsBack_data();
    void savedAfterEachStepReadsBack();
    void fileHoldsDirectives();
    void readsAFileEditedByHand_data();
    void readsAFileEditedByHand();
    void damagedFileStartsAFreshGame_data();
    void damagedFileStartsAFreshGame();
    void noFileStartsAFreshGameQuietly();
    void noPreferencesFolderKeepsTheGameInMemory();
    void savedGameKeepsItsClassSize();
    void patternIsKeptWithTheGame_data();
    void patternIsKeptWithTheGame();
    void freshGameIsPlayedForThePatternGiven();
    void noGameForAClassSizeNoListHolds_data();
    void noGameForAClassSizeNoListHolds();
    void fullDiskKeepsTheSavedGame();
    void saveLeavesSpecialFilesAlone_data();
    void saveLeavesSpecialFilesAlone();
    void wordGameCallsEachAnswerOnce();
    void wordGameResumesFromItsOwnCopy();
    void wordGameWithADamagedCopyStartsAfresh_data();
    void wordGameWithADamagedCopyStartsAfresh();
};

// Also the rows of savedAfterEachStepReadsBack(). The class of one is the edge case where the
// first call is the last one too.
void TestCallerGame::playsEachNumberOnce_data()
{
    QTest::addColumn<int>("classSize");
    QTest::newRow("a class of one") << 1;
    QTest::newRow("the smallest class the arrows allow") << 25;
    QTest::newRow("the first start's class") << 42;
    QTest::newRow("the largest class the arrows allow") << 99;
}

void TestCallerGame::playsEachNumberOnce()
{
    QFETCH(int, classSize);
    CallerGame game = CallerGame::shuffled(classSize);
    QCOMPARE(game.classSize(), classSize);
    // Sorted, the order must equal 1 to classSize, which rules out a missing, repeated or foreign
    // number in one comparison.
    QCOMPARE(sorted(game.order()), oneTo(classSize));
    QCOMPARE(game.calledCount(), 0);
    // Before the first call there is no current number: the optional is empty, not 0.
    QVERIFY(!game.current());

    // Undo before the first call does nothing.
    QVERIFY(!game.undoLast());
    // The refused undo must not take the count below 0.
    QCOMPARE(game.calledCount(), 0);

    QVector<qint32> called;
    for (int i = 0; i < classSize; ++i) {
        const std::optional<qint32> number = game.callNext();
        QVERIFY(number);
        QVERIFY(game.isCalled(*number));
        called << *number;
        QCOMPARE(game.current(), number);
        // calls() must give the numbers in the order they were called, and not merely the same
        // set.
        QCOMPARE(game.calls(), called);
    }
    QCOMPARE(sorted(called), oneTo(classSize));
    // The whole order is fixed when the game is shuffled; a call only moves on through it. That is
    // why a saved order and a count are enough to resume a game.
    QCOMPARE(called, game.order());
    QVERIFY(game.allCalled());
    // Then it stops.
    QVERIFY(!game.callNext());
    // A call refused at the end must leave the count alone, or the next undo would give back the
    // wrong number.
    QCOMPARE(game.calledCount(), classSize);

    // Undo then call gives back the same number; the undone number is no longer called.
    const std::optional<qint32> undone = game.undoLast();
    QCOMPARE(undone, std::optional<qint32>(called.last()));
    QVERIFY(!game.isCalled(*undone));
    // Undo only steps the count back, from 42 to 41 for a class of 42, and the order stays, so the
    // next call finds the same number again.
    QCOMPARE(game.calledCount(), classSize - 1);
    QCOMPARE(game.callNext(), undone);

    // Every number called is marked, and only those, at every point of the game.
    while (game.undoLast()) {
        // The undo comes before the check, so the last round looks at a game with nothing called;
        // the next undo then gives nothing and ends the loop.
        for (qint32 number = 1; number <= classSize; ++number)
            QCOMPARE(game.isCalled(number), game.calls().contains(number));
    }
    QCOMPARE(game.calledCount(), 0);
    // Numbers just outside 1 to classSize are answered with false, so callers may ask about any
    // number.
    QVERIFY(!game.isCalled(0));
    QVERIFY(!game.isCalled(classSize + 1));

    // A new game starts over with a fresh order of the same numbers.
    game.callNext();
    // The new order is not compared with the old one, since a shuffle may repeat it and a class of
    // one has a single order.
    const CallerGame fresh = CallerGame::shuffled(classSize);
    QCOMPARE(fresh.calledCount(), 0);
    QCOMPARE(sorted(fresh.order()), oneTo(classSize));
}

void TestCallerGame::savedAfterEachStepReadsBack_data()
{
    playsEachNumberOnce_data();
}

void TestCallerGame::savedAfterEachStepReadsBack()
{
    QFETCH(int, classSize);
    TempFolders folders;
    const QString path = CallerGame::filePath(folders);
    // Saves the game, loads it into an empty one and compares the two with ==. A failed save, a
    // file found damaged and a changed game all give false.
    const auto savedAndRead = [&path](const CallerGame &game) {
        if (!game.save(path))
            return false;
        CallerGame read;
        return CallerGame::load(path, &read) == CallerGame::Saved::Read && read == game;
    };

    CallerGame game = CallerGame::shuffled(classSize);
    QVERIFY(savedAndRead(game));
    // Every save goes to the same path, so each must fully replace the one before. The message
    // gives the number of calls at which a save went wrong.
    while (game.callNext())
        QVERIFY2(savedAndRead(game), qPrintable(QString::number(game.calledCount())));
    // The count goes down here, so the file must follow a step back as well as a step forward.
    game.undoLast();
    QVERIFY(savedAndRead(game));
    game = CallerGame::shuffled(classSize);
    QVERIFY(savedAndRead(game));
}

void TestCallerGame::fileHoldsDirectives()
{
    TempFolders folders;
    const QString path = CallerGame::filePath(folders);
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("vantrell-game.txt"));
    // The game is kept in the same folder as the settings, as a file of its own.
    QCOMPARE(QFileInfo(path).absolutePath(),
             QFileInfo(Settings::settingsFilePath(folders)).absolutePath());

    const std::optional<CallerGame> game = CallerGame::fromParts(3, {2, 3, 1}, 1);
    QVERIFY(game);
    QVERIFY(game->save(path));
    const QByteArray content = readFile(path);
    QVERIFY(content.startsWith('\''));
    // The newline in front makes sure that the directives begin on a line of their own, after the
    // opening comment.
    QVERIFY(content.endsWith("\n" + gameOfThree() + "#GamePattern 0\n"));
    // One line of comment, three directives and the pattern make five, so the comment is a single
    // line.
    QCOMPARE(content.count('\n'), 5);
}

// Every row must read as the same game: a class of 3, the order 2 3 1 and one call.
void TestCallerGame::readsAFileEditedByHand_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("as written, without the comment") << gameOfThree();
    QTest::newRow("names in any letter case")
        << QByteArray("#gameclasssize 3\n#GAMEORDER 2 3 1\n#GameCALLED 1\n");
    QTest::newRow("comments and other directives between")
        << QByteArray("'kept by hand\n#GameClassSize 3\n#Colour red\n'more\n#GameOrder 2 3 1\n"
                      "#GameCalled 1\n");
    QTest::newRow("CRLF line ends") << QByteArray(gameOfThree()).replace("\n", "\r\n");
    // Two spaces inside the order and one after it; neither may count as an empty number.
    QTest::newRow("more spaces between numbers") << gameOfThree("3", "2  3 1 ");
    // Both 3 and 1 are valid counts for this game, so the count read back shows which line was
    // taken.
    QTest::newRow("a directive given twice: the later wins")
        << QByteArray("#GameCalled 3\n") + gameOfThree();
    // The count and the order come before the class size that limits them, so they cannot be
    // judged as each line is read.
    QTest::newRow("directives in another order")
        << QByteArray("#GameCalled 1\n#GameOrder 2 3 1\n#GameClassSize 3\n");
}

void TestCallerGame::readsAFileEditedByHand()
{
    QFETCH(QByteArray, content);
    TempFolders folders;
    const QString path = CallerGame::filePath(folders);
    writeFile(path, content);
    CallerGame game;
    QCOMPARE(CallerGame::load(path, &game), CallerGame::Saved::Read);
    QCOMPARE(game.classSize(), 3);
    QCOMPARE(game.order(), (QVector<qint32>{2, 3, 1}));
    QCOMPARE(game.calledCount(), 1);
}

// Each row has to be refused as a whole; no part of it may be kept for the game.
void TestCallerGame::damagedFileStartsAFreshGame_data()
{
    QTest::addColumn<QByteArray>("content"); // "folder": a folder where the file belongs
    QTest::newRow("a number above the class size") << gameOfThree("3", "2 4 1");
    QTest::newRow("a number zero") << gameOfThree("3", "2 0 1");
    QTest::newRow("a negative number") << gameOfThree("3", "2 -3 1");
    QTest::newRow("a number repeated") << gameOfThree("3", "2 3 2");
    QTest::newRow("an order too short") << gameOfThree("3", "2 3");
    QTest::newRow("an order too long") << gameOfThree("3", "2 3 1 2");
    QTest::newRow("an empty order") << QByteArray("#GameClassSize 3\n#GameOrder \n#GameCalled 0\n");
    QTest::newRow("a word in the order") << gameOfThree("3", "2 three 1");
    QTest::newRow("a number with letters after it") << gameOfThree("3", "2 3x 1");
    QTest::newRow("a called count above the class size") << gameOfThree("3", "2 3 1", "4");
    QTest::newRow("a negative called count") << gameOfThree("3", "2 3 1", "-1");
    QTest::newRow("a called count that is no number") << gameOfThree("3", "2 3 1", "one");
    QTest::newRow("a class size of 0") << gameOfThree("0", "", "0");
    QTest::newRow("a class size beyond any list") << gameOfThree("1000", "2 3 1");
    QTest::newRow("no order") << QByteArray("#GameClassSize 3\n#GameCalled 1\n");
    QTest::newRow("no called count") << QByteArray("#GameClassSize 3\n#GameOrder 2 3 1\n");
    QTest::newRow("no class size") << QByteArray("#GameOrder 2 3 1\n#GameCalled 1\n");
    // Everything after the blank line is ignored, which leaves a file with a class size and
    // nothing else.
    QTest::newRow("a blank line ends the directives early")
        << QByteArray("#GameClassSize 3\n\n#GameOrder 2 3 1\n#GameCalled 1\n");
    QTest::newRow("an empty file") << QByteArray("");
    // The length is given because the bytes hold zeros, and a plain C string would end at the
    // first.
    QTest::newRow("bytes of no text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Starts with a whole valid game, so its size is the only thing wrong with it.
    QTest::newRow("far too large to be a game")
        << gameOfThree() + "'" + QByteArray(WordLists::LargestFile + 100 * 1024, 'x') + "\n";
    QTest::newRow("unreadable: a folder in its place") << QByteArray("folder");
    // The game in front of the pattern line is valid in this row and the three after it, so a
    // pattern at fault is enough to refuse the file.
    QTest::newRow("a pattern beyond the last") << gameOfThree() + "#GamePattern 5\n";
    QTest::newRow("a negative pattern") << gameOfThree() + "#GamePattern -1\n";
    QTest::newRow("a pattern that is no number") << gameOfThree() + "#GamePattern X\n";
    // "02" has the value 2, but the program would write "2"; the text itself must match.
    QTest::newRow("a pattern written otherwise than the program writes it")
        << gameOfThree() + "#GamePattern 02\n";
}

void TestCallerGame::damagedFileStartsAFreshGame()
{
    QFETCH(QByteArray, content);
    TempFolders folders;
    const QString settings = Settings::settingsFilePath(folders);
    // Written so that the end of the test can show that a damaged game touches neither this file
    // nor the directives read from it.
    const QByteArray settingsContent("#ClassSize 30\n#BatchSize 5\n#SpeakNumbers 1\n");
    writeFile(settings, settingsContent);
    Settings::loadPrefs(folders);
    const size_t directives = Settings::gDirectives.size();

    const QString path = CallerGame::filePath(folders);
    // The content "folder" is a signal and is never written: a folder is made at the path, which
    // then cannot be read as a file.
    const bool folder = content == "folder";
    if (folder)
        QVERIFY(QDir().mkpath(path));
    else
        writeFile(path, content);

    // Differs from the games in the rows in both order and count, so even a partly filled result
    // would show. On damage load() must leave the caller's game as it was.
    CallerGame untouched = *CallerGame::fromParts(3, {1, 2, 3}, 2);
    QCOMPARE(CallerGame::load(path, &untouched), CallerGame::Saved::Damaged);
    QCOMPARE(untouched, *CallerGame::fromParts(3, {1, 2, 3}, 2));

    // 42 is the class size for a fresh game; the 3 in the damaged file must not find its way into
    // it.
    const CallerGame::Resumed resumed = CallerGame::resume(path, 42);
    QVERIFY(resumed.damaged);
    QCOMPARE(resumed.game.classSize(), 42);
    QCOMPARE(resumed.game.calledCount(), 0);
    QCOMPARE(sorted(resumed.game.order()), oneTo(42));

    // The fresh game took the damaged one's place, so the next start resumes it quietly.
    if (!folder) {
        // Left out for the folder, which a saved file cannot replace, so the damage would still be
        // there the next time.
        const CallerGame::Resumed again = CallerGame::resume(path, 42);
        QVERIFY(!again.damaged);
        QCOMPARE(again.game, resumed.game);
    }
    // The settings file and the settings' directives are as they were.
    QCOMPARE(readFile(settings), settingsContent);
    // gDirectives is shared by the whole process; a game's directives must not end up among those
    // of the settings.
    QCOMPARE(Settings::gDirectives.size(), directives);
}

void TestCallerGame::noFileStartsAFreshGameQuietly()
{
    TempFolders folders; // not even the preferences folder is there yet
    const QString path = CallerGame::filePath(folders);
    const CallerGame::Resumed first = CallerGame::resume(path, 25);
    // A missing file is the normal first start and must not be reported as damage.
    QVERIFY(!first.damaged);
    QCOMPARE(first.game.classSize(), 25);
    QVERIFY(QFileInfo::exists(path));
    // The second resume() gives back the first one's game, which shows that the fresh game was
    // saved at once and not shuffled anew.
    QCOMPARE(CallerGame::resume(path, 25).game, first.game);
}

void TestCallerGame::noPreferencesFolderKeepsTheGameInMemory()
{
    TempFolders folders;
    // Without a folder there is no place for the game file, and a bare file name would be taken
    // relative to the current folder.
    folders.preferences.clear();
    const QString startedIn = QDir::currentPath();
    // Makes the empty temporary folder the current one, so that a file written by mistake would
    // turn up there.
    QVERIFY(QDir::setCurrent(folders.root.path()));
    const CallerGame::Resumed resumed = CallerGame::resume(CallerGame::filePath(folders), 30);
    // Set back before the checks: a failing check returns from the test at once and would leave
    // the later tests in a folder about to be deleted.
    QVERIFY(QDir::setCurrent(startedIn));
    QVERIFY(!resumed.damaged);
    QCOMPARE(resumed.game.classSize(), 30);
    // Nothing was written where the program happened to be started.
    QCOMPARE(QDir(folders.root.path()).entryList(QDir::Files), QStringList());
}

void TestCallerGame::savedGameKeepsItsClassSize()
{
    TempFolders folders;
    const QString path = CallerGame::filePath(folders);
    CallerGame game = CallerGame::shuffled(25);
    for (int i = 0; i < 7; ++i)
        game.callNext();
    QVERIFY(game.save(path));
    // Asks for 42 while a game of 25 with seven calls is saved. The size given is for a fresh game
    // only, so the saved one goes on unchanged.
    const CallerGame::Resumed resumed = CallerGame::resume(path, 42);
    QVERIFY(!resumed.damaged);
    QCOMPARE(resumed.game, game);
}

void TestCallerGame::patternIsKeptWithTheGame_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the game saved by the program
    QTest::addColumn<int>("pattern");
    // Runs over the values from 0 to CardPatternCount - 1, so a pattern added to the count gets
    // its row without a change here.
    for (qint32 value = 0; value < CardPatternCount; ++value)
        QTest::newRow(qPrintable("saved: " + CardPatterns::name(CardPattern(value))))
            << QByteArray() << value;
    // gameOfThree() has no #GamePattern line, and that must read as Any Line and not as damage.
    QTest::newRow("a file from before games had a pattern: Any Line")
        << gameOfThree() << int(CardPattern::AnyLine);
    QTest::newRow("by hand, in any letter case") << gameOfThree() + "#gamepattern 3\n"
                                                 << int(CardPattern::Frame);
}

void TestCallerGame::patternIsKeptWithTheGame()
{
    QFETCH(QByteArray, content);
    QFETCH(int, pattern);
    TempFolders folders;
    const QString path = CallerGame::filePath(folders);
    // The same order and count as gameOfThree(), so the comparison of orders below holds for both
    // kinds of row.
    CallerGame game = *CallerGame::fromParts(3, {2, 3, 1}, 1);
    if (content.isEmpty()) {
        game.setPattern(CardPattern(pattern));
        QVERIFY(game.save(path));
    } else {
        writeFile(path, content);
    }
    CallerGame read;
    QCOMPARE(CallerGame::load(path, &read), CallerGame::Saved::Read);
    QCOMPARE(int(read.pattern()), pattern);
    QCOMPARE(read.order(), game.order());
    // Resumed as it was, whatever pattern a fresh game would have had.
    QCOMPARE(int(CallerGame::resume(path, 3, CardPattern::X).game.pattern()), pattern);
}

void TestCallerGame::freshGameIsPlayedForThePatternGiven()
{
    TempFolders folders;
    const QString path = CallerGame::filePath(folders);
    const CallerGame::Resumed fresh = CallerGame::resume(path, 42, CardPattern::FourCorners);
    QCOMPARE(fresh.game.pattern(), CardPattern::FourCorners);
    // Resumed without naming a pattern, so Four Corners can only have come from the file.
    QCOMPARE(CallerGame::resume(path, 42).game, fresh.game);
    // Two games that differ in their pattern alone are not the same game.
    CallerGame other = fresh.game;
    // The tests that save and read back rely on ==, so it has to notice a change of pattern as
    // well.
    other.setPattern(CardPattern::AnyLine);
    QVERIFY(!(other == fresh.game));
}

void TestCallerGame::noGameForAClassSizeNoListHolds_data()
{
    QTest::addColumn<int>("classSize");
    QTest::newRow("0") << 0;
    QTest::newRow("negative") << -5;
    QTest::newRow("1000") << 1000;
}

void TestCallerGame::noGameForAClassSizeNoListHolds()
{
    QFETCH(int, classSize);
    const CallerGame game = CallerGame::shuffled(classSize);
    // An impossible size gives a game of class size 0 with no order, which callers can test for.
    QCOMPARE(game.classSize(), 0);
    QVERIFY(game.order().isEmpty());
    // The order handed over fits the class size, so the size alone is the reason for refusal.
    // qMax() turns -5 into an empty order, as a list cannot have a negative length.
    QVERIFY(!CallerGame::fromParts(classSize, oneTo(qMax(0, classSize)), 0));
}

void TestCallerGame::fullDiskKeepsTheSavedGame()
{
    VANTRELL_SKIP_IF(FullFileSystem::unavailable());
    TempFolders folders;
    FullFileSystem disk(folders.preferences);
    // Checked before anything is filled, since without the mount fill() would not be working on
    // the small disk.
    QVERIFY(disk.mounted());
    const QString path = CallerGame::filePath(folders);
    CallerGame game = CallerGame::shuffled(42);
    for (int i = 0; i < 7; ++i)
        game.callNext();
    QVERIFY(game.save(path));
    const QByteArray saved = readFile(path);
    // The file now holds seven calls. Filled only after that save, so there is a good file to
    // lose.
    QVERIFY(disk.fill());

    // The next call meets the full disk: the game as saved before it stays whole.
    game.callNext();
    QString reason;
    QVERIFY(!game.save(path, &reason));
    QCOMPARE(reason, QStringLiteral("No space left on device"));
    // Compared byte for byte: a save that emptied or began to overwrite the file before it failed
    // would show here.
    QCOMPARE(readFile(path), saved);
    // Only the filler and the game may be there; a temporary file left by the failed save would
    // make a third name.
    QCOMPARE(QDir(folders.preferences).entryList(QDir::Files),
             (QStringList{"filler", "vantrell-game.txt"}));

    // Once there is room again the same game saves.
    disk.makeRoom();
    // The failed save must not have harmed the game in memory, which still has its eight calls.
    QVERIFY(game.save(path));
    CallerGame read;
    QCOMPARE(CallerGame::load(path, &read), CallerGame::Saved::Read);
    QCOMPARE(read, game);
}

void TestCallerGame::saveLeavesSpecialFilesAlone_data()
{
    // "fifo" and "device" are passed on to makeSpecialFile().
    QTest::addColumn<QString>("kind");      // what stands in for the game file
    QTest::addColumn<bool>("throughALink"); // a link to it, or the thing itself at the path
    QTest::newRow("a link to a FIFO") << "fifo" << true;
    QTest::newRow("a link to a device") << "device" << true;
    QTest::newRow("a FIFO in the file's place") << "fifo" << false;
    QTest::newRow("a device in the file's place") << "device" << false;
}

void TestCallerGame::saveLeavesSpecialFilesAlone()
{
    QFETCH(QString, kind);
    QFETCH(bool, throughALink);
    TempFolders folders;
    QVERIFY(QDir().mkpath(folders.preferences));
    const QString path = CallerGame::filePath(folders);
    // Made here, never the system's own: a save that replaced it harms nothing.
    const QString special = throughALink ? QDir(folders.root.path()).filePath("special") : path;
    // Making such a file may need rights or a system the test does not have; that is a reason to
    // skip, not a failure.
    if (!makeSpecialFile(special, kind)) {
        QTest::qSkip("This system or user cannot make that kind of file", __FILE__, __LINE__);
        // qSkip() only records the skip, so the return is needed to leave the test.
        return;
    }
    if (throughALink)
        QVERIFY(QFile::link(special, path));

    const CallerGame game = *CallerGame::fromParts(3, {2, 3, 1}, 1);
    QString reason;
    const bool saved = game.save(path, &reason);
    // Both checks are needed: a special file that was deleted is not a regular file either and
    // would pass the second one alone.
    QVERIFY(QFileInfo(special).exists());
    QVERIFY2(!QFileInfo(special).isFile(), "the special file was replaced by the game");
    if (throughALink) {
        // The link goes, and the game takes its place as a file of its own.
        QVERIFY(saved);
        // Checked before reading: were the path still a link to the FIFO, opening it would wait
        // for a writer and hang the test.
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(readFile(path), game.toDirectives());
    } else {
        // With no link between, replacing the path would destroy the special file itself, so
        // save() refuses and gives the reason.
        QVERIFY(!saved);
        QCOMPARE(reason, QStringLiteral("vantrell-game.txt is not a regular file"));
    }
}

void TestCallerGame::wordGameCallsEachAnswerOnce()
{
    const WordList list = factsList();
    // Gathers the clues shown for "12" over all rounds, for the check after the loop.
    QSet<QString> clues12;
    for (int round = 0; round < 30; ++round) {
        CallerGame game = CallerGame::shuffled(list);
        QCOMPARE(game.classSize(), 30);
        QStringList answers;
        // The loop ends when callNext() has nothing left to give, so every round plays a whole
        // game.
        while (const std::optional<qint32> number = game.callNext()) {
            answers << game.answerText(*number);
            if (game.answerText(*number) == QLatin1String("12")) {
                // "12" is the first entry of factsList(), hence answers.first(). The text called
                // out must be one of its three facts.
                QVERIFY(list.answers.first().clues.contains(game.callText(*number)));
                clues12 << game.callText(*number);
            }
            if (game.answerText(*number) == QLatin1String("cat"))
                QCOMPARE(game.callText(*number), QStringLiteral("feline"));
        }
        // Every answer once: "12" is never called a second time for another of its facts.
        QCOMPARE(answers.size(), 30);
        // The list above shows 30 calls, the set that no two had the same answer; together they
        // mean each answer came once.
        QCOMPARE(QSet<QString>(answers.cbegin(), answers.cend()).size(), 30);
    }
    // The fact shown for a shared answer is chosen afresh each game.
    QVERIFY(clues12.size() > 1);
}

void TestCallerGame::wordGameResumesFromItsOwnCopy()
{
    TempFolders folders;
    const QString path = CallerGame::filePath(folders);
    CallerGame game = CallerGame::shuffled(factsList());
    for (int i = 0; i < 7; ++i)
        game.callNext();
    QVERIFY(game.save(path));

    // Whatever the list in use is now, or a game of numbers asked for, the saved game goes on.
    QByteArray other;
    // A second list of 40 other words; neither its size nor its words match the saved game, so a
    // mix-up could not go unseen.
    for (int i = 0; i < 40; ++i)
        other += "other" + QByteArray::number(i) + '\n';
    const CallerGame::Resumed resumed =
        CallerGame::resume(path, *WordLists::parse(other, QStringLiteral("o"), nullptr));
    QVERIFY(!resumed.damaged);
    QCOMPARE(resumed.game, game);
    // The title comes from the copy of the list inside the game file, not from the list handed to
    // resume().
    QCOMPARE(resumed.game.words()->title, QStringLiteral("Facts"));
    // Asking for a game of numbers takes the other form of resume(), and the saved word game must
    // win there too.
    QCOMPARE(CallerGame::resume(path, 42).game, game);
}

void TestCallerGame::wordGameWithADamagedCopyStartsAfresh_data()
{
    // Each row replaces "from" with "to" in the text of a game that was saved whole.
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    // "drow5" is as good a word as "word5" and the list still has 30 answers, so neither form nor
    // count gives the change away.
    QTest::newRow("an entry changed") << QByteArray("word5") << QByteArray("drow5");
    QTest::newRow("the mark changed")
        << QByteArray("#GameListMark ") << QByteArray("#GameListMark 1");
    // Puts a 7 in front of the first value, so that a 0 would read as 70, far beyond the three
    // clues that "12" has.
    QTest::newRow("a clue out of range") << QByteArray("#GameClues ") << QByteArray("#GameClues 7");
    QTest::newRow("the title gone") << QByteArray("#GameListTitle") << QByteArray("#Gone");
    // The start of the line turns into a comment, so the list has lost "cat" and its clue.
    QTest::newRow("an entry gone") << QByteArray("#GameListEntry feline") << QByteArray("'");
}

void TestCallerGame::wordGameWithADamagedCopyStartsAfresh()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    TempFolders folders;
    const QString path = CallerGame::filePath(folders);
    CallerGame game = CallerGame::shuffled(factsList());
    // One call, so that a count of 0 afterwards shows a fresh game and not the saved one.
    game.callNext();
    QVERIFY(game.save(path));
    QByteArray text = readFile(path);
    // Without the text to replace, replace() would change nothing and the row would be testing an
    // intact file.
    QVERIFY(text.contains(from));
    writeFile(path, text.replace(from, to));
    const CallerGame::Resumed resumed = CallerGame::resume(path, factsList());
    QVERIFY(resumed.damaged);
    QCOMPARE(resumed.game.calledCount(), 0);
    // The fresh game is made from the list handed to resume(), with nothing taken over from the
    // damaged copy.
    QCOMPARE(resumed.game.words()->answers, factsList().answers);
}

VANTRELL_TEST_MAIN(TestCallerGame)
#include "tst_callergame.moc"
