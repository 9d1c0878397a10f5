// SPDX-License-Identifier: GPL-3.0-or-later
// the small windows' fixed layouts grown with the interface font: no caption clipped at a larger
// font, the design's proportions kept
#include "shell/fontgrowth.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWidget>
#include <cmath>

namespace FontGrowth
{

namespace
{

// A font given in pixels grows with the layout; one in points is the interface's, and is what
// the layout grows for.
bool grows(const QFont &font)
{
    return font.pixelSize() > 0;
}

// Room the control keeps around its text, across and down: its frame and the style's margins.
QSizeF paddingOf(const QWidget &control)
{
    QStyle *style = control.style();
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.rect = QRect(QPoint(0, 0), control.size());
        const QRect text = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // Half a character on either side, so that a caption never touches the frame.
        const double air = QFontMetricsF(control.font()).averageCharWidth();
        return QSizeF(control.width() - text.width() + air, control.height() - text.height());
    }
    if (const auto *field = qobject_cast<const QLineEdit *>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = QRect(QPoint(0, 0), control.size());
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect text = style->subElementRect(QStyle::SE_LineEditContents, &option, field);
        // QLineEdit keeps 2 pixels of its own across and 1 down on each side of the text.
        const QMargins margins = field->textMargins();
        return QSizeF(control.width() - text.width() + 4 + margins.left() + margins.right(),
                      control.height() - text.height() + 2 + margins.top() + margins.bottom());
    }
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        const QRect text = label->contentsRect();
        const int margin = 2 * label->margin();
        return QSizeF(control.width() - text.width() + margin,
                      control.height() - text.height() + margin);
    }
    return QSizeF();
}

// The lines the control shows, each to be whole on its line.
QStringList linesOf(const QWidget &control)
{
    QStringList texts;
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        texts << button->text();
    else if (const auto *label = qobject_cast<const QLabel *>(&control))
        texts << label->text().split(QLatin1Char('\n'));
    else if (const auto *field = qobject_cast<const QLineEdit *>(&control))
        texts << field->text() << control.property(WidestTexts).toStringList();
    for (QString &text : texts)
        text.remove(QLatin1Char('&'));
    return texts;
}

// What the control needs of its width and height against what the design gives it.
double needOf(const QWidget &control)
{
    const QStringList lines = linesOf(control);
    if (lines.isEmpty() || control.width() <= 0 || control.height() <= 0)
        return 1;
    const QFontMetricsF metrics(control.font());
    double widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // A label shows its lines one under the other; the others show one.
    const bool stacked = qobject_cast<const QLabel *>(&control) != nullptr;
    const double tall =
        stacked && lines.size() > 1 ? lines.size() * metrics.lineSpacing() : metrics.height();
    const QSizeF padding = paddingOf(control);
    return qMax((widest + padding.width()) / control.width(),
                (tall + padding.height()) / control.height());
}

int scaled(int value, double factor)
{
    return int(std::lround(value * factor));
}

} // namespace

double factorFor(const QWidget &block)
{
    double factor = double(QFontInfo(block.font()).pixelSize()) / DesignFontPixels;
    for (const QWidget *control : block.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!grows(control->font()))
            factor = qMax(factor, needOf(*control));
    return qMax(1.0, factor);
}

void scale(QWidget &block, double factor)
{
    if (factor == 1)
        return;
    for (QWidget *control : block.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Edges scaled, not sizes, so that controls that met still meet.
        const QRect designed = control->geometry();
        const QPoint topLeft(scaled(designed.left(), factor), scaled(designed.top(), factor));
        const QPoint end(scaled(designed.left() + designed.width(), factor),
                         scaled(designed.top() + designed.height(), factor));
        control->setGeometry(QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())));
        QFont font = control->font();
        if (grows(font)) {
            font.setPixelSize(qMax(1, scaled(font.pixelSize(), factor)));
            control->setFont(font);
        }
    }
}

} // namespace FontGrowth
