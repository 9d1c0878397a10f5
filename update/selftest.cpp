// the version window: the running version, and the button that checks for an update
#include "update/selftest.h"

selfTest::selfTest(App &app) : AppWindow(app)
{
    setWindowTitle(QStringLiteral("Self Test"));
    setContentSize(212, 102);
}
