// SPDX-License-Identifier: GPL-3.0-or-later
// the help window: the help text, and printing it
#pragma once

#include "shell/appwindow.h"

class QTextEdit;

class HelpWindow : public AppWindow
{
    Q_OBJECT
public:
    explicit HelpWindow(Shell &shell);

    // File > Print Help.
    bool printHelp();

    // The text area's text, its lines ended by CR.
    QString shownText() const;
    QTextEdit *textArea() const { return m_textArea; }

    // The help text as the window shows it, in the user's language: lines separated by single
    // CRs.
    static QString HelpText();

private:
    void addMenuHandlers();

    QTextEdit *m_textArea;
};
