// SPDX-License-Identifier: GPL-3.0-or-later
// a small HTTP server on 127.0.0.1 that answers with a scripted page, drops, stalls, or sends
// for ever
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

class HttpFixture : public QObject
{
    Q_OBJECT
public:
    enum Mode {
        Respond,      // a status line, headers and the body, then the connection closes
        Drop,         // the connection is closed as soon as the request has arrived
        Stall,        // the request is read and never answered (until answerStalled)
        EndlessBody,  // a 200 with a chunked body that never ends
        EndlessHeader // a status line, then a header line that never ends
    };
    struct Response {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        bool contentLength = true; // without it, the end of the body is the close
    };

    explicit HttpFixture(QObject *parent = nullptr);
    ~HttpFixture() override;

    // Listens on 127.0.0.1 at a free port.
    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path = QStringLiteral("/Updates/vantrell.xml")) const;

    // A port on 127.0.0.1 that nothing listens on (it was free a moment ago).
    static quint16 unusedPort();

    // Answers every stalled request with its response, as if the server had been slow.
    void answerStalled();

    Mode mode = Respond;
    Response response;               // for every path without a route
    QHash<QString, Response> routes; // by request path
    QStringList requests;            // the request lines received, in order
    int openConnections() const { return int(m_buffers.size()); }
    qint64 bytesSent() const { return m_bytesSent; } // by the endless modes, so far

signals:
    void requestReceived(const QString &path);

private:
    void accept();
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Response &response);
    void sendForEver(QTcpSocket *socket, const QByteArray &head, const QByteArray &filler);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPair<QTcpSocket *, QString>> m_stalled;
    qint64 m_bytesSent = 0;
};
