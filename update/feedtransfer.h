// the update feed's transfer: one GET within the maker's site, its size cap and status rules
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QUrl>

class QNetworkAccessManager;

class FeedTransfer : public QObject
{
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // The code a transfer reports for a reply too large to be a feed.
    static constexpr int NotAFeedError = QNetworkReply::UnknownContentError;
    // What Qt may hold of a reply that has not been read yet: the size cap holds to within it.
    static constexpr qint64 ReadBufferSize = 64 * 1024;

    // Transfers go through client, which the caller keeps alive.
    explicit FeedTransfer(QNetworkAccessManager *client, QObject *parent = nullptr);
    ~FeedTransfer() override;

    // Starts a GET of address; the outcome comes as pageReceived or failed, once.
    void start(const QUrl &address);
    // Drops a transfer under way: neither signal follows.
    void abandon();
    bool running() const { return m_reply != nullptr; }

signals:
    // A page came, error pages included: content is the whole body, invalid UTF-8 replaced.
    void pageReceived(const QUrl &url, int httpStatus, const Headers &headers,
                      const QString &content);
    // The transfer failed: code is Qt's network error, or NotAFeedError; explanation says
    // what went wrong in the network's words.
    void failed(int code, const QString &explanation);

private:
    void metaDataChanged();
    void readyRead();
    void finished();
    // Takes what has arrived; false once the body is larger than a feed can be.
    bool takeBody();
    void refuseOversizedReply();

    QNetworkAccessManager *m_client;
    QNetworkReply *m_reply = nullptr;
    QByteArray m_body;
};
