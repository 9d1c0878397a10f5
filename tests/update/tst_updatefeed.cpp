// SPDX-License-Identifier: GPL-3.0-or-later
// the update feed's text search, the version check and the texts of the dialogs, without windows
#include "support/testenv.h"

#include "update/updatefeed.h"

using namespace UpdateFeed;

class TestUpdateFeed : public VantrellTest
{
    Q_OBJECT
private slots:
    void tags();
    void returnValue_data();
    void returnValue();
    void freeFlag_data();
    void freeFlag();
    void isCurrentVersion_data();
    void isCurrentVersion();
    void upgradeMessage_data();
    void upgradeMessage();
    void communicationErrorMessage();
};

void TestUpdateFeed::tags()
{
    QCOMPARE(startTag(QStringLiteral("Free")), QStringLiteral("<Free>"));
    QCOMPARE(endTag(QStringLiteral("Free")), QStringLiteral("</Free>"));
}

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
    QTest::newRow("spaces and line breaks belong to the value")
        << "<Description>\n  New cards.\n</Description>"
        << "Description"
        << "\n  New cards.\n";
    QTest::newRow("the first start tag counts")
        << "<CurrentVersion>2.2.0</CurrentVersion><CurrentVersion>3.0.0</CurrentVersion>"
        << "CurrentVersion"
        << "2.2.0";
    QTest::newRow("the end tag after the start tag counts") << "</Free><Free>Yes</Free>"
                                                            << "Free"
                                                            << "Yes";
    QTest::newRow("empty element") << "<Free></Free>"
                                   << "Free"
                                   << "";
    QTest::newRow("missing start tag") << "Yes</Free>"
                                       << "Free"
                                       << "";
    QTest::newRow("missing end tag") << "<Free>Yes and more text"
                                     << "Free"
                                     << "";
    QTest::newRow("end tag only before the start tag") << "</Free>x<Free>Yes"
                                                       << "Free"
                                                       << "";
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
    QCOMPARE(UpdateFeed::returnValue(page, name), expected);
}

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
    QCOMPARE(readFeed(page).free, free);
}

void TestUpdateFeed::isCurrentVersion_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("bug");
    QTest::addColumn<bool>("current");

    QTest::newRow("same three fields") << "2.1.0" << 2 << 1 << 0 << true;
    QTest::newRow("missing third field counts as 0") << "2.1" << 2 << 1 << 0 << true;
    QTest::newRow("missing third field against a bug version") << "2.1" << 2 << 1 << 3 << false;
    QTest::newRow("fields are numbers: 01 is 1") << "2.01.0" << 2 << 1 << 0 << true;
    QTest::newRow("older bug version") << "2.0.9" << 2 << 1 << 0 << false;
    QTest::newRow("newer minor version") << "2.2.0" << 2 << 1 << 0 << false;
    QTest::newRow("newer major version") << "3.1.0" << 2 << 1 << 0 << false;
    QTest::newRow("only the first field") << "2" << 2 << 0 << 0 << true;
    QTest::newRow("leading number of a field") << "2.1.0b1" << 2 << 1 << 0 << true;
    QTest::newRow("a fourth field is not looked at") << "2.1.0.7" << 2 << 1 << 0 << true;
    QTest::newRow("a field without a number counts as 0") << "2.x.0" << 2 << 0 << 0 << true;
    QTest::newRow("a field without a number against 1") << "2.x.0" << 2 << 1 << 0 << false;
    QTest::newRow("a number too large does not wrap") << "4294967298.1.0" << 2 << 1 << 0 << false;
    QTest::newRow("empty text is 0.0.0") << "" << 2 << 1 << 0 << false;
}

void TestUpdateFeed::isCurrentVersion()
{
    QFETCH(QString, offered);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, bug);
    QFETCH(bool, current);
    QCOMPARE(UpdateFeed::isCurrentVersion(offered, major, minor, bug), current);
}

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
    QCOMPARE(UpdateFeed::upgradeMessage(QStringLiteral("2.2.0"), QStringLiteral("2.1.0"), free),
             expected);
}

void TestUpdateFeed::communicationErrorMessage()
{
    QCOMPARE(UpdateFeed::communicationErrorMessage(102),
             QStringLiteral("There was a communication error with the website. Please try again "
                            "later. (Code: 102)"));
}

VANTRELL_TEST_MAIN(TestUpdateFeed)
#include "tst_updatefeed.moc"
