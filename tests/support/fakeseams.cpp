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

std::optional<QString> ScriptedDialogs::OpenFile(const QString &title, const QString &folder,
                                                 const QString &)
{
    questions << title + QStringLiteral(": ") + folder;
    return typed.isEmpty() ? std::nullopt : typed.takeFirst();
}

std::optional<QString> ScriptedDialogs::AskText(const QString &title, const QString &label,
                                                const QString &)
{
    questions << title + QStringLiteral(": ") + label;
    return typed.isEmpty() ? std::nullopt : typed.takeFirst();
}

TempFolders::TempFolders()
{
    preferences = QDir(root.path()).filePath(QStringLiteral("prefs"));
    desktop = QDir(root.path()).filePath(QStringLiteral("Desktop"));
    QDir().mkpath(desktop);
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
