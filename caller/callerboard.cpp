// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's board: every number of the game in rows of ten, or every answer of a word list
// in rows as long as the layout says, the called ones lit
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
    // answer: the text is an answer of a word list, fitted into the cell.
    BoardCell(const QString &text, bool answer, QWidget *parent)
        : QWidget(parent), m_text(text), m_answer(answer)
    {
        setAccessibleName(m_text);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

    bool lit() const { return m_lit; }
    bool isAnswer() const { return m_answer; }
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
        if (!m_answer) {
            painter.drawText(box, Qt::AlignCenter, m_text);
            return;
        }
        const QRectF room = CallerLayout::boardTextRoom(QRectF(rect()));
        const CallerTextFit &fit = answerFit(room.size());
        QFont shown = font();
        shown.setPixelSize(fit.pixels);
        painter.setFont(shown);
        for (int i = 0; i < fit.lines.size(); ++i)
            painter.drawText(room.topLeft() + fit.at[i], fit.lines[i]);
    }

public:
    // The answer fitted into a room of that size, at the board's size at most: up to three
    // lines, as on a card, the answers of a row on one baseline. Kept until the size or the
    // type changes.
    const CallerTextFit &answerFit(const QSizeF &room) const
    {
        const int largest = font().pixelSize();
        if (room != m_fitRoom || largest != m_fitLargest) {
            m_fit = fitCallerText(m_text, room, font(), largest, 3, true);
            m_fitRoom = room;
            m_fitLargest = largest;
        }
        return m_fit;
    }

private:
    QString m_text;
    bool m_answer = false;
    mutable CallerTextFit m_fit;
    mutable QSizeF m_fitRoom;
    mutable int m_fitLargest = 0;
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
    QStringList numbers;
    for (qint32 number = 1; number <= classSize; ++number)
        numbers << QString::number(number);
    m_columns = Columns;
    makeCells(numbers, false);
}

void CallerBoard::setAnswers(const QStringList &answers, int columns)
{
    m_columns = qMax(1, columns);
    makeCells(answers, true);
}

void CallerBoard::makeCells(const QStringList &texts, bool answers)
{
    for (BoardCell *cell : m_cells)
        delete cell;
    m_cells.clear();
    m_latest = 0;
    m_cells.reserve(size_t(texts.size()));
    for (const QString &text : texts) {
        auto *cell = new BoardCell(text, answers, this);
        cell->show();
        m_cells.push_back(cell);
    }
    placeCells();
}

void CallerBoard::setColumns(int columns)
{
    columns = qMax(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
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

CallerTextFit CallerBoard::answerFit(qint32 number) const
{
    const BoardCell *found = static_cast<const BoardCell *>(cell(number));
    if (!found || !found->isAnswer())
        return {};
    return found->answerFit(CallerLayout::boardTextRoom(QRectF(found->rect())).size());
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
        const int row = int(i) / m_columns;
        const int column = int(i) % m_columns;
        const int left = width() * column / m_columns;
        const int top = height() * row / rowCount;
        m_cells[i]->setGeometry(left, top, width() * (column + 1) / m_columns - left,
                                height() * (row + 1) / rowCount - top);
    }
    QFont numbers = font();
    int pixels = m_digitPixels;
    if (pixels <= 0) {
        // Three digits still fit a cell's width.
        const QSizeF cell(qreal(width()) / m_columns, qreal(height()) / rowCount);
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
