// the update window: fetches the update feed and reports a current version, an offer or a failure
#include "update/updatewindow.h"

#include "app/app.h"
#include "platform/fonts.h"
#include "update/selftest.h"
#include "update/updatefeed.h"
#include "version.h"

#include <QKeySequence>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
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

updateWindow::updateWindow(App &app) : AppWindow(app)
{
    setWindowTitle(QStringLiteral("Update"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setContentSize(300, 120);
    QWidget *content = centralWidget();

    m_StaticText1 = new QLabel(QStringLiteral("Checking for update..."), content);
    m_StaticText1->setObjectName(QStringLiteral("StaticText1"));
    m_StaticText1->setGeometry(20, 19, 266, 20);
    m_StaticText1->setTextFormat(Qt::PlainText);
    m_StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_StaticText1->setFont(namedFont(QStringLiteral("Arial"), 12, false));

    m_ProgressBar1 = new QProgressBar(content);
    m_ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_ProgressBar1->setGeometry(20, 46, 260, 12);
    m_ProgressBar1->setRange(0, 100);
    m_ProgressBar1->setValue(0);
    m_ProgressBar1->setTextVisible(false);

    m_hp = new QNetworkAccessManager(this);
    m_hp->setObjectName(QStringLiteral("hp"));

    m_PushButton1 = new QPushButton(QStringLiteral("Cancel"), content);
    m_PushButton1->setObjectName(QStringLiteral("PushButton1"));
    m_PushButton1->setGeometry(208, 80, 72, 20);
    QFont system;
    system.setBold(false);
    m_PushButton1->setFont(system);

    setDefaultButton(m_PushButton1, true);
    connect(m_PushButton1, &QPushButton::clicked, this,
            [this] { PushButton1_Action(m_PushButton1); });
}

updateWindow::~updateWindow()
{
    abandonRequest();
}

void updateWindow::Event_Open()
{
    m_ProgressBar1->setMaximum(0);

    QNetworkRequest request{QUrl(app().addresses().UpdateFeedAddress)};
    // A redirect within the maker's site is followed; one to another site, scheme or port
    // ends the check with an error rather than fetching the feed from a stranger.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    m_body.clear();
    m_reply = m_hp->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &updateWindow::hp_MetaDataChanged);
    connect(m_reply, &QNetworkReply::readyRead, this, &updateWindow::hp_ReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &updateWindow::hp_Finished);

    if (selfTest *versionWindow = app().openInstance<selfTest>())
        versionWindow->close();
}

void updateWindow::abandonRequest()
{
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    if (!reply)
        return;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
    m_body.clear();
}

void updateWindow::refuseOversizedReply()
{
    abandonRequest();
    hp_Error(m_hp, NotAFeedError);
}

void updateWindow::hp_MetaDataChanged()
{
    bool known = false;
    const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > UpdateFeed::MaximumFeedSize) {
        refuseOversizedReply();
    }
}

bool updateWindow::takeBody()
{
    m_body += m_reply->readAll();
    return m_body.size() <= UpdateFeed::MaximumFeedSize;
}

void updateWindow::hp_ReadyRead()
{
    if (!takeBody()) {
        refuseOversizedReply();
    }
}

void updateWindow::hp_Finished()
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
        hp_Error(m_hp, reply->error());
        return;
    }
    // Invalid UTF-8 becomes replacement characters: the tags around them still read.
    hp_PageReceived(m_hp, reply->url(), status.toInt(), reply->rawHeaderPairs(),
                    QString::fromUtf8(body));
}

void updateWindow::hp_PageReceived(QNetworkAccessManager *, const QUrl &, int, const Headers &,
                                   const QString &content)
{
    if (content.isEmpty()) {
        close();
        return;
    }
    const UpdateFeed::Offer offer = UpdateFeed::readFeed(content);
    m_ProgressBar1->hide();

    // An error page or any other text without an offered version is no offer to upgrade.
    if (offer.version.isEmpty()) {
        hp_Error(m_hp, NotAFeedError);
        return;
    }

    if (UpdateFeed::isCurrentVersion(offer.version, AppVersion::MajorVersion,
                                     AppVersion::MinorVersion, AppVersion::BugVersion)) {
        m_StaticText1->setText(QStringLiteral("This version is current."));
        m_StaticText1->repaint();
        if (!automaticCheck) {
            QPointer<updateWindow> self(this);
            app().services().dialogs->MsgBox(
                QStringLiteral("You are using the current version. No update is available."));
            if (!self)
                return;
        }
        close();
        return;
    }
    askUpgrade(offer.version, offer.description, app().addresses().DownloadAddress, offer.free);
}

void updateWindow::hp_Error(QNetworkAccessManager *, int code)
{
    QPointer<updateWindow> self(this);
    Dialogs &dialogs = *app().services().dialogs;
    dialogs.Beep();
    dialogs.MsgBox(UpdateFeed::communicationErrorMessage(code));
    if (self)
        close();
}

void updateWindow::askUpgrade(const QString &version, const QString &description,
                              const QString &downloadAddress, bool free)
{
    MessageDialogContent content;
    content.title = QStringLiteral("New version available!");
    content.message =
        UpdateFeed::upgradeMessage(version, QString::fromLatin1(AppVersion::ShortVersion), free);
    content.explanation = description;
    content.cancelVisible = true;
    content.alternateCaption = QStringLiteral("Go to Website");

    QPointer<updateWindow> self(this);
    const Dialogs::Button pressed = app().services().dialogs->MessageDialog(content);
    if (!self)
        return;
    Browser &browser = *app().services().browser;
    switch (pressed) {
    case Dialogs::ActionButton:
        // Without a download page of its own the maker's site is where a download starts.
        browser.ShowURL(downloadAddress.isEmpty() ? app().addresses().MakerWebAddress
                                                  : downloadAddress);
        close();
        break;
    case Dialogs::AlternateActionButton:
        browser.ShowURL(app().addresses().MakerWebAddress);
        break;
    case Dialogs::CancelButton:
        close();
        break;
    }
}

void updateWindow::PushButton1_Action(QPushButton *)
{
    close();
}

bool updateWindow::Event_Close()
{
    abandonRequest();
    return true;
}
