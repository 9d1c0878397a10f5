// SPDX-License-Identifier: GPL-3.0-or-later
// the signals by which the system asks the program to end (TERM, HUP), turned into a call from
// the event loop, so that the program ends as through its Quit item
#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

// A session's logout and `kill` send TERM, a closed terminal HUP; by default either ends the
// process at once, and the settings changed since the last save are lost. While an object of
// this class lives, the two arrive as received() instead. A signal handler may do nearly
// nothing, so it only writes the signal's number into a pipe that the event loop watches.
// One object at a time catches them; on systems without these signals it does nothing.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    // Gives the signals their earlier handling back.
    ~QuitSignals() override;

    // Whether this object catches the signals: false where another one does, or the pipe
    // could not be made.
    bool catching() const { return m_readEnd >= 0; }

signals:
    // TERM or HUP came, by its number; from the event loop.
    void received(int signal);

private:
    void readSignals();

    int m_readEnd = -1;
    QSocketNotifier *m_notifier = nullptr;
#ifdef Q_OS_UNIX
    struct sigaction m_previousTerm = {};
    struct sigaction m_previousHangUp = {};
#endif
};
