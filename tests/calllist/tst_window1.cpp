// the main window: class-size arrows, its controls, the support page and the Return key
#include "calllist/window1.h"

#include "app/app.h"
#include "platform/updownarrows.h"
#include "settings/prefmodule.h"
#include "support/fakes.h"
#include "support/testenv.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// Drives the main window over fakes and checks what it stores, shows and opens. Where the class
// size matters, a test writes prefModule::ClassSize before asking the App for the window, because
// the field is expected to show that value from the start. Steps are then made through the
// handlers or by real mouse clicks, and the stored size and the field are read back together, so
// neither can drift from the other. The support tests read the addresses that the fake browser
// collected.
class TestWindow1 : public VantrellTest
{
    Q_OBJECT
private slots:

    void arrows_data();
    void arrows();
    void arrowButtonsStep();
    void controls();
    void supportOpensSupportPage();
    void returnPressesSupport();
};

// The limits 25 and 99 stop a step that would lead further out, but a loaded value already outside
// them is kept and may step back in: 120 refuses up and accepts down, 10 the reverse.
void TestWindow1::arrows_data()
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
    // 95 of the 200 clicks bring 120 down to 25; the other 105 must change nothing.
    QTest::newRow("loaded 120: walks down to 25") << 120 << -200 << 25;
    QTest::newRow("loaded 10: down does nothing") << 10 << -1 << 10;
    QTest::newRow("loaded 10: up gives 11") << 10 << 1 << 11;
}

// Calls the arrow handlers directly; the sign of ups picks the handler and its size the number of
// calls, so -3 means three calls of UD_Down.
void TestWindow1::arrows()
{
    QFETCH(int, start);
    QFETCH(int, ups);
    QFETCH(int, expected);
    FakeServices fakes;
    App app(fakes.services());
    prefModule::ClassSize = start;
    prefModule::BatchSize = 1;
    auto *window = app.instance<Window1>();
    // Compared before any step: a loaded 120 or 10 must be shown as it is, not pulled into the
    // range.
    QCOMPARE(window->MaxNo()->text(), QString::number(start));

    for (int i = 0; i < qAbs(ups); ++i) {
        if (ups > 0)
            window->UD_Up(window->UD());
        else
            window->UD_Down(window->UD());
    }
    QCOMPARE(prefModule::ClassSize, expected);
    QCOMPARE(window->MaxNo()->text(), QString::number(expected));
}

// Clicks the real buttons, which arrows() passes by. From 42 the clicks give 43, 44 and 43; with
// the two buttons swapped the result would be 41.
void TestWindow1::arrowButtonsStep()
{
    FakeServices fakes;
    App app(fakes.services());
    prefModule::ClassSize = 42;
    auto *window = app.instance<Window1>();
    QTest::mouseClick(window->UD()->upButton(), Qt::LeftButton);
    QTest::mouseClick(window->UD()->upButton(), Qt::LeftButton);
    QTest::mouseClick(window->UD()->downButton(), Qt::LeftButton);
    QCOMPARE(prefModule::ClassSize, 43);
    QCOMPARE(window->MaxNo()->text(), QStringLiteral("43"));
}

void TestWindow1::controls()
{
    FakeServices fakes;
    App app(fakes.services());
    prefModule::ClassSize = 42;
    auto *window = app.instance<Window1>();

    // Blank but not empty: an empty title is replaced by the application's name.
    QVERIFY(!window->windowTitle().isEmpty());
    QVERIFY(window->windowTitle().trimmed().isEmpty());
    QCOMPARE(window->content()->size(), QSize(160, 179));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->minimumSize(), window->maximumSize());

    QCOMPARE(window->UD()->geometry(), QRect(52, 67, 13, 23));
    QCOMPARE(window->UD()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(window->MaxNo()->geometry(), QRect(71, 66, 29, 25));
    QVERIFY(window->MaxNo()->isReadOnly());
    QCOMPARE(window->MaxNo()->alignment(), Qt::AlignCenter);
    QCOMPARE(window->StaticText1()->geometry(), QRect(28, 39, 100, 25));
    QCOMPARE(window->StaticText1()->text(), QStringLiteral("Class Size"));
    QCOMPARE(window->StaticText2()->geometry(), QRect(30, 12, 100, 25));
    QCOMPARE(window->StaticText2()->text(), QStringLiteral("Vantrell"));
    QCOMPARE(window->StaticText2()->font().pixelSize(), 16);
    QCOMPARE(window->MakeList()->geometry(), QRect(30, 106, 100, 20));
    QCOMPARE(window->MakeList()->text(), QStringLiteral("Prepare List"));
    QCOMPARE(window->Support()->geometry(), QRect(20, 138, 120, 21));
    QCOMPARE(window->Support()->text(), QStringLiteral("Support Tovek"));
    QVERIFY(window->Support()->isDefault());
    QVERIFY(!window->MakeList()->isDefault());
    // The list's type is spelled out because the controls have different classes; on failure the
    // object name tells which one is not bold.
    for (QWidget *bold : std::initializer_list<QWidget *>{window->MaxNo(), window->StaticText1(),
                                                          window->StaticText2(), window->MakeList(),
                                                          window->Support()})
        QVERIFY2(bold->font().bold(), qPrintable(bold->objectName()));

    // Tab order: the field, then the two buttons.
    const auto nextTabStop = [](QWidget *from) {
        // Qt's focus chain is a ring that also holds widgets Tab skips, so those are passed over;
        // coming back to the start ends the search.
        QWidget *next = from->nextInFocusChain();
        while (next != from && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    QCOMPARE(nextTabStop(window->MaxNo()), window->MakeList());
    QCOMPARE(nextTabStop(window->MakeList()), window->Support());
}

void TestWindow1::supportOpensSupportPage()
{
    FakeServices fakes;
    App app(fakes.services());
    app.addresses().SupportPageAddress = QStringLiteral("https://support.test.example/");
    auto *window = app.instance<Window1>();
    QTest::mouseClick(window->Support(), Qt::LeftButton);
    QCOMPARE(fakes.browser.urls, QStringList{"https://support.test.example/"});
}

void TestWindow1::returnPressesSupport()
{
    FakeServices fakes;
    App app(fakes.services());
    auto *window = app.instance<Window1>();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The key goes to the window, not to the button, so the page opens only if Return reaches the
    // default button.
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(fakes.browser.urls, QStringList{app.addresses().SupportPageAddress});
}

VANTRELL_TEST_MAIN(TestWindow1)
#include "tst_window1.moc"
