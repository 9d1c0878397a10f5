// SPDX-License-Identifier: GPL-3.0-or-later
// a program a benchmark starts and waits for: its whole run's time, peak memory and output
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

class ChildProcess
{
public:
    // argv[0] is the program's path; environment adds to (or replaces in) this process's own.
    ChildProcess(const QStringList &argv, const QMap<QString, QString> &environment = {});

    // Starts the program and waits for its end. False when it could not start or did not
    // exit with status 0.
    bool run();

    // CLOCK_MONOTONIC when the program was started, in nanoseconds, so that a time the
    // program reports on the same clock can be set against it.
    qint64 startedNs() const { return m_startedNs; }
    double wallMs() const { return m_wallMs; }
    double peakRssKiB() const { return m_peakRssKiB; }
    QByteArray output() const { return m_output; }

private:
    static qint64 monotonicNs();

    QStringList m_argv;
    QMap<QString, QString> m_environment;
    qint64 m_startedNs = 0;
    double m_wallMs = 0;
    double m_peakRssKiB = 0;
    QByteArray m_output;
};
