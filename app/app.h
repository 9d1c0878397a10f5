// SPDX-License-Identifier: GPL-3.0-or-later
// the application: start-up and shut-down, and the commands the application itself handles
#pragma once

#include "shell/shell.h"

// The one place that knows every window of the program.
class App : public Shell
{
    Q_OBJECT
public:
    explicit App(const Services &services, QObject *parent = nullptr);

    // Start-up: the open handler, then the main window. The event loop is the caller's.
    void start();
    void Event_Open();
    void Event_Close();
    // A later start of the program asked for it: the main window comes to the front, or the
    // dialog that stands over it. activationToken is the desktop's permission to do so, where
    // it needs one. False when there is no main window: the program is closing.
    bool bringToFront(const QString &activationToken = QString());

    // The application's menu handlers; the Batch Size items each set their own value.
#if VANTRELL_UPDATE_CHECK
    bool CheckforUpdateCheckNow_Action();
#endif
    bool HelpShow_Action();
    bool HelpAbout_Action();
    bool FilePrintBingoCardBatch_Action();
    // Quit, in every menu bar that has it: as closing the main window.
    bool FileQuit_Action();
    bool FileBingoCaller_Action();
    void BingoPrint();

private:
    bool chooseBatchSize(int value);
};
