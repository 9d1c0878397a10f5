// SPDX-License-Identifier: GPL-3.0-or-later
// the application: start-up and shut-down, and the commands the application itself handles
#pragma once

#include "shell/shell.h"

#include <QTimer>
#include <memory>

class QuitSignals;

// The one place that knows every window of the program.
class App : public Shell
{
    Q_OBJECT
public:
    explicit App(const Services &services, QObject *parent = nullptr);
    ~App() override;

    // Start-up: the settings loaded, then the main window. From then on the settings are saved
    // a moment after each change, at once when the desktop session ends, and TERM and HUP end
    // the run as Quit does. The event loop is the caller's.
    void start();
    void loadSettings();
    // Saves the settings now, a save still waiting included: one that fails says so, once a
    // run.
    void saveSettings();
    // How long a change waits before it is saved, so that a run of steps is saved once.
    static constexpr int SaveDelay = 1000; // milliseconds
    bool saveWaiting() const { return m_pendingSave.isActive(); }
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
    // Saves and ends the run the way each end of a session or process allows.
    void followRunEnds();

    QTimer m_pendingSave;
    std::unique_ptr<QuitSignals> m_quitSignals;
};
