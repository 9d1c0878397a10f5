// SPDX-License-Identifier: GPL-3.0-or-later
// the menus each window shows: their order and access keys, that every item does something,
// shortcuts, check marks and roles, and F10
#include "app/app.h"
#include "app/translations.h"
#include "calllist/mainwindow.h"
#include "calllist/numberspagewindow.h"
#include "help/helpwindow.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/menubars.h"
#include "shell/menuitems.h"
#include "support/fakes.h"
#include "support/testenv.h"
#include "words/wordlistinuse.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>

namespace
{

// The program over fakes, with the main window open and one window in front.
struct Program {
    // Must stand before app, which is built from these services and has to be destroyed before
    // them.
    FakeServices fakes;
    App app{fakes.services()};
    // Counts calls of the quit action, which open() sets in place of ending the process.
    int quits = 0;
    // The window under test, not owned here. Null until open() has run, and not to be relied on
    // after a test has closed the window.
    AppWindow *window = nullptr;

    // Starts the program and brings the named window to the front. The main window is opened in
    // any case and stays in front for a name not listed here. False means the window did not
    // become active in time; callers must check it, as key presses and focus depend on it.
    bool open(const QString &which)
    {
        // Print dialogs are answered with Cancel. The document's name is still recorded, and the
        // "last printed" facts rest on that.
        fakes.printing.mode = FakePrinting::Cancel;
        // Set before start(), so that no Quit can get past the counter.
        app.setQuitAction([this] { ++quits; });
        app.start();
        window = app.openInstance<MainWindow>();
        if (which == QLatin1String("numbers page"))
            window = app.instance<NumbersPageWindow>();
        else if (which == QLatin1String("help window"))
            window = app.instance<HelpWindow>();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }
};

// Shared by the tests that run once per window. The name serves both as the row's title and as the
// argument for Program::open().
void addWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const char *window : {"main window", "numbers page", "help window"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

// The items the window's menu bar shows, menu by menu, separators left out.
QList<QAction *> shownItems(AppWindow *window)
{
    // The order is fixed, by menu and then by item, so an index found in one Program picks the
    // same item in another. everyItemDoesWhatItSays and shortcuts both depend on this.
    QList<QAction *> items;
    for (QAction *title : window->menuBar()->actions())
        for (QAction *item : title->menu()->actions())
            if (!item->isSeparator())
                items << item;
    return items;
}

// The caption without its access key mark; trailing dots stay, so lookups must include them, as in
// "About...". text() returns a copy, so the item itself is not changed.
QString caption(const QAction *item)
{
    return item->text().remove(QLatin1Char('&'));
}

// The letter after the caption's "&", or 0.
char accessKey(const QAction *item)
{
    // indexOf gives -1 when there is no "&", which becomes 0 and fails the test below.
    // "Bogen&anzahl" gives 5 + 1 = 6, the "a". A "&" at the very end has no letter after it and
    // also yields 0. Lower case makes "&File" and "&file" the same key.
    const int marked = item->text().indexOf(QLatin1Char('&')) + 1;
    return marked > 0 && marked < item->text().size() ? item->text().at(marked).toLower().toLatin1()
                                                      : 0;
}

// What a user could see of the program: its windows, settings, print jobs, opened files and
// messages, and a text field with its selection and the clipboard.
QStringList observe(const Program &p, const QLineEdit *field)
{
    // Each fact is one line of text, so two observations can be compared line by line, and a
    // failed check can print what changed.
    QStringList seen;
    // Only visible windows of the program count; menus are top-level widgets too and are left out.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && qobject_cast<AppWindow *>(widget))
            seen << QStringLiteral("window ") + widget->metaObject()->className();
    seen << QStringLiteral("batch size %1").arg(Settings::BatchSize)
         << QStringLiteral("print dialogs %1").arg(p.fakes.printing.dialogsShown)
         << QStringLiteral("last printed ") + p.fakes.printing.lastDocumentName
         << QStringLiteral("quits %1").arg(p.quits);
    // Only the file name, because the folder differs from run to run.
    for (const QString &path : p.fakes.browser.launched)
        seen << QStringLiteral("launched ") + QFileInfo(path).fileName();
    for (const QString &message : p.fakes.dialogs.messages)
        seen << QStringLiteral("message ") + message;
    // Only the part before the first colon, the fixed title of the question.
    for (const QString &question : p.fakes.dialogs.questions)
        seen << QStringLiteral("asked ") + question.section(QLatin1Char(':'), 0, 0);
    const std::optional<WordList> &words = WordListInUse::instance().list();
    seen << QStringLiteral("word list ") + (words ? words->title : QStringLiteral("none"));
    // Without a field there are no field facts. A caller holding a QPointer passes null here once
    // the field is gone.
    if (field)
        seen << QStringLiteral("field ") + field->text()
             << QStringLiteral("selected ") + field->selectedText();
    seen << QStringLiteral("clipboard ") + QGuiApplication::clipboard()->text();
    return seen;
}

} // namespace

// Tests of names and captions read the bare menu models; tests of behaviour open a Program. Since
// an item may close a window, quit or change a setting, those that choose items one after another
// mostly give each a Program of its own.
class TestMenuBars : public VantrellTest
{
    Q_OBJECT
private slots:
    // A test in another language leaves the English texts for the next.
    void cleanup() { installTestTranslations(); }

    void namesAsEver_data();
    void namesAsEver();
    void menusInOrderWithWorkingAccessKeys_data();
    void menusInOrderWithWorkingAccessKeys();
    void everyItemDoesWhatItSays_data() { addWindowRows(); }
    void everyItemDoesWhatItSays();
    void shortcuts_data() { addWindowRows(); }
    void shortcuts();
    void editMenusAlike();
    void batchSizeCaptionsNameTheSheetsChosen_data();
    void batchSizeCaptionsNameTheSheetsChosen();
    void onlyMainBatchItemsCarryMarks_data() { addWindowRows(); }
    void onlyMainBatchItemsCarryMarks();
    void aboutAndQuitRoles_data();
    void aboutAndQuitRoles();
    void helpWindowPrintsNoCards();
    void functionKeyTenOpensTheFirstMenu_data() { addWindowRows(); }
    void functionKeyTenOpensTheFirstMenu();
};

void TestMenuBars::namesAsEver_data()
{
    // Written out here, not taken from MenuItem: these are the object names the bars have
    // always given their menus, items and separators, "menu/item item ...".
    QTest::addColumn<int>("bar");
    QTest::addColumn<QStringList>("names");
#ifdef Q_OS_MACOS
    // Empty where the bar holds no Quit. Elsewhere the text starts with a blank, so it can be
    // appended to a list of items in either case.
    const QString quit;
#else
    const QString quit = QStringLiteral(" FileQuit");
#endif
    // The placeholders take the separators' names, the one thing in which the Edit menus differ
    // between bars.
    const QString edit = QStringLiteral("EditMenu/EditUndo %1 EditCut EditCopy EditPaste EditClear "
                                        "%2 EditSelectAll");
    const QString batch = QStringLiteral(
        "BatchSizeMenu/BatchSizeBingoSheet BatchSizeBingoSheets BatchSizeBingoSheetsA "
        "BatchSizeBingoSheetsB BatchSizeBingoSheetsC BatchSizeBingoSheetsD");
    const QString help = QStringLiteral("HelpMenu/HelpShow HelpAbout");
    QStringList main{"FileMenu/FilePrintHelp FilePrintBingoCardBatch FileBingoCaller "
                     "FileWordListSeparator FileOpenWordList FileTimesTables FileUseNumbers" +
                         quit,
                     edit.arg("UntitledMenu1", "UntitledMenu0"), batch};
#if VANTRELL_UPDATE_CHECK
    // Added between the batch and help menus, because the comparison covers the order of the menus
    // too.
    main << QStringLiteral("CheckforUpdateMenu/CheckforUpdateCheckNow");
#endif
    main << help;
    QTest::newRow("main window") << 1 << main;
    QTest::newRow("numbers page")
        << 2
        << QStringList{"FileMenu/FilePrintBingoCardBatch FilePrintNumbersPage FileBingoCaller "
                       "FileClose" +
                           quit,
                       edit.arg("UntitledMenu1", "UntitledMenu0"), batch,
                       "PrintNumbersMenu/PrintNumbersPrintNow", help};
    QTest::newRow("help window") << 3
                                 << QStringList{"FileMenu/FilePrintHelp FileClose" + quit,
                                                edit.arg("EditSeparator1", "EditSeparator2")};
}

// Attaches each model to a plain QMenuBar, with no App behind it, so the names must come from the
// model alone. The bar is declared after the model and so goes first.
void TestMenuBars::namesAsEver()
{
    QFETCH(int, bar);
    QFETCH(QStringList, names);
    const std::unique_ptr<MenuBarModel> model =
        bar == 1   ? std::unique_ptr<MenuBarModel>(new MenuBar1)
        : bar == 2 ? std::unique_ptr<MenuBarModel>(new MenuBar2)
                   : std::unique_ptr<MenuBarModel>(new MenuBar3);
    QMenuBar shown;
    model->attachTo(&shown);
    QStringList found;
    for (const QAction *title : shown.actions()) {
        QStringList items;
        for (const QAction *item : title->menu()->actions())
            items << item->objectName();
        // The title's action and its menu carry the same name, so looking up either by name works.
        QCOMPARE(title->menu()->objectName(), title->objectName());
        found << title->objectName() + "/" + items.join(QLatin1Char(' '));
    }
    // One comparison covers missing, extra, renamed and reordered menus and items.
    QCOMPARE(found, names);
}

// Titles are compared exactly, including the "&" and the blank that ends the English "&Help ".
void TestMenuBars::menusInOrderWithWorkingAccessKeys_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("titles");
    const QLocale english = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
#if VANTRELL_UPDATE_CHECK
    QTest::newRow("main window") << english << "main window"
                                 << QStringList{"&File", "&Edit", "&Batch Size",
                                                "&Check for Update", "&Help "};
    QTest::newRow("main window in German")
        << german << "main window"
        << QStringList{"&Datei", "&Bearbeiten", "Bogen&anzahl", "&Updates", "&Hilfe"};
#else
    // Built without the update check: no menu offers it.
    QTest::newRow("main window") << english << "main window"
                                 << QStringList{"&File", "&Edit", "&Batch Size", "&Help "};
    QTest::newRow("main window in German")
        << german << "main window"
        << QStringList{"&Datei", "&Bearbeiten", "Bogen&anzahl", "&Hilfe"};
#endif
    QTest::newRow("numbers page") << english << "numbers page"
                                  << QStringList{"&File", "&Edit", "&Batch Size",
                                                 "&Make Screenshot", "&Help "};
    QTest::newRow("help window") << english << "help window" << QStringList{"&File", "&Edit"};
    // Each key once in a menu, or it would only move between the items that share it.
    QTest::newRow("numbers page in German")
        << german << "numbers page"
        << QStringList{"&Datei", "&Bearbeiten", "Bogen&anzahl", "Bildschirm&foto", "&Hilfe"};
    QTest::newRow("help window in German")
        << german << "help window" << QStringList{"&Datei", "&Bearbeiten"};
}

void TestMenuBars::menusInOrderWithWorkingAccessKeys()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, window);
    QFETCH(QStringList, titles);
    // Comes before the Program is built, so its menus are made with the language already in place.
    Translations::install(locale);
    Program p;
    QVERIFY(p.open(window));
    QStringList shown;
    for (QAction *title : p.window->menuBar()->actions())
        shown << title->text();
    QCOMPARE(shown, titles);
    // Every menu has a key of its own in the bar.
    QSet<char> titleKeys;
    // Stops at the first title with no key or with one already taken. Keys are compared in lower
    // case, as accessKey() returns them.
    for (QAction *title : p.window->menuBar()->actions()) {
        const char key = accessKey(title);
        QVERIFY2(key, qPrintable(title->text() + " has no access key"));
        QVERIFY2(!titleKeys.contains(key), qPrintable(title->text() + " shares its access key"));
        titleKeys.insert(key);
    }

    // Alt and a title's key opens its menu; there, an item's key chooses that item. Quit and
    // Close are tried last, in that order: Quit ends the run, here with the window in front
    // left open, and Close closes the window the keys go to.
    QList<QPair<QAction *, QAction *>> last; // title, item
    // First tries each title's key alone, then once more for each item, since choosing an item
    // closes the menu.
    for (QAction *title : p.window->menuBar()->actions()) {
        const char titleKey = accessKey(title);
        if (!titleKey)
            continue;
        QMenu *menu = title->menu();
        QTest::keyClick(p.window, titleKey, Qt::AltModifier);
        QTRY_VERIFY2(menu->isVisible(), qPrintable(title->text()));
        menu->close();
        for (QAction *item : menu->actions()) {
            const char itemKey = accessKey(item);
            // Separators have no text and so no key; they drop out here, as does an item without a
            // mark.
            if (!itemKey)
                continue;
            if (item->menuRole() == QAction::QuitRole) {
                // Prepending Quit and appending Close puts Quit first, whichever the menus list
                // first.
                last.prepend(qMakePair(title, item));
                continue;
            }
            if (item->objectName() == QLatin1String(MenuItem::FileClose)) {
                last.append(qMakePair(title, item));
                continue;
            }
            // Watches the item itself, so a key that chooses its neighbour leaves the count at 0.
            QSignalSpy chosen(item, &QAction::triggered);
            QTest::keyClick(p.window, titleKey, Qt::AltModifier);
            QTRY_VERIFY(menu->isVisible());
            QTest::keyClick(menu, itemKey);
            // A key shared by two items would only move the highlight, and the count would stay at
            // 0.
            QVERIFY2(chosen.count() == 1, qPrintable(title->text() + " > " + item->text()));
            // The next Alt key is meant for the window, so the menu must be gone before it is
            // sent.
            QTRY_VERIFY(!menu->isVisible());
        }
    }
    // Closing may delete the window. The QPointer then turns null, while p.window would be left
    // dangling.
    const QPointer<AppWindow> front = p.window;
    for (const auto &[title, item] : last) {
        QTest::keyClick(p.window, accessKey(title), Qt::AltModifier);
        QTRY_VERIFY(title->menu()->isVisible());
        QTest::keyClick(title->menu(), accessKey(item));
        // Quit is recognised by its counter, as the window stays open; the other entry is Close,
        // after which the window must be hidden or deleted.
        if (item->menuRole() == QAction::QuitRole)
            QTRY_COMPARE(p.quits, 1);
        else
            QTRY_VERIFY(!front || !front->isVisible());
    }
}

// Compares the observable facts before and after choosing each item, and checks both ways: the
// item does what its caption promises, and does not do what only another caption promises.
void TestMenuBars::everyItemDoesWhatItSays()
{
    QFETCH(QString, window);
    // What the captions promise, where a glance at the program shows it.
    const QHash<QString, QString> promised = {
        {"Print Help", "last printed Vantrell Help"},
        {"Print Bingo Card Batch", "last printed Vantrell Bingo Cards"},
        {"Print Numbers Page...", "last printed Vantrell Numbers"},
        {"Quit", "quits 1"},
        {"Undo", "field "},
        {"Cut", "field bgo"},
        {"Copy", "clipboard in"},
        {"Paste", "field bXgo"},
        {"Delete", "field bgo"},
        {"Select All", "selected bingo"},
        {"Check Now", "window VersionWindow"},
        {"Do It Now", "launched " + NumbersPageWindow::pictureFileName()},
        {"Show Help", "window HelpWindow"},
        {"About...", "window AboutBox"},
        {"Bingo Caller", "window CallerWindow"},
        {"Open Word List...", "asked Open Word List"},
        {"Times Tables...", "asked Times Tables"},
        {"Use Numbers", "word list none"},
    };
    // Counted in a scope of its own, so that the probing program is gone before the first item is
    // tried.
    int items = 0;
    {
        Program probe;
        QVERIFY(probe.open(window));
        items = shownItems(probe.window).size();
    }
    // With no items the loop would not run and the test would pass without checking anything.
    QVERIFY(items > 0);
    for (int i = 0; i < items; ++i) {
        // A fresh program for each item, because an earlier one may have closed the window or left
        // others open.
        Program p;
        QVERIFY(p.open(window));
        // A size no item offers: every batch size is then a change.
        Settings::model().setAsRead(Settings::Key::BatchSize, 7);
        // A child of the window, so Close may take it along; the QPointer then hands null to
        // observe().
        QPointer<QLineEdit> field = new QLineEdit(p.window->centralWidget());
        field->show();
        field->setFocus();
        // The Edit items are to act on this field, so it must hold the focus before one is chosen.
        QTRY_COMPARE(QApplication::focusWidget(), field.data());
        QTest::keyClicks(field, QStringLiteral("bingo"));
        // Selects "in", two characters from position 1. Cut and Delete then leave "bgo", Copy puts
        // "in" on the clipboard, Paste with "X" there gives "bXgo", and Undo takes back the typing
        // and leaves the field empty.
        field->setSelection(1, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("X"));

        QAction *item = shownItems(p.window).at(i);
        // Going back to numbers is offered only while a word list is in use.
        if (item->objectName() == QLatin1String(MenuItem::FileUseNumbers))
            QVERIFY(WordListInUse::instance().use(*WordLists::timesTables(2, 10, nullptr),
                                                  QStringLiteral("tables"), p.fakes.folders,
                                                  nullptr));
        // Taken after all the preparation, so that typing, clipboard and word list do not count as
        // the item's doing.
        const QStringList before = observe(p, field);
        item->trigger();
        const QStringList after = observe(p, field);
        // What is new after the item was chosen. removeOne() takes away one line for each line
        // seen before, so a second message with the same text still shows as a change.
        QStringList changed = after;
        for (const QString &fact : before)
            changed.removeOne(fact);
        // Facts that vanished are marked "gone". Choosing 20 sheets gives both "batch size 20" and
        // "gone batch size 7".
        for (const QString &fact : before)
            if (!after.contains(fact))
                changed << QStringLiteral("gone ") + fact;
        const QString name = caption(item);
        // Close closes the window it was chosen in, and nothing else.
        if (name == QLatin1String("Close"))
            QCOMPARE(changed, QStringList{QStringLiteral("gone window ") +
                                          p.window->metaObject()->className()});
        const QString seen = name + ": " + changed.join(QLatin1String("; "));
        QVERIFY2(!changed.isEmpty(), qPrintable(name + " does nothing"));
        if (promised.contains(name))
            QVERIFY2(changed.contains(promised.value(name)), qPrintable(seen));
        // And what an item does, its caption says.
        QStringList promising;
        // Collects the captions that promise something that happened. Several may share a fact:
        // Cut and Delete both promise "field bgo".
        for (auto it = promised.cbegin(); it != promised.cend(); ++it)
            if (changed.contains(it.value()))
                promising << it.key();
        // An empty list passes, as for the batch sizes, whose effect is not in the table.
        // Otherwise this item must be among those promising it.
        QVERIFY2(promising.isEmpty() || promising.contains(name), qPrintable(seen));
    }
}

void TestMenuBars::shortcuts()
{
    QFETCH(QString, window);
    // The platform's own keys for the standard commands; the others are the program's.
    const QHash<QString, QKeySequence::StandardKey> standard = {
        {"Undo", QKeySequence::Undo},
        {"Cut", QKeySequence::Cut},
        {"Copy", QKeySequence::Copy},
        {"Paste", QKeySequence::Paste},
        {"Select All", QKeySequence::SelectAll},
        {"Print Help", QKeySequence::Print},
        {"Close", QKeySequence::Close},
    };
    // An item in neither table must have no shortcut at all, so a new shortcut has to be entered
    // here.
    const QHash<QString, QKeySequence> own = {
        {"Print Bingo Card Batch", QKeySequence(QStringLiteral("Ctrl+Shift+P"))},
        {"Quit", QKeySequence(QStringLiteral("Ctrl+Q"))},
        {"Bingo Caller", QKeySequence(QStringLiteral("Ctrl+Shift+B"))},
    };
    // Stays open through the loop, because the items read below belong to it.
    Program probe;
    QVERIFY(probe.open(window));
    const QList<QAction *> items = shownItems(probe.window);
    QList<QKeySequence> taken;
    for (int i = 0; i < items.size(); ++i) {
        const QAction *item = items.at(i);
        const QString name = caption(item);
        const QKeySequence key = item->shortcut();
        // A platform may bind several keys to one command; the item may use any of them.
        if (standard.contains(name))
            QVERIFY2(QKeySequence::keyBindings(standard.value(name)).contains(key),
                     qPrintable(name + ": " + key.toString()));
        else if (own.contains(name))
            QCOMPARE(key, own.value(name));
        else
            QVERIFY2(key.isEmpty(), qPrintable(name + ": " + key.toString()));
        if (key.isEmpty())
            continue;
        // Qt does not trigger an item whose shortcut is shared with another in the same window, so
        // each key may occur once.
        QVERIFY2(!taken.contains(key), qPrintable(key.toString() + " twice"));
        taken << key;

        // Typed in the window, the keys choose this item.
        Program p;
        QVERIFY(p.open(window));
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus(); // a text field would take the editing keys for itself
        // The same index in the new program is the same item, by the fixed order of shownItems().
        QSignalSpy chosen(shownItems(p.window).at(i), &QAction::triggered);
        QTest::keySequence(p.window, key);
        QVERIFY2(chosen.count() == 1, qPrintable(name));
    }
}

// Turns each Edit menu into lines of text and compares them. Separators become "-", because their
// object names differ between the bars although the menus look alike.
void TestMenuBars::editMenusAlike()
{
    const auto describe = [](const MenuBarModel &bar) {
        QStringList lines;
        // A bar without an Edit menu gives an empty list, which then differs from the main
        // window's.
        if (const QMenu *edit = bar.menu(MenuItem::EditMenu))
            for (const QAction *item : edit->actions())
                lines << (item->isSeparator()
                              ? QStringLiteral("-")
                              : item->objectName() + "|" + item->text() + "|" +
                                    item->shortcut().toString(QKeySequence::PortableText));
        return lines;
    };
    const QStringList main = describe(MenuBar1());
    // Without this, three empty menus would count as alike.
    QVERIFY(main.size() > 1);
    QCOMPARE(describe(MenuBar2()), main);
    QCOMPARE(describe(MenuBar3()), main);
}

void TestMenuBars::batchSizeCaptionsNameTheSheetsChosen_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("oneSheet");   // the caption for 1, a pattern
    QTest::addColumn<QString>("manySheets"); // for every other number
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const char *window : {"main window", "numbers page"}) {
        // The patterns cover the whole caption, so a stray word or blank fails. A plural ending
        // does not fit the pattern for one sheet.
        QTest::newRow(window) << QLocale::c() << window << "&Batch Size"
                              << "^(\\d+) Bingo Sheet$"
                              << "^(\\d+) Bingo Sheets$";
        QTest::addRow("%s in German", window) << german << window << "Bogen&anzahl"
                                              << "^(\\d+) Bingobogen$"
                                              << "^(\\d+) Bingobögen$";
    }
}

// Reads the number from each caption, chooses the item and expects exactly that number as the
// batch size, so a translation cannot drift away from what its item does.
void TestMenuBars::batchSizeCaptionsNameTheSheetsChosen()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, window);
    QFETCH(QString, menu);
    QFETCH(QString, oneSheet);
    QFETCH(QString, manySheets);
    Translations::install(locale);
    Program p;
    QVERIFY(p.open(window));
    QMenu *batch = nullptr;
    // Found by its title in the row's language; a title not found leaves batch null, and the test
    // stops below.
    for (QAction *title : p.window->menuBar()->actions())
        if (title->text() == menu)
            batch = title->menu();
    QVERIFY(batch);

    QList<int> offered;
    for (QAction *item : batch->actions()) {
        // Only one side of the alternation matches, and the other group stays empty. "20 Bingo
        // Sheets" gives "" and "20", which join to 20.
        const QRegularExpressionMatch match =
            QRegularExpression(oneSheet + QLatin1Char('|') + manySheets).match(item->text());
        QVERIFY2(match.hasMatch(), qPrintable(item->text()));
        const int number = (match.captured(1) + match.captured(2)).toInt();
        // The plural must be used for every number but 1: "1 Bingo Sheets" would match the joined
        // pattern yet fail here.
        QCOMPARE(QRegularExpression(manySheets).match(item->text()).hasMatch(), number != 1);
        // No item offers 0, so the number found afterwards can only come from the item just
        // chosen.
        Settings::model().setAsRead(Settings::Key::BatchSize, 0);
        item->trigger();
        QCOMPARE(Settings::BatchSize, number);
        offered << number;
    }
    // Fixes the sizes and their order, and fails if the menu lost one.
    QCOMPARE(offered, (QList<int>{1, 5, 10, 20, 40, 60}));
}

void TestMenuBars::onlyMainBatchItemsCarryMarks()
{
    QFETCH(QString, window);
    {
        // Before the main window opens, nothing is marked.
        FakeServices fakes;
        App app(fakes.services());
        // The App is built but not started here, so the menu is seen as the model made it.
        for (QAction *item : app.menuBar1().menu(MenuItem::BatchSizeMenu)->actions())
            QVERIFY(!item->isChecked());
    }
    Program p;
    QVERIFY(p.open(window));
    int checkable = 0;
    for (QAction *title : p.window->menuBar()->actions())
        for (QAction *item : title->menu()->actions()) {
            const bool batch = title->objectName() == QLatin1String(MenuItem::BatchSizeMenu);
            // Checks both sides for each item: batch items in the main window must be checkable,
            // and everything else in any window must not.
            QCOMPARE(item->isCheckable(), batch && window == QLatin1String("main window"));
            checkable += item->isCheckable();
        }
    // Makes sure the loop met a checkable item in the main window at all, since an empty batch
    // menu would pass the check above.
    QCOMPARE(checkable > 0, window == QLatin1String("main window"));
}

void TestMenuBars::aboutAndQuitRoles_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("roles");
#ifdef Q_OS_MACOS
    // The application menu holds Quit there.
    const QStringList quit;
#else
    const QStringList quit{"FileQuit: quit"};
#endif
    QTest::newRow("main window") << "main window" << quit + QStringList{"HelpAbout: about"};
    QTest::newRow("numbers page") << "numbers page" << quit + QStringList{"HelpAbout: about"};
    QTest::newRow("help window") << "help window" << QStringList{"FileQuit: quit"};
}

void TestMenuBars::aboutAndQuitRoles()
{
    QFETCH(QString, window);
    QFETCH(QStringList, roles);
    Program p;
    QVERIFY(p.open(window));
    // The platform may move these to its application menu, and no other item: none by its
    // caption either.
    QStringList withRoles;
    // NoRole has to be set on the other items. Qt's default role lets macOS judge an item by its
    // caption, and such an item would be listed as "other" and fail.
    for (const QAction *item : shownItems(p.window)) {
        if (item->menuRole() == QAction::AboutRole)
            withRoles << item->objectName() + ": about";
        else if (item->menuRole() == QAction::QuitRole)
            withRoles << item->objectName() + ": quit";
        else if (item->menuRole() != QAction::NoRole)
            withRoles << item->objectName() + ": other";
    }
    QCOMPARE(withRoles, roles);
}

// Looks in the model by name and also at the captions shown, so a card item under another name is
// found as well.
void TestMenuBars::helpWindowPrintsNoCards()
{
    Program p;
    QVERIFY(p.open(QStringLiteral("help window")));
    // menu() and item() return null for a name the bar does not have.
    QVERIFY(!p.app.menuBar3().menu(MenuItem::BatchSizeMenu));
    QVERIFY(!p.app.menuBar3().item(MenuItem::FilePrintBingoCardBatch));
    const QList<QAction *> items = shownItems(p.window);
    QVERIFY(!items.isEmpty());
    for (const QAction *item : items)
        QVERIFY2(!item->text().contains(QLatin1String("Batch")), qPrintable(item->text()));
}

void TestMenuBars::functionKeyTenOpensTheFirstMenu()
{
    QFETCH(QString, window);
    Program p;
    QVERIFY(p.open(window));
    QMenuBar *bar = p.window->menuBar();
    if (bar->isNativeMenuBar())
        QSKIP("The platform shows the menu bar outside the window: F10 is not its key.");
    QMenu *first = bar->actions().constFirst()->menu();
    QVERIFY(!first->isVisible());
    QWidget *focused = QApplication::focusWidget();
    // The key goes where a user's would: to the widget with the focus, or to the window if none
    // has it.
    QTest::keyClick(focused ? focused : p.window, Qt::Key_F10);
    QTRY_VERIFY(first->isVisible());
    // The first title must also be the active one, not just have its menu open.
    QCOMPARE(bar->activeAction(), bar->actions().constFirst());
    // Escape takes it away again, and the window stays.
    QTest::keyClick(first, Qt::Key_Escape);
    QTRY_VERIFY(!first->isVisible());
    QVERIFY(p.window->isVisible());
}

VANTRELL_TEST_MAIN(TestMenuBars)
#include "tst_menubars.moc"
