// the application: start-up and shut-down, the menu bars, command routing and the windows
#include "app/app.h"

#include "app/appwindow.h"
#include "app/menubars.h"
#include "app/module1.h"
#include "calllist/window1.h"
#include "cards/bingoprint.h"
#include "help/aboutbox.h"
#include "help/help.h"
#include "settings/prefmodule.h"
#include "update/selftest.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <cmath>

App::App(const Services &services, QObject *parent)
    : QObject(parent), m_services(services), m_quit([] { QCoreApplication::quit(); })
{
    // The application's default menu bar is the main window's; where the platform has a bar
    // of its own outside the windows, the same items show there too.
#ifdef Q_OS_MACOS
    m_defaultMenuBar = std::make_unique<QMenuBar>(nullptr);
    menuBar1().attachTo(m_defaultMenuBar.get());
#else
    menuBar1();
#endif

    m_handlers.insert(QStringLiteral("CheckforUpdateCheckNow"),
                      [this] { return CheckforUpdateCheckNow_Action(); });
    m_handlers.insert(QStringLiteral("HelpShow"), [this] { return HelpShow_Action(); });
    m_handlers.insert(QStringLiteral("HelpAbout"), [this] { return HelpAbout_Action(); });
    m_handlers.insert(QStringLiteral("BatchSizeBingoSheetsA"),
                      [this] { return BatchSizeBingoSheetsA_Action(); });
    m_handlers.insert(QStringLiteral("BatchSizeBingoSheet"),
                      [this] { return BatchSizeBingoSheet_Action(); });
    m_handlers.insert(QStringLiteral("BatchSizeBingoSheets"),
                      [this] { return BatchSizeBingoSheets_Action(); });
    m_handlers.insert(QStringLiteral("BatchSizeBingoSheetsB"),
                      [this] { return BatchSizeBingoSheetsB_Action(); });
    m_handlers.insert(QStringLiteral("BatchSizeBingoSheetsC"),
                      [this] { return BatchSizeBingoSheetsC_Action(); });
    m_handlers.insert(QStringLiteral("BatchSizeBingoSheetsD"),
                      [this] { return BatchSizeBingoSheetsD_Action(); });
    m_handlers.insert(QStringLiteral("FilePrintBingoCardBatch"),
                      [this] { return FilePrintBingoCardBatch_Action(); });
}

App::~App()
{
    // Windows still open, or closed but not yet deleted, go with the application: they hold
    // a reference to it.
    const auto made = m_made;
    for (const QPointer<AppWindow> &window : made)
        delete window.data();
}

void App::start()
{
    Event_Open();
    instance<Window1>();
}

void App::Event_Open()
{
    const Screen *screen = m_services.screen;
    Module1::MainScreen = (screen && screen->hasMainScreen()) ? screen : nullptr;
    // A screen that cannot be asked is taken as a standard display.
    Module1::ScaleFactor =
        Module1::MainScreen ? qMax(1, int(std::lround(Module1::MainScreen->backingScaleFactor())))
                            : 1;
    prefModule::loadPrefs(*m_services.folders);
}

void App::Event_Close()
{
    prefModule::savePrefs(*m_services.folders);
}

void App::Quit()
{
    if (m_quit)
        m_quit();
}

MenuBar1 &App::menuBar1()
{
    if (!m_menuBar1) {
        m_menuBar1 = std::make_unique<MenuBar1>();
        watch(*m_menuBar1);
    }
    return *m_menuBar1;
}

MenuBar2 &App::menuBar2()
{
    if (!m_menuBar2) {
        m_menuBar2 = std::make_unique<MenuBar2>();
        watch(*m_menuBar2);
    }
    return *m_menuBar2;
}

MenuBar3 &App::menuBar3()
{
    if (!m_menuBar3) {
        m_menuBar3 = std::make_unique<MenuBar3>();
        watch(*m_menuBar3);
        // The help window's Quit is the platform's quit command.
        connect(m_menuBar3->item(QStringLiteral("FileQuit")), &QAction::triggered, this,
                [this] { Quit(); });
    }
    return *m_menuBar3;
}

void App::watch(MenuBarModel &bar)
{
    connect(&bar, &MenuBarModel::chosen, this, [this](const QString &name, QAction *item) {
        if (name != QLatin1String("FileQuit"))
            route(name, frontmostWindow(item));
    });
}

static AppWindow *windowShowing(QAction *item)
{
    if (!item)
        return nullptr;
    for (QObject *shownIn : item->associatedObjects()) {
        if (auto *bar = qobject_cast<QMenuBar *>(shownIn)) {
            if (auto *window = qobject_cast<AppWindow *>(bar->window()))
                return window;
        } else if (auto *menu = qobject_cast<QMenu *>(shownIn)) {
            if (menu->menuAction() != item)
                if (AppWindow *window = windowShowing(menu->menuAction()))
                    return window;
        }
    }
    return nullptr;
}

AppWindow *App::frontmostWindow(QAction *item) const
{
    if (auto *active = qobject_cast<AppWindow *>(QApplication::activeWindow()))
        return active;
    return windowShowing(item);
}

bool App::route(const QString &itemName, AppWindow *frontmost)
{
    bool handled = false;
    if (frontmost && frontmost->hasMenuHandler(itemName)) {
        handled = true;
        if (frontmost->runMenuHandler(itemName))
            return true;
    }
    const auto appHandler = m_handlers.constFind(itemName);
    if (appHandler != m_handlers.constEnd()) {
        (*appHandler)();
        return true;
    }
    if (!handled && itemName.startsWith(QLatin1String("Edit"))) {
        serveEditItem(itemName);
        return true;
    }
    return handled;
}

namespace
{

void deleteSelection(QLineEdit *line)
{
    if (line->hasSelectedText())
        line->del();
}

template <typename Edit> void deleteSelection(Edit *edit)
{
    edit->textCursor().removeSelectedText();
}

// A text control does what the Edit item asks; a read-only one only gives (Qt's line edit
// would cut and delete even then).
template <typename Edit> void serveEdit(Edit *edit, const QString &itemName)
{
    if (itemName == QLatin1String("EditCopy"))
        edit->copy();
    else if (itemName == QLatin1String("EditSelectAll"))
        edit->selectAll();
    else if (edit->isReadOnly())
        return;
    else if (itemName == QLatin1String("EditUndo"))
        edit->undo();
    else if (itemName == QLatin1String("EditCut"))
        edit->cut();
    else if (itemName == QLatin1String("EditPaste"))
        edit->paste();
    else if (itemName == QLatin1String("EditClear"))
        deleteSelection(edit);
}

} // namespace

void App::serveEditItem(const QString &itemName)
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        serveEdit(line, itemName);
    else if (auto *text = qobject_cast<QTextEdit *>(focus))
        serveEdit(text, itemName);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        serveEdit(plain, itemName);
}

bool App::CheckforUpdateCheckNow_Action()
{
    instance<selfTest>()->Show();
    return false;
}

bool App::HelpShow_Action()
{
    instance<Help>()->Show();
    return false;
}

bool App::HelpAbout_Action()
{
    instance<AboutBox>()->Show();
    return false;
}

bool App::setBatchSize(int value)
{
    prefModule::BatchSize = value;
    markBatchSize(value);
    return true;
}

bool App::BatchSizeBingoSheet_Action()
{
    return setBatchSize(1);
}
bool App::BatchSizeBingoSheets_Action()
{
    return setBatchSize(5);
}
bool App::BatchSizeBingoSheetsA_Action()
{
    return setBatchSize(10);
}
bool App::BatchSizeBingoSheetsB_Action()
{
    return setBatchSize(20);
}
bool App::BatchSizeBingoSheetsC_Action()
{
    return setBatchSize(40);
}
bool App::BatchSizeBingoSheetsD_Action()
{
    return setBatchSize(60);
}

void App::markBatchSize(int value)
{
    bool offered = false;
    for (const BatchSizeItem &entry : BatchSizeItems)
        offered = offered || entry.value == value;
    if (!offered)
        return;
    for (const BatchSizeItem &entry : BatchSizeItems)
        menuBar1().item(QLatin1String(entry.name))->setChecked(entry.value == value);
}

bool App::FilePrintBingoCardBatch_Action()
{
    BingoPrint();
    return true;
}

void App::BingoPrint()
{
    runBingoCardBatch(*this);
}

void App::registerWindow(const QByteArray &className, AppWindow *window)
{
    m_windows.insert(className, window);
    m_made.removeAll(nullptr);
    m_made << window;
}

AppWindow *App::openWindow(const QByteArray &className) const
{
    return m_windows.value(className).data();
}

void App::forgetWindow(AppWindow *window)
{
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        if (it.value() == window || it.value().isNull())
            it = m_windows.erase(it);
        else
            ++it;
    }
}
