// SPDX-License-Identifier: GPL-3.0-or-later
// the block printer: a text laid out at a column width, drawn onto a surface block by block
#include "help/styledtextprinter.h"

#include "platform/graphics.h"
#include "platform/paintergraphics.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

StyledTextPrinter::StyledTextPrinter(const QString &text, Graphics &surface, double width)
    : m_surface(surface)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QTextDocument document;
    document.setDocumentMargin(0);
    // Measured in the same font, sized in surface units, that the surface will draw with.
    document.setDefaultFont(
        PainterGraphics::fontFor(surface.TextFont(), surface.TextSize(), surface.Bold()));
    QTextOption option = document.defaultTextOption();
    // Lines break between words only; a word wider than the column stays whole.
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setPlainText(plain);
    document.setTextWidth(width);

    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double blockTop = layout->blockBoundingRect(block).top();
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            m_lines.append({block.text().mid(line.textStart(), line.textLength()),
                            blockTop + line.y(), line.height(), line.ascent()});
        }
    }
}

void StyledTextPrinter::DrawBlock(double x, double y, double height)
{
    if (atEnd())
        return;
    const double blockTop = m_lines[m_next].top;
    const int first = m_next;
    while (m_next < m_lines.size()) {
        const Line &line = m_lines[m_next];
        if (m_next > first && line.top + line.height - blockTop > height)
            break;
        // An empty line only takes its room.
        if (!line.text.isEmpty())
            m_surface.DrawString(line.text, x, y + (line.top - blockTop) + line.ascent, 0);
        ++m_next;
    }
}
