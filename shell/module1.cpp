// the call list and what the program knows of the screen, shared by the windows
#include "shell/module1.h"

namespace Module1
{

QVector<qint32> NoArray;
qint32 N = 0;
const Screen *MainScreen = nullptr;
qint32 ScaleFactor = 0;

} // namespace Module1
