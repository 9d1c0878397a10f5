// SPDX-License-Identifier: GPL-3.0-or-later
// the drawing surface over a QPainter: a canvas or a picture, and the base of a print job's
#pragma once

#include "platform/graphics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QStringList>
#include <optional>
#include <vector>

class QPainter;

class PainterGraphics : public Graphics
{
public:
    // Texts laid out once and drawn again as they are. A surface that paints the same strings
    // paint after paint keeps one beside its device and hands it to each PainterGraphics.
    class TextCache
    {
    private:
        friend class PainterGraphics;
        // The texts of one font. Valid until the next call: a new font may move the others.
        QHash<QString, QStaticText> &forFont(const QFont &font);
        QHash<QString, QHash<QString, QStaticText>> m_byFont; // by QFont::key()
    };

    explicit PainterGraphics(QPainter *painter);
    // A screen or picture surface whose laid-out texts outlive this paint.
    PainterGraphics(QPainter *painter, TextCache &cache);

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
    // A font of the text state and its metrics on this device. Qt looks a face up anew for
    // every QFont it is given, and a page draws hundreds of strings in a handful of fonts
    // that take turns: each is built once and kept.
    struct Face {
        bool matches(const Graphics &state) const
        {
            return size == state.TextSize() && bold == state.Bold() && family == state.TextFont();
        }
        QString family;
        double size = 0;
        bool bold = false;
        QFont font;
        QFontMetricsF metrics{QFont()};
        // Whole texts measured for wrapping: a card sheet's heading and credit lines come
        // again on every page, and measuring one costs about as much as drawing it.
        mutable QHash<QString, qreal> advances;
    };
    const Face &face() const;
    // Whether DrawString draws text as one line at that wrap width, for the current font.
    bool fitsOnOneLine(const QString &text, double wrap) const;
    void applyFont();
    void applyPen();
    void drawLine(const QString &text, double x, double baseline);

    QPainter *m_painter;
    mutable std::vector<Face> m_faces;
    mutable qsizetype m_current = -1; // in m_faces, the face of the text state
    // Whether the painter has the current face; QPainter takes every setFont as a change.
    mutable bool m_painterHasFace = false;
    std::optional<QColor> m_penColor;
    // Laying a text out costs more than drawing it once, so only a surface that keeps its
    // texts between paints lays them out; and only onto raster devices, since a PDF lays out
    // anew whatever it is given.
    TextCache *m_cache = nullptr;
    QHash<QString, QStaticText> *m_layouts = nullptr; // m_cache's, for the painter's font
};
