// the help window: the help text, and printing it
#pragma once

#include "app/appwindow.h"

class Help : public AppWindow
{
    Q_OBJECT
public:
    explicit Help(App &app);
};
