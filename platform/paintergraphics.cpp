// SPDX-License-Identifier: GPL-3.0-or-later
// the drawing surface over a QPainter: a canvas or a picture, and the base of a print job's
#include "platform/paintergraphics.h"

#include "platform/fonts.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

namespace
{

bool drawsOnRaster(const QPainter *painter)
{
    return painter && painter->isActive() && painter->paintEngine()->type() == QPaintEngine::Raster;
}

// A page draws a few hundred distinct texts at most; a font with more than this is being fed
// ever new ones, and its texts (laid out or measured) start afresh rather than grow without
// end.
constexpr qsizetype MostCachedTexts = 2000;
// A surface draws in a handful of fonts; one that keeps asking for new ones starts its faces
// afresh rather than keep them all.
constexpr size_t MostFaces = 16;

} // namespace

QHash<QString, QStaticText> &PainterGraphics::TextCache::forFont(const QFont &font)
{
    return m_byFont[font.key()];
}

PainterGraphics::PainterGraphics(QPainter *painter) : m_painter(painter) {}

PainterGraphics::PainterGraphics(QPainter *painter, TextCache &cache) : m_painter(painter)
{
    if (drawsOnRaster(m_painter))
        m_cache = &cache;
}

QFont PainterGraphics::fontFor(const QString &family, double size, bool bold)
{
    return namedFont(family, qMax(1.0, size), bold);
}

QFont PainterGraphics::currentFont() const
{
    return face().font;
}

const PainterGraphics::Face &PainterGraphics::face() const
{
    if (m_current >= 0 && m_faces[m_current].matches(*this))
        return m_faces[m_current];
    m_painterHasFace = false;
    const auto found = std::find_if(m_faces.cbegin(), m_faces.cend(),
                                    [this](const Face &face) { return face.matches(*this); });
    m_current = found - m_faces.cbegin();
    if (found == m_faces.cend()) {
        if (m_faces.size() >= MostFaces) {
            m_faces.clear();
            m_current = 0;
        }
        const QFont font = fontFor(TextFont(), TextSize(), Bold());
        m_faces.push_back({TextFont(),
                           TextSize(),
                           Bold(),
                           font,
                           QFontMetricsF(font, m_painter ? m_painter->device() : nullptr),
                           {}});
    }
    return m_faces[m_current];
}

void PainterGraphics::applyFont()
{
    const Face &current = face();
    if (!m_painterHasFace) {
        m_painter->setFont(current.font);
        m_painterHasFace = true;
        // Keyed by the painter's own copy: drawStaticText lays a text out again whenever the
        // painter's font differs from the one it was laid out in.
        if (m_cache)
            m_layouts = &m_cache->forFont(m_painter->font());
    }
}

void PainterGraphics::applyPen()
{
    if (!m_penColor)
        m_painter->setBrush(Qt::NoBrush); // outlines, never filled
    if (m_penColor != ForeColor()) {
        m_painter->setPen(QPen(ForeColor(), 1));
        m_penColor = ForeColor();
    }
}

bool PainterGraphics::fitsOnOneLine(const QString &text, double wrap) const
{
    // Lines break only at spaces: a text without one is a single word, never broken.
    if (wrap <= 0 || !text.contains(QLatin1Char(' ')))
        return true;
    const Face &current = face();
    auto advance = current.advances.constFind(text);
    if (advance == current.advances.cend()) {
        if (current.advances.size() >= MostCachedTexts)
            current.advances.clear();
        advance = current.advances.insert(text, current.metrics.horizontalAdvance(text));
    }
    return *advance <= wrap;
}

QStringList PainterGraphics::wrapLines(const QString &text, double wrap) const
{
    if (fitsOnOneLine(text, wrap))
        return {text};
    const QFontMetricsF &metrics = face().metrics;
    QStringList lines;
    QString line;
    const QStringList words = text.split(QLatin1Char(' '));
    for (const QString &word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || metrics.horizontalAdvance(candidate) <= wrap) {
            line = candidate;
        } else {
            lines << line;
            line = word;
        }
    }
    lines << line;
    return lines;
}

void PainterGraphics::drawLine(const QString &text, double x, double baseline)
{
    const auto printable = [](QChar c) { return c.isPrint(); };
    if (!m_layouts || !std::all_of(text.cbegin(), text.cend(), printable)) {
        m_painter->drawText(QPointF(x, baseline), text);
        return;
    }
    auto laidOut = m_layouts->find(text);
    if (laidOut == m_layouts->end()) {
        if (m_layouts->size() >= MostCachedTexts)
            m_layouts->clear();
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform(), m_painter->font());
        laidOut = m_layouts->insert(text, layout);
    }
    // A laid-out text is placed by its top-left corner; its first baseline lies below that
    // by the ascent, and by the leading where the font has one.
    const QFontMetricsF &metrics = m_faces[m_current].metrics;
    m_painter->drawStaticText(
        QPointF(x, baseline - metrics.ascent() - qMax(0.0, metrics.leading())), *laidOut);
}

void PainterGraphics::DrawString(const QString &text, double x, double y, double wrap)
{
    applyFont();
    applyPen();
    // Nearly every text of a page is one line: drawn as it is, without a list of its lines.
    if (fitsOnOneLine(text, wrap)) {
        drawLine(text, x, y);
        return;
    }
    double baseline = y;
    for (const QString &line : wrapLines(text, wrap)) {
        drawLine(line, x, baseline);
        baseline += m_faces[m_current].metrics.lineSpacing();
    }
}

void PainterGraphics::DrawRect(double x, double y, double width, double height)
{
    applyPen();
    // The one-unit pen is centred on the path: inset by half a unit so that the outline
    // covers exactly x .. x + width and y .. y + height.
    m_painter->drawRect(QRectF(x + 0.5, y + 0.5, width - 1, height - 1));
}
