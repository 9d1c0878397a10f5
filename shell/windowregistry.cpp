// SPDX-License-Identifier: GPL-3.0-or-later
// the implicit instances: the one open window of each class, and every window ever made
#include "shell/windowregistry.h"

#include "shell/appwindow.h"

WindowRegistry::~WindowRegistry()
{
    deleteAll();
}

void WindowRegistry::add(const QByteArray &className, AppWindow *window)
{
    m_open.insert(className, window);
    m_made.removeAll(nullptr);
    m_made << window;
}

AppWindow *WindowRegistry::open(const QByteArray &className) const
{
    return m_open.value(className).data();
}

void WindowRegistry::forget(AppWindow *window)
{
    for (auto it = m_open.begin(); it != m_open.end();) {
        if (it.value() == window || it.value().isNull())
            it = m_open.erase(it);
        else
            ++it;
    }
}

void WindowRegistry::deleteAll()
{
    // A window forgets itself as it goes, so walk a copy.
    const auto made = std::exchange(m_made, {});
    for (const QPointer<AppWindow> &window : made)
        delete window.data();
    m_open.clear();
}
