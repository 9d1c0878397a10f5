// SPDX-License-Identifier: GPL-3.0-or-later
// the update feed's transfer: one GET within the maker's site, its size cap and status rules
#include "update/feedtransfer.h"

#include "update/updatefeed.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <utility>

namespace
{

// A page is what a server answered in full: an error page (400 and above, which Qt reports
// as content, protocol or server errors, each 100 or more), or a success that came whole.
// Anything else failed: a network error (below 100) even after a status line, a success Qt
// could not deliver (a body that would not decompress), and a redirect Qt did not follow
// (one to another site or to a file).
bool broughtPage(QNetworkReply::NetworkError error, const QVariant &status)
{
    if (!status.isValid())
        return false;
    const int code = status.toInt();
    if (code >= 400)
        return error == QNetworkReply::NoError ||
               error >= QNetworkReply::ProxyConnectionRefusedError;
    return code >= 200 && code < 300 && error == QNetworkReply::NoError;
}

} // namespace

FeedTransfer::FeedTransfer(QNetworkAccessManager *client, PageHandler onPage,
                           FailureHandler onFailure)
    : m_client(client), m_onPage(std::move(onPage)), m_onFailure(std::move(onFailure))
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
    // Without a limit Qt reads on as fast as the server sends, whatever has been taken.
    m_reply->setReadBufferSize(ReadBufferSize);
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
    fail(UpdateFeed::NotAFeedError, tr("The answer is larger than an update feed can be."));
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
    // Never more than one byte past the cap.
    while (m_reply->bytesAvailable() > 0) {
        const QByteArray piece = m_reply->read(UpdateFeed::MaximumFeedSize + 1 - m_body.size());
        if (piece.isEmpty())
            break;
        m_body += piece;
        if (m_body.size() > UpdateFeed::MaximumFeedSize)
            return false;
    }
    return true;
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
    if (!broughtPage(reply->error(), status)) {
        switch (reply->error()) {
        case QNetworkReply::OperationCanceledError:
            // Qt ends a transfer that has gone quiet for the client's time-out by cancelling
            // it; this transfer's own cancel (abandon) reports nothing.
            {
                const int seconds = (m_client->transferTimeout() + 999) / 1000;
                fail(QNetworkReply::TimeoutError,
                     tr("Nothing came from the server for %n seconds.", nullptr, seconds));
            }
            break;
        case QNetworkReply::NoError:
            fail(UpdateFeed::NotAFeedError,
                 tr("The server answered with HTTP status %1 and no page.").arg(status.toInt()));
            break;
        default:
            fail(reply->error(), reply->errorString());
            break;
        }
        return;
    }
    // Invalid UTF-8 becomes replacement characters: the tags around them still read.
    const PageHandler onPage = m_onPage;
    if (onPage)
        onPage(reply->url(), status.toInt(), reply->rawHeaderPairs(), QString::fromUtf8(body));
}

void FeedTransfer::fail(int code, const QString &explanation)
{
    const FailureHandler onFailure = m_onFailure;
    if (onFailure)
        onFailure(code, explanation);
}
