// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's board: every number of the game in rows of ten, the called ones lit
#include "caller/callerboard.h"

#include "caller/callercolours.h"
#include "caller/callerlayout.h"
#include "platform/fonts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

// One number of the board. A widget of its own, so that a call repaints one cell and a
// screen reader finds each number with its state.
class BoardCell : public QWidget
{
    Q_OBJECT
public:
    BoardCell(qint32 number, QWidget *parent) : QWidget(parent), m_text(QString::number(number))
    {
        setAccessibleName(m_text);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

    bool lit() const { return m_lit; }
    void setLit(bool lit)
    {
        if (lit == m_lit)
            return;
        m_lit = lit;
        update();
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    void setLatest(bool latest)
    {
        if (latest != m_latest) {
            m_latest = latest;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), parentWidget()->palette().window());
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = CallerLayout::boardCellBox(QRectF(rect()));
        const qreal radius = box.height() * 0.14;
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_lit ? CallerColours::Called : CallerColours::UncalledFill);
        painter.drawRoundedRect(box, radius, radius);
        if (m_latest) {
            const qreal edge = CallerLayout::boardRingWidth(QRectF(rect()));
            painter.setPen(QPen(CallerColours::LatestEdge, edge));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2), radius,
                                    radius);
        }
        painter.setPen(m_lit ? CallerColours::CalledText : CallerColours::UncalledText);
        painter.drawText(box, Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    bool m_lit = false;
    bool m_latest = false;
};

namespace
{

// Each cell reads as a check box that is checked when its number has been called.
class BoardCellAccessible : public QAccessibleWidget
{
public:
    explicit BoardCellAccessible(BoardCell *cell) : QAccessibleWidget(cell, QAccessible::CheckBox)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = static_cast<const BoardCell *>(widget())->lit();
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface *boardCellAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("BoardCell"))
        return new BoardCellAccessible(static_cast<BoardCell *>(object));
    return nullptr;
}

} // namespace

CallerBoard::CallerBoard(QWidget *parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(boardCellAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(tr("Board"));
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setFont(namedFont(QStringLiteral("Helvetica"), 0, true));
}

void CallerBoard::setClassSize(qint32 classSize)
{
    for (BoardCell *cell : m_cells)
        delete cell;
    m_cells.clear();
    m_latest = 0;
    m_cells.reserve(size_t(qMax(0, classSize)));
    for (qint32 number = 1; number <= classSize; ++number) {
        auto *cell = new BoardCell(number, this);
        cell->show();
        m_cells.push_back(cell);
    }
    placeCells();
}

void CallerBoard::setLit(qint32 number, bool lit)
{
    if (number >= 1 && number <= classSize())
        m_cells[size_t(number - 1)]->setLit(lit);
}

void CallerBoard::setLatest(qint32 number)
{
    if (number == m_latest)
        return;
    if (m_latest >= 1 && m_latest <= classSize())
        m_cells[size_t(m_latest - 1)]->setLatest(false);
    m_latest = number;
    if (number >= 1 && number <= classSize())
        m_cells[size_t(number - 1)]->setLatest(true);
}

QWidget *CallerBoard::cell(qint32 number) const
{
    return number >= 1 && number <= classSize() ? m_cells[size_t(number - 1)] : nullptr;
}

void CallerBoard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCells();
}

void CallerBoard::placeCells()
{
    if (m_cells.empty())
        return;
    // Cells share the width and height evenly; the rounding goes to the edges between them.
    const int rowCount = rows();
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const int row = int(i) / Columns;
        const int column = int(i) % Columns;
        const int left = width() * column / Columns;
        const int top = height() * row / rowCount;
        m_cells[i]->setGeometry(left, top, width() * (column + 1) / Columns - left,
                                height() * (row + 1) / rowCount - top);
    }
    QFont numbers = font();
    int pixels = m_digitPixels;
    if (pixels <= 0) {
        // Three digits still fit a cell's width.
        const QSizeF cell(qreal(width()) / Columns, qreal(height()) / rowCount);
        pixels = CallerLayout::boardDigitPixels(cell, classSize() >= 100 ? 3 : 2,
                                                CallerFont::measure(numbers));
    }
    numbers.setPixelSize(pixels);
    setFont(numbers);
}

void CallerBoard::setDigitPixels(int pixels)
{
    if (pixels == m_digitPixels)
        return;
    m_digitPixels = pixels;
    placeCells();
}

#include "callerboard.moc"
