// printing the help text, page by page, with a page number and a date stamp
#pragma once

#include <QString>

class App;
class QDateTime;

// The one routine behind "Print Help" in the main window and in the help window. Always
// reports the command handled.
bool printHelpText(App &app);

// The footer's date stamp: the short time, ", ", the short date, in the user's formats.
QString helpDateStamp(const QDateTime &when);
