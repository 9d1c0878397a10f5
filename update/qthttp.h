// SPDX-License-Identifier: GPL-3.0-or-later
// the update check's HTTP client: one QNetworkAccessManager for the run, and feed transfers on it
#pragma once

#include "platform/services.h"

#include <memory>

class QNetworkAccessManager;

class QtHttp : public Http
{
public:
    // A transfer on it ends once nothing has arrived for this long.
    static constexpr int DefaultTimeout = 30 * 1000; // milliseconds

    QtHttp();
    ~QtHttp() override;

    std::unique_ptr<HttpTransfer> newTransfer(HttpTransfer::PageHandler onPage,
                                              HttpTransfer::FailureHandler onFailure) override;
    int transferTimeout() const override;
    void setTransferTimeout(int milliseconds) override;

    // The client, made when first asked for. It outlives every transfer and window, for
    // destroying a client waits for its thread, which a server that keeps sending can hold for
    // seconds.
    QNetworkAccessManager &client() const;

private:
    mutable std::unique_ptr<QNetworkAccessManager> m_client;
};
