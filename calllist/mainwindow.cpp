// SPDX-License-Identifier: GPL-3.0-or-later
// the main window: the class size, "Prepare List", the support page; closing it ends the run
#include "calllist/mainwindow.h"

#include "calllist/numberspagewindow.h"
#include "help/helpprinting.h"
#include "platform/fonts.h"
#include "platform/updownarrows.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/listsize.h"
#include "shell/menubars.h"
#include "shell/menuitems.h"
#include "shell/shell.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MainWindow::MainWindow(Shell &shell) : AppWindow(shell)
{
    // The title bar shows no text: an empty title would make the platform show the
    // application's name instead, a blank one does not.
    setWindowTitle(QStringLiteral(" "));
    setFrame(Qt::Window, true);
    attachMenuBar(shell.menuBar1());
    setContentSize(160, 179);
    QWidget *content = this->content();

    m_UD = new UpDownArrows(content);
    m_UD->setObjectName(QStringLiteral("UD"));
    m_UD->setGeometry(52, 67, 13, 23);

    m_MaxNo = new QLineEdit(QStringLiteral("42"), content);
    m_MaxNo->setObjectName(QStringLiteral("MaxNo"));
    m_MaxNo->setGeometry(71, 66, 29, 25);
    m_MaxNo->setReadOnly(true);
    m_MaxNo->setAlignment(Qt::AlignCenter);
    m_MaxNo->setFont(namedFont(QStringLiteral("Helvetica Neue"), 0, true));
    m_MaxNo->setAccessibleName(tr("Class Size"));
    m_MaxNo->installEventFilter(this);

    m_StaticText1 = new QLabel(tr("Class Size"), content);
    m_StaticText1->setObjectName(QStringLiteral("StaticText1"));
    m_StaticText1->setGeometry(28, 39, 100, 25);
    m_StaticText1->setFont(namedFont(QStringLiteral("System"), 0, true));

    m_MakeList = new QPushButton(tr("Prepare List"), content);
    m_MakeList->setObjectName(QStringLiteral("MakeList"));
    m_MakeList->setGeometry(30, 106, 100, 20);
    m_MakeList->setFont(namedFont(QStringLiteral("System"), 0, true));
    m_MakeList->setAutoDefault(false);

    m_StaticText2 = new QLabel(QStringLiteral("Vantrell"), content);
    m_StaticText2->setObjectName(QStringLiteral("StaticText2"));
    m_StaticText2->setGeometry(30, 12, 100, 25);
    m_StaticText2->setFont(namedFont(QStringLiteral("System"), 16, true));

    m_Support = new QPushButton(tr("Support Tovek"), content);
    m_Support->setObjectName(QStringLiteral("Support"));
    m_Support->setGeometry(20, 138, 120, 21);
    m_Support->setFont(namedFont(QStringLiteral("System"), 0, true));

    for (QLabel *label : {m_StaticText1, m_StaticText2}) {
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
    }
    setTabOrder(m_MaxNo, m_MakeList);
    setTabOrder(m_MakeList, m_Support);

    setDefaultButton(m_Support);

    // The field shows the class size however it changes: the arrows, the keys, a load.
    showClassSize();
    connect(&Settings::model(), &SettingsModel::changed, this, [this](Settings::Key key) {
        if (key == Settings::Key::ClassSize)
            showClassSize();
    });
    connect(m_UD, &UpDownArrows::up, this, [this] { UD_Up(m_UD); });
    connect(m_UD, &UpDownArrows::down, this, [this] { UD_Down(m_UD); });
    connect(m_MakeList, &QPushButton::clicked, this, [this] { MakeList_Action(m_MakeList); });
    connect(m_Support, &QPushButton::clicked, this, [this] { Support_Action(m_Support); });
    AddMenuHandlers();
}

void MainWindow::AddMenuHandlers()
{
    AddMenuHandler(MenuItem::FilePrintHelp, [this] { return FilePrintHelp_Action(); });
}

void MainWindow::showClassSize()
{
    m_MaxNo->setText(QString::number(Settings::ClassSize));
}

void MainWindow::UD_Up(UpDownArrows *)
{
    stepClassSize(1);
}

void MainWindow::UD_Down(UpDownArrows *)
{
    stepClassSize(-1);
}

void MainWindow::stepClassSize(int steps)
{
    // The setting's range stops the steps where the arrows stop, ten at once as one by one.
    Settings::model().set(Settings::Key::ClassSize, qint64(Settings::ClassSize) + steps);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_MaxNo && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Page Up and Page Down are ten clicks of the arrows, each stopping at the limits.
            const int steps = key->key() == Qt::Key_Up         ? 1
                              : key->key() == Qt::Key_Down     ? -1
                              : key->key() == Qt::Key_PageUp   ? 10
                              : key->key() == Qt::Key_PageDown ? -10
                                                               : 0;
            if (steps != 0) {
                stepClassSize(steps);
                return true;
            }
        }
    }
    return AppWindow::eventFilter(watched, event);
}

void MainWindow::MakeList_Action(QPushButton *)
{
    // A list of millions would freeze every repaint of the page, and one of fewer than one
    // number is no list.
    if (ListSize::refuses(*shell().services().dialogs, Settings::ClassSize))
        return;
    if (NumbersPageWindow *open = shell().openInstance<NumbersPageWindow>())
        open->close();
    NumbersPageWindow *page = shell().instance<NumbersPageWindow>();
    // Placed by the content areas: tops level, the page 10 right of this one.
    const QRect content = geometry();
    const QRect frame = frameGeometry();
    page->placeBeside(content,
                      QMargins(content.left() - frame.left(), content.top() - frame.top(),
                               frame.right() - content.right(), frame.bottom() - content.bottom()));
    page->Show();
}

void MainWindow::Support_Action(QPushButton *)
{
    shell().services().browser->ShowURL(shell().addresses().SupportPageAddress);
}

bool MainWindow::FilePrintHelp_Action()
{
    return printHelpText(shell());
}

bool MainWindow::Event_Close()
{
    Settings::savePrefs(*shell().services().folders);
    shell().Quit();
    return true;
}
