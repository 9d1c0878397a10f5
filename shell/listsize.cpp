// SPDX-License-Identifier: GPL-3.0-or-later
// the class sizes a list of calls can be made for, and the refusal of any other
#include "shell/listsize.h"

#include "platform/services.h"
#include "settings/settings.h"

#include <QCoreApplication>

namespace ListSize
{

bool refuses(Dialogs &dialogs, qint32 classSize)
{
    if (accepts(classSize))
        return false;
    dialogs.MsgBox(QCoreApplication::translate(
                       "ListSize", "A call list can be made for a class size from %1 to %2; "
                                   "the class size is now %3. Set it with the arrows (%4 to "
                                   "%5).")
                       .arg(Lowest)
                       .arg(Highest)
                       .arg(classSize)
                       .arg(Settings::LowestClassSize)
                       .arg(Settings::HighestClassSize));
    return true;
}

} // namespace ListSize
