// SPDX-License-Identifier: GPL-3.0-or-later
// stand-ins for the dialogs, browser, folders, screen, clock, speech and progress: they record
// and answer from a script
#include "support/fakeseams.h"

#include <QDir>

void ScriptedDialogs::MsgBox(const QString &text, const QString &explanation)
{
    messages << text;
    explanations << explanation;
    if (onMsgBox)
        onMsgBox(text);
}

Dialogs::Button ScriptedDialogs::MessageDialog(const MessageDialogContent &content)
{
    dialogs << content;
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

TempFolders::TempFolders()
{
    preferences = QDir(root.path()).filePath(QStringLiteral("prefs"));
    desktop = QDir(root.path()).filePath(QStringLiteral("Desktop"));
    QDir().mkpath(desktop);
}

Speech::Status RecordingSpeech::status() const
{
    if (m_status)
        return *m_status;
    return installed ? Status::NotStarted : Status::NoEngine;
}

Speech::Status RecordingSpeech::start()
{
    if (!m_status && installed) {
        ++starts;
        m_status = made;
    }
    return status();
}

void RecordingSpeech::say(const QString &text)
{
    if (status() == Status::Ready)
        said << text;
}

void RecordingSpeech::fail(Status s)
{
    m_status = s;
    if (m_handler)
        m_handler();
}

void ScriptedProgress::begin(const QString &stepText, qint64 steps)
{
    text = stepText;
    total = steps;
    ++begun;
}

bool ScriptedProgress::advance(qint64 step)
{
    lastStep = step;
    return cancelAfter < 0 || step <= cancelAfter;
}
