// SPDX-License-Identifier: GPL-3.0-or-later
// the about box: one window at most, the running build's version, the two addresses
#include "app/app.h"
#include "help/aboutbox.h"
#include "shell/menuitems.h"
#include "support/fakes.h"
#include "support/testenv.h"
#include "version.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

// Opens the about box through App, either by routing the menu item or by asking for the instance,
// and checks its labels, its size and what its buttons open. Each test builds its own FakeServices
// and App, so no window or recorded URL carries over. The fakes are declared first because locals
// are destroyed in reverse order, and App must not outlive the services it was given.
class TestAboutBox : public VantrellTest
{
    Q_OBJECT
private slots:
    void opensOnce();
    void showsTheVersionAndCredits();
    void buttons_data();
    void buttons();
};

void TestAboutBox::opensOnce()
{
    FakeServices fakes;
    App app(fakes.services());
    app.route(MenuItem::HelpAbout, nullptr);
    // openInstance only looks up a box that is already open, so a non-null result shows that the
    // route opened it.
    AboutBox *box = app.openInstance<AboutBox>();
    QVERIFY(box);
    app.route(MenuItem::HelpAbout, box);
    QCOMPARE(app.openInstance<AboutBox>(), box);
    // The lookup yields a single box, so the top-level windows are compared too: a stray second
    // one would show up here.
    QCOMPARE(topLevelWindows<AboutBox>(), QList<AboutBox *>{box});
}

void TestAboutBox::showsTheVersionAndCredits()
{
    FakeServices fakes;
    App app(fakes.services());
    AboutBox *box = app.instance<AboutBox>();
    QCOMPARE(box->windowTitle(), QStringLiteral("About..."));
    QCOMPARE(box->centralWidget()->size(), QSize(264, 258));
    QCOMPARE(box->titleLabel()->text(), QStringLiteral("Vantrell"));
    QCOMPARE(box->versionCaption()->text(), QStringLiteral("Version:"));
    QCOMPARE(box->versionNumber()->text(), QString::fromUtf8(AppVersion::LongVersion));

    const QStringList credits = box->creditsLabel()->text().split(QLatin1Char('\n'));
    // Split at LF, the empty part at index 2 is the blank line between the two credits, each a
    // heading followed by a name.
    QCOMPARE(credits.size(), 5);
    QCOMPARE(credits.at(0), QStringLiteral("Developed by"));
    QVERIFY(!credits.at(1).isEmpty());
    QVERIFY(credits.at(2).isEmpty());
    QCOMPARE(credits.at(3), QStringLiteral("Sr. Beta Tester"));
    QVERIFY(!credits.at(4).isEmpty());

    // Whatever the label held before, opening puts the version there.
    box->versionNumber()->setText(QStringLiteral("stale"));
    box->opened();
    QCOMPARE(box->versionNumber()->text(), QString::fromUtf8(AppVersion::LongVersion));
}

void TestAboutBox::buttons_data()
{
    // The first column is an object name for findChild. The expected URLs must match the addresses
    // set in buttons(), the mail one with mailto: in front.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Email Author starts a mail to the author")
        << QStringLiteral("PushButton1") << QStringLiteral("mailto:writer@about.test");
    QTest::newRow("Visit Web Site opens the maker's site")
        << QStringLiteral("PushButton2") << QStringLiteral("https://maker.about.test/home");
}

void TestAboutBox::buttons()
{
    QFETCH(QString, button);
    QFETCH(QString, expected);

    FakeServices fakes;
    App app(fakes.services());
    app.addresses().AuthorEmailAddress = QStringLiteral("writer@about.test");
    app.addresses().MakerWebAddress = QStringLiteral("https://maker.about.test/home");
    AboutBox *box = app.instance<AboutBox>();
    auto *pushButton = box->findChild<QPushButton *>(button);
    QVERIFY(pushButton);
    QTest::mouseClick(pushButton, Qt::LeftButton);

    // Comparing the whole list also fails if one click opens two URLs.
    QCOMPARE(fakes.browser.urls, QStringList{expected});
    QCOMPARE(app.openInstance<AboutBox>(), box);
    QVERIFY(box->isVisible());
}

VANTRELL_TEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
