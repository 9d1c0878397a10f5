// SPDX-License-Identifier: GPL-3.0-or-later
// starts Vantrell: the application object over the real services, then the event loop
#include "app/app.h"
#include "app/commandline.h"
#include "app/runningcopy.h"
#include "app/translations.h"
#include "platform/applicationicon.h"
#include "platform/focusframestyle.h"
#include "platform/qtservices.h"
#include "version.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    const QString id = QStringLiteral(VANTRELL_APP_ID);
    QApplication::setApplicationName(QStringLiteral("Vantrell"));
    QApplication::setApplicationVersion(QString::fromLatin1(AppVersion::LongVersion));
    QApplication::setOrganizationName(QStringLiteral("Tovek"));
    // Lets window managers and Wayland compositors match the windows to the desktop entry.
    QGuiApplication::setDesktopFileName(id);
    if (const std::optional<int> status = CommandLine::answer(argc, argv))
        return *status;
    // One copy per user: a later start brings the running one to the front, and ends.
    RunningCopy copy(QtFolders().Preferences(), RunningCopy::defaultRuntimeFolder());
    const RunningCopy::Start start = copy.start(RunningCopy::handOverOf(argc, argv));
    if (start == RunningCopy::Start::HandedOver)
        return 0;

    QApplication application(argc, argv);
    FocusFrameStyle::installWhereNeeded();
    Translations::install(QLocale::system());
    setApplicationIcon(id);

    QtServices real;
    if (start == RunningCopy::Start::Unanswered) {
        real.dialogs.MsgBox(RunningCopy::unansweredMessage(), copy.unansweredExplanation());
        return 1;
    }
    App app(real.services());
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &app, &App::saveSettings);
    app.start();
    copy.serve([&app](const auto &later) { return app.bringToFront(later.activationToken); });
    return QApplication::exec();
}
