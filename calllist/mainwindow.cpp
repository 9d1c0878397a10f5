// SPDX-License-Identifier: GPL-3.0-or-later
// the main window: the class size, "Prepare List", the support page; closing it ends the run
#include "calllist/mainwindow.h"

#include "calllist/numberspagewindow.h"
#include "help/helpprinting.h"
#include "platform/fonts.h"
#include "platform/updownarrows.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/fontgrowth.h"
#include "shell/listsize.h"
#include "shell/menubars.h"
#include "shell/menuitems.h"
#include "shell/shell.h"
#include "words/wordlistinuse.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QWheelEvent>

MainWindow::MainWindow(Shell &shell) : AppWindow(shell)
{
    // The title bar shows no text: an empty title would make the platform show the
    // application's name instead, a blank one does not.
    setWindowTitle(QStringLiteral(" "));
    setFrame(Qt::Window, true);
    attachMenuBar(shell.menuBar1());
    setContentSize(160, 179);
    QWidget *content = this->content();

    m_classSizeArrows = new UpDownArrows(content);
    m_classSizeArrows->setObjectName(QStringLiteral("UD"));
    m_classSizeArrows->setGeometry(52, 67, 13, 23);

    m_classSizeField = new QLineEdit(QStringLiteral("42"), content);
    m_classSizeField->setObjectName(QStringLiteral("MaxNo"));
    m_classSizeField->setGeometry(71, 66, 29, 25);
    m_classSizeField->setAlignment(Qt::AlignCenter);
    m_classSizeField->setFont(namedFont(QStringLiteral("Helvetica Neue"), 0, true));
    m_classSizeField->setAccessibleName(tr("Class Size"));
    // Digits only, as many as a hand-edited class size above 99 shows; what they say is
    // judged when the teacher commits it.
    m_classSizeField->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}")), m_classSizeField));
    const QString range = tr("%1 to %2", "the class sizes the field takes")
                              .arg(Settings::LowestClassSize)
                              .arg(Settings::HighestClassSize);
    m_classSizeField->setToolTip(range);
    // Wide enough for any class size the field takes, whatever it shows at first.
    m_classSizeField->setProperty(FontGrowth::WidestTexts,
                                  QStringList{QString::number(Settings::HighestClassSize)});
    m_classSizeField->installEventFilter(this);
    m_classSizeArrows->installEventFilter(this);

    m_classSizeNotice = new QLabel(range, content);
    m_classSizeNotice->setObjectName(QStringLiteral("ClassSizeRange"));
    m_classSizeNotice->setGeometry(28, 91, 100, 14);
    m_classSizeNotice->setFont(namedFont(QStringLiteral("System"), 10, false));
    m_classSizeNotice->hide();

    m_classSizeLabel = new QLabel(tr("Class Size"), content);
    m_classSizeLabel->setObjectName(QStringLiteral("StaticText1"));
    m_classSizeLabel->setGeometry(28, 39, 100, 25);
    m_classSizeLabel->setFont(namedFont(QStringLiteral("System"), 0, true));

    m_prepareListButton = new QPushButton(tr("Prepare List"), content);
    m_prepareListButton->setObjectName(QStringLiteral("MakeList"));
    m_prepareListButton->setGeometry(30, 106, 100, 20);
    m_prepareListButton->setFont(namedFont(QStringLiteral("System"), 0, true));
    m_prepareListButton->setAutoDefault(false);

    m_titleLabel = new QLabel(QStringLiteral("Vantrell"), content);
    m_titleLabel->setObjectName(QStringLiteral("StaticText2"));
    m_titleLabel->setGeometry(30, 12, 100, 25);
    m_titleLabel->setFont(namedFont(QStringLiteral("System"), 16, true));

    m_supportButton = new QPushButton(tr("Support Tovek"), content);
    m_supportButton->setObjectName(QStringLiteral("Support"));
    m_supportButton->setGeometry(20, 138, 120, 21);
    m_supportButton->setFont(namedFont(QStringLiteral("System"), 0, true));

    for (QLabel *label : {m_classSizeLabel, m_classSizeNotice, m_titleLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
    }
    setTabOrder(m_classSizeField, m_prepareListButton);
    setTabOrder(m_prepareListButton, m_supportButton);

    setDefaultButton(m_supportButton);

    // The field shows the class size however it changes: the arrows, the keys, a load.
    showClassSize();
    growWithFont();
    connect(&Settings::model(), &SettingsModel::changed, this, [this](Settings::Key key) {
        if (key == Settings::Key::ClassSize)
            showClassSize();
    });
    // A keystroke the field refuses (a letter, a fourth digit) is said as a refused size is.
    connect(m_classSizeField, &QLineEdit::inputRejected, this, &MainWindow::sayClassSizeRange);
    // A word list in use takes the class size's place.
    showWordListInUse();
    connect(&WordListInUse::instance(), &WordListInUse::changed, this,
            &MainWindow::showWordListInUse);
    connect(m_classSizeArrows, &UpDownArrows::up, this, &MainWindow::classSizeUp);
    connect(m_classSizeArrows, &UpDownArrows::down, this, &MainWindow::classSizeDown);
    connect(m_prepareListButton, &QPushButton::clicked, this, &MainWindow::prepareList);
    connect(m_supportButton, &QPushButton::clicked, this, &MainWindow::openSupportPage);
    addMenuHandlers();
}

void MainWindow::addMenuHandlers()
{
    AddMenuHandler(MenuItem::FilePrintHelp, [this] { return printHelp(); });
}

void MainWindow::showClassSize()
{
    if (WordListInUse::instance().list())
        return;
    m_classSizeField->setText(QString::number(Settings::ClassSize));
}

void MainWindow::showWordListInUse()
{
    const std::optional<WordList> &list = WordListInUse::instance().list();
    m_classSizeNotice->hide();
    m_classSizeArrows->setEnabled(!list);
    m_classSizeField->setEnabled(!list);
    if (!list) {
        setWindowTitle(QStringLiteral(" "));
        m_classSizeLabel->setText(tr("Class Size"));
        m_classSizeLabel->setToolTip(QString());
        m_classSizeField->setAccessibleName(tr("Class Size"));
        showClassSize();
        return;
    }
    setWindowTitle(list->title);
    // The label's room is the class size's: the title, cut short where it must be, and whole
    // in the window's title and the tooltip.
    m_classSizeLabel->setText(m_classSizeLabel->fontMetrics().elidedText(
        list->title, Qt::ElideRight, m_classSizeLabel->width()));
    m_classSizeLabel->setToolTip(tr("Word list: %1").arg(list->title));
    m_classSizeField->setText(QString::number(list->answers.size()));
    m_classSizeField->setAccessibleName(
        tr("Word list %1, %2 answers").arg(list->title).arg(list->answers.size()));
}

void MainWindow::classSizeUp()
{
    stepClassSize(1);
}

void MainWindow::classSizeDown()
{
    stepClassSize(-1);
}

void MainWindow::stepClassSize(int steps)
{
    m_classSizeNotice->hide();
    // The setting's range stops the steps where the arrows stop, ten at once as one by one.
    Settings::model().set(Settings::Key::ClassSize, qint64(Settings::ClassSize) + steps);
    // Unchanged at a limit: what was typed goes all the same.
    showClassSize();
}

void MainWindow::commitTypedClassSize()
{
    if (!m_classSizeField->isModified())
        return;
    bool number = false;
    const int typed = m_classSizeField->text().toInt(&number);
    if (!number || typed < Settings::LowestClassSize || typed > Settings::HighestClassSize) {
        refuseTypedClassSize();
        return;
    }
    m_classSizeNotice->hide();
    // As an arrow's click: every window that follows the class size hears of it.
    Settings::model().set(Settings::Key::ClassSize, typed);
    // "042" is 42 as it stands, and no change.
    showClassSize();
}

void MainWindow::refuseTypedClassSize()
{
    showClassSize();
    sayClassSizeRange();
}

void MainWindow::sayClassSizeRange()
{
    m_classSizeNotice->show();
    shell().services().dialogs->Beep();
}

void MainWindow::dropTypedClassSize()
{
    showClassSize();
}

bool MainWindow::classSizeKey(const QKeyEvent &key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key.key()) {
    // Page Up and Page Down are ten clicks of the arrows, each stopping at the limits.
    case Qt::Key_Up:
        stepClassSize(1);
        return true;
    case Qt::Key_Down:
        stepClassSize(-1);
        return true;
    case Qt::Key_PageUp:
        stepClassSize(10);
        return true;
    case Qt::Key_PageDown:
        stepClassSize(-10);
        return true;
    // The number the teacher just typed, not the window's default button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        commitTypedClassSize();
        return true;
    case Qt::Key_Escape:
        if (!m_classSizeField->isModified())
            return false;
        dropTypedClassSize();
        return true;
    default:
        return false;
    }
}

void MainWindow::turnClassSizeWheel(int angle)
{
    // Not while a word list stands in the class size's place.
    if (!m_classSizeArrows->isEnabled())
        return;
    constexpr int notch = 120; // QWheelEvent's eighths of a degree in one notch
    m_wheelTurn += angle;
    const int steps = m_wheelTurn / notch;
    m_wheelTurn %= notch;
    if (steps != 0)
        stepClassSize(steps);
}

bool MainWindow::leavesField(const QFocusEvent &focus)
{
    return focus.reason() != Qt::PopupFocusReason && focus.reason() != Qt::ActiveWindowFocusReason;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_classSizeField || watched == m_classSizeArrows) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == m_classSizeField && classSizeKey(*static_cast<QKeyEvent *>(event)))
                return true;
            break;
        case QEvent::FocusOut:
            // Leaving the field commits it, as Return does; a menu opening over it, or another
            // window taking the keyboard for a while, does not.
            if (watched == m_classSizeField && leavesField(*static_cast<QFocusEvent *>(event)))
                commitTypedClassSize();
            break;
        case QEvent::Wheel:
            turnClassSizeWheel(static_cast<QWheelEvent *>(event)->angleDelta().y());
            return true;
        default:
            break;
        }
    }
    return AppWindow::eventFilter(watched, event);
}

void MainWindow::prepareList()
{
    // A list of millions would freeze every repaint of the page, and one of fewer than one
    // number is no list. A word list is checked when it is opened.
    if (!WordListInUse::instance().list() &&
        ListSize::refuses(*shell().services().dialogs, Settings::ClassSize))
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

void MainWindow::openSupportPage()
{
    shell().services().browser->ShowURL(shell().addresses().SupportPageAddress);
}

bool MainWindow::printHelp()
{
    return printHelpText(shell());
}

bool MainWindow::closing()
{
    Settings::savePrefs(*shell().services().folders);
    shell().Quit();
    return true;
}
