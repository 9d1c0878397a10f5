// SPDX-License-Identifier: GPL-3.0-or-later
// Vantrell itself in a process of its own, in a home of the test's, as a teacher starts it
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/types.h>
#include <unistd.h>

// What the program logs once it serves as the running copy.
inline const QString Listening = QStringLiteral("the running copy, listening at ");

// A home as the program finds one: its settings folder and its own runtime folder, closed to
// others and owned by owner.
inline QString makeHome(const QTemporaryDir &root, const QString &name, uid_t owner = ::geteuid())
{
    const QString home = root.filePath(name);
    for (const QString &folder :
         {home, home + QStringLiteral("/.config"), home + QStringLiteral("/runtime")}) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (::chown(QFile::encodeName(folder).constData(), owner, owner) != 0)
            return {};
    }
    return home;
}

// The program run with home as its home (its settings and runtime folders in it), offscreen
// unless a display is given, its running-copy messages on; command runs it (the program
// itself, or a command that runs the program among its arguments). Killed, if it still runs,
// when this goes.
class ProgramProcess
{
public:
    ProgramProcess(const QString &home, const QString &display, const QString &command,
                   const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        if (display.isEmpty()) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            environment.insert(QStringLiteral("DISPLAY"), display);
        }
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("vantrell.runningcopy.info=true"));
        environment.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        m_process.setProcessEnvironment(environment);
        m_process.start(command, arguments);
    }
    ProgramProcess(const ProgramProcess &) = delete;
    ProgramProcess &operator=(const ProgramProcess &) = delete;
    ~ProgramProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // All it has written to its error output so far.
    QString errors()
    {
        m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
        return m_errors;
    }
    bool finished() { return m_process.state() == QProcess::NotRunning; }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_errors;
};
