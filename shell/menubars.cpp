// SPDX-License-Identifier: GPL-3.0-or-later
// the three menu bars: their menus and items, built in code and shared by name
#include "shell/menubars.h"

#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/menuitems.h"
#include "words/wordlistinuse.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

// Each bar's constructor builds its menus through the shared add functions, and the model owns
// them until it is destroyed. Menus, items and separators carry their names as object names, by
// which item() and menu() find them; a chosen item is announced through chosen() with its name and
// action. attachTo() then shows the finished menus in a window's bar. MenuBar1 also follows the
// settings and the word list, to keep its check marks and one item's enabled state current. This
// table ties each batch size item to its value, for building the menu and for marking it.
const BatchSizeItem BatchSizeItems[6] = {
    {MenuItem::BatchSizeBingoSheet, QT_TRANSLATE_NOOP("MenuBarModel", "1 Bingo Sheet"), 1},
    {MenuItem::BatchSizeBingoSheets, QT_TRANSLATE_NOOP("MenuBarModel", "5 Bingo Sheets"), 5},
    {MenuItem::BatchSizeBingoSheetsA, QT_TRANSLATE_NOOP("MenuBarModel", "10 Bingo Sheets"), 10},
    {MenuItem::BatchSizeBingoSheetsB, QT_TRANSLATE_NOOP("MenuBarModel", "20 Bingo Sheets"), 20},
    {MenuItem::BatchSizeBingoSheetsC, QT_TRANSLATE_NOOP("MenuBarModel", "40 Bingo Sheets"), 40},
    {MenuItem::BatchSizeBingoSheetsD, QT_TRANSLATE_NOOP("MenuBarModel", "60 Bingo Sheets"), 60},
};

// Gives a pointer into the table, so the caller never frees it: 20 gives the fourth entry, while 7
// has none and gives null.
const BatchSizeItem *batchSizeItemFor(int value)
{
    for (const BatchSizeItem &entry : BatchSizeItems)
        if (entry.value == value)
            return &entry;
    return nullptr;
}

// Deleting the menus held in m_menus needs the complete QMenu type, which this file includes. Each
// menu takes its items with it, as their parent.
MenuBarModel::~MenuBarModel() = default;

// Searches menu by menu, in the order they were added, and the first match wins. Separators are
// actions too, so they are found by name as well.
QAction *MenuBarModel::item(const QString &name) const
{
    for (const auto &menu : m_menus) {
        // A menu's own name gives the action that stands for it in the bar; disabling that action
        // disables the whole menu.
        if (menu->objectName() == name)
            return menu->menuAction();
        for (QAction *action : menu->actions())
            if (action->objectName() == name)
                return action;
    }
    // The bars' constructors use the result unchecked, so they must add an item before they ask
    // for it.
    return nullptr;
}

QMenu *MenuBarModel::menu(const QString &name) const
{
    for (const auto &menu : m_menus)
        if (menu->objectName() == name)
            return menu.get();
    return nullptr;
}

// QMenuBar::addMenu() does not take ownership: the model must live as long as the bar is to show
// these menus. They appear in the order they were added.
void MenuBarModel::attachTo(QMenuBar *bar) const
{
    for (const auto &menu : m_menus)
        bar->addMenu(menu.get());
}

QMenu *MenuBarModel::addMenu(const QString &name, const QString &caption)
{
    // Made without a parent, because m_menus is the sole owner.
    auto menu = std::make_unique<QMenu>(caption);
    menu->setObjectName(name);
    // The action is named as well, so that what item() returns for a menu carries the name it was
    // asked for.
    menu->menuAction()->setObjectName(name);
    m_menus.push_back(std::move(menu));
    // The pointer stays good as more menus are added, since m_menus holds pointers and not the
    // menus themselves.
    return m_menus.back().get();
}

QAction *MenuBarModel::addItem(QMenu *menu, const QString &name, const QString &caption,
                               const QString &shortcut)
{
    // The menu is the action's parent and deletes it; callers may keep the returned pointer only
    // as long as the menu lives.
    auto *action = new QAction(caption, menu);
    action->setObjectName(name);
    // Keep the platform from moving items by their captions; the about and quit items
    // are given their roles where they are made.
    action->setMenuRole(QAction::NoRole);
    if (!shortcut.isEmpty()) {
        QString portable = shortcut;
        // In Qt's portable form Ctrl means the Command key on macOS and Control elsewhere, so
        // "Cmd+Shift+P" becomes "Ctrl+Shift+P" and suits both.
        portable.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
        action->setShortcut(QKeySequence(portable, QKeySequence::PortableText));
    }
    menu->addAction(action);
    // Connected as the item is made, so chosen() goes out before any slot connected to the same
    // action later. MenuBar1 relies on this order: its marks are set again after direct listeners
    // of chosen() have run.
    connect(action, &QAction::triggered, this, [this, name, action] { emit chosen(name, action); });
    return action;
}

// Separators bypass addItem(), so they have no connection to chosen().
void MenuBarModel::addSeparator(QMenu *menu, const QString &name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(name);
}

// The separators' names are the caller's, because MenuBar3 passes other constants than the first
// two bars.
void MenuBarModel::addEditMenu(const QString &firstSeparator, const QString &secondSeparator)
{
    QMenu *edit = addMenu(MenuItem::EditMenu, tr("&Edit"));
    addItem(edit, MenuItem::EditUndo, tr("&Undo"), QStringLiteral("Cmd+Z"));
    addSeparator(edit, firstSeparator);
    addItem(edit, MenuItem::EditCut, tr("Cu&t"), QStringLiteral("Cmd+X"));
    addItem(edit, MenuItem::EditCopy, tr("&Copy"), QStringLiteral("Cmd+C"));
    addItem(edit, MenuItem::EditPaste, tr("&Paste"), QStringLiteral("Cmd+V"));
    // The caption says Delete, but the item goes by EditClear, the name for which
    // EditCommands::serve() removes the selection.
    addItem(edit, MenuItem::EditClear, tr("&Delete"));
    addSeparator(edit, secondSeparator);
    addItem(edit, MenuItem::EditSelectAll, tr("Select &All"), QStringLiteral("Cmd+A"));
}

void MenuBarModel::addBatchSizeMenu(bool checkable)
{
    QMenu *batch = addMenu(MenuItem::BatchSizeMenu, tr("&Batch Size"));
    for (const BatchSizeItem &entry : BatchSizeItems) {
        // The captions were only marked for translation in the table; tr() looks them up here, in
        // the same MenuBarModel context.
        QAction *action = addItem(batch, QLatin1String(entry.name), tr(entry.caption));
        action->setCheckable(checkable);
    }
}

void MenuBarModel::addHelpMenu()
{
    // The title's trailing space is the menu's own: it has always been written so.
    QMenu *help = addMenu(MenuItem::HelpMenu, tr("&Help "));
    addItem(help, MenuItem::HelpShow, tr("Show Help"));
    // The role must be set after addItem(), which gives each item NoRole. On macOS it moves the
    // item to the application menu.
    addItem(help, MenuItem::HelpAbout, tr("About..."))->setMenuRole(QAction::AboutRole);
}

void MenuBarModel::addPrintHelpItem(QMenu *file)
{
    addItem(file, MenuItem::FilePrintHelp, tr("Print Help"), QStringLiteral("Cmd+P"));
}

void MenuBarModel::addCardBatchItem(QMenu *file)
{
    addItem(file, MenuItem::FilePrintBingoCardBatch, tr("Print Bingo Card Batch"),
            QStringLiteral("Cmd+Shift+P"));
}

void MenuBarModel::addCallerItem(QMenu *file)
{
    addItem(file, MenuItem::FileBingoCaller, tr("Bingo Caller"), QStringLiteral("Cmd+Shift+B"));
}

void MenuBarModel::addCloseItem(QMenu *file)
{
    // The platform's keys for closing a window: Ctrl+W among them.
    addItem(file, MenuItem::FileClose, tr("&Close"))->setShortcuts(QKeySequence::Close);
}

void MenuBarModel::addQuitItem(QMenu *file)
{
    addItem(file, MenuItem::FileQuit, tr("&Quit"), QStringLiteral("Cmd+Q"))
        ->setMenuRole(QAction::QuitRole);
}

// The three bars' captions are translated in one context, MenuBarModel's: an item that several
// bars show reads alike in each.
MenuBar1::MenuBar1()
{
    QMenu *file = addMenu(MenuItem::FileMenu, MenuBarModel::tr("&File"));
    addPrintHelpItem(file);
    addCardBatchItem(file);
    addCallerItem(file);
    addSeparator(file, MenuItem::FileWordListSeparator);
    addItem(file, MenuItem::FileOpenWordList, MenuBarModel::tr("Open Word List..."));
    addItem(file, MenuItem::FileTimesTables, MenuBarModel::tr("Times Tables..."));
    addItem(file, MenuItem::FileUseNumbers, MenuBarModel::tr("Use Numbers"));
    // Going back to numbers is offered while a word list is in use.
    const auto markWordList = [this] {
        item(MenuItem::FileUseNumbers)->setEnabled(WordListInUse::instance().list().has_value());
    };
    // Run once by hand, since changed() can only tell of later changes; FileUseNumbers must
    // already be in the menu.
    markWordList();
    // With this as the context object, the connection ends with the bar, so the longer-lived word
    // list never calls into a deleted one.
    connect(&WordListInUse::instance(), &WordListInUse::changed, this, markWordList);
#ifndef Q_OS_MACOS
    // Without an application menu, the window's own menus are where quitting is found.
    addQuitItem(file);
#endif
    addEditMenu(MenuItem::UntitledMenu1, MenuItem::UntitledMenu0);
    addBatchSizeMenu(true);
    // Sets the first marks, and must follow addBatchSizeMenu(), which makes the items it looks up.
    markBatchSize();
    // The signal comes for every setting, hence the test of the key. The model stores the value
    // before it emits, so markBatchSize() already reads the new one.
    connect(&Settings::model(), &SettingsModel::changed, this, [this](Settings::Key key) {
        if (key == Settings::Key::BatchSize)
            markBatchSize();
    });
    // Qt toggles a checkable item as it is chosen; the marks show the batch size, whether
    // choosing the item changed it or not.
    for (const BatchSizeItem &entry : BatchSizeItems)
        connect(item(QLatin1String(entry.name)), &QAction::triggered, this,
                &MenuBar1::markBatchSize);
#if VANTRELL_UPDATE_CHECK
    QMenu *update = addMenu(MenuItem::CheckforUpdateMenu, MenuBarModel::tr("&Check for Update"));
    addItem(update, MenuItem::CheckforUpdateCheckNow, MenuBarModel::tr("Check Now"));
#endif
    addHelpMenu();
}

void MenuBar1::markBatchSize()
{
    const int value = Settings::BatchSize;
    // A batch size without an item, such as 7, leaves the marks as they are.
    if (!batchSizeItemFor(value))
        return;
    // Every item is set, not just the matching one, because the items form no exclusive group: at
    // 20 the fourth is checked and the other five are cleared.
    for (const BatchSizeItem &entry : BatchSizeItems)
        item(QLatin1String(entry.name))->setChecked(entry.value == value);
}

MenuBar2::MenuBar2()
{
    QMenu *file = addMenu(MenuItem::FileMenu, MenuBarModel::tr("&File"));
    addCardBatchItem(file);
    addItem(file, MenuItem::FilePrintNumbersPage, MenuBarModel::tr("Print Numbers Page..."));
    addCallerItem(file);
    addCloseItem(file);
#ifndef Q_OS_MACOS
    addQuitItem(file);
#endif
    addEditMenu(MenuItem::UntitledMenu1, MenuItem::UntitledMenu0);
    // Nobody marks these: the check marks live on the main menu bar's items.
    addBatchSizeMenu(false);
    QMenu *screenshot = addMenu(MenuItem::PrintNumbersMenu, MenuBarModel::tr("&Make Screenshot"));
    // Caption and name differ here; chosen() passes the name, so a listener must look for
    // PrintNumbersPrintNow.
    addItem(screenshot, MenuItem::PrintNumbersPrintNow, MenuBarModel::tr("Do It Now"));
    addHelpMenu();
}

MenuBar3::MenuBar3()
{
    QMenu *file = addMenu(MenuItem::FileMenu, MenuBarModel::tr("&File"));
    addPrintHelpItem(file);
    addCloseItem(file);
    // Added on macOS too, unlike in the other two bars; its quit role places it in the application
    // menu there.
    addQuitItem(file);
    addEditMenu(MenuItem::EditSeparator1, MenuItem::EditSeparator2);
}
