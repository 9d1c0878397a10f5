// SPDX-License-Identifier: GPL-3.0-or-later
// the version window: "Check Now", the running version, and the modal check it starts
#include "support/fakes.h"
#include "support/httpfixture.h"
#include "support/testenv.h"

#include "app/app.h"
#include "shell/menuitems.h"
#include "update/updatewindow.h"
#include "update/versionwindow.h"
#include "version.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

// Drives an App built over fake services, by menu item or button click, then reads back which
// windows App still reports open and what the fake dialogs, the fake browser and a local HTTP
// server recorded. One test looks at the window at rest, reopened and closed; the other runs a
// whole check for each data row. The click that starts a check returns only once the check is
// over, so whatever must be seen or done meanwhile is set up beforehand as callbacks and timers.
class TestVersionWindow : public VantrellTest
{
    Q_OBJECT
private slots:
    void checkNowShowsTheVersion();
    void checkRunsModallyAndLeavesTheWindowClosed_data();
    void checkRunsModallyAndLeavesTheWindowClosed();
};

void TestVersionWindow::checkNowShowsTheVersion()
{
    FakeServices fakes;
    App app(fakes.services());
    app.route(MenuItem::CheckforUpdateCheckNow, nullptr);

    // QPointer becomes null when the window is destroyed, which is how the close step below tells
    // deletion from mere hiding.
    QPointer<VersionWindow> window = app.openInstance<VersionWindow>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Self Test"));
    QCOMPARE(window->centralWidget()->size(), QSize(212, 102));
    QCOMPARE(window->versionCaption()->text(), QStringLiteral("Version:"));
    QVERIFY(window->versionCaption()->font().bold());
    QCOMPARE(window->versionNumber()->text(), QString::fromLatin1(AppVersion::LongVersion));
    QVERIFY(window->versionNumber()->alignment() & Qt::AlignRight);
    QCOMPARE(window->checkForUpdatesButton()->text(), QStringLiteral("Check for Updates"));
    QVERIFY(window->checkForUpdatesButton()->isDefault());

    // A second "Check Now" brings the same window forward.
    app.route(MenuItem::CheckforUpdateCheckNow, window);
    QCOMPARE(app.openInstance<VersionWindow>(), window.data());
    // Matching pointers alone would miss a stray second window that App does not report, so the
    // top-level windows are counted too.
    QCOMPARE(topLevelWindows<VersionWindow>().size(), 1);
    // Nothing went to the network.
    QCOMPARE(app.openInstance<UpdateWindow>(), nullptr);

    window->close();
    // Deletion may wait for the event loop, so this keeps processing events until the pointer
    // clears; only then does showVersionWindow() have to build a new window.
    QTRY_VERIFY(!window);
    app.showVersionWindow();
    QVERIFY(app.openInstance<VersionWindow>());
    QCOMPARE(app.openInstance<VersionWindow>()->versionNumber()->text(),
             QString::fromLatin1(AppVersion::LongVersion));
}

void TestVersionWindow::checkRunsModallyAndLeavesTheWindowClosed_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QStringList>("urls");

    const QByteArray current =
        "<CurrentVersion>" + QByteArray(AppVersion::ShortVersion) + "</CurrentVersion>";
    // Built from the running major version so the row stays an offer after every release: with a
    // major version of 3 the feed says 4.0.0.
    const QByteArray newer = "<CurrentVersion>" + QByteArray::number(AppVersion::MajorVersion + 1) +
                             ".0.0</CurrentVersion><Free>Yes</Free>";
    QTest::newRow("current version")
        << current << false << int(Dialogs::CancelButton) << 1 << 0 << QStringList{};
    // The empty body is never served here, because the refused flag points the feed address away
    // from the fixture.
    QTest::newRow("communication error")
        << QByteArray() << true << int(Dialogs::CancelButton) << 1 << 0 << QStringList{};
    QTest::newRow("offer, action button")
        << newer << false << int(Dialogs::ActionButton) << 0 << 1
        << QStringList{QStringLiteral("https://www.tovek.example/download/vantrell/")};
    QTest::newRow("offer, Go to Website, then Cancel")
        << newer << false << int(Dialogs::AlternateActionButton) << 0 << 1
        << QStringList{QStringLiteral("https://www.tovek.example/")};
}

void TestVersionWindow::checkRunsModallyAndLeavesTheWindowClosed()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, refused);
    QFETCH(int, answer);
    QFETCH(int, messages);
    QFETCH(int, dialogs);
    QFETCH(QStringList, urls);

    FakeServices fakes;
    fakes.dialogs.answers = {Dialogs::Button(answer)};
    App app(fakes.services());
    HttpFixture server;
    QVERIFY(server.listen());
    server.response.body = body;
    // The two addresses differ, so the recorded URL shows which button's path was taken.
    app.addresses().MakerWebAddress = QStringLiteral("https://www.tovek.example/");
    app.addresses().DownloadAddress =
        QStringLiteral("https://www.tovek.example/download/vantrell/");
    app.addresses().UpdateFeedAddress =
        refused ? QStringLiteral("http://127.0.0.1:%1/Updates/vantrell.xml")
                      .arg(HttpFixture::unusedPort())
                : server.url();

    app.showVersionWindow();
    QPointer<VersionWindow> versionWindow = app.openInstance<VersionWindow>();
    QVERIFY(versionWindow);

    // What the check looks like while it runs, seen from inside it.
    bool modal = false;
    // Both flags start at the value that fails, so a check that look() never catches cannot pass
    // unnoticed. Each later look overwrites the earlier one.
    bool versionWindowShownDuringCheck = true;
    auto look = [&] {
        if (UpdateWindow *check = app.openInstance<UpdateWindow>()) {
            modal = check->windowModality() == Qt::ApplicationModal && check->isVisible();
            versionWindowShownDuringCheck = app.openInstance<VersionWindow>() != nullptr;
        }
    };
    fakes.dialogs.onMsgBox = [&](const QString &) { look(); };
    // The offer rows expect no message box, so the arriving request is their chance to look; the
    // refused row sends the fixture no request and relies on the message box.
    connect(&server, &HttpFixture::requestReceived, this, look);

    // The user's part where the window waits for one: its Cancel after "Go to Website".
    QTimer user;
    user.setInterval(10);
    connect(&user, &QTimer::timeout, this, [&] {
        // Waiting for a recorded URL keeps this 10 ms poll from cancelling a check that is still
        // fetching or asking.
        if (!fakes.browser.urls.isEmpty())
            if (UpdateWindow *check = app.openInstance<UpdateWindow>())
                check->cancelButton()->click();
    });
    user.start();
    // A check that never ends would block here; end it and fail instead of hanging.
    bool stuck = false;
    QTimer::singleShot(30000, this, [&] {
        if (UpdateWindow *check = app.openInstance<UpdateWindow>()) {
            stuck = true;
            check->close();
        }
    });

    // Blocks until the check ends; the timers and the fixture are served by the event loop running
    // inside it.
    versionWindow->checkForUpdatesButton()->click();

    QVERIFY(!stuck);
    QCOMPARE(app.openInstance<UpdateWindow>(), nullptr);
    QCOMPARE(app.openInstance<VersionWindow>(), nullptr);
    // App may stop reporting the window before the object is gone, so deletion is awaited before
    // the top-level count.
    QTRY_VERIFY(!versionWindow);
    QCOMPARE(topLevelWindows<VersionWindow>().size(), 0);
    if (!refused)
        QCOMPARE(server.requests.size(), 1);
    // The refused row is excused from the modality check, but it must still have found the version
    // window gone.
    QVERIFY(modal || refused);
    QVERIFY(!versionWindowShownDuringCheck);
    QCOMPARE(fakes.dialogs.messages.size(), messages);
    QCOMPARE(fakes.dialogs.dialogs.size(), dialogs);
    QCOMPARE(fakes.browser.urls, urls);
}

VANTRELL_TEST_MAIN(TestVersionWindow)
#include "tst_versionwindow.moc"
