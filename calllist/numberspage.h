// the numbers page as drawn: shuffled call lists on a Graphics, and its picture as a JPEG file
#pragma once

#include <QImage>
#include <QString>
#include <functional>

class Graphics;

namespace NumbersPage
{

constexpr int Width = 612;
constexpr int Height = 792;
// The picture leaves out the foot of the page by this many pixels, whatever the scale.
constexpr int PictureCut = 40;

// Draws the heading, then blocks of the call list NoArray for the class size ClassSize,
// asking newNumbers for a fresh list before every block after the first, until the page is
// full; then the maker's web address. Leaves NoArray holding the last block.
void paint(Graphics &g, const QString &makerWebAddress, const std::function<void()> &newNumbers);

// The size in pixels of the page's picture at scaleFactor pixels per point.
QSize pictureSize(int scaleFactor);

// One painting of the page onto a white picture of pictureSize(scaleFactor).
QImage picture(int scaleFactor, const QString &makerWebAddress,
               const std::function<void()> &newNumbers);

// Writes image to path as JPEG at quality 100, replacing a file of that name only once the
// new one is complete. On failure returns false and says why in *error.
bool saveJpeg(const QImage &image, const QString &path, QString *error);

} // namespace NumbersPage
