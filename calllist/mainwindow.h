// SPDX-License-Identifier: GPL-3.0-or-later
// the main window: the class size, "Prepare List", the support page; closing it ends the run
#pragma once

#include "shell/appwindow.h"

class QFocusEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDownArrows;

class MainWindow : public AppWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Shell &shell);

    // One click of the class size's up or down arrow.
    void classSizeUp();
    void classSizeDown();
    // "Prepare List": a new numbers page beside this window, in place of an open one.
    void prepareList();
    // "Support Tovek": the support page in the browser.
    void openSupportPage();
    // File > Print Help.
    bool printHelp();

    UpDownArrows *classSizeArrows() const { return m_classSizeArrows; }
    QLineEdit *classSizeField() const { return m_classSizeField; }
    // "25 to 99", under the field while a typed class size stands refused.
    QLabel *classSizeNotice() const { return m_classSizeNotice; }
    QLabel *classSizeLabel() const { return m_classSizeLabel; }
    QPushButton *prepareListButton() const { return m_prepareListButton; }
    // The program's name above the class size.
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *supportButton() const { return m_supportButton; }

protected:
    bool closing() override;
    // The class-size field's keys, its leaving and the wheel over it and over the arrows.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addMenuHandlers();
    void showClassSize();
    void showWordListInUse();
    // steps arrow clicks, up when positive, as the arrows make them.
    void stepClassSize(int steps);
    // What the teacher typed into the field becomes the class size, when it is one the
    // arrows can reach; anything else is refused. Nothing when nothing was typed.
    void commitTypedClassSize();
    // The field shows the class size again, and the notice says which sizes it takes.
    void refuseTypedClassSize();
    // The notice under the field, and a beep: a size or a keystroke the field does not take.
    void sayClassSizeRange();
    // The field shows the class size again, what was typed dropped.
    void dropTypedClassSize();
    bool classSizeKey(const QKeyEvent &key);
    // Whether the keyboard left the field for another control of the window.
    static bool leavesField(const QFocusEvent &focus);
    // One notch of the wheel is one arrow click; a touchpad's smaller turns add up to one.
    void turnClassSizeWheel(int angle);

    UpDownArrows *m_classSizeArrows;
    QLineEdit *m_classSizeField;
    QLabel *m_classSizeLabel;
    QLabel *m_classSizeNotice;
    int m_wheelTurn = 0;
    QPushButton *m_prepareListButton;
    QLabel *m_titleLabel;
    QPushButton *m_supportButton;
};
