// SPDX-License-Identifier: GPL-3.0-or-later
// the update window: fetches the update feed and reports a current version, an offer or a failure
#pragma once

#include "platform/services.h"
#include "shell/appwindow.h"
#include "update/updatefeed.h"

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

class UpdateWindow : public AppWindow
{
    Q_OBJECT
public:
    explicit UpdateWindow(Shell &shell);

    // Starts the check: the feed is asked for, and an open version window closes.
    void opened() override;
    // "Cancel": stops the check and closes the window.
    void cancel();

    // A check that finds the running version current closes without its message box.
    bool automaticCheck = false;

    // What the check is doing, then what it found.
    QLabel *statusLabel() const { return m_statusLabel; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QPushButton *cancelButton() const { return m_cancelButton; }

protected:
    bool closing() override;

private:
    // A page came: content, with its HTTP status.
    void feedReceived(int httpStatus, const QString &content);
    // The check failed: code is one of Qt's network errors, or UpdateFeed::NotAFeedError;
    // explanation says why in the network's words, shown under the message.
    void checkFailed(int code, const QString &explanation = QString());
    // A newer version is offered: asks whether to download it.
    void askUpgrade(const QString &version, const QString &description,
                    const QString &downloadAddress, bool free);

    QLabel *m_statusLabel;
    QProgressBar *m_progressBar;
    std::unique_ptr<HttpTransfer> m_transfer;
    QPushButton *m_cancelButton;
};
