// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's Check Card: a card's code typed in, the card shown with the calls so far, the
// verdict in words, and the cards of its print job that hold the pattern too
#include "caller/checkcardwindow.h"

#include "caller/callercolours.h"
#include "caller/callergame.h"
#include "caller/callerlayout.h"
#include "cards/cardnumberpool.h"
#include "platform/fonts.h"
#include "settings/settings.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace
{

// Cells per row and per column. Cells are kept row by row, so cell i is in row i / Side and column
// i % Side, and the letters of "BINGO" are indexed by column, which ties this value to that word's
// length.
constexpr int Side = 5;

// Raises the size to at least 1, since QFont takes no pixel size of 0 or less and a very small
// window can work out to one.
QFont boldFont(int pixels)
{
    return namedFont(QStringLiteral("Helvetica"), qMax(1, pixels), true);
}

// The largest type, from most down to least, at which text fits area wrapped; least when none.
int fittingPixels(const QString &text, QSize area, int most, int least)
{
    // Tries each size in turn and stops at the first that fits. With most 24 and least 12 it
    // measures 24 down to 13, then returns 12 unmeasured, so text at the least size may still
    // overflow. Empty text fits at once and gets most.
    for (int pixels = most; pixels > least; --pixels) {
        const QFontMetrics metrics(boldFont(pixels));
        // The height is practically unlimited, so only the width makes the text wrap. A single
        // word wider than the area is not broken and makes the result too wide, which is why the
        // width is tested as well as the height.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, area.width(), 1 << 20), Qt::TextWordWrap, text);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            return pixels;
    }
    return least;
}

QLabel *makeLabel(QWidget *parent, const QColor &colour, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Plain text keeps a character such as < in a message from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

// One number of the card checked, or the answer of a word card, lit when called, ringed when it
// belongs to a complete shape of the pattern.
class CheckCardCell : public QWidget
{
    Q_OBJECT
public:
    explicit CheckCardCell(QWidget *parent) : QWidget(parent)
    {
        // Qt no longer clears the cell before painting, so paintEvent has to fill the whole
        // rectangle itself or old pixels would stay.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

    // text: what the cell shows, its number or an answer (fitted into the cell).
    void set(const QString &text, bool answer, int call, bool inPattern)
    {
        m_text = text;
        m_answer = answer;
        m_call = call;
        m_inPattern = inPattern;
        setAccessibleName(text);
        // The pattern is mentioned only for a called cell: call 0 reads as not called whatever
        // inPattern says.
        setAccessibleDescription(
            call == 0   ? CheckCardWindow::tr("Not called yet")
            : inPattern ? CheckCardWindow::tr("Called at call %1, part of the pattern").arg(call)
                        : CheckCardWindow::tr("Called at call %1").arg(call));
        update();
        // The flag set here names which state changed, not its new value. A screen reader then
        // asks the cell's accessible interface, which reads called(), so m_call has to be stored
        // before this is sent.
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    bool called() const { return m_call > 0; }
    bool inPattern() const { return m_inPattern; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), CallerColours::Background);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = CallerLayout::boardCellBox(QRectF(rect()));
        const qreal radius = box.height() * 0.14;
        painter.setPen(Qt::NoPen);
        painter.setBrush(called() ? CallerColours::Called : CallerColours::UncalledFill);
        painter.drawRoundedRect(box, radius, radius);
        if (m_inPattern) {
            // The pen is centred on the line it draws, so the ring is moved inwards by half its
            // width to keep its outer side on the edge of the box. With an edge of 6, each side
            // moves in by 3.
            const qreal edge = 2 * CallerLayout::boardRingWidth(QRectF(rect()));
            painter.setPen(QPen(CallerColours::LatestEdge, edge));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2), radius,
                                    radius);
        }
        painter.setPen(called() ? CallerColours::CalledText : CallerColours::UncalledText);
        // A number is drawn in the cell's own font, which placeCells has already sized, and needs
        // no fitting.
        if (!m_answer) {
            painter.drawText(box, Qt::AlignCenter, m_text);
            return;
        }
        // An answer as the board shows it: up to three lines, as large as the cell lets it.
        const QRectF room = CallerLayout::boardTextRoom(QRectF(rect()));
        // The fit gives the type size, the lines and a position for each line, counted from the
        // top left of the room, so the painter needs that size before any line is drawn.
        const CallerTextFit fit =
            fitCallerText(m_text, room.size(), font(), font().pixelSize(), 3, true);
        QFont shown = font();
        shown.setPixelSize(fit.pixels);
        painter.setFont(shown);
        for (int i = 0; i < fit.lines.size(); ++i)
            painter.drawText(room.topLeft() + fit.at[i], fit.lines[i]);
    }

private:
    QString m_text;
    bool m_answer = false;
    int m_call = 0; // the call that called it, 1 for the first; 0 when not called
    bool m_inPattern = false;
};

namespace
{

// Read as a check box checked once its number is called, as the board's cells are.
class CheckCardCellAccessible : public QAccessibleWidget
{
public:
    explicit CheckCardCellAccessible(CheckCardCell *cell)
        : QAccessibleWidget(cell, QAccessible::CheckBox)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        // The cast holds because the constructor takes nothing but a CheckCardCell. The state is
        // read from the cell at each request, so no copy here can go stale.
        state.checked = static_cast<const CheckCardCell *>(widget())->called();
        // The cells refuse the focus, and a screen reader must not be told that it can move there.
        state.focusable = false;
        return state;
    }
};

// Qt passes the class name from the meta-object, so the string must match the class's name
// exactly, and renaming the class means changing it here too. Null for any other class leaves that
// object to other factories or to Qt's own interface.
QAccessibleInterface *checkCardCellAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("CheckCardCell"))
        return new CheckCardCellAccessible(static_cast<CheckCardCell *>(object));
    return nullptr;
}

} // namespace

CheckCardGrid::CheckCardGrid(QWidget *parent) : QWidget(parent)
{
    // A static local is set up once, so the first grid installs the factory for the whole program
    // and later grids skip it. It comes before the cells are made, so each of them can get the
    // check box interface.
    static const bool installed = [] {
        QAccessible::installFactory(checkCardCellAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < Side * Side; ++i) {
        // The grid is the parent and deletes the cells; m_cells only points to them. They are
        // added row by row, the order setCheck and cell() rely on.
        auto *cell = new CheckCardCell(this);
        m_cells.push_back(cell);
    }
}

void CheckCardGrid::setCheck(const GameCardCheck &check)
{
    const CardCheck &card = check.card;
    setAccessibleName(card.code ? tr("Card %1").arg(card.code->text()) : QString());
    // Bit i of completeCells belongs to cell i: cell 7, in row 1 and column 2, is ringed when bit
    // 7 is set. The shift binds tighter than the &. value() gives a default for an index past the
    // end, so a check without a card leaves blank, uncalled cells.
    for (int i = 0; i < int(m_cells.size()); ++i)
        m_cells[size_t(i)]->set(card.cells.value(i), card.code && card.code->words,
                                check.cellCalls.value(i), card.progress.completeCells >> i & 1U);
}

QWidget *CheckCardGrid::cell(int row, int column) const
{
    if (row < 0 || row >= Side || column < 0 || column >= Side)
        return nullptr;
    // Row 2, column 3 gives index 13.
    return m_cells[size_t(Side * row + column)];
}

void CheckCardGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCells();
}

void CheckCardGrid::placeCells()
{
    // B I N G O take the top row; the numbers the five below.
    const int rows = Side + 1;
    for (int i = 0; i < int(m_cells.size()); ++i) {
        const int row = i / Side + 1;
        const int column = i % Side;
        // Each edge is worked out from the full width, and a cell reaches to the next column's
        // edge, so rounding leaves no gaps. A width of 253 gives edges at 0, 50, 101, 151, 202 and
        // 253, and so cells 50 or 51 wide.
        const int left = width() * column / Side;
        const int top = height() * row / rows;
        m_cells[size_t(i)]->setGeometry(left, top, width() * (column + 1) / Side - left,
                                        height() * (row + 1) / rows - top);
    }
    // As large as two digits fit the board's box and its ring.
    const int pixels = qMax(6, int(qMin(width() / Side, height() / rows) * 0.56));
    // The size goes to the cells as their font; paintEvent draws numbers in it and hands it to the
    // fitting of answers. Cells 60 by 60 give 33 pixels.
    for (CheckCardCell *cell : m_cells)
        cell->setFont(boldFont(pixels));
}

void CheckCardGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), CallerColours::Background);
    const int rows = Side + 1;
    painter.setFont(boldFont(qMax(6, int(qMin(width() / Side, height() / rows) * 0.5))));
    painter.setPen(CallerColours::QuietText);
    for (int column = 0; column < Side; ++column) {
        // The same edges as in placeCells, so that each letter stays centred over its column.
        const int left = width() * column / Side;
        const QRect letter(left, 0, width() * (column + 1) / Side - left, height() / rows);
        painter.drawText(letter, Qt::AlignCenter, QString(QLatin1Char("BINGO"[column])));
    }
}

CheckCardWindow::CheckCardWindow(const CallerGame &game, QWidget *caller)
    : QDialog(caller), m_game(game)
{
    setObjectName(QStringLiteral("CheckCard"));
    setWindowTitle(tr("Check Card"));
    setWindowModality(Qt::WindowModal);
    // Closing deletes the window, by accept() and reject() too, so it has to be created with new,
    // and a pointer kept to it must notice the deletion, as the caller's QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(640, 400);
    setPalette(caller->palette());
    setAutoFillBackground(true);

    m_codeLabel = makeLabel(this, CallerColours::Text, "CodeLabel");
    // makeLabel turns wrapping on; this label stays on one line, as layOut takes its width from
    // the size hint.
    m_codeLabel->setWordWrap(false);
    m_codeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_codeLabel->setText(tr("Card code:"));
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("CardCode"));
    m_code->setAccessibleName(tr("Card Code"));
    m_codeLabel->setBuddy(m_code);
    // Longer than any code, and than what a teacher may type round it.
    m_code->setMaxLength(40);
    QPalette field = m_code->palette();
    field.setColor(QPalette::Base, CallerColours::BoxBase);
    field.setColor(QPalette::Text, CallerColours::Background);
    m_code->setPalette(field);
    m_checkButton = new QPushButton(tr("Check"), this);
    m_checkButton->setObjectName(QStringLiteral("Check"));
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("Close"));
    // Return belongs to the field: it checks, and once the verdict stands, closes.
    for (QPushButton *button : {m_checkButton, m_closeButton}) {
        // Buttons in a QDialog are auto-default unless told otherwise, and Return in the field
        // would then also click one of them.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    m_card = new CheckCardGrid(this);
    m_card->setObjectName(QStringLiteral("Card"));
    m_card->hide();
    m_heading = makeLabel(this, CallerColours::QuietText, "Heading");
    m_verdict = makeLabel(this, CallerColours::Text, "Verdict");
    m_winners = makeLabel(this, CallerColours::Text, "Winners");
    m_verdict->setText(tr("Type the code printed at the top right of the card, such as "
                          "K7M4X-12, and press Return."));

    connect(m_code, &QLineEdit::returnPressed, this, &CheckCardWindow::returnPressed);
    connect(m_checkButton, &QPushButton::clicked, this, &CheckCardWindow::check);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    m_code->setFocus();
}

bool CheckCardWindow::showsVerdict() const
{
    // The text is compared exactly, so any edit after a check, even an added space, makes Return
    // check again instead of closing. A code that could not be checked leaves card.code empty, and
    // Return then checks again too.
    return m_last.card.code && m_code->text() == m_checked;
}

void CheckCardWindow::returnPressed()
{
    if (showsVerdict())
        accept();
    else
        check();
}

void CheckCardWindow::check()
{
    // Kept as typed, since showsVerdict compares it with the field to tell whether the verdict
    // still belongs to what is there.
    m_checked = m_code->text();
    m_last = checkCardInGame(m_checked, m_game, Settings::BatchSize);
    const CardCheck &card = m_last.card;
    if (card.code) {
        m_heading->setText(tr("Card %1, played for \"%2\"")
                               .arg(card.code->text(), CardPatterns::name(m_game.pattern())));
        m_card->setCheck(m_last);
    } else {
        m_heading->clear();
    }
    // Without a card the grid keeps the cells of the one before, so it has to be hidden.
    m_card->setVisible(bool(card.code));
    QPalette palette = m_verdict->palette();
    palette.setColor(QPalette::WindowText,
                     card.progress.won ? CallerColours::Called : CallerColours::Text);
    m_verdict->setPalette(palette);
    m_verdict->setText(card.message);
    m_winners->setText(m_last.winnersText);
    // The next code typed takes the place of this one.
    m_code->selectAll();
    // Comes last, because the type sizes and the split of the window depend on the texts just set
    // and on whether there is a card.
    layOut();
}

void CheckCardWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layOut();
}

void CheckCardWindow::layOut()
{
    const int width = this->width();
    const int height = this->height();
    // The margin is a fiftieth of the shorter side, but at least 8: a window of 1000 by 710 gets
    // 14.
    const int m = qMax(8, int(qMin(width, height) * 0.02));
    // The field and its buttons along the top, in a type the class reads the code in.
    const int controlPixels = qBound(14, int(height * 0.035), 40);
    const QFont controlFont = boldFont(controlPixels);
    // The fonts are set before any size hint is read below, as the hints depend on them.
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_codeLabel, m_code, m_checkButton, m_closeButton})
        control->setFont(controlFont);
    const QFontMetrics metrics(controlFont);
    const int rowHeight = qMax(m_code->sizeHint().height(), m_checkButton->sizeHint().height());
    int x = m;
    // Puts a control at x and moves x past it and one margin, so the calls must run from left to
    // right.
    const auto place = [&](QWidget *control, int controlWidth) {
        control->setGeometry(x, m, controlWidth, rowHeight);
        x += controlWidth + m;
    };
    place(m_codeLabel, m_codeLabel->sizeHint().width());
    // What the field must leave free: both buttons with the 2 * controlPixels each is widened by
    // below, and the gaps before and between them. A change to the buttons' widths below has to be
    // made here too.
    const int buttons = m_checkButton->sizeHint().width() + m_closeButton->sizeHint().width() +
                        4 * controlPixels + 2 * m;
    // The field takes the room left, up to 24 times the type size, but never less than a wide code
    // needs. That least width wins even when it pushes the buttons to the right.
    place(m_code, qMax(metrics.horizontalAdvance(QStringLiteral("WWWWW-999")) + controlPixels,
                       qMin(width - x - m - buttons, 24 * controlPixels)));
    place(m_checkButton, m_checkButton->sizeHint().width() + 2 * controlPixels);
    place(m_closeButton, m_closeButton->sizeHint().width() + 2 * controlPixels);

    // Below: the card left, as large as the height lets it be, and the words right of it; with
    // no card, the words across the whole width.
    const int top = m + rowHeight + 2 * m;
    const int area = qMax(1, height - top - m);
    int textLeft = m;
    // isVisible() is false for a child while the window itself is not shown, so the last check's
    // code is tested as well.
    if (m_card->isVisible() || m_last.card.code) {
        // Six rows have to fit the height and five columns half the width. With an area 480 high
        // and a width of 1000 that is the smaller of 80 and 100, so the grid becomes 400 by 480.
        const int cell = qMax(1, qMin(area / (Side + 1), int(width * 0.5) / Side));
        m_card->setGeometry(m, top, cell * Side, cell * (Side + 1));
        textLeft = m + cell * Side + 2 * m;
    }
    const int textWidth = qMax(1, width - textLeft - m);
    const int quietPixels = qMax(12, int(height * 0.035));
    // An empty heading takes no height, so the verdict moves up to the top.
    const int headingHeight =
        m_heading->text().isEmpty() ? 0 : QFontMetrics(boldFont(quietPixels)).lineSpacing() + m;
    m_heading->setFont(boldFont(quietPixels));
    m_heading->setGeometry(textLeft, top, textWidth, qMax(1, headingHeight));
    const int verdictTop = top + headingHeight;
    const int rest = qMax(1, height - m - verdictTop);
    // With winners to list, the verdict gets at most two fifths of the height, for example 200 of
    // 500; without them, all of it.
    const int verdictRoom = m_winners->text().isEmpty() ? rest : rest * 2 / 5;
    const int verdictPixels = fittingPixels(m_verdict->text(), QSize(textWidth, verdictRoom),
                                            qMax(14, int(height * 0.06)), 12);
    m_verdict->setFont(boldFont(verdictPixels));
    const QRect verdictNeeds =
        QFontMetrics(boldFont(verdictPixels))
            .boundingRect(QRect(0, 0, textWidth, 1 << 20), Qt::TextWordWrap, m_verdict->text());
    // The label is only as tall as its text needs, so the winners start right below it and gain
    // the room it leaves. Text too tall even at 12 pixels is cut off at verdictRoom.
    const int verdictHeight = qMin(verdictRoom, verdictNeeds.height() + 2);
    m_verdict->setGeometry(textLeft, verdictTop, textWidth, verdictHeight);
    const int winnersTop = verdictTop + verdictHeight + 2 * m;
    const QSize winnersArea(textWidth, qMax(1, height - m - winnersTop));
    // Fitted in what is really left under the verdict, so this has to follow the verdict's
    // placing.
    m_winners->setFont(
        boldFont(fittingPixels(m_winners->text(), winnersArea, qMax(12, int(height * 0.04)), 12)));
    m_winners->setGeometry(QRect(QPoint(textLeft, winnersTop), winnersArea));
}

#include "checkcardwindow.moc"
