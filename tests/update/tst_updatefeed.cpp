// SPDX-License-Identifier: GPL-3.0-or-later
// the update feed's text search, the version check and the texts of the dialogs, without windows
#include "support/testenv.h"

#include "update/updatefeed.h"

using namespace UpdateFeed;

// Table-driven checks of functions that take and give plain values, so that no window or server is
// needed. Each _data slot fills the rows for the slot named without that ending, and a fetched
// column must have the name and type its _data slot declared. VantrellTest::init() runs before
// each row, so a warning that is not expected fails the row that caused it.
class TestUpdateFeed : public VantrellTest
{
    Q_OBJECT
private slots:
    void tags();
    void returnValue_data();
    void returnValue();
    void freeFlag_data();
    void freeFlag();
    void offeredVersion_data();
    void offeredVersion();
    void isNewerVersion_data();
    void isNewerVersion();
    void upgradeMessage_data();
    void upgradeMessage();
    void communicationErrorMessage();
};

// The tags are bare names in angle brackets. The attribute and letter-case rows of
// returnValue_data() follow from this exact spelling.
void TestUpdateFeed::tags()
{
    QCOMPARE(startTag(QStringLiteral("Free")), QStringLiteral("<Free>"));
    QCOMPARE(endTag(QStringLiteral("Free")), QStringLiteral("</Free>"));
}

// The value is whatever stands between the first start tag and the next end tag after it,
// unchanged. A missing tag gives an empty text, just as an empty element does, so a caller cannot
// tell the two apart by the value.
void TestUpdateFeed::returnValue_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("start tag, value, end tag") << "<Free>Yes</Free>"
                                               << "Free"
                                               << "Yes";
    QTest::newRow("inside other elements")
        << "<?xml version=\"1.0\"?><Feed><Product><CurrentVersion>2.2.0</CurrentVersion>"
           "</Product></Feed>"
        << "CurrentVersion"
        << "2.2.0";
    // White space is kept here because a description is shown as it came; offeredVersion() strips
    // it for the version.
    QTest::newRow("spaces and line breaks belong to the value")
        << "<Description>\n  New cards.\n</Description>"
        << "Description"
        << "\n  New cards.\n";
    QTest::newRow("the first start tag counts")
        << "<CurrentVersion>2.2.0</CurrentVersion><CurrentVersion>3.0.0</CurrentVersion>"
        << "CurrentVersion"
        << "2.2.0";
    // An end tag looked for from the top of the page would be found at position 0, before the
    // start tag, and the value would be lost.
    QTest::newRow("the end tag after the start tag counts") << "</Free><Free>Yes</Free>"
                                                            << "Free"
                                                            << "Yes";
    QTest::newRow("empty element") << "<Free></Free>"
                                   << "Free"
                                   << "";
    QTest::newRow("missing start tag") << "Yes</Free>"
                                       << "Free"
                                       << "";
    // Without an end tag the rest of the page must not pass for the value.
    QTest::newRow("missing end tag") << "<Free>Yes and more text"
                                     << "Free"
                                     << "";
    QTest::newRow("end tag only before the start tag") << "</Free>x<Free>Yes"
                                                       << "Free"
                                                       << "";
    // The page has a space where the tag sought has its closing bracket, so the two never match.
    QTest::newRow("start tag with an attribute is not the start tag")
        << "<Free lang=\"en\">Yes</Free>"
        << "Free"
        << "";
    QTest::newRow("tag names are matched with their case") << "<free>Yes</free>"
                                                           << "Free"
                                                           << "";
    QTest::newRow("other element's end tag is not the end") << "<Free>Yes</Description>"
                                                            << "Free"
                                                            << "";
    QTest::newRow("empty page") << ""
                                << "Free"
                                << "";
}

void TestUpdateFeed::returnValue()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The namespace is spelled out because the plain name would find this test slot, which hides
    // the function of the same name in spite of the using directive.
    QCOMPARE(UpdateFeed::returnValue(page, name), expected);
}

// The whole value has to be "yes", in any mix of case. Other text, an empty element and a missing
// one all mean a paid upgrade, and white space is not stripped: "Yes " is not free.
void TestUpdateFeed::freeFlag_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("free");

    QTest::newRow("Yes") << "<Free>Yes</Free>" << true;
    QTest::newRow("yes in lower case") << "<Free>yes</Free>" << true;
    QTest::newRow("YES") << "<Free>YES</Free>" << true;
    QTest::newRow("No") << "<Free>No</Free>" << false;
    QTest::newRow("empty") << "<Free></Free>" << false;
    QTest::newRow("Yes with a space") << "<Free>Yes </Free>" << false;
    QTest::newRow("missing") << "<CurrentVersion>2.2.0</CurrentVersion>" << false;
}

void TestUpdateFeed::freeFlag()
{
    QFETCH(QString, page);
    QFETCH(bool, free);
    // Reads through readFeed(), so finding the element and judging its value are tested together.
    QCOMPARE(readFeed(page).free, free);
}

// The version column is the text of the numbers read, not the text given. Rejected rows leave it
// empty, and offeredVersion() does not compare it for them.
void TestUpdateFeed::offeredVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isVersion");
    QTest::addColumn<QString>("version");

    QTest::newRow("three fields") << "2.1.0" << true << "2.1.0";
    QTest::newRow("two fields") << "2.1" << true << "2.1";
    QTest::newRow("one field") << "2" << true << "2";
    QTest::newRow("four fields") << "2.1.0.7" << true << "2.1.0.7";
    // Each field becomes a number, so the zero in "01" is gone when the version is written out
    // again.
    QTest::newRow("fields are numbers: 01 is 1") << "2.01.0" << true << "2.1.0";
    // 2147483647 is 2^31 - 1, the largest 32-bit int, which is what a field of a QVersionNumber
    // holds.
    QTest::newRow("the largest field") << "2147483647.0" << true << "2147483647.0";
    QTest::newRow("spaces around") << "  2.1.0 " << true << "2.1.0";
    QTest::newRow("a line of its own in a pretty-printed feed")
        << "\n    2.1.0\n  " << true << "2.1.0";
    QTest::newRow("tabs and a Windows line end") << "\t2.1.0\r\n" << true << "2.1.0";
    QTest::newRow("no-break spaces") << "\u00a02.1.0\u00a0" << true << "2.1.0";

    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("white space only") << " \n\t " << false << "";
    QTest::newRow("a leading v") << "v2.1.0" << false << "";
    // The feed is searched as text and not parsed as XML, so an entity arrives here letter for
    // letter.
    QTest::newRow("an entity left unexpanded") << "&version;" << false << "";
    QTest::newRow("a character reference") << "&#50;.1.0" << false << "";
    QTest::newRow("a suffix") << "2.1.0b1" << false << "";
    QTest::newRow("a field without a number") << "2.x.0" << false << "";
    QTest::newRow("an empty field") << "2..0" << false << "";
    QTest::newRow("a trailing dot") << "2.1." << false << "";
    QTest::newRow("a leading dot") << ".2.1" << false << "";
    QTest::newRow("a space inside") << "2. 1.0" << false << "";
    QTest::newRow("a sign") << "+2.1.0" << false << "";
    QTest::newRow("a negative field") << "2.-1.0" << false << "";
    QTest::newRow("a field one past the largest") << "2147483648.1.0" << false << "";
    // 4294967298 is 2^32 + 2: cut to 32 bits it would be 2, and the text would pass for version
    // 2.1.0.
    QTest::newRow("a number too large does not wrap") << "4294967298.1.0" << false << "";
    // Arabic-Indic digits for 2.1.0. A test for digits in the Unicode sense would accept them.
    QTest::newRow("digits of another script") << "\u0662.\u0661.\u0660" << false << "";
    // White space is stripped at the ends only; a line break within the text makes it no version.
    QTest::newRow("two lines") << "2.2.0\nbeta" << false << "";
    QTest::newRow("markup") << "2.2.0<i>beta</i>" << false << "";
}

void TestUpdateFeed::offeredVersion()
{
    QFETCH(QString, text);
    QFETCH(bool, isVersion);
    QFETCH(QString, version);
    const std::optional<QVersionNumber> read = UpdateFeed::offeredVersion(text);
    QCOMPARE(read.has_value(), isVersion);
    // An empty optional must not be dereferenced. The compare above has already left the function
    // if a version was expected and none was read.
    if (isVersion)
        QCOMPARE(read->toString(), version);
}

// A missing field counts as 0, and the first field that differs decides. QVersionNumber's own
// comparison puts 2.1.0 after 2.1, so the rows with unequal numbers of fields would fail if it
// were used on the versions as they stand.
void TestUpdateFeed::isNewerVersion_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("newer");

    QTest::newRow("same three fields") << "2.1.0"
                                       << "2.1.0" << false;
    QTest::newRow("missing third field counts as 0") << "2.1"
                                                     << "2.1.0" << false;
    QTest::newRow("a fourth field of 0") << "2.1.0.0"
                                         << "2.1.0" << false;
    QTest::newRow("running with a missing field") << "2.1.0"
                                                  << "2.1" << false;
    QTest::newRow("older bug version") << "2.0.9"
                                       << "2.1.0" << false;
    QTest::newRow("older major version") << "1.99.99"
                                         << "2.1.0" << false;
    QTest::newRow("newer bug version") << "2.1.1"
                                       << "2.1.0" << true;
    QTest::newRow("newer minor version") << "2.2.0"
                                         << "2.1.0" << true;
    QTest::newRow("newer major version") << "3.0.0"
                                         << "2.1.0" << true;
    QTest::newRow("newer fourth field") << "2.1.0.7"
                                        << "2.1.0" << true;
    // Compared as text, "2.10.0" would come before "2.9.0", because the character 1 sorts before
    // 9.
    QTest::newRow("numbers, not text: 2.10 after 2.9") << "2.10.0"
                                                       << "2.9.0" << true;
    QTest::newRow("numbers, not text: 2.9 before 2.10") << "2.9.0"
                                                        << "2.10.0" << false;
    QTest::newRow("a newer first field decides") << "3.0.0"
                                                 << "2.9.9" << true;
}

void TestUpdateFeed::isNewerVersion()
{
    QFETCH(QString, offered);
    QFETCH(QString, running);
    QFETCH(bool, newer);
    QCOMPARE(UpdateFeed::isNewerVersion(QVersionNumber::fromString(offered),
                                        QVersionNumber::fromString(running)),
             newer);
}

// The two texts differ in two places: "free" or "paid", and "this update" or "the trial version".
void TestUpdateFeed::upgradeMessage_data()
{
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("expected");

    QTest::newRow("free") << true
                          << "Version 2.2.0 is now available. (You are using version 2.1.0.) "
                             "This is a free upgrade. Would you like to automatically download "
                             "this update (using your web browser)?";
    QTest::newRow("paid") << false
                          << "Version 2.2.0 is now available. (You are using version 2.1.0.) "
                             "This is a paid upgrade. Would you like to automatically download "
                             "the trial version (using your web browser)?";
}

void TestUpdateFeed::upgradeMessage()
{
    QFETCH(bool, free);
    QFETCH(QString, expected);
    // The offered version goes first and the running one second; both are texts, so the compiler
    // would not notice them swapped.
    QCOMPARE(UpdateFeed::upgradeMessage(QStringLiteral("2.2.0"), QStringLiteral("2.1.0"), free),
             expected);
}

// The window's tests build the messages they expect with this same function, so a change to its
// wording shows up here and not there.
void TestUpdateFeed::communicationErrorMessage()
{
    QCOMPARE(UpdateFeed::communicationErrorMessage(102),
             QStringLiteral("There was a communication error with the website. Please try again "
                            "later. (Code: 102)"));
}

// The macro makes TestHome before the application object, because Qt reads the environment,
// QT_QPA_PLATFORM among it, while the application starts.
VANTRELL_TEST_MAIN(TestUpdateFeed)
#include "tst_updatefeed.moc"
