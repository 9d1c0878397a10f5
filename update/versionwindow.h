// SPDX-License-Identifier: GPL-3.0-or-later
// the version window: the running version, and the button that checks for an update
#pragma once

#include "shell/appwindow.h"

class QLabel;
class QPushButton;

class VersionWindow : public AppWindow
{
    Q_OBJECT
public:
    explicit VersionWindow(Shell &shell);

    // Shows the running version.
    void opened() override;
    // "Check for Updates": runs a check in the modal update window and returns once it has closed;
    // by then this window is closed too.
    void checkForUpdates();

    // "Version:", and the version beside it.
    QLabel *versionCaption() const { return m_versionCaption; }
    QLabel *versionNumber() const { return m_versionNumber; }
    QPushButton *checkForUpdatesButton() const { return m_checkForUpdatesButton; }

private:
    QLabel *m_versionCaption;
    QLabel *m_versionNumber;
    QPushButton *m_checkForUpdatesButton;
};
