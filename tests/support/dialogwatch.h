// SPDX-License-Identifier: GPL-3.0-or-later
// the user at a real dialog of Qt's: answers it once it is up
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Once a Dialog (a QFileDialog, a QPrintDialog) is the active modal window, runs answer on
// it; gives up after 10 s, closing whatever modal window there is, so that a dialog that
// never shows up does not hold the test.
template <class Dialog> void whenTheDialogShows(const std::function<void(Dialog *)> &answer)
{
    auto *timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog && ++*ticks < 500)
            return;
        timer->deleteLater();
        if (dialog)
            answer(dialog);
        else if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    timer->start(20);
}
