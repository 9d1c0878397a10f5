// SPDX-License-Identifier: GPL-3.0-or-later
// the version window: the running version, and the button that checks for an update
#include "update/versionwindow.h"

#include "shell/shell.h"
#include "update/updatewindow.h"
#include "version.h"

#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

// Shows the running version with one button, and lets that button run an update check to its end.
// The constructor builds the labels and the button, and opened() then puts in the real version
// text. checkForUpdates() brings up the update window, whose own opened() closes this one, so the
// method has to finish without using any member of this object.
VersionWindow::VersionWindow(Shell &shell) : AppWindow(shell)
{
    setWindowTitle(tr("Self Test"));
    setFrame(Qt::Window, false);
    setContentSize(212, 102);
    QWidget *content = this->content();

    QFont bold;
    bold.setBold(true);
    QFont plain;
    plain.setBold(false);

    m_versionCaption = new QLabel(tr("Version:"), content);
    m_versionCaption->setObjectName(QStringLiteral("StaticText1"));
    m_versionCaption->setGeometry(41, 20, 65, 20);
    m_versionCaption->setFont(bold);
    m_versionCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_versionNumber = new QLabel(QStringLiteral("2.1.0 Intel"), content);
    m_versionNumber->setObjectName(QStringLiteral("StaticText2"));
    m_versionNumber->setGeometry(108, 20, 72, 20);
    m_versionNumber->setFont(plain);
    m_versionNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (QLabel *label : {m_versionCaption, m_versionNumber})
        label->setTextFormat(Qt::PlainText);

    m_checkForUpdatesButton = new QPushButton(tr("Check for Updates"), content);
    m_checkForUpdatesButton->setObjectName(QStringLiteral("PushButton1"));
    m_checkForUpdatesButton->setGeometry(28, 61, 157, 21);
    m_checkForUpdatesButton->setFont(bold);

    setDefaultButton(m_checkForUpdatesButton);
    setClosesOnEscape(true);
    growWithFont();
    connect(m_checkForUpdatesButton, &QPushButton::clicked, this, &VersionWindow::checkForUpdates);
}

void VersionWindow::opened()
{
    m_versionNumber->setText(QString::fromLatin1(AppVersion::LongVersion));
}

void VersionWindow::checkForUpdates()
{
    // Taken while this window still exists: the local reference to the shell stays usable after
    // the window has gone.
    Shell &application = shell();
    const QPointer<UpdateWindow> check = application.instance<UpdateWindow>();
    // This window may be gone once the loop has run: nothing below touches it.
    if (!check || application.openInstance<UpdateWindow>() != check)
        return;
    // Waits here until the update window object is destroyed. The test above comes first because a
    // check that has already ended would send no further signal, and the loop would never quit.
    QEventLoop untilClosed;
    connect(check.data(), &QObject::destroyed, &untilClosed, &QEventLoop::quit);
    untilClosed.exec();
}
