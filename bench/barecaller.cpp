// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark program part: the caller's window written in plain Qt, the reference its opening is
// timed against
#include "barecaller.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

namespace
{

// The board's numbers run from 1 to this. The labels spell out 99 themselves, and resizeEvent lays
// the board out ten by ten, so it has room for 100 cells at most.
constexpr int ClassSize = 99;
const QColor Background(0x0b, 0x0f, 0x17);
const QColor Text(0xe6, 0xea, 0xf0);
const QColor Quiet(0x9a, 0xa6, 0xb8);

// One number of the board, a widget of its own as the caller's are.
class Cell : public QWidget
{
public:
    Cell(int number, QWidget *parent) : QWidget(parent), m_text(QString::number(number))
    {
        // Qt then doesn't clear the widget before painting, so paintEvent has to cover all of
        // rect() itself. Without its fillRect, the edge and the rounded corners would keep stale
        // pixels.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Background);
        painter.setRenderHint(QPainter::Antialiasing);
        // Two pixels in on each side, so the boxes of two touching cells stand four pixels apart.
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1b, 0x22, 0x30));
        painter.drawRoundedRect(box, 4, 4);
        painter.setPen(QColor(0x70, 0x7d, 0x93));
        painter.drawText(box, Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

// The pattern a game is played for, five by five squares, as the caller shows it.
class Diagram : public QWidget
{
public:
    explicit Diagram(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // A square's side is a fifth of the shorter edge: at 60 x 60 it is 12 pixels, and 10 are
        // painted once a pixel is taken off each side.
        const qreal side = qMin(width(), height()) / 5.0;
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column) {
                // Lights both diagonals: in row 1 the columns 1 and 3, in row 2 only column 2,
                // where they cross.
                painter.setBrush(row == column || row + column == 4 ? QColor(0xf5, 0xb7, 0x31)
                                                                    : QColor(0x1b, 0x22, 0x30));
                painter.drawRoundedRect(
                    QRectF(column * side, row * side, side, side).adjusted(1, 1, -1, -1), 2, 2);
            }
    }
};

// Makes a bold label that parent owns. Its size and colour are set on the label itself, so they
// hold against the font and palette it would otherwise inherit from the window.
QLabel *label(const QString &text, QWidget *parent, int pixelSize, const QColor &colour)
{
    auto *shown = new QLabel(text, parent);
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    shown->setFont(font);
    QPalette palette = shown->palette();
    palette.setColor(QPalette::WindowText, colour);
    shown->setPalette(palette);
    return shown;
}

// The constructor makes the widgets and resizeEvent alone places them, as there are no layouts. No
// signal is connected, so the controls can be used but call no number.
class BareCaller : public QWidget
{
public:
    BareCaller()
    {
        // openBareCaller keeps no pointer to the window and it has no parent, so closing it must
        // delete it, and its child widgets with it.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Bingo Caller"));
        QPalette dark = palette();
        dark.setColor(QPalette::Window, Background);
        dark.setColor(QPalette::WindowText, Text);
        dark.setColor(QPalette::Button, QColor(0x2a, 0x33, 0x42));
        dark.setColor(QPalette::ButtonText, Text);
        dark.setColor(QPalette::Base, QColor(0x12, 0x18, 0x24));
        setPalette(dark);
        setAutoFillBackground(true);

        // The caller's type: Helvetica (on Debian, URW's Nimbus Sans), bold.
        QFont type(QStringLiteral("Helvetica"));
        type.setPixelSize(16);
        type.setBold(true);
        setFont(type);

        // An en dash stands where the called number would be, at the size of a real one.
        m_number = label(QString(QChar(0x2013)), this, 300, Qt::white);
        m_number->setAlignment(Qt::AlignCenter);
        m_progress = label(QStringLiteral("Call 0 of 99"), this, 30, Text);
        m_class = label(QStringLiteral("Class of 99"), this, 18, Quiet);
        m_heading = label(QStringLiteral("Calls in Order"), this, 18, Quiet);
        m_board = new QWidget(this);
        // The cells are added in number order, so m_cells[i] shows i + 1; resizeEvent works out
        // each place from that index.
        for (int number = 1; number <= ClassSize; ++number)
            m_cells << new Cell(number, m_board);
        m_history = new QListWidget(this);
        m_history->setFlow(QListView::LeftToRight);
        m_history->setWrapping(true);
        m_history->setFrameShape(QFrame::NoFrame);
        m_pattern = new QComboBox(this);
        m_pattern->addItems({QStringLiteral("Any Line"), QStringLiteral("Four Corners"),
                             QStringLiteral("X"), QStringLiteral("Frame"),
                             QStringLiteral("Full Card")});
        m_diagram = new Diagram(this);
        for (const QString &text :
             {QStringLiteral("Call Next Number"), QStringLiteral("Undo Last Call"),
              QStringLiteral("New Game"), QStringLiteral("Auto Call")})
            m_buttons << new QPushButton(text, this);
        m_interval = new QSpinBox(this);
        m_interval->setRange(3, 60);
        m_interval->setValue(10);
        m_interval->setSuffix(QStringLiteral(" s"));
        m_speak = new QCheckBox(QStringLiteral("Speak Numbers"), this);
        m_voice = new QComboBox(this);
        m_voice->addItem(QStringLiteral("Default voice"));
        m_voice->setEnabled(false);
        m_checkCard = new QPushButton(QStringLiteral("Check Card\u2026"), this);

        const QRect available = screen()->availableGeometry();
        // Four fifths of the screen's usable area, centred: 1920 x 1080 gives 1536 x 864. The size
        // is set last because resizeEvent uses the pointers filled above, which have no initial
        // values.
        const QSize size = available.size() * 0.8;
        setGeometry(QRect(available.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }

protected:
    // Places everything by hand at each new size: a row of controls along the bottom, the call in
    // a column on the left, and the board above the history on the right. The examples below take
    // a window of 1536 x 864, where the row's top is 812.
    void resizeEvent(QResizeEvent *) override
    {
        const int w = width(), h = height(), margin = 16;
        const int row = 36, top = h - margin - row;
        int left = margin;
        m_pattern->setGeometry(left, top, m_pattern->sizeHint().width(), row);
        left += m_pattern->width() + margin;
        for (QPushButton *button : m_buttons) {
            const int buttonWidth = button->sizeHint().width() + 28;
            button->setGeometry(left, top, buttonWidth, row);
            left += buttonWidth + margin;
        }
        m_interval->setGeometry(left, top, m_interval->sizeHint().width(), row);
        // From here the row is filled from the right-hand edge inwards. Each widget is placed from
        // the x of the one before, so the voice must come first, then the check box, then the
        // button.
        m_voice->setGeometry(w - margin - m_voice->sizeHint().width(), top,
                             m_voice->sizeHint().width(), row);
        m_speak->setGeometry(m_voice->x() - margin - m_speak->sizeHint().width(), top,
                             m_speak->sizeHint().width(), row);
        m_checkCard->setGeometry(m_speak->x() - margin - m_checkCard->sizeHint().width(), top,
                                 m_checkCard->sizeHint().width(), row);
        // Multiplied before it is divided, since 3 / 10 alone is 0 in whole numbers: 1536 gives
        // 460.
        const int column = w * 3 / 10;
        m_number->setGeometry(margin, margin, column, h / 2);
        m_progress->setGeometry(margin, margin + h / 2, column, 40);
        // The column stacks downwards: the number ends at 448, the progress line at 488, this line
        // at 512, and the diagram starts 8 pixels below that.
        m_class->setGeometry(margin, margin + h / 2 + 40, column, 24);
        m_diagram->setGeometry(margin, margin + h / 2 + 72, 60, 60);
        // What the left column and the bottom row leave, with margins around it: x from 508 to
        // 1520 and y from 16 to 796.
        const QRect area(3 * margin + column, margin, w - 4 * margin - column, top - 2 * margin);
        m_board->setGeometry(area.left(), area.top(), area.width(), area.height() * 2 / 3);
        // Whole pixels, so all cells are equally large: 1012 x 520 gives cells of 101 x 52. A
        // remainder of up to nine pixels stays empty at the right and the bottom.
        const int cellWidth = m_board->width() / 10, cellHeight = m_board->height() / 10;
        // Ten to a row: index 41, the number 42, goes to column 1 of row 4. The last, 99, goes to
        // column 8 of row 9.
        for (int i = 0; i < m_cells.size(); ++i)
            m_cells[i]->setGeometry((i % 10) * cellWidth, (i / 10) * cellHeight, cellWidth,
                                    cellHeight);
        const int below = area.top() + m_board->height() + margin / 2;
        m_heading->setGeometry(area.left(), below, area.width(), 24);
        m_history->setGeometry(area.left(), below + 28, area.width(), area.bottom() - below - 28);
    }

private:
    // The widgets belong to their Qt parents, the window or m_board, so these pointers are never
    // deleted here.
    QLabel *m_number, *m_progress, *m_class, *m_heading;
    QWidget *m_board;
    QList<QWidget *> m_cells;
    QListWidget *m_history;
    QList<QPushButton *> m_buttons;
    QSpinBox *m_interval;
    QCheckBox *m_speak;
    QComboBox *m_pattern;
    QComboBox *m_voice;
    QWidget *m_diagram;
    QPushButton *m_checkCard;
};

} // namespace

// Needs a running QApplication. Each call opens another window, which deletes itself when closed.
void openBareCaller()
{
    auto *window = new BareCaller;
    window->show();
    window->raise();
    window->activateWindow();
}
