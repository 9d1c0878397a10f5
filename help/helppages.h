// SPDX-License-Identifier: GPL-3.0-or-later
// the help text on paper: a column of text page by page, each page with its number and a date stamp
#pragma once

#include <QSizeF>
#include <QString>

class Graphics;
class QDateTime;

// The footer's date stamp: the short time, ", ", the short date, in the user's formats.
QString helpDateStamp(const QDateTime &when);

// How far right and down a page's marks reach: the text column, and the footer with its
// descent (its baseline lies on the bottom edge of the smallest printable area the pages
// were made for).
QSizeF helpPageExtent(const QString &dateStamp);

// Draws text onto g in pages, each closed by its footer; a new page only while text remains,
// so no page is empty. g learns the pages' extent first. Returns the number of pages.
int printHelpPages(Graphics &g, const QString &text, const QString &dateStamp);
