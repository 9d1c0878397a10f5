// starts Vantrell: the application object over the real services, then the event loop
#include "app/app.h"
#include "app/commandline.h"
#include "app/translations.h"
#include "platform/qtservices.h"
#include "version.h"

#include <QApplication>
#include <QIcon>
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
    // The installed theme icon when there is one; run from the build folder, the built-in copy.
    QIcon builtIn;
    for (int size : {16, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(id));
    QApplication::setWindowIcon(QIcon::fromTheme(id, builtIn));

    QtServices real;
    App app(real.services());
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &app, &App::Event_Close);
    app.start();
    return QApplication::exec();
}
