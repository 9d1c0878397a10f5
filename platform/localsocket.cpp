// SPDX-License-Identifier: GPL-3.0-or-later
// a stream socket in the file system that only its own user reaches: how a second start of the
// program speaks to the running one, without Qt Network (which the program loads only to print
// or to check for an update)
#include "platform/localsocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace LocalSocket
{

struct Server::Connection {
    int socket = -1;
    QByteArray received;
    QSocketNotifier *notifier = nullptr;
    QTimer *timeout = nullptr;
};

#ifdef Q_OS_UNIX

namespace
{

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The address of path, or false when it is too long for one.
bool addressOf(const QByteArray &path, sockaddr_un *address)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address->sun_path))
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

int closeOnExec(int socket)
{
    if (socket >= 0)
        ::fcntl(socket, F_SETFD, FD_CLOEXEC);
    return socket;
}

void setBlocking(int socket, bool blocking)
{
    const int flags = ::fcntl(socket, F_GETFL);
    ::fcntl(socket, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

// Writing to a connection its other end has closed fails, instead of ending the program.
constexpr int SendFlags =
#ifdef MSG_NOSIGNAL
    MSG_NOSIGNAL;
#else
    0;
#endif

void keepSignalsOff(int socket)
{
#ifdef SO_NOSIGPIPE
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#else
    Q_UNUSED(socket);
#endif
}

// Whether the process at the other end of socket runs as this process's user.
bool peerIsThisUser(int socket)
{
#if defined(SO_PEERCRED)
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
#else
    uid_t user = 0;
    gid_t group = 0;
    if (::getpeereid(socket, &user, &group) != 0)
        return false;
    return user == ::geteuid();
#endif
}

// Sets how long a blocking call on socket may take, from what remains of deadline; false when
// nothing remains.
bool limitTo(int socket, const QDeadlineTimer &deadline)
{
    const qint64 left = deadline.remainingTime();
    if (left == 0)
        return false;
    timeval limit{};
    limit.tv_sec = time_t(left / 1000);
    limit.tv_usec = suseconds_t((left % 1000) * 1000);
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    return true;
}

Exchange outcome(Exchange::Outcome what, const QString &error = QString())
{
    Exchange exchange;
    exchange.outcome = what;
    exchange.error = error;
    return exchange;
}

} // namespace

qsizetype maximumPathLength()
{
    return qsizetype(sizeof sockaddr_un::sun_path) - 1;
}

Exchange exchange(const QString &path, const QByteArray &message, int timeout)
{
    const QDeadlineTimer deadline(timeout);
    sockaddr_un address;
    if (!addressOf(QFile::encodeName(path), &address))
        return outcome(Exchange::Failed, QStringLiteral("the path is too long for a socket"));
    const int socket = closeOnExec(::socket(AF_UNIX, SOCK_STREAM, 0));
    if (socket < 0)
        return outcome(Exchange::Failed, systemError(errno));
    keepSignalsOff(socket);
    const auto finish = [socket](Exchange result) {
        ::close(socket);
        return result;
    };

    limitTo(socket, deadline);
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ECONNREFUSED)
            return finish(outcome(Exchange::NoServer, systemError(error)));
        if (error == EAGAIN || error == EWOULDBLOCK || error == EINTR)
            return finish(outcome(Exchange::TimedOut, systemError(error)));
        return finish(outcome(Exchange::Failed, systemError(error)));
    }

    const QByteArray line = message + '\n';
    for (qsizetype sent = 0; sent < line.size();) {
        if (!limitTo(socket, deadline))
            return finish(outcome(Exchange::TimedOut));
        const ssize_t written =
            ::send(socket, line.constData() + sent, size_t(line.size() - sent), SendFlags);
        if (written < 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            if (error == EAGAIN || error == EWOULDBLOCK)
                return finish(outcome(Exchange::TimedOut, systemError(error)));
            if (error == EPIPE || error == ECONNRESET)
                return finish(outcome(Exchange::Closed, systemError(error)));
            return finish(outcome(Exchange::Failed, systemError(error)));
        }
        sent += written;
    }

    QByteArray reply;
    while (!reply.contains('\n')) {
        if (!limitTo(socket, deadline))
            return finish(outcome(Exchange::TimedOut));
        char piece[256];
        const ssize_t got = ::recv(socket, piece, sizeof piece, 0);
        if (got == 0)
            return finish(outcome(Exchange::Closed));
        if (got < 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            if (error == EAGAIN || error == EWOULDBLOCK)
                return finish(outcome(Exchange::TimedOut, systemError(error)));
            if (error == ECONNRESET)
                return finish(outcome(Exchange::Closed, systemError(error)));
            return finish(outcome(Exchange::Failed, systemError(error)));
        }
        reply.append(piece, qsizetype(got));
        if (reply.size() > MaximumMessageSize)
            return finish(outcome(Exchange::Failed, QStringLiteral("the answer is too long")));
    }
    Exchange replied = outcome(Exchange::Replied);
    replied.reply = reply.left(reply.indexOf('\n'));
    return finish(replied);
}

Server::Server(QObject *parent) : QObject(parent) {}

Server::~Server()
{
    close();
}

bool Server::listen(const QString &path, QString *error)
{
    close();
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QByteArray target = QFile::encodeName(path);
    sockaddr_un address;
    if (!addressOf(target, &address))
        return fail(QStringLiteral("the path is too long for a socket"));

    // The socket is made in a folder only this user can enter, given its access there and only
    // then moved into place: at no moment can another user connect to it. The move also
    // replaces a socket that a copy which ended without closing it left behind.
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray folder = (slash < 0 ? QByteArray(".") : target.left(slash)) + "/.vantrell-XXXXXX";
    if (!::mkdtemp(folder.data()))
        return fail(systemError(errno));
    const QByteArray made = folder + "/socket";
    const auto cleanUp = [&] {
        ::unlink(made.constData());
        ::rmdir(folder.constData());
    };
    sockaddr_un madeAddress;
    if (!addressOf(made, &madeAddress)) {
        cleanUp();
        return fail(QStringLiteral("the path is too long for a socket"));
    }
    const int socket = closeOnExec(::socket(AF_UNIX, SOCK_STREAM, 0));
    if (socket < 0) {
        const int why = errno;
        cleanUp();
        return fail(systemError(why));
    }
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&madeAddress), sizeof madeAddress) != 0 ||
        ::chmod(made.constData(), S_IRUSR | S_IWUSR) != 0 ||
        ::listen(socket, MaximumConnections) != 0 ||
        ::rename(made.constData(), target.constData()) != 0) {
        const int why = errno;
        ::close(socket);
        cleanUp();
        return fail(systemError(why));
    }
    cleanUp();
    struct stat file;
    if (::stat(target.constData(), &file) != 0) {
        const int why = errno;
        ::close(socket);
        return fail(systemError(why));
    }
    setBlocking(socket, false);
    m_socket = socket;
    m_inode = quint64(file.st_ino);
    m_path = path;
    if (m_handler)
        serve(m_handler);
    return true;
}

void Server::serve(Handler handler)
{
    m_handler = std::move(handler);
    if (m_socket < 0 || m_notifier)
        return;
    m_notifier = new QSocketNotifier(qintptr(m_socket), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &Server::acceptWaiting);
    // Connections that came before the event loop ran wait in the socket's queue.
    QTimer::singleShot(0, this, &Server::acceptWaiting);
}

void Server::close()
{
    while (!m_connections.empty())
        drop(m_connections.back().get());
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier->disconnect(this);
        std::exchange(m_notifier, nullptr)->deleteLater();
    }
    if (m_socket < 0)
        return;
    ::close(m_socket);
    m_socket = -1;
    // Only the socket this server made: another may have taken the path since.
    const QByteArray target = QFile::encodeName(m_path);
    struct stat file;
    if (::stat(target.constData(), &file) == 0 && quint64(file.st_ino) == m_inode)
        ::unlink(target.constData());
    m_path.clear();
    m_inode = 0;
}

bool Server::isListening() const
{
    return m_socket >= 0;
}

void Server::acceptWaiting()
{
    if (m_socket < 0)
        return;
    while (int(m_connections.size()) < MaximumConnections) {
        const int socket = closeOnExec(::accept(m_socket, nullptr, nullptr));
        if (socket < 0) {
            if (errno == EINTR)
                continue;
            break; // none waiting, or one that went away before it was taken
        }
        if (!peerIsThisUser(socket)) {
            ::close(socket);
            continue;
        }
        keepSignalsOff(socket);
        setBlocking(socket, false);
        auto connection = std::make_unique<Connection>();
        Connection *taken = connection.get();
        taken->socket = socket;
        taken->notifier = new QSocketNotifier(qintptr(socket), QSocketNotifier::Read, this);
        connect(taken->notifier, &QSocketNotifier::activated, this,
                [this, taken] { readFrom(taken); });
        taken->timeout = new QTimer(this);
        taken->timeout->setSingleShot(true);
        connect(taken->timeout, &QTimer::timeout, this, [this, taken] { drop(taken); });
        taken->timeout->start(ConnectionTimeout);
        m_connections.push_back(std::move(connection));
        // What came with the connection is read at once: its notifier tells only of more.
        readFrom(taken);
    }
    // At the limit the queue waits until a connection ends.
    if (m_notifier)
        m_notifier->setEnabled(int(m_connections.size()) < MaximumConnections);
}

void Server::readFrom(Connection *connection)
{
    for (;;) {
        char piece[4096];
        const ssize_t got = ::recv(connection->socket, piece, sizeof piece, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest comes later
        if (got <= 0) {
            drop(connection); // closed before its line end, or failed
            return;
        }
        connection->received.append(piece, qsizetype(got));
        const qsizetype end = connection->received.indexOf('\n');
        if (end > MaximumMessageSize ||
            (end < 0 && connection->received.size() > MaximumMessageSize)) {
            drop(connection);
            return;
        }
        if (end < 0)
            continue;
        // The connection is done with; the handler may run the event loop, and close this
        // server or delete it there.
        connection->notifier->setEnabled(false);
        connection->timeout->stop();
        const QByteArray message = connection->received.left(end);
        const QPointer<Server> self(this);
        const QByteArray reply = (m_handler ? m_handler(message) : QByteArray()) + '\n';
        if (!self || !holds(connection))
            return;
        // A line fits the socket's buffer: a client that does not wait for it loses only it.
        ::send(connection->socket, reply.constData(), size_t(reply.size()), SendFlags);
        drop(connection);
        return;
    }
}

bool Server::holds(const Connection *connection) const
{
    return std::any_of(
        m_connections.begin(), m_connections.end(),
        [connection](const std::unique_ptr<Connection> &each) { return each.get() == connection; });
}

void Server::drop(Connection *connection)
{
    const auto found = std::find_if(
        m_connections.begin(), m_connections.end(),
        [connection](const std::unique_ptr<Connection> &each) { return each.get() == connection; });
    if (found == m_connections.end())
        return;
    const std::unique_ptr<Connection> gone = std::move(*found);
    m_connections.erase(found);
    // The notifier and the timer may be the ones whose signal is being handled.
    gone->notifier->setEnabled(false);
    gone->notifier->disconnect(this);
    gone->notifier->deleteLater();
    gone->timeout->stop();
    gone->timeout->disconnect(this);
    gone->timeout->deleteLater();
    ::close(gone->socket);
    if (m_notifier && m_socket >= 0)
        m_notifier->setEnabled(true);
}

#else // no sockets in the file system

qsizetype maximumPathLength()
{
    return 0;
}

Exchange exchange(const QString &, const QByteArray &, int)
{
    Exchange failed;
    failed.error = QStringLiteral("this system has no local sockets");
    return failed;
}

Server::Server(QObject *parent) : QObject(parent) {}
Server::~Server() = default;

bool Server::listen(const QString &, QString *error)
{
    if (error)
        *error = QStringLiteral("this system has no local sockets");
    return false;
}

void Server::serve(Handler handler)
{
    m_handler = std::move(handler);
}

void Server::close() {}

bool Server::isListening() const
{
    return false;
}

void Server::acceptWaiting() {}
void Server::readFrom(Connection *) {}
void Server::drop(Connection *) {}
bool Server::holds(const Connection *) const
{
    return false;
}

#endif

} // namespace LocalSocket
