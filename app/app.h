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

    // Start-up: the settings loaded, then the main window. The event loop is the caller's.
    void start();
    void loadSettings();
    // The last save of the run: one that fails says so.
    void saveSettings();
    // A later start of the program asked for it: the main window comes to the front, or the
    // dialog that stands over it. activationToken is the desktop's permission to do so, where
    // it needs one. False when there is no main window: the program is closing.
    bool bringToFront(const QString &activationToken = QString());

    // The application's menu commands; the Batch Size items each set their own value.
#if VANTRELL_UPDATE_CHECK
    // Check for Update > Check Now: the version window.
    void showVersionWindow();
#endif
    // Help > Show Help, Help > About...
    void showHelp();
    void showAbout();
    // File > Print Bingo Card Batch: the batch size's sheets for the class size.
    void printCardBatch();
    // File > Quit, in every menu bar that has it: as closing the main window.
    void quitFromMenu();
    // File > Bingo Caller.
    void openCaller();
    // File > Open Word List..., Times Tables..., Use Numbers: what the game is played with.
    void openWordList();
    void chooseTimesTables();
    void useNumbers();

private:
    void chooseBatchSize(int value);
};
