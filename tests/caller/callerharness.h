// SPDX-License-Identifier: GPL-3.0-or-later
// the program over fake services, with its caller opened as the menu item opens it
#pragma once

#include "app/app.h"
#include "caller/callergame.h"
#include "caller/callerwindow.h"
#include "shell/menuitems.h"
#include "support/fakes.h"

#include <QTest>

struct CallerHarness {
    FakeServices fakes;
    App app;
    int quits = 0;

    // Over the fakes, or over the dialogs given (the real message boxes, say) in place of
    // theirs; the settings as loaded from the fake folders.
    explicit CallerHarness(Dialogs *dialogs = nullptr) : app(services(fakes, dialogs))
    {
        app.setQuitAction([this] { ++quits; });
        app.loadSettings();
    }
    QString gamePath() const { return CallerGame::filePath(fakes.folders); }
    // Opens the caller through its menu item, frontmost, or gives null when refused.
    CallerWindow *open()
    {
        app.route(MenuItem::FileBingoCaller, nullptr);
        CallerWindow *window = app.openInstance<CallerWindow>();
        if (window) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                return nullptr;
        }
        return window;
    }

private:
    static Services services(FakeServices &fakes, Dialogs *dialogs)
    {
        Services chosen = fakes.services();
        if (dialogs)
            chosen.dialogs = dialogs;
        return chosen;
    }
};
