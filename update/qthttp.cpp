// SPDX-License-Identifier: GPL-3.0-or-later
// the update check's HTTP client: one QNetworkAccessManager for the run, and feed transfers on it
#include "update/qthttp.h"

#include "update/feedtransfer.h"

#include <QNetworkAccessManager>

// Both are defined here because the header only forward-declares QNetworkAccessManager, and
// unique_ptr needs the complete type to delete it.
QtHttp::QtHttp() = default;
QtHttp::~QtHttp() = default;

QNetworkAccessManager &QtHttp::client() const
{
    if (!m_client) {
        m_client = std::make_unique<QNetworkAccessManager>();
        m_client->setTransferTimeout(DefaultTimeout);
    }
    return *m_client;
}

std::unique_ptr<HttpTransfer> QtHttp::newTransfer(HttpTransfer::PageHandler onPage,
                                                  HttpTransfer::FailureHandler onFailure)
{
    return std::make_unique<FeedTransfer>(&client(), std::move(onPage), std::move(onFailure));
}

// Asking before any transfer makes the client too, so the answer is then DefaultTimeout.
int QtHttp::transferTimeout() const
{
    return client().transferTimeout();
}

void QtHttp::setTransferTimeout(int milliseconds)
{
    // client() applies DefaultTimeout only as it makes the client, so a value set here first still
    // stands for later transfers.
    client().setTransferTimeout(milliseconds);
}
