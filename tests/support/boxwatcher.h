// SPDX-License-Identifier: GPL-3.0-or-later
// the user at a real message box: looks at it once it is up, then closes it
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QMessageBox;

// Once a message box is the active modal window, runs look on it and, unless look answered it
// itself, rejects it. A box that never shows up must not hold the test: the watcher gives up
// after 10 s and closes whatever modal window there is.
class BoxWatcher : public QObject
{
public:
    explicit BoxWatcher(std::function<void(QMessageBox *)> look);
    bool answered = false;

private:
    void watch();

    std::function<void(QMessageBox *)> m_look;
    QTimer m_timer;
    int m_ticks = 0;
};
