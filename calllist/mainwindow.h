// SPDX-License-Identifier: GPL-3.0-or-later
// the main window: the class size, "Prepare List", the support page; closing it ends the run
#pragma once

#include "shell/appwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class UpDownArrows;

class MainWindow : public AppWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Shell &shell);

    void UD_Up(UpDownArrows *arrows);
    void UD_Down(UpDownArrows *arrows);
    void MakeList_Action(QPushButton *button);
    void Support_Action(QPushButton *button);
    void AddMenuHandlers();
    bool FilePrintHelp_Action();

    UpDownArrows *UD() const { return m_UD; }
    QLineEdit *MaxNo() const { return m_MaxNo; }
    QLabel *StaticText1() const { return m_StaticText1; }
    QPushButton *MakeList() const { return m_MakeList; }
    QLabel *StaticText2() const { return m_StaticText2; }
    QPushButton *Support() const { return m_Support; }

protected:
    bool Event_Close() override;
    // The class-size field's keys: the arrows' steps.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showClassSize();
    // steps arrow clicks, up when positive, as the arrows make them.
    void stepClassSize(int steps);

    UpDownArrows *m_UD;
    QLineEdit *m_MaxNo;
    QLabel *m_StaticText1;
    QPushButton *m_MakeList;
    QLabel *m_StaticText2;
    QPushButton *m_Support;
};
