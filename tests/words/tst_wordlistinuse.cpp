// SPDX-License-Identifier: GPL-3.0-or-later
// the word list in use: opened, refused, remembered across a restart, left for numbers, made
// from times tables, and shown by the main window and the numbers page
#include "words/wordlistinuse.h"

#include "app/app.h"
#include "caller/callerwindow.h"
#include "calllist/mainwindow.h"
#include "calllist/numberspagewindow.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/menubars.h"
#include "shell/menuitems.h"
#include "support/fakes.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace
{

QByteArray animals(int count = 30)
{
    // The title comment must come before the first entry to count as a title. Kitten is the one
    // answer that differs from its clue, which lets tests tell which of the two is shown.
    QByteArray text = "' title: Farm Animals\nthe young of a cat | kitten\n";
    // Kitten is entry 1, so counting from 2 makes count the total: animals(30) has 30 answers, and
    // animals(20) falls short of the 25 a card needs.
    for (int i = 2; i <= count; ++i)
        text += "animal" + QByteArray::number(i) + '\n';
    return text;
}

// The program over fakes, started as a run starts it.
struct Program {
    // The fakes are declared before the app because members are built in that order and the app is
    // built from their services. They are also destroyed in reverse, so the fakes outlast the app
    // that uses them.
    FakeServices fakes;
    App app{fakes.services()};
    Program()
    {
        // The empty quit action is set before start(), so it is already in place for whatever
        // start() does.
        app.setQuitAction([] {});
        app.start();
    }
    MainWindow *main() { return app.openInstance<MainWindow>(); }
    QString file(const QString &name) const
    {
        return QDir(fakes.folders.root.path()).filePath(name);
    }
    void open(const QString &path)
    {
        // The path is queued before the menu item is routed, since the fake dialog takes its reply
        // from this list while the command runs. Routing the command with nothing queued stands
        // for Cancel.
        fakes.dialogs.typed << path;
        app.route(MenuItem::FileOpenWordList, main());
    }
    // This reads the file on disk, so a test calls saveSettings() first to see its latest changes
    // there.
    QByteArray settingsFile() const { return readFile(Settings::settingsFilePath(fakes.folders)); }
};

} // namespace

// The list in use and the settings are reached through static access and not through the app, so
// two App objects in one process see the same state. The tests act through menu routes, then
// compare that state with the windows and with what the fake dialogs recorded.
class TestWordListInUse : public VantrellTest
{
    Q_OBJECT
private slots:
    void openedListIsShownAndRemembered();
    void callerPlaysTheListInUse();
    void refusedListLeavesThePreviousChoice();
    void restartReadsTheCopyNotTheOriginal();
    void missingCopyFallsBackToNumbersAndSaysSo();
    void timesTables_data();
    void timesTables();
    void pageShowsTheListShuffled();
};

void TestWordListInUse::openedListIsShownAndRemembered()
{
    Program p;
    // The action is fetched once and looked at again after the list is opened, so the change has
    // to reach this same object.
    QAction *useNumbers = p.app.menuBar1().item(MenuItem::FileUseNumbers);
    QVERIFY(!useNumbers->isEnabled());
    const QString path = p.file(QStringLiteral("animals.txt"));
    writeFile(path, animals());
    p.open(path);

    QCOMPARE(p.fakes.dialogs.messages, QStringList());
    QVERIFY(WordListInUse::instance().list());
    QCOMPARE(WordListInUse::instance().list()->answers.size(), 30);
    MainWindow *main = p.main();
    QCOMPARE(main->windowTitle(), QStringLiteral("Farm Animals"));
    // While a list is in use the field shows its number of answers and is locked; the 42 of the
    // class size is kept apart from it.
    QCOMPARE(main->classSizeField()->text(), QStringLiteral("30"));
    QVERIFY(!main->classSizeField()->isEnabled());
    QCOMPARE(main->classSizeField()->accessibleName(),
             QStringLiteral("Word list Farm Animals, 30 answers"));
    QVERIFY(useNumbers->isEnabled());
    // The class size stays what it was, for the numbers to come back to.
    QCOMPARE(Settings::ClassSize, 42);

    p.app.saveSettings();
    // What is remembered is the absolute path of the file the user chose, not the path of the
    // copy.
    QVERIFY(p.settingsFile().contains("#WordList " + QFileInfo(path).absoluteFilePath().toUtf8()));
    // Back to numbers: the file is as it was before any list.
    p.app.route(MenuItem::FileUseNumbers, main);
    QVERIFY(!WordListInUse::instance().list());
    QCOMPARE(main->windowTitle(), QStringLiteral(" "));
    QCOMPARE(main->classSizeField()->text(), QStringLiteral("42"));
    QVERIFY(main->classSizeField()->isEnabled());
    // Going back to numbers also deletes the copy, so no list is left behind in the settings
    // folder.
    QVERIFY(!QFile::exists(WordListInUse::copyPath(p.fakes.folders)));
    p.app.saveSettings();
    // The whole file is compared, which proves that the #WordList line is gone and not merely left
    // with no value.
    QCOMPARE(p.settingsFile(), QByteArray("#ClassSize 42\n#BatchSize 1\n#SpeakNumbers 0\n"
                                          "#Pattern 0\n#AutoCallInterval 10\n"));
}

void TestWordListInUse::callerPlaysTheListInUse()
{
    Program p;
    const QString path = p.file(QStringLiteral("animals.txt"));
    writeFile(path, animals());
    p.open(path);
    // The caller plays the list, and says nothing of numbers.
    p.app.route(MenuItem::FileBingoCaller, p.main());
    QVERIFY(p.fakes.dialogs.messages.isEmpty());
    CallerWindow *caller = p.app.openInstance<CallerWindow>();
    QVERIFY(caller);
    // The game's list is checked before it is dereferenced on the next line, where the contents
    // are compared and not the pointers.
    QVERIFY(caller->game().words());
    QCOMPARE(*caller->game().words(), *WordListInUse::instance().list());
}

void TestWordListInUse::refusedListLeavesThePreviousChoice()
{
    Program p;
    const QString good = p.file(QStringLiteral("animals.txt"));
    writeFile(good, animals());
    p.open(good);
    const QString bad = p.file(QStringLiteral("plants.txt"));
    // Twenty answers are five too few, so this file is read but refused.
    writeFile(bad, animals(20));
    p.open(bad);

    QCOMPARE(p.fakes.dialogs.messages,
             QStringList{QStringLiteral("The word list was not opened.")});
    // The message says what did not happen, and the explanation recorded beside it carries the
    // parser's reason with the file name in front.
    QCOMPARE(p.fakes.dialogs.explanations,
             QStringList{QStringLiteral("\"plants.txt\" cannot be used as a word list. A card "
                                        "needs 25 different answers; the list has 20.")});
    QCOMPARE(WordListInUse::instance().list()->title, QStringLiteral("Farm Animals"));
    QCOMPARE(Settings::model().text(Settings::TextKey::WordList),
             QFileInfo(good).absoluteFilePath());
    // Cancel in the file dialog changes nothing either.
    p.app.route(MenuItem::FileOpenWordList, p.main());
    // The count is still the 1 from the refusal, so cancelling adds no message of its own.
    QCOMPARE(p.fakes.dialogs.messages.size(), 1);
    QCOMPARE(WordListInUse::instance().list()->title, QStringLiteral("Farm Animals"));
}

void TestWordListInUse::restartReadsTheCopyNotTheOriginal()
{
    QString settings;
    QByteArray copy;
    {
        Program p;
        const QString path = p.file(QStringLiteral("animals.txt"));
        writeFile(path, animals());
        p.open(path);
        // The original changed or gone after it was opened: the copy is what the game uses.
        writeFile(path, "nothing of use");
        p.app.saveSettings();
        settings = Settings::settingsFilePath(p.fakes.folders);
        copy = readFile(WordListInUse::copyPath(p.fakes.folders));
        QVERIFY(QFile::remove(path));

        // A second run over the same folders.
        Settings::resetToStart();
        // The settings and the list live as long as the process, so both are reset before the
        // second App is made. Otherwise the list could be left over from the first run and the
        // test would pass without reading the copy.
        WordListInUse::instance().resetToStart();
        App again(p.fakes.services());
        again.setQuitAction([] {});
        again.start();
        QCOMPARE(p.fakes.dialogs.messages, QStringList());
        QVERIFY(WordListInUse::instance().list());
        QCOMPARE(WordListInUse::instance().list()->title, QStringLiteral("Farm Animals"));
        // The original was overwritten and then removed, so kitten can only have come from the
        // copy.
        QCOMPARE(WordListInUse::instance().list()->answers.first().text, QStringLiteral("kitten"));
        QCOMPARE(again.openInstance<MainWindow>()->windowTitle(), QStringLiteral("Farm Animals"));
    }
    // The copy has to open with the title comment, since a title after an entry is read as a plain
    // comment and the restarted program would lose the name.
    QVERIFY(copy.startsWith("' title: Farm Animals\n"));
}

void TestWordListInUse::missingCopyFallsBackToNumbersAndSaysSo()
{
    // Program is not used here because its constructor starts the app, and the settings file must
    // exist before that.
    FakeServices fakes;
    writeFile(Settings::settingsFilePath(fakes.folders),
              "#ClassSize 50\n#WordList /somewhere/animals.txt\n");
    App app(fakes.services());
    app.setQuitAction([] {});
    app.start();
    QVERIFY(!WordListInUse::instance().list());
    // The message names the user's file without its folder, while the explanation below names the
    // copy, which is the file that failed to open.
    QCOMPARE(fakes.dialogs.messages,
             QStringList{QStringLiteral(
                 "The copy of the word list \"animals.txt\" could not be read, so the game is "
                 "played with numbers again. Open the list once more to use it.")});
    QCOMPARE(fakes.dialogs.explanations,
             QStringList{QStringLiteral("\"vantrell-list.txt\" cannot be used as a word list. It "
                                        "is not a file.")});
    // The class size from the same settings file still applies, so losing the list does not cost
    // the user the other settings.
    QCOMPARE(app.openInstance<MainWindow>()->classSizeField()->text(), QStringLiteral("50"));
    // The remembered path is cleared as well, so the setting agrees with the numbers now in use.
    QCOMPARE(Settings::model().text(Settings::TextKey::WordList), QString());
}

void TestWordListInUse::timesTables_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answers"); // 0: refused
    // The typed text is turned into a lowest and a highest table; 2 to 10 gives the 41 different
    // products.
    QTest::newRow("2-10") << "2-10" << 41;
    QTest::newRow("2 to 10, spaces around") << "  2 to 10 " << 41;
    QTest::newRow("an en dash") << QString::fromUtf8("1–12") << 56;
    QTest::newRow("German") << "2 bis 10" << 41;
    // A single number is one table, whose ten products are too few for a card.
    QTest::newRow("one table: too few answers") << "7" << 0;
    QTest::newRow("13 is no table") << "2-13" << 0;
    QTest::newRow("words") << "all of them" << 0;
}

void TestWordListInUse::timesTables()
{
    QFETCH(QString, typed);
    QFETCH(int, answers);
    Program p;
    p.fakes.dialogs.typed << typed;
    p.app.route(MenuItem::FileTimesTables, p.main());
    QCOMPARE(p.fakes.dialogs.questions.size(), 1);
    QVERIFY(p.fakes.dialogs.questions.first().startsWith(QStringLiteral("Times Tables: ")));
    if (answers == 0) {
        QVERIFY(!WordListInUse::instance().list());
        QCOMPARE(p.fakes.dialogs.messages,
                 QStringList{QStringLiteral("The times tables were not chosen.")});
        // Only the presence of a reason is checked, because the refused rows fail for different
        // causes.
        QVERIFY(!p.fakes.dialogs.explanations.first().isEmpty());
        return;
    }
    QCOMPARE(p.fakes.dialogs.messages, QStringList());
    QCOMPARE(WordListInUse::instance().list()->answers.size(), answers);
}

void TestWordListInUse::pageShowsTheListShuffled()
{
    Program p;
    const QString path = p.file(QStringLiteral("animals.txt"));
    writeFile(path, animals());
    p.open(path);
    p.main()->prepareList();
    NumbersPageWindow *page = p.app.openInstance<NumbersPageWindow>();
    QVERIFY(page);
    // The page lists what is called out, so the first entry appears as its clue and not as kitten.
    QStringList expected{QStringLiteral("the young of a cat")};
    for (int i = 2; i <= 30; ++i)
        expected << QStringLiteral("animal%1").arg(i);
    QStringList shown = page->shownCalls();
    QVERIFY(shown != expected); // 1 in 30! of staying in order
    // Both lists are sorted because text order puts animal10 before animal2, so the expected list
    // is not in sorted order either. Equal results mean that each call is shown exactly once.
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
    // Back to numbers: the open page shows numbers again.
    p.app.route(MenuItem::FileUseNumbers, p.main());
    // The page that was already open is examined again, so it has to follow the change without
    // being reopened; its first list then has 42 numbers, the class size.
    QVERIFY(page->shownCalls().isEmpty());
    QCOMPARE(page->shownLists().first().size(), 42);
}

VANTRELL_TEST_MAIN(TestWordListInUse)
#include "tst_wordlistinuse.moc"
