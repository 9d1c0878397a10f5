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

    // Shows the running version.
    void opened() override;
    // "Email Author": a mail to the author, in the mail program.
    void emailAuthor();
    // "Visit Web Site": the maker's site, in the browser.
    void visitWebSite();

    QLabel *creditsLabel() const { return m_creditsLabel; }
    // The program's name, at the top.
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *versionCaption() const { return m_versionCaption; }
    QLabel *versionNumber() const { return m_versionNumber; }

private:
    QPushButton *m_emailAuthorButton;
    QPushButton *m_visitWebSiteButton;
    QLabel *m_creditsLabel;
    QLabel *m_titleLabel;
    QLabel *m_versionCaption;
    QLabel *m_versionNumber;
};
