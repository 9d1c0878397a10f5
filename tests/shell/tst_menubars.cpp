// the three menu bars: every item's name, caption, shortcut and role
#include "shell/menubars.h"

#include "support/testenv.h"

#include <QAction>
#include <QKeySequence>

namespace
{

// One line per item, in menu order: "Menu/Item|Caption|Shortcut", separators as "-".
QStringList describe(const MenuBarModel &bar, const QStringList &menus)
{
    QStringList lines;
    for (const QString &menuName : menus) {
        QMenu *menu = bar.menu(menuName);
        if (!menu) {
            lines << "missing " + menuName;
            continue;
        }
        lines << menuName + "|" + menu->title();
        for (QAction *action : menu->actions()) {
            lines << QStringLiteral("%1/%2|%3|%4")
                         .arg(menuName, action->objectName(),
                              action->isSeparator() ? QStringLiteral("-") : action->text(),
                              action->shortcut().toString(QKeySequence::PortableText));
        }
    }
    return lines;
}

const QStringList editItems(const QString &first, const QString &second)
{
    return {"EditMenu|&Edit",
            "EditMenu/EditUndo|&Undo|Ctrl+Z",
            "EditMenu/" + first + "|-|",
            "EditMenu/EditCut|Cu&t|Ctrl+X",
            "EditMenu/EditCopy|&Copy|Ctrl+C",
            "EditMenu/EditPaste|&Paste|Ctrl+V",
            "EditMenu/EditClear|&Delete|",
            "EditMenu/" + second + "|-|",
            "EditMenu/EditSelectAll|Select &All|Ctrl+A"};
}

const QStringList batchItems = {"BatchSizeMenu|Batch Size",
                                "BatchSizeMenu/BatchSizeBingoSheet|1 Bingo Sheet|",
                                "BatchSizeMenu/BatchSizeBingoSheets|5 Bingo Sheets|",
                                "BatchSizeMenu/BatchSizeBingoSheetsA|10 Bingo Sheets|",
                                "BatchSizeMenu/BatchSizeBingoSheetsB|20 Bingo Sheets|",
                                "BatchSizeMenu/BatchSizeBingoSheetsC|40 Bingo Sheets|",
                                "BatchSizeMenu/BatchSizeBingoSheetsD|60 Bingo Sheets|"};

const QStringList helpItems = {"HelpMenu|Help ", "HelpMenu/HelpShow|Show Help|",
                               "HelpMenu/HelpAbout|About...|"};

} // namespace

class TestMenuBars : public VantrellTest
{
    Q_OBJECT
private slots:
    void mainMenuBar();
    void numbersPageMenuBar();
    void helpMenuBar();
    void rolesAndChecks();
};

void TestMenuBars::mainMenuBar()
{
    MenuBar1 bar;
    const QStringList expected =
        QStringList{"FileMenu|&File", "FileMenu/FilePrintHelp|Print Help|Ctrl+P",
                    "FileMenu/FilePrintBingoCardBatch|Print Bingo Card Batch|Ctrl+Shift+P",
                    "FileMenu/FileBingoCaller|Bingo Caller|Ctrl+Shift+B"} +
        editItems("UntitledMenu1", "UntitledMenu0") + batchItems +
        QStringList{"CheckforUpdateMenu|Check for Update",
                    "CheckforUpdateMenu/CheckforUpdateCheckNow|Check Now|"} +
        helpItems;
    QCOMPARE(
        describe(bar, {"FileMenu", "EditMenu", "BatchSizeMenu", "CheckforUpdateMenu", "HelpMenu"}),
        expected);
}

void TestMenuBars::numbersPageMenuBar()
{
    MenuBar2 bar;
    const QStringList expected =
        QStringList{"FileMenu|&File",
                    "FileMenu/FilePrintBingoCardBatch|Print Bingo Card Batch|Ctrl+Shift+P",
                    "FileMenu/FileBingoCaller|Bingo Caller|Ctrl+Shift+B"} +
        editItems("UntitledMenu1", "UntitledMenu0") + batchItems +
        QStringList{"PrintNumbersMenu|Make Screenshot",
                    "PrintNumbersMenu/PrintNumbersPrintNow|Do It Now|"} +
        helpItems;
    QCOMPARE(
        describe(bar, {"FileMenu", "EditMenu", "BatchSizeMenu", "PrintNumbersMenu", "HelpMenu"}),
        expected);
}

void TestMenuBars::helpMenuBar()
{
    MenuBar3 bar;
    const QStringList expected =
        QStringList{"FileMenu|&File", "FileMenu/FilePrintHelp|Print Help|Ctrl+P",
                    "FileMenu/FileQuit|&Quit|Ctrl+Q"} +
        editItems("EditSeparator1", "EditSeparator2");
    QCOMPARE(describe(bar, {"FileMenu", "EditMenu"}), expected);
    QVERIFY(!bar.menu("BatchSizeMenu"));
    QVERIFY(!bar.item("FilePrintBingoCardBatch"));
    QVERIFY(!bar.item("FileBingoCaller"));
}

void TestMenuBars::rolesAndChecks()
{
    MenuBar1 main;
    MenuBar2 page;
    MenuBar3 help;
    QCOMPARE(main.item("HelpAbout")->menuRole(), QAction::AboutRole);
    QCOMPARE(page.item("HelpAbout")->menuRole(), QAction::AboutRole);
    QCOMPARE(help.item("FileQuit")->menuRole(), QAction::QuitRole);
    // Only the main bar's batch sizes can carry a check mark, and none does at first.
    for (const BatchSizeItem &entry : BatchSizeItems) {
        QVERIFY(main.item(entry.name)->isCheckable());
        QVERIFY(!main.item(entry.name)->isChecked());
        QVERIFY(!page.item(entry.name)->isCheckable());
    }
    QCOMPARE(main.item("FilePrintHelp")->menuRole(), QAction::NoRole);
}

VANTRELL_TEST_MAIN(TestMenuBars)
#include "tst_menubars.moc"
