// SPDX-License-Identifier: GPL-3.0-or-later
// the application: start-up and shut-down, and the commands the application itself handles
#include "app/app.h"

#include "app/quitsignals.h"

#include "caller/callerwindow.h"
#include "calllist/mainwindow.h"
#include "calllist/numberspagewindow.h"
#include "cards/bingoprint.h"
#include "help/aboutbox.h"
#include "help/helpwindow.h"
#include "platform/checkedsave.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/listsize.h"
#include "shell/menubars.h"
#include "shell/menuitems.h"
#if VANTRELL_UPDATE_CHECK
#include "update/versionwindow.h"
#endif

#include <QApplication>
#include <QDir>

App::App(const Services &services, QObject *parent) : Shell(services, parent)
{
#if VANTRELL_UPDATE_CHECK
    AddMenuHandler(MenuItem::CheckforUpdateCheckNow, [this] { showVersionWindow(); });
#endif
    AddMenuHandler(MenuItem::HelpShow, [this] { showHelp(); });
    AddMenuHandler(MenuItem::HelpAbout, [this] { showAbout(); });
    for (const BatchSizeItem &entry : BatchSizeItems) {
        const int value = entry.value;
        AddMenuHandler(QLatin1String(entry.name), [this, value] { chooseBatchSize(value); });
    }
    AddMenuHandler(MenuItem::FilePrintBingoCardBatch, [this] { printCardBatch(); });
    AddMenuHandler(MenuItem::FileQuit, [this] { quitFromMenu(); });
    AddMenuHandler(MenuItem::FileBingoCaller, [this] { openCaller(); });
    m_pendingSave.setSingleShot(true);
    m_pendingSave.setInterval(SaveDelay);
    connect(&m_pendingSave, &QTimer::timeout, this, &App::saveSettings);
}

App::~App() = default;

void App::start()
{
    loadSettings();
    followRunEnds();
    instance<MainWindow>();
}

void App::followRunEnds()
{
    // Each change restarts the wait: holding an arrow down is one save, once it is let go. The
    // load above is no change to save.
    connect(&Settings::model(), &SettingsModel::changed, &m_pendingSave,
            qOverload<>(&QTimer::start));
    // A logout may end the process without a quit: the settings are saved while it asks.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &App::saveSettings);
    m_quitSignals = std::make_unique<QuitSignals>();
    connect(m_quitSignals.get(), &QuitSignals::received, this, &App::quitFromMenu);
}

void App::loadSettings()
{
    const Folders &folders = *services().folders;
    Settings::loadPrefs(folders);
    // What saves killed before their end left beside the game and the picture (the settings
    // load removes the settings' own).
    CheckedSave::removeLeftovers(CallerGame::filePath(folders));
    if (const QString desktop = folders.Desktop(); !desktop.isEmpty())
        CheckedSave::removeLeftovers(QDir(desktop).filePath(NumbersPageWindow::pictureFileName()));
}

void App::saveSettings()
{
    m_pendingSave.stop();
    Settings::savePrefs(*services().folders, services().dialogs);
}

bool App::bringToFront(const QString &activationToken)
{
    MainWindow *main = openInstance<MainWindow>();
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
void App::showVersionWindow()
{
    instance<VersionWindow>()->Show();
}
#endif

void App::showHelp()
{
    instance<HelpWindow>()->Show();
}

void App::showAbout()
{
    instance<AboutBox>()->Show();
}

void App::chooseBatchSize(int value)
{
    Settings::model().set(Settings::Key::BatchSize, value);
}

void App::printCardBatch()
{
    runBingoCardBatch(services(), Settings::ClassSize, Settings::BatchSize,
                      addresses().MakerWebAddress);
}

void App::quitFromMenu()
{
    // Closing the main window saves the settings and ends the run.
    if (MainWindow *main = openInstance<MainWindow>())
        main->close();
    else
        Quit();
}

void App::openCaller()
{
    if (!ListSize::refuses(*services().dialogs, Settings::ClassSize))
        instance<CallerWindow>()->Show();
}
