// the update feed's transfer: one GET within the maker's site, its size cap and status rules
#include "update/feedtransfer.h"

#include "update/updatefeed.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <utility>

namespace
{

// A reply that carries an HTTP status brought a page, whatever the status: Qt reports 4xx and
// 5xx answers, and a few others, as content, protocol or server errors. Errors below 100 come
// from the network layer (refused, reset, host not found, TLS, a refused redirect) and
// are failed transfers even when a status line came first.
bool broughtPage(QNetworkReply::NetworkError error, bool hasStatus)
{
    if (error == QNetworkReply::NoError)
        return true;
    return hasStatus && error >= QNetworkReply::ProxyConnectionRefusedError;
}

} // namespace

FeedTransfer::FeedTransfer(QNetworkAccessManager *client, QObject *parent)
    : QObject(parent), m_client(client)
{
}

FeedTransfer::~FeedTransfer()
{
    abandon();
}

void FeedTransfer::start(const QUrl &address)
{
    abandon();
    QNetworkRequest request{address};
    // A redirect within the maker's site is followed; one to another site, scheme or port
    // ends the check with an error rather than fetching the feed from a stranger.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    m_reply = m_client->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &FeedTransfer::metaDataChanged);
    connect(m_reply, &QNetworkReply::readyRead, this, &FeedTransfer::readyRead);
    connect(m_reply, &QNetworkReply::finished, this, &FeedTransfer::finished);
}

void FeedTransfer::abandon()
{
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    if (!reply)
        return;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
    m_body.clear();
}

void FeedTransfer::refuseOversizedReply()
{
    abandon();
    emit failed(NotAFeedError);
}

void FeedTransfer::metaDataChanged()
{
    bool known = false;
    const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > UpdateFeed::MaximumFeedSize)
        refuseOversizedReply();
}

bool FeedTransfer::takeBody()
{
    m_body += m_reply->readAll();
    return m_body.size() <= UpdateFeed::MaximumFeedSize;
}

void FeedTransfer::readyRead()
{
    if (!takeBody())
        refuseOversizedReply();
}

void FeedTransfer::finished()
{
    if (!takeBody()) {
        refuseOversizedReply();
        return;
    }
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    reply->deleteLater();
    const QByteArray body = std::exchange(m_body, {});
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!broughtPage(reply->error(), status.isValid())) {
        emit failed(reply->error());
        return;
    }
    // Invalid UTF-8 becomes replacement characters: the tags around them still read.
    emit pageReceived(reply->url(), status.toInt(), reply->rawHeaderPairs(),
                      QString::fromUtf8(body));
}
