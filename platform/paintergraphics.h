// the drawing surface over a QPainter: a canvas or a picture, and the base of a print job's
#pragma once

#include "platform/graphics.h"

#include <QFont>
#include <QStringList>

class QPainter;

class PainterGraphics : public Graphics
{
public:
    explicit PainterGraphics(QPainter *painter);

    void DrawString(const QString &text, double x, double y, double wrap = 0) override;
    void DrawRect(double x, double y, double width, double height) override;
    // A canvas or a picture has one page only: nothing happens.
    void NextPage() override {}

    // The font the surface draws with now: sized in surface units, so that a 16-point font
    // is 16 units high whatever the device's resolution.
    QFont currentFont() const;
    // How DrawString splits text at the given wrap width, for the current font.
    QStringList wrapLines(const QString &text, double wrap) const;

    static QFont fontFor(const QString &family, double size, bool bold);

private:
    void applyState();
    QPainter *m_painter;
};
