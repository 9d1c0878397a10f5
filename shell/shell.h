// SPDX-License-Identifier: GPL-3.0-or-later
// what every window and command needs of the application: services, addresses, menu bars,
// command routing and the implicit window instances
#pragma once

#include "platform/services.h"
#include "settings/addresses.h"
#include "shell/windowregistry.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>

class AppWindow;
class MenuBarModel;
class MenuBar1;
class MenuBar2;
class MenuBar3;
class QAction;
class QMenuBar;

class Shell : public QObject
{
    Q_OBJECT
public:
    using MenuHandler = std::function<void()>;

    explicit Shell(const Services &services, QObject *parent = nullptr);
    ~Shell() override;

    const Services &services() const { return m_services; }
    Addresses &addresses() { return m_addresses; }
    const Addresses &addresses() const { return m_addresses; }
    // Device pixels per point of the main screen, as a whole number: 1 where no screen can be
    // asked.
    qint32 scaleFactor() const;

    // Ends the run; tests replace how.
    void Quit();
    void setQuitAction(std::function<void()> quit) { m_quit = std::move(quit); }

    // The shared menu bar instances, built on first use and kept until the end.
    MenuBar1 &menuBar1();
    MenuBar2 &menuBar2();
    MenuBar3 &menuBar3();

    // An application-level menu handler, run after the frontmost window's unless that one
    // finished the command.
    void AddMenuHandler(const QString &name, MenuHandler handler);
    // Routes a chosen menu item: the frontmost window's handler first, then, unless that
    // returned true, the application's; an Edit item nobody handles goes to the focused
    // text control.
    void route(const QString &itemName, AppWindow *frontmost);
    // The active window; without one (no window system focus), the window whose menu bar
    // shows item.
    AppWindow *frontmostWindow(QAction *item = nullptr) const;

    // Implicit instances: the open window of a class, or a new one, made and shown.
    template <class W> W *instance();
    template <class W> W *openInstance() const;
    void forgetWindow(AppWindow *window) { m_windows.forget(window); }

private:
    // A menu bar instance, made and its items routed on first use.
    template <class Bar> Bar &made(std::unique_ptr<Bar> &bar);
    void watch(MenuBarModel &bar);

    Services m_services;
    Addresses m_addresses;
    std::function<void()> m_quit;
    std::unique_ptr<MenuBar1> m_menuBar1;
    std::unique_ptr<MenuBar2> m_menuBar2;
    std::unique_ptr<MenuBar3> m_menuBar3;
    std::unique_ptr<QMenuBar> m_defaultMenuBar;
    QHash<QString, MenuHandler> m_handlers;
    WindowRegistry m_windows;
};

template <class W> W *Shell::openInstance() const
{
    return static_cast<W *>(m_windows.open(W::staticMetaObject.className()));
}

template <class W> W *Shell::instance()
{
    if (W *open = openInstance<W>())
        return open;
    auto *window = new W(*this);
    m_windows.add(W::staticMetaObject.className(), window);
    window->show();
    window->opened();
    return window;
}
