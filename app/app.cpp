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
#include "platform/firstpaint.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/listsize.h"
#include "shell/menubars.h"
#include "shell/menuitems.h"
#include "words/wordlistinuse.h"
#if VANTRELL_UPDATE_CHECK
#include "update/versionwindow.h"
#endif

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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
    AddMenuHandler(MenuItem::FileOpenWordList, [this] { openWordList(); });
    AddMenuHandler(MenuItem::FileTimesTables, [this] { chooseTimesTables(); });
    AddMenuHandler(MenuItem::FileUseNumbers, [this] { useNumbers(); });
    m_pendingSave.setSingleShot(true);
    m_pendingSave.setInterval(SaveDelay);
    connect(&m_pendingSave, &QTimer::timeout, this, &App::saveSettings);
}

App::~App() = default;

void App::start()
{
    loadSettings();
    followRunEnds();
    // Once the main window shows, while the teacher reads it; not at all if it goes first.
    afterFirstPaint(instance<MainWindow>(), &CallerWindow::measureTypeAhead);
}

void App::followRunEnds()
{
    // Each change restarts the wait: holding an arrow down is one save, once it is let go. The
    // load above is no change to save.
    connect(&Settings::model(), &SettingsModel::changed, &m_pendingSave,
            qOverload<>(&QTimer::start));
    connect(&Settings::model(), &SettingsModel::textChanged, &m_pendingSave,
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
    QString error;
    QString explanation;
    if (!WordListInUse::instance().load(folders, &error, &explanation))
        services().dialogs->MsgBox(error, explanation);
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
                      addresses().MakerWebAddress, WordListInUse::instance().list());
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
    // A word list in use makes the game, whatever the class size.
    if (WordListInUse::instance().list() ||
        !ListSize::refuses(*services().dialogs, Settings::ClassSize))
        instance<CallerWindow>()->Show();
}

void App::openWordList()
{
    const QString previous = Settings::model().text(Settings::TextKey::WordList);
    const QString folder =
        QFileInfo(previous).isAbsolute() ? QFileInfo(previous).absolutePath() : QDir::homePath();
    const std::optional<QString> path = services().dialogs->OpenFile(
        tr("Open Word List"), folder, tr("Word lists (*.txt);;All files (*)"));
    if (!path)
        return;
    QString error;
    if (!WordListInUse::instance().open(*path, *services().folders, &error))
        services().dialogs->MsgBox(tr("The word list was not opened."), error);
}

void App::chooseTimesTables()
{
    const std::optional<QString> typed = services().dialogs->AskText(
        tr("Times Tables"), tr("Which times tables, from 1 to 12? For example 2-10, or 7."),
        QStringLiteral("2-10"));
    if (!typed)
        return;
    // "2-10", "2 to 10", "2 – 10" or one table alone.
    const QRegularExpression range(
        QStringLiteral("^\\s*(\\d{1,2})\\s*(?:(?:-|\u2013|to|bis)\\s*(\\d{1,2})\\s*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = range.match(*typed);
    QString error;
    std::optional<WordList> list;
    if (!match.hasMatch()) {
        error = tr("\"%1\" names no times tables: type two numbers from 1 to 12 with a dash "
                   "between them, or one.")
                    .arg(typed->trimmed());
    } else {
        const int lowest = match.captured(1).toInt();
        const int highest = match.captured(2).isEmpty() ? lowest : match.captured(2).toInt();
        list = WordLists::timesTables(lowest, highest, &error);
    }
    if (list && WordListInUse::instance().use(*list, list->title, *services().folders, &error))
        return;
    services().dialogs->MsgBox(tr("The times tables were not chosen."), error);
}

void App::useNumbers()
{
    WordListInUse::instance().useNumbers(*services().folders);
}
