// SPDX-License-Identifier: GPL-3.0-or-later
// the update window: fetches the update feed and reports a current version, an offer or a failure
#include "update/updatewindow.h"

#include "platform/fonts.h"
#include "shell/shell.h"
#include "update/updatefeed.h"
#include "update/versionwindow.h"
#include "version.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

UpdateWindow::UpdateWindow(Shell &shell) : AppWindow(shell)
{
    setWindowTitle(tr("Update"));
    setFrame(Qt::Dialog, true);
    setWindowModality(Qt::ApplicationModal);
    setContentSize(300, 120);
    QWidget *content = this->content();

    m_statusLabel = new QLabel(tr("Checking for update..."), content);
    m_statusLabel->setObjectName(QStringLiteral("StaticText1"));
    m_statusLabel->setGeometry(20, 19, 266, 20);
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_statusLabel->setFont(namedFont(QStringLiteral("Arial"), 12, false));

    m_progressBar = new QProgressBar(content);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setGeometry(20, 46, 260, 12);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);

    // A transfer on the application's client, not a client of its own: see Http.
    m_transfer = shell.services().http->newTransfer(
        [this](const QUrl &, int status, const HttpTransfer::Headers &, const QString &body) {
            feedReceived(status, body);
        },
        [this](int code, const QString &explanation) { checkFailed(code, explanation); });

    m_cancelButton = new QPushButton(tr("Cancel"), content);
    m_cancelButton->setObjectName(QStringLiteral("PushButton1"));
    m_cancelButton->setGeometry(208, 80, 72, 20);
    QFont system;
    system.setBold(false);
    m_cancelButton->setFont(system);

    setDefaultButton(m_cancelButton, true);
    connect(m_cancelButton, &QPushButton::clicked, this, &UpdateWindow::cancel);
    growWithFont();
}

void UpdateWindow::opened()
{
    m_progressBar->setMaximum(0);
    m_transfer->start(QUrl(shell().addresses().UpdateFeedAddress));

    if (VersionWindow *versionWindow = shell().openInstance<VersionWindow>())
        versionWindow->close();
}

void UpdateWindow::feedReceived(int httpStatus, const QString &content)
{
    // A server's error page is never the feed, whatever text it holds.
    const bool errorPage = httpStatus >= 400;
    if (content.isEmpty()) {
        if (errorPage) {
            checkFailed(
                httpStatus,
                tr("The server answered with HTTP status %1 and an empty page.").arg(httpStatus));
            return;
        }
        close();
        return;
    }
    const UpdateFeed::Offer offer = UpdateFeed::readFeed(content);
    m_progressBar->hide();

    // An error page or any other text without an offered version is no offer to upgrade.
    const std::optional<QVersionNumber> offered = UpdateFeed::offeredVersion(offer.version);
    if (!offered) {
        checkFailed(
            UpdateFeed::NotAFeedError,
            tr("The page that came (HTTP status %1) holds no update feed.").arg(httpStatus));
        return;
    }

    // A feed that still names an older version, as one may for a while after a release, offers
    // nothing either.
    const QVersionNumber running(AppVersion::MajorVersion, AppVersion::MinorVersion,
                                 AppVersion::BugVersion);
    if (!UpdateFeed::isNewerVersion(*offered, running)) {
        m_statusLabel->setText(tr("This version is current."));
        m_statusLabel->repaint();
        if (!automaticCheck) {
            QPointer<UpdateWindow> self(this);
            shell().services().dialogs->MsgBox(
                tr("You are using the current version. No update is available."));
            if (!self)
                return;
        }
        close();
        return;
    }
    if (errorPage) {
        checkFailed(UpdateFeed::NotAFeedError,
                    tr("The page that came (HTTP status %1) is an error page, not the update feed.")
                        .arg(httpStatus));
        return;
    }
    askUpgrade(offer.version.trimmed(), offer.description, shell().addresses().DownloadAddress,
               offer.free);
}

void UpdateWindow::checkFailed(int code, const QString &explanation)
{
    QPointer<UpdateWindow> self(this);
    Dialogs &dialogs = *shell().services().dialogs;
    dialogs.Beep();
    dialogs.MsgBox(UpdateFeed::communicationErrorMessage(code), explanation);
    if (self)
        close();
}

void UpdateWindow::askUpgrade(const QString &version, const QString &description,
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

    QPointer<UpdateWindow> self(this);
    const Dialogs::Button pressed = shell().services().dialogs->MessageDialog(content);
    if (!self)
        return;
    const Services &services = shell().services();
    // Without a program for web pages the address is all the teacher can be given.
    const auto show = [&services](const QString &address, const QString &unopened) {
        if (!services.browser->ShowURL(address))
            services.dialogs->MsgBox(unopened.arg(address));
    };
    switch (pressed) {
    case Dialogs::ActionButton:
        // Without a download page of its own the maker's site is where a download starts.
        show(downloadAddress.isEmpty() ? shell().addresses().MakerWebAddress : downloadAddress,
             tr("The new version can be downloaded from %1, but no program could open that "
                "address."));
        if (self)
            close();
        break;
    case Dialogs::AlternateActionButton:
        show(shell().addresses().MakerWebAddress,
             tr("The web site is %1, but no program could open that address."));
        break;
    case Dialogs::CancelButton:
        close();
        break;
    }
}

void UpdateWindow::cancel()
{
    close();
}

bool UpdateWindow::closing()
{
    m_transfer->abandon();
    return true;
}
