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

    void AddMenuHandlers();
    bool FilePrintHelp_Action();

    // The text area's text, its lines ended by CR.
    QString Text() const;
    QTextEdit *TextArea1() const { return m_TextArea1; }

    // The help text as the window shows it, in the user's language: lines separated by single
    // CRs.
    static QString HelpText();

private:
    QTextEdit *m_TextArea1;
};
