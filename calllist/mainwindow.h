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
    QLabel *classSizeLabel() const { return m_classSizeLabel; }
    QPushButton *prepareListButton() const { return m_prepareListButton; }
    // The program's name above the class size.
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *supportButton() const { return m_supportButton; }

protected:
    bool closing() override;
    // The class-size field's keys: the arrows' steps.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addMenuHandlers();
    void showClassSize();
    void showWordListInUse();
    // steps arrow clicks, up when positive, as the arrows make them.
    void stepClassSize(int steps);

    UpDownArrows *m_classSizeArrows;
    QLineEdit *m_classSizeField;
    QLabel *m_classSizeLabel;
    QPushButton *m_prepareListButton;
    QLabel *m_titleLabel;
    QPushButton *m_supportButton;
};
