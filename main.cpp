// SPDX-License-Identifier: GPL-3.0-or-later
// starts Vantrell: the application object over the real services, then the event loop
#include "app/app.h"
#include "app/commandline.h"
#include "app/translations.h"
#include "platform/applicationicon.h"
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

    QApplication application(argc, argv);
    Translations::install(QLocale::system());
    setApplicationIcon(id);

    QtServices real;
    App app(real.services());
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &app, &App::Event_Close);
    app.start();
    return QApplication::exec();
}
