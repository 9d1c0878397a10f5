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

    void Event_Open() override;
    void StaticText2_Open(QLabel *label);
    // Runs a check in the modal update window and returns once it has closed; by then this
    // window is closed too.
    void PushButton1_Action(QPushButton *button);

    QLabel *StaticText1() const { return m_StaticText1; }
    QLabel *StaticText2() const { return m_StaticText2; }
    QPushButton *PushButton1() const { return m_PushButton1; }

private:
    QLabel *m_StaticText1;
    QLabel *m_StaticText2;
    QPushButton *m_PushButton1;
};
