// SPDX-License-Identifier: GPL-3.0-or-later
// a small HTTP server on 127.0.0.1 that answers with a scripted page, drops, stalls, or sends
// for ever
#include "httpfixture.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <utility>

namespace
{

// The test program's clients reach the fixture straight on 127.0.0.1, whatever the environment
// says about proxies.
void bypassProxies()
{
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

} // namespace

HttpFixture::HttpFixture(QObject *parent) : QObject(parent)
{
    // Runs before any client connects. It changes application-wide proxy state, not just this
    // object's.
    bypassProxies();
    connect(&m_server, &QTcpServer::newConnection, this, &HttpFixture::accept);
}

HttpFixture::~HttpFixture()
{
    // The list is a copy, and each socket is cut off from this object before it is aborted.
    // Otherwise the disconnected handler would change m_buffers here, or run later when m_server
    // deletes its child sockets, after m_buffers is gone.
    const auto sockets = m_buffers.keys();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
    }
}

bool HttpFixture::listen()
{
    // Port 0 lets the system choose a free port. port() and url() only give a usable address after
    // this has succeeded.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString HttpFixture::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

// Works without a fixture, so it sets the proxies itself. Returns 0 when no port could be bound;
// another process may still take the port before the caller uses it.
quint16 HttpFixture::unusedPort()
{
    bypassProxies();
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void HttpFixture::accept()
{
    // One newConnection signal may stand for several waiting connections, so the queue is drained.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // The entry also marks the connection as open: openConnections() counts these entries,
        // even those with no bytes yet.
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            // Keeps answerStalled() from writing to a socket that is about to be deleted.
            m_stalled.removeIf([socket](const auto &entry) { return entry.first == socket; });
            // Deletion waits for the event loop, because the socket is still emitting its signal
            // here.
            socket->deleteLater();
        });
    }
}

void HttpFixture::read(QTcpSocket *socket)
{
    auto found = m_buffers.find(socket);
    if (found == m_buffers.end())
        return;
    QByteArray &buffer = *found;
    buffer += socket->readAll();
    // A request may arrive in pieces, so each read appends and looks again for the blank line.
    // With "GET /a HTTP/1.1" and one CRLF buffered, nothing happens until the rest comes.
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QByteArray head = buffer.left(headEnd);
    // Whatever followed the head in the buffer, such as a request body, is discarded too.
    buffer.clear();
    const QByteArray requestLine = head.left(head.indexOf("\r\n"));
    requests << QString::fromLatin1(requestLine);
    // "GET /a?b=1 HTTP/1.1" gives "/a?b=1": a query stays part of the path, so a route must
    // include it. A line without a space gives an empty path.
    const QString path = QString::fromLatin1(requestLine.split(' ').value(1));
    // Emitted before mode and routes are consulted, so a directly connected slot can still change
    // how this very request is answered.
    emit requestReceived(path);

    switch (mode) {
    case Drop:
        socket->abort();
        m_buffers.remove(socket);
        socket->deleteLater();
        return;
    case Stall:
        m_stalled.append({socket, path});
        return;
    case Respond:
        answer(socket, routes.value(path, response));
        return;
    case EndlessBody:
        // Chunks of 64 KiB: the size line, the data, the line end after it.
        sendForEver(socket, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                    "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n");
        return;
    case EndlessHeader:
        sendForEver(socket, "HTTP/1.1 200 OK\r\nX-Filler: ", QByteArray(0x10000, 'x'));
        return;
    }
}

void HttpFixture::answerStalled()
{
    // The list is emptied first, so a disconnected handler that runs while answering cannot alter
    // the list being walked. Responses are looked up now, not on arrival, so routes set in the
    // meantime count.
    const auto stalled = std::exchange(m_stalled, {});
    for (const auto &[socket, path] : stalled)
        answer(socket, routes.value(path, response));
}

void HttpFixture::sendForEver(QTcpSocket *socket, const QByteArray &head, const QByteArray &filler)
{
    socket->write(head);
    m_bytesSent += head.size();
    // Keep a little queued, so that the server sends as fast as the client takes.
    const auto topUp = [this, socket, filler] {
        // The queue stays below four fillers before each write, about 256 KiB with the 64 KiB
        // fillers. The state check ends the loop once the client has gone.
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < 4 * filler.size()) {
            socket->write(filler);
            // Counts bytes handed to the socket, which may be more than the client has received.
            m_bytesSent += filler.size();
        }
    };
    // Each time queued bytes leave, the queue is refilled; the direct call below only starts the
    // cycle.
    connect(socket, &QTcpSocket::bytesWritten, this, topUp);
    topUp();
}

static QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

void HttpFixture::answer(QTcpSocket *socket, const Response &page)
{
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(page.status) + ' ' + reasonPhrase(page.status) + "\r\n";
    for (const auto &header : page.headers)
        out += header.first + ": " + header.second + "\r\n";
    if (page.contentLength)
        out += "Content-Length: " + QByteArray::number(page.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += page.body;
    socket->write(out);
    // Closes only after the queued bytes are written, whereas abort() would throw them away.
    socket->disconnectFromHost();
}
