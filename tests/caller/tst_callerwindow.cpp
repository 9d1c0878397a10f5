// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's window: its keys, full screen, what it shows, its voice and the game it keeps
#include "caller/callerwindow.h"

#include "app/app.h"
#include "caller/callerboard.h"
#include "caller/spokennumber.h"
#include "calllist/mainwindow.h"
#include "platform/qtservices.h"
#include "settings/settings.h"
#include "support/boxwatcher.h"
#include "support/fakes.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace
{

// The fakes and an application over them, its settings loaded, as at start.
struct Harness {
    FakeServices fakes;
    App app{fakes.services()};
    Harness()
    {
        app.setQuitAction([] {});
        app.Event_Open();
    }
    QString gamePath() const { return CallerGame::filePath(fakes.folders); }
    // Opens the caller through its menu item, frontmost, or gives null when refused.
    CallerWindow *open()
    {
        app.route(QStringLiteral("FileBingoCaller"), nullptr);
        CallerWindow *window = app.openInstance<CallerWindow>();
        if (window) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                return nullptr;
        }
        return window;
    }
};

// A key as the keyboard gives it: to the control that has the focus, if any.
void press(CallerWindow *window, Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, key);
}

QStringList historyTexts(const CallerWindow &window)
{
    QStringList texts;
    for (int i = 0; i < window.history()->count(); ++i)
        texts << window.history()->item(i)->text();
    return texts;
}

QStringList asTexts(const QVector<qint32> &numbers)
{
    QStringList texts;
    for (qint32 number : numbers)
        texts << QString::number(number);
    return texts;
}

// What the window shows against its game, as a screen reader finds it: empty when all agrees.
QString shownWrongly(const CallerWindow &window)
{
    const CallerGame &game = window.game();
    const QString number = game.current() ? QString::number(*game.current()) : QStringLiteral("–");
    if (window.currentNumber()->text() != number)
        return "current number shows " + window.currentNumber()->text() + ", not " + number;
    const QString progress =
        QStringLiteral("Call %1 of %2").arg(game.calledCount()).arg(game.classSize());
    if (window.progress()->text() != progress)
        return "progress shows " + window.progress()->text();
    if (window.classLabel()->text() != QStringLiteral("Class of %1").arg(game.classSize()))
        return "class shows " + window.classLabel()->text();
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(window.board());
    if (!board || board->text(QAccessible::Name) != QLatin1String("Board"))
        return QStringLiteral("no board by its name");
    if (board->childCount() != game.classSize())
        return QStringLiteral("board has %1 cells").arg(board->childCount());
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface *cell = board->child(i);
        const qint32 cellNumber = i + 1;
        if (cell->text(QAccessible::Name) != QString::number(cellNumber))
            return "cell " + QString::number(cellNumber) + " named " +
                   cell->text(QAccessible::Name);
        if (!cell->state().checkable || bool(cell->state().checked) != game.isCalled(cellNumber))
            return "cell " + QString::number(cellNumber) + " in the wrong state";
    }
    if (historyTexts(window) != asTexts(game.calls()))
        return "history shows " + historyTexts(window).join(' ');
    return {};
}

} // namespace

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
    void speaksEachCall_data();
    void speaksEachCall();
    void voiceIsMadeOnlyWhenWanted();
    void voiceLostWhileSpeaking();
    void voiceNoteLiesBesideTheBox_data();
    void voiceNoteLiesBesideTheBox();
    void speakNumbersIsRemembered_data();
    void speakNumbersIsRemembered();
    void newGameAsksFirst_data();
    void newGameAsksFirst();
    void newGameQuestionDefaultsToNo();
    void gameKeepsItsClassSize();
    void resumesAfterACrash();
    void damagedGameIsSaidOnce();
};

void TestCallerWindow::opensOneWindowAtATime()
{
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Bingo Caller"));
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(window->minimumSize() != window->maximumSize());
    // A comfortable size on the screen it opens on.
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY(screen.contains(window->geometry()));
    QVERIFY(window->width() > screen.width() / 2 && window->height() > screen.height() / 2);

    QCOMPARE(h.open(), window);
    QCOMPARE(topLevelWindows<CallerWindow>(), QList<CallerWindow *>{window});
    QVERIFY(window->close());
    QVERIFY(!h.app.openInstance<CallerWindow>());
    QVERIFY(h.open());
}

void TestCallerWindow::refusesAClassSizeNoListHolds_data()
{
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
    h.app.start();
    Settings::ClassSize = classSize;
    CallerWindow *window = h.open();
    QCOMPARE(window != nullptr, opens);
    if (opens) {
        QCOMPARE(window->game().classSize(), classSize);
        QVERIFY(h.fakes.dialogs.messages.isEmpty());
        return;
    }
    QVERIFY(topLevelWindows<CallerWindow>().isEmpty());
    QVERIFY(!QFile::exists(h.gamePath()));
    // The very words "Prepare List" gives.
    QCOMPARE(h.fakes.dialogs.messages.size(), 1);
    MainWindow *main = h.app.openInstance<MainWindow>();
    main->MakeList_Action(main->MakeList());
    QCOMPARE(h.fakes.dialogs.messages.size(), 2);
    QCOMPARE(h.fakes.dialogs.messages.at(0), h.fakes.dialogs.messages.at(1));
}

void TestCallerWindow::keysPlayTheGame_data()
{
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
    QCOMPARE(shownWrongly(*window), QString());
    for (int i = 0; i < 3; ++i)
        press(window, Qt::Key_Space);
    QCOMPARE(window->game().calledCount(), 3);
    QCOMPARE(shownWrongly(*window), QString());

    // The last button clicked keeps no focus that would take the key.
    QTest::mouseClick(window->newGameButton(), Qt::LeftButton);
    h.fakes.dialogs.dialogs.clear();
    QCOMPARE(window->game().calledCount(), 3);

    const QVector<qint32> before = window->game().calls();
    press(window, Qt::Key(key));
    QCOMPARE(window->game().calledCount(), 3 + change);
    QCOMPARE(window->game().calls().mid(0, 2), before.mid(0, 2));
    QCOMPARE(shownWrongly(*window), QString());
    // Every step is saved at once.
    CallerGame saved;
    QCOMPARE(CallerGame::load(h.gamePath(), &saved), CallerGame::Saved::Read);
    QCOMPARE(saved, window->game());
    QVERIFY(h.fakes.dialogs.dialogs.isEmpty());
}

void TestCallerWindow::accessibleNames()
{
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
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
    QCOMPARE(window->speakNumbers()->text(), QStringLiteral("Speak Numbers"));
}

void TestCallerWindow::allCalledStopsCalling()
{
    Harness h;
    Settings::ClassSize = 3;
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
    QVERIFY(!window->callNextButton()->isEnabled());
    QCOMPARE(window->status()->text(), QStringLiteral("All 3 numbers have been called."));
    press(window, Qt::Key_Space);
    QCOMPARE(window->game().calledCount(), 3);
    QCOMPARE(shownWrongly(*window), QString());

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
    const QList<QWidget *> controls = {window->callNextButton(), window->undoButton(),
                                       window->newGameButton(), window->speakNumbers()};
    for (QWidget *control : controls)
        QVERIFY(control->isVisible());

    press(window, Qt::Key_F11);
    QTRY_VERIFY(window->isFullScreen());
    for (QWidget *control : controls)
        QVERIFY(!control->isVisible());
    for (QWidget *shown : std::initializer_list<QWidget *>{window->currentNumber(), window->board(),
                                                           window->history()})
        QVERIFY(shown->isVisible());
    // The keys keep working.
    press(window, Qt::Key_Space);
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
    Settings::ClassSize = classSize;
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
    QTRY_VERIFY(window->currentNumber()->isVisible());

    QLabel *number = window->currentNumber();
    const QFontMetricsF metrics(number->font());
    // Whichever number it is: each digit reaches the height.
    for (char digit = '0'; digit <= '9'; ++digit) {
        const qreal height = metrics.tightBoundingRect(QString(QLatin1Char(digit))).height();
        QVERIFY2(height >= digits * window->height(),
                 qPrintable(QStringLiteral("%1 is %2 high in a window %3 high")
                                .arg(digit)
                                .arg(height)
                                .arg(window->height())));
    }
    // The widest number of the game fits, and nothing overlaps or leaves the window.
    const QString widest(QString::number(classSize).size(), QLatin1Char('8'));
    QVERIFY(metrics.horizontalAdvance(widest) <= number->width());
    QVERIFY(metrics.tightBoundingRect(QStringLiteral("0123456789")).height() <= number->height());
    const QList<QWidget *> parts = {number, window->progress(), window->board(), window->history()};
    for (int i = 0; i < parts.size(); ++i) {
        QVERIFY(window->rect().contains(parts[i]->geometry()));
        for (int j = i + 1; j < parts.size(); ++j)
            QVERIFY2(!parts[i]->geometry().intersects(parts[j]->geometry()),
                     qPrintable(parts[i]->objectName() + " overlaps " + parts[j]->objectName()));
    }
}

void TestCallerWindow::historyReachesTheNewestCall_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("opening size on a 1920 x 1080 screen: the whole game in view")
        << QSize(1536, 840) << false;
    QTest::newRow("the smallest window: scrolled to the newest") << QSize(640, 400) << true;
}

void TestCallerWindow::historyReachesTheNewestCall()
{
    QFETCH(QSize, size);
    QFETCH(bool, scrolls);
    Harness h;
    Settings::ClassSize = 99;
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    for (int i = 0; i < 99; ++i)
        window->callNext();
    QListWidget *history = window->history();
    QCOMPARE(history->count(), 99);
    const auto inView = [history](int row) {
        const QRect item = history->visualItemRect(history->item(row));
        return !item.isEmpty() && history->viewport()->rect().contains(item);
    };
    QTRY_VERIFY(inView(98));
    QCOMPARE(history->verticalScrollBar()->maximum() > 0, scrolls);
    QCOMPARE(inView(0), !scrolls);
}

void TestCallerWindow::everyCallShowsWhole()
{
    // Two-digit calls, then one of a single digit, the newest: each call still shows all
    // its digits.
    Harness h;
    QVector<qint32> order{10, 11, 12, 4};
    for (qint32 number = 1; number <= 99; ++number)
        if (!order.contains(number))
            order << number;
    QVERIFY(CallerGame::fromParts(99, order, 0)->save(h.gamePath()));
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->resize(1536, 840);
    QTRY_COMPARE(window->size(), QSize(1536, 840));
    for (int i = 0; i < 4; ++i) {
        press(window, Qt::Key_Space);
        QCoreApplication::processEvents();
    }
    QListWidget *history = window->history();
    QCOMPARE(historyTexts(*window), (QStringList{"10", "11", "12", "4"}));
    // The room each call's text has, as the list draws it: its rectangle less the margins.
    const int margins = 2 * (history->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const QFontMetrics metrics(history->font());
    for (int i = 0; i < history->count(); ++i) {
        QListWidgetItem *item = history->item(i);
        QVERIFY2(metrics.horizontalAdvance(item->text()) + margins <=
                     history->visualItemRect(item).width(),
                 qPrintable(item->text()));
    }
}

void TestCallerWindow::speaksEachCall_data()
{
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
    QTest::newRow("a German voice: said as digits")
        << 1 << true << ready << QLocale(QLocale::German, QLocale::Germany) << false << true << "";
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
    Settings::SpeakNumbers = setting;
    h.fakes.speech.installed = installed;
    h.fakes.speech.made = made;
    h.fakes.speech.failure = QStringLiteral("The engine broke.");
    h.fakes.speech.voice = voice;
    CallerWindow *window = h.open();
    QVERIFY(window);
    QCheckBox *box = window->speakNumbers();
    if (checkByHand)
        QTest::mouseClick(box, Qt::LeftButton);
    // Checked from the settings, the engine is made once the window has shown.
    QTRY_COMPARE(h.fakes.speech.starts, installed && (setting == 1 || checkByHand) ? 1 : 0);
    QCOMPARE(box->isEnabled(), note.isEmpty());
    QCOMPARE(box->isChecked(), speaks);
    const QString shown = window->voiceNote()->text();
    QVERIFY2(note.isEmpty() ? shown.isEmpty() : shown.startsWith(note), qPrintable(shown));
    QCOMPARE(window->voiceNote()->isVisible(), !note.isEmpty());
    // The tooltip says the same where there is no voice.
    QCOMPARE(box->toolTip(), note.isEmpty()
                                 ? QStringLiteral("Say each number aloud as it is called.")
                                 : window->voiceNote()->text());

    QStringList expected;
    for (int i = 0; i < 5; ++i) {
        press(window, Qt::Key_Space);
        expected << spokenNumber(*window->game().current(), voice);
    }
    press(window, Qt::Key_Backspace); // taking a call back says nothing
    QCOMPARE(h.fakes.speech.said, speaks ? expected : QStringList());
    // A computer without a voice keeps the choice for one that has.
    QCOMPARE(Settings::SpeakNumbers, checkByHand ? 1 : setting);
}

void TestCallerWindow::voiceIsMadeOnlyWhenWanted()
{
    Harness h;
    Settings::SpeakNumbers = 0;
    CallerWindow *window = h.open();
    QVERIFY(window);
    press(window, Qt::Key_Space);
    QTest::qWait(20);
    QCOMPARE(h.fakes.speech.starts, 0);
    QVERIFY(window->speakNumbers()->isEnabled());
    QTest::mouseClick(window->speakNumbers(), Qt::LeftButton);
    QCOMPARE(h.fakes.speech.starts, 1);
    window->close();
    QTRY_VERIFY(!h.app.openInstance<CallerWindow>());

    // Checked in the settings: made once the window has shown, not while it opens.
    Harness again;
    Settings::SpeakNumbers = 1;
    again.app.route(QStringLiteral("FileBingoCaller"), nullptr);
    window = again.app.openInstance<CallerWindow>();
    QVERIFY(window);
    QCOMPARE(again.fakes.speech.starts, 0);
    QVERIFY(window->speakNumbers()->isChecked());
    QTRY_COMPARE(again.fakes.speech.starts, 1);
}

void TestCallerWindow::voiceLostWhileSpeaking()
{
    Harness h;
    Settings::SpeakNumbers = 1;
    CallerWindow *window = h.open();
    QVERIFY(window);
    QTRY_COMPARE(h.fakes.speech.starts, 1);
    press(window, Qt::Key_Space);
    QCOMPARE(h.fakes.speech.said.size(), 1);
    QVERIFY(window->voiceNote()->text().isEmpty());

    // The sound server goes away in the middle of the lesson.
    h.fakes.speech.fail(Speech::Status::NoSoundOutput);
    QVERIFY(!window->speakNumbers()->isChecked());
    QVERIFY(!window->speakNumbers()->isEnabled());
    QVERIFY(window->voiceNote()->text().startsWith(
        QLatin1String("No voice: there is no sound output")));
    QVERIFY(window->voiceNote()->isVisible());
    press(window, Qt::Key_Space);
    QCOMPARE(h.fakes.speech.said.size(), 1);
    QCOMPARE(window->game().calledCount(), 2);
    QCOMPARE(Settings::SpeakNumbers, 1);

    // Closed, the window hears no more of the voice.
    const QPointer<CallerWindow> closed = window;
    window->close();
    QTRY_VERIFY(closed.isNull());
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
    const QRect shown = note->geometry();
    QVERIFY(QRect(QPoint(0, 0), note->parentWidget()->size()).contains(shown));
    // Whole, on lines of its own room, and over no control, the board or the calls.
    QVERIFY(note->heightForWidth(shown.width()) <= shown.height());
    for (QWidget *other : std::initializer_list<QWidget *>{
             window->callNextButton(), window->undoButton(), window->newGameButton(),
             window->speakNumbers(), window->board(), window->history()})
        QVERIFY2(!shown.intersects(other->geometry()), qPrintable(other->objectName()));
    // Beside the box: on its row, or just above it, ending where it ends.
    const QRect box = window->speakNumbers()->geometry();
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
    writeFile(Settings::settingsFilePath(fakes.folders), settings);
    App app(fakes.services());
    app.setQuitAction([] {});
    app.start();
    app.route(QStringLiteral("FileBingoCaller"), nullptr);
    CallerWindow *window = app.openInstance<CallerWindow>();
    QVERIFY(window);
    QCOMPARE(window->speakNumbers()->isChecked(), checked);

    QTest::mouseClick(window->speakNumbers(), Qt::LeftButton);
    app.Event_Close();
    QVERIFY(readFile(Settings::settingsFilePath(fakes.folders))
                .contains(checked ? "\n#SpeakNumbers 0\n" : "\n#SpeakNumbers 1\n"));
}

void TestCallerWindow::newGameAsksFirst_data()
{
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<bool>("fresh");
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
    const CallerGame before = window->game();
    h.fakes.dialogs.answers = {Dialogs::Button(answer)};
    Settings::ClassSize = 30; // the arrows moved meanwhile

    QTest::mouseClick(window->newGameButton(), Qt::LeftButton);
    if (question.isEmpty()) {
        QVERIFY(h.fakes.dialogs.dialogs.isEmpty());
    } else {
        QCOMPARE(h.fakes.dialogs.dialogs.size(), 1);
        QCOMPARE(h.fakes.dialogs.dialogs.first().message, question);
        QVERIFY(h.fakes.dialogs.dialogs.first().yesNo);
    }
    if (fresh) {
        QCOMPARE(window->game().calledCount(), 0);
        QCOMPARE(window->game().classSize(), 30);
    } else {
        QCOMPARE(window->game(), before);
    }
    QCOMPARE(shownWrongly(*window), QString());
    CallerGame saved;
    QCOMPARE(CallerGame::load(h.gamePath(), &saved), CallerGame::Saved::Read);
    QCOMPARE(saved, window->game());
}

void TestCallerWindow::newGameQuestionDefaultsToNo()
{
    // Through the real message box: a teacher pressing Return out of habit keeps the game.
    FakeServices fakes;
    QtDialogs realDialogs;
    Services services = fakes.services();
    services.dialogs = &realDialogs;
    App app(services);
    app.setQuitAction([] {});
    app.Event_Open();
    app.route(QStringLiteral("FileBingoCaller"), nullptr);
    CallerWindow *window = app.openInstance<CallerWindow>();
    QVERIFY(window);
    for (int i = 0; i < 4; ++i)
        window->callNext();
    const CallerGame before = window->game();

    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString text;
    BoxWatcher user([&](QMessageBox *box) {
        buttons = box->standardButtons();
        defaultButton = box->standardButton(box->defaultButton());
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    window->newGame();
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
    Settings::ClassSize = 30;
    QVERIFY(window->close());

    window = h.open();
    QVERIFY(window);
    QCOMPARE(window->game(), game);
    QCOMPARE(window->classLabel()->text(), QStringLiteral("Class of 42"));
    QCOMPARE(shownWrongly(*window), QString());

    // A class size no list holds (only a hand-edited file gets one) starts no game.
    Settings::ClassSize = 0;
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
    window->undoLast();
    const CallerGame game = window->game();
    // Gone without closing, as a crash or a power cut leaves it.
    delete window;

    Harness after;
    QVERIFY(QDir().mkpath(QFileInfo(after.gamePath()).absolutePath()));
    QVERIFY(QFile::copy(h.gamePath(), after.gamePath()));
    window = after.open();
    QVERIFY(window);
    QCOMPARE(window->game(), game);
    QCOMPARE(window->status()->text(), QString());
    QCOMPARE(shownWrongly(*window), QString());
    press(window, Qt::Key_Space);
    QCOMPARE(window->game().calls().mid(0, 4), game.calls());
    QCOMPARE(*window->game().current(), game.order().at(4));
}

void TestCallerWindow::damagedGameIsSaidOnce()
{
    Harness h;
    const QByteArray settings("#ClassSize 42\n#BatchSize 5\n");
    writeFile(Settings::settingsFilePath(h.fakes.folders), settings);
    h.app.Event_Open();
    writeFile(h.gamePath(), "#GameClassSize 3\n#GameOrder 2 2 1\n#GameCalled 1\n");
    CallerWindow *window = h.open();
    QVERIFY(window);
    QCOMPARE(window->status()->text(), CallerWindow::damagedGameMessage());
    QCOMPARE(window->game().classSize(), 42);
    QCOMPARE(window->game().calledCount(), 0);
    QVERIFY(h.fakes.dialogs.messages.isEmpty());
    QCOMPARE(shownWrongly(*window), QString());

    // Said until the game goes on, and not again at the next opening.
    press(window, Qt::Key_Space);
    QCOMPARE(window->status()->text(), QString());
    QVERIFY(window->close());
    window = h.open();
    QVERIFY(window);
    QCOMPARE(window->status()->text(), QString());
    QCOMPARE(window->game().calledCount(), 1);
    QCOMPARE(readFile(Settings::settingsFilePath(h.fakes.folders)), settings);
}

VANTRELL_TEST_MAIN(TestCallerWindow)
#include "tst_callerwindow.moc"
