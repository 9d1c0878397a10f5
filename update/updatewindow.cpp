// SPDX-License-Identifier: GPL-3.0-or-later
// the update window: fetches the update feed and reports a current version, an offer or a failure
#include "update/updatewindow.h"

#include "platform/fonts.h"
#include "shell/shell.h"
#include "update/selftest.h"
#include "update/updatefeed.h"
#include "version.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

updateWindow::updateWindow(Shell &shell) : AppWindow(shell)
{
    setWindowTitle(tr("Update"));
    setFrame(Qt::Dialog, true);
    setWindowModality(Qt::ApplicationModal);
    setContentSize(300, 120);
    QWidget *content = this->content();

    m_StaticText1 = new QLabel(tr("Checking for update..."), content);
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

    // A transfer on the application's client, not a client of its own: see Http.
    m_hp = shell.services().http->newTransfer(
        [this](const QUrl &url, int status, const Headers &headers, const QString &body) {
            hp_PageReceived(m_hp.get(), url, status, headers, body);
        },
        [this](int code, const QString &explanation) { hp_Error(m_hp.get(), code, explanation); });

    m_PushButton1 = new QPushButton(tr("Cancel"), content);
    m_PushButton1->setObjectName(QStringLiteral("PushButton1"));
    m_PushButton1->setGeometry(208, 80, 72, 20);
    QFont system;
    system.setBold(false);
    m_PushButton1->setFont(system);

    setDefaultButton(m_PushButton1, true);
    connect(m_PushButton1, &QPushButton::clicked, this,
            [this] { PushButton1_Action(m_PushButton1); });
}

void updateWindow::Event_Open()
{
    m_ProgressBar1->setMaximum(0);
    m_hp->start(QUrl(shell().addresses().UpdateFeedAddress));

    if (selfTest *versionWindow = shell().openInstance<selfTest>())
        versionWindow->close();
}

void updateWindow::hp_PageReceived(HttpTransfer *, const QUrl &, int httpStatus, const Headers &,
                                   const QString &content)
{
    // A server's error page is never the feed, whatever text it holds.
    const bool errorPage = httpStatus >= 400;
    if (content.isEmpty()) {
        if (errorPage) {
            hp_Error(
                m_hp.get(), httpStatus,
                tr("The server answered with HTTP status %1 and an empty page.").arg(httpStatus));
            return;
        }
        close();
        return;
    }
    const UpdateFeed::Offer offer = UpdateFeed::readFeed(content);
    m_ProgressBar1->hide();

    // An error page or any other text without an offered version is no offer to upgrade.
    const std::optional<QVersionNumber> offered = UpdateFeed::offeredVersion(offer.version);
    if (!offered) {
        hp_Error(m_hp.get(), UpdateFeed::NotAFeedError,
                 tr("The page that came (HTTP status %1) holds no update feed.").arg(httpStatus));
        return;
    }

    // A feed that still names an older version, as one may for a while after a release, offers
    // nothing either.
    const QVersionNumber running(AppVersion::MajorVersion, AppVersion::MinorVersion,
                                 AppVersion::BugVersion);
    if (!UpdateFeed::isNewerVersion(*offered, running)) {
        m_StaticText1->setText(tr("This version is current."));
        m_StaticText1->repaint();
        if (!automaticCheck) {
            QPointer<updateWindow> self(this);
            shell().services().dialogs->MsgBox(
                tr("You are using the current version. No update is available."));
            if (!self)
                return;
        }
        close();
        return;
    }
    if (errorPage) {
        hp_Error(m_hp.get(), UpdateFeed::NotAFeedError,
                 tr("The page that came (HTTP status %1) is an error page, not the update feed.")
                     .arg(httpStatus));
        return;
    }
    askUpgrade(offer.version.trimmed(), offer.description, shell().addresses().DownloadAddress,
               offer.free);
}

void updateWindow::hp_Error(HttpTransfer *, int code, const QString &explanation)
{
    QPointer<updateWindow> self(this);
    Dialogs &dialogs = *shell().services().dialogs;
    dialogs.Beep();
    dialogs.MsgBox(UpdateFeed::communicationErrorMessage(code), explanation);
    if (self)
        close();
}

void updateWindow::askUpgrade(const QString &version, const QString &description,
                              const QString &downloadAddress, bool free)
{
    MessageDialogContent content;
    content.title = tr("New version available!");
    // The feed may hold any amount of text: the dialog shows what a person reads.
    const QString shownVersion = UpdateFeed::shownText(version, UpdateFeed::MaximumShownVersion, 1);
    content.message = UpdateFeed::upgradeMessage(
        shownVersion, QString::fromLatin1(AppVersion::ShortVersion), free);
    content.explanation = UpdateFeed::shownText(description, UpdateFeed::MaximumShownDescription,
                                                UpdateFeed::MaximumShownDescriptionLines);
    content.cancelVisible = true;
    content.alternateCaption = tr("Go to Website");

    QPointer<updateWindow> self(this);
    const Dialogs::Button pressed = shell().services().dialogs->MessageDialog(content);
    if (!self)
        return;
    Browser &browser = *shell().services().browser;
    switch (pressed) {
    case Dialogs::ActionButton:
        // Without a download page of its own the maker's site is where a download starts.
        browser.ShowURL(downloadAddress.isEmpty() ? shell().addresses().MakerWebAddress
                                                  : downloadAddress);
        close();
        break;
    case Dialogs::AlternateActionButton:
        browser.ShowURL(shell().addresses().MakerWebAddress);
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
    m_hp->abandon();
    return true;
}
