// SPDX-License-Identifier: GPL-3.0-or-later
// one running copy per user: the lock in the settings folder that makes a start the running
// copy, and the hand-over through which a later start brings that copy to the front instead
#pragma once

#include "platform/localsocket.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// Two copies at once would each rewrite the settings and the game from what they read at
// their start, and so undo each other's calls and changes.
class RunningCopy
{
    Q_DECLARE_TR_FUNCTIONS(RunningCopy)
public:
    // What a later start hands to the running copy.
    struct HandOver {
        QStringList arguments; // its command line, the program's name left out
        qint64 processId = 0;
        // The desktop's permission to bring a window to the front (Wayland's xdg-activation),
        // given to the start that the user asked for; empty where there is none.
        QString activationToken;
    };
    // The running copy's side: brings the program's window to the front for a later start;
    // false when there is no window to bring, as while the program is closing.
    using FrontHandler = std::function<bool(const HandOver &)>;

    enum class Start {
        // This start is the running copy; without a lock (problem() then says why) when its
        // settings folder cannot hold one, where nothing can be saved to lose either.
        Running,
        // The running copy took the command line and came to the front: this start ends.
        HandedOver,
        // A running copy holds the lock but did not answer: problem() says which copy.
        Unanswered,
    };

    static constexpr const char *LockFileName = "vantrell.lock";
    // How long a later start waits for the running copy, which may be starting or closing.
    static constexpr int DefaultTimeout = 5000; // milliseconds

    // settingsFolder: the folder of the settings file, where the lock is kept. runtimeFolder:
    // the user's own folder for sockets, where the running copy listens.
    RunningCopy(const QString &settingsFolder, const QString &runtimeFolder);
    ~RunningCopy();

    // The desktop's folder for the user's sockets: XDG_RUNTIME_DIR, which Qt checks is the
    // user's own and closed to others.
    static QString defaultRuntimeFolder();
    // This process's hand-over: its command line and the activation token it was started with.
    static HandOver handOverOf(int argc, char *argv[]);

    // Takes the lock, or hands handOver to the copy that holds it, waiting at most timeout
    // milliseconds for that copy. Needs no application object: a start that hands over ends
    // without opening the window system.
    Start start(const HandOver &handOver, int timeout = DefaultTimeout);
    // The running copy answers later starts through handler, from the event loop; call it once
    // the application object and the main window exist. Later starts wait until then.
    void serve(FrontHandler handler);

    // Why the copy runs without its lock or cannot hand over, as told on standard error;
    // empty when neither.
    QString problem() const { return m_problem; }
    // What the teacher reads when the running copy did not answer: the message, and which copy
    // it is. In the language installed when asked.
    static QString unansweredMessage();
    QString unansweredExplanation() const;

    QString lockPath() const;
    // Where the running copy listens: one name per settings folder, so that a run with other
    // settings (as a test's) is a copy of its own.
    QString socketPath() const;

    // The hand-over as it travels, one line of JSON; nothing from a line that is not one.
    static QByteArray encode(const HandOver &handOver);
    static std::optional<HandOver> decode(const QByteArray &line);
    // The running copy's answers.
    static constexpr const char *BroughtToFront = "front";
    static constexpr const char *Closing = "closing";

private:
    void listen();

    QString m_settingsFolder;
    QString m_runtimeFolder;
    QString m_problem;
    qint64 m_holder = 0; // the process that holds the lock, when it did not answer
    QString m_holderHost;
    std::unique_ptr<QLockFile> m_lock;
    // After the lock: it stops listening before the lock goes.
    LocalSocket::Server m_server;
};
