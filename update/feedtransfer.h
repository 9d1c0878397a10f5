// SPDX-License-Identifier: GPL-3.0-or-later
// the update feed's transfer: one GET within the maker's site, its size cap and status rules
#pragma once

#include "platform/services.h"
#include "update/updatefeed.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>

class QNetworkAccessManager;

class FeedTransfer : public QObject, public HttpTransfer
{
    Q_OBJECT
public:
    // A reply too large to be a feed is reported as Qt reports content it cannot read.
    static_assert(UpdateFeed::NotAFeedError == QNetworkReply::UnknownContentError);
    // What Qt may hold of a reply that has not been read yet: the size cap holds to within it.
    static constexpr qint64 ReadBufferSize = 64 * 1024;

    // Transfers go through client, which the caller keeps alive. The outcome of each goes to
    // onPage or onFailure, once.
    FeedTransfer(QNetworkAccessManager *client, PageHandler onPage, FailureHandler onFailure);
    ~FeedTransfer() override;

    void start(const QUrl &address) override;
    void abandon() override;
    bool running() const override { return m_reply != nullptr; }

private:
    void metaDataChanged();
    void readyRead();
    void finished();
    // Takes what has arrived; false once the body is larger than a feed can be.
    bool takeBody();
    void refuseOversizedReply();
    // The handlers are copied before the call: the one called may delete this transfer.
    void fail(int code, const QString &explanation);

    QNetworkAccessManager *m_client;
    PageHandler m_onPage;
    FailureHandler m_onFailure;
    QNetworkReply *m_reply = nullptr;
    QByteArray m_body;
};
