// the version window: the running version, and the button that checks for an update
#pragma once

#include "app/appwindow.h"

class selfTest : public AppWindow
{
    Q_OBJECT
public:
    explicit selfTest(App &app);
};
