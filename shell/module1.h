// the call list and what the program knows of the screen, shared by the windows
#pragma once

#include <QVector>
#include <QtGlobal>

class Screen;

namespace Module1
{

extern QVector<qint32> NoArray;  // the call list
extern qint32 N;                 // the list build's counter
extern const Screen *MainScreen; // null when there is no screen
extern qint32 ScaleFactor;       // device pixels per point, read once at start

} // namespace Module1
