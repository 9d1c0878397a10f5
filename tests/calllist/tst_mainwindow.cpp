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

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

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
};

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
    QTest::newRow("loaded 120: walks down to 25") << 120 << -200 << 25;
    QTest::newRow("loaded 10: down does nothing") << 10 << -1 << 10;
    QTest::newRow("loaded 10: up gives 11") << 10 << 1 << 11;
}

void TestMainWindow::arrows()
{
    QFETCH(int, start);
    QFETCH(int, ups);
    QFETCH(int, expected);
    FakeServices fakes;
    App app(fakes.services());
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
    QCOMPARE(Settings::ClassSize, expected);
    QCOMPARE(window->classSizeField()->text(), QString::number(expected));
}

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
    QCOMPARE(window->minimumSize(), window->maximumSize());

    QCOMPARE(window->classSizeArrows()->geometry(), QRect(52, 67, 13, 23));
    QCOMPARE(window->classSizeArrows()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(window->classSizeField()->geometry(), QRect(71, 66, 29, 25));
    QVERIFY(window->classSizeField()->isReadOnly());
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
    QVERIFY(window->supportButton()->isDefault());
    QVERIFY(!window->prepareListButton()->isDefault());
    for (QWidget *bold : std::initializer_list<QWidget *>{
             window->classSizeField(), window->classSizeLabel(), window->titleLabel(),
             window->prepareListButton(), window->supportButton()})
        QVERIFY2(bold->font().bold(), qPrintable(bold->objectName()));

    // Tab order: the field, then the two buttons.
    const auto nextTabStop = [](QWidget *from) {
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
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(fakes.browser.urls, QStringList{app.addresses().SupportPageAddress});
}

void TestMainWindow::keys_data()
{
    QTest::addColumn<QString>("focus"); // the control with the keyboard focus, or none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");  // the class size after the key
    QTest::addColumn<bool>("prepared"); // a numbers page opened
    QTest::addColumn<bool>("support");  // the support page opened

    const QString field = QStringLiteral("MaxNo");
    QTest::newRow("Up in the field: one up")
        << field << int(Qt::Key_Up) << 42 << 43 << false << false;
    QTest::newRow("Down in the field: one down")
        << field << int(Qt::Key_Down) << 42 << 41 << false << false;
    QTest::newRow("Page Up in the field: ten up")
        << field << int(Qt::Key_PageUp) << 42 << 52 << false << false;
    QTest::newRow("Page Down in the field: ten down")
        << field << int(Qt::Key_PageDown) << 42 << 32 << false << false;
    QTest::newRow("Page Up near the top stops at 99")
        << field << int(Qt::Key_PageUp) << 95 << 99 << false << false;
    QTest::newRow("Page Down near the bottom stops at 25")
        << field << int(Qt::Key_PageDown) << 30 << 25 << false << false;
    QTest::newRow("Up at 99 changes nothing")
        << field << int(Qt::Key_Up) << 99 << 99 << false << false;
    QTest::newRow("Down at 25 changes nothing")
        << field << int(Qt::Key_Down) << 25 << 25 << false << false;
    QTest::newRow("Page Down from a loaded 120: ten arrow clicks down")
        << field << int(Qt::Key_PageDown) << 120 << 110 << false << false;
    QTest::newRow("Page Up from a loaded 120 changes nothing")
        << field << int(Qt::Key_PageUp) << 120 << 120 << false << false;
    QTest::newRow("a digit typed into the field changes nothing")
        << field << int(Qt::Key_5) << 42 << 42 << false << false;
    QTest::newRow("Return on Prepare List prepares a list, no web page")
        << QStringLiteral("MakeList") << int(Qt::Key_Return) << 42 << 42 << true << false;
    QTest::newRow("Enter on Prepare List prepares a list, no web page")
        << QStringLiteral("MakeList") << int(Qt::Key_Enter) << 42 << 42 << true << false;
    QTest::newRow("Return on Support Tovek opens the support page")
        << QStringLiteral("Support") << int(Qt::Key_Return) << 42 << 42 << false << true;
    QTest::newRow("Return in the field presses Support Tovek")
        << field << int(Qt::Key_Return) << 42 << 42 << false << true;
    QTest::newRow("Enter with no control focused presses Support Tovek")
        << QString() << int(Qt::Key_Enter) << 42 << 42 << false << true;
}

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
    app.setQuitAction([] {});
    Settings::model().setAsRead(Settings::Key::ClassSize, start);
    auto *window = app.instance<MainWindow>();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *focused = focus.isEmpty() ? window : window->findChild<QWidget *>(focus);
    QVERIFY(focused);
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);

    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(focused, Qt::Key(key), modifiers);

    QCOMPARE(Settings::ClassSize, expected);
    QCOMPARE(window->classSizeField()->text(), QString::number(expected));
    QCOMPARE(app.openInstance<NumbersPageWindow>() != nullptr, prepared);
    QCOMPARE(fakes.browser.urls.size(), support ? 1 : 0);
}

VANTRELL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
