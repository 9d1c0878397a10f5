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

void UpdateWindow::Event_Open()
{
    m_ProgressBar1->setMaximum(0);
    m_hp->start(QUrl(shell().addresses().UpdateFeedAddress));

    if (VersionWindow *versionWindow = shell().openInstance<VersionWindow>())
        versionWindow->close();
}

void UpdateWindow::hp_PageReceived(HttpTransfer *, const QUrl &, int httpStatus, const Headers &,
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
        hp_Error(m_hp.get(), UpdateFeed::NotAFeedError,
                 tr("The page that came (HTTP status %1) holds no update feed.").arg(httpStatus));
        return;
    }

    if (UpdateFeed::isCurrentVersion(offer.version, AppVersion::MajorVersion,
                                     AppVersion::MinorVersion, AppVersion::BugVersion)) {
        m_StaticText1->setText(tr("This version is current."));
        m_StaticText1->repaint();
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
    askUpgrade(offer.version, offer.description, shell().addresses().DownloadAddress, offer.free);
}

void UpdateWindow::hp_Error(HttpTransfer *, int code, const QString &explanation)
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

void UpdateWindow::PushButton1_Action(QPushButton *)
{
    close();
}

bool UpdateWindow::Event_Close()
{
    m_hp->abandon();
    return true;
}
