// SPDX-License-Identifier: GPL-3.0-or-later
// the implicit instances: the one open window of each class, and every window ever made
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>

class AppWindow;

class WindowRegistry
{
public:
    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;
    ~WindowRegistry();

    // window becomes the open window of its class.
    void add(const QByteArray &className, AppWindow *window);
    AppWindow *open(const QByteArray &className) const;
    // window is no longer the open one of its class: the next access makes a new one.
    void forget(AppWindow *window);
    // Deletes every window still alive, open or closed but not yet deleted.
    void deleteAll();

private:
    QHash<QByteArray, QPointer<AppWindow>> m_open;
    QList<QPointer<AppWindow>> m_made;
};
