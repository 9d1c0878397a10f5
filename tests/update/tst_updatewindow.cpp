// SPDX-License-Identifier: GPL-3.0-or-later
// the update window against a local HTTP server: current version, offers, failures, cancel
#include "support/boxwatcher.h"
#include "support/fakes.h"
#include "support/httpfixture.h"
#include "support/testenv.h"

#include "app/app.h"
#include "platform/qtservices.h"
#include "update/feedtransfer.h"
#include "update/qthttp.h"
#include "update/updatefeed.h"
#include "update/updatewindow.h"
#include "version.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace
{

// Written out in full, not taken from the program, so that a change of the wording fails the tests
// that compare it.
const QString CurrentMessage =
    QStringLiteral("You are using the current version. No update is available.");
// The two addresses differ, so that the list of opened addresses tells which of them a button
// used.
const QString WebSite = QStringLiteral("https://www.tovek.example/");
const QString DownloadPage = QStringLiteral("https://www.tovek.example/download/vantrell/");

// Builds a feed whose version is the one thing most tests vary. The values are put in without any
// escaping, so rows can pass markup, entities or broken versions through to the window as a server
// might send them.
QByteArray feed(const QByteArray &version, const QByteArray &free = "Yes",
                const QByteArray &description = "Faster printing.")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Vantrell>\n  <CurrentVersion>" + version +
           "</CurrentVersion>\n  <Free>" + free + "</Free>\n  <Description>" + description +
           "</Description>\n</Vantrell>\n";
}

// The feed as an XML tool writes it out, every value on a line of its own.
QByteArray prettyFeed(const QByteArray &version)
{
    // The version element's raw value is a line break, four spaces, the version, another line
    // break and two spaces; the window has to strip all of it.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Vantrell>\n  <CurrentVersion>\n    " +
           version +
           "\n  </CurrentVersion>\n  <Free>Yes</Free>\n  <Description>Faster "
           "printing.</Description>\n</Vantrell>\n";
}

// Takes the fakes' services and replaces only the dialogs, if some are given. The pointer is not
// owned here, so the dialogs passed in must outlive the App built from the result.
Services withDialogs(FakeServices &fakes, Dialogs *dialogs)
{
    Services services = fakes.services();
    if (dialogs)
        services.dialogs = dialogs;
    return services;
}

// One application over fakes, whose every address is the test's own or never reached.
struct Check {
    // The order of the members matters: app is built from the fakes' services, so fakes must exist
    // first, and it is destroyed after app.
    FakeServices fakes;
    App app;
    HttpFixture server;

    // Without an argument the fakes record each message and dialog and answer it. With real
    // dialogs a true QMessageBox opens, so the tests that pass them set up a BoxWatcher as well.
    explicit Check(Dialogs *realDialogs = nullptr) : app(withDialogs(fakes, realDialogs))
    {
        server.listen();
        // The addresses are set before any window opens, since opening one starts the check. A
        // test that needs other addresses changes them between making its Check and calling
        // open().
        app.addresses().UpdateFeedAddress = server.url();
        app.addresses().MakerWebAddress = WebSite;
        app.addresses().DownloadAddress = DownloadPage;
    }
    // The window is deleted when it closes, which sets the QPointer to null. Waiting for !window
    // is therefore how the tests wait for the end of a check.
    QPointer<UpdateWindow> open() { return app.instance<UpdateWindow>(); }
};

QString lines(int count, const QString &line)
{
    QStringList all;
    for (int i = 1; i <= count; ++i)
        all << line.arg(i);
    return all.join(QLatin1Char('\n'));
}

} // namespace

// Each test sets up the server's answer, opens the window, which sends its request unasked, and
// lets the event loop run inside a QTRY macro until the window has gone or a dialog was recorded.
// What the user would have seen is then read from the fakes: messages, upgrade dialogs, beeps and
// opened addresses. Tests of the message box itself use real dialogs and look at the box from a
// BoxWatcher callback while it is open.
class TestUpdateWindow : public VantrellTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensChecking();
    void currentVersion_data();
    void currentVersion();
    void automaticCheckClosesSilently();
    void emptyPageClosesSilently();
    void offer_data();
    void offer();
    void offerButtons_data();
    void offerButtons();
    void communicationError_data();
    void communicationError();
    void redirectToAnotherOrigin();
    void abandon_data();
    void abandon();
    void markupInDescriptionShownAsText();

    void longFeedTextsCut_data();
    void longFeedTextsCut();
    void upgradeDialogWithinScreen();
    void repliesThatAreNoPage_data();
    void repliesThatAreNoPage();
    void endlessBodyRefusedAtTheCap();
    void cancelDuringEndlessHeader();
    void silentServerTimesOut();
    void windowDeletedUnderItsMessage();
};

// When initTestCase() fails, Qt Test runs none of the other tests. A new version number thus stops
// the program here, and not in dozens of rows that have become wrong.
void TestUpdateWindow::initTestCase()
{
    // The rows below are written for the running version 2.1.0.
    QCOMPARE(QString::fromLatin1(AppVersion::ShortVersion), QStringLiteral("2.1.0"));
    QCOMPARE(AppVersion::MajorVersion, 2);
    QCOMPARE(AppVersion::MinorVersion, 1);
    QCOMPARE(AppVersion::BugVersion, 0);
}

void TestUpdateWindow::opensChecking()
{
    Check check;
    // The server takes the request but holds back its answer, so the window stays in its first
    // state while it is looked at.
    check.server.mode = HttpFixture::Stall;
    QPointer<UpdateWindow> window = check.open();

    QCOMPARE(window->windowTitle(), QStringLiteral("Update"));
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    QCOMPARE(window->centralWidget()->size(), QSize(300, 120));
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("Checking for update..."));
    QCOMPARE(window->statusLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(window->statusLabel()->geometry(), QRect(20, 19, 266, 20));
    // A progress bar whose minimum and maximum are both 0 shows that something is going on,
    // without a share done.
    QCOMPARE(window->progressBar()->maximum(), 0);
    QVERIFY(window->progressBar()->isVisible());
    QCOMPARE(window->cancelButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(window->cancelButton()->isDefault());
    // A window opened by hand reports its result; automaticCheckClosesSilently() sets this flag to
    // have it keep quiet.
    QVERIFY(!window->automaticCheck);

    // The request goes out through the event loop, so it has to be waited for.
    QTRY_COMPARE(check.server.requests,
                 QStringList{QStringLiteral("GET /Updates/vantrell.xml HTTP/1.1")});
    // One window: asking again gives the same one and no second request.
    QCOMPARE(check.app.instance<UpdateWindow>(), window.data());
    window->close();
    QTRY_VERIFY(!window);
    // Counted once the window is gone, so a second request sent at any time in its life would
    // show.
    QCOMPARE(check.server.requests.size(), 1);
}

// Every row ends in the current-version message, because the version read is the running one or an
// older one. The same feeds with a later version are in offer_data().
void TestUpdateWindow::currentVersion_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("same version") << 200 << feed("2.1.0");
    QTest::newRow("2.1 against 2.1.0") << 200 << feed("2.1");
    QTest::newRow("2.01.0 against 2.1.0") << 200 << feed("2.01.0");
    // If the last element counted, 2.2.0 would be offered.
    QTest::newRow("the first of two CurrentVersion elements")
        << 200 << feed("2.1.0") + "<CurrentVersion>2.2.0</CurrentVersion>";
    // A page with an error status still gives the current-version message when it holds a version
    // no later than 2.1.0. With a later version such a page is a communication error, as the rows
    // of communicationError_data() show.
    QTest::newRow("404 page with a feed in it") << 404 << feed("2.1.0");
    QTest::newRow("500 page with a feed in it") << 500 << feed("2.1.0");
    QTest::newRow("400 page with a feed in it") << 400 << feed("2.1.0");
    QTest::newRow("407 page with a feed in it") << 407 << feed("2.1.0");
    // The byte before the start tag opens a two-byte UTF-8 sequence that never gets its second
    // byte. Decoding must not swallow the angle bracket in its place, or the tag would not be
    // found.
    QTest::newRow("not valid UTF-8 around the tags")
        << 200 << QByteArray("\xff\xfe\xc3<CurrentVersion>2.1.0</CurrentVersion>\x80\xbf");
    // The version is read whatever white space surrounds it.
    QTest::newRow("pretty-printed feed") << 200 << prettyFeed("2.1.0");
    QTest::newRow("a space before the version") << 200 << feed(" 2.1.0");
    QTest::newRow("a tab before, a Windows line end after") << 200 << feed("\t2.1.0\r\n");
    QTest::newRow("a no-break space before the version") << 200 << feed("\u00a02.1.0");
    // Only a later version is an upgrade: the feed may lag behind a release.
    QTest::newRow("an older version") << 200 << feed("2.0.9");
    QTest::newRow("an older version, pretty-printed") << 200 << prettyFeed("1.9.12");
    // The added field of 0 makes the version no newer, though a plain QVersionNumber comparison
    // would say so.
    QTest::newRow("2.1.0.0 against 2.1.0") << 200 << feed("2.1.0.0");
    QTest::newRow("404 page with an older feed in it") << 404 << feed("2.0.9");
}

void TestUpdateWindow::currentVersion()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    Check check;
    check.server.response.status = status;
    check.server.response.body = body;
    QString labelAtMessage;
    bool barHiddenAtMessage = false;
    QPointer<UpdateWindow> window = check.open();
    // The label and the bar are read while the message is up, since the window no longer exists
    // when the test goes on. The hook can be set after open() because the answer is handled only
    // once QTRY_VERIFY runs the event loop.
    check.fakes.dialogs.onMsgBox = [&](const QString &) {
        labelAtMessage = window->statusLabel()->text();
        barHiddenAtMessage = window->progressBar()->isHidden();
    };

    QTRY_VERIFY(!window);
    // The whole list is compared, so a second message would fail the test too.
    QCOMPARE(check.fakes.dialogs.messages, QStringList{CurrentMessage});
    QCOMPARE(labelAtMessage, QStringLiteral("This version is current."));
    QVERIFY(barHiddenAtMessage);
    QVERIFY(check.fakes.dialogs.dialogs.isEmpty());
    // Being up to date is no error, so there is no beep; communicationError() expects exactly one.
    QCOMPARE(check.fakes.dialogs.beeps, 0);
    QVERIFY(check.fakes.browser.urls.isEmpty());
}

void TestUpdateWindow::automaticCheckClosesSilently()
{
    Check check;
    check.server.response.body = feed("2.1.0");
    QPointer<UpdateWindow> window = check.open();
    // The flag is set after the request has been started and still counts, because it matters only
    // when the answer is handled.
    window->automaticCheck = true;

    QTRY_VERIFY(!window);
    // Shows that the check really took place, and that the silence is not that of a check never
    // made.
    QCOMPARE(check.server.requests.size(), 1);
    QVERIFY(check.fakes.dialogs.messages.isEmpty());
}

// An empty page without an error status ends the check without a word. With status 404, 500 or 503
// an empty page is reported, with the status as its code.
void TestUpdateWindow::emptyPageClosesSilently()
{
    Check check;
    check.server.response.body.clear();
    QPointer<UpdateWindow> window = check.open();

    QTRY_VERIFY(!window);
    QCOMPARE(check.server.requests.size(), 1);
    QVERIFY(check.fakes.dialogs.messages.isEmpty());
    QVERIFY(check.fakes.dialogs.dialogs.isEmpty());
    QCOMPARE(check.fakes.dialogs.beeps, 0);
}

void TestUpdateWindow::offer_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("explanation");

    // The texts themselves are the feed's; the window tells them which version is offered,
    // which runs (2.1.0) and whether the upgrade is free.
    const auto offered = [](const char *version, bool free) {
        return UpdateFeed::upgradeMessage(QLatin1String(version), QStringLiteral("2.1.0"), free);
    };
    QTest::newRow("newer, free \"Yes\"")
        << feed("2.2.0", "Yes") << offered("2.2.0", true) << "Faster printing.";
    QTest::newRow("newer bug version, free \"yes\"")
        << feed("2.1.1", "yes") << offered("2.1.1", true) << "Faster printing.";
    QTest::newRow("newer, paid \"No\"")
        << feed("3.0.0", "No") << offered("3.0.0", false) << "Faster printing.";
    // An upgrade is called free only on a clear yes; an empty element makes it a paid one.
    QTest::newRow("newer, paid when Free is empty")
        << feed("2.2.0", "") << offered("2.2.0", false) << "Faster printing.";
    QTest::newRow("empty description") << feed("2.2.0", "Yes", "") << offered("2.2.0", true) << "";
    QTest::newRow("multi-line description kept as it came")
        << feed("2.2.0", "Yes", "\n  Faster printing.\n  New help.\n") << offered("2.2.0", true)
        << "\n  Faster printing.\n  New help.\n";
    // Fields are numbers, not text: 2.10 comes after 2.9.
    QTest::newRow("newer minor version of two digits")
        << feed("2.10.0") << offered("2.10.0", true) << "Faster printing.";
    // The running version has no fourth field, which counts as 0, so 1 is later.
    QTest::newRow("newer fourth field")
        << feed("2.1.0.1") << offered("2.1.0.1", true) << "Faster printing.";
    // The version as a person writes it, without the white space around it.
    QTest::newRow("pretty-printed feed: the version shown without its line breaks")
        << prettyFeed("2.2.0") << offered("2.2.0", true) << "Faster printing.";
}

void TestUpdateWindow::offer()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(QString, explanation);
    Check check;
    check.server.response.body = body;
    // The answer is laid ready before the window opens, as the fake gives it as soon as the dialog
    // is asked for.
    check.fakes.dialogs.answers = {Dialogs::CancelButton};
    QPointer<UpdateWindow> window = check.open();

    QTRY_COMPARE(check.fakes.dialogs.dialogs.size(), 1);
    const MessageDialogContent &shown = check.fakes.dialogs.dialogs.first();
    QCOMPARE(shown.title, QStringLiteral("New version available!"));
    QCOMPARE(shown.message, message);
    // The description is passed on with its line breaks and leading spaces, unlike the version,
    // which is stripped.
    QCOMPARE(shown.explanation, explanation);
    QVERIFY(shown.cancelVisible);
    QCOMPARE(shown.alternateCaption, QStringLiteral("Go to Website"));
    QTRY_VERIFY(!window);
    QVERIFY(check.fakes.dialogs.messages.isEmpty());
    // Cancel closes the window and opens no page.
    QVERIFY(check.fakes.browser.urls.isEmpty());
}

// The urls column lists the addresses handed to the browser, whether or not a program took them.
// The messages column holds what the user is told when none did.
void TestUpdateWindow::offerButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("downloadAddress");
    QTest::addColumn<bool>("opens"); // whether a program takes the address
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("action button: the download page, then closed")
        << int(Dialogs::ActionButton) << DownloadPage << true << QStringList{DownloadPage} << false
        << QStringList();
    // With no download address set, the action button falls back to the web site, so the user
    // still gets somewhere.
    QTest::newRow("action button without a download page: the web site")
        << int(Dialogs::ActionButton) << QString() << true << QStringList{WebSite} << false
        << QStringList();
    QTest::newRow("cancel button: nothing opened, closed")
        << int(Dialogs::CancelButton) << DownloadPage << true << QStringList{} << false
        << QStringList();
    QTest::newRow("Go to Website: the web site, window stays")
        << int(Dialogs::AlternateActionButton) << DownloadPage << true << QStringList{WebSite}
        << true << QStringList();
    // The address is tried first and told only after that failed, so it appears both among the
    // urls and in the message.
    QTest::newRow("action button, no program for web pages: the address told, then closed")
        << int(Dialogs::ActionButton) << DownloadPage << false << QStringList{DownloadPage} << false
        << QStringList{"The new version can be downloaded from " + DownloadPage +
                       ", but no program could open that address."};
    QTest::newRow("Go to Website, no program for web pages: the address told, window stays")
        << int(Dialogs::AlternateActionButton) << DownloadPage << false << QStringList{WebSite}
        << true
        << QStringList{"The web site is " + WebSite + ", but no program could open that address."};
}

void TestUpdateWindow::offerButtons()
{
    QFETCH(int, button);
    QFETCH(QString, downloadAddress);
    QFETCH(bool, opens);
    QFETCH(QStringList, urls);
    QFETCH(bool, staysOpen);
    QFETCH(QStringList, messages);
    Check check;
    // Replaces the address set by Check; it has to happen before open().
    check.app.addresses().DownloadAddress = downloadAddress;
    check.fakes.browser.opens = opens;
    check.server.response.body = feed("2.2.0");
    check.fakes.dialogs.answers = {Dialogs::Button(button)};
    QPointer<UpdateWindow> window = check.open();

    QTRY_COMPARE(check.fakes.dialogs.dialogs.size(), 1);
    // A window that closes is waited for first: by then the button has been dealt with and the
    // lists are complete. The rows where it stays open go on below.
    if (!staysOpen) {
        QTRY_VERIFY(!window);
        QCOMPARE(check.fakes.browser.urls, urls);
        QCOMPARE(check.fakes.dialogs.messages, messages);
        return;
    }
    QCOMPARE(check.fakes.browser.urls, urls);
    QCOMPARE(check.fakes.dialogs.messages, messages);
    // Carries out any deletion already asked for with deleteLater(). Without this a window that
    // was about to go would still pass the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    QCOMPARE(check.app.openInstance<UpdateWindow>(), window.data());
    // The bar is hidden as the check is over, while the label keeps its first text.
    QVERIFY(window->progressBar()->isHidden());
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("Checking for update..."));
    // The window that stayed open can still be closed by its button, and the compares after it
    // show that closing opens and reports nothing more.
    window->cancelButton()->click();
    QTRY_VERIFY(!window);
    QCOMPARE(check.fakes.browser.urls, urls);
    QCOMPARE(check.fakes.dialogs.messages, messages);
    QCOMPARE(check.fakes.dialogs.dialogs.size(), 1);
}

// A refused row asks a port where nobody listens, so its columns for the server's answer have no
// effect. Without contentLength the end of the body is known only from the closed connection. The
// code is what the message shows: a network error's number, NotAFeedError or the HTTP status.
void TestUpdateWindow::communicationError_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("contentLength");
    QTest::addColumn<int>("code");

    // A good feed with the running version follows 2 MiB of filler. Read to its end it would give
    // the current-version message, so the error shows that the size limit was applied. That limit
    // must still let through the feeds of a little over a million bytes in
    // longFeedTextsCut_data().
    const QByteArray big = QByteArray(2 * 1024 * 1024, 'x') + feed("2.1.0");
    QTest::newRow("connection refused") << int(HttpFixture::Respond) << true << 200 << QByteArray()
                                        << true << int(QNetworkReply::ConnectionRefusedError);
    QTest::newRow("connection dropped before an answer")
        << int(HttpFixture::Drop) << false << 200 << QByteArray() << true
        << int(QNetworkReply::RemoteHostClosedError);
    QTest::newRow("2 MiB feed with its length")
        << int(HttpFixture::Respond) << false << 200 << big << true << UpdateFeed::NotAFeedError;
    // No length is announced here, so the excess can be noticed only by counting what arrives.
    QTest::newRow("2 MiB feed ended by the close")
        << int(HttpFixture::Respond) << false << 200 << big << false << UpdateFeed::NotAFeedError;
    QTest::newRow("404 page without a feed")
        << int(HttpFixture::Respond) << false << 404
        << QByteArray("<html><body>Not here</body></html>") << true << UpdateFeed::NotAFeedError;
    // The page has the other two elements, but without a version there is nothing to compare.
    QTest::newRow("page without a CurrentVersion element")
        << int(HttpFixture::Respond) << false << 200
        << QByteArray("<Free>Yes</Free><Description>x</Description>") << true
        << UpdateFeed::NotAFeedError;
    // A version that is not dotted numbers is no version a feed offers.
    const QList<QPair<const char *, QByteArray>> notVersions = {
        {"version with a leading v", "v2.1.0"},
        {"an entity left unexpanded", "&version;"},
        {"a character reference", "&#50;.2.0"},
        {"white space only", " \n  "},
        {"a version with a suffix", "2.2.0beta"},
        {"an empty field", "2..2"},
        {"a space inside", "2. 2.0"},
        {"a sign", "+2.2.0"},
        {"a negative field", "2.-1.0"},
        {"a field too large for a number", "4294967298.1.0"},
        {"a version of two lines", "2.2.0\nbeta"},
        {"markup in the version", "2.2.0<i>beta</i>"},
        {"full-width digits", "\uff12.\uff12.\uff10"},
    };
    // Each version sits in a feed that is good otherwise and comes with status 200, so the version
    // alone is what makes the check fail.
    for (const auto &[name, version] : notVersions)
        QTest::newRow(name) << int(HttpFixture::Respond) << false << 200 << feed(version) << true
                            << UpdateFeed::NotAFeedError;
    // An error page is never the feed, whatever it holds.
    QTest::newRow("404 page with a newer feed in it")
        << int(HttpFixture::Respond) << false << 404 << feed("2.2.0") << true
        << UpdateFeed::NotAFeedError;
    QTest::newRow("500 page with a newer feed in it")
        << int(HttpFixture::Respond) << false << 500 << feed("9.0.0") << true
        << UpdateFeed::NotAFeedError;
    // An empty error page: the status is the code the teacher can pass on.
    QTest::newRow("500 with an empty body")
        << int(HttpFixture::Respond) << false << 500 << QByteArray() << true << 500;
    QTest::newRow("404 with an empty body")
        << int(HttpFixture::Respond) << false << 404 << QByteArray() << true << 404;
    QTest::newRow("503 with an empty body, ended by the close")
        << int(HttpFixture::Respond) << false << 503 << QByteArray() << false << 503;
}

void TestUpdateWindow::communicationError()
{
    QFETCH(int, mode);
    QFETCH(bool, refused);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, contentLength);
    QFETCH(int, code);
    Check check;
    check.server.mode = HttpFixture::Mode(mode);
    check.server.response.status = status;
    check.server.response.body = body;
    check.server.response.contentLength = contentLength;
    if (refused) {
        // The helper returns 0 when it finds no port, which would make the row test something
        // else.
        const quint16 port = HttpFixture::unusedPort();
        QVERIFY(port != 0);
        check.app.addresses().UpdateFeedAddress =
            QStringLiteral("http://127.0.0.1:%1/Updates/vantrell.xml").arg(port);
    }
    // Starts at -1, so that a message that never came is not mistaken for one that came before any
    // beep.
    int beepsAtMessage = -1;
    check.fakes.dialogs.onMsgBox = [&](const QString &) {
        beepsAtMessage = check.fakes.dialogs.beeps;
    };
    QPointer<UpdateWindow> window = check.open();

    QTRY_VERIFY(!window);
    QCOMPARE(check.fakes.dialogs.messages,
             QStringList{UpdateFeed::communicationErrorMessage(code)});
    // Under the message, why: the network's own words, or the check's.
    QVERIFY(!check.fakes.dialogs.explanations.first().isEmpty());
    // The beep comes before the message: it has been counted by the time the message opens, and no
    // second one follows.
    QCOMPARE(beepsAtMessage, 1);
    QCOMPARE(check.fakes.dialogs.beeps, 1);
    QVERIFY(check.fakes.dialogs.dialogs.isEmpty());
    QVERIFY(check.fakes.browser.urls.isEmpty());
}

// A redirect is followed within the same scheme, host and port. The second server differs from the
// first in its port, which is enough to make it another origin.
void TestUpdateWindow::redirectToAnotherOrigin()
{
    Check check;
    HttpFixture stranger;
    QVERIFY(stranger.listen());
    // The other server has an upgrade to offer, so following the redirect would show as a dialog.
    stranger.response.body = feed("2.2.0");
    // A move within the same site is followed.
    check.server.routes.insert(QStringLiteral("/Updates/vantrell.xml"),
                               {301, {}, {{"Location", "/Updates/moved.xml"}}, true});
    // The second step leads away from the site, so the check has to look at each redirect in a
    // chain and not just the first.
    check.server.routes.insert(QStringLiteral("/Updates/moved.xml"),
                               {302, {}, {{"Location", stranger.url().toLatin1()}}, true});
    QPointer<UpdateWindow> window = check.open();

    QTRY_VERIFY(!window);
    // Both requests on the own server are expected in this order: the move within the site was
    // followed before the chain was broken off.
    QCOMPARE(check.server.requests,
             (QStringList{QStringLiteral("GET /Updates/vantrell.xml HTTP/1.1"),
                          QStringLiteral("GET /Updates/moved.xml HTTP/1.1")}));
    // The other server must not even be asked; refusing its answer afterwards would be too late.
    QVERIFY(stranger.requests.isEmpty());
    QCOMPARE(check.fakes.dialogs.messages, QStringList{UpdateFeed::communicationErrorMessage(
                                               QNetworkReply::InsecureRedirectError)});
    QVERIFY(check.fakes.dialogs.dialogs.isEmpty());
}

void TestUpdateWindow::abandon_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("close box") << "close";
    QTest::newRow("Escape key") << "escape";
}

// Gives up the check in each of the three ways a user can while the server is silent. Every way
// has to end the request as well as the window.
void TestUpdateWindow::abandon()
{
    QFETCH(QString, how);
    Check check;
    check.server.mode = HttpFixture::Stall;
    QPointer<UpdateWindow> window = check.open();
    // Waits until the request is under way, so that there is a connection to drop. Otherwise the
    // count of 0 further down would prove nothing.
    QTRY_COMPARE(check.server.requests.size(), 1);
    QCOMPARE(check.server.openConnections(), 1);

    if (how == QLatin1String("button")) {
        window->cancelButton()->click();
    } else if (how == QLatin1String("close")) {
        window->close();
    } else {
        // Key presses go to the active window, so the test waits until this one is active before
        // it sends Escape.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
    }
    QTRY_VERIFY(!window);
    // The request is dropped: the server sees the connection go, and nothing is reported.
    QTRY_COMPARE(check.server.openConnections(), 0);
    QVERIFY(check.fakes.dialogs.messages.isEmpty());
    QCOMPARE(check.fakes.dialogs.beeps, 0);
    QVERIFY(check.fakes.dialogs.dialogs.isEmpty());
    // The App no longer counts the window as open, so the next check gets a new one.
    QCOMPARE(check.app.openInstance<UpdateWindow>(), nullptr);
}

void TestUpdateWindow::markupInDescriptionShownAsText()
{
    // Read as rich text, the tags would vanish, the entity would become a plain ampersand and the
    // link could be clicked, so any interpretation would change what is shown.
    const QByteArray markup =
        "<b>Bold</b> &amp; <a href=\"https://elsewhere.example/\">a link</a><img src=\"x\">";
    // The feed's text is the dialog's text as it came, not escaped and not interpreted.
    const QByteArray body = feed("2.2.0", "Yes", markup);

    // Through the real message dialog: every label shows plain text and opens no link.
    QtDialogs realDialogs;
    // The dialogs are declared before the Check that uses them and so are destroyed after it.
    Check check(&realDialogs);
    check.server.response.body = body;

    QString informative;
    QString message;
    QList<Qt::TextFormat> formats;
    bool linksOpen = false;
    // The labels are collected while the box is open, because it is gone by the time the window
    // has closed.
    BoxWatcher user([&](QMessageBox *box) {
        for (QLabel *label : box->findChildren<QLabel *>()) {
            // A label without text, such as one that holds an icon, says nothing about how the
            // feed's text is shown.
            if (label->text().isEmpty())
                continue;
            formats << label->textFormat();
            linksOpen = linksOpen || label->openExternalLinks();
        }
        message = box->text();
        informative = box->informativeText();
    });
    QPointer<UpdateWindow> window = check.open();

    QTRY_VERIFY(!window);
    QVERIFY(user.answered);
    // The box returns the text it was given whatever its format is, so this compare alone does not
    // show that the markup stayed text; the formats below do.
    QCOMPARE(informative, QString::fromUtf8(markup));
    QVERIFY(message.startsWith(QStringLiteral("Version 2.2.0 is now available.")));
    // The message and the description make at least two labels. Without this line the loop would
    // also pass if no label had been found.
    QVERIFY(formats.size() >= 2);
    for (Qt::TextFormat format : formats)
        QCOMPARE(format, Qt::PlainText);
    QVERIFY(!linksOpen);
    QVERIFY(check.fakes.browser.urls.isEmpty());
}

// A description is cut after 30 lines or 2,000 characters, whichever comes first, and a version
// after 64 characters. The ellipsis is added on top of these limits, and a text exactly at a limit
// stays whole and gets none.
void TestUpdateWindow::longFeedTextsCut_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shownVersion");
    QTest::addColumn<QString>("shownDescription");

    const QString ellipsis(QChar(0x2026));
    const QString line = QStringLiteral("Line %1 of the news.");
    QTest::newRow("100 lines: the first 30")
        << "2.2.0" << lines(100, line) << "2.2.0" << lines(30, line) + ellipsis;
    QTest::newRow("30 lines: all of them")
        << "2.2.0" << lines(30, line) << "2.2.0" << lines(30, line);
    // The 30 lines kept have only 80 characters, line breaks included, so it is the number of
    // lines that cuts here.
    QTest::newRow("100,000 short lines: the first 30")
        << "2.2.0" << lines(100000, QStringLiteral("%1")) << "2.2.0"
        << lines(30, QStringLiteral("%1")) + ellipsis;
    QTest::newRow("a million characters on one line: the first 2,000")
        << "2.2.0" << QString(1000000, QLatin1Char('d')) << "2.2.0"
        << QString(2000, QLatin1Char('d')) + ellipsis;
    QTest::newRow("a 2,000-character description: all of it")
        << "2.2.0" << QString(2000, QLatin1Char('d')) << "2.2.0" << QString(2000, QLatin1Char('d'));
    // The version has 500,002 fields and is still valid and newer, since its second field is 2.
    // Shown are "2.2" with 3 characters, 30 times ".9" with 60 and one more dot, 64 in all, then
    // the ellipsis.
    QTest::newRow("a version of a million characters: the first 64")
        << "2.2" + QStringLiteral(".9").repeated(500000) << "News."
        << "2.2" + QStringLiteral(".9").repeated(30) + "." + ellipsis << "News.";
}

void TestUpdateWindow::longFeedTextsCut()
{
    QFETCH(QString, version);
    QFETCH(QString, description);
    QFETCH(QString, shownVersion);
    QFETCH(QString, shownDescription);
    Check check;
    check.server.response.body = feed(version.toUtf8(), "Yes", description.toUtf8());
    QPointer<UpdateWindow> window = check.open();

    QTRY_COMPARE(check.fakes.dialogs.dialogs.size(), 1);
    const MessageDialogContent &shown = check.fakes.dialogs.dialogs.first();
    QCOMPARE(shown.message, UpdateFeed::upgradeMessage(shownVersion, "2.1.0", true));
    QCOMPARE(shown.explanation, shownDescription);
    // No answer was laid ready here, and the fake's default answer closes the window.
    QTRY_VERIFY(!window);
}

void TestUpdateWindow::upgradeDialogWithinScreen()
{
    // As long a description as the dialog is given: 30 lines that each wrap.
    const QString description =
        lines(30, QStringLiteral("Line %1 tells at length of what the new version brings to "
                                 "the teacher and to the class, at some length."));
    QtDialogs realDialogs;
    Check check(&realDialogs);
    check.server.response.body = feed("2.2.0", "Yes", description.toUtf8());
    QRect frame;
    QRect available;
    QList<QRect> buttons;
    QString informative;
    // Positions and texts are taken while the box is on screen; they cannot be had once it has
    // closed.
    BoxWatcher user([&](QMessageBox *box) {
        frame = box->frameGeometry();
        available = box->screen()->availableGeometry();
        informative = box->informativeText();
        for (QAbstractButton *button : box->buttons())
            buttons << QRect(box->mapToGlobal(QPoint(0, 0)) + button->pos(), button->size());
    });
    QPointer<UpdateWindow> window = check.open();

    QTRY_VERIFY(!window);
    QVERIFY(user.answered);
    // The frame counts with its title bar and borders, so no edge of the dialog may lie outside
    // the usable part of the screen. A failure prints the frame's position and size.
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())));
    // The three are the download, Cancel and "Go to Website". If one were missing, the loop below
    // would not notice.
    QCOMPARE(buttons.size(), 3);
    for (const QRect &button : buttons)
        QVERIFY(available.contains(button));
    // What is shown is the beginning of the description, cut where the screen ends.
    QVERIFY(informative.endsWith(QChar(0x2026)));
    // Without its last character, the ellipsis, the text has to be an unbroken beginning of the
    // description. The description has over 3,000 characters, so the limit of 2,000 shortens it
    // too, whatever the screen's height.
    QVERIFY(description.startsWith(informative.chopped(1)));
}

// These replies fail in the network layer, so the code in the message is Qt's own error number and
// not NotAFeedError.
void TestUpdateWindow::repliesThatAreNoPage_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("headerName");
    QTest::addColumn<QByteArray>("headerValue");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");

    // The header makes the client unpack the body, which fails because the body is plain text.
    QTest::newRow("a body that does not decompress")
        << 200 << QByteArray("Content-Encoding") << QByteArray("gzip")
        << QByteArray("this is not gzip at all") << int(QNetworkReply::UnknownContentError);
    QTest::newRow("a redirect to a local file")
        << 302 << QByteArray("Location") << QByteArray("file:///etc/passwd") << QByteArray()
        << int(QNetworkReply::ProtocolUnknownError);
    // The body holds a feed with the running version. If it were read in spite of the failed
    // redirect, the current-version message would come up instead of the error.
    QTest::newRow("a redirect to a local file, with a feed in its body")
        << 302 << QByteArray("Location") << QByteArray("file:///etc/passwd") << feed("2.1.0")
        << int(QNetworkReply::ProtocolUnknownError);
}

void TestUpdateWindow::repliesThatAreNoPage()
{
    QFETCH(int, status);
    QFETCH(QByteArray, headerName);
    QFETCH(QByteArray, headerValue);
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    Check check;
    // The fields are the status, the body, the headers and whether the length is sent.
    check.server.response = {status, body, {{headerName, headerValue}}, true};
    QPointer<UpdateWindow> window = check.open();

    QTRY_VERIFY(!window);
    QCOMPARE(check.fakes.dialogs.messages,
             QStringList{UpdateFeed::communicationErrorMessage(code)});
    QCOMPARE(check.fakes.dialogs.beeps, 1);
    // The network's own words, for whoever has to find out why.
    QVERIFY(!check.fakes.dialogs.explanations.first().isEmpty());
    QVERIFY(check.fakes.dialogs.dialogs.isEmpty());
}

// Measures how much of a body without end is taken in before the check gives up. The window must
// refuse it because of its size, without waiting for an end that never comes.
void TestUpdateWindow::endlessBodyRefusedAtTheCap()
{
    Check check;
    check.server.mode = HttpFixture::EndlessBody;
    qint64 mostReceived = 0;
    QPointer<UpdateWindow> window;
    // The reply is made inside the window's check, so the test finds it among the children of the
    // access manager, which owns its replies. It does so when the server has the request: the
    // reply exists by then and the body has yet to come. The hook has to be in place before the
    // window opens.
    connect(&check.server, &HttpFixture::requestReceived, this, [&] {
        for (auto *reply : check.fakes.http.client().findChildren<QNetworkReply *>())
            connect(reply, &QNetworkReply::downloadProgress, this,
                    [&](qint64 received) { mostReceived = qMax(mostReceived, received); });
    });
    window = check.open();

    QTRY_VERIFY(!window);
    QCOMPARE(check.fakes.dialogs.messages,
             QStringList{UpdateFeed::communicationErrorMessage(UpdateFeed::NotAFeedError)});
    // The check goes on until the limit is passed, so a feed just under it is not refused.
    QVERIFY(mostReceived > UpdateFeed::MaximumFeedSize);
    // Data already on its way may still be counted, but no more than two read buffers of it, so
    // the transfer stops soon after the limit.
    QVERIFY2(mostReceived <= UpdateFeed::MaximumFeedSize + 2 * FeedTransfer::ReadBufferSize,
             qPrintable(QString::number(mostReceived)));
}

// Cancelling has to work at once, even while the client is busy with a header line that does not
// end.
void TestUpdateWindow::cancelDuringEndlessHeader()
{
    Check check;
    check.server.mode = HttpFixture::EndlessHeader;
    // Kept to see afterwards that the client was not destroyed in order to stop the request.
    const QPointer<QNetworkAccessManager> client(&check.fakes.http.client());
    QPointer<UpdateWindow> window = check.open();
    // Well into the header line, so that the client's thread is busy reading it.
    QTRY_VERIFY(check.server.bytesSent() > 1024 * 1024);

    QElapsedTimer clock;
    // Started right before the click, so the time covers both the handling of the button and the
    // deletion of the window.
    clock.start();
    window->cancelButton()->click();
    QTRY_VERIFY(!window);
    // If closing waited for the busy network thread, it would take longer than the tenth of a
    // second allowed here.
    QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(client);
    QVERIFY(check.fakes.dialogs.messages.isEmpty());
}

void TestUpdateWindow::silentServerTimesOut()
{
    Check check;
    Http &http = *check.app.services().http;
    // Checks the normal limit of 30 seconds, given in milliseconds, before the test shortens it.
    QCOMPARE(http.transferTimeout(), 30 * 1000);
    // Set before the window sends its request. The full 30 seconds would outlast the five that
    // QTRY_VERIFY waits by default.
    http.setTransferTimeout(300);
    check.server.mode = HttpFixture::Stall;
    QPointer<UpdateWindow> window = check.open();

    QTRY_VERIFY(!window);
    QCOMPARE(check.fakes.dialogs.messages,
             QStringList{UpdateFeed::communicationErrorMessage(QNetworkReply::TimeoutError)});
    // The limit of 300 milliseconds is told as 1 second, so that the text never speaks of 0
    // seconds.
    QCOMPARE(check.fakes.dialogs.explanations,
             QStringList{QStringLiteral("Nothing came from the server for 1 second.")});
    QCOMPARE(check.fakes.dialogs.beeps, 1);
}

// The message runs an event loop of its own, in which the update window can be deleted. The code
// that opened the message goes on after it closes, and must then not touch the window.
void TestUpdateWindow::windowDeletedUnderItsMessage()
{
    QtDialogs realDialogs;
    Check check(&realDialogs);
    // The answer is held back until the window is active and the BoxWatcher is in place.
    check.server.mode = HttpFixture::Stall;
    check.server.response.body = feed("2.1.0");
    QPointer<UpdateWindow> window = check.open();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The request has to be there before answerStalled() is called, or there would be nothing to
    // answer.
    QTRY_COMPARE(check.server.requests.size(), 1);

    QString shown;
    BoxWatcher user([&](QMessageBox *box) {
        shown = box->text();
        // Deletes the window at once and not with deleteLater(), so it is certainly gone when the
        // message returns.
        delete window.data();
        QVERIFY(!window);
    });
    // The current-version message comes up over the update window, which goes while it is
    // open.
    check.server.answerStalled();

    QTRY_VERIFY(user.answered);
    QCOMPARE(shown, CurrentMessage);
    // No modal window may be left behind, as it would block the rest of the program.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(check.app.openInstance<UpdateWindow>(), nullptr);
}

// Built with Qt Widgets, the macro makes a QApplication, which these windows need, and installs
// the texts for the C locale, so the English texts compared above hold on a machine of any
// language.
VANTRELL_TEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
