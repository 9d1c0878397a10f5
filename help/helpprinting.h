// printing the help text, page by page, with a page number and a date stamp
#pragma once

class App;

// The one routine behind "Print Help" in the main window and in the help window.
bool printHelpText(App &app);
