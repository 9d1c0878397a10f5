// SPDX-License-Identifier: GPL-3.0-or-later
// the help window: its text whole and true of the program, its text area, one window at
// most, its Print Help handler
#include "app/app.h"
#include "app/translations.h"
#include "caller/callerwindow.h"
#include "calllist/mainwindow.h"
#include "calllist/numberspagewindow.h"
#include "cards/cardsheet.h"
#include "help/helpwindow.h"
#include "platform/updownarrows.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/menubars.h"
#include "shell/menuitems.h"
#include "support/fakes.h"
#include "support/testenv.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

namespace
{

// Drops the ampersands that mark a menu's shortcut letters, so a caption compares equal to the
// name in the help text. text() returns a copy, and the action keeps its own.
QString caption(const QAction *action)
{
    return action->text().remove(QLatin1Char('&'));
}

// Everything of the program a teacher can be told to look for, as "where: what".
QStringList namedInTheProgram(App &app)
{
    // Each entry has the place before ": " and the bare name after it.
    // everyQuotedNameIsInTheProgram matches the name part alone, namesAreWhereTheTextSays the
    // whole entry.
    QStringList places;
    MainWindow *main = app.instance<MainWindow>();
    for (const QPushButton *button : main->findChildren<QPushButton *>())
        places << "main window button: " + button->text();
    for (const QLabel *label : main->findChildren<QLabel *>())
        places << "main window label: " + label->text();
    // Asking for the instances opens the windows, so the list can be read from live widgets
    // instead of a second copy of the names.
    const QList<QPair<QString, AppWindow *>> windows = {
        {"main window", main},
        {"numbers page", app.instance<NumbersPageWindow>()},
        {"help window", app.instance<HelpWindow>()}};
    for (const auto &[where, window] : windows)
        for (const QAction *title : window->menuBar()->actions()) {
            places << where + " menu: " + caption(title);
            // Assumes that each title in a menu bar has a menu behind it.
            for (const QAction *item : title->menu()->actions())
                if (!item->isSeparator())
                    places << where + " " + caption(title) + " menu item: " + caption(item);
        }
    places << "numbers page picture: " + NumbersPageWindow::pictureFileName();
    // Has to come before the next line, which makes the caller window.
    Settings::model().setAsRead(Settings::Key::ClassSize, 42); // a class the caller opens for
    CallerWindow *caller = app.instance<CallerWindow>();
    for (const QAbstractButton *control : caller->findChildren<QAbstractButton *>()) {
        // Goes by the common base class, so check boxes are found along with push buttons.
        places << "caller control: " + control->text();
        // A button that opens a window of its own ends in an ellipsis the text leaves out.
        if (control->text().endsWith(QChar(0x2026)))
            places << "caller control: " + control->text().chopped(1);
    }
    // The patterns are entries of a combo box and have no widgets of their own, so the search for
    // buttons doesn't find them.
    for (int i = 0; i < caller->patternChoice()->count(); ++i)
        places << "caller pattern: " + caller->patternChoice()->itemText(i);
    // The order of the entries carries no meaning; the tests only search the list.
    return places;
}

// The languages the help text is written in: the word its last line credits the icon with, and
// the marks it quotes the program's names in.
void addLanguageRows()
{
    // Shared by the two tests that run in each language, so that a further language needs just one
    // more row here.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("icon");
    // Two characters, the opening mark and the closing one. In English they are the same, in
    // German they differ.
    QTest::addColumn<QString>("quotes");
    QTest::newRow("English") << QLocale::c() << "icon"
                             << "\"\"";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Programmsymbol"
                            << "\u201e\u201c";
}

} // namespace

// Holds the help text against the running program. Some tests look only at the form of the text;
// others open the windows, gather the names found there with namedInTheProgram and compare them,
// or operate the controls to see whether a stated number is right. The rest cover the window
// itself: its layout, that only one is open, and its Print Help. Tests that change the language
// install it before anything else, and cleanup puts English back after each test.
class TestHelpWindow : public VantrellTest
{
    Q_OBJECT
private slots:
    // A test in another language leaves the English texts for the next.
    void cleanup() { installTestTranslations(); }

    void helpTextLines_data() { addLanguageRows(); }
    void helpTextLines();
    void windowShowsTheWholeText();
    void everyQuotedNameIsInTheProgram_data() { addLanguageRows(); }
    void everyQuotedNameIsInTheProgram();
    void namesAreWhereTheTextSays_data();
    void namesAreWhereTheTextSays();
    void statedClassSizeRangeIsTheArrows();
    void statedCountsAreTrue();
    void textArea();
    void showHelpOpensOneWindow();
    void printHelpIsTheWindowsOwn();
};

void TestHelpWindow::helpTextLines()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, icon);
    // HelpText() gives the text in the language installed when it is called, so this has to come
    // first.
    Translations::install(locale);
    const QString text = HelpWindow::HelpText();
    // The help text ends its lines with a carriage return alone.
    const QStringList lines = text.split(QLatin1Char('\r'));
    QVERIFY(lines.size() > 2);
    // Paragraphs with an empty line between them, an example's lines (indented by four
    // spaces) right under the paragraph they belong to; no LF hides anywhere, and no line end
    // follows the last line, the credit for the icon.
    int examples = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const bool example = lines.at(i).startsWith(QLatin1String("    "));
        // The bool counts as 1, so this adds up the example lines.
        examples += example;
        const bool separator = lines.at(i).isEmpty();
        // False for the first line, which has nothing before it, so an empty line at the very top
        // fails as a separator.
        const bool afterText = i > 0 && !lines.at(i - 1).isEmpty();
        // An empty line needs text on both sides, which rules out two in a row and one at either
        // end. Any other line after the first is an example exactly when text stands right above
        // it: "Paragraph", "    example", "", "Paragraph" passes, while two paragraphs without a
        // gap, or an example after an empty line, fail.
        QVERIFY2(separator ? afterText && i + 1 < lines.size() && !lines.at(i + 1).isEmpty()
                           : i == 0 || example == afterText,
                 qPrintable(QString::number(i) + QLatin1Char(' ') + lines.at(i)));
    }
    QCOMPARE(examples, 3);
    QVERIFY(lines.last().contains(icon));
    QVERIFY(!text.endsWith(QLatin1Char('\r')));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    // The steps are numbered from 1, indented, two spaces after the number's period.
    const QStringList steps = lines.filter(QRegularExpression(QStringLiteral("^\\s*\\d+\\.")));
    // Without this, a text with no steps would pass the loop below unchecked.
    QVERIFY(!steps.isEmpty());
    // The filter above accepts any indent, so a badly indented step is still found and then fails
    // here. The first step has to start with two spaces, "1." and two more spaces.
    for (int i = 0; i < steps.size(); ++i)
        QVERIFY2(steps.at(i).startsWith(QStringLiteral("  %1.  ").arg(i + 1)),
                 qPrintable(steps.at(i)));
}

void TestHelpWindow::windowShowsTheWholeText()
{
    FakeServices fakes;
    App app(fakes.services());
    HelpWindow *help = app.instance<HelpWindow>();
    const QStringList lines = HelpWindow::HelpText().split(QLatin1Char('\r'));
    // Line for line as the text area shows it, and as the window hands it back.
    QStringList shown;
    for (QTextBlock block = help->textArea()->document()->begin(); block.isValid();
         block = block.next())
        shown << block.text();
    // One text block for each line: none joined, split or dropped when the text was put into the
    // area.
    QCOMPARE(shown, lines);
    // Splitting at the carriage return also shows that shownText() hands back the line ends of the
    // help text, not those of the text area.
    QCOMPARE(help->shownText().split(QLatin1Char('\r')), lines);
}

void TestHelpWindow::everyQuotedNameIsInTheProgram()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, quotes);
    // Comes before the App so that the captions gathered and the text searched are in the same
    // language.
    Translations::install(locale);
    FakeServices fakes;
    App app(fakes.services());
    const QStringList places = namedInTheProgram(app);
    // Builds opening mark, a run of anything but the closing mark, closing mark. Leaving the
    // closing mark out of the run ends each match at the nearest one, so two quoted names on a
    // line stay two.
    const QString pattern = QRegularExpression::escape(quotes.left(1)) + QStringLiteral("([^") +
                            QRegularExpression::escape(quotes.right(1)) + QStringLiteral("]+)") +
                            QRegularExpression::escape(quotes.right(1));
    QRegularExpressionMatchIterator quoted =
        QRegularExpression(pattern).globalMatch(HelpWindow::HelpText());
    // A text without quoted names, or with other marks than the row says, would otherwise pass
    // with nothing checked.
    QVERIFY(quoted.hasNext());
    while (quoted.hasNext()) {
        const QString name = quoted.next().captured(1);
        // The name has to fill the entry from ": " to its end, so a pattern called X isn't taken
        // as found just because some longer caption ends in that letter. Escaping keeps a period
        // or a parenthesis in a name literal.
        QVERIFY2(!places.filter(QRegularExpression(": " + QRegularExpression::escape(name) + "$"))
                      .isEmpty(),
                 qPrintable(name));
    }
}

void TestHelpWindow::namesAreWhereTheTextSays_data()
{
    // A phrase the help text has to contain word for word, paired with the entry of
    // namedInTheProgram it speaks of. This catches a name that exists but in another place than
    // the text says. The phrases are English, so the test relies on cleanup having put that
    // language back.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("place");
    QTest::newRow("the Prepare List button") << "\"Prepare List\" button"
                                             << "main window button: Prepare List";
    // The text names this one without quotation marks, so the search for quoted names would not
    // notice if it changed.
    QTest::newRow("the Class Size control") << "Class Size control"
                                            << "main window label: Class Size";
    QTest::newRow("the Make Screenshot menu") << "\"Make Screenshot\" from the menu bar"
                                              << "numbers page menu: Make Screenshot";
    QTest::newRow("Do It Now in it") << "select \"Do It Now\""
                                     << "numbers page Make Screenshot menu item: Do It Now";
    QTest::newRow("the picture's name") << "\"Vantrell Numbers.jpg\""
                                        << "numbers page picture: Vantrell Numbers.jpg";
    QTest::newRow("the Batch Size menu") << "\"Batch Size\" menu"
                                         << "main window menu: Batch Size";
    QTest::newRow("Auto Call in the caller") << "\"Auto Call\" (or the A key)"
                                             << "caller control: Auto Call";
    QTest::newRow("Speak Numbers in the caller") << "\"Speak Numbers\" checked"
                                                 << "caller control: Speak Numbers";
    QTest::newRow("New Game in the caller") << "on \"New Game\""
                                            << "caller control: New Game";
    QTest::newRow("Check Card in the caller") << "press C (\"Check Card\")"
                                              << "caller control: Check Card";
    // These five differ only in the name, so their rows are made in a loop.
    for (const char *pattern : {"Any Line", "Four Corners", "X", "Frame", "Full Card"})
        QTest::addRow("the pattern %s in the caller", pattern)
            << QStringLiteral("\"%1\"").arg(QLatin1String(pattern))
            << QStringLiteral("caller pattern: %1").arg(QLatin1String(pattern));
    QTest::newRow("Print Bingo Card Batch in the File menu")
        << "\"Print Bingo Card Batch\" from the File menu"
        << "main window File menu item: Print Bingo Card Batch";
}

void TestHelpWindow::namesAreWhereTheTextSays()
{
    QFETCH(QString, named);
    QFETCH(QString, place);
    // Fails when the help text is reworded, a sign that the row has to be brought into line with
    // it.
    QVERIFY2(HelpWindow::HelpText().contains(named), qPrintable(named));
    FakeServices fakes;
    App app(fakes.services());
    const QStringList places = namedInTheProgram(app);
    // On failure the whole list is printed, which shows where the name has gone.
    QVERIFY2(places.contains(place), qPrintable(places.join(QLatin1Char('\n'))));
}

void TestHelpWindow::statedClassSizeRangeIsTheArrows()
{
    const QRegularExpressionMatch stated =
        QRegularExpression(QStringLiteral("the range is (\\d+) to (\\d+)"))
            .match(HelpWindow::HelpText());
    // Without a match both captures would be empty and read as 0.
    QVERIFY(stated.hasMatch());
    FakeServices fakes;
    App app(fakes.services());
    // Starts the arrows inside the range, before the main window that holds them is made.
    Settings::model().setAsRead(Settings::Key::ClassSize, 42);
    MainWindow *main = app.instance<MainWindow>();
    // Click an arrow until the class size stops changing.
    const auto clickToTheEnd = [](QToolButton *arrow) {
        // The limit stops the test from hanging if the value never settles. It also has to be
        // enough clicks to cross the whole range, as the way up begins at the bottom.
        for (int clicks = 0; clicks < 1000; ++clicks) {
            const int before = Settings::ClassSize;
            arrow->click();
            // A click at the end of the range leaves the value as it was, and that is how the end
            // is recognised.
            if (Settings::ClassSize == before)
                break;
        }
        return Settings::ClassSize;
    };
    // Down first and then up from there: the second call starts at the value the first one ended
    // on.
    QCOMPARE(clickToTheEnd(main->classSizeArrows()->downButton()), stated.captured(1).toInt());
    QCOMPARE(clickToTheEnd(main->classSizeArrows()->upButton()), stated.captured(2).toInt());
}

void TestHelpWindow::statedCountsAreTrue()
{
    const QString text = HelpWindow::HelpText();
    // A word's place in the list plus one is its number.
    const QStringList words = {"one", "two", "three", "four", "five", "six"};
    const auto stated = [&text, &words](const QString &pattern) {
        // "three" is at index 2 and gives 3. A sentence that isn't found, or a word not in the
        // list, gives -1 + 1 = 0, which matches no real count and so fails the comparison.
        return words.indexOf(QRegularExpression(pattern).match(text).captured(1)) + 1;
    };
    // Counts the numbered lines themselves, so adding a step without changing the sentence about
    // them fails.
    const QStringList steps =
        text.split(QLatin1Char('\r')).filter(QRegularExpression(QStringLiteral("^\\s*\\d+\\.")));
    QCOMPARE(stated(QStringLiteral("There are (\\w+) simple steps")), steps.size());
    // The other side is the constant of the card sheet, not a number repeated here.
    QCOMPARE(stated(QStringLiteral("\\((\\w+) unique cards per sheet\\)")),
             CardSheet::CardsPerSheet);
}

void TestHelpWindow::textArea()
{
    FakeServices fakes;
    App app(fakes.services());
    HelpWindow *help = app.instance<HelpWindow>();
    QCOMPARE(help->windowTitle(), QStringLiteral("Vantrell Help"));
    // Matches the text area below with 20 on each side: 20 + 310 + 20 = 350 across and 20 + 357 +
    // 20 = 397 down.
    QCOMPARE(help->centralWidget()->size(), QSize(350, 397));
    // The window shows the help window's menu bar.
    QList<QMenu *> menus;
    for (QAction *title : help->menuBar()->actions())
        menus << title->menu();
    // Compares pointers: the window has to show the menus of that menu bar themselves, in this
    // order, and not others with the same titles.
    QCOMPARE(menus, (QList<QMenu *>{app.menuBar3().menu(MenuItem::FileMenu),
                                    app.menuBar3().menu(MenuItem::EditMenu)}));

    QTextEdit *area = help->textArea();
    QCOMPARE(area->geometry(), QRect(20, 20, 310, 357));
    QVERIFY(area->isReadOnly());
    // Nothing can be typed here, so Tab moves on to the next control instead of being caught by
    // the text area.
    QVERIFY(area->tabChangesFocus());
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestHelpWindow::showHelpOpensOneWindow()
{
    FakeServices fakes;
    App app(fakes.services());
    QVERIFY(app.openInstance<HelpWindow>() == nullptr);
    // The command can come without a window, as when none is in front.
    app.route(MenuItem::HelpShow, nullptr);
    HelpWindow *first = app.openInstance<HelpWindow>();
    QVERIFY(first);
    // Chosen again from the help window itself, it has to keep the window that is open.
    app.route(MenuItem::HelpShow, first);
    QCOMPARE(app.openInstance<HelpWindow>(), first);
    // Looks at the widgets on screen as well, where a second window would show even if the app had
    // lost track of it.
    QCOMPARE(topLevelWindows<HelpWindow>(), QList<HelpWindow *>{first});

    // Closed by its close box, it is gone; the next Show Help makes a new one.
    first->close();
    // The app lets go of the window as soon as it closes. The pointer first must not be used from
    // here on.
    QVERIFY(app.openInstance<HelpWindow>() == nullptr);
    app.route(MenuItem::HelpShow, nullptr);
    // Waits because the closed window may still be waiting for its deletion while the new one is
    // already there.
    QTRY_COMPARE(topLevelWindows<HelpWindow>().size(), 1);
}

void TestHelpWindow::printHelpIsTheWindowsOwn()
{
    FakeServices fakes;
    App app(fakes.services());
    HelpWindow *help = app.instance<HelpWindow>();
    // The window answers the command with a handler of its own instead of leaving it to another.
    QVERIFY(help->hasMenuHandler(MenuItem::FilePrintHelp));
    QVERIFY(app.menuBar3().item(MenuItem::FilePrintHelp));

    fakes.printing.mode = FakePrinting::Record;
    app.route(MenuItem::FilePrintHelp, help);
    QCOMPARE(fakes.printing.dialogsShown, 1);
    // The job goes to the printer under the same name as the window's title.
    QCOMPARE(fakes.printing.lastDocumentName, QStringLiteral("Vantrell Help"));
    QCOMPARE(fakes.printing.recordings.size(), 1);
    QVERIFY(fakes.printing.recordings.first()->released);
    // Printing closes the window it was chosen from.
    QVERIFY(app.openInstance<HelpWindow>() == nullptr);
}

// Expands to the program's entry point, which makes each of these test files a program of its own.
VANTRELL_TEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
