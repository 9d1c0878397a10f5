// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's window: its keys, full screen, what it shows, its voice and the game it keeps
#include "caller/callerwindow.h"

#include "app/app.h"
#include "caller/autocall.h"
#include "caller/callerboard.h"
#include "caller/checkcardwindow.h"
#include "caller/spokennumber.h"
#include "callerharness.h"
#include "calllist/mainwindow.h"
#include "help/helpwindow.h"
#include "platform/qtservices.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/menuitems.h"
#include "support/boxwatcher.h"
#include "support/fakes.h"
#include "support/savefaults.h"
#include "support/speechvoices.h"
#include "support/testenv.h"
#include "support/testfiles.h"
#include "support/wordlists.h"
#include "words/wordlistinuse.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <memory>

namespace
{

// The fakes and an application over them, its settings loaded, as at start.
using Harness = CallerHarness;

// A key as the keyboard gives it: to the control that has the focus, if any.
void press(CallerWindow *window, Qt::Key key)
{
    // QTest::keyClick hands the key straight to the widget it is given, so a key sent to the
    // window would pass by a spin box or list that holds the focus. The focused widget is used
    // only if it belongs to this window: after a dialog or a second window the focus may lie
    // elsewhere, and then the window itself gets the key.
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, key);
}

QStringList historyTexts(const CallerWindow &window)
{
    // The rows are read from the top, so the result is in the order the list shows and can be
    // compared directly with the game's calls. An empty list gives an empty result, which is what
    // a game without calls must show.
    QStringList texts;
    for (int i = 0; i < window.history()->count(); ++i)
        texts << window.history()->item(i)->text();
    return texts;
}

QStringList asTexts(const QVector<qint32> &numbers)
{
    // Turns the game's calls into the plain decimal text a row of the calls carries, so that
    // shownWrongly can compare the two lists as a whole, order and length included.
    QStringList texts;
    for (qint32 number : numbers)
        texts << QString::number(number);
    return texts;
}

// What assistive technology was told of the current number: each change of its value.
QVector<QVariant> gNumberValues;
// The one object whose events recordNumberValue keeps. It is null except while
// currentNumberIsAnnounced runs, which points it at the label and has a scope guard set it back.
// Left pointing at the label, it would outlive the window that owns the label.
QObject *gNumberLabel = nullptr;
// QAccessible takes a plain function as its update handler, one that can capture nothing, which is
// why the label and the values it gathers are globals. While it is installed it receives the
// events in place of the handler before it and passes none on.
void recordNumberValue(QAccessibleEvent *event)
{
    // The type is tested first because only an event of type ValueChanged may be cast to
    // QAccessibleValueChangeEvent. Value changes of other objects, such as a spin box counting up,
    // are left out, so the list holds the current number's values alone.
    if (event->type() == QAccessible::ValueChanged && event->object() == gNumberLabel)
        gNumberValues << static_cast<QAccessibleValueChangeEvent *>(event)->value();
}

// The moments, on the fake clock, at which calls came while it ran on for milliseconds in
// steps of step; with jumps, as on a computer too busy to run the timers in between.
QVector<qint64> callTimes(Harness &h, CallerWindow *window, qint64 milliseconds, qint64 step,
                          bool jumps = false)
{
    // The result holds the clock's reading at the end of the step in which a call came, not the
    // moment of the call itself, so its precision is that of step. With 5000 ms in steps of 100
    // there are 50 steps; if milliseconds is no multiple of step, the last step runs past it.
    QVector<qint64> times;
    for (qint64 run = 0; run < milliseconds; run += step) {
        const qint32 before = window->game().calledCount();
        // The two ways of moving the clock are what tells a slow computer from a smooth one.
        // Advancing runs the timers that fall due on the way, so several calls can come in one
        // step; jumping moves the time first, and the timers find it already late.
        if (jumps)
            h.fakes.clock.jump(step);
        else
            h.fakes.clock.advance(step);
        if (window->game().calledCount() != before)
            times << h.fakes.clock.elapsed();
        // A step with more than one call adds two entries, its time and then -1, so a doubled call
        // cannot pass for a single one. Two calls in a step that ends at 12000 give 12000, -1.
        if (window->game().calledCount() > before + 1)
            times << -1; // two calls in one step
    }
    return times;
}

// What the window shows against its game, as a screen reader finds it: empty when all agrees.
QString shownWrongly(const CallerWindow &window)
{
    // For a game of numbers only; wordsShownWrongly is its counterpart for a word list. It stops
    // at the first disagreement and returns it as text, so that comparing the result with an empty
    // QString prints in the test's log what was wrong, not merely that something was.
    const CallerGame &game = window.game();
    // Before the first call the game has no current number, and the label then shows an en dash
    // rather than an empty text. The same dash is expected again after the last call has been
    // undone.
    const QString number = game.current() ? QString::number(*game.current()) : QStringLiteral("–");
    if (window.currentNumber()->text() != number)
        return "current number shows " + window.currentNumber()->text() + ", not " + number;
    const QString progress =
        QStringLiteral("Call %1 of %2").arg(game.calledCount()).arg(game.classSize());
    if (window.progress()->text() != progress)
        return "progress shows " + window.progress()->text();
    if (window.classLabel()->text() != QStringLiteral("Class of %1").arg(game.classSize()))
        return "class shows " + window.classLabel()->text();
    // The interface comes from Qt's own cache and stays Qt's, so nothing here deletes it. The
    // board is looked at through it rather than through its widgets, so a cell that is painted
    // properly but reported wrongly is still found.
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(window.board());
    if (!board || board->text(QAccessible::Name) != QLatin1String("Board"))
        return QStringLiteral("no board by its name");
    if (board->childCount() != game.classSize())
        return QStringLiteral("board has %1 cells").arg(board->childCount());
    // The board's children count from 0 and the numbers from 1, so child i must be the cell of
    // number i + 1: in a class of 42, child 0 is named 1 and child 41 is named 42. A board with
    // the right cells in another order fails here.
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface *cell = board->child(i);
        const qint32 cellNumber = i + 1;
        if (cell->text(QAccessible::Name) != QString::number(cellNumber))
            return "cell " + QString::number(cellNumber) + " named " +
                   cell->text(QAccessible::Name);
        // The state's flags are bit-fields, hence the cast before comparing with a bool. A cell
        // must be checkable even when its number has not been called: otherwise a screen reader
        // would not say that it is unchecked.
        if (!cell->state().checkable || bool(cell->state().checked) != game.isCalled(cellNumber))
            return "cell " + QString::number(cellNumber) + " in the wrong state";
    }
    // Compares the whole list and not just the last row, so a call undone but left in the list, a
    // call listed twice and a wrong order are all found.
    if (historyTexts(window) != asTexts(game.calls()))
        return "history shows " + historyTexts(window).join(' ');
    return {};
}

// An engine's voices as Qt gives them, language after language, each language's own first.
const SpeechVoice Fiona{QStringLiteral("Fiona"), QLocale(QLocale::English, QLocale::UnitedKingdom)};
// The five voices are chosen to tell the rules apart. Two speak English but of different
// countries, two speak German of the same country and one speaks French, so a choice by language,
// by country and by name each lands on a voice that can be told from the others.
const SpeechVoice Kal{QStringLiteral("kal"), QLocale(QLocale::English, QLocale::UnitedStates)};
const SpeechVoice Anna{QStringLiteral("Anna"), QLocale(QLocale::German, QLocale::Germany)};
const SpeechVoice Hans{QStringLiteral("Hans"), QLocale(QLocale::German, QLocale::Germany)};
const SpeechVoice Marie{QStringLiteral("Marie"), QLocale(QLocale::French, QLocale::France)};

QStringList itemTexts(const QComboBox *list)
{
    // Reads what the list offers in its own order, whether or not it is open or enabled, so it
    // also works before the voice is made, when the list shows a single entry.
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Puts list in use, as File > Open Word List does.
bool useList(Harness &h, const WordList &list)
{
    // The reason for a refusal goes to the log as a warning and the caller gets false. A test
    // wraps the call in QVERIFY, which by itself would say only that the list was not taken, not
    // why.
    QString error;
    const bool used = WordListInUse::instance().use(list, list.title, h.fakes.folders, &error);
    if (!used)
        qWarning("%s", qPrintable(error));
    return used;
}

// What the window shows of a game of a word list against the game: empty when all agrees.
QString wordsShownWrongly(const CallerWindow &window)
{
    // The window must be playing a word list: the game's list is dereferenced at once. A test that
    // may have a game of numbers has to look at words() first. Like shownWrongly, it returns the
    // first disagreement as text and an empty text when there is none.
    const CallerGame &game = window.game();
    const WordList &list = *game.words();
    // The large label shows the text of the call, which is the clue, while the board and the list
    // of calls further down show the answer. Mixing the two would give the answer away to the
    // class before anyone has worked it out.
    const QString clue = game.current() ? game.callText(*game.current()) : QStringLiteral("–");
    if (window.currentNumber()->text() != clue)
        return "current call shows " + window.currentNumber()->text() + ", not " + clue;
    if (window.progress()->text() !=
        QStringLiteral("Call %1 of %2").arg(game.calledCount()).arg(list.answers.size()))
        return "progress shows " + window.progress()->text();
    if (window.classLabel()->text() != list.title)
        return "the list shows as " + window.classLabel()->text();
    // A missing interface and a wrong count end here together, because the loop below asks for the
    // child of each answer by its index and needs as many children as the list has answers.
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(window.board());
    if (!board || board->childCount() != list.answers.size())
        return QStringLiteral("the board has not every answer");
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface *cell = board->child(i);
        if (cell->text(QAccessible::Name) != list.answers.at(i).text)
            return "cell " + QString::number(i + 1) + " named " + cell->text(QAccessible::Name);
        if (bool(cell->state().checked) != game.isCalled(i + 1))
            return "cell " + QString::number(i + 1) + " in the wrong state";
    }
    // Calls are numbers counted from 1 and the answers are held from 0, so call 1 is answer 0. The
    // list of calls must give the answers' texts, in the order called.
    QStringList called;
    for (const qint32 number : game.calls())
        called << list.answers.at(number - 1).text;
    if (historyTexts(window) != called)
        return "history shows " + historyTexts(window).join(' ');
    return {};
}

// A game over list whose first calls are those answers (1 for the first), in that order.
CallerGame gameCalling(const WordList &list, const QVector<qint32> &first, qint32 called)
{
    // The order handed to fromParts has to name every answer once. The wanted calls come first and
    // the rest follow in ascending order: for a list of 5 and first {3, 1} it becomes 3, 1, 2, 4,
    // 5. A number repeated in first would stay repeated.
    QVector<qint32> order = first;
    for (qint32 number = 1; number <= list.answers.size(); ++number)
        if (!order.contains(number))
            order << number;
    // The result of fromParts is dereferenced unchecked, so the parts must make a valid game:
    // first must hold distinct numbers from 1 to the number of answers, and called must not exceed
    // that number. The third argument needs one entry for each answer.
    return *CallerGame::fromParts(list, order, QVector<qint32>(list.answers.size(), 0), called);
}

// A list of short answers whose first clue is clue.
WordList listWithClue(const QString &clue)
{
    // The first eight answers are cut away and the next 30 kept, so a game over the list compares
    // with a class of 30. The first answer's clues are replaced by the one given, which leaves
    // nothing to choose between when that answer is called.
    WordList list = cardTestList(40);
    list.answers = list.answers.mid(8, 30); // short words
    list.answers[0].clues = QStringList{clue};
    return list;
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot whose name ends in _data
// is run before its namesake to fill the table of rows; it is no test of its own. The named slot
// then runs once for each row. The tests make their harness afresh, so none relies on what another
// left behind.
class TestCallerWindow : public VantrellTest
{
    Q_OBJECT
private slots:
    void opensOneWindowAtATime();
    void refusesAClassSizeNoListHolds_data();
    void refusesAClassSizeNoListHolds();
    void keysPlayTheGame_data();
    void keysPlayTheGame();
    void accessibleNames();
    void allCalledStopsCalling();
    void fullScreenShowsOnlyTheGame();
    void numberFillsTheWindow_data();
    void numberFillsTheWindow();
    void historyReachesTheNewestCall_data();
    void historyReachesTheNewestCall();
    void everyCallShowsWhole();
    void boardAndCallsReadAcrossTheRoom_data();
    void boardAndCallsReadAcrossTheRoom();
    void speaksEachCall_data();
    void speaksEachCall();
    void voiceIsMadeOnlyWhenWanted();
    void voiceLostWhileSpeaking();
    void voiceNoteLiesBesideTheBox_data();
    void voiceNoteLiesBesideTheBox();
    void speakNumbersBoxFollowsTheSetting_data();
    void speakNumbersBoxFollowsTheSetting();
    void speakNumbersIsRemembered_data();
    void speakNumbersIsRemembered();
    void voiceListFillsOnceMade();
    void voiceSpeaksAtFirst_data();
    void voiceSpeaksAtFirst();
    void chosenVoiceIsRemembered();
    void voiceListLiesBesideTheBox_data();
    void voiceListLiesBesideTheBox();
    void keysInAList_data();
    void keysInAList();
    void newGameAsksFirst_data();
    void newGameAsksFirst();
    void newGameQuestionDefaultsToNo();
    void gameKeepsItsClassSize();
    void resumesAfterACrash();
    void damagedGameIsSaidOnce();
    void unsavedGameIsSaid_data();
    void unsavedGameIsSaid();
    void messagesShowWhole_data();
    void messagesShowWhole();
    void autoCallComesOnTheTicks_data();
    void autoCallComesOnTheTicks();
    void autoCallWaitsForTheVoice();
    void autoCallStops_data();
    void autoCallStops();
    void autoCallIntervalIsRemembered();
    void commandKeys_data();
    void commandKeys();
    void keysInTheSecondsField_data();
    void keysInTheSecondsField();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void spaceOnAFocusedControl_data();
    void spaceOnAFocusedControl();
    void spaceOnNewGameKeepsTheGame();
    void focusStaysWhenItsControlTurnsOff_data();
    void focusStaysWhenItsControlTurnsOff();
    void focusLeavesTheControlsForFullScreen();
    void currentNumberIsAnnounced();
    void wordGameShowsCluesBoardAndCalls();
    void clueShowsWholeAsLargeAsFits_data();
    void clueShowsWholeAsLargeAsFits();
    void boardFitsEveryAnswerIntoItsCell_data();
    void boardFitsEveryAnswerIntoItsCell();
    void speakCallsSaysTheClue();
    void newGameTakesTheListInUse();
    void wordGameResumesAfterItsListChangedOrWentAway();
};

void TestCallerWindow::opensOneWindowAtATime()
{
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Bingo Caller"));
    // The maximize button and the difference between the least and the greatest size together say
    // that the window can be resized; a window of fixed size would have the two sizes equal.
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(window->minimumSize() != window->maximumSize());
    // A comfortable size on the screen it opens on.
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY(screen.contains(window->frameGeometry()));
    QVERIFY(window->width() > screen.width() / 2 && window->height() > screen.height() / 2);

    // Opening again must hand back the very same window, and the list of top-level windows must
    // hold just that one, so a second window hidden behind the first is noticed. Once it is closed
    // the application no longer knows it, and the next opening makes a window again.
    QCOMPARE(h.open(), window);
    QCOMPARE(topLevelWindows<CallerWindow>(), QList<CallerWindow *>{window});
    QVERIFY(window->close());
    QVERIFY(!h.app.openInstance<CallerWindow>());
    QVERIFY(h.open());
}

void TestCallerWindow::refusesAClassSizeNoListHolds_data()
{
    // The rows stand at both ends of the allowed range and just outside them: 1 and 999 open the
    // caller, 0 and 1000 do not. The negative size stands for a value no control could set.
    QTest::addColumn<int>("classSize");
    QTest::addColumn<bool>("opens");
    QTest::newRow("a class of one") << 1 << true;
    QTest::newRow("999") << 999 << true;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("negative") << -5 << false;
    QTest::newRow("1000") << 1000 << false;
}

void TestCallerWindow::refusesAClassSizeNoListHolds()
{
    QFETCH(int, classSize);
    QFETCH(bool, opens);
    Harness h;
    // The application is started before the setting is changed, so that the start cannot read the
    // file over the size set here. The main window is also needed further down, where its own
    // message is asked for.
    h.app.start();
    Settings::model().setAsRead(Settings::Key::ClassSize, classSize);
    CallerWindow *window = h.open();
    QCOMPARE(window != nullptr, opens);
    if (opens) {
        QCOMPARE(window->game().classSize(), classSize);
        QVERIFY(h.fakes.dialogs.messages.isEmpty());
        return;
    }
    // A refusal must leave nothing behind: neither a window nor a saved game. A game file written
    // for an impossible class size would be met again at the next opening.
    QVERIFY(topLevelWindows<CallerWindow>().isEmpty());
    QVERIFY(!QFile::exists(h.gamePath()));
    // The very words "Prepare List" gives.
    QCOMPARE(h.fakes.dialogs.messages.size(), 1);
    // The main window is made to refuse the same size and the two messages are compared with each
    // other. The wording can therefore change without this test, but only in both places at once.
    MainWindow *main = h.app.openInstance<MainWindow>();
    main->prepareList();
    QCOMPARE(h.fakes.dialogs.messages.size(), 2);
    QCOMPARE(h.fakes.dialogs.messages.at(0), h.fakes.dialogs.messages.at(1));
}

void TestCallerWindow::keysPlayTheGame_data()
{
    // Each row holds one key and what it does to a count of three: 1 makes it four calls, -1 makes
    // it two. Keys are kept as int because the table needs a type Qt's meta-type system can carry
    // without further ado.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("change"); // in the called count, after three calls
    QTest::newRow("Space calls") << int(Qt::Key_Space) << 1;
    QTest::newRow("Return calls") << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter calls") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Right arrow calls") << int(Qt::Key_Right) << 1;
    QTest::newRow("Backspace undoes") << int(Qt::Key_Backspace) << -1;
    QTest::newRow("Left arrow undoes") << int(Qt::Key_Left) << -1;
}

void TestCallerWindow::keysPlayTheGame()
{
    QFETCH(int, key);
    QFETCH(int, change);
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
    // The display is compared before any key too, so that a fault in the window's first picture is
    // not mistaken for one the keys caused.
    QCOMPARE(shownWrongly(*window), QString());
    for (int i = 0; i < 3; ++i)
        press(window, Qt::Key_Space);
    QCOMPARE(window->game().calledCount(), 3);
    QCOMPARE(shownWrongly(*window), QString());

    // The last button clicked keeps no focus that would take the key.
    QTest::mouseClick(window->newGameButton(), Qt::LeftButton);
    // The click on New Game asked its question, and the unchanged count on the next line shows
    // that the answer kept the game. The record of it is cleared so that the check at the end,
    // that no dialog was shown, speaks of the tested key alone.
    h.fakes.dialogs.dialogs.clear();
    QCOMPARE(window->game().calledCount(), 3);

    // The calls are copied before the key because afterwards the third may be gone. Only the first
    // two are compared below: they are what a row with four calls and a row with two have in
    // common.
    const QVector<qint32> before = window->game().calls();
    press(window, Qt::Key(key));
    QCOMPARE(window->game().calledCount(), 3 + change);
    QCOMPARE(window->game().calls().mid(0, 2), before.mid(0, 2));
    QCOMPARE(shownWrongly(*window), QString());
    // Every step is saved at once.
    CallerGame saved;
    // The file is read back through CallerGame itself and compared as a whole game, order and all.
    // A count alone would not show that the game which resumes is the one that was played.
    QCOMPARE(CallerGame::load(h.gamePath(), &saved), CallerGame::Saved::Read);
    QCOMPARE(saved, window->game());
    QVERIFY(h.fakes.dialogs.dialogs.isEmpty());
}

void TestCallerWindow::accessibleNames()
{
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
    // The names are asked of the accessible interface and not of the widget's property, since that
    // is where assistive technology reads them; a widget can have a name its interface does not
    // pass on.
    QAccessibleInterface *number = QAccessible::queryAccessibleInterface(window->currentNumber());
    QCOMPARE(number->text(QAccessible::Name), QStringLiteral("Current Number"));
    QCOMPARE(window->currentNumber()->text(), QStringLiteral("–"));
    QCOMPARE(window->progress()->text(), QStringLiteral("Call 0 of 42"));
    QCOMPARE(window->classLabel()->text(), QStringLiteral("Class of 42"));
    QAccessibleInterface *history = QAccessible::queryAccessibleInterface(window->history());
    QCOMPARE(history->text(QAccessible::Name), QStringLiteral("Calls in Order"));
    QCOMPARE(history->childCount(), 0);

    press(window, Qt::Key_Space);
    const qint32 first = *window->game().current();
    QCOMPARE(window->currentNumber()->text(), QString::number(first));
    // The cell is found by its number, not by an index, and must present itself as a check box:
    // called and not called are then its checked and unchecked states, which a screen reader can
    // say without any words of the program's.
    QAccessibleInterface *cell =
        QAccessible::queryAccessibleInterface(window->board()->cell(first));
    QCOMPARE(cell->role(), QAccessible::CheckBox);
    QCOMPARE(cell->text(QAccessible::Name), QString::number(first));
    QVERIFY(cell->state().checked);
    QVERIFY(history->childCount() > 0);
    QCOMPARE(shownWrongly(*window), QString());
    QCOMPARE(window->callNextButton()->text(), QStringLiteral("Call Next Number"));
    QCOMPARE(window->undoButton()->text(), QStringLiteral("Undo Last Call"));
    QCOMPARE(window->newGameButton()->text(), QStringLiteral("New Game"));
    QCOMPARE(window->speakNumbersBox()->text(), QStringLiteral("Speak Numbers"));
}

void TestCallerWindow::allCalledStopsCalling()
{
    Harness h;
    // A class of three makes the end of the game reachable in three clicks. It is set before the
    // window opens because a game takes its size when it is made.
    Settings::model().setAsRead(Settings::Key::ClassSize, 3);
    CallerWindow *window = h.open();
    QVERIFY(window);
    QVERIFY(!window->undoButton()->isEnabled());
    press(window, Qt::Key_Backspace); // before the first call: nothing
    QCOMPARE(window->game().calledCount(), 0);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(window->callNextButton()->isEnabled());
        QTest::mouseClick(window->callNextButton(), Qt::LeftButton);
    }
    QVERIFY(window->game().allCalled());
    // At the end the button is off, but the keys do not go through the button, so Space is tried
    // as well: it must leave the count at 3 rather than ask the game for a fourth number.
    QVERIFY(!window->callNextButton()->isEnabled());
    QCOMPARE(window->status()->text(), QStringLiteral("All 3 numbers have been called."));
    press(window, Qt::Key_Space);
    QCOMPARE(window->game().calledCount(), 3);
    QCOMPARE(shownWrongly(*window), QString());

    // Undoing the last call leads back out of the end of the game: the button works again and the
    // message goes. A message cleared only by a new game would stay beside a game that has a
    // number left.
    QTest::mouseClick(window->undoButton(), Qt::LeftButton);
    QVERIFY(window->callNextButton()->isEnabled());
    QCOMPARE(window->status()->text(), QString());
    QCOMPARE(shownWrongly(*window), QString());
}

void TestCallerWindow::fullScreenShowsOnlyTheGame()
{
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
    // The same list serves three times, for shown, hidden and shown again, so a control that fails
    // to come back after full screen is found as surely as one that stays on it.
    const QList<QWidget *> controls = {window->callNextButton(), window->undoButton(),
                                       window->newGameButton(), window->speakNumbersBox()};
    for (QWidget *control : controls)
        QVERIFY(control->isVisible());

    press(window, Qt::Key_F11);
    // The window system may apply the change of state later, so this waits for it. What is or is
    // not visible is looked at only once the window says it is in full screen.
    QTRY_VERIFY(window->isFullScreen());
    for (QWidget *control : controls)
        QVERIFY(!control->isVisible());
    for (QWidget *shown : std::initializer_list<QWidget *>{window->currentNumber(), window->board(),
                                                           window->history()})
        QVERIFY(shown->isVisible());
    // The keys keep working.
    press(window, Qt::Key_Space);
    // Space and the right arrow make two calls and the left arrow takes one back, which leaves the
    // count at 1. The keys must therefore reach the window without any visible control to receive
    // them.
    press(window, Qt::Key_Right);
    press(window, Qt::Key_Left);
    QCOMPARE(window->game().calledCount(), 1);
    QCOMPARE(shownWrongly(*window), QString());

    press(window, Qt::Key_Escape);
    QTRY_VERIFY(!window->isFullScreen());
    for (QWidget *control : controls)
        QVERIFY(control->isVisible());
    // Escape outside full screen leaves the window open and as it is; F11 goes both ways.
    press(window, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    press(window, Qt::Key_F11);
    QTRY_VERIFY(window->isFullScreen());
    press(window, Qt::Key_F11);
    QTRY_VERIFY(!window->isFullScreen());
}

void TestCallerWindow::numberFillsTheWindow_data()
{
    // The third column is a share of the height: 0.4 in a window 600 high asks for digits at least
    // 240 high. The last row asks for 0.3 only, because there the width of three digits is the
    // limit and not the height.
    QTest::addColumn<int>("classSize");
    QTest::addColumn<QSize>("size");    // empty: full screen
    QTest::addColumn<double>("digits"); // their least share of the window's height
    QTest::newRow("42 in a 4:3 window") << 42 << QSize(800, 600) << 0.4;
    QTest::newRow("42 at the smallest size") << 42 << QSize(640, 400) << 0.4;
    QTest::newRow("42 full screen") << 42 << QSize() << 0.4;
    QTest::newRow("42 on half a 16:9 screen") << 42 << QSize(960, 1050) << 0.4;
    QTest::newRow("99 in a 16:9 window") << 99 << QSize(1280, 720) << 0.4;
    QTest::newRow("999 in a 16:9 window") << 999 << QSize(1920, 1080) << 0.4;
    // Three digits in a narrow window: as large as the width lets them be.
    QTest::newRow("999 on half a 16:9 screen") << 999 << QSize(960, 1050) << 0.3;
}

void TestCallerWindow::numberFillsTheWindow()
{
    QFETCH(int, classSize);
    QFETCH(QSize, size);
    QFETCH(double, digits);
    Harness h;
    Settings::model().setAsRead(Settings::Key::ClassSize, classSize);
    CallerWindow *window = h.open();
    QVERIFY(window);
    // A QSize made without values is -1 by -1 and counts as empty, which is how a row asks for
    // full screen. The wait is for the geometry and not only for the state, since the sizes
    // measured below depend on the final one.
    if (size.isEmpty()) {
        press(window, Qt::Key_F11);
        QTRY_COMPARE(window->geometry(), window->screen()->geometry());
    } else {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
    }
    press(window, Qt::Key_Space);
    QTRY_VERIFY(window->currentNumber()->isVisible());

    QLabel *number = window->currentNumber();
    const QFontMetricsF metrics(number->font());
    // Whichever number it is: each digit reaches the height.
    for (char digit = '0'; digit <= '9'; ++digit) {
        // The height measured is that of the digit's ink. The font's own line height includes room
        // above and below that nobody sees and would let a number pass that looks too small.
        // Testing all ten digits makes the shortest one decide.
        const qreal height = metrics.tightBoundingRect(QString(QLatin1Char(digit))).height();
        QVERIFY2(height >= digits * window->height(),
                 qPrintable(QStringLiteral("%1 is %2 high in a window %3 high")
                                .arg(digit)
                                .arg(height)
                                .arg(window->height())));
    }
    // The widest number of the game fits, and nothing overlaps or leaves the window.
    const QString widest(QString::number(classSize).size(), QLatin1Char('8'));
    // The widest number is taken as one 8 for each digit of the class size, so 999 is measured as
    // 888 and 42 as 88. The label must hold it whichever number is on show now.
    QVERIFY(metrics.horizontalAdvance(widest) <= number->width());
    QVERIFY(metrics.tightBoundingRect(QStringLiteral("0123456789")).height() <= number->height());
    const QList<QWidget *> parts = {number, window->progress(), window->board(), window->history()};
    // Each pair is compared once: the inner loop starts after the outer one, so four parts give
    // six comparisons. A part that overlaps another is named in the message by its object name.
    for (int i = 0; i < parts.size(); ++i) {
        QVERIFY(window->rect().contains(parts[i]->geometry()));
        for (int j = i + 1; j < parts.size(); ++j)
            QVERIFY2(!parts[i]->geometry().intersects(parts[j]->geometry()),
                     qPrintable(parts[i]->objectName() + " overlaps " + parts[j]->objectName()));
    }
}

void TestCallerWindow::historyReachesTheNewestCall_data()
{
    // The third column says whether the list is expected to scroll. It is given outright, not
    // worked out from the size, so a change of layout that makes the calls scroll in a window
    // where they all used to fit shows up as a failure.
    QTest::addColumn<int>("classSize");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("25 at the opening size on a 1920 x 1080 screen: the whole game in view")
        << 25 << QSize(1536, 840) << false;
    // The board's digits come first: the calls scroll, at their size, for the rest.
    QTest::newRow("99 at the opening size on a 1920 x 1080 screen: scrolled to the newest")
        << 99 << QSize(1536, 840) << true;
    QTest::newRow("99 in the smallest window: scrolled to the newest")
        << 99 << QSize(640, 400) << true;
}

void TestCallerWindow::historyReachesTheNewestCall()
{
    QFETCH(int, classSize);
    QFETCH(QSize, size);
    QFETCH(bool, scrolls);
    Harness h;
    Settings::model().setAsRead(Settings::Key::ClassSize, classSize);
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    // The whole game is called through the window's own method, with no key events between the
    // calls. The list must end up at the newest call even when it has had no time to lay itself
    // out after each.
    for (int i = 0; i < classSize; ++i)
        window->callNext();
    QListWidget *history = window->history();
    QCOMPARE(history->count(), classSize);
    // An item the list has not laid out has an empty rectangle, and such a rectangle says nothing
    // about whether the call can be seen. It therefore counts as out of view. An item only partly
    // inside the viewport counts as out of view too.
    const auto inView = [history](int row) {
        const QRect item = history->visualItemRect(history->item(row));
        return !item.isEmpty() && history->viewport()->rect().contains(item);
    };
    QTRY_VERIFY(inView(classSize - 1));
    // Three things must agree: the newest call is in view, the scroll bar has somewhere to go only
    // if the row says so, and the first call is in view only if nothing scrolls.
    QCOMPARE(history->verticalScrollBar()->maximum() > 0, scrolls);
    QCOMPARE(inView(0), !scrolls);
}

void TestCallerWindow::everyCallShowsWhole()
{
    // Two-digit calls, then one of a single digit, the newest: each call still shows all
    // its digits.
    Harness h;
    // The order is fixed instead of shuffled so that the change from two digits to one comes at a
    // known call. The other numbers follow in ascending order, since the game needs each number
    // from 1 to 99 once.
    QVector<qint32> order{10, 11, 12, 4};
    for (qint32 number = 1; number <= 99; ++number)
        if (!order.contains(number))
            order << number;
    // The game is saved with no calls made and picked up by the window as a game to resume. That
    // is how a test gives the window an order of its choosing.
    QVERIFY(CallerGame::fromParts(99, order, 0)->save(h.gamePath()));
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->resize(1536, 840);
    QTRY_COMPARE(window->size(), QSize(1536, 840));
    for (int i = 0; i < 4; ++i) {
        press(window, Qt::Key_Space);
        // The events are let through after each call so that the list lays itself out at every
        // length, as it does in a classroom. Without this only the layout after the last call
        // would ever be made.
        QCoreApplication::processEvents();
    }
    QListWidget *history = window->history();
    QCOMPARE(historyTexts(*window), (QStringList{"10", "11", "12", "4"}));
    // The room each call's text has, as the list draws it: its rectangle less the margins.
    const int margins = 2 * (history->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // A list item's text loses the focus frame's margin and one pixel more on either side, so with
    // a style margin of 2 the text has 6 pixels less than the item. The measure below adds that
    // back; comparing the bare text would pass a number whose last digit is cut.
    const QFontMetrics metrics(history->font());
    for (int i = 0; i < history->count(); ++i) {
        QListWidgetItem *item = history->item(i);
        QVERIFY2(metrics.horizontalAdvance(item->text()) + margins <=
                     history->visualItemRect(item).width(),
                 qPrintable(item->text()));
    }
}

void TestCallerWindow::boardAndCallsReadAcrossTheRoom_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<QSize>("size");
    // The shapes of a projector's picture, at the sizes a caller that fills it has.
    QTest::newRow("42 on a 4:3 projector") << 42 << QSize(1024, 768);
    QTest::newRow("99 on a 4:3 projector") << 99 << QSize(1024, 768);
    QTest::newRow("99 on a 16:9 projector") << 99 << QSize(1366, 768);
    QTest::newRow("75 on a 16:10 screen") << 75 << QSize(1280, 800);
    QTest::newRow("25 on a 16:9 screen") << 25 << QSize(1920, 1080);
}

void TestCallerWindow::boardAndCallsReadAcrossTheRoom()
{
    QFETCH(int, classSize);
    QFETCH(QSize, size);
    Harness h;
    Settings::model().setAsRead(Settings::Key::ClassSize, classSize);
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    // Half the class is called, which for the smallest row, 25, still makes 12 calls. The check of
    // the last five further down needs at least that many, as it counts back from the end of the
    // list.
    for (int i = 0; i < classSize / 2; ++i)
        window->callNext();
    QCoreApplication::processEvents();

    // The board's digits, as its cells draw them, a thirtieth of the height at least.
    QWidget *cell = window->board()->cell(classSize);
    // The font is taken from the cell of the highest number. That number also has the most digits,
    // so if it fits its cell across, the shorter ones of the same font have room as well.
    const QFontMetricsF board(cell->font());
    for (char digit = '0'; digit <= '9'; ++digit) {
        const qreal height = board.tightBoundingRect(QString(QLatin1Char(digit))).height();
        // The divisor is written 30.0 so that the limit keeps its fraction: a height of 768 asks
        // for 25.6 pixels, where whole-number division would be content with 25.
        QVERIFY2(height >= window->height() / 30.0,
                 qPrintable(QStringLiteral("%1 is %2 high on the board").arg(digit).arg(height)));
    }
    QVERIFY(board.horizontalAdvance(QString::number(classSize)) <= cell->width());
    // The last five calls in view, at the board's size or larger.
    QListWidget *history = window->history();
    // The calls may be larger than the board but not smaller: they are what a class checks its
    // cards against. The comparison is of pixel sizes, so it holds whatever the resolution of the
    // screen.
    QVERIFY(history->font().pixelSize() >= cell->font().pixelSize());
    // With 49 calls this looks at rows 44 to 48. Each must lie wholly inside the viewport, and an
    // item without a rectangle fails rather than passes.
    for (int row = history->count() - 5; row < history->count(); ++row) {
        const QRect item = history->visualItemRect(history->item(row));
        QVERIFY2(!item.isEmpty() && history->viewport()->rect().contains(item),
                 qPrintable(QStringLiteral("call %1 is out of view").arg(row + 1)));
    }
}

void TestCallerWindow::speaksEachCall_data()
{
    // The columns part what is known at once from what is known late. Whether an engine is
    // installed can be seen when the window opens; whether it has voices or a sound output is
    // found only when it is made, and it is made only if speaking is wanted.
    QTest::addColumn<int>("setting");         // #SpeakNumbers
    QTest::addColumn<bool>("installed");      // a speech engine is installed
    QTest::addColumn<Speech::Status>("made"); // what the engine finds once made
    QTest::addColumn<QLocale>("voice");       // its language
    QTest::addColumn<bool>("checkByHand");    // the box is ticked once the window is open
    QTest::addColumn<bool>("speaks");
    QTest::addColumn<QString>("note"); // the start of the words beside the box
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const Speech::Status ready = Speech::Status::Ready;
    QTest::newRow("checked: each call is said")
        << 1 << true << ready << english << false << true << "";
    QTest::newRow("unchecked: nothing is said")
        << 0 << true << ready << english << false << false << "";
    QTest::newRow("ticked by hand: said from then on")
        << 0 << true << ready << english << true << true << "";
    QTest::newRow("a German voice: said in German words")
        << 1 << true << ready << QLocale(QLocale::German, QLocale::Germany) << false << true << "";
    // Without an engine nothing is made, so the status in this row plays no part; it only fills
    // the column. The note must come from the missing engine alone.
    QTest::newRow("no engine installed: off, disabled, and why")
        << 1 << false << ready << english << false << false
        << "No voice: no speech engine is installed";
    QTest::newRow("an engine without voices: off once made, and why")
        << 1 << true << Speech::Status::NoVoice << english << false << false
        << "No voice: the speech engine has no voices";
    QTest::newRow("no sound output: off once made, and why")
        << 1 << true << Speech::Status::NoSoundOutput << english << false << false
        << "No voice: there is no sound output";
    QTest::newRow("no sound output, ticked by hand: off again, and why")
        << 0 << true << Speech::Status::NoSoundOutput << english << true << false
        << "No voice: there is no sound output";
    QTest::newRow("an engine that cannot start: its own words")
        << 1 << true << Speech::Status::Failed << english << false << false
        << "No voice: the speech engine could not be started. The engine broke.";
}

void TestCallerWindow::speakNumbersBoxFollowsTheSetting_data()
{
    QTest::addColumn<bool>("engine");
    QTest::newRow("with a voice") << true;
    QTest::newRow("without a voice") << false;
}

void TestCallerWindow::speakNumbersBoxFollowsTheSetting()
{
    QFETCH(bool, engine);
    Harness h;
    // Set before the window opens, which finds out then whether an engine is there and turns the
    // box off if not.
    h.fakes.speech.installed = engine;
    CallerWindow *window = h.open();
    QVERIFY(window);
    QCheckBox *box = window->speakNumbersBox();
    QVERIFY(!box->isChecked());

    // A change of the setting made elsewhere shows in the box; without a voice it stays off.
    Settings::model().setAsRead(Settings::Key::SpeakNumbers, 1);
    // With an engine the box follows the setting; without one it stays unchecked though the
    // setting now says 1. The setting itself is left alone, so the same settings speak on a
    // computer that has a voice.
    QCOMPARE(box->isChecked(), engine);
    Settings::model().set(Settings::Key::SpeakNumbers, 0);
    QVERIFY(!box->isChecked());
    if (!engine)
        return;
    // And the box changes the setting, told once.
    QSignalSpy told(&Settings::model(), &SettingsModel::changed);
    // The spy is made only after the changes above, so it counts what this click causes. One
    // signal shows that the box sets the setting and the setting's own answer to the box does not
    // set it again.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QCOMPARE(Settings::SpeakNumbers, 1);
    QCOMPARE(told.count(), 1);
}

void TestCallerWindow::speaksEachCall()
{
    QFETCH(int, setting);
    QFETCH(bool, installed);
    QFETCH(Speech::Status, made);
    QFETCH(QLocale, voice);
    QFETCH(bool, checkByHand);
    QFETCH(bool, speaks);
    QFETCH(QString, note);
    Harness h;
    // The setting, the engine and its voices are all in place before the window opens. Set
    // afterwards, they would test a change during the game, which is another path through the
    // window.
    Settings::model().setAsRead(Settings::Key::SpeakNumbers, setting);
    h.fakes.speech.installed = installed;
    h.fakes.speech.made = made;
    h.fakes.speech.failure = QStringLiteral("The engine broke.");
    h.fakes.speech.installedVoices = {{QStringLiteral("Anna"), voice}};
    CallerWindow *window = h.open();
    QVERIFY(window);
    // The box is clicked only in the rows that want it ticked by hand. In the other rows nothing
    // but the setting decides whether the engine is made.
    QCheckBox *box = window->speakNumbersBox();
    if (checkByHand)
        QTest::mouseClick(box, Qt::LeftButton);
    // Checked from the settings, the engine is made once the window has shown.
    QTRY_COMPARE(h.fakes.speech.starts, installed && (setting == 1 || checkByHand) ? 1 : 0);
    // One rule ties box and note together: there is a note exactly when the box is disabled. A box
    // turned off without a reason, or a reason beside a box that works, fails in one of these
    // comparisons.
    QCOMPARE(box->isEnabled(), note.isEmpty());
    QCOMPARE(box->isChecked(), speaks);
    const QString shown = window->voiceNote()->text();
    // A row gives just the start of the note, because what follows may be longer advice. For the
    // rows without a note the text must be quite empty, since any text starts with an empty one.
    QVERIFY2(note.isEmpty() ? shown.isEmpty() : shown.startsWith(note), qPrintable(shown));
    QCOMPARE(window->voiceNote()->isVisible(), !note.isEmpty());
    // The tooltip says the same where there is no voice.
    QCOMPARE(box->toolTip(), note.isEmpty()
                                 ? QStringLiteral("Say each number aloud as it is called.")
                                 : window->voiceNote()->text());

    QStringList expected;
    // The expected words are made in every row, from the number just called and the voice's own
    // language, so the German row expects German words. Rows that do not speak simply compare with
    // an empty list afterwards.
    for (int i = 0; i < 5; ++i) {
        press(window, Qt::Key_Space);
        expected << spokenNumber(*window->game().current(), voice);
    }
    press(window, Qt::Key_Backspace); // taking a call back says nothing
    // Because the undo comes before this comparison, a word said on taking a call back would make
    // the list one longer than the five expected.
    QCOMPARE(h.fakes.speech.said, speaks ? expected : QStringList());
    // A computer without a voice keeps the choice for one that has.
    QCOMPARE(Settings::SpeakNumbers, checkByHand ? 1 : setting);
}

void TestCallerWindow::voiceIsMadeOnlyWhenWanted()
{
    Harness h;
    Settings::model().setAsRead(Settings::Key::SpeakNumbers, 0);
    CallerWindow *window = h.open();
    QVERIFY(window);
    press(window, Qt::Key_Space);
    // A start put off to the event loop would come during this wait. Looking at the count straight
    // after the key would miss it and prove nothing.
    QTest::qWait(20);
    QCOMPARE(h.fakes.speech.starts, 0);
    QVERIFY(window->speakNumbersBox()->isEnabled());
    QTest::mouseClick(window->speakNumbersBox(), Qt::LeftButton);
    QCOMPARE(h.fakes.speech.starts, 1);
    window->close();
    // The window may be gone only after the event loop has run, so this waits until the
    // application no longer knows it before a second harness takes over the shared settings.
    QTRY_VERIFY(!h.app.openInstance<CallerWindow>());

    // Checked in the settings: made once the window has shown, not while it opens.
    Harness again;
    Settings::model().setAsRead(Settings::Key::SpeakNumbers, 1);
    again.app.route(QStringLiteral("FileBingoCaller"), nullptr);
    // The window is asked for directly and the count read before the test gives the event loop a
    // turn. It must still be 0 while the box is already checked; the wait two lines on then lets
    // the start happen.
    window = again.app.openInstance<CallerWindow>();
    QVERIFY(window);
    QCOMPARE(again.fakes.speech.starts, 0);
    QVERIFY(window->speakNumbersBox()->isChecked());
    QTRY_COMPARE(again.fakes.speech.starts, 1);
}

void TestCallerWindow::voiceLostWhileSpeaking()
{
    Harness h;
    Settings::model().setAsRead(Settings::Key::SpeakNumbers, 1);
    CallerWindow *window = h.open();
    QVERIFY(window);
    QTRY_COMPARE(h.fakes.speech.starts, 1);
    press(window, Qt::Key_Space);
    QCOMPARE(h.fakes.speech.said.size(), 1);
    QVERIFY(window->voiceNote()->text().isEmpty());

    // The sound server goes away in the middle of the lesson.
    h.fakes.speech.fail(Speech::Status::NoSoundOutput);
    // The failure arrives on its own, with no action in the window. The box must at once read as
    // it would have if the engine had failed when made: unchecked, disabled and with the reason
    // beside it.
    QVERIFY(!window->speakNumbersBox()->isChecked());
    QVERIFY(!window->speakNumbersBox()->isEnabled());
    QVERIFY(window->voiceNote()->text().startsWith(
        QLatin1String("No voice: there is no sound output")));
    QVERIFY(window->voiceNote()->isVisible());
    // The game must not depend on the voice: this call raises the count to 2 while the number of
    // things said stays at 1. The setting also stays at 1, because losing the sound is not the
    // teacher's choice.
    press(window, Qt::Key_Space);
    QCOMPARE(h.fakes.speech.said.size(), 1);
    QCOMPARE(window->game().calledCount(), 2);
    QCOMPARE(Settings::SpeakNumbers, 1);

    // Closed, the window hears no more of the voice.
    const QPointer<CallerWindow> closed = window;
    window->close();
    QTRY_VERIFY(closed.isNull());
    // The speech service outlives the window, so a handler still registered would be called for a
    // window that has been deleted. Waiting for the pointer to clear first makes sure the window's
    // end has really taken place.
    QVERIFY(!h.fakes.speech.hasStatusHandler());
}

void TestCallerWindow::voiceNoteLiesBesideTheBox_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest") << QSize(640, 400);
    QTest::newRow("a laptop's") << QSize(1093, 614);
    QTest::newRow("a projector's") << QSize(1536, 840);
}

void TestCallerWindow::voiceNoteLiesBesideTheBox()
{
    QFETCH(QSize, size);
    Harness h;
    h.fakes.speech.installed = false;
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    QLabel *note = window->voiceNote();
    QVERIFY(note->isVisible());
    // A widget's geometry is given in its parent's coordinates, so the room it must stay in is a
    // rectangle at 0, 0 of the parent's size and not the parent's own geometry.
    const QRect shown = note->geometry();
    QVERIFY(QRect(QPoint(0, 0), note->parentWidget()->size()).contains(shown));
    // Whole, on lines of its own room, and over no control, the board or the calls.
    QVERIFY(note->heightForWidth(shown.width()) <= shown.height());
    for (QWidget *other : std::initializer_list<QWidget *>{
             window->callNextButton(), window->undoButton(), window->newGameButton(),
             window->speakNumbersBox(), window->board(), window->history()})
        QVERIFY2(!shown.intersects(other->geometry()), qPrintable(other->objectName()));
    // Beside the box: on its row, or just above it, ending where it ends.
    const QRect box = window->speakNumbersBox()->geometry();
    // The note may share the box's row or lie above it, but no further than one height of the box.
    // The last check accepts a note that ends less than 40 pixels from the box's left edge, or one
    // that reaches at least to the box's right edge.
    QVERIFY(shown.bottom() >= box.top() - box.height());
    QVERIFY(shown.top() <= box.bottom());
    QVERIFY(qAbs(shown.right() - box.left()) < 40 || shown.right() >= box.right());

    press(window, Qt::Key_F11);
    QTRY_VERIFY(window->isFullScreen());
    QVERIFY(!note->isVisible());
}

void TestCallerWindow::speakNumbersIsRemembered_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("checked");
    QTest::newRow("an older file without it: unchecked")
        << QByteArray("#ClassSize 42\n#BatchSize 1\n") << false;
    QTest::newRow("saved on") << QByteArray("#ClassSize 42\n#BatchSize 1\n#SpeakNumbers 1\n")
                              << true;
    QTest::newRow("saved off") << QByteArray("#ClassSize 42\n#BatchSize 1\n#SpeakNumbers 0\n")
                               << false;
}

void TestCallerWindow::speakNumbersIsRemembered()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, checked);
    FakeServices fakes;
    // The file is written before the application starts, since the start is what reads it. The
    // harness is not used here for that reason: the test needs the folders before there is an
    // application.
    writeFile(Settings::settingsFilePath(fakes.folders), settings);
    App app(fakes.services());
    // The action for quitting is replaced by one that does nothing, so that a window closing in
    // this test cannot end the whole test program.
    app.setQuitAction([] {});
    app.start();
    app.route(MenuItem::FileBingoCaller, nullptr);
    CallerWindow *window = app.openInstance<CallerWindow>();
    QVERIFY(window);
    QCOMPARE(window->speakNumbersBox()->isChecked(), checked);

    QTest::mouseClick(window->speakNumbersBox(), Qt::LeftButton);
    // Saves at once instead of waiting for the delay after a change. The line looked for has a
    // line end on both sides, so that it must be a whole line of the file, and its value is the
    // opposite of the one the window opened with.
    app.saveSettings();
    QVERIFY(readFile(Settings::settingsFilePath(fakes.folders))
                .contains(checked ? "\n#SpeakNumbers 0\n" : "\n#SpeakNumbers 1\n"));
}

void TestCallerWindow::voiceListFillsOnceMade()
{
    Harness h;
    // The order matters: the engine's first voice is French and the English ones come last. A list
    // that merely repeated the engine's order, or an engine left with its first voice, would be
    // seen below.
    h.fakes.speech.installedVoices = {Marie, Anna, Hans, Kal, Fiona};
    CallerWindow *window = h.open();
    QVERIFY(window);
    QComboBox *list = window->voiceChoice();
    // Before the box is ticked no engine is made, not even to fill the list, nor when the
    // voice remembered changes: the list shows that voice, and cannot be chosen from.
    QVERIFY(list->isVisible());
    QVERIFY(!list->isEnabled());
    QCOMPARE(itemTexts(list), QStringList{"Default voice"});
    Settings::model().setText(Settings::TextKey::Voice, QStringLiteral("de_DE Hans"));
    // The stored text names a locale and a voice, and the list can show both in readable form
    // without asking the engine. So the choice can be seen while speaking is off.
    QCOMPARE(itemTexts(list), QStringList{"Hans — Deutsch"});
    press(window, Qt::Key_Space);
    QTest::qWait(20);
    QCOMPARE(h.fakes.speech.starts, 0);
    // The list shows an entry, but it is a picture of the setting and not an offer. Code that
    // takes the list's index for an index into the offered voices must keep this state in mind.
    QVERIFY(window->offeredVoices().isEmpty());
    // Emptied again, so that the engine made by the click below starts without a remembered voice
    // and the choice by language can be seen.
    Settings::model().setText(Settings::TextKey::Voice, QString());

    // Made: the program's language first (English here), then the others, each with its
    // language in its own words; the engine's voice for the program's language speaks.
    QTest::mouseClick(window->speakNumbersBox(), Qt::LeftButton);
    QCOMPARE(h.fakes.speech.starts, 1);
    QVERIFY(list->isEnabled());
    // From the engine's Marie, Anna, Hans, Kal, Fiona the list makes Kal, Fiona, Anna, Hans,
    // Marie: both English voices move to the front and the French one goes from first to last.
    QCOMPARE(window->offeredVoices(), (QList<SpeechVoice>{Kal, Fiona, Anna, Hans, Marie}));
    QCOMPARE(itemTexts(list),
             (QStringList{"kal — American English", "Fiona — British English", "Anna — Deutsch",
                          "Hans — Deutsch", "Marie — français"}));
    QCOMPARE(h.fakes.speech.voice(), Kal);
    QCOMPARE(list->currentText(), QStringLiteral("kal — American English"));
    // A screen reader on Linux names a list by what it shows: the description says what it is.
    QCOMPARE(list->accessibleName(), QStringLiteral("Voice"));
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Description),
             QStringLiteral("The voice that says each call"));
    // Made for the list alone, never more than once.
    QCOMPARE(h.fakes.speech.starts, 1);
}

void TestCallerWindow::voiceSpeaksAtFirst_data()
{
    QTest::addColumn<QList<SpeechVoice>>("voices"); // the engine's; it starts with the first
    QTest::addColumn<QString>("remembered");        // #Voice
    QTest::addColumn<bool>("german");               // the program speaks German
    QTest::addColumn<SpeechVoice>("speaks");
    QTest::addColumn<bool>("gone"); // the voice remembered is gone, and the list says so
    // The engine starts with the first of these, Marie, who speaks neither English nor German.
    // Where Kal or Anna is expected, the window must therefore have changed the voice itself.
    const QList<SpeechVoice> voices{Marie, Anna, Hans, Kal, Fiona};
    QTest::newRow("none chosen: the engine's own voice for English")
        << voices << "" << false << Kal << false;
    // Here the engine already starts with an English voice, and it is kept though Kal is English
    // too. The last row has the same two voices first, but there a voice is remembered that is
    // gone, and Kal speaks instead.
    QTest::newRow("none chosen, the engine's own voice English: kept")
        << QList<SpeechVoice>{Fiona, Kal, Anna} << "" << false << Fiona << false;
    QTest::newRow("none chosen, in German: the engine's own German voice")
        << voices << "" << true << Anna << false;
    QTest::newRow("none chosen, no voice of the program's language: the engine's own")
        << QList<SpeechVoice>{Marie, Anna} << "" << false << Marie << false;
    QTest::newRow("the voice remembered") << voices << "de_DE Hans" << false << Hans << false;
    QTest::newRow("a voice of another language remembered")
        << voices << "fr_FR Marie" << true << Marie << false;
    QTest::newRow("remembered by its name alone, as typed into the file")
        << voices << "Hans" << false << Hans << false;
    // The name and the language agree but the country does not: Hans is stored for Austria and
    // offered for Germany. He is still the same voice, and the list must not call him gone.
    QTest::newRow("remembered in a language the engine now gives it another country")
        << voices << "de_AT Hans" << false << Hans << false;
    QTest::newRow("remembered, gone: the engine's own voice for English")
        << voices << "de_DE Greta" << false << Kal << true;
    QTest::newRow("remembered, gone, in German: the engine's own German voice")
        << voices << "en_US rms" << true << Anna << true;
    QTest::newRow("remembered, gone, though the engine's voice is of the language")
        << QList<SpeechVoice>{Fiona, Kal} << "en_GB Greta" << false << Kal << true;
}

void TestCallerWindow::voiceSpeaksAtFirst()
{
    QFETCH(QList<SpeechVoice>, voices);
    QFETCH(QString, remembered);
    QFETCH(bool, german);
    QFETCH(SpeechVoice, speaks);
    QFETCH(bool, gone);
    // A failed QCOMPARE or QVERIFY returns from the function on the spot, so a line at its end
    // might never run. The destructor does, and the next test starts in the test's own language
    // whatever happened here.
    struct TestLanguageAtTheEnd {
        ~TestLanguageAtTheEnd() { installTestTranslations(); }
    } english;
    // The language is installed before the window is made, because both its texts and its choice
    // of a first voice depend on the language of the program.
    if (german)
        Translations::install(QLocale(QLocale::German, QLocale::Germany));
    Harness h;
    h.fakes.speech.installedVoices = voices;
    Settings::model().setAsRead(Settings::Key::SpeakNumbers, 1);
    Settings::model().setText(Settings::TextKey::Voice, remembered);
    CallerWindow *window = h.open();
    QVERIFY(window);
    QTRY_COMPARE(h.fakes.speech.starts, 1);
    QCOMPARE(h.fakes.speech.voice(), speaks);
    QComboBox *list = window->voiceChoice();
    // The list's index must point at the speaking voice among those offered. Comparing the voice
    // rather than its text also finds a list whose entries and voices have got out of step.
    QCOMPARE(window->offeredVoices().value(list->currentIndex()), speaks);
    // The voices of the program's language first.
    const QLocale::Language program = german ? QLocale::German : QLocale::English;
    const QList<SpeechVoice> offered = window->offeredVoices();
    QCOMPARE(offered.size(), voices.size());
    // Looking at neighbours is enough: the program's language comes first as long as no voice of
    // it follows one of another language. Kal, Anna, Marie passes; Anna, Kal fails at the first
    // pair. With no voice of the language, no pair can fail.
    for (int i = 1; i < offered.size(); ++i)
        QVERIFY(offered[i - 1].locale.language() == program ||
                offered[i].locale.language() != program);
    // A voice gone is said quietly, by the list: no message, and the choice stays for a
    // computer that has the voice.
    QCOMPARE(list->toolTip().contains(QStringLiteral("is not on this computer")) ||
                 list->toolTip().contains(QStringLiteral("Computer nicht vorhanden")),
             gone);
    QCOMPARE(h.fakes.dialogs.messages, QStringList());
    QVERIFY(h.fakes.dialogs.dialogs.isEmpty());
    QVERIFY(window->voiceNote()->text().isEmpty());
    // The remembered text must be as it was, letter for letter, even where another voice is
    // speaking. Writing the substitute back would lose the choice for good.
    QCOMPARE(Settings::model().text(Settings::TextKey::Voice), remembered);

    // Each number in the words of the voice's language.
    press(window, Qt::Key_Space);
    QCOMPARE(h.fakes.speech.saidIn, QList<SpeechVoice>{speaks});
    QCOMPARE(h.fakes.speech.said,
             QStringList{spokenNumber(*window->game().current(), speaks.locale)});
}

void TestCallerWindow::chosenVoiceIsRemembered()
{
    // Declared outside the block so that it outlives the first application. What the first run
    // saved is the only thing handed to the runs further down.
    QByteArray saved;
    {
        FakeServices fakes;
        fakes.speech.installedVoices = {Kal, Fiona, Anna, Marie};
        writeFile(Settings::settingsFilePath(fakes.folders), "#ClassSize 42\n#SpeakNumbers 1\n");
        App app(fakes.services());
        app.setQuitAction([] {});
        app.start();
        app.route(MenuItem::FileBingoCaller, nullptr);
        CallerWindow *window = app.openInstance<CallerWindow>();
        QVERIFY(window);
        window->activateWindow();
        // The test uses the real keyboard focus, and QApplication::focusWidget gives one only in
        // an active window. Without the wait the loop that presses Tab might never find the list.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(window->voiceChoice()->isEnabled());
        // Kal speaks because his language is the program's, not because he was chosen. The check
        // that follows, that the file has no word of a voice, keeps the two apart.
        QCOMPARE(fakes.speech.voice(), Kal);
        window->callNext();
        QCOMPARE(fakes.speech.said.last(), spokenNumber(*window->game().current(), Kal.locale));
        // Nothing chosen yet: the file is as it was.
        app.saveSettings();
        QVERIFY(!readFile(Settings::settingsFilePath(fakes.folders)).contains("Voice"));

        // By the keyboard: Tab to the list, and the arrow down past Fiona to Anna.
        while (QApplication::focusWidget() != window->voiceChoice())
            press(window, Qt::Key_Tab);
        QCOMPARE(window->voiceChoice()->currentText(), QStringLiteral("kal — American English"));
        // An arrow key changes the list without opening it, and the voice changes with it at once.
        // Going past Fiona shows that each step takes effect and not just the last.
        press(window, Qt::Key_Down);
        QCOMPARE(fakes.speech.voice(), Fiona);
        press(window, Qt::Key_Down);
        QCOMPARE(window->voiceChoice()->currentText(), QStringLiteral("Anna — Deutsch"));
        QCOMPARE(fakes.speech.voice(), Anna);
        // The next number is said in it, in its words.
        window->callNext();
        QCOMPARE(fakes.speech.saidIn.last(), Anna);
        QCOMPARE(fakes.speech.said.last(), spokenNumber(*window->game().current(), Anna.locale));
        // Kept a moment later, as every setting is.
        QVERIFY(app.saveWaiting());
        QTRY_VERIFY_WITH_TIMEOUT(!app.saveWaiting(), 5 * App::SaveDelay);
        saved = readFile(Settings::settingsFilePath(fakes.folders));
        QVERIFY2(saved.endsWith("\n#Voice de_DE Anna\n"), saved.constData());
        QVERIFY(window->close());
    }
    // The settings belong to the whole process and not to an application. Without this the next
    // application would find the voice already in memory, and reading it from the file would not
    // be tested.
    Settings::resetToStart();

    // The next opening, with the voice still there, and then without it.
    for (bool installed : {true, false}) {
        // Both rounds begin from the same saved file, with services and an application of their
        // own, and differ only in whether Anna is installed. The other three voices are the same,
        // so any difference comes from her.
        FakeServices fakes;
        fakes.speech.installedVoices = {Kal, Fiona, Marie};
        if (installed)
            fakes.speech.installedVoices << Anna;
        writeFile(Settings::settingsFilePath(fakes.folders), saved);
        App app(fakes.services());
        app.setQuitAction([] {});
        app.start();
        app.route(MenuItem::FileBingoCaller, nullptr);
        CallerWindow *window = app.openInstance<CallerWindow>();
        QVERIFY(window);
        QTRY_COMPARE(fakes.speech.starts, 1);
        // With Anna gone Kal speaks, as he did before anything was chosen. The file is
        // nevertheless saved with Anna's name in it, which the comparison after the save confirms.
        QCOMPARE(fakes.speech.voice(), installed ? Anna : Kal);
        QCOMPARE(window->voiceChoice()->currentText(),
                 installed ? QStringLiteral("Anna — Deutsch")
                           : QStringLiteral("kal — American English"));
        // Gone, the choice is kept for the computer that has the voice.
        app.saveSettings();
        QVERIFY(
            readFile(Settings::settingsFilePath(fakes.folders)).endsWith("\n#Voice de_DE Anna\n"));
        QVERIFY(window->close());
        Settings::resetToStart();
    }
}

void TestCallerWindow::voiceListLiesBesideTheBox_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest") << QSize(640, 400);
    QTest::newRow("a laptop's") << QSize(1093, 614);
    QTest::newRow("a projector's") << QSize(1536, 840);
}

void TestCallerWindow::voiceListLiesBesideTheBox()
{
    QFETCH(QSize, size);
    Harness h;
    // Names as long as speech-dispatcher's voices have.
    h.fakes.speech.installedVoices = {
        {QStringLiteral("Armenian (East Armenia)+Half-LifeAnnouncementSystem"),
         QLocale(QLocale::Armenian, QLocale::Armenia)},
        {QStringLiteral("English (America, New York City)+RicishayMax2"),
         QLocale(QLocale::English, QLocale::UnitedStates)},
        Kal};
    Settings::model().setAsRead(Settings::Key::SpeakNumbers, 1);
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    QTRY_VERIFY(window->voiceChoice()->isEnabled());
    // Whatever the list does of itself after its voices came.
    QTest::qWait(100);
    const QRect list = window->voiceChoice()->geometry();
    const QRect box = window->speakNumbersBox()->geometry();
    // On the box's row, just after it, inside the window and over nothing else.
    QCOMPARE(list.top(), box.top());
    QVERIFY(list.left() > box.right());
    QVERIFY(list.left() - box.right() < 40);
    QVERIFY(QRect(QPoint(0, 0), window->centralWidget()->size()).contains(list));
    for (QWidget *other : window->controlRow())
        if (other != window->voiceChoice())
            QVERIFY2(!list.intersects(other->geometry()), qPrintable(other->objectName()));
    for (QWidget *other : std::initializer_list<QWidget *>{window->board(), window->history()})
        QVERIFY2(!list.intersects(other->geometry()), qPrintable(other->objectName()));
    // Wide enough to tell the voices apart, and no wider than a fifth of the window where
    // their names are long.
    const QSize content = window->centralWidget()->size();
    // Both limits come from the layout's own rule: at least twelve times the controls' type, and
    // otherwise at most a fifth of the width, which is 307 pixels for content 1536 wide. In a
    // small window the first can exceed the second, and then it is the limit both ways.
    const int least = 12 * CallerLayout::controlPixels(content.height());
    QVERIFY(list.width() >= least);
    QVERIFY2(list.width() <= qMax(least, content.width() / 5),
             qPrintable(QString::number(list.width())));

    press(window, Qt::Key_F11);
    QTRY_VERIFY(window->isFullScreen());
    QVERIFY(!window->voiceChoice()->isVisible());
}

void TestCallerWindow::keysInAList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("acts"); // empty: the letter picks in the list
    // Two lists and five keys make ten rows. K and F are kept because they are the first letters
    // of voices and F also of a pattern, while A, S and C belong to the caller.
    for (const char *list : {"Pattern", "Voice"}) {
        QTest::addRow("A in the list of %s: Auto Call", list)
            << QString(list) << int(Qt::Key_A) << "auto call";
        QTest::addRow("S in the list of %s: Speak Numbers", list)
            << QString(list) << int(Qt::Key_S) << "speak";
        QTest::addRow("C in the list of %s: Check Card", list)
            << QString(list) << int(Qt::Key_C) << "check card";
        QTest::addRow("K in the list of %s: picks in it", list)
            << QString(list) << int(Qt::Key_K) << "";
        QTest::addRow("F in the list of %s: picks in it", list)
            << QString(list) << int(Qt::Key_F) << "";
    }
}

void TestCallerWindow::keysInAList()
{
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(QString, acts);
    Harness h;
    h.fakes.speech.installedVoices = {Fiona, Kal, Anna};
    Settings::model().setAsRead(Settings::Key::SpeakNumbers, 1);
    CallerWindow *window = h.open();
    QVERIFY(window);
    // A disabled list is passed over by Tab, and the loop below would then press Tab for ever.
    // Waiting for the voice to be made comes first for that reason.
    QTRY_VERIFY(window->voiceChoice()->isEnabled());
    window->callNext();
    // The list is found by its object name, which the row gives. The visible names are not used,
    // so the test does not depend on the language.
    auto *target = window->findChild<QComboBox *>(list);
    QVERIFY(target);
    const QString before = target->currentText();
    while (QApplication::focusWidget() != target)
        press(window, Qt::Key_Tab);
    press(window, Qt::Key(key));
    // The caller's own letters act as anywhere; another letter picks in the list, by the
    // first letters of what it offers.
    QCOMPARE(window->autoCalling(), acts == QLatin1String("auto call"));
    QCOMPARE(window->speakNumbersBox()->isChecked(), acts != QLatin1String("speak"));
    QCOMPARE(Settings::SpeakNumbers, acts == QLatin1String("speak") ? 0 : 1);
    QCOMPARE(bool(window->checkCardWindow()), acts == QLatin1String("check card"));
    if (!acts.isEmpty())
        QCOMPARE(target->currentText(), before);
    else if (list == QLatin1String("Voice"))
        QCOMPARE(h.fakes.speech.voice(), key == Qt::Key_K ? Kal : Fiona);
    else
        QCOMPARE(target->currentText(),
                 key == Qt::Key_F ? QStringLiteral("Four Corners") : QStringLiteral("Any Line"));
    // The focus stays on the list for four of the keys. Check Card is left out because it opens a
    // window of its own, which may take the focus.
    if (acts != QLatin1String("check card"))
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(target));
    // Stops the calls so that no timer is left running when the harness goes.
    if (acts == QLatin1String("auto call"))
        window->toggleAutoCall();
}

void TestCallerWindow::newGameAsksFirst_data()
{
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<bool>("fresh");
    // The answer in this row is to cancel, yet a new game is expected: since nothing has been
    // called, no question is asked and the answer lies unused.
    QTest::newRow("nothing called: no question") << 0 << int(Dialogs::CancelButton) << "" << true;
    QTest::newRow("numbers called, Yes: a new game")
        << 5 << int(Dialogs::ActionButton)
        << "Start a new game? The 5 numbers called so far will be cleared." << true;
    QTest::newRow("numbers called, No: the game goes on")
        << 5 << int(Dialogs::CancelButton)
        << "Start a new game? The 5 numbers called so far will be cleared." << false;
    QTest::newRow("one number called")
        << 1 << int(Dialogs::ActionButton)
        << "Start a new game? The 1 number called so far will be cleared." << true;
}

void TestCallerWindow::newGameAsksFirst()
{
    QFETCH(int, calls);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, fresh);
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
    for (int i = 0; i < calls; ++i)
        window->callNext();
    // A copy of the whole game, so that for the answer No the order still to come is compared as
    // well as the calls already made.
    const CallerGame before = window->game();
    h.fakes.dialogs.answers = {Dialogs::Button(answer)};
    Settings::model().setAsRead(Settings::Key::ClassSize, 30); // the arrows moved meanwhile

    QTest::mouseClick(window->newGameButton(), Qt::LeftButton);
    if (question.isEmpty()) {
        QVERIFY(h.fakes.dialogs.dialogs.isEmpty());
    } else {
        QCOMPARE(h.fakes.dialogs.dialogs.size(), 1);
        QCOMPARE(h.fakes.dialogs.dialogs.first().message, question);
        QVERIFY(h.fakes.dialogs.dialogs.first().yesNo);
    }
    // The class size was changed to 30 after the window had opened with 42. A new game takes the
    // size of the moment, a refused one keeps its 42 and the rest of itself.
    if (fresh) {
        QCOMPARE(window->game().calledCount(), 0);
        QCOMPARE(window->game().classSize(), 30);
    } else {
        QCOMPARE(window->game(), before);
    }
    QCOMPARE(shownWrongly(*window), QString());
    CallerGame saved;
    // The saved game is compared in every row, so a new game must be on the disk as soon as it is
    // begun, and a refused one must not have touched the file.
    QCOMPARE(CallerGame::load(h.gamePath(), &saved), CallerGame::Saved::Read);
    QCOMPARE(saved, window->game());
}

void TestCallerWindow::newGameQuestionDefaultsToNo()
{
    // Through the real message box: a teacher pressing Return out of habit keeps the game.
    QtDialogs realDialogs;
    // The fake dialogs cannot show which button a real message box would choose on Return, so the
    // harness is given the real ones here.
    Harness h(&realDialogs);
    CallerWindow *window = h.open();
    QVERIFY(window);
    for (int i = 0; i < 4; ++i)
        window->callNext();
    const CallerGame before = window->game();

    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString text;
    // The watcher has to exist before newGame is called, because that call does not come back
    // until the box has been answered. It notes what the box looked like and then presses the key;
    // the checks wait until the box is gone.
    BoxWatcher user([&](QMessageBox *box) {
        buttons = box->standardButtons();
        defaultButton = box->standardButton(box->defaultButton());
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    window->newGame();
    // Makes sure a box was met at all. Without it a game that was kept because no question was
    // asked would look like a game kept by the default button.
    QVERIFY(user.answered);
    QCOMPARE(text,
             QStringLiteral("Start a new game? The 4 numbers called so far will be cleared."));
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(defaultButton, QMessageBox::No);
    QCOMPARE(window->game(), before);
}

void TestCallerWindow::gameKeepsItsClassSize()
{
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
    for (int i = 0; i < 3; ++i)
        window->callNext();
    const CallerGame game = window->game();
    // The change comes before the window closes and opens again, so 42 and 30 compete at the next
    // opening. The saved game must win: its cards are already in the pupils' hands.
    Settings::model().setAsRead(Settings::Key::ClassSize, 30);
    QVERIFY(window->close());

    window = h.open();
    QVERIFY(window);
    QCOMPARE(window->game(), game);
    QCOMPARE(window->classLabel()->text(), QStringLiteral("Class of 42"));
    QCOMPARE(shownWrongly(*window), QString());

    // A class size no list holds (only a hand-edited file gets one) starts no game.
    Settings::model().setAsRead(Settings::Key::ClassSize, 0);
    // The answer is ready in case the three calls lead to a question. What must stop the new game
    // is the message about the class size, and the old game has to be unharmed after it.
    h.fakes.dialogs.answers = {Dialogs::ActionButton};
    window->newGame();
    QCOMPARE(h.fakes.dialogs.messages.size(), 1);
    QCOMPARE(window->game(), game);
}

void TestCallerWindow::resumesAfterACrash()
{
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
    for (int i = 0; i < 5; ++i)
        window->callNext();
    // Five calls and one taken back leave four. The state saved last is thus the result of an
    // undo, which must reach the disk just as a call does.
    window->undoLast();
    const CallerGame game = window->game();
    // Gone without closing, as a crash or a power cut leaves it.
    delete window;

    Harness after;
    // QFile::copy makes no folders, so the one for the game has to be there first. The second
    // harness has folders of its own, and the copied file is all it knows of the first game.
    QVERIFY(QDir().mkpath(QFileInfo(after.gamePath()).absolutePath()));
    QVERIFY(QFile::copy(h.gamePath(), after.gamePath()));
    window = after.open();
    QVERIFY(window);
    QCOMPARE(window->game(), game);
    QCOMPARE(window->status()->text(), QString());
    QCOMPARE(shownWrongly(*window), QString());
    press(window, Qt::Key_Space);
    QCOMPARE(window->game().calls().mid(0, 4), game.calls());
    // The fifth place of the order holds the number that was taken back before the crash, so it is
    // the next to be called. A resumed game that shuffled what was left would fail here most of
    // the time.
    QCOMPARE(*window->game().current(), game.order().at(4));
}

void TestCallerWindow::damagedGameIsSaidOnce()
{
    Harness h;
    const QByteArray settings("#ClassSize 42\n#BatchSize 5\n");
    writeFile(Settings::settingsFilePath(h.fakes.folders), settings);
    h.app.loadSettings();
    // The file can be read but is no game: the order for a class of 3 names 2 twice and 3 not at
    // all. The reader must check that the order is complete, not only that there are three
    // numbers.
    writeFile(h.gamePath(), "#GameClassSize 3\n#GameOrder 2 2 1\n#GameCalled 1\n");
    CallerWindow *window = h.open();
    QVERIFY(window);
    QCOMPARE(window->status()->text(), CallerWindow::damagedGameMessage());
    // The size comes from the settings and not from the damaged file, which says 3. A number taken
    // from a file that has just been found wrong would be no better than the rest of it.
    QCOMPARE(window->game().classSize(), 42);
    QCOMPARE(window->game().calledCount(), 0);
    QVERIFY(h.fakes.dialogs.messages.isEmpty());
    QCOMPARE(shownWrongly(*window), QString());

    // Said until the game goes on, and not again at the next opening.
    press(window, Qt::Key_Space);
    // The call has been saved over the damaged file, so the message has nothing more to tell. The
    // second opening shows the same from the other side: it finds the game with its one call.
    QCOMPARE(window->status()->text(), QString());
    QVERIFY(window->close());
    window = h.open();
    QVERIFY(window);
    QCOMPARE(window->status()->text(), QString());
    QCOMPARE(window->game().calledCount(), 1);
    QCOMPARE(readFile(Settings::settingsFilePath(h.fakes.folders)), settings);
}

void TestCallerWindow::unsavedGameIsSaid_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason"); // as the window gives it
    // True only where the fault stands in the place of the saved game and cannot be read as one. A
    // dangling link looks like no file at all, and so there is no damaged game to speak of.
    QTest::addColumn<bool>("damaged");   // the fault also keeps the saved game from being read
    QTest::newRow("read-only preferences folder") << "read-only folder"
                                                  << "Permission denied" << false;
    QTest::newRow("read-only game file") << "read-only file"
                                         << "vantrell-game.txt is read-only" << false;
    QTest::newRow("a folder named vantrell-game.txt") << "folder"
                                                      << "vantrell-game.txt is a folder" << true;
    QTest::newRow("a dangling link") << "dangling link"
                                     << "No such file or directory" << false;
    QTest::newRow("the disk full") << "full disk"
                                   << "No space left on device" << false;
}

void TestCallerWindow::unsavedGameIsSaid()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QFETCH(bool, damaged);
    Harness h;
    const QString root = h.fakes.folders.root.path();
    const QString folder = h.fakes.folders.preferences;
    const QString path = h.gamePath();
    // Declared after the harness, and so destroyed before it: the small file system goes before
    // the folders it lies in. The user declared further down goes earlier still.
    std::unique_ptr<FullFileSystem> disk;
    if (fault == "full disk") {
        // Not every computer lets a test mount a file system of its own. There the row is skipped
        // with the reason rather than failed, since it says nothing about the window.
        VANTRELL_SKIP_IF(FullFileSystem::unavailable());
        disk = std::make_unique<FullFileSystem>(folder);
        QVERIFY(disk->mounted());
    }
    // A game of two calls saved before the fault, where the fault leaves a file.
    CallerGame before = CallerGame::shuffled(42);
    before.callNext();
    before.callNext();
    // For a folder or a dangling link the fault itself takes the place of the file, so no game can
    // be saved there first. This also decides the count the window starts from: two calls in the
    // other rows, none in these.
    const bool savedBefore = fault != "folder" && fault != "dangling link";
    if (savedBefore)
        QVERIFY(before.save(path));
    QVERIFY(QDir().mkpath(folder));
    std::unique_ptr<OrdinaryUser> user;
    if (fault.startsWith("read-only")) {
        // Permissions do not hold back a process with a superuser's rights, so the read-only rows
        // act as an ordinary user. Where that cannot be arranged the rows are skipped.
        user = std::make_unique<OrdinaryUser>(root);
        VANTRELL_SKIP_IF(user->problem());
    }
    // The fault is set and later mended on the same path: the folder that holds the game in one
    // row, the game's own file or its place in the others. Without leave to execute, a folder
    // could not even be entered, which would be another fault.
    const QString faulty = fault == "read-only folder" ? folder : path;
    if (fault.startsWith("read-only"))
        QVERIFY(QFile::setPermissions(faulty, QFile::ReadOwner | QFile::ExeOwner));
    else if (fault == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (fault == "dangling link")
        QVERIFY(QFile::link(QDir(root).filePath("gone/vantrell-game.txt"), path));
    else
        QVERIFY(disk->fill());
    // Taken after the fault is in place and before the window opens. The comparisons in the loop
    // show that a failed save leaves the old game as it was and does not cut it short.
    const QByteArray kept = readFile(path);

    CallerWindow *window = h.open();
    QVERIFY(window);
    const QString unsaved = QStringLiteral("This game cannot be saved: %1. Calls go on, but a "
                                           "restart will not find them.")
                                .arg(reason);
    // Said while it lasts, the damaged game's notice too; the calls go on all the same.
    for (int call = 1; call <= 2; ++call) {
        press(window, Qt::Key_Space);
        const QString status = window->status()->text();
        QVERIFY2(status.contains(unsaved), qPrintable(status));
        QCOMPARE(status.contains(CallerWindow::damagedGameMessage()), damaged);
        // A game resumed from the file begins with two calls and shows 3 and then 4; a new one
        // shows 1 and then 2. The call counts although it could not be saved.
        QCOMPARE(window->game().calledCount(), (savedBefore ? 2 : 0) + call);
        QCOMPARE(shownWrongly(*window), QString());
        QCOMPARE(readFile(path), kept);
        QCOMPARE(QFileInfo(path).isDir(), fault == "folder");
    }
    QVERIFY(h.fakes.dialogs.messages.isEmpty());

    // Once the fault is mended the next call is saved, and the words go.
    if (fault.startsWith("read-only"))
        QVERIFY(
            QFile::setPermissions(faulty, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    else if (fault == "folder")
        QVERIFY(QDir(path).removeRecursively());
    else if (fault == "dangling link")
        QVERIFY(QFile::remove(path));
    else
        disk->makeRoom();
    // No restart and no new game is needed: one more call tries the file again. An empty status
    // shows that both notices have gone, and the game read back holds the calls made while nothing
    // could be saved.
    press(window, Qt::Key_Space);
    QCOMPARE(window->status()->text(), QString());
    CallerGame read;
    QCOMPARE(CallerGame::load(path, &read), CallerGame::Saved::Read);
    QCOMPARE(read, window->game());
    QVERIFY(window->close());
}

void TestCallerWindow::messagesShowWhole_data()
{
    QTest::addColumn<QSize>("size"); // empty: full screen
    QTest::addColumn<bool>("german");
    const QList<QPair<const char *, QSize>> sizes = {{"the smallest window", QSize(640, 400)},
                                                     {"a 4:3 window", QSize(800, 600)},
                                                     {"a 16:9 window", QSize(1366, 768)},
                                                     {"half a 16:9 screen", QSize(960, 1050)},
                                                     {"full screen", QSize()}};
    // Five sizes in two languages make ten rows. German is there because its sentences tend to be
    // longer than the English ones, and the room for the message has to do for both.
    for (const auto &[name, size] : sizes) {
        QTest::addRow("%s, in English", name) << size << false;
        QTest::addRow("%s, in German", name) << size << true;
    }
}

void TestCallerWindow::messagesShowWhole()
{
    QFETCH(QSize, size);
    QFETCH(bool, german);
    // The longest the window has to say: a game that cannot be saved, beside the damaged one.
    Harness h;
    // A folder where the game file belongs sets off both messages at once: it cannot be read as a
    // game and cannot be written over.
    QVERIFY(QDir().mkpath(h.gamePath()));
    // The test's own language again at the end, whatever happens.
    struct TestLanguageAtTheEnd {
        ~TestLanguageAtTheEnd() { installTestTranslations(); }
    } english;
    if (german)
        Translations::install(QLocale(QLocale::German, QLocale::Germany));
    CallerWindow *window = h.open();
    QVERIFY(window);
    if (size.isEmpty()) {
        press(window, Qt::Key_F11);
        QTRY_COMPARE(window->geometry(), window->screen()->geometry());
    } else {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
    }
    press(window, Qt::Key_Space);
    QCoreApplication::processEvents();

    QLabel *status = window->status();
    QVERIFY2(status->text().contains(german ? QStringLiteral("Das gespeicherte Spiel")
                                            : CallerWindow::damagedGameMessage()),
             qPrintable(status->text()));
    // The label breaks its lines, so the question is how high the text becomes at the width the
    // label has. If that is more than the label's own height, the last line is cut off.
    QVERIFY2(status->heightForWidth(status->width()) <= status->height(),
             qPrintable(QStringLiteral("%1 high in %2")
                            .arg(status->heightForWidth(status->width()))
                            .arg(status->height())));
    QList<QWidget *> others = {window->currentNumber(), window->progress(), window->classLabel(),
                               window->board(), window->history()};
    // In full screen the buttons are hidden but keep the places they had before, and comparing
    // with those would report overlaps nobody can see.
    if (!window->isFullScreen())
        others << window->callNextButton() << window->undoButton() << window->newGameButton();
    QVERIFY(status->parentWidget()->rect().contains(status->geometry()));
    for (QWidget *other : others)
        QVERIFY2(!status->geometry().intersects(other->geometry()),
                 qPrintable(other->objectName()));
    QVERIFY(window->close());
}

void TestCallerWindow::autoCallComesOnTheTicks_data()
{
    // The third column tells two rows apart that are otherwise the same, 5 s in steps of 12 s: one
    // runs the timers on the way, the other does not, and they expect different numbers of calls.
    QTest::addColumn<int>("interval");
    QTest::addColumn<qint64>("step"); // how the clock runs on, in milliseconds
    QTest::addColumn<bool>("jumps");  // without running the timers on the way
    QTest::newRow("every 5 s, the clock in quarter seconds") << 5 << qint64(250) << false;
    QTest::newRow("every 5 s, the clock a millisecond at a time") << 5 << qint64(1) << false;
    QTest::newRow("every 3 s, the shortest") << 3 << qint64(500) << false;
    QTest::newRow("every 60 s, the longest") << 60 << qint64(1000) << false;
    QTest::newRow("every 5 s, the clock in steps of 12 s") << 5 << qint64(12000) << false;
    // A computer that was busy: one call for the time that passed, not one for each interval
    // missed, and the next a whole interval later.
    QTest::newRow("every 5 s, the timers late by 12 s") << 5 << qint64(12000) << true;
}

void TestCallerWindow::autoCallComesOnTheTicks()
{
    QFETCH(int, interval);
    QFETCH(qint64, step);
    QFETCH(bool, jumps);
    Harness h;
    Settings::model().setAsRead(Settings::Key::AutoCallInterval, interval);
    CallerWindow *window = h.open();
    QVERIFY(window);
    QCOMPARE(window->autoCallInterval()->value(), interval);
    QVERIFY(!window->autoCalling());
    QCOMPARE(window->autoCallStatus()->text(), QString());

    press(window, Qt::Key_A);
    QVERIFY(window->autoCalling());
    QVERIFY(window->autoCallButton()->isChecked());
    // The first call at once.
    QCOMPARE(window->game().calledCount(), 1);
    QCOMPARE(window->autoCallStatus()->text(), QStringLiteral("Next call in %1 s").arg(interval));

    // Four intervals, or two steps if that is longer. With 5 s in quarter seconds it is 20000 ms;
    // in steps of 12 s it is 24000, so that the run ends on a whole step.
    const qint64 run = qMax(4 * qint64(interval) * 1000, 2 * step);
    const QVector<qint64> times = callTimes(h, window, run, step, jumps);
    QVector<qint64> expected;
    // Without jumps a call is due at each interval, 5000, 10000 and so on. With jumps there is one
    // for each step, 12000 and 24000, however many intervals the step swallowed.
    for (qint64 at = jumps ? step : interval * 1000; at <= run;
         at += jumps ? step : interval * 1000)
        expected << at;
    // Calls due in one step each come in it, each on its own tick.
    if (!jumps && step > interval * 1000) {
        expected.clear();
        for (qint64 at = interval * 1000; at <= run; at += interval * 1000) {
            // Each tick is rounded up to the end of its step. The ticks at 5, 10, 15 and 20 s give
            // 12000, 12000, 24000 and 24000; the second of each pair is turned into -1, which
            // makes 12000, -1, 24000, -1, just as callTimes records it.
            expected << ((at + step - 1) / step) * step;
            if (expected.size() > 1 && expected.last() == expected[expected.size() - 2])
                expected.last() = -1;
        }
    }
    QCOMPARE(times, expected);
    // In these rows each call has one entry, the -1 standing for the second in its step, so the
    // number of entries plus the call made at the start is the whole count.
    QCOMPARE(window->game().calledCount(), 1 + expected.size());
    QCOMPARE(shownWrongly(*window), QString());

    // The time to the next call counts down in whole seconds, from the call on.
    if (step < 1000) {
        QCOMPARE(window->autoCallStatus()->text(),
                 QStringLiteral("Next call in %1 s").arg(interval));
        // The seconds left are rounded up: with an interval of 5 s, 4999 ms left still read 5 s.
        // Another 999 ms bring it to exactly 4000, which reads 4 s, and a further second to 3 s.
        h.fakes.clock.advance(1);
        QCOMPARE(window->autoCallStatus()->text(),
                 QStringLiteral("Next call in %1 s").arg(interval));
        h.fakes.clock.advance(999);
        QCOMPARE(window->autoCallStatus()->text(),
                 QStringLiteral("Next call in %1 s").arg(interval - 1));
        h.fakes.clock.advance(1000);
        QCOMPARE(window->autoCallStatus()->text(),
                 QStringLiteral("Next call in %1 s").arg(interval - 2));
    }
}

void TestCallerWindow::autoCallWaitsForTheVoice()
{
    Harness h;
    Settings::model().setAsRead(Settings::Key::SpeakNumbers, 1);
    Settings::model().setAsRead(Settings::Key::AutoCallInterval, 5);
    CallerWindow *window = h.open();
    QVERIFY(window);
    QVERIFY(window->speakNumbersBox()->isChecked());
    press(window, Qt::Key_A);
    QCOMPARE(window->game().calledCount(), 1);
    QCOMPARE(h.fakes.speech.said.size(), 1);

    // While the voice speaks, the interval has not begun.
    h.fakes.clock.advance(8000);
    QCOMPARE(window->game().calledCount(), 1);
    QCOMPARE(window->autoCallStatus()->text(), QStringLiteral("Next call in 5 s"));
    h.fakes.speech.finishSpeaking();
    // The interval starts when the voice ends, at 8000, so the call is due at 13000 and not at
    // 5000 or 10000. The run ends just there, so a call that came late would be missing.
    QCOMPARE(callTimes(h, window, 5000, 100), QVector<qint64>{13000});
    QCOMPARE(h.fakes.speech.said.size(), 2);

    // A voice that never says it has finished holds the game up for a while only.
    QCOMPARE(callTimes(h, window, AutoCall::LongestVoice + 5000, 100),
             QVector<qint64>{13000 + AutoCall::LongestVoice + 5000});
    // A silence after the call's own has nothing to start.
    h.fakes.speech.finishSpeaking();
    // The first of the two ends the wait for the last call, the second comes with no speech under
    // way. The 4900 ms after them are just short of the interval, so neither may bring a call of
    // its own.
    h.fakes.speech.finishSpeaking();
    QCOMPARE(callTimes(h, window, 4900, 100), QVector<qint64>());
    QCOMPARE(window->game().calledCount(), 3);
}

void TestCallerWindow::autoCallStops_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("calls"); // the called count once it stopped
    // Starting makes the first call and 3 s bring the second, so 2 means that the key did nothing
    // but pause: Space has not called a third number, nor has Backspace taken the second back.
    for (const char *key : {"A", "Space", "Return", "Right", "Backspace", "Left"})
        QTest::addRow("the key %s pauses it", key) << QString::fromLatin1(key) << 2;
    QTest::newRow("the Call Next Number button pauses it") << "Call Next Number" << 2;
    QTest::newRow("the Undo Last Call button pauses it") << "Undo Last Call" << 2;
    QTest::newRow("the Auto Call button pauses it") << "Auto Call" << 2;
    QTest::newRow("New Game, answered No: the question stops it") << "New Game No" << 2;
    QTest::newRow("New Game, answered Yes") << "New Game Yes" << 0;
    QTest::newRow("a class size no list holds: the message stops it") << "refused" << 2;
    QTest::newRow("the end of the game") << "end" << 3;
    QTest::newRow("the window closed") << "close" << 2;
}

void TestCallerWindow::autoCallStops()
{
    QFETCH(QString, how);
    QFETCH(int, calls);
    Harness h;
    // Only the row that plays to the end needs a class of three; its third call comes on the next
    // tick. The others need a game with numbers left, so that it is the pausing that stops the
    // calls.
    Settings::model().setAsRead(Settings::Key::ClassSize, how == QLatin1String("end") ? 3 : 42);
    Settings::model().setAsRead(Settings::Key::AutoCallInterval, 3);
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->toggleAutoCall();
    h.fakes.clock.advance(3000);
    QCOMPARE(window->game().calledCount(), 2);

    const QMap<QString, Qt::Key> keys = {
        {"A", Qt::Key_A},         {"Space", Qt::Key_Space},         {"Return", Qt::Key_Return},
        {"Right", Qt::Key_Right}, {"Backspace", Qt::Key_Backspace}, {"Left", Qt::Key_Left}};
    QPointer<CallerWindow> open(window);
    if (keys.contains(how)) {
        press(window, keys.value(how));
    } else if (how == QLatin1String("Call Next Number")) {
        QTest::mouseClick(window->callNextButton(), Qt::LeftButton);
    } else if (how == QLatin1String("Undo Last Call")) {
        QTest::mouseClick(window->undoButton(), Qt::LeftButton);
    } else if (how == QLatin1String("Auto Call")) {
        QTest::mouseClick(window->autoCallButton(), Qt::LeftButton);
    } else if (how.startsWith(QLatin1String("New Game"))) {
        // The answer is laid ready before the click, because the question is asked and answered
        // within it. Both answers must leave the calls stopped: with No the two calls remain, with
        // Yes there are none.
        h.fakes.dialogs.answers = {how.endsWith(QLatin1String("Yes")) ? Dialogs::ActionButton
                                                                      : Dialogs::CancelButton};
        QTest::mouseClick(window->newGameButton(), Qt::LeftButton);
        QCOMPARE(h.fakes.dialogs.dialogs.size(), 1);
    } else if (how == QLatin1String("refused")) {
        Settings::model().setAsRead(Settings::Key::ClassSize, 0);
        window->newGame();
        QCOMPARE(h.fakes.dialogs.messages.size(), 1);
    } else if (how == QLatin1String("end")) {
        h.fakes.clock.advance(3000);
        QVERIFY(window->game().allCalled());
        QVERIFY(!window->autoCallButton()->isEnabled());
    } else if (how == QLatin1String("close")) {
        QVERIFY(window->close());
    }
    const QByteArray saved = readFile(h.gamePath());
    // Five minutes would be a hundred calls at 3 s. The file is compared as well as the timers,
    // because a call made by some other way would be saved and show there, even after the window
    // has gone.
    h.fakes.clock.advance(5 * 60 * 1000);
    QCOMPARE(h.fakes.clock.activeTimers(), 0);
    QCOMPARE(readFile(h.gamePath()), saved);
    if (how == QLatin1String("close")) {
        // The window is deleted only when the event loop gets its turn. The clock is run on once
        // more afterwards, in case something still tries to call for a window that no longer
        // exists.
        QTRY_VERIFY(!open);
        h.fakes.clock.advance(60 * 1000);
        QCOMPARE(readFile(h.gamePath()), saved);
        return;
    }
    QVERIFY(!window->autoCalling());
    QVERIFY(!window->autoCallButton()->isChecked());
    QCOMPARE(window->autoCallStatus()->text(), QString());
    QCOMPARE(window->game().calledCount(), calls);
    QCOMPARE(shownWrongly(*window), QString());
}

void TestCallerWindow::autoCallIntervalIsRemembered()
{
    FakeServices fakes;
    writeFile(Settings::settingsFilePath(fakes.folders),
              "#ClassSize 42\n#BatchSize 1\n#SpeakNumbers 0\n#AutoCallInterval 7\n");
    App app(fakes.services());
    app.setQuitAction([] {});
    app.start();
    app.route(MenuItem::FileBingoCaller, nullptr);
    CallerWindow *window = app.openInstance<CallerWindow>();
    QVERIFY(window);
    QSpinBox *seconds = window->autoCallInterval();
    QCOMPARE(seconds->value(), 7);
    QCOMPARE(seconds->minimum(), 3);
    QCOMPARE(seconds->maximum(), 60);
    QCOMPARE(seconds->accessibleName(), QStringLiteral("Seconds between calls"));

    // A new interval counts from the start of the wait under way.
    window->toggleAutoCall();
    fakes.clock.advance(2000);
    // Two seconds of the seven have passed when the interval becomes four. Counted from the start
    // of the wait, two are left; starting over would show four. The call must come at 4000 ms and
    // not one millisecond sooner.
    seconds->setValue(4);
    QCOMPARE(window->autoCallStatus()->text(), QStringLiteral("Next call in 2 s"));
    fakes.clock.advance(1999);
    QCOMPARE(window->game().calledCount(), 1);
    fakes.clock.advance(1);
    QCOMPARE(window->game().calledCount(), 2);
    app.saveSettings();
    QVERIFY(
        readFile(Settings::settingsFilePath(fakes.folders)).endsWith("\n#AutoCallInterval 4\n"));
}

void TestCallerWindow::commandKeys_data()
{
    // Key and modifiers travel in one int, joined here and parted again in the test with
    // KeyboardModifierMask. Shift with A is there to show that the letter alone is the command.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("does");
    QTest::newRow("A: Auto Call") << int(Qt::Key_A) << "auto call";
    QTest::newRow("S: Speak Numbers") << int(Qt::Key_S) << "speak";
    QTest::newRow("Ctrl+N: New Game, asked first")
        << (Qt::CTRL | Qt::Key_N).toCombined() << "new game";
    QTest::newRow("Ctrl+W: closes the caller") << (Qt::CTRL | Qt::Key_W).toCombined() << "close";
    QTest::newRow("Ctrl+Q: quits") << (Qt::CTRL | Qt::Key_Q).toCombined() << "quit";
    QTest::newRow("F1: the help") << int(Qt::Key_F1) << "help";
    QTest::newRow("Shift+A: nothing") << (Qt::SHIFT | Qt::Key_A).toCombined() << "nothing";
}

void TestCallerWindow::commandKeys()
{
    QFETCH(int, key);
    QFETCH(QString, does);
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
    QPointer<CallerWindow> open(window);
    // One call is made so that a new game has something to lose; with none, Ctrl+N would begin one
    // without the question this test looks for.
    window->callNext();
    const bool speaking = window->speakNumbersBox()->isChecked();
    // Keys are sent to whatever holds the focus, and it must belong to this window, otherwise the
    // shortcut would be tried on another one.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == window);
    QTest::keyClick(focus, Qt::Key(key & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));

    QCOMPARE(window && window->autoCalling(), does == QLatin1String("auto call"));
    if (open)
        QCOMPARE(window->speakNumbersBox()->isChecked(),
                 speaking != (does == QLatin1String("speak")));
    // Every effect is checked for every key, so a key that does its own work and something else
    // besides is found. A count of 0 or 1 also catches a question asked twice.
    QCOMPARE(h.fakes.dialogs.dialogs.size(), does == QLatin1String("new game") ? 1 : 0);
    QCOMPARE(bool(h.app.openInstance<HelpWindow>()), does == QLatin1String("help"));
    if (does == QLatin1String("close")) {
        QTRY_VERIFY(!open);
    } else if (does == QLatin1String("quit")) {
        // The main window closed, which ends the run (here, counts it).
        QTRY_VERIFY(!h.app.openInstance<MainWindow>());
    } else {
        QVERIFY(open);
        QVERIFY(window->isVisible());
    }
    // Quitting closes the main window, which saves and ends the run.
    QCOMPARE(h.quits, does == QLatin1String("quit") ? 1 : 0);
    QCOMPARE(Settings::SpeakNumbers, does == QLatin1String("speak") ? 1 : 0);
}

void TestCallerWindow::keysInTheSecondsField_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed"); // what the field holds after it, from 12
    QTest::newRow("A types") << int(Qt::Key_A) << "12";
    QTest::newRow("S types") << int(Qt::Key_S) << "12";
    QTest::newRow("Space types") << int(Qt::Key_Space) << "12";
    // The field starts at 12. The letters, the space and the keys that confirm or move leave it
    // there; Backspace takes the 2 and leaves 1, and Up makes 13.
    QTest::newRow("Return takes what was typed") << int(Qt::Key_Return) << "12";
    QTest::newRow("Enter takes what was typed") << int(Qt::Key_Enter) << "12";
    QTest::newRow("Right moves in the field") << int(Qt::Key_Right) << "12";
    QTest::newRow("Left moves in the field") << int(Qt::Key_Left) << "12";
    QTest::newRow("Backspace takes a digit away") << int(Qt::Key_Backspace) << "1";
    QTest::newRow("Up counts up") << int(Qt::Key_Up) << "13";
}

void TestCallerWindow::keysInTheSecondsField()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    Harness h;
    Settings::model().setAsRead(Settings::Key::AutoCallInterval, 12);
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->callNext();
    QSpinBox *field = window->autoCallInterval();
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    // The cursor after the digits, before the unit.
    field->findChild<QLineEdit *>()->setCursorPosition(2);
    press(window, Qt::Key(key));
    // The text is compared without its unit. It is read as typed and not as a value, because 1
    // lies below the least interval of 3 s and the field may not have taken it as a value yet.
    QCOMPARE(field->cleanText(), typed);
    // None of them called, took back, started calling or spoke.
    QCOMPARE(window->game().calledCount(), 1);
    QVERIFY(!window->autoCalling());
    QCOMPARE(Settings::SpeakNumbers, 0);
    QVERIFY(h.fakes.dialogs.dialogs.isEmpty());
}

void TestCallerWindow::tabReachesEveryControl_data()
{
    QTest::addColumn<bool>("speaking");
    // Until the voice is made, the list of voices shows the one remembered and cannot be
    // chosen from: Tab passes it by.
    QTest::newRow("Speak Numbers off") << false;
    QTest::newRow("Speak Numbers on") << true;
}

void TestCallerWindow::tabReachesEveryControl()
{
    QFETCH(bool, speaking);
    Harness h;
    Settings::model().setAsRead(Settings::Key::SpeakNumbers, speaking ? 1 : 0);
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->callNext(); // Undo Last Call can be pressed
    QTRY_COMPARE(window->voiceChoice()->isEnabled(), speaking);
    // At first no control has the focus, and no ring shows.
    QVERIFY(!window->focusOrder().contains(QApplication::focusWidget()));
    QVERIFY(!window->focusRing()->isVisible());

    // The expected round is the window's own order of focus, less the list of voices while that is
    // disabled. The order itself is checked further down against the places of the controls.
    QVector<QWidget *> reachable = window->focusOrder();
    if (!speaking)
        reachable.removeOne(window->voiceChoice());
    QVector<QWidget *> reached;
    for (int i = 0; i < reachable.size(); ++i) {
        press(window, Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        reached << focus;
        QVERIFY(focus);
        // A ring round it that shows on the dark ground, and no other look of a button.
        QWidget *ring = window->focusRing();
        QVERIFY(ring->isVisible());
        QVERIFY(ring->geometry().contains(focus->geometry()));
        QVERIFY(ring->geometry() != focus->geometry());
        const QImage picture = window->centralWidget()->grab().toImage();
        // The point lies in the middle of the ring's upper edge, one pixel in. The picture is
        // taken of the whole content area, so a ring hidden behind another widget would show that
        // widget's colour; above 200 of 255 is light enough to stand out.
        const QPoint edge(ring->geometry().center().x(), ring->geometry().top() + 1);
        QVERIFY2(qGray(picture.pixel(edge)) > 200,
                 qPrintable(QStringLiteral("%1: the ring is %2")
                                .arg(focus->objectName())
                                .arg(QColor(picture.pixel(edge)).name())));
        // A default button is drawn differently by many styles and answers Return from elsewhere.
        // Both would compete with the ring, so neither flag may be set while the button has the
        // focus.
        if (auto *button = qobject_cast<QPushButton *>(focus))
            QVERIFY(!button->isDefault() && !button->autoDefault());
    }
    // The choice of pattern under the diagram, then the controls along the bottom, the list of
    // voices just after the box.
    QCOMPARE(reached, reachable);
    QCOMPARE(reached.first(), static_cast<QWidget *>(window->patternChoice()));
    // These six stand before the list of voices, so their places are the same whether or not the
    // list can be reached. Only what comes after them shifts by one.
    QCOMPARE(reached.mid(1, 6), window->controlRow().mid(0, 6));
    QCOMPARE(reached.contains(window->voiceChoice()), speaking);
    if (speaking)
        QCOMPARE(reached.indexOf(window->voiceChoice()),
                 reached.indexOf(window->speakNumbersBox()) + 1);
    QCOMPARE(reached.last(), static_cast<QWidget *>(window->checkCardButton()));
    // Reading order: left to right along a row, row after row.
    for (int i = 1; i < reached.size(); ++i)
        QVERIFY(reached[i]->y() > reached[i - 1]->y() ||
                (reached[i]->y() == reached[i - 1]->y() && reached[i]->x() > reached[i - 1]->x()));
    // After the last control Tab begins again with the first and does not stop on the content area
    // in between, so the round closes.
    press(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), reached.first());
    // A click leaves no control with the focus: Space calls again.
    QTest::mouseClick(window->callNextButton(), Qt::LeftButton);
    // The click made the second call and must not have given the button the focus. The ring may go
    // a little later, hence the wait; Space then makes the third call through the window.
    QVERIFY(!window->focusOrder().contains(QApplication::focusWidget()));
    QTRY_VERIFY(!window->focusRing()->isVisible());
    QCOMPARE(window->game().calledCount(), 2);
    press(window, Qt::Key_Space);
    QCOMPARE(window->game().calledCount(), 3);
}

void TestCallerWindow::spaceOnAFocusedControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("calls"); // after two calls
    QTest::addColumn<bool>("speaks");
    QTest::addColumn<bool>("autoCalls");
    // Two keys and four controls make eight rows. All begin from two calls: Call Next and Auto
    // Call lead to 3, since starting makes a call at once, Undo to 1, and Speak Numbers leaves the
    // count at 2.
    for (const auto &[name, key] :
         {std::pair<const char *, int>{"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}}) {
        QTest::addRow("%s on Call Next Number calls", name)
            << "CallNext" << key << 3 << false << false;
        QTest::addRow("%s on Undo Last Call takes back", name)
            << "UndoLastCall" << key << 1 << false << false;
        QTest::addRow("%s on Auto Call starts it", name) << "AutoCall" << key << 3 << false << true;
        QTest::addRow("%s on Speak Numbers ticks it", name)
            << "SpeakNumbers" << key << 2 << true << false;
    }
    // The right arrow is no key of a button's: it calls wherever the focus is.
    QTest::newRow("Right on Undo Last Call calls")
        << "UndoLastCall" << int(Qt::Key_Right) << 3 << false << false;
}

void TestCallerWindow::spaceOnAFocusedControl()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, calls);
    QFETCH(bool, speaks);
    QFETCH(bool, autoCalls);
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->callNext();
    window->callNext();
    QWidget *target = window->findChild<QWidget *>(control);
    QVERIFY(target);
    while (QApplication::focusWidget() != target)
        press(window, Qt::Key_Tab);
    press(window, Qt::Key(key));
    // Return presses the button as a click would, shown pressed for a moment.
    QTRY_COMPARE(window->speakNumbersBox()->isChecked(), speaks);
    QTRY_COMPARE(window->autoCalling(), autoCalls);
    QTRY_COMPARE(window->game().calledCount(), calls);
    QCOMPARE(QApplication::focusWidget(), target);
}

void TestCallerWindow::spaceOnNewGameKeepsTheGame()
{
    // A teacher who tabbed to New Game and goes on pressing Space is asked first, and the
    // question's own default keeps the game: through the real message box.
    QtDialogs realDialogs;
    Harness h(&realDialogs);
    CallerWindow *window = h.open();
    QVERIFY(window);
    for (int i = 0; i < 4; ++i)
        window->callNext();
    const CallerGame before = window->game();
    while (QApplication::focusWidget() != window->newGameButton())
        press(window, Qt::Key_Tab);

    QString asked;
    BoxWatcher user([&](QMessageBox *box) {
        asked = box->text();
        // The key goes to the button that has the focus in the box, if there is one, as it would
        // from the keyboard. A key sent to the box alone would not show which button Space
        // presses.
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Space);
    });
    press(window, Qt::Key_Space);
    // The question may come after the key has been handled, so the test waits until it has been
    // answered before it looks at the game.
    QTRY_VERIFY(user.answered);
    QCOMPARE(asked,
             QStringLiteral("Start a new game? The 4 numbers called so far will be cleared."));
    QCOMPARE(window->game(), before);
}

void TestCallerWindow::focusStaysWhenItsControlTurnsOff_data()
{
    QTest::addColumn<bool>("voiceGoes");
    QTest::newRow("Call Next Number, at the end of the game") << false;
    QTest::newRow("the list of voices, when the voice goes") << true;
}

void TestCallerWindow::focusStaysWhenItsControlTurnsOff()
{
    // The focused control turns off or hides under the teacher's hands: the next Space must
    // not press the control after it (Undo Last Call, Check Card).
    QFETCH(bool, voiceGoes);
    Harness h;
    Settings::model().setAsRead(Settings::Key::ClassSize, 25);
    h.fakes.speech.installedVoices = {Kal, Fiona};
    if (voiceGoes)
        Settings::model().setAsRead(Settings::Key::SpeakNumbers, 1);
    CallerWindow *window = h.open();
    QVERIFY(window);
    if (voiceGoes)
        QTRY_VERIFY(window->voiceChoice()->isEnabled());
    else
        while (window->game().calledCount() < 24)
            window->callNext();
    QWidget *control =
        voiceGoes ? static_cast<QWidget *>(window->voiceChoice()) : window->callNextButton();
    // The loop is bounded so that a control Tab cannot reach makes the comparison below fail,
    // instead of keeping the test going without end.
    for (int tab = 0; tab < 20 && QApplication::focusWidget() != control; ++tab)
        press(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control);

    if (voiceGoes) {
        h.fakes.speech.fail(Speech::Status::NoSoundOutput);
        QVERIFY(!control->isVisible());
    } else {
        press(window, Qt::Key_Space);
        QVERIFY(window->game().allCalled());
        QVERIFY(!control->isEnabled());
    }
    // Left to itself, Qt moves the focus to the next control when the focused one is disabled or
    // hidden. Here it must be the content area, where Space means the next call and presses no
    // button.
    QCOMPARE(QApplication::focusWidget(), window->centralWidget());
    const int called = window->game().calledCount();
    press(window, Qt::Key_Space);
    // After the voice has gone the game goes on and Space makes one more call. At the end of the
    // game there is nothing to call, and the count must stay: an undo in its place would bring it
    // down by one.
    QCOMPARE(window->game().calledCount(), voiceGoes ? called + 1 : called);
    QVERIFY(!window->findChild<CheckCardWindow *>());
}

void TestCallerWindow::focusLeavesTheControlsForFullScreen()
{
    // Full screen hides the controls: the focus goes to the content area, and Space calls.
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->callNext();
    while (QApplication::focusWidget() != window->newGameButton())
        press(window, Qt::Key_Tab);
    press(window, Qt::Key_F11);
    QTRY_VERIFY(window->isFullScreen());
    // New Game is hidden but could still hold the focus, and Space would then ask for a new game
    // in the middle of a lesson. The count of 2 below shows that the key has called.
    QCOMPARE(QApplication::focusWidget(), window->centralWidget());
    press(window, Qt::Key_Space);
    QCOMPARE(window->game().calledCount(), 2);
}

void TestCallerWindow::currentNumberIsAnnounced()
{
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
    QAccessibleInterface *number = QAccessible::queryAccessibleInterface(window->currentNumber());
    QVERIFY(number->valueInterface());
    QCOMPARE(number->text(QAccessible::Name), QStringLiteral("Current Number"));
    QCOMPARE(number->text(QAccessible::Description), QStringLiteral("No number called yet"));
    // Before the first call the value is an invalid QVariant and not 0, which a screen reader
    // could read out as a number called. The greatest value is the class size.
    QVERIFY(!number->valueInterface()->currentValue().isValid());
    QCOMPARE(number->valueInterface()->maximumValue(), QVariant(42));

    // Told only while assistive technology listens: on a desktop with a screen reader on (the
    // suite runs this again so, on Xvfb with the accessibility bus), not on a headless one.
    const bool listening = qEnvironmentVariableIsSet("VANTRELL_SCREEN_READER");
    if (listening)
        QTRY_VERIFY(QAccessible::isActive());
    gNumberValues.clear();
    gNumberLabel = window->currentNumber();
    const QAccessible::UpdateHandler previous =
        QAccessible::installUpdateHandler(recordNumberValue);
    // Puts the handler before it back and clears the label however the test ends, by a failed
    // comparison or by the skip further down. Otherwise later tests would go on recording into the
    // globals.
    const auto restore = qScopeGuard([previous] {
        QAccessible::installUpdateHandler(previous);
        gNumberLabel = nullptr;
    });
    QVector<QVariant> expected;
    for (int i = 0; i < 3; ++i) {
        press(window, Qt::Key_Space);
        const qint32 called = *window->game().current();
        expected << called;
        QCOMPARE(number->text(QAccessible::Description), QString::number(called));
        QCOMPARE(number->text(QAccessible::Value), QString::number(called));
        QCOMPARE(number->valueInterface()->currentValue(), QVariant(called));
    }
    // The calls are copied before they are taken back, since the values expected next are the
    // earlier ones. With calls a, b, c the whole list is a, b, c, then b, a, and an invalid value
    // at the end.
    const QVector<qint32> calls = window->game().calls();
    press(window, Qt::Key_Backspace);
    window->undoLast();
    window->undoLast();
    expected << calls.at(1) << calls.at(0) << QVariant();
    QCOMPARE(number->text(QAccessible::Description), QStringLiteral("No number called yet"));
    // The skip comes only after what the interface says of itself has been checked, which needs no
    // listener. Just the recorded changes depend on one.
    if (!listening)
        QSKIP("No assistive technology listens on this platform: the announcements are "
              "checked where one does");
    QCOMPARE(gNumberValues, expected);
}

void TestCallerWindow::wordGameShowsCluesBoardAndCalls()
{
    Harness h;
    const WordList list = cardTestList(40);
    QVERIFY(useList(h, list));
    CallerWindow *window = h.open();
    QVERIFY(window);
    // Asked before it is dereferenced below: with a game of numbers there would be no list to
    // compare. The game's list must equal the one put in use.
    QVERIFY(window->game().words());
    QCOMPARE(*window->game().words(), list);
    QCOMPARE(wordsShownWrongly(*window), QString());
    QCOMPARE(window->speakNumbersBox()->text(), QStringLiteral("Speak Calls"));
    for (int i = 0; i < 3; ++i)
        press(window, Qt::Key_Space);
    QCOMPARE(window->game().calledCount(), 3);
    // The clue to read, the answer lit on the board and listed in the calls.
    QCOMPARE(window->currentNumber()->text(),
             QStringLiteral("clue of ") + window->game().answerText(*window->game().current()));
    QCOMPARE(wordsShownWrongly(*window), QString());
    QAccessibleInterface *number = QAccessible::queryAccessibleInterface(window->currentNumber());
    // The value a screen reader is given is the clue itself. The number the answer has in the list
    // means nothing to the class and must not be read out.
    QCOMPARE(number->text(QAccessible::Value), window->currentNumber()->text());
    press(window, Qt::Key_Backspace);
    QCOMPARE(wordsShownWrongly(*window), QString());
    // Every call saved, the list's copy with it.
    CallerGame saved;
    QCOMPARE(CallerGame::load(h.gamePath(), &saved), CallerGame::Saved::Read);
    QCOMPARE(saved, window->game());
    // All called: said in words of answers.
    while (window->game().calledCount() < 40)
        window->callNext();
    QCOMPARE(window->status()->text(), QStringLiteral("All 40 answers have been called."));
}

void TestCallerWindow::clueShowsWholeAsLargeAsFits_data()
{
    QTest::addColumn<QString>("clue");
    QTest::addColumn<QSize>("size");        // empty: full screen
    QTest::addColumn<bool>("atNumberSize"); // as large as the number would be
    QTest::newRow("one word at the opening size on a 1366 x 768 screen")
        << "cat" << QSize(1093, 614) << true;
    QTest::newRow("a short word, 16:9") << "owl" << QSize(1536, 864) << true;
    // Wider at the number's size than the clue's box beside the pattern: a little smaller.
    QTest::newRow("a times table's fact, 16:9")
        << QString::fromUtf8("6 × 7") << QSize(1536, 864) << false;
    // There the board keeps a fifth of the height: the clue a little smaller than the number.
    QTest::newRow("one word in the smallest window") << "owl" << QSize(640, 400) << false;
    QTest::newRow("200 characters at the opening size on a 1366 x 768 screen")
        << LongestClue << QSize(1093, 614) << false;
    QTest::newRow("200 characters on a 1920 x 1080 screen")
        << LongestClue << QSize(1536, 864) << false;
    QTest::newRow("200 characters full screen") << LongestClue << QSize() << false;
    QTest::newRow("200 characters in the smallest window")
        << LongestClue << QSize(640, 400) << false;
}

void TestCallerWindow::clueShowsWholeAsLargeAsFits()
{
    QFETCH(QString, clue);
    QFETCH(QSize, size);
    QFETCH(bool, atNumberSize);
    // The list has 30 answers, and the game of numbers below is given a class of the same size.
    // The number's type depends on how many there are, so only then can the two sizes be compared.
    const WordList list = listWithClue(clue);
    // The number in a game of numbers of as many in a window of this size.
    int numberPixels = 0;
    {
        // The game of numbers has a harness of its own in a block of its own, so its window and
        // its saved game are gone before the word list is put in use.
        Harness numbers;
        Settings::model().setAsRead(Settings::Key::ClassSize, qint32(list.answers.size()));
        CallerWindow *window = numbers.open();
        QVERIFY(window);
        if (size.isEmpty()) {
            press(window, Qt::Key_F11);
            QTRY_COMPARE(window->geometry(), window->screen()->geometry());
        } else {
            window->resize(size);
            QTRY_COMPARE(window->size(), size);
        }
        QCoreApplication::processEvents();
        numberPixels = window->currentNumber()->font().pixelSize();
        window->close();
    }
    Harness h;
    QVERIFY(useList(h, list));
    // A game with its first call made is saved beforehand, so the window opens with the wanted
    // clue already on show. A shuffled game would bring it up at some unknown call.
    QVERIFY(gameCalling(list, {1}, 1).save(h.gamePath()));
    CallerWindow *window = h.open();
    QVERIFY(window);
    if (size.isEmpty()) {
        press(window, Qt::Key_F11);
        QTRY_COMPARE(window->geometry(), window->screen()->geometry());
    } else {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
    }
    QCoreApplication::processEvents();
    QLabel *label = window->currentNumber();
    QCOMPARE(label->text(), clue);

    // Drawn as the label fits it, a little inside its edges: every line's ink inside the
    // label, every word there.
    const CallerTextFit fit = fitCallerText(clue, QSizeF(label->size()) - QSizeF(4, 4),
                                            label->font(), label->font().pixelSize());
    QFont shown = label->font();
    shown.setPixelSize(fit.pixels);
    const QFontMetricsF metrics(shown);
    for (int i = 0; i < fit.lines.size(); ++i) {
        const QRectF ink =
            metrics.tightBoundingRect(fit.lines[i]).translated(fit.at[i] + QPointF(2, 2));
        QVERIFY2(QRectF(QPointF(0, 0), QSizeF(label->size())).contains(ink),
                 qPrintable(fit.lines[i]));
    }
    // Joined with blanks the lines must give the whole clue, with runs of blanks counted as one. A
    // fit that dropped words or ended in dots to save room fails here.
    QCOMPARE(fit.lines.join(QLatin1Char(' ')), clue.simplified());
    // And as it is painted: its letters' pixels, in the number's colour, clear of the label's
    // edges, where a clipped text would touch them.
    const QImage painted = label->grab().toImage();
    // Only pixels of exactly the text's colour are gathered. The softened edges of the letters
    // differ from it, so the rectangle found can be a little smaller than the letters, but nothing
    // of the background gets into it.
    const QColor ink = label->palette().color(QPalette::WindowText);
    QRect inked;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (QColor(painted.pixel(x, y)) == ink)
                inked |= QRect(x, y, 1, 1);
    // The picture may have more pixels than the label has units on a screen with scaling, so
    // lengths measured in units are multiplied by this before they are compared with the painted
    // ones.
    const qreal scale = painted.width() / qreal(label->width());
    QVERIFY(!inked.isEmpty());
    QVERIFY2(QRect(QPoint(0, 0), painted.size()).adjusted(1, 1, -1, -1).contains(inked),
             qPrintable(QStringLiteral("painted at %1,%2 %3x%4 in %5x%6")
                            .arg(inked.x())
                            .arg(inked.y())
                            .arg(inked.width())
                            .arg(inked.height())
                            .arg(painted.width())
                            .arg(painted.height())));
    // As large as the fit says: its ink reaches across the lines' height.
    QVERIFY(inked.height() >=
            0.9 * scale * (fit.at.last().y() - fit.at.first().y() + metrics.capHeight()));
    const QString said = QStringLiteral("%1 px in a label of %2 x %3, the number %4 px")
                             .arg(fit.pixels)
                             .arg(label->width())
                             .arg(label->height())
                             .arg(numberPixels);
    if (atNumberSize) {
        // At least as large as the number would be.
        QVERIFY2(fit.pixels >= numberPixels, qPrintable(said));
        // A clue at least as large as the number must stand on one line; broken in two, it would
        // have had to give up height. For the other rows the number of lines is left open.
        QCOMPARE(fit.lines.size(), 1);
    } else {
        // Shrunk, and still read across the room: its letters a thirtieth of the height.
        QVERIFY2(fit.pixels < numberPixels, qPrintable(said));
        QVERIFY2(metrics.tightBoundingRect(QStringLiteral("E")).height() >= window->height() / 30.0,
                 qPrintable(said));
    }
    // Nothing of the window over the clue.
    for (QWidget *other :
         std::initializer_list<QWidget *>{window->progress(), window->board(), window->history()})
        QVERIFY(!other->geometry().intersects(label->geometry()));
}

void TestCallerWindow::boardFitsEveryAnswerIntoItsCell_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<QSize>("size");
    // The rows go from few answers in a middling window to 99 in the smallest one, where each cell
    // has the least room and the board has to make its type smallest.
    QTest::newRow("25 of the hardest answers, 1366 x 768") << 25 << QSize(1093, 614);
    QTest::newRow("40, 1920 x 1080") << 40 << QSize(1536, 864);
    QTest::newRow("99, the smallest window") << 99 << QSize(640, 400);
}

void TestCallerWindow::boardFitsEveryAnswerIntoItsCell()
{
    QFETCH(int, answers);
    QFETCH(QSize, size);
    Harness h;
    const WordList list = cardTestList(answers);
    QVERIFY(useList(h, list));
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    for (int i = 0; i < 5; ++i)
        window->callNext();
    QCoreApplication::processEvents();
    CallerBoard *board = window->board();
    QCOMPARE(board->classSize(), answers);
    // Board and layout must agree on the columns and the place, because the fits measured below
    // are made for the cells that result. A board laid out by an older layout would be caught
    // here.
    QCOMPARE(board->columns(), window->layout().boardColumns);
    QCOMPARE(board->geometry(), window->layout().board);
    int atBoardSize = 0;
    for (qint32 number = 1; number <= answers; ++number) {
        QWidget *cell = board->cell(number);
        const CallerTextFit fit = board->answerFit(number);
        const QString answer = list.answers.at(number - 1).text;
        // The blanks are taken out on both sides, since a long word may be broken within itself
        // and a joined line cannot tell such a break from one at a blank. Missing letters still
        // show.
        QCOMPARE(fit.lines.join(QString()).remove(QLatin1Char(' ')),
                 QString(answer).remove(QLatin1Char(' ')));
        QVERIFY(fit.lines.size() <= 3);
        QVERIFY(fit.pixels <= cell->font().pixelSize());
        // The comparison counts as 1 or 0, so this adds up the answers that needed no shrinking in
        // their cells.
        atBoardSize += fit.pixels == cell->font().pixelSize();
        // Each line's ink inside the cell's room, inside its box and ring.
        const QRectF room = CallerLayout::boardTextRoom(QRectF(cell->rect()));
        // The cell's font is copied and set to the size of the fit, because an answer that had to
        // shrink is drawn smaller than the font its cell carries.
        QFont font = cell->font();
        font.setPixelSize(fit.pixels);
        const QFontMetricsF metrics(font);
        for (int i = 0; i < fit.lines.size(); ++i) {
            const QRectF ink =
                metrics.tightBoundingRect(fit.lines[i]).translated(room.topLeft() + fit.at[i]);
            QVERIFY2(room.contains(ink), qPrintable(answer + " in " + fit.lines[i]));
        }
    }
    // The hardest answers shrink in their own cells; the others stand at the board's size.
    QVERIFY2(atBoardSize >= answers * 4 / 5 - 1, qPrintable(QString::number(atBoardSize)));
    QCOMPARE(wordsShownWrongly(*window), QString());
}

void TestCallerWindow::speakCallsSaysTheClue()
{
    Harness h;
    Settings::model().setAsRead(Settings::Key::SpeakNumbers, 1);
    const WordList list = cardTestList(30);
    QVERIFY(useList(h, list));
    CallerWindow *window = h.open();
    QVERIFY(window);
    QCheckBox *box = window->speakNumbersBox();
    QCOMPARE(box->text(), QStringLiteral("Speak Calls"));
    QVERIFY(box->isChecked());
    QVERIFY(box->toolTip().contains(QLatin1String("clue")));
    QStringList expected;
    for (int i = 0; i < 4; ++i) {
        press(window, Qt::Key_Space);
        // What should be said is the text of the call as the game gives it, the same that stands
        // on the label. There is no change into number words as there is in a game of numbers.
        expected << window->game().callText(*window->game().current());
    }
    QCOMPARE(h.fakes.speech.said, expected);
    QVERIFY(expected.first().startsWith(QLatin1String("clue of ")));
    // Back to numbers, a new game: numbers again, and said as numbers.
    WordListInUse::instance().useNumbers(h.fakes.folders);
    // Four calls have been made, so the new game asks first; the answer is laid ready to let it go
    // ahead. Only then does the box speak of numbers, since its text follows the game and not the
    // list in use.
    h.fakes.dialogs.answers = {Dialogs::ActionButton};
    window->newGame();
    QCOMPARE(box->text(), QStringLiteral("Speak Numbers"));
    press(window, Qt::Key_Space);
    QCOMPARE(h.fakes.speech.said.last(),
             spokenNumber(*window->game().current(), h.fakes.speech.locale()));
}

void TestCallerWindow::newGameTakesTheListInUse()
{
    Harness h;
    const WordList animals = cardTestList(30);
    // The two lists differ in length as well as in title, so a window that changed its title but
    // kept the old board, or the other way round, would be found out.
    const WordList other = cardTestList(45, QStringLiteral("Other"));
    QVERIFY(useList(h, animals));
    CallerWindow *window = h.open();
    QVERIFY(window);
    for (int i = 0; i < 3; ++i)
        window->callNext();
    const CallerGame before = window->game();

    // Another list chosen: the game in progress stays, the next new game takes it.
    QVERIFY(useList(h, other));
    // Choosing a list must leave the game under way quite alone: neither its order nor its calls
    // nor anything on show may change until a new game is asked for.
    QCOMPARE(window->game(), before);
    QCOMPARE(wordsShownWrongly(*window), QString());
    h.fakes.dialogs.answers = {Dialogs::ActionButton};
    QTest::mouseClick(window->newGameButton(), Qt::LeftButton);
    QCOMPARE(h.fakes.dialogs.dialogs.size(), 1);
    QCOMPARE(h.fakes.dialogs.dialogs.first().message,
             QStringLiteral("Start a new game? The 3 calls made so far will be cleared."));
    QCOMPARE(*window->game().words(), other);
    QCOMPARE(window->game().calledCount(), 0);
    QCOMPARE(wordsShownWrongly(*window), QString());

    // Numbers again: the next new game is one of the class size.
    WordListInUse::instance().useNumbers(h.fakes.folders);
    // The class size matters again only once numbers are in use. The game still has its words
    // after both changes, and the new game, which has no calls to lose, then takes 33.
    Settings::model().setAsRead(Settings::Key::ClassSize, 33);
    QVERIFY(window->game().words());
    window->newGame();
    QVERIFY(!window->game().words());
    QCOMPARE(window->game().classSize(), 33);
    QCOMPARE(shownWrongly(*window), QString());

    // A caller opened with a list in use and no saved game plays that list.
    window->close();
    // The saved game is removed after closing so that there is nothing to resume. With the file
    // still there the window would open the game of numbers and not the list in use.
    QVERIFY(QFile::remove(h.gamePath()));
    QVERIFY(useList(h, animals));
    window = h.open();
    QVERIFY(window);
    QCOMPARE(*window->game().words(), animals);
    QCOMPARE(window->game().calledCount(), 0);
}

void TestCallerWindow::wordGameResumesAfterItsListChangedOrWentAway()
{
    // The list opened from a file, a game called from it, the caller gone as a crash leaves
    // it; then the file edited, or the file and its copy gone.
    for (const bool deleted : {false, true}) {
        Harness h;
        const QString path =
            QDir(h.fakes.folders.Desktop()).filePath(QStringLiteral("animals.txt"));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // The file is built from the answers, a line for each, with the first clue, a bar and the
        // answer. Further clues are left out, so the list read from it is simpler than the one it
        // was made from.
        QByteArray text;
        for (const WordAnswer &answer : cardTestList(30).answers)
            text += answer.clues.first().toUtf8() + " | " + answer.text.toUtf8() + "\n";
        writeFile(path, text);
        QString error;
        QVERIFY2(WordListInUse::instance().open(path, h.fakes.folders, &error), qPrintable(error));
        CallerWindow *window = h.open();
        QVERIFY(window);
        for (int i = 0; i < 4; ++i)
            window->callNext();
        const CallerGame game = window->game();
        delete window;

        if (deleted) {
            QVERIFY(QFile::remove(path));
            // Going back to numbers also removes the copy the program keeps of the list, as the
            // next line confirms. Neither the file nor the copy can then help the window: the list
            // must come from the saved game.
            WordListInUse::instance().useNumbers(h.fakes.folders);
            QVERIFY(!QFile::exists(WordListInUse::copyPath(h.fakes.folders)));
        } else {
            // The first line is replaced and one is added at the end, so both the texts and the
            // number of answers differ. The check two lines on makes sure that the list in use
            // really is another one by now.
            writeFile(path, "a | b\n" + text.mid(text.indexOf('\n') + 1) + "more | answers\n");
            QVERIFY(WordListInUse::instance().open(path, h.fakes.folders, &error));
            QVERIFY(!(*WordListInUse::instance().list() == *game.words()));
        }
        window = h.open();
        QVERIFY(window);
        // The saved game carries its own copy of the list, so it comes back equal, words included,
        // and without a message, although the list it came from has changed or is gone.
        QCOMPARE(window->game(), game);
        QCOMPARE(window->status()->text(), QString());
        QCOMPARE(wordsShownWrongly(*window), QString());
        press(window, Qt::Key_Space);
        QCOMPARE(window->game().calls().mid(0, 4), game.calls());
        // The fifth call is looked up in the game as it was before the window went. Its clue must
        // come from the old list even where the new one has another text at that place.
        QCOMPARE(window->currentNumber()->text(), game.callText(game.order().at(4)));
        window->close();
    }
}

// Stands for the program's main function. The class above uses Q_OBJECT inside a .cpp file, so the
// code moc generates for it has to be included after the class, at the very end; without it the
// program would not link.
VANTRELL_TEST_MAIN(TestCallerWindow)
#include "tst_callerwindow.moc"
