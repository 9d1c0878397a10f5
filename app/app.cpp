// SPDX-License-Identifier: GPL-3.0-or-later
// the application: start-up and shut-down, and the commands the application itself handles
#include "app/app.h"

#include "caller/callerwindow.h"
#include "calllist/window1.h"
#include "cards/bingoprint.h"
#include "help/aboutbox.h"
#include "help/help.h"
#include "settings/prefmodule.h"
#include "shell/menubars.h"
#include "shell/module1.h"
#if VANTRELL_UPDATE_CHECK
#include "update/selftest.h"
#endif

#include <QApplication>
#include <cmath>

App::App(const Services &services, QObject *parent) : Shell(services, parent)
{
#if VANTRELL_UPDATE_CHECK
    AddMenuHandler(QStringLiteral("CheckforUpdateCheckNow"),
                   [this] { return CheckforUpdateCheckNow_Action(); });
#endif
    AddMenuHandler(QStringLiteral("HelpShow"), [this] { return HelpShow_Action(); });
    AddMenuHandler(QStringLiteral("HelpAbout"), [this] { return HelpAbout_Action(); });
    for (const BatchSizeItem &entry : BatchSizeItems) {
        const int value = entry.value;
        AddMenuHandler(QLatin1String(entry.name), [this, value] { return chooseBatchSize(value); });
    }
    AddMenuHandler(QStringLiteral("FilePrintBingoCardBatch"),
                   [this] { return FilePrintBingoCardBatch_Action(); });
    AddMenuHandler(QStringLiteral("FileQuit"), [this] { return FileQuit_Action(); });
    AddMenuHandler(QStringLiteral("FileBingoCaller"), [this] { return FileBingoCaller_Action(); });
}

void App::start()
{
    Event_Open();
    instance<Window1>();
}

void App::Event_Open()
{
    const Screen *screen = services().screen;
    Module1::MainScreen = (screen && screen->hasMainScreen()) ? screen : nullptr;
    // A screen that cannot be asked is taken as a standard display.
    Module1::ScaleFactor =
        Module1::MainScreen ? qMax(1, int(std::lround(Module1::MainScreen->backingScaleFactor())))
                            : 1;
    prefModule::loadPrefs(*services().folders);
}

void App::Event_Close()
{
    // The last save of the run: one that fails says so.
    prefModule::savePrefs(*services().folders, services().dialogs);
}

bool App::bringToFront(const QString &activationToken)
{
    Window1 *main = openInstance<Window1>();
    if (!main || !main->isVisible())
        return false;
    // Qt's Wayland windows take the token from the environment when they ask to be activated.
    if (!activationToken.isEmpty() &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    if (main->isMinimized())
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    // A modal dialog keeps the main window from taking input: it is what the teacher must see.
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = main;
    front->show();
    front->raise();
    front->activateWindow();
    return true;
}

#if VANTRELL_UPDATE_CHECK
bool App::CheckforUpdateCheckNow_Action()
{
    instance<selfTest>()->Show();
    return false;
}
#endif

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

bool App::chooseBatchSize(int value)
{
    prefModule::BatchSize = value;
    markBatchSize(value);
    return true;
}

bool App::FilePrintBingoCardBatch_Action()
{
    BingoPrint();
    return true;
}

bool App::FileQuit_Action()
{
    // Closing the main window saves the settings and ends the run.
    if (Window1 *main = openInstance<Window1>())
        main->close();
    else
        Quit();
    return true;
}

bool App::FileBingoCaller_Action()
{
    if (!Module1::refusesListSize(*services().dialogs, prefModule::ClassSize))
        instance<CallerWindow>()->Show();
    return true;
}

void App::BingoPrint()
{
    runBingoCardBatch(services(), prefModule::ClassSize, prefModule::BatchSize,
                      addresses().MakerWebAddress);
}
