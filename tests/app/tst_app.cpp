// SPDX-License-Identifier: GPL-3.0-or-later
// the application: start-up, shut-down, the batch-size commands, routing and implicit windows
#include "app/app.h"

#include "caller/callerwindow.h"
#include "calllist/canvas.h"
#include "calllist/mainwindow.h"
#include "calllist/numberspagewindow.h"
#include "help/aboutbox.h"
#include "help/helpwindow.h"
#include "platform/updownarrows.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/listsize.h"
#include "shell/menubars.h"
#include "shell/menuitems.h"
#include "support/fakes.h"
#include "support/testenv.h"
#include "support/testfiles.h"
#if VANTRELL_UPDATE_CHECK
#include "update/versionwindow.h"
#endif

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QSessionManager>
#include <QSignalSpy>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <csignal>

namespace
{

// The names of the main menu bar's checked batch-size items.
QStringList checkedBatchItems(App &app)
{
    // The list keeps the menu's own order and is empty when nothing is marked. Comparing it with a
    // one-name list therefore checks two things at once: that the expected item has its mark, and
    // that no other item has kept one.
    QStringList checked;
    for (const QAction *item : app.menuBar1().menu(MenuItem::BatchSizeMenu)->actions())
        if (item->isChecked())
            checked << item->objectName();
    return checked;
}

// A window whose handler for one item name records its calls and answers as told.
class ProbeWindow : public AppWindow
{
    Q_OBJECT
public:
    explicit ProbeWindow(Shell &shell) : AppWindow(shell) {}
    // The handler answers with the result it was given here, which is what Shell::route acts on:
    // true ends the command at this window, false lets the application's handler run as well. The
    // call is counted either way.
    void handle(const QString &name, bool result)
    {
        AddMenuHandler(name, [this, result] {
            ++calls;
            return result;
        });
    }
    // Shell::instance calls this once after showing a window it has made, and not when it finds
    // one already open. The count therefore tells a new window from a reused one.
    void opened() override { ++opens; }
    int calls = 0;
    int opens = 0;
};

// A harness: fakes, an application over them, and a quit that only counts.
struct Harness {
    // The order of these members matters. The application is built from the services of the fakes,
    // so the fakes must be made first. Members are destroyed in reverse order, so the fakes also
    // outlive the application, whose shutdown may still use them.
    FakeServices fakes;
    App app{fakes.services()};
    int quits = 0;
    Harness()
    {
        // Shell's default action is QCoreApplication::quit, which would act on the test program's
        // own event loop. Counting instead lets a test check that quitting was asked for exactly
        // once, and leaves the application alive to be examined afterwards.
        app.setQuitAction([this] { ++quits; });
    }
    QString settingsPath() const { return Settings::settingsFilePath(fakes.folders); }
};

// The relative luminance of a colour, as the web's accessibility guidelines define it.
double luminance(QColor color)
{
    // Colour channels come from 0 to 1 in their gamma-encoded form and have to be made linear
    // before they are weighted. Both ends stay fixed: 0 gives 0, and 1 gives (1.055 / 1.055) to
    // the power 2.4, which is 1. The three weights add up to 1, so white has luminance 1 and black
    // 0.
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

// The order of the two colours does not matter, because the lighter one always goes on top of the
// fraction. The result runs from 1 for equal luminance to 21 for black and white: (1 + 0.05) / (0
// + 0.05). The 0.05 also keeps the divisor above zero.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A widget as it shows: its background (the commonest colour) and its ink (the colour that
// stands out most from it).
struct Looks {
    QColor background;
    QColor ink;
};

// The widget is rendered into an image and each pixel's colour is counted. The commonest colour is
// taken as the background, which holds as long as the text covers less of the widget than the area
// behind it.
Looks looksOf(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    Looks looks;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            looks.background = QColor(it.key());
        }
    // Starting from the background gives a contrast of 1 to beat. Blended pixels at the edges of
    // letters contrast less than the full strokes, so the search ends at the colour of the text
    // itself. A widget of one plain colour keeps ink equal to background, and so fails a
    // readability check instead of passing unnoticed.
    looks.ink = looks.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (contrast(QColor(it.key()), looks.background) > contrast(looks.ink, looks.background))
            looks.ink = QColor(it.key());
    return looks;
}

// A dark theme, as a desktop's palette gives it, for the life of the object.
struct DarkTheme {
    // This initialiser runs before the constructor's body, so it holds the palette from before the
    // dark one is set. The destructor puts it back, which keeps the theme from reaching later
    // tests.
    QPalette saved = QApplication::palette();
    DarkTheme()
    {
        QPalette dark;
        const QColor window(0x30, 0x30, 0x30), base(0x1e, 0x1e, 0x1e), text(0xf0, 0xf0, 0xf0);
        dark.setColor(QPalette::Window, window);
        dark.setColor(QPalette::WindowText, text);
        dark.setColor(QPalette::Base, base);
        dark.setColor(QPalette::AlternateBase, window);
        dark.setColor(QPalette::Text, text);
        dark.setColor(QPalette::Button, window);
        dark.setColor(QPalette::ButtonText, text);
        dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(QPalette::HighlightedText, Qt::black);
        QApplication::setPalette(dark);
    }
    ~DarkTheme() { QApplication::setPalette(saved); }
};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table, and the
// slot of the same name without the ending runs once for each row. Each test makes its own
// Harness, but the Settings values are shared by the whole process, so a test that depends on them
// first calls start() or loadSettings().
class TestApp : public VantrellTest
{
    Q_OBJECT
private slots:

    void firstStart();
    void loadedBatchSizeMarks_data();
    void loadedBatchSizeMarks();
    void scaleFactor_data();
    void scaleFactor();
    void closingMainWindowSavesAndQuits();
    void failedSaveStillQuits();
    void changeSavedAMomentLater();
    void sessionEndSavesAtOnce();
    void endSignalQuitsAsQuitDoes_data();
    void endSignalQuitsAsQuitDoes();
    void leftoverSavesRemovedAtStart();
    void batchSizeCommand_data();
    void batchSizeCommand();
    void numbersPageChoiceMovesMainMark();
    void classSizeChangeReachesEveryWindow_data();
    void classSizeChangeReachesEveryWindow();
    void batchSizeMarksFollowTheSetting();
    void routing_data();
    void routing();
    void chosenItemReachesItsWindow();
    void shortcutsReachTheirCommands_data();
    void shortcutsReachTheirCommands();
    void darkThemeKeepsTextReadable_data();
    void darkThemeKeepsTextReadable();
    void windowKeys_data();
    void windowKeys();
    void bingoCallerReachedFromMenusAndKeys_data();
    void bingoCallerReachedFromMenusAndKeys();
    void implicitInstances();
    void editItemsServeFocusedText();
    void laterStartBringsMainWindowToFront_data();
    void laterStartBringsMainWindowToFront();
    void laterStartWhileClosingBringsNothing();
};

void TestApp::firstStart()
{
    Harness h;
    // This is a precondition: with no file to read, the class size of 42 and the batch size of 1
    // checked below can only be the program's defaults.
    QVERIFY(!QFile::exists(h.settingsPath()));
    h.app.start();
    auto *main = h.app.openInstance<MainWindow>();
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QCOMPARE(main->classSizeField()->text(), QStringLiteral("42"));
    QCOMPARE(Settings::BatchSize, 1);
    QCOMPARE(checkedBatchItems(h.app), QStringList{MenuItem::BatchSizeBingoSheet});
}

void TestApp::loadedBatchSizeMarks_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("shownClassSize");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("20 marks its item") << QByteArray("#ClassSize 30\n#BatchSize 20\n") << "30"
                                       << QStringList{MenuItem::BatchSizeBingoSheetsB};
    // No item offers 7, so the expected list of marks is empty, while the class size from the same
    // file is still shown.
    QTest::newRow("7 marks nothing")
        << QByteArray("#ClassSize 30\n#BatchSize 7\n") << "30" << QStringList();
    QTest::newRow("120 shown unclamped") << QByteArray("#ClassSize 120\n#BatchSize 60\n") << "120"
                                         << QStringList{MenuItem::BatchSizeBingoSheetsD};
}

void TestApp::loadedBatchSizeMarks()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, shownClassSize);
    QFETCH(QStringList, checked);
    Harness h;
    // The file has to be in place before start(), which reads the settings and opens the main
    // window that shows them.
    writeFile(h.settingsPath(), settings);
    h.app.start();
    QCOMPARE(h.app.openInstance<MainWindow>()->classSizeField()->text(), shownClassSize);
    QCOMPARE(checkedBatchItems(h.app), checked);
}

void TestApp::scaleFactor_data()
{
    QTest::addColumn<bool>("screen");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("expected");
    QTest::newRow("standard") << true << 1.0 << 1;
    QTest::newRow("high density") << true << 2.0 << 2;
    // Shell::scaleFactor rounds to the nearest whole number with std::lround, which takes halves
    // away from zero: 1.5 becomes 2 and 1.25 becomes 1.
    QTest::newRow("fraction rounds up") << true << 1.5 << 2;
    QTest::newRow("fraction rounds down") << true << 1.25 << 1;
    // The factor is 2 here on purpose. A result of 1 then shows that the factor of an absent
    // screen is not used.
    QTest::newRow("no screen") << false << 2.0 << 1;
}

void TestApp::scaleFactor()
{
    QFETCH(bool, screen);
    QFETCH(double, factor);
    QFETCH(int, expected);
    Harness h;
    // The application already exists at this point. The change still counts because scaleFactor()
    // asks the screen at each call and keeps no value of its own.
    h.fakes.screen.present = screen;
    h.fakes.screen.factor = factor;
    h.app.loadSettings();
    QCOMPARE(h.app.scaleFactor(), expected);
    // The settings load runs whatever the screen.
    QCOMPARE(Settings::ClassSize, 42);
}

void TestApp::closingMainWindowSavesAndQuits()
{
    Harness h;
    h.app.start();
    auto *main = h.app.openInstance<MainWindow>();
    // Both settings are moved off their defaults, the class size from 42 to 41 and the batch size
    // from 1 to 10, so the saved file shows that each change was written and not just a default.
    main->classSizeDown();
    h.app.route(MenuItem::BatchSizeBingoSheetsA, main);

    QVERIFY(main->close());
    QCOMPARE(h.quits, 1);
    QCOMPARE(
        readFile(h.settingsPath()),
        QByteArray(
            "#ClassSize 41\n#BatchSize 10\n#SpeakNumbers 0\n#Pattern 0\n#AutoCallInterval 10\n"));
    // Once closed, the main window no longer counts as the open instance of its class.
    QVERIFY(!h.app.openInstance<MainWindow>());

    // The application's close writes the same again.
    h.app.saveSettings();
    QCOMPARE(
        readFile(h.settingsPath()),
        QByteArray(
            "#ClassSize 41\n#BatchSize 10\n#SpeakNumbers 0\n#Pattern 0\n#AutoCallInterval 10\n"));
}

void TestApp::failedSaveStillQuits()
{
    Harness h;
    h.app.start();
    QVERIFY(QDir().mkpath(h.settingsPath())); // a folder where the file belongs
    // The save made on closing cannot put a file where a folder stands. The window must accept the
    // close all the same and ask to quit once, so that a settings file that cannot be written does
    // not trap the user in the program.
    QVERIFY(h.app.openInstance<MainWindow>()->close());
    QCOMPARE(h.quits, 1);
    QVERIFY(QFileInfo(h.settingsPath()).isDir());
}

void TestApp::changeSavedAMomentLater()
{
    Harness h;
    writeFile(h.settingsPath(), "#ClassSize 30\n#BatchSize 5\n");
    h.app.start();
    // Loading is no change: nothing waits to be saved.
    QVERIFY(!h.app.saveWaiting());
    auto *main = h.app.openInstance<MainWindow>();

    // Quick steps, as a held arrow makes them, wait together.
    for (int step = 0; step < 5; ++step)
        main->classSizeUp();
    // The five steps above take the class size from 30 to 35, and this adds a change of another
    // setting. One delayed save is expected to carry them all.
    h.app.route(MenuItem::BatchSizeBingoSheetsA, main);
    QVERIFY(h.app.saveWaiting());
    // The event loop has not run since the changes, so a save that waits for it cannot have
    // happened yet, and the file still holds the two lines written above.
    QCOMPARE(readFile(h.settingsPath()), QByteArray("#ClassSize 30\n#BatchSize 5\n"));

    // This runs the event loop until the save is done. Five times the delay is only an upper limit
    // that leaves room for a slow machine; the wait ends as soon as nothing is left to save.
    QTRY_VERIFY_WITH_TIMEOUT(!h.app.saveWaiting(), 5 * App::SaveDelay);
    QCOMPARE(
        readFile(h.settingsPath()),
        QByteArray(
            "#ClassSize 35\n#BatchSize 10\n#SpeakNumbers 0\n#Pattern 0\n#AutoCallInterval 10\n"));
    // A save in the background goes unnoticed: it shows no message, does not quit and leaves the
    // window open.
    QCOMPARE(h.fakes.dialogs.messages, QStringList());
    QCOMPARE(h.quits, 0);
    QVERIFY(main->isVisible());
}

void TestApp::sessionEndSavesAtOnce()
{
    Harness h;
    h.app.start();
    auto *main = h.app.openInstance<MainWindow>();
    main->classSizeDown();
    QVERIFY(h.app.saveWaiting());
    // What the desktop's session manager asks of every program as the session ends; the
    // application has its one manager from its start.
    auto *manager = qApp->findChild<QSessionManager *>();
    // The signal takes its manager by reference, so a null pointer has to stop the test here,
    // before it is dereferenced.
    QVERIFY(manager);

    // The file is checked right after this line with no event loop in between, so the save must
    // happen inside the signal's handlers. The delayed save would come too late for a session that
    // is ending.
    emit qApp->commitDataRequest(*manager);

    QCOMPARE(
        readFile(h.settingsPath()),
        QByteArray(
            "#ClassSize 41\n#BatchSize 1\n#SpeakNumbers 0\n#Pattern 0\n#AutoCallInterval 10\n"));
    QVERIFY(!h.app.saveWaiting());
    // The logout may still be cancelled: the program runs on.
    QCOMPARE(h.quits, 0);
    QVERIFY(main->isVisible());
}

void TestApp::endSignalQuitsAsQuitDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("TERM, as a logout or kill sends it") << int(SIGTERM);
    QTest::newRow("HUP, as a closed terminal sends it") << int(SIGHUP);
}

void TestApp::endSignalQuitsAsQuitDoes()
{
    QFETCH(int, signal);
    struct sigaction before = {};
    // With a null new action, sigaction changes nothing and only reports the present handling. It
    // is read before the application exists, to be compared with the handling once the application
    // is gone.
    QCOMPARE(::sigaction(signal, nullptr, &before), 0);
    {
        // The inner block ends the application's life before the last checks, because the old
        // signal handling is expected back only when the application is destroyed.
        Harness h;
        h.app.start();
        auto *main = h.app.openInstance<MainWindow>();
        main->classSizeDown();
        h.app.route(MenuItem::BatchSizeBingoSheetsB, main);

        // The application must have its handler in place by now, since the default action of
        // either signal would end the test program. raise() returns once the handler has run, and
        // the quitting itself follows from the event loop.
        QCOMPARE(std::raise(signal), 0);

        // From the event loop: the main window closes, the settings are saved, the run ends.
        QTRY_COMPARE(h.quits, 1);
        QVERIFY(!h.app.openInstance<MainWindow>());
        QCOMPARE(readFile(h.settingsPath()),
                 QByteArray("#ClassSize 41\n#BatchSize 20\n#SpeakNumbers 0\n#Pattern "
                            "0\n#AutoCallInterval 10\n"));
    }
    // Once the application is gone the signal is handled as before it.
    struct sigaction now = {};
    QCOMPARE(::sigaction(signal, nullptr, &now), 0);
    QVERIFY(now.sa_handler == before.sa_handler);
    QCOMPARE(now.sa_flags, before.sa_flags);
}

void TestApp::leftoverSavesRemovedAtStart()
{
    Harness h;
    const QDir preferences(h.fakes.folders.preferences);
    const QDir desktop(h.fakes.folders.desktop);
    // The preferences folder may not exist yet, and the test writes files into it before the
    // application has started.
    QVERIFY(QDir().mkpath(preferences.path()));
    // What a save killed between linking its new file and renaming it leaves: the file's name,
    // a dot and six letters or digits, as Qt names it. Only those go, and only of the program's
    // own files: on the desktop the teacher's files lie beside the picture.
    const QStringList leftovers{preferences.filePath("vantrell.txt.AbCdEf"),
                                preferences.filePath("vantrell-game.txt.Q1w2E3"),
                                desktop.filePath("Vantrell Numbers.jpg.zXy123")};
    // Each name misses the pattern in one way: no ending at all, an ending of five, three or seven
    // characters, a hyphen among six characters, a file name in the wrong case, a file name that
    // is not the program's, and an X where the dot belongs.
    const QStringList others{preferences.filePath("vantrell-game.txt"),
                             preferences.filePath("vantrell-game.txt.AbCdE"),
                             preferences.filePath("vantrell-game.txt.bak"),
                             desktop.filePath("Vantrell Numbers.jpg"),
                             desktop.filePath("Vantrell Numbers.jpg.AbCdEfG"),
                             desktop.filePath("Vantrell Numbers.jpg.ab-cde"),
                             desktop.filePath("vantrell numbers.jpg.AbCdEf"),
                             desktop.filePath("Holiday.jpg.AbCdEf"),
                             desktop.filePath("Vantrell Numbers.jpgXAbCdEf")};
    // Leftovers and others get the same content, so only the name can decide which of them goes.
    for (const QString &path : leftovers + others)
        writeFile(path, "kept?");
    // Not a file of the program's own, whatever its name: a link (and what it points to) and a
    // folder stay.
    const QString target = desktop.filePath("Lesson plan.txt");
    writeFile(target, "mine");
    // The endings LnK123 and Dir456 fit the pattern exactly, with six letters or digits after one
    // of the program's own file names. Only their being a link and a folder can save these two.
    QVERIFY(QFile::link(target, desktop.filePath("Vantrell Numbers.jpg.LnK123")));
    QVERIFY(QDir().mkpath(preferences.filePath("vantrell-game.txt.Dir456")));

    h.app.start();
    for (const QString &path : leftovers)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString &path : others)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QCOMPARE(readFile(target), QByteArray("mine"));
    // isSymLink looks at the link itself, where exists() would follow it to its target. This way
    // the test sees that the link is still there, apart from the file it points to.
    QVERIFY(QFileInfo(desktop.filePath("Vantrell Numbers.jpg.LnK123")).isSymLink());
    QVERIFY(QFileInfo(preferences.filePath("vantrell-game.txt.Dir456")).isDir());
}

void TestApp::batchSizeCommand_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("value");
    // Every size the menu offers: the number of sheets its caption names.
    const MenuBar1 bar;
    // section(' ', 0, 0) takes the caption's text up to the first space, and toInt reads it as the
    // size, so a caption that starts with 20 expects a batch size of 20. The expected value thus
    // comes from what the user reads in the menu, and a caption that disagrees with its command
    // fails.
    for (const QAction *item : bar.menu(MenuItem::BatchSizeMenu)->actions())
        QTest::newRow(qPrintable(item->text()))
            << item->objectName() << item->text().section(QLatin1Char(' '), 0, 0).toInt();
}

void TestApp::batchSizeCommand()
{
    QFETCH(QString, item);
    QFETCH(int, value);
    Harness h;
    h.app.start();
    // Triggering the action takes the whole path of a real choice: the menu bar emits chosen, the
    // shell finds the frontmost window and route() looks for a handler by the item's name.
    h.app.menuBar1().item(item)->trigger();
    QCOMPARE(Settings::BatchSize, value);
    QCOMPARE(checkedBatchItems(h.app), QStringList{item});
    // Choosing the marked item again keeps its mark.
    h.app.menuBar1().item(item)->trigger();
    // Triggering a checkable action that is not in an exclusive group flips its mark. The second
    // choice changes no setting, so the mark has to be put right even when the batch size stays
    // the same.
    QCOMPARE(checkedBatchItems(h.app), QStringList{item});
}

void TestApp::numbersPageChoiceMovesMainMark()
{
    Harness h;
    h.app.start();
    // This bar has an action of its own under the same name as the main bar's. Routing goes by
    // name alone, so either action reaches the same handler.
    h.app.menuBar2().item(MenuItem::BatchSizeBingoSheetsC)->trigger();
    QCOMPARE(Settings::BatchSize, 40);
    QCOMPARE(checkedBatchItems(h.app), QStringList{MenuItem::BatchSizeBingoSheetsC});
    // Only the main window's bar carries the mark; the item on the numbers page's bar stays
    // unmarked even though it was the one chosen.
    QVERIFY(!h.app.menuBar2().item(MenuItem::BatchSizeBingoSheetsC)->isChecked());
}

void TestApp::classSizeChangeReachesEveryWindow_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("checked"); // the batch-size marks after it
    const QStringList one{MenuItem::BatchSizeBingoSheet};
    QTest::newRow("the main window's up arrow") << "arrow" << 43 << one;
    // Page Up moves by ten, from 42 to 52, where the arrow above moves by one, to 43.
    QTest::newRow("Page Up in the class-size field") << "page up" << 52 << one;
    QTest::newRow("the settings file loaded again")
        << "load" << 30 << QStringList{MenuItem::BatchSizeBingoSheetsB};
    QTest::newRow("the setting itself, no window involved") << "setting" << 60 << one;
}

void TestApp::classSizeChangeReachesEveryWindow()
{
    QFETCH(QString, change);
    QFETCH(int, expected);
    QFETCH(QStringList, checked);
    Harness h;
    h.app.start();
    auto *main = h.app.openInstance<MainWindow>();
    main->prepareListButton()->click();
    NumbersPageWindow *page = h.app.openInstance<NumbersPageWindow>();
    QVERIFY(page);
    // With no frontmost window given, route() passes over the windows' handlers and goes straight
    // to the application's, which opens the caller.
    h.app.route(MenuItem::FileBingoCaller, nullptr);
    CallerWindow *caller = h.app.openInstance<CallerWindow>();
    QVERIFY(caller);
    QCOMPARE(caller->game().classSize(), 42);
    // The spy starts only now, after the windows are open, so that it counts nothing but the
    // change under test.
    QSignalSpy told(&Settings::model(), &SettingsModel::changed);

    if (change == QLatin1String("arrow")) {
        QTest::mouseClick(main->classSizeArrows()->upButton(), Qt::LeftButton);
    } else if (change == QLatin1String("page up")) {
        // Key presses need a focused field, and a field gets the focus only in an active window,
        // hence the two waits before the key is sent.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->classSizeField()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), main->classSizeField());
        QTest::keyClick(main->classSizeField(), Qt::Key_PageUp);
    } else if (change == QLatin1String("load")) {
        writeFile(h.settingsPath(), "#ClassSize 30\n#BatchSize 20\n");
        Settings::loadPrefs(h.fakes.folders);
    } else {
        Settings::model().set(Settings::Key::ClassSize, expected);
    }

    // Told once, however many steps the change took.
    QCOMPARE(told.count(), change == QLatin1String("load") ? 2 : 1);
    // The loaded file changes two settings, the class size from 42 to 30 and the batch size from 1
    // to 20, which makes two signals. The class size is announced first, so this check holds for
    // every row.
    QCOMPARE(told.first().first().value<Settings::Key>(), Settings::Key::ClassSize);
    QCOMPARE(Settings::ClassSize, expected);
    QCOMPARE(main->classSizeField()->text(), QString::number(expected));
    QCOMPARE(checkedBatchItems(h.app), checked);
    // The open page shows new lists of the new size.
    QCOMPARE(page->shownClassSize(), expected);
    QVERIFY(!page->shownLists().isEmpty());
    for (const QVector<qint32> &list : page->shownLists()) {
        // A list is in the order of the calls, so a copy is sorted to find its ends. For a class
        // size of 43 it must have 43 entries, the lowest 1 and the highest 43.
        QVector<qint32> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted.size(), expected);
        QCOMPARE(sorted.first(), 1);
        QCOMPARE(sorted.last(), expected);
    }
    // The caller's game goes on as it was; its next game is of the new size.
    QCOMPARE(caller->game().classSize(), 42);
    // The caller takes up the class size when a game begins. A game in progress keeps its own,
    // because changing it would alter the numbers in the middle of play.
    caller->newGame();
    QCOMPARE(caller->game().classSize(), expected);
}

void TestApp::batchSizeMarksFollowTheSetting()
{
    Harness h;
    h.app.start();
    QCOMPARE(checkedBatchItems(h.app), QStringList{MenuItem::BatchSizeBingoSheet});
    // The value is set in the model directly, with no menu command involved, so the mark can move
    // only because the menu bar follows the setting.
    Settings::model().set(Settings::Key::BatchSize, 40);
    QCOMPARE(checkedBatchItems(h.app), QStringList{MenuItem::BatchSizeBingoSheetsC});
    // A size no item offers leaves the last mark where it was.
    Settings::model().set(Settings::Key::BatchSize, 7);
    QCOMPARE(checkedBatchItems(h.app), QStringList{MenuItem::BatchSizeBingoSheetsC});
    // A value set as read from the file has to move the mark as well: it leaves the item for 40,
    // where the unoffered 7 had left it, and goes to the item for 5.
    Settings::model().setAsRead(Settings::Key::BatchSize, 5);
    QCOMPARE(checkedBatchItems(h.app), QStringList{MenuItem::BatchSizeBingoSheets});
    // A menu bar made later marks the batch size of the moment.
    const MenuBar1 later;
    // This bar was made after the change and received no signal for it, so its constructor has to
    // take the mark from the current setting.
    QVERIFY(later.item(MenuItem::BatchSizeBingoSheets)->isChecked());
}

void TestApp::routing_data()
{
    QTest::addColumn<bool>("windowHandles");
    QTest::addColumn<bool>("windowResult");
    QTest::addColumn<int>("windowCalls");
    QTest::addColumn<int>("batchSize"); // the application's handler sets 10
    // The window is called once and ends the command, so the batch size stays 1. In the next row
    // its false answer lets the application's handler run too, giving one call and a size of 10.
    QTest::newRow("window handler returns true: stops there") << true << true << 1 << 1;
    QTest::newRow("window handler returns false: goes on") << true << false << 1 << 10;
    QTest::newRow("no window handler: application's") << false << false << 0 << 10;
}

void TestApp::routing()
{
    QFETCH(bool, windowHandles);
    QFETCH(bool, windowResult);
    QFETCH(int, windowCalls);
    QFETCH(int, batchSize);
    Harness h;
    h.app.loadSettings();
    // The window is made directly and not through instance(), so the shell does not own it. It is
    // declared after the harness and therefore destroyed first, as it holds a reference to the
    // application.
    ProbeWindow window(h.app);
    if (windowHandles)
        window.handle(MenuItem::BatchSizeBingoSheetsA, windowResult);
    h.app.route(MenuItem::BatchSizeBingoSheetsA, &window);
    QCOMPARE(window.calls, windowCalls);
    QCOMPARE(Settings::BatchSize, batchSize);
    // A name nobody handles does nothing.
    h.app.route("NoSuchItem", &window);
    QCOMPARE(window.calls, windowCalls);
    QCOMPARE(Settings::BatchSize, batchSize);
}

void TestApp::chosenItemReachesItsWindow()
{
    Harness h;
    h.app.loadSettings();
    ProbeWindow window(h.app);
    window.attachMenuBar(h.app.menuBar2());
    window.handle(MenuItem::PrintNumbersPrintNow, true);
    // The window is never shown and so cannot be the active one. The shell has to find it from the
    // item instead: from the action to the menu that holds it, on to that menu's own action, then
    // to the menu bar and the window it sits in.
    h.app.menuBar2().item(MenuItem::PrintNumbersPrintNow)->trigger();
    QCOMPARE(window.calls, 1);
}

void TestApp::shortcutsReachTheirCommands_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("job"); // the print job the keys start, or none
    QTest::newRow("main window: print batch")
        << "MainWindow" << QKeySequence("Ctrl+Shift+P") << "Vantrell Bingo Cards";
    QTest::newRow("numbers page: print batch")
        << "NumbersPageWindow" << QKeySequence("Ctrl+Shift+P") << "Vantrell Bingo Cards";
    QTest::newRow("main window: print help")
        << "MainWindow" << QKeySequence("Ctrl+P") << "Vantrell Help";
    QTest::newRow("help window: print help") << "Help" << QKeySequence("Ctrl+P") << "Vantrell Help";
    QTest::newRow("help window: no batch item") << "Help" << QKeySequence("Ctrl+Shift+P") << "";
}

void TestApp::shortcutsReachTheirCommands()
{
    QFETCH(QString, window);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, job);
    Harness h;
    // The print dialog is answered with Cancel, which is enough here: the fake still records that
    // a dialog was shown and the name of the document.
    h.fakes.printing.mode = FakePrinting::Cancel;
    h.app.start();
    AppWindow *target = h.app.openInstance<MainWindow>();
    if (window == "NumbersPageWindow")
        target = h.app.instance<NumbersPageWindow>();
    else if (window == "Help")
        target = h.app.instance<HelpWindow>();
    // Menu shortcuts work in the active window, so the keys would go nowhere before the activation
    // has taken effect.
    target->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(target));

    QTest::keySequence(target, keys);
    QCOMPARE(h.fakes.printing.dialogsShown, job.isEmpty() ? 0 : 1);
    QCOMPARE(h.fakes.printing.lastDocumentName, job);
}

void TestApp::darkThemeKeepsTextReadable_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "MainWindow";
    QTest::newRow("about box") << "AboutBox";
#if VANTRELL_UPDATE_CHECK
    QTest::newRow("version window") << "VersionWindow";
#endif
}

void TestApp::darkThemeKeepsTextReadable()
{
    QFETCH(QString, window);
    // The theme is set before the harness is made, so the windows are built under the dark
    // palette. It is also destroyed after them, so they never see the old palette come back.
    DarkTheme theme;
    Harness h;
    h.app.start();
    AppWindow *shown = h.app.openInstance<MainWindow>();
    if (window == "AboutBox")
        shown = h.app.instance<AboutBox>();
#if VANTRELL_UPDATE_CHECK
    else if (window == "VersionWindow")
        shown = h.app.instance<VersionWindow>();
#endif
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    QList<QWidget *> texts;
    for (QLabel *label : shown->findChildren<QLabel *>())
        texts << label;
    for (QLineEdit *field : shown->findChildren<QLineEdit *>())
        texts << field;
    // Without this check, a window in which no labels or fields are found would pass the loop
    // below with nothing tested.
    QVERIFY(texts.size() >= 2);
    for (QWidget *text : texts) {
        const Looks looks = looksOf(text);
        const double ratio = contrast(looks.ink, looks.background);
        // 4.5 to 1 is the guidelines' minimum for text of normal size. The theme's text on its
        // window colour, f0f0f0 on 303030, reaches about 11.6, while black text left on that
        // background would reach only about 1.6.
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 on %3, %4 to 1")
                                .arg(text->objectName(), looks.ink.name(), looks.background.name())
                                .arg(ratio, 0, 'f', 1)));
    }

    // The numbers page is paper whatever the theme: black on white.
    if (window == "MainWindow") {
        h.app.openInstance<MainWindow>()->prepareListButton()->click();
        const Looks page = looksOf(h.app.openInstance<NumbersPageWindow>()->canvas());
        // The theme's base colour is nearly black, so exact white and black show that the page
        // takes no colour from the palette.
        QCOMPARE(page.background, QColor(Qt::white));
        QCOMPARE(page.ink, QColor(Qt::black));
    }
}

void TestApp::windowKeys_data()
{
    QTest::addColumn<QString>("window"); // where the keys go
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("closed"); // the window the keys close, or none
    QTest::addColumn<bool>("quits");     // the program saves its settings and quits
    const QKeySequence escape(Qt::Key_Escape);
    const QKeySequence quit(QStringLiteral("Ctrl+Q"));
#if VANTRELL_UPDATE_CHECK
    QTest::newRow("Escape closes the version window")
        << "VersionWindow" << escape << "VersionWindow" << false;
#endif
    QTest::newRow("Escape closes the about box") << "AboutBox" << escape << "AboutBox" << false;
    QTest::newRow("Escape leaves the main window open") << "MainWindow" << escape << "" << false;
    // The windows beside the main window close by the platform's keys for closing a window.
    const QKeySequence controlW(QStringLiteral("Ctrl+W"));
    for (const char *closable : {"NumbersPageWindow", "Help"}) {
        QTest::addRow("Escape closes %s", closable) << closable << escape << closable << false;
        QTest::addRow("Ctrl+W closes %s", closable) << closable << controlW << closable << false;
        // Platforms differ in their keys for closing, Ctrl+F4 on Windows for example, so each
        // binding Qt reports gets its row. Ctrl+W already has one above and is passed over, which
        // keeps any row from appearing twice.
        for (const QKeySequence &other : QKeySequence::keyBindings(QKeySequence::Close))
            if (other != controlW)
                QTest::addRow("%s closes %s", qPrintable(other.toString()), closable)
                    << closable << other << closable << false;
    }
    // Closing the main window ends the run: only Quit does that.
    QTest::newRow("Ctrl+W leaves the main window open") << "MainWindow" << controlW << "" << false;
    // Quitting is closing the main window, wherever the keys go.
#ifndef Q_OS_MACOS
    // Where the platform's menu bar has no application menu, every menu bar has Quit.
    QTest::newRow("Ctrl+Q in the main window saves and quits")
        << "MainWindow" << quit << "MainWindow" << true;
    // The keys go to the numbers page, yet the window expected to close is the main one. The
    // others stay open because the harness only counts the quit.
    QTest::newRow("Ctrl+Q on the numbers page saves and quits")
        << "NumbersPageWindow" << quit << "MainWindow" << true;
#endif
    QTest::newRow("Ctrl+Q in the help window saves and quits")
        << "Help" << quit << "MainWindow" << true;
}

void TestApp::windowKeys()
{
    QFETCH(QString, window);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, closed);
    QFETCH(bool, quits);
    Harness h;
    h.app.start();
    auto *main = h.app.openInstance<MainWindow>();
    main->classSizeDown();
    h.app.route(MenuItem::BatchSizeBingoSheetsA, main);
    main->prepareListButton()->click();
    // A closed window may be deleted while the test still looks at it. QPointer turns null when
    // that happens, and the check below counts a null pointer as closed.
    QHash<QString, QPointer<AppWindow>> windows
    {
        {"MainWindow", main}, {"NumbersPageWindow", h.app.openInstance<NumbersPageWindow>()},
            {"Help", h.app.instance<HelpWindow>()}, {"AboutBox", h.app.instance<AboutBox>()},
#if VANTRELL_UPDATE_CHECK
            {"VersionWindow", h.app.instance<VersionWindow>()},
#endif
    };
    AppWindow *target = windows.value(window);
    target->Show();
    QVERIFY(QTest::qWaitForWindowActive(target));

    // Real key presses go to the widget with the focus and rise from there to the window, so the
    // test sends them the same way. The window itself gets them only when nothing has the focus.
    QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : target, keys);

    for (auto it = windows.cbegin(); it != windows.cend(); ++it)
        QVERIFY2((it.value().isNull() || !it.value()->isVisible()) == (it.key() == closed),
                 qPrintable(it.key()));
    // A quit must leave the new sizes, 41 and 10, in the file right after the keys, without
    // waiting for the delayed save.
    QCOMPARE(h.quits, quits ? 1 : 0);
    QCOMPARE(readFile(h.settingsPath()),
             quits ? QByteArray("#ClassSize 41\n#BatchSize 10\n#SpeakNumbers 0\n#Pattern "
                                "0\n#AutoCallInterval 10\n")
                   : QByteArray());
}

void TestApp::bingoCallerReachedFromMenusAndKeys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("byKeys"); // else by the menu item
    QTest::newRow("main window, Ctrl+Shift+B") << "MainWindow" << true;
    QTest::newRow("numbers page, Ctrl+Shift+B") << "NumbersPageWindow" << true;
    QTest::newRow("main window, File menu") << "MainWindow" << false;
    QTest::newRow("numbers page, File menu") << "NumbersPageWindow" << false;
}

void TestApp::bingoCallerReachedFromMenusAndKeys()
{
    QFETCH(QString, window);
    QFETCH(bool, byKeys);
    Harness h;
    h.app.start();
    AppWindow *target = h.app.openInstance<MainWindow>();
    MenuBarModel *bar = &h.app.menuBar1();
    if (window == "NumbersPageWindow") {
        target = h.app.instance<NumbersPageWindow>();
        bar = &h.app.menuBar2();
    }
    const auto choose = [&] {
        // The window is activated on each call because the first choice leaves the caller in
        // front, and the second has to come from the same window again.
        target->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(target));
        if (byKeys)
            QTest::keySequence(target, QKeySequence("Ctrl+Shift+B"));
        else
            bar->item(MenuItem::FileBingoCaller)->trigger();
    };
    choose();
    QCOMPARE(topLevelWindows<CallerWindow>().size(), 1);
    CallerWindow *caller = topLevelWindows<CallerWindow>().first();
    QTRY_COMPARE(QApplication::activeWindow(), caller);
    // Asked again, the open caller comes to the front.
    choose();
    // Comparing the whole list checks both that there is still just one caller window and that it
    // is the same one as before.
    QCOMPARE(topLevelWindows<CallerWindow>(), QList<CallerWindow *>{caller});
    QTRY_COMPARE(QApplication::activeWindow(), caller);
}

void TestApp::implicitInstances()
{
    Harness h;
    auto *first = h.app.instance<ProbeWindow>();
    QVERIFY(first->isVisible());
    QCOMPARE(first->opens, 1);
    QCOMPARE(h.app.instance<ProbeWindow>(), first);
    QCOMPARE(first->opens, 1);

    // The spy is attached before the close because the pointer may not be used once the window is
    // gone, and deletion comes later, from the event loop.
    QSignalSpy destroyed(first, &QObject::destroyed);
    QVERIFY(first->close());
    // Closed is gone, before the window is even deleted.
    QVERIFY(!h.app.openInstance<ProbeWindow>());
    QTRY_COMPARE(destroyed.count(), 1);
    auto *second = h.app.instance<ProbeWindow>();
    // The second window may be given the memory address the first one had, so comparing the two
    // pointers would prove nothing. Its count of one opening shows that it was made and opened
    // anew.
    QCOMPARE(second->opens, 1);
    QVERIFY(h.app.openInstance<ProbeWindow>() == second);
}

void TestApp::editItemsServeFocusedText()
{
    Harness h;
    auto *window = h.app.instance<ProbeWindow>();
    auto *field = new QLineEdit(QStringLiteral("bingo"), window);
    window->setCentralWidget(field);
    window->activateWindow();
    field->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::focusWidget(), field);

    // Neither this window nor the application has handlers for Edit items here, so route() passes
    // them on to EditCommands, which serves the text control with the focus. That is why the test
    // waits for the focus first.
    h.app.route(MenuItem::EditSelectAll, window);
    QCOMPARE(field->selectedText(), QStringLiteral("bingo"));
    h.app.route(MenuItem::EditCut, window);
    QCOMPARE(field->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("bingo"));
    h.app.route(MenuItem::EditPaste, window);
    h.app.route(MenuItem::EditPaste, window);
    QCOMPARE(field->text(), QStringLiteral("bingobingo"));
    // Each paste is an undo step of its own, so one undo takes bingobingo back to bingo and not to
    // the empty field.
    h.app.route(MenuItem::EditUndo, window);
    QCOMPARE(field->text(), QStringLiteral("bingo"));
    // Delete takes the selection only.
    field->setCursorPosition(0);
    h.app.route(MenuItem::EditClear, window);
    QCOMPARE(field->text(), QStringLiteral("bingo"));
    // The selection covers the first three letters, so removing bin from bingo leaves go.
    field->setSelection(0, 3);
    h.app.route(MenuItem::EditClear, window);
    QCOMPARE(field->text(), QStringLiteral("go"));
    field->setText(QStringLiteral("bingo"));

    // A read-only field, like the class size, gives its text but never loses it.
    field->setReadOnly(true);
    // The clipboard text differs from the field's, so a paste that got through would show in the
    // field, and the copy at the end has to replace it visibly. Select All comes first in the loop
    // to give Cut and Clear something they could remove.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    for (const char *item : {MenuItem::EditSelectAll, MenuItem::EditCut, MenuItem::EditClear,
                             MenuItem::EditPaste, MenuItem::EditUndo})
        h.app.route(item, window);
    QCOMPARE(field->text(), QStringLiteral("bingo"));
    h.app.route(MenuItem::EditCopy, window);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("bingo"));
}

void TestApp::laterStartBringsMainWindowToFront_data()
{
    QTest::addColumn<QString>("before"); // what the teacher did before starting the program again
    QTest::addColumn<bool>("modalInFront");
    QTest::newRow("another window in front") << "caller" << false;
    QTest::newRow("main window minimized") << "minimized" << false;
    QTest::newRow("main window minimized, another window in front") << "both" << false;
    QTest::newRow("a modal dialog open over it") << "modal" << true;
}

void TestApp::laterStartBringsMainWindowToFront()
{
    QFETCH(QString, before);
    QFETCH(bool, modalInFront);
    Harness h;
    h.app.start();
    MainWindow *main = h.app.openInstance<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QWidget other;
    other.setWindowTitle(QStringLiteral("In front"));
    if (before == "caller" || before == "both") {
        h.app.route(MenuItem::FileBingoCaller, main);
        QWidget *caller = topLevelWindows<CallerWindow>().value(0);
        QVERIFY(caller);
        caller->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), caller);
    }
    if (before == "minimized" || before == "both") {
        main->showMinimized();
        QTRY_VERIFY(main->isMinimized());
    }
    // The dialog is a child of the main window but lives on the stack. Being declared after the
    // harness, it is destroyed first and takes itself off its parent's list; otherwise the main
    // window would try to delete it.
    QDialog modal(main);
    if (modalInFront) {
        modal.setWindowTitle(QStringLiteral("Modal"));
        // Modal to the main window only, so that another window can be in front of both.
        modal.setWindowModality(Qt::WindowModal);
        modal.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &modal);
        // A plain widget of the test's own stands in front, so that bringing the program forward
        // has a visible effect to wait for.
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
    }

    QVERIFY(h.app.bringToFront());
    // While a modal dialog is open over the main window, that window takes no input, so the dialog
    // is the one expected to become active. The cast gives both branches the common type QWidget
    // pointer.
    QWidget *const front = modalInFront ? static_cast<QWidget *>(&modal) : main;
    QTRY_COMPARE(QApplication::activeWindow(), front);
    QVERIFY(!main->isMinimized());
    QVERIFY(main->isVisible());
    QCOMPARE(h.quits, 0);
}

void TestApp::laterStartWhileClosingBringsNothing()
{
    Harness h;
    QVERIFY(!h.app.bringToFront()); // not started
    h.app.start();
    MainWindow *main = h.app.openInstance<MainWindow>();
    QVERIFY(main->close());
    // The harness only counts the quit, so the application is still alive here, as it is in a real
    // run between closing the main window and the end. A later start in that moment gets false,
    // and the check below shows that no new main window was made for it.
    QVERIFY(!h.app.bringToFront());
    QVERIFY(!h.app.openInstance<MainWindow>());
}

VANTRELL_TEST_MAIN(TestApp)
#include "tst_app.moc"
