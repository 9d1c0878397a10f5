// SPDX-License-Identifier: GPL-3.0-or-later
// a program a benchmark starts and waits for: its whole run's time, peak memory and output
#include "childprocess.h"

#include <QProcessEnvironment>
#include <QTextStream>
#include <cerrno>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

// Runs a program with posix_spawn, collects its standard output through a pipe and takes its exit
// status and resource usage from wait4. The constructor only stores the arguments and environment;
// run() does the work and fills the fields that the getters read, so call it first. Output is read
// to its end before the wait, since a child blocked on a full pipe would never exit.
ChildProcess::ChildProcess(const QStringList &argv, const QMap<QString, QString> &environment)
    : m_argv(argv), m_environment(environment)
{
}

qint64 ChildProcess::monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool ChildProcess::run()
{
    // QProcess cannot tell a child's peak memory: wait4 can.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = m_environment.cbegin(); it != m_environment.cend(); ++it)
        environment.insert(it.key(), it.value());
    QList<QByteArray> argStore, envStore;
    for (const QString &arg : m_argv)
        argStore << arg.toLocal8Bit();
    for (const QString &entry : environment.toStringList())
        envStore << entry.toLocal8Bit();
    // These hold bare pointers into argStore and envStore, so both lists must stay alive and
    // unchanged until the spawn. Each array ends in a null pointer, as posix_spawn requires.
    std::vector<char *> argv, envp;
    for (QByteArray &arg : argStore)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (QByteArray &entry : envStore)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Actions run in the child in the order added: the write end becomes stdout before both
    // original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    m_output.clear();
    m_startedNs = monotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, read() cannot return 0 and the loop below would not end.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        QTextStream(stderr) << "could not start " << m_argv.value(0) << '\n';
        return false;
    }

    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;)
        if (got > 0)
            m_output.append(buffer, got);
        else if (errno != EINTR)
            break;
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR)
            return false;
    // Taken after the child is reaped, so its exit counts too: 2500000 ns gives 2.5 ms.
    m_wallMs = (monotonicNs() - m_startedNs) / 1e6;
    m_peakRssKiB = usage.ru_maxrss; // kilobytes on Linux
    // A child killed by a signal has no exit status and counts as failed.
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok)
        QTextStream(stderr) << m_argv.join(' ') << " failed\n";
    return ok;
}
