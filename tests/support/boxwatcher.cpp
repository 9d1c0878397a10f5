// SPDX-License-Identifier: GPL-3.0-or-later
// the user at a real message box: looks at it once it is up, then closes it
#include "support/boxwatcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

BoxWatcher::BoxWatcher(std::function<void(QMessageBox *)> look) : m_look(std::move(look))
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &BoxWatcher::watch);
    m_timer.start();
}

void BoxWatcher::watch()
{
    if (answered)
        return;
    if (++m_ticks > 1000) {
        answered = true;
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        return;
    }
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    answered = true;
    const QPointer<QMessageBox> alive(box);
    m_look(box);
    if (alive && box->isVisible())
        box->reject();
}
