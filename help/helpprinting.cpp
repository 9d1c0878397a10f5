// printing the help text, page by page, with a page number and a date stamp
#include "help/helpprinting.h"

bool printHelpText(App &)
{
    // Not built yet.
    return true;
}
