// SPDX-License-Identifier: GPL-3.0-or-later
// the block printer: a text laid out at a column width, drawn onto a surface block by block
#pragma once

#include <QString>
#include <QVector>

class Graphics;

class StyledTextPrinter
{
public:
    // The text is laid out once, at width, in the font the surface has now; lines end at
    // CR, LF or CR LF. Blocks draw in the surface's font of the moment, so the caller keeps
    // it the same for every block.
    StyledTextPrinter(const QString &text, Graphics &surface, double width);

    // Draws the next lines that fit between y and y + height, never a part of a line. A
    // line taller than the whole block is still drawn, alone, so that printing always
    // moves on.
    void DrawBlock(double x, double y, double height);
    // True once every line has been drawn.
    bool atEnd() const { return m_next >= m_lines.size(); }

    struct Line {
        QString text;
        double top = 0; // from the top of the laid-out text
        double height = 0;
        double ascent = 0;
    };
    const QVector<Line> &lines() const { return m_lines; }
    // The line the next block starts with.
    int nextLine() const { return m_next; }

private:
    Graphics &m_surface;
    QVector<Line> m_lines;
    int m_next = 0;
};
