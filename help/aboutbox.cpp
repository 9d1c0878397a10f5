// SPDX-License-Identifier: GPL-3.0-or-later
// the about box: the product, its version and credits
#include "help/aboutbox.h"

#include "platform/fonts.h"
#include "shell/shell.h"
#include "version.h"

#include <QLabel>
#include <QPushButton>

namespace
{

// Builds a small fixed-layout window of labels and two buttons, and sends the buttons' clicks to
// the browser service. The constructor creates the children through two helpers, which place, name
// and style them, then connects the clicks to emailAuthor() and visitWebSite(). Those read their
// address from the shell at the moment of the click. The version number is written by opened(),
// not by the constructor.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                  const QFont &font, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    // Qt would otherwise guess from the text whether it is rich text; as plain text, markup
    // characters stay literal and the credits' \n breaks hold.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                        const QRect &geometry)
{
    // The parent owns the button and deletes it with itself, so the window's pointers need no
    // delete.
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(namedFont(QStringLiteral("System"), 0, true));
    // With both flags off, neither button becomes a dialog's default button, the one that Enter
    // presses.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

AboutBox::AboutBox(Shell &shell) : AppWindow(shell)
{
    setWindowTitle(tr("About..."));
    setFrame(Qt::Window, false);
    setContentSize(264, 258);
    QWidget *content = this->content();

    // Positions are relative to the content widget, 264 wide: (264 - 120) / 2 = 72 centres both
    // buttons.
    m_emailAuthorButton =
        makeButton(content, "PushButton1", tr("Email Author"), {72, 180, 120, 21});
    m_visitWebSiteButton =
        makeButton(content, "PushButton2", tr("Visit Web Site"), {72, 217, 120, 21});

    // The names are the people's own: only the roles are translated.
    const QString credits = tr("Developed by") + QStringLiteral("\nMara Lindqvist\n\n") +
                            tr("Sr. Beta Tester") + QStringLiteral("\nJonas Ebert");
    m_creditsLabel = makeLabel(content, "StaticText2", credits, {80, 86, 104, 87},
                               namedFont(QStringLiteral("System"), 0, false), Qt::AlignHCenter);
    // The label is only 104 wide, so a longer translated role wraps onto another line instead of
    // running past the edge.
    m_creditsLabel->setWordWrap(true);
    m_titleLabel = makeLabel(content, "StaticText1", QStringLiteral("Vantrell"), {20, 20, 224, 45},
                             namedFont(QStringLiteral("Arial"), 30, true), Qt::AlignHCenter);
    m_versionCaption = makeLabel(content, "StaticText3", tr("Version:"), {72, 60, 56, 20},
                                 namedFont(QStringLiteral("Arial"), 12, true), Qt::AlignLeft);
    m_versionNumber = makeLabel(content, "StaticText4", QStringLiteral("0.0"), {134, 60, 58, 20},
                                namedFont(QStringLiteral("Arial"), 12, true), Qt::AlignRight);

    setTabOrder(m_emailAuthorButton, m_visitWebSiteButton);
    setClosesOnEscape(true);
    growWithFont();

    connect(m_emailAuthorButton, &QPushButton::clicked, this, &AboutBox::emailAuthor);
    connect(m_visitWebSiteButton, &QPushButton::clicked, this, &AboutBox::visitWebSite);
}

void AboutBox::opened()
{
    // Replaces the text the constructor gave the label; the version's bytes are decoded as UTF-8.
    m_versionNumber->setText(QString::fromUtf8(AppVersion::LongVersion));
}

void AboutBox::emailAuthor()
{
    // The mailto: prefix makes a URL of the bare address, so one browser service can serve both
    // buttons.
    shell().services().browser->ShowURL(QStringLiteral("mailto:") +
                                        shell().addresses().AuthorEmailAddress);
}

void AboutBox::visitWebSite()
{
    shell().services().browser->ShowURL(shell().addresses().MakerWebAddress);
}
