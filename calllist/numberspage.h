// SPDX-License-Identifier: GPL-3.0-or-later
// the numbers page as drawn: shuffled call lists on a Graphics, and its picture as a JPEG file
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class Graphics;

namespace NumbersPage
{

constexpr int Width = 612;
constexpr int Height = 792;
// The picture leaves out the foot of the page by this many pixels, whatever the scale.
constexpr int PictureCut = 40;

// Gives the call list of the next block, the first block's included: asked once per block,
// in order.
using ListSource = std::function<QVector<qint32>()>;

// How many blocks of call lists a page for classSize holds.
int blockCount(qint32 classSize);
// A fresh shuffle of 1 to classSize for each of the page's blocks, in order.
QVector<QVector<qint32>> makeLists(qint32 classSize);

// The line above the lists.
QString heading(qint32 classSize);

// The page as words, for a screen reader: the heading, then each list's numbers in order, one
// list to a line, each as many numbers as its block shows.
QString text(qint32 classSize, const QVector<QVector<qint32>> &lists);

// How far right and down the marks of a page for classSize reach: the heading, the last
// column's widest number, the lowest row and the web address below it, descent included.
// Not the page's 612 x 792, whose right and bottom edges are only the window's: a page that
// fits a printer's printable area prints as it is shown.
QSizeF extent(qint32 classSize, const QString &makerWebAddress);

// Draws the heading for classSize, then blocks of call lists from nextList until the page is
// full, then the maker's web address. A block shows at most classSize numbers of its list;
// a shorter list leaves the rest of its block empty. g learns the page's extent first.
void paint(Graphics &g, qint32 classSize, const QString &makerWebAddress,
           const ListSource &nextList);

// The page for a word list: its calls, shuffled, numbered down columns below a heading that
// names the list. The text is as large as lets every call fit the page on one line of its
// column, from the numbers' size down to WordsSmallestSize; a call too long even then is cut
// short with an ellipsis. calls are what the caller reads: a clue, or the entry itself.
inline constexpr double WordsSmallestSize = 7;
QString wordsHeading(const QString &title);
QString wordsText(const QString &title, const QStringList &calls);
QSizeF wordsExtent(const QString &title, const QStringList &calls, const QString &makerWebAddress);
void paintWords(Graphics &g, const QString &title, const QStringList &calls,
                const QString &makerWebAddress);

// The size in pixels of the page's picture at scaleFactor pixels per point.
QSize pictureSize(int scaleFactor);

// One painting of the page onto a white picture of pictureSize(scaleFactor).
QImage picture(int scaleFactor, qint32 classSize, const QString &makerWebAddress,
               const ListSource &nextList);
// The same for any page draw paints.
QImage picture(int scaleFactor, const std::function<void(Graphics &)> &draw);

// Writes image to path as JPEG at quality 100 through CheckedSave::save: a file of that name is
// replaced only once the new one is complete. On failure returns false and says why in *error.
bool saveJpeg(const QImage &image, const QString &path, QString *error);

} // namespace NumbersPage
