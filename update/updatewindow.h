// the update window: fetches the update feed and reports a current version, an offer or a failure
#pragma once

#include "shell/appwindow.h"
#include "update/feedtransfer.h"

class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QUrl;

class updateWindow : public AppWindow
{
    Q_OBJECT
public:
    using Headers = FeedTransfer::Headers;

    explicit updateWindow(Shell &shell);
    ~updateWindow() override;

    void Event_Open() override;
    void hp_PageReceived(QNetworkAccessManager *client, const QUrl &url, int httpStatus,
                         const Headers &headers, const QString &content);
    // explanation: why, in the network's words, shown under the message.
    void hp_Error(QNetworkAccessManager *client, int code, const QString &explanation = QString());
    void PushButton1_Action(QPushButton *button);
    void askUpgrade(const QString &version, const QString &description,
                    const QString &downloadAddress, bool free);

    // A check that finds the running version current closes without its message box.
    bool automaticCheck = false;

    QLabel *StaticText1() const { return m_StaticText1; }
    QProgressBar *ProgressBar1() const { return m_ProgressBar1; }
    QNetworkAccessManager *hp() const { return m_hp; }
    QPushButton *PushButton1() const { return m_PushButton1; }

    // The code a check reports for a page that is too large or that holds no feed.
    static constexpr int NotAFeedError = FeedTransfer::NotAFeedError;

protected:
    bool Event_Close() override;

private:
    QLabel *m_StaticText1;
    QProgressBar *m_ProgressBar1;
    QNetworkAccessManager *m_hp;
    QPushButton *m_PushButton1;
    FeedTransfer *m_transfer;
};
