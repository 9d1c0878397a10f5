// the help window: its text exactly, its text area, one window at most, its Print Help handler
#include "app/app.h"
#include "help/help.h"
#include "shell/menubars.h"
#include "support/fakes.h"
#include "support/testenv.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTextEdit>

// Checks the help text as a plain string first, then the window that shows it, its opening and
// closing through App's menu routes, and its printing. The static HelpText() is the reference for
// both: the wording is compared once against literals, and the text area is then compared with
// HelpText(). Tests that need a window build a fresh FakeServices and App, so each starts with no
// help window open.
class TestHelp : public VantrellTest
{
    Q_OBJECT
private slots:
    void helpText();
    void textArea();
    void showHelpOpensOneWindow();
    void printHelpIsTheWindowsOwn();
};

void TestHelp::helpText()
{
    // Each entry is one line of the text, with empty strings for the blank lines. The last empty
    // one is the blank line before the credit line, which is checked separately.
    const QStringList lines = {
        QStringLiteral(
            "Vantrell is a simple application to help teachers play bingo with their students."),
        QString(),
        QStringLiteral("There are three simple steps:"),
        QString(),
        QStringLiteral("  1.  Select the number of students using the up/down Class Size control "
                       "(the range is 25 to 99)."),
        QString(),
        QStringLiteral("  2.  Click on the \"Prepare List\" button to generate several sets of "
                       "bingo numbers.  To print this information, click \"Make Screenshot\" "
                       "from the menu bar and select \"Do It Now\".  A screenshot titled "
                       "\"Vantrell Numbers.jpg\" will be placed on the desktop and then opened "
                       "in Preview, ready for printing.  The teacher can use this printout to "
                       "call the Bingo numbers."),
        QString(),
        QStringLiteral("  3.  Select the number of Bingo Cards (four unique cards per sheet) from "
                       "the \"Batch Size\" menu bar and select \"Print Bingo Card Batch\" from "
                       "the File menu bar."),
        QString(),
        QStringLiteral("To call the numbers on the screen or a projector instead, select \"Bingo "
                       "Caller\" from the File menu bar.  Press the space bar to call the next "
                       "number and Backspace to take the last call back.  Press F11 to fill the "
                       "screen for the class to see, and Escape to return.  The game is kept, even "
                       "when the computer is switched off, and goes on where it stopped the next "
                       "time the Bingo Caller is opened."),
        QString(),
        QStringLiteral("Vantrell settings are saved between sessions."),
        QString(),
    };
    const QString text = Help::HelpText();
    const QStringList got = text.split(QLatin1Char('\r'));
    // The 14 entries above plus the credit line make 15 parts. Checking the size first also
    // catches lines added after the credit.
    QCOMPARE(got.size(), lines.size() + 1);
    QCOMPARE(got.mid(0, lines.size()), lines);
    // The credit line is the last; no line end follows it and no LF hides anywhere.
    QVERIFY(got.last().contains(QLatin1String("icon")));
    QVERIFY(!text.endsWith(QLatin1Char('\r')));
    QVERIFY(!text.contains(QLatin1Char('\n')));
}

void TestHelp::textArea()
{
    FakeServices fakes;
    App app(fakes.services());
    Help *help = app.instance<Help>();
    QCOMPARE(help->windowTitle(), QStringLiteral("Vantrell Help"));
    QCOMPARE(help->centralWidget()->size(), QSize(350, 397));
    // The window shows the help menu bar: Print Help and Quit under File.
    QStringList fileItems;
    // Comparing menu pointers shows that the window carries the File menu of menuBar3 itself, not
    // a lookalike. Actions without a submenu are skipped, so a null menu can't count as a match.
    // If nothing matches, the list stays empty and the comparison below fails.
    for (QAction *menu : help->menuBar()->actions())
        if (menu->menu() && menu->menu() == app.menuBar3().menu(QStringLiteral("FileMenu")))
            for (QAction *item : menu->menu()->actions())
                fileItems << item->objectName();
    QCOMPARE(fileItems, (QStringList{QStringLiteral("FilePrintHelp"), QStringLiteral("FileQuit")}));

    QTextEdit *area = help->TextArea1();
    // A margin of 20 on every side of the 350 by 397 content: 350 - 40 = 310 wide and 397 - 40 =
    // 357 high.
    QCOMPARE(area->geometry(), QRect(20, 20, 310, 357));
    QVERIFY(area->isReadOnly());
    QVERIFY(area->tabChangesFocus());
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // One paragraph per line of the help text, and the text comes back with its CRs.
    QCOMPARE(area->document()->blockCount(), Help::HelpText().count(QLatin1Char('\r')) + 1);
    QCOMPARE(help->Text(), Help::HelpText());
}

void TestHelp::showHelpOpensOneWindow()
{
    FakeServices fakes;
    App app(fakes.services());
    // Asking for the open instance must not create one, or the later lookups would prove nothing
    // about the route.
    QVERIFY(app.openInstance<Help>() == nullptr);
    app.route(QStringLiteral("HelpShow"), nullptr);
    Help *first = app.openInstance<Help>();
    QVERIFY(first);
    app.route(QStringLiteral("HelpShow"), first);
    QCOMPARE(app.openInstance<Help>(), first);
    QCOMPARE(topLevelWindows<Help>(), QList<Help *>{first});

    // Closed by its close box, it is gone; the next Show Help makes a new one.
    first->close();
    // The app has to forget the window as soon as it closes, otherwise the next route would find
    // the old one instead of making a new one.
    QVERIFY(app.openInstance<Help>() == nullptr);
    app.route(QStringLiteral("HelpShow"), nullptr);
    // The retry keeps the event loop running, so a closed window still awaiting deletion has time
    // to go before the count must be 1.
    QTRY_COMPARE(topLevelWindows<Help>().size(), 1);
}

void TestHelp::printHelpIsTheWindowsOwn()
{
    FakeServices fakes;
    App app(fakes.services());
    Help *help = app.instance<Help>();
    // The window's handler and the menu bar's item have to use the same name, as the route finds
    // the handler by it.
    QVERIFY(help->hasMenuHandler(QStringLiteral("FilePrintHelp")));
    QVERIFY(app.menuBar3().item(QStringLiteral("FilePrintHelp")));

    // The mode must be set before the route, because the printing happens inside that call.
    fakes.printing.mode = FakePrinting::Record;
    QVERIFY(app.route(QStringLiteral("FilePrintHelp"), help));
    QCOMPARE(fakes.printing.dialogsShown, 1);
    QCOMPARE(fakes.printing.lastDocumentName, QStringLiteral("Vantrell Help"));
    QCOMPARE(fakes.printing.recordings.size(), 1);
    QVERIFY(fakes.printing.recordings.first()->released);
    // Printing also closes the window, so help is not used after the route; the checks read the
    // fakes and the app instead.
    QVERIFY(app.openInstance<Help>() == nullptr);
}

// The class with Q_OBJECT is defined in this .cpp file, so its moc output has to be included here
// for the meta-object code to be built.
VANTRELL_TEST_MAIN(TestHelp)
#include "tst_help.moc"
