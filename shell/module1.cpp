// SPDX-License-Identifier: GPL-3.0-or-later
// the call list and what the program knows of the screen, shared by the windows
#include "shell/module1.h"

#include "platform/services.h"
#include "settings/prefmodule.h"

#include <QCoreApplication>

namespace Module1
{

QVector<qint32> NoArray;
qint32 N = 0;
const Screen *MainScreen = nullptr;
qint32 ScaleFactor = 0;

bool refusesListSize(Dialogs &dialogs, qint32 classSize)
{
    if (acceptsListSize(classSize))
        return false;
    dialogs.MsgBox(QCoreApplication::translate(
                       "Module1", "A call list can be made for a class size from %1 to %2; "
                                  "the class size is now %3. Set it with the arrows (%4 to "
                                  "%5).")
                       .arg(LowestListSize)
                       .arg(HighestListSize)
                       .arg(classSize)
                       .arg(prefModule::LowestClassSize)
                       .arg(prefModule::HighestClassSize));
    return true;
}

} // namespace Module1
