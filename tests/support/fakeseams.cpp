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

QString ScriptedDialogs::AskSaveFile(const QString &title, const QString &proposedPath,
                                     const QString &filter)
{
    saveQuestions << SaveQuestion{title, proposedPath, filter};
    return saveAnswer;
}

TempFolders::TempFolders()
{
    preferences = QDir(root.path()).filePath(QStringLiteral("prefs"));
    desktop = QDir(root.path()).filePath(QStringLiteral("Desktop"));
    pictures = QDir(root.path()).filePath(QStringLiteral("Pictures"));
    QDir().mkpath(desktop);
    QDir().mkpath(pictures);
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
