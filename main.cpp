// starts Vantrell: the application object over the real services, then the event loop
#include "app/app.h"
#include "platform/qtservices.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrell"));
    QApplication::setOrganizationName(QStringLiteral("Tovek"));

    QtServices real;
    App app(real.services());
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &app, &App::Event_Close);
    app.start();
    return QApplication::exec();
}
