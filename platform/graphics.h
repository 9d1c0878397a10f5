// SPDX-License-Identifier: GPL-3.0-or-later
// the drawing surface that the numbers page, the card sheets and the help pages all draw on
#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>

// Coordinates are points from the top-left of the canvas or the printable area; a text
// position is the left end of the text and its baseline. Font state carries across NextPage.
class Graphics
{
public:
    virtual ~Graphics() = default;

    void TextFont(const QString &family) { m_family = family; }
    QString TextFont() const { return m_family; }
    void TextSize(double points) { m_size = points; }
    double TextSize() const { return m_size; }
    void Bold(bool on) { m_bold = on; }
    bool Bold() const { return m_bold; }
    void ForeColor(const QColor &color) { m_color = color; }
    QColor ForeColor() const { return m_color; }
    // How far right of and below the origin the marks of the page reach, in points; empty
    // when not known. A printer whose printable area is smaller draws the page scaled down
    // about the origin until it fits; other surfaces draw it as it is. Set before the page's
    // first mark; like the font, it holds across NextPage.
    virtual void setPageExtent(const QSizeF &extent) { m_extent = extent; }
    QSizeF pageExtent() const { return m_extent; }

    // wrap 0 draws one line; otherwise lines break between words within wrap points and
    // a single word is never broken.
    virtual void DrawString(const QString &text, double x, double y, double wrap = 0) = 0;
    virtual void DrawRect(double x, double y, double width, double height) = 0;
    virtual void NextPage() = 0;

    // Ends the drawing. A print job goes to the printer here: false when the printer did not
    // take it, and *error (when given) then says why. Releasing a surface ends it too, but
    // tells nobody what became of the job.
    virtual bool end(QString *error = nullptr)
    {
        Q_UNUSED(error);
        return true;
    }

private:
    QString m_family = QStringLiteral("System");
    double m_size = 12;
    bool m_bold = false;
    QColor m_color = Qt::black;
    QSizeF m_extent;
};
