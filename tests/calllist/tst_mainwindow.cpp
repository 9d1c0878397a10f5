// SPDX-License-Identifier: GPL-3.0-or-later
// the main window: class-size arrows, its controls, the support page and the Return key
#include "calllist/mainwindow.h"

#include "calllist/numberspagewindow.h"

#include "app/app.h"
#include "platform/updownarrows.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "support/fakes.h"
#include "support/testenv.h"
#include "words/wordlist.h"
#include "words/wordlistinuse.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

// Drives the main window with clicks, keys, typing and wheel turns, and checks the class size this
// leaves in the settings and in the field. A test first makes FakeServices, then the App on top of
// them, loads the settings it needs, and then asks the App for the window. Real input needs an
// active window and a focused control, so the keyboard tests wait for both before sending keys.
// One rule runs through the tables: steps stop at 25 and 99, but a loaded size outside that range
// stays until the user changes it.
class TestMainWindow : public VantrellTest
{
    Q_OBJECT
private slots:

    void arrows_data();
    void arrows();
    void arrowButtonsStep();
    void controls();
    void supportOpensSupportPage();
    void returnPressesSupport();
    void keys_data();
    void keys();
    void typing_data();
    void typing();
    void typedClassSizeReachesEveryWindow();
    void typingWaitsWhileAnotherWindowIsInFront();
    void wordListInUseTakesNoClassSize();
    void wheel_data();
    void wheel();
};

// A step may not lead further away from the range, but it may lead back: from a loaded 120, up
// does nothing and down gives 119; from a loaded 10, down does nothing and up gives 11. The size
// is not pulled to the nearest limit.
void TestMainWindow::arrows_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("ups"); // positive: clicks up; negative: clicks down
    QTest::addColumn<int>("expected");
    QTest::newRow("42 up") << 42 << 1 << 43;
    QTest::newRow("42 down") << 42 << -1 << 41;
    QTest::newRow("98 up twice stops at 99") << 98 << 2 << 99;
    QTest::newRow("99 up changes nothing") << 99 << 1 << 99;
    QTest::newRow("25 down changes nothing") << 25 << -1 << 25;
    QTest::newRow("26 down three times stops at 25") << 26 << -3 << 25;
    QTest::newRow("loaded 120: up does nothing") << 120 << 1 << 120;
    QTest::newRow("loaded 120: down gives 119") << 120 << -1 << 119;
    // 95 clicks lead from 120 to 25; the other 105 must change nothing.
    QTest::newRow("loaded 120: walks down to 25") << 120 << -200 << 25;
    QTest::newRow("loaded 10: down does nothing") << 10 << -1 << 10;
    QTest::newRow("loaded 10: up gives 11") << 10 << 1 << 11;
}

// Calls the window's step functions directly; arrowButtonsStep() covers the way from a mouse click
// to them.
void TestMainWindow::arrows()
{
    QFETCH(int, start);
    QFETCH(int, ups);
    QFETCH(int, expected);
    FakeServices fakes;
    App app(fakes.services());
    // Puts the size in place as if it had been loaded, which is how 120 or 10 can get there at
    // all. It must happen before the window is made, and the field is then checked to show the
    // number unchanged.
    Settings::model().setAsRead(Settings::Key::ClassSize, start);
    Settings::model().setAsRead(Settings::Key::BatchSize, 1);
    auto *window = app.instance<MainWindow>();
    QCOMPARE(window->classSizeField()->text(), QString::number(start));

    for (int i = 0; i < qAbs(ups); ++i) {
        if (ups > 0)
            window->classSizeUp();
        else
            window->classSizeDown();
    }
    // The setting and the field are checked separately, as either could change without the other.
    QCOMPARE(Settings::ClassSize, expected);
    QCOMPARE(window->classSizeField()->text(), QString::number(expected));
}

// Clicks the real arrow buttons: 42, twice up and once down, gives 43.
void TestMainWindow::arrowButtonsStep()
{
    FakeServices fakes;
    App app(fakes.services());
    Settings::model().setAsRead(Settings::Key::ClassSize, 42);
    auto *window = app.instance<MainWindow>();
    QTest::mouseClick(window->classSizeArrows()->upButton(), Qt::LeftButton);
    QTest::mouseClick(window->classSizeArrows()->upButton(), Qt::LeftButton);
    QTest::mouseClick(window->classSizeArrows()->downButton(), Qt::LeftButton);
    QCOMPARE(Settings::ClassSize, 43);
    QCOMPARE(window->classSizeField()->text(), QStringLiteral("43"));
}

// Pins down the look of the window as it opens: sizes and places in pixels, texts, fonts, default
// button and Tab order. A deliberate change to the layout has to be repeated in these numbers.
void TestMainWindow::controls()
{
    FakeServices fakes;
    App app(fakes.services());
    Settings::model().setAsRead(Settings::Key::ClassSize, 42);
    auto *window = app.instance<MainWindow>();

    // Blank but not empty: an empty title is replaced by the application's name.
    QVERIFY(!window->windowTitle().isEmpty());
    QVERIFY(window->windowTitle().trimmed().isEmpty());
    QCOMPARE(window->content()->size(), QSize(160, 179));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());

    QCOMPARE(window->classSizeArrows()->geometry(), QRect(52, 67, 13, 23));
    // Without a focus policy, a click on the arrows leaves the keyboard where it was, for example
    // in the field with a half-typed number.
    QCOMPARE(window->classSizeArrows()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(window->classSizeField()->geometry(), QRect(71, 66, 29, 25));
    QVERIFY(!window->classSizeField()->isReadOnly());
    QVERIFY(window->classSizeField()->validator());
    QCOMPARE(window->classSizeField()->toolTip(), QStringLiteral("25 to 99"));
    // isHidden() asks whether the notice itself was hidden, which is stricter than not being
    // visible: a widget in a window not yet shown is not visible either. The text is there from
    // the start and is merely shown when needed.
    QVERIFY(window->classSizeNotice()->isHidden());
    QCOMPARE(window->classSizeNotice()->text(), QStringLiteral("25 to 99"));
    QCOMPARE(window->classSizeField()->alignment(), Qt::AlignCenter);
    QCOMPARE(window->classSizeLabel()->geometry(), QRect(28, 39, 100, 25));
    QCOMPARE(window->classSizeLabel()->text(), QStringLiteral("Class Size"));
    QCOMPARE(window->titleLabel()->geometry(), QRect(30, 12, 100, 25));
    QCOMPARE(window->titleLabel()->text(), QStringLiteral("Vantrell"));
    QCOMPARE(window->titleLabel()->font().pixelSize(), 16);
    QCOMPARE(window->prepareListButton()->geometry(), QRect(30, 106, 100, 20));
    QCOMPARE(window->prepareListButton()->text(), QStringLiteral("Prepare List"));
    QCOMPARE(window->supportButton()->geometry(), QRect(20, 138, 120, 21));
    QCOMPARE(window->supportButton()->text(), QStringLiteral("Support Tovek"));
    // The default button is the one that Return presses when no other control takes the key;
    // returnPressesSupport() and the keys() rows rely on it.
    QVERIFY(window->supportButton()->isDefault());
    QVERIFY(!window->prepareListButton()->isDefault());
    for (QWidget *bold : std::initializer_list<QWidget *>{
             window->classSizeField(), window->classSizeLabel(), window->titleLabel(),
             window->prepareListButton(), window->supportButton()})
        QVERIFY2(bold->font().bold(), qPrintable(bold->objectName()));

    // Tab order: the field, then the two buttons.
    const auto nextTabStop = [](QWidget *from) {
        // The focus chain also runs through labels, the arrows and other widgets that Tab passes
        // over, so the loop goes on until it meets one that accepts Tab. The chain is a ring, so
        // the walk ends back at its start if there is none.
        QWidget *next = from->nextInFocusChain();
        while (next != from && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    QCOMPARE(nextTabStop(window->classSizeField()), window->prepareListButton());
    QCOMPARE(nextTabStop(window->prepareListButton()), window->supportButton());
}

void TestMainWindow::supportOpensSupportPage()
{
    FakeServices fakes;
    App app(fakes.services());
    // Set before the window is made and the button clicked, so the test shows that the address
    // comes from addresses() and not from a text fixed in the button. The fake browser just
    // records what it is asked to open.
    app.addresses().SupportPageAddress = QStringLiteral("https://support.test.example/");
    auto *window = app.instance<MainWindow>();
    QTest::mouseClick(window->supportButton(), Qt::LeftButton);
    QCOMPARE(fakes.browser.urls, QStringList{"https://support.test.example/"});
}

void TestMainWindow::returnPressesSupport()
{
    FakeServices fakes;
    App app(fakes.services());
    auto *window = app.instance<MainWindow>();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Sent to the window and not to the button, so the key has to find its way to the default
    // button.
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(fakes.browser.urls, QStringList{app.addresses().SupportPageAddress});
}

// Rows for the field's step keys come first, then those for Return and Enter, whose effect depends
// on the control that has the focus.
void TestMainWindow::keys_data()
{
    QTest::addColumn<QString>("focus"); // the control with the keyboard focus, or none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");  // the class size after the key
    QTest::addColumn<bool>("prepared"); // a numbers page opened
    QTest::addColumn<bool>("support");  // the support page opened

    // The object name of the class-size field. keys() looks controls up by such names, so renaming
    // a control in the window breaks its rows.
    const QString field = QStringLiteral("MaxNo");
    QTest::newRow("Up in the field: one up")
        << field << int(Qt::Key_Up) << 42 << 43 << false << false;
    QTest::newRow("Down in the field: one down")
        << field << int(Qt::Key_Down) << 42 << 41 << false << false;
    QTest::newRow("Page Up in the field: ten up")
        << field << int(Qt::Key_PageUp) << 42 << 52 << false << false;
    QTest::newRow("Page Down in the field: ten down")
        << field << int(Qt::Key_PageDown) << 42 << 32 << false << false;
    // Ten up from 95 would be 105, so the step is cut short at 99. The next row does the same at
    // the other end, 30 to 25.
    QTest::newRow("Page Up near the top stops at 99")
        << field << int(Qt::Key_PageUp) << 95 << 99 << false << false;
    QTest::newRow("Page Down near the bottom stops at 25")
        << field << int(Qt::Key_PageDown) << 30 << 25 << false << false;
    QTest::newRow("Up at 99 changes nothing")
        << field << int(Qt::Key_Up) << 99 << 99 << false << false;
    QTest::newRow("Down at 25 changes nothing")
        << field << int(Qt::Key_Down) << 25 << 25 << false << false;
    // Worth ten single clicks, so 120 goes to 110, still out of range, and does not jump to 99.
    QTest::newRow("Page Down from a loaded 120: ten arrow clicks down")
        << field << int(Qt::Key_PageDown) << 120 << 110 << false << false;
    QTest::newRow("Page Up from a loaded 120 changes nothing")
        << field << int(Qt::Key_PageUp) << 120 << 120 << false << false;
    // Support Tovek is the default button, yet the button that has the focus must get the key. The
    // row fails if the default button is pressed instead, or as well.
    QTest::newRow("Return on Prepare List prepares a list, no web page")
        << QStringLiteral("MakeList") << int(Qt::Key_Return) << 42 << 42 << true << false;
    QTest::newRow("Enter on Prepare List prepares a list, no web page")
        << QStringLiteral("MakeList") << int(Qt::Key_Enter) << 42 << 42 << true << false;
    QTest::newRow("Return on Support Tovek opens the support page")
        << QStringLiteral("Support") << int(Qt::Key_Return) << 42 << 42 << false << true;
    // The field has to keep the key to itself; passed on, it would press the default button and
    // open the web page.
    QTest::newRow("Return in the field is the field's: no web page")
        << field << int(Qt::Key_Return) << 42 << 42 << false << false;
    QTest::newRow("Enter in the field is the field's: no web page")
        << field << int(Qt::Key_Enter) << 42 << 42 << false << false;
    QTest::newRow("Enter with no control focused presses Support Tovek")
        << QString() << int(Qt::Key_Enter) << 42 << 42 << false << true;
}

// Gives the focus to one control, sends it one key and checks the three things a key could do:
// change the class size, open a numbers page or open the support page.
void TestMainWindow::keys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, start);
    QFETCH(int, expected);
    QFETCH(bool, prepared);
    QFETCH(bool, support);
    FakeServices fakes;
    App app(fakes.services());
    // The quit action is made to do nothing, so that a request to quit cannot end the test
    // program.
    app.setQuitAction([] {});
    Settings::model().setAsRead(Settings::Key::ClassSize, start);
    auto *window = app.instance<MainWindow>();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // An empty name stands for the window itself, so that no control in it has the focus.
    QWidget *focused = focus.isEmpty() ? window : window->findChild<QWidget *>(focus);
    QVERIFY(focused);
    focused->setFocus();
    // The focus may arrive a little later than it is asked for, so this waits for it instead of
    // checking once.
    QTRY_COMPARE(QApplication::focusWidget(), focused);

    // Qt::Key_Enter is the key of the number pad, and Qt marks its events with the keypad
    // modifier. Qt::Key_Return is the main one and comes without.
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(focused, Qt::Key(key), modifiers);

    QCOMPARE(Settings::ClassSize, expected);
    QCOMPARE(window->classSizeField()->text(), QString::number(expected));
    // openInstance() gives null while no numbers page is open, so asking does not open one.
    QCOMPARE(app.openInstance<NumbersPageWindow>() != nullptr, prepared);
    QCOMPARE(fakes.browser.urls.size(), support ? 1 : 0);
}

// The main window, open and active, at a class size, with the keyboard in its class-size field.
struct FieldFixture {
    // The size is loaded before the window is made, so the window opens with it. Waiting for the
    // window to become active is left to the tests: a failed QVERIFY in here would leave just the
    // constructor, and the test would go on.
    explicit FieldFixture(int classSize)
    {
        app.setQuitAction([] {});
        Settings::model().setAsRead(Settings::Key::ClassSize, classSize);
        window = app.instance<MainWindow>();
        window->activateWindow();
        field = window->classSizeField();
        field->setFocus(Qt::TabFocusReason);
    }
    // Must stay above app: members are built in the order they are declared, and app takes its
    // services from here. They are destroyed in reverse, so the services outlast the App that uses
    // them.
    FakeServices fakes;
    App app{fakes.services()};
    // Borrowed from app, as the field is from the window; the fixture deletes neither.
    MainWindow *window = nullptr;
    QLineEdit *field = nullptr;
};

// Typing alone changes no setting. The number counts once Return, Enter or Tab ends it, and it is
// then either taken or refused, in which case the old size comes back.
void TestMainWindow::typing_data()
{
    QTest::addColumn<int>("start");
    // A null QString() means that the field is not touched at all, while "" means that it is
    // emptied and nothing typed. The first leaves a loaded 120 alone, the second is refused.
    QTest::addColumn<QString>("typed"); // over the field's whole text, selected first
    QTest::addColumn<int>("finish");    // the key that ends the typing, or 0
    QTest::addColumn<int>("expected");  // the class size after it
    QTest::addColumn<QString>("shown"); // what the field shows then
    QTest::addColumn<bool>("refused");  // "25 to 99" said under the field, with a beep

    const int none = 0;
    const int enter = Qt::Key_Enter;
    QTest::newRow("30 and Return") << 42 << "30" << int(Qt::Key_Return) << 30 << "30" << false;
    QTest::newRow("30 and Enter") << 42 << "30" << enter << 30 << "30" << false;
    QTest::newRow("30 and Tab: leaving the field commits")
        << 42 << "30" << int(Qt::Key_Tab) << 30 << "30" << false;
    QTest::newRow("the lowest, 25") << 42 << "25" << int(Qt::Key_Return) << 25 << "25" << false;
    QTest::newRow("the highest, 99") << 42 << "99" << int(Qt::Key_Return) << 99 << "99" << false;
    // The text is read as a number and written back from it, so the zero is gone from the field as
    // well.
    QTest::newRow("a leading zero: 042 is 42")
        << 50 << "042" << int(Qt::Key_Return) << 42 << "42" << false;
    // The field already shows 30 while the class size is still 42.
    QTest::newRow("typing alone is no change yet") << 42 << "30" << none << 42 << "30" << false;
    QTest::newRow("Escape drops what was typed")
        << 42 << "30" << int(Qt::Key_Escape) << 42 << "42" << false;
    // 24 and, in the next row, 100 lie just outside the limits, beside 25 and 99, which are taken
    // above.
    QTest::newRow("24 is refused") << 42 << "24" << int(Qt::Key_Return) << 42 << "42" << true;
    QTest::newRow("100 is refused") << 42 << "100" << int(Qt::Key_Return) << 42 << "42" << true;
    QTest::newRow("7 is refused") << 42 << "7" << int(Qt::Key_Return) << 42 << "42" << true;
    QTest::newRow("0 is refused") << 42 << "0" << int(Qt::Key_Return) << 42 << "42" << true;
    QTest::newRow("nothing is refused") << 42 << "" << int(Qt::Key_Return) << 42 << "42" << true;
    QTest::newRow("leaving the field with 7 refuses it")
        << 42 << "7" << int(Qt::Key_Tab) << 42 << "42" << true;
    // Refused while typing, not at the end: the x does not get into the field, the 3 stays, and
    // the notice shows at once. The size remains 42, as nothing has ended the typing yet.
    QTest::newRow("a letter is refused as it is typed") << 42 << "3x" << none << 42 << "3" << true;
    QTest::newRow("a minus is refused as it is typed") << 42 << "-" << none << 42 << "" << true;
    // Three digits fit into the field, so a number such as 100 can be typed and is refused at the
    // end; the 4 here does not get in.
    QTest::newRow("a fourth digit is refused as it is typed")
        << 42 << "1234" << none << 42 << "123" << true;
    // A size that was loaded is judged only after it has been edited, so passing through the field
    // with Return or Tab neither changes 120 nor complains about it.
    QTest::newRow("loaded 120: Return without typing leaves it")
        << 120 << QString() << int(Qt::Key_Return) << 120 << "120" << false;
    QTest::newRow("loaded 120: leaving the field without typing leaves it")
        << 120 << QString() << int(Qt::Key_Tab) << 120 << "120" << false;
    QTest::newRow("loaded 120: 50 and Return")
        << 120 << "50" << int(Qt::Key_Return) << 50 << "50" << false;
    // Arrow steps from 120 may pass through 110, but a typed number has to lie within 25 to 99.
    // The refused one gives way to the loaded 120.
    QTest::newRow("loaded 120: 110 is refused")
        << 120 << "110" << int(Qt::Key_Return) << 120 << "120" << true;
}

void TestMainWindow::typing()
{
    QFETCH(int, start);
    QFETCH(QString, typed);
    QFETCH(int, finish);
    QFETCH(int, expected);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    FieldFixture open(start);
    QVERIFY(QTest::qWaitForWindowActive(open.window));
    QTRY_COMPARE(QApplication::focusWidget(), open.field);
    QCOMPARE(open.field->text(), QString::number(start));

    if (!typed.isNull()) {
        // Select, delete, type: the delete is a key of its own so that the row with "" really
        // empties the field.
        QTest::keyClick(open.field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(open.field, Qt::Key_Backspace);
        QTest::keyClicks(open.field, typed);
    }
    if (finish != 0)
        QTest::keyClick(open.field, Qt::Key(finish),
                        finish == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    QCOMPARE(Settings::ClassSize, expected);
    QCOMPARE(open.field->text(), shown);
    // A refusal must show in both ways, the notice and the beep, and a number taken must give
    // neither. The beeps are not counted exactly, as a row cares just whether there was one.
    QCOMPARE(open.window->classSizeNotice()->isVisible(), refused);
    QCOMPARE(open.fakes.dialogs.beeps > 0, refused);
    // Return in the field is the field's alone: no page opens, no web page.
    QCOMPARE(open.fakes.browser.urls, QStringList());
    QVERIFY(!open.app.openInstance<NumbersPageWindow>());
    // Tab goes on to Prepare List; every other key leaves the keyboard in the field.
    QCOMPARE(QApplication::focusWidget(),
             finish == Qt::Key_Tab ? static_cast<QWidget *>(open.window->prepareListButton())
                                   : open.field);
    if (refused) {
        // The next class size taken, typed or stepped, takes the notice away.
        open.window->classSizeUp();
        // In the row that starts at 120, the step up changes no number, and the notice has to go
        // all the same.
        QVERIFY(open.window->classSizeNotice()->isHidden());
    }
}

// Follows a typed number beyond the main window, to a numbers page that was already open when it
// was typed.
void TestMainWindow::typedClassSizeReachesEveryWindow()
{
    FieldFixture open(42);
    QVERIFY(QTest::qWaitForWindowActive(open.window));
    open.window->prepareList();
    NumbersPageWindow *page = open.app.openInstance<NumbersPageWindow>();
    QVERIFY(page);
    QCOMPARE(page->shownClassSize(), 42);
    // Preparing the list has opened another window, so the main window has to be brought back to
    // the front and its field focused before keys can reach it.
    open.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(open.window));
    open.field->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), open.field);

    QTest::keyClick(open.field, Qt::Key_A, Qt::ControlModifier);
    // Typed over the selected text, so 35 replaces 42 without a delete in between.
    QTest::keyClicks(open.field, QStringLiteral("35"));
    QTest::keyClick(open.field, Qt::Key_Return);

    // As an arrow's click would: the setting, and the page that follows it.
    QCOMPARE(Settings::ClassSize, 35);
    QCOMPARE(page->shownClassSize(), 35);
    // The list itself must have been made anew with 35 numbers; the size shown on the page could
    // follow without it.
    QCOMPARE(page->shownLists().first().size(), 35);
}

// Leaving the field by Tab ends the typing, but losing the keyboard to another window must not.
// The lone 3 is out of range, so treating the two alike would refuse it, beep and put 42 back.
void TestMainWindow::typingWaitsWhileAnotherWindowIsInFront()
{
    FieldFixture open(42);
    QVERIFY(QTest::qWaitForWindowActive(open.window));
    QTRY_COMPARE(QApplication::focusWidget(), open.field);
    QTest::keyClick(open.field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(open.field, QStringLiteral("3"));

    // The teacher looks something up in another window before typing the second digit.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Nothing has been decided yet: the 3 still stands in the field, the setting is untouched and
    // no refusal has been given.
    QCOMPARE(open.field->text(), QStringLiteral("3"));
    QCOMPARE(Settings::ClassSize, 42);
    QCOMPARE(open.fakes.dialogs.beeps, 0);
    QVERIFY(open.window->classSizeNotice()->isHidden());

    other.hide();
    open.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(open.window));
    QTRY_COMPARE(QApplication::focusWidget(), open.field);
    // Puts the cursor behind the 3 and drops a selection that the returning focus may have made;
    // otherwise the second 3 could replace the first instead of making 33.
    QTest::keyClick(open.field, Qt::Key_End);
    QTest::keyClicks(open.field, QStringLiteral("3"));
    QTest::keyClick(open.field, Qt::Key_Return);
    QCOMPARE(Settings::ClassSize, 33);
}

// While a word list is in use the class size can be neither turned nor typed, and it comes back
// unharmed when numbers are used again.
void TestMainWindow::wordListInUseTakesNoClassSize()
{
    FieldFixture open(42);
    QVERIFY(QTest::qWaitForWindowActive(open.window));
    // A refusal shown a moment before goes with the list.
    open.field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(open.field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(open.field, QStringLiteral("7"));
    QTest::keyClick(open.field, Qt::Key_Return);
    QVERIFY(open.window->classSizeNotice()->isVisible());
    QVERIFY(WordListInUse::instance().use(*WordLists::timesTables(2, 10, nullptr),
                                          QStringLiteral("tables"), open.fakes.folders, nullptr));
    QVERIFY(open.window->classSizeNotice()->isHidden());
    // Read after the list has been put to use, so the test does not depend on what the field shows
    // in that state, just on its not changing.
    const QString shown = open.field->text();

    // Neither the wheel nor the keys reach the class size while the list stands in its place.
    for (QWidget *target : {static_cast<QWidget *>(open.field),
                            static_cast<QWidget *>(open.window->classSizeArrows())}) {
        const QPointF at = QRectF(target->rect()).center();
        // One notch up, which would make 43 of the 42 if it got through, over the field or over
        // the arrows.
        QWheelEvent turn(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &turn);
    }
    // Would set the class size to 30 in a field that takes typing.
    QTest::keyClicks(open.field, QStringLiteral("30"));
    QTest::keyClick(open.field, Qt::Key_Return);
    QCOMPARE(Settings::ClassSize, 42);
    QCOMPARE(open.field->text(), shown);
    WordListInUse::instance().useNumbers(open.fakes.folders);
    // The field shows the kept class size again, without its having been loaded or typed anew.
    QCOMPARE(open.field->text(), QStringLiteral("42"));
}

// The turns of a row are sent as separate events, so the rows also tell what has to be remembered
// from one event to the next.
void TestMainWindow::wheel_data()
{
    QTest::addColumn<QString>("over");     // the control under the mouse
    QTest::addColumn<QList<int>>("turns"); // angle deltas, 120 a notch, up when positive
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");

    const QString field = QStringLiteral("MaxNo");
    // The object name of the arrows, by which wheel() finds them.
    const QString arrows = QStringLiteral("UD");
    QTest::newRow("a notch up over the field") << field << QList<int>{120} << 42 << 43;
    QTest::newRow("a notch down over the field") << field << QList<int>{-120} << 42 << 41;
    QTest::newRow("three notches up over the arrows")
        << arrows << QList<int>{120, 120, 120} << 42 << 45;
    // 40 + 40 + 40 makes 120, one notch, so the part left over has to be kept between events.
    // Judged singly, the three turns would give no step at all.
    QTest::newRow("a touchpad's small turns add up to a notch")
        << field << QList<int>{40, 40, 40} << 42 << 43;
    QTest::newRow("half a notch is no step") << field << QList<int>{60} << 42 << 42;
    // A single event may carry several notches: 240 / 120 is two steps, 42 to 44.
    QTest::newRow("two notches at once are two steps") << field << QList<int>{240} << 42 << 44;
    // The first notch reaches 99 and the second changes nothing.
    QTest::newRow("up at 99 stops there") << field << QList<int>{120, 120} << 98 << 99;
    QTest::newRow("down at 25 stops there") << arrows << QList<int>{-120, -120} << 26 << 25;
    QTest::newRow("loaded 120: up does nothing") << field << QList<int>{120} << 120 << 120;
    QTest::newRow("loaded 120: down gives 119") << field << QList<int>{-120} << 120 << 119;
}

// The events go straight to the control with sendEvent(), so this test need not wait for the
// window to be active or for the focus, as the typing tests do.
void TestMainWindow::wheel()
{
    QFETCH(QString, over);
    QFETCH(QList<int>, turns);
    QFETCH(int, start);
    QFETCH(int, expected);
    FieldFixture open(start);
    auto *target = open.window->findChild<QWidget *>(over);
    QVERIFY(target);
    const QPointF at = QRectF(target->rect()).center();
    for (int turn : turns) {
        // The turn is given as the vertical angle delta. The pixel delta before it stays empty, so
        // the step has to be worked out from the angle.
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
    QCOMPARE(Settings::ClassSize, expected);
    QCOMPARE(open.field->text(), QString::number(expected));
}

VANTRELL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
