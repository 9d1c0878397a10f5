// SPDX-License-Identifier: GPL-3.0-or-later
// the about box: the product, its version and credits
#pragma once

#include "shell/appwindow.h"

class QLabel;
class QPushButton;

class AboutBox : public AppWindow
{
    Q_OBJECT
public:
    explicit AboutBox(Shell &shell);

    void Event_Open() override;
    void StaticText4_Open(QLabel *label);
    void PushButton1_Action(QPushButton *button);
    void PushButton2_Action(QPushButton *button);

    QPushButton *PushButton1() const { return m_PushButton1; }
    QPushButton *PushButton2() const { return m_PushButton2; }
    QLabel *StaticText2() const { return m_StaticText2; }
    QLabel *StaticText1() const { return m_StaticText1; }
    QLabel *StaticText3() const { return m_StaticText3; }
    QLabel *StaticText4() const { return m_StaticText4; }

private:
    QPushButton *m_PushButton1;
    QPushButton *m_PushButton2;
    QLabel *m_StaticText2;
    QLabel *m_StaticText1;
    QLabel *m_StaticText3;
    QLabel *m_StaticText4;
};
