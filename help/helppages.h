// the help text on paper: a column of text page by page, each page with its number and a date stamp
#pragma once

#include <QString>

class Graphics;
class QDateTime;

// The footer's date stamp: the short time, ", ", the short date, in the user's formats.
QString helpDateStamp(const QDateTime &when);

// Draws text onto g in pages, each closed by its footer; a new page only while text remains,
// so no page is empty. Returns the number of pages.
int printHelpPages(Graphics &g, const QString &text, const QString &dateStamp);
