// SPDX-License-Identifier: GPL-3.0-or-later
// what every window and command needs of the application: services, addresses, menu bars,
// command routing and the implicit window instances
#include "shell/shell.h"

#include "shell/appwindow.h"
#include "shell/editcommands.h"
#include "shell/menubars.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

Shell::Shell(const Services &services, QObject *parent)
    : QObject(parent), m_services(services), m_quit([] { QCoreApplication::quit(); })
{
    // The application's default menu bar is the main window's; where the platform has a bar
    // of its own outside the windows, the same items show there too.
#ifdef Q_OS_MACOS
    m_defaultMenuBar = std::make_unique<QMenuBar>(nullptr);
    menuBar1().attachTo(m_defaultMenuBar.get());
#else
    menuBar1();
#endif
}

Shell::~Shell()
{
    // Windows still alive hold a reference to the shell: they go first.
    m_windows.deleteAll();
}

void Shell::Quit()
{
    if (m_quit)
        m_quit();
}

template <class Bar> Bar &Shell::made(std::unique_ptr<Bar> &bar)
{
    if (!bar) {
        bar = std::make_unique<Bar>();
        watch(*bar);
    }
    return *bar;
}

MenuBar1 &Shell::menuBar1()
{
    return made(m_menuBar1);
}

MenuBar2 &Shell::menuBar2()
{
    return made(m_menuBar2);
}

MenuBar3 &Shell::menuBar3()
{
    return made(m_menuBar3);
}

void Shell::watch(MenuBarModel &bar)
{
    connect(&bar, &MenuBarModel::chosen, this,
            [this](const QString &name, QAction *item) { route(name, frontmostWindow(item)); });
}

void Shell::AddMenuHandler(const QString &name, MenuHandler handler)
{
    m_handlers.insert(name, std::move(handler));
}

static AppWindow *windowShowing(QAction *item)
{
    if (!item)
        return nullptr;
    for (QObject *shownIn : item->associatedObjects()) {
        if (auto *bar = qobject_cast<QMenuBar *>(shownIn)) {
            if (auto *window = qobject_cast<AppWindow *>(bar->window()))
                return window;
        } else if (auto *menu = qobject_cast<QMenu *>(shownIn)) {
            if (menu->menuAction() != item)
                if (AppWindow *window = windowShowing(menu->menuAction()))
                    return window;
        }
    }
    return nullptr;
}

AppWindow *Shell::frontmostWindow(QAction *item) const
{
    if (auto *active = qobject_cast<AppWindow *>(QApplication::activeWindow()))
        return active;
    return windowShowing(item);
}

void Shell::route(const QString &itemName, AppWindow *frontmost)
{
    const bool windowHandles = frontmost && frontmost->hasMenuHandler(itemName);
    if (windowHandles && frontmost->runMenuHandler(itemName))
        return;
    const auto appHandler = m_handlers.constFind(itemName);
    if (appHandler != m_handlers.constEnd())
        (*appHandler)();
    else if (!windowHandles && EditCommands::isEditItem(itemName))
        EditCommands::serve(itemName);
}

qint32 Shell::scaleFactor() const
{
    const Screen *screen = m_services.screen;
    if (!screen || !screen->hasMainScreen())
        return 1;
    return qMax(1, int(std::lround(screen->backingScaleFactor())));
}
