// the about box: the product, its version and credits
#include "help/aboutbox.h"

AboutBox::AboutBox(App &app) : AppWindow(app)
{
    setWindowTitle(QStringLiteral("About..."));
    setContentSize(264, 258);
}
