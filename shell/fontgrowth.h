// SPDX-License-Identifier: GPL-3.0-or-later
// the small windows' fixed layouts grown with the interface font: no caption clipped at a larger
// font, the design's proportions kept
#pragma once

class QWidget;

// A window's block of controls is laid out in pixels for an interface font of DesignFontPixels.
// A larger font (a desktop setting, a low-vision user's choice) would clip its captions: the
// whole block then grows by one factor, positions, sizes and the fonts given in pixels alike,
// so that it keeps its proportions, its headings stay larger than its labels, and every caption
// fits whole. At the design's font or a smaller one nothing changes.
namespace FontGrowth
{

// The interface font the layouts were made for: 9 points at 96 dots an inch, Debian's standard.
inline constexpr int DesignFontPixels = 12;

// The factor block's controls, placed as designed, must grow by for what they show in their
// fonts now: at least the interface font's size against the design's, and enough for each
// label's lines, each button's caption and each field's widest number. Never below 1.
double factorFor(const QWidget &block);

// Multiplies the geometry of block's controls by factor, and the size of each font given in
// pixels; the block's own size is the caller's (AppWindow::growWithFont).
void scale(QWidget &block, double factor);

// A field's texts beyond the one it holds, that its width is made for too: a QStringList in
// this property of the field.
inline constexpr char WidestTexts[] = "fontGrowthWidestTexts";

} // namespace FontGrowth
