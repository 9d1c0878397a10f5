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

    m_StaticText1 = new QLabel(tr("Version:"), content);
    m_StaticText1->setObjectName(QStringLiteral("StaticText1"));
    m_StaticText1->setGeometry(41, 20, 65, 20);
    m_StaticText1->setFont(bold);
    m_StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_StaticText2 = new QLabel(QStringLiteral("2.1.0 Intel"), content);
    m_StaticText2->setObjectName(QStringLiteral("StaticText2"));
    m_StaticText2->setGeometry(108, 20, 72, 20);
    m_StaticText2->setFont(plain);
    m_StaticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (QLabel *label : {m_StaticText1, m_StaticText2})
        label->setTextFormat(Qt::PlainText);

    m_PushButton1 = new QPushButton(tr("Check for Updates"), content);
    m_PushButton1->setObjectName(QStringLiteral("PushButton1"));
    m_PushButton1->setGeometry(28, 61, 157, 21);
    m_PushButton1->setFont(bold);

    setDefaultButton(m_PushButton1);
    setClosesOnEscape(true);
    connect(m_PushButton1, &QPushButton::clicked, this,
            [this] { PushButton1_Action(m_PushButton1); });
}

void VersionWindow::Event_Open()
{
    StaticText2_Open(m_StaticText2);
}

void VersionWindow::StaticText2_Open(QLabel *label)
{
    label->setText(QString::fromLatin1(AppVersion::LongVersion));
}

void VersionWindow::PushButton1_Action(QPushButton *)
{
    Shell &application = shell();
    const QPointer<UpdateWindow> check = application.instance<UpdateWindow>();
    // This window may be gone once the loop has run: nothing below touches it.
    if (!check || application.openInstance<UpdateWindow>() != check)
        return;
    QEventLoop untilClosed;
    connect(check.data(), &QObject::destroyed, &untilClosed, &QEventLoop::quit);
    untilClosed.exec();
}
