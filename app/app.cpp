// SPDX-License-Identifier: GPL-3.0-or-later
// the application: start-up and shut-down, and the commands the application itself handles
#include "app/app.h"

#include "caller/callerwindow.h"
#include "calllist/mainwindow.h"
#include "cards/bingoprint.h"
#include "help/aboutbox.h"
#include "help/helpwindow.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/listsize.h"
#include "shell/menubars.h"
#include "shell/menuitems.h"
#if VANTRELL_UPDATE_CHECK
#include "update/versionwindow.h"
#endif

App::App(const Services &services, QObject *parent) : Shell(services, parent)
{
#if VANTRELL_UPDATE_CHECK
    AddMenuHandler(MenuItem::CheckforUpdateCheckNow,
                   [this] { return CheckforUpdateCheckNow_Action(); });
#endif
    AddMenuHandler(MenuItem::HelpShow, [this] { return HelpShow_Action(); });
    AddMenuHandler(MenuItem::HelpAbout, [this] { return HelpAbout_Action(); });
    for (const BatchSizeItem &entry : BatchSizeItems) {
        const int value = entry.value;
        AddMenuHandler(QLatin1String(entry.name), [this, value] { return chooseBatchSize(value); });
    }
    AddMenuHandler(MenuItem::FilePrintBingoCardBatch,
                   [this] { return FilePrintBingoCardBatch_Action(); });
    AddMenuHandler(MenuItem::FileQuit, [this] { return FileQuit_Action(); });
    AddMenuHandler(MenuItem::FileBingoCaller, [this] { return FileBingoCaller_Action(); });
}

void App::start()
{
    Event_Open();
    instance<MainWindow>();
}

void App::Event_Open()
{
    Settings::loadPrefs(*services().folders);
}

void App::Event_Close()
{
    // The last save of the run: one that fails says so.
    Settings::savePrefs(*services().folders, services().dialogs);
}

#if VANTRELL_UPDATE_CHECK
bool App::CheckforUpdateCheckNow_Action()
{
    instance<VersionWindow>()->Show();
    return false;
}
#endif

bool App::HelpShow_Action()
{
    instance<HelpWindow>()->Show();
    return false;
}

bool App::HelpAbout_Action()
{
    instance<AboutBox>()->Show();
    return false;
}

bool App::chooseBatchSize(int value)
{
    Settings::model().set(Settings::Key::BatchSize, value);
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
    if (MainWindow *main = openInstance<MainWindow>())
        main->close();
    else
        Quit();
    return true;
}

bool App::FileBingoCaller_Action()
{
    if (!ListSize::refuses(*services().dialogs, Settings::ClassSize))
        instance<CallerWindow>()->Show();
    return true;
}

void App::BingoPrint()
{
    runBingoCardBatch(services(), Settings::ClassSize, Settings::BatchSize,
                      addresses().MakerWebAddress);
}
