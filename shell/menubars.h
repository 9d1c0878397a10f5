// SPDX-License-Identifier: GPL-3.0-or-later
// the three menu bars: their menus and items, built in code and shared by name
#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QAction;
class QMenuBar;

// A set of menus whose items are found by name. The same items may be shown in several
// QMenuBars at once (the application's default bar and the main window's), so a check mark
// set through one shows in all.
class MenuBarModel : public QObject
{
    Q_OBJECT
public:
    ~MenuBarModel() override;

    QAction *item(const QString &name) const;
    QMenu *menu(const QString &name) const;
    void attachTo(QMenuBar *bar) const;

signals:
    // An item (not a separator) was chosen, by click or shortcut.
    void chosen(const QString &name, QAction *item);

protected:
    QMenu *addMenu(const QString &name, const QString &caption);
    // shortcut in "Cmd+Shift+P" notation; "Cmd" is the platform's command key.
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                     const QString &shortcut = {});
    void addSeparator(QMenu *menu, const QString &name);
    void addEditMenu(const QString &firstSeparator, const QString &secondSeparator);
    void addBatchSizeMenu(bool checkable);
    void addHelpMenu();
    // The File items that more than one bar shows, each with the same caption and shortcut
    // in every bar.
    void addPrintHelpItem(QMenu *file);
    void addCardBatchItem(QMenu *file);
    void addCallerItem(QMenu *file);
    // Close, for the windows that are not the main window: it closes the window alone.
    void addCloseItem(QMenu *file);
    void addQuitItem(QMenu *file);

private:
    std::vector<std::unique_ptr<QMenu>> m_menus;
};

// The application's default menu bar, and the main window's. Its Batch Size items carry the
// check mark of the batch size.
class MenuBar1 : public MenuBarModel
{
    Q_OBJECT
public:
    MenuBar1();

private:
    // The mark on the item that offers the batch size, and off the others; a batch size no
    // item offers leaves the marks as they are.
    void markBatchSize();
};

// The numbers page's menu bar.
class MenuBar2 : public MenuBarModel
{
    Q_OBJECT
public:
    MenuBar2();
};

// The help window's menu bar.
class MenuBar3 : public MenuBarModel
{
    Q_OBJECT
public:
    MenuBar3();
};

// The six batch sizes the Batch Size menu offers, by item name.
struct BatchSizeItem {
    const char *name;
    const char *caption; // in English: MenuBarModel::tr gives it in the user's language
    int value;
};
extern const BatchSizeItem BatchSizeItems[6];
// The item that offers value, or null.
const BatchSizeItem *batchSizeItemFor(int value);
