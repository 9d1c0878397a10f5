// the drawing surface over a QPainter: canvas, picture or printer
#include "platform/paintergraphics.h"

#include "platform/fonts.h"

#include <QPainter>
#include <QPrinter>

PainterGraphics::PainterGraphics(QPainter *painter, QPrinter *printer)
    : m_painter(painter), m_printer(printer)
{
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
    if (!m_face || m_face->family != TextFont() || m_face->size != TextSize() ||
        m_face->bold != Bold()) {
        const QFont font = fontFor(TextFont(), TextSize(), Bold());
        m_face = Face{TextFont(), TextSize(), Bold(), font,
                      QFontMetricsF(font, m_painter ? m_painter->device() : nullptr)};
        m_painterHasFace = false;
    }
    return *m_face;
}

void PainterGraphics::applyFont()
{
    const Face &current = face();
    if (!m_painterHasFace) {
        m_painter->setFont(current.font);
        m_painterHasFace = true;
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

QStringList PainterGraphics::wrapLines(const QString &text, double wrap) const
{
    // Lines break only at spaces: a text without one is a single word, never broken.
    if (wrap <= 0 || !text.contains(QLatin1Char(' ')))
        return {text};
    const QFontMetricsF &metrics = face().metrics;
    if (metrics.horizontalAdvance(text) <= wrap)
        return {text};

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

void PainterGraphics::DrawString(const QString &text, double x, double y, double wrap)
{
    applyFont();
    applyPen();
    double baseline = y;
    for (const QString &line : wrapLines(text, wrap)) {
        m_painter->drawText(QPointF(x, baseline), line);
        baseline += m_face->metrics.lineSpacing();
    }
}

void PainterGraphics::DrawRect(double x, double y, double width, double height)
{
    applyPen();
    // The one-unit pen is centred on the path: inset by half a unit so that the outline
    // covers exactly x .. x + width and y .. y + height.
    m_painter->drawRect(QRectF(x + 0.5, y + 0.5, width - 1, height - 1));
}

void PainterGraphics::NextPage()
{
    if (m_printer)
        m_printer->newPage();
}
