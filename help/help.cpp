// the help window: the help text, and printing it
#include "help/help.h"

#include "app/app.h"
#include "app/menubars.h"

Help::Help(App &app) : AppWindow(app)
{
    setWindowTitle(QStringLiteral("Vantrell Help"));
    attachMenuBar(app.menuBar3());
    setContentSize(350, 397);
}
