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
class QUrl;

class UpdateWindow : public AppWindow
{
    Q_OBJECT
public:
    using Headers = HttpTransfer::Headers;

    explicit UpdateWindow(Shell &shell);

    void Event_Open() override;
    void hp_PageReceived(HttpTransfer *client, const QUrl &url, int httpStatus,
                         const Headers &headers, const QString &content);
    // explanation: why, in the network's words, shown under the message.
    void hp_Error(HttpTransfer *client, int code, const QString &explanation = QString());
    void PushButton1_Action(QPushButton *button);
    void askUpgrade(const QString &version, const QString &description,
                    const QString &downloadAddress, bool free);

    // A check that finds the running version current closes without its message box.
    bool automaticCheck = false;

    QLabel *StaticText1() const { return m_StaticText1; }
    QProgressBar *ProgressBar1() const { return m_ProgressBar1; }
    HttpTransfer *hp() const { return m_hp.get(); }
    QPushButton *PushButton1() const { return m_PushButton1; }

protected:
    bool Event_Close() override;

private:
    QLabel *m_StaticText1;
    QProgressBar *m_ProgressBar1;
    std::unique_ptr<HttpTransfer> m_hp;
    QPushButton *m_PushButton1;
};
