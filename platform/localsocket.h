// SPDX-License-Identifier: GPL-3.0-or-later
// a stream socket in the file system that only its own user reaches: how a second start of the
// program speaks to the running one, without Qt Network (which the program loads only to print
// or to check for an update)
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace LocalSocket
{

// The longest path a socket can be bound to.
qsizetype maximumPathLength();

// A message is one line: the bytes up to the first line end, which is not part of it.
inline constexpr qsizetype MaximumMessageSize = 64 * 1024;

// What a client learns from one exchange with a server.
struct Exchange {
    enum Outcome {
        Replied,  // the server read the message and answered: reply
        NoServer, // nothing listens at the path (none there, or one left by a process that ended)
        Closed,   // the server closed the connection without an answer
        TimedOut, // the server took the message, or the connection, and did not answer in time
        Failed,   // the exchange could not be made: error says why
    };
    Outcome outcome = Failed;
    QByteArray reply;
    QString error;
};

// Connects to the server at path, sends message and a line end, and waits for the server's
// one-line answer, for at most timeout milliseconds in all. Blocks; needs no event loop.
Exchange exchange(const QString &path, const QByteArray &message, int timeout);

// Listens at a path for messages. The socket file is readable and writable by its owner only
// from the moment it appears, and a connection from another user is closed unread, so that
// only the user's own processes reach the handler.
class Server : public QObject
{
    Q_OBJECT
public:
    // Answers one message: the answer is sent back with a line end.
    using Handler = std::function<QByteArray(const QByteArray &message)>;
    // A connection that has not brought its message by then is dropped.
    static constexpr int ConnectionTimeout = 5000; // milliseconds
    // Connections beyond this many at once wait until one ends.
    static constexpr int MaximumConnections = 8;

    explicit Server(QObject *parent = nullptr);
    ~Server() override;

    // Binds to path and listens, replacing whatever file is there: the caller makes sure that
    // no other server of its kind is running (the running copy's lock). Connections wait, unread,
    // until serve() is called. False with *error set when it cannot listen.
    bool listen(const QString &path, QString *error = nullptr);
    // Starts answering, from the event loop; needs the application object.
    void serve(Handler handler);
    // Stops listening and removes the socket file, if it is still this server's. Connections
    // that were waiting are closed unanswered.
    void close();

    bool isListening() const;
    QString path() const { return m_path; }

private:
    struct Connection;
    void acceptWaiting();
    void readFrom(Connection *connection);
    bool holds(const Connection *connection) const;
    void drop(Connection *connection);

    QString m_path;
    int m_socket = -1;
    quint64 m_inode = 0;
    Handler m_handler;
    QSocketNotifier *m_notifier = nullptr; // a child, once serving
    std::vector<std::unique_ptr<Connection>> m_connections;
};

} // namespace LocalSocket
