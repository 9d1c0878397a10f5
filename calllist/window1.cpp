// the main window: the class size, "Prepare List", the support page; closing it ends the run
#include "calllist/window1.h"

#include "app/app.h"
#include "app/menubars.h"
#include "app/module1.h"
#include "calllist/window2.h"
#include "help/helpprinting.h"
#include "platform/fonts.h"
#include "platform/shuffle.h"
#include "platform/updownarrows.h"
#include "settings/prefmodule.h"

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// The arrows stop at these two sizes, but a list can be made for anything from 1 to 999. A stored
// size of 150 is therefore shown and usable, though no upward click leads to it.
constexpr int LowestClassSize = 25;
constexpr int HighestClassSize = 99;
// Three-digit numbers still fit the page's columns.
constexpr int LowestListSize = 1;
constexpr int HighestListSize = 999;

} // namespace

Window1::Window1(App &app) : AppWindow(app)
{
    // The title bar shows no text: an empty title would make the platform show the
    // application's name instead, a blank one does not.
    setWindowTitle(QStringLiteral(" "));
    // Qt::CustomizeWindowHint turns off the default title bar controls, so each one wanted has to
    // be named. No maximize hint is given because the controls below have fixed positions and
    // would not follow a larger window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    attachMenuBar(app.menuBar1());
    // Every position below is counted in this 160 by 179 area. A change of width means moving the
    // controls too: "Prepare List" is centred only because 30 + 100 + 30 makes 160.
    setContentSize(160, 179);
    QWidget *content = centralWidget();

    m_UD = new UpDownArrows(content);
    m_UD->setObjectName(QStringLiteral("UD"));
    m_UD->setGeometry(52, 67, 13, 23);

    m_MaxNo = new QLineEdit(QStringLiteral("42"), content);
    m_MaxNo->setObjectName(QStringLiteral("MaxNo"));
    m_MaxNo->setGeometry(71, 66, 29, 25);
    // The arrow handlers read the limit check from this field's text, so nothing may be typed here
    // that ClassSize does not hold. The "42" above is replaced by the real size in Event_Open.
    m_MaxNo->setReadOnly(true);
    m_MaxNo->setAlignment(Qt::AlignCenter);
    m_MaxNo->setFont(namedFont(QStringLiteral("Helvetica Neue"), 0, true));
    m_MaxNo->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; }"));
    m_MaxNo->setAccessibleName(tr("Class Size"));

    m_StaticText1 = new QLabel(QStringLiteral("Class Size"), content);
    m_StaticText1->setObjectName(QStringLiteral("StaticText1"));
    m_StaticText1->setGeometry(28, 39, 100, 25);
    m_StaticText1->setFont(namedFont(QStringLiteral("System"), 0, true));

    m_MakeList = new QPushButton(QStringLiteral("Prepare List"), content);
    m_MakeList->setObjectName(QStringLiteral("MakeList"));
    m_MakeList->setGeometry(30, 106, 100, 20);
    m_MakeList->setFont(namedFont(QStringLiteral("System"), 0, true));
    m_MakeList->setAutoDefault(false);

    m_StaticText2 = new QLabel(QStringLiteral("Vantrell"), content);
    m_StaticText2->setObjectName(QStringLiteral("StaticText2"));
    m_StaticText2->setGeometry(30, 12, 100, 25);
    m_StaticText2->setFont(namedFont(QStringLiteral("System"), 16, true));

    m_Support = new QPushButton(QStringLiteral("Support Tovek"), content);
    m_Support->setObjectName(QStringLiteral("Support"));
    m_Support->setGeometry(20, 138, 120, 21);
    m_Support->setFont(namedFont(QStringLiteral("System"), 0, true));

    for (QLabel *label : {m_StaticText1, m_StaticText2}) {
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("QLabel { color: black; }"));
        label->setTextFormat(Qt::PlainText);
    }
    setTabOrder(m_MaxNo, m_MakeList);
    setTabOrder(m_MakeList, m_Support);

    setDefaultButton(m_Support);

    connect(m_UD, &UpDownArrows::up, this, [this] { UD_Up(m_UD); });
    connect(m_UD, &UpDownArrows::down, this, [this] { UD_Down(m_UD); });
    connect(m_MakeList, &QPushButton::clicked, this, [this] { MakeList_Action(m_MakeList); });
    connect(m_Support, &QPushButton::clicked, this, [this] { Support_Action(m_Support); });
    AddMenuHandlers();
}

void Window1::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("FilePrintHelp"), [this] { return FilePrintHelp_Action(); });
}

// Every change to ClassSize in this window has to be followed by this call, since the next arrow
// click judges the range by the text shown here.
void Window1::showClassSize()
{
    m_MaxNo->setText(QString::number(prefModule::ClassSize));
}

// The shown number is tested, the stored one changed, then shown again. At 98 a click gives 99; at
// 99 nothing changes. A size of 10 from the settings can still climb into the range.
void Window1::UD_Up(UpDownArrows *)
{
    if (prefModule::readNumber(m_MaxNo->text()) < HighestClassSize) {
        prefModule::ClassSize += 1;
        showClassSize();
    }
    m_MaxNo->update();
}

// Mirror of UD_Up: 26 goes to 25 and stays there. A size of 150 can be brought down step by step,
// while one already below 25 is left alone.
void Window1::UD_Down(UpDownArrows *)
{
    if (prefModule::readNumber(m_MaxNo->text()) > LowestClassSize) {
        prefModule::ClassSize -= 1;
        showClassSize();
    }
    m_MaxNo->update();
}

void Window1::UD_Open(UpDownArrows *)
{
    showClassSize();
}

void Window1::Event_Open()
{
    UD_Open(m_UD);
    app().markBatchSize(prefModule::BatchSize);
}

// Fills the shared Module1::NoArray with 1 to ClassSize and shuffles it in place, so a size of 30
// gives each number from 1 to 30 once. Window2 calls this again for its further blocks and must
// copy the array before each new shuffle.
void Window1::GetNewNumbers()
{
    // A negative size counts as 0 and leaves an empty array, as resize must not be given a
    // negative length.
    const qint32 size = qMax(0, prefModule::ClassSize);
    Module1::NoArray.resize(size);
    for (Module1::N = 0; Module1::N < size; ++Module1::N)
        Module1::NoArray[Module1::N] = Module1::N + 1;
    Shuffle(Module1::NoArray);
}

void Window1::MakeList_Action(QPushButton *)
{
    // Only a hand-edited settings file gets past the arrows' range; a list of millions
    // would freeze every repaint of the page, and one of fewer than one number is no list.
    if (prefModule::ClassSize < LowestListSize || prefModule::ClassSize > HighestListSize) {
        app().services().dialogs->MsgBox(
            QStringLiteral("A call list can be made for a class size from %1 to %2; the class "
                           "size is now %3. Set it with the arrows (%4 to %5).")
                .arg(LowestListSize)
                .arg(HighestListSize)
                .arg(prefModule::ClassSize)
                .arg(LowestClassSize)
                .arg(HighestClassSize));
        return;
    }
    if (Window2 *open = app().openInstance<Window2>())
        open->close();
    // This must run before the page is made: Window2's constructor copies NoArray as its first
    // block without shuffling it.
    GetNewNumbers();
    Window2 *page = app().instance<Window2>();
    // Placed by the content areas, frames aside: tops level, the page 10 right of this one.
    const QRect main = geometry();
    // With this window's content at x 100 and 160 wide, the page's content starts at x 270.
    page->setGeometry(QRect(QPoint(main.x() + main.width() + 10, main.y()), page->size()));
    page->Show();
}

void Window1::Support_Action(QPushButton *)
{
    app().services().browser->ShowURL(app().addresses().SupportPageAddress);
}

bool Window1::FilePrintHelp_Action()
{
    return printHelpText(app());
}

bool Window1::Event_Close()
{
    // The settings are written before the application is told to quit.
    prefModule::savePrefs(*app().services().folders);
    app().Quit();
    return true;
}
