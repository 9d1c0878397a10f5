// the drawing surface over a QPainter: a canvas or a picture, and the base of a print job's
#include "platform/paintergraphics.h"

#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QPainter>

PainterGraphics::PainterGraphics(QPainter *painter) : m_painter(painter) {}

QFont PainterGraphics::fontFor(const QString &family, double size, bool bold)
{
    return namedFont(family, qMax(1.0, size), bold);
}

QFont PainterGraphics::currentFont() const
{
    return fontFor(TextFont(), TextSize(), Bold());
}

void PainterGraphics::applyState()
{
    m_painter->setFont(currentFont());
    m_painter->setPen(QPen(ForeColor(), 1));
    m_painter->setBrush(Qt::NoBrush);
}

QStringList PainterGraphics::wrapLines(const QString &text, double wrap) const
{
    if (wrap <= 0)
        return {text};
    const QFontMetricsF metrics(currentFont(), m_painter ? m_painter->device() : nullptr);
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
    applyState();
    const QFontMetricsF metrics(m_painter->font(), m_painter->device());
    double baseline = y;
    for (const QString &line : wrapLines(text, wrap)) {
        m_painter->drawText(QPointF(x, baseline), line);
        baseline += metrics.lineSpacing();
    }
}

void PainterGraphics::DrawRect(double x, double y, double width, double height)
{
    applyState();
    // The one-unit pen is centred on the path: inset by half a unit so that the outline
    // covers exactly x .. x + width and y .. y + height.
    m_painter->drawRect(QRectF(x + 0.5, y + 0.5, width - 1, height - 1));
}
