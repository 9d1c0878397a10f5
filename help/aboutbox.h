// the about box: the product, its version and credits
#pragma once

#include "app/appwindow.h"

class AboutBox : public AppWindow
{
    Q_OBJECT
public:
    explicit AboutBox(App &app);
};
