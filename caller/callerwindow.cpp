// SPDX-License-Identifier: GPL-3.0-or-later
// the bingo caller: calls the numbers on screen or a projector, with the board and every call
#include "caller/callerwindow.h"

#include "caller/callerboard.h"
#include "caller/callercolours.h"
#include "caller/spokennumber.h"
#include "platform/firstpaint.h"
#include "platform/fonts.h"
#include "settings/settings.h"
#include "shell/listsize.h"
#include "shell/shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <functional>

namespace
{

// The content area tells the window when its size changes: everything is laid out anew
// from that size.
class Content : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void()> resized;

protected:
    void resizeEvent(QResizeEvent *) override
    {
        if (resized)
            resized();
    }
};

QLabel *makeLabel(QWidget *parent, const QColor &colour, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QFont boldFont(int pixelSize)
{
    return namedFont(QStringLiteral("Helvetica"), qMax(1, pixelSize), true);
}

int digitCount(qint32 number)
{
    return int(QString::number(qMax(1, number)).size());
}

// Why no number can be said, for the words beside the box; empty while a voice can say them.
QString voiceProblem(const Speech *speech)
{
    const Speech::Status status = speech ? speech->status() : Speech::Status::NoEngine;
    switch (status) {
    case Speech::Status::NotStarted:
    case Speech::Status::Ready:
        return {};
    case Speech::Status::NoEngine:
        return CallerWindow::tr("No voice: no speech engine is installed on this computer.");
    case Speech::Status::NoVoice:
        return CallerWindow::tr("No voice: the speech engine has no voices installed.");
    case Speech::Status::NoSoundOutput:
        return CallerWindow::tr("No voice: there is no sound output (no sound device, or the "
                                "sound server is not running).");
    case Speech::Status::Failed:
        break;
    }
    return CallerWindow::tr("No voice: the speech engine could not be started. %1")
        .arg(speech->problem())
        .trimmed();
}

} // namespace

CallerWindow::CallerWindow(Shell &shell) : AppWindow(shell)
{
    setWindowTitle(tr("Bingo Caller"));
    setMinimumSize(640, 400);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, CallerColours::Background);
    dark.setColor(QPalette::WindowText, CallerColours::Text);
    dark.setColor(QPalette::Button, CallerColours::Button);
    dark.setColor(QPalette::ButtonText, CallerColours::Text);
    dark.setColor(QPalette::Base, CallerColours::HistoryBase);
    dark.setColor(QPalette::Text, CallerColours::Text);
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, CallerColours::DisabledText);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, CallerColours::DisabledText);
    dark.setColor(QPalette::Disabled, QPalette::Text, CallerColours::DisabledText);
    setPalette(dark);

    auto *content = new Content(this);
    content->setAutoFillBackground(true);
    m_content = content;
    setCentralWidget(content);
    buildControls();
    addKeys();

    m_path = CallerGame::filePath(*shell.services().folders);
    CallerGame::Resumed resumed = CallerGame::resume(m_path, Settings::ClassSize);
    m_game = std::move(resumed.game);
    m_damaged = resumed.damaged;
    showGame();

    content->resized = [this] {
        m_sized = true;
        layOut();
    };
    placeOnScreen();
}

void CallerWindow::buildControls()
{
    m_number = makeLabel(m_content, CallerColours::Number, Qt::AlignCenter);
    m_number->setObjectName(QStringLiteral("CurrentNumber"));
    m_number->setAccessibleName(tr("Current Number"));
    m_progress = makeLabel(m_content, CallerColours::Text, Qt::AlignHCenter | Qt::AlignTop);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_class = makeLabel(m_content, CallerColours::QuietText, Qt::AlignHCenter | Qt::AlignTop);
    m_class->setObjectName(QStringLiteral("ClassSize"));
    m_status = makeLabel(m_content, CallerColours::Called, Qt::AlignHCenter | Qt::AlignTop);
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setWordWrap(true);

    m_board = new CallerBoard(m_content);
    m_board->setObjectName(QStringLiteral("Board"));

    m_historyHeading =
        makeLabel(m_content, CallerColours::QuietText, Qt::AlignLeft | Qt::AlignBottom);
    m_historyHeading->setText(tr("Calls in Order"));
    m_history = new QListWidget(m_content);
    m_history->setObjectName(QStringLiteral("CallsInOrder"));
    m_history->setAccessibleName(tr("Calls in Order"));
    m_historyHeading->setBuddy(m_history);
    // A wrapping row of calls, read like text: first call top left, newest last.
    m_history->setFlow(QListView::LeftToRight);
    m_history->setWrapping(true);
    m_history->setResizeMode(QListView::Adjust);
    m_history->setSelectionMode(QAbstractItemView::NoSelection);
    m_history->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_history->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_history->setFrameShape(QFrame::NoFrame);
    // The arrow keys and Space belong to the caller, not to the list.
    m_history->setFocusPolicy(Qt::NoFocus);

    m_callNext = new QPushButton(tr("Call Next Number"), m_content);
    m_undo = new QPushButton(tr("Undo Last Call"), m_content);
    m_newGame = new QPushButton(tr("New Game"), m_content);
    m_speak = new QCheckBox(tr("Speak Numbers"), m_content);
    m_callNext->setObjectName(QStringLiteral("CallNext"));
    m_undo->setObjectName(QStringLiteral("UndoLastCall"));
    m_newGame->setObjectName(QStringLiteral("NewGame"));
    m_speak->setObjectName(QStringLiteral("SpeakNumbers"));
    // The box itself must show on the dark ground, enabled or not.
    QPalette box = m_speak->palette();
    box.setColor(QPalette::Base, CallerColours::BoxBase);
    box.setColor(QPalette::Disabled, QPalette::Base, CallerColours::DisabledBoxBase);
    box.setColor(QPalette::Text, CallerColours::Background);
    m_speak->setPalette(box);
    // The keys are the caller's whatever was clicked last, and no focus frame shows on the
    // projector: no control takes the focus.
    for (QWidget *control : controlRow())
        control->setFocusPolicy(Qt::NoFocus);
    for (QPushButton *button : {m_callNext, m_undo, m_newGame})
        button->setAutoDefault(false);
    connect(m_callNext, &QPushButton::clicked, this, &CallerWindow::callNext);
    connect(m_undo, &QPushButton::clicked, this, &CallerWindow::undoLast);
    connect(m_newGame, &QPushButton::clicked, this, &CallerWindow::newGame);

    m_voiceNote = makeLabel(m_content, CallerColours::QuietText, Qt::AlignRight | Qt::AlignVCenter);
    m_voiceNote->setObjectName(QStringLiteral("VoiceNote"));
    m_voiceNote->setWordWrap(true);

    // Opening the caller makes no engine: whether one is installed decides whether the box can
    // be checked. When the settings have it checked, the engine is made once the window shows.
    Speech *speech = shell().services().speech;
    if (speech)
        speech->setStatusHandler([this] { showVoice(); });
    // Without a voice the box shows unchecked, but the choice stays for a computer that has
    // one.
    m_speak->setChecked(Settings::SpeakNumbers != 0);
    showVoice();
    if (m_speak->isChecked())
        afterFirstPaint(this, [this] { startVoice(); });
    connect(m_speak, &QCheckBox::clicked, this, [this](bool checked) {
        Settings::SpeakNumbers = checked ? 1 : 0;
        if (checked)
            startVoice();
    });
}

CallerWindow::~CallerWindow()
{
    if (Speech *speech = shell().services().speech)
        speech->setStatusHandler({});
}

void CallerWindow::startVoice()
{
    if (Speech *speech = shell().services().speech)
        speech->start();
    showVoice();
}

void CallerWindow::showVoice()
{
    const QString problem = voiceProblem(shell().services().speech);
    const bool hadNote = !m_voiceNote->text().isEmpty();
    m_voiceNote->setText(problem);
    m_speak->setEnabled(problem.isEmpty());
    if (!problem.isEmpty()) {
        // Unchecked as the window shows it, the setting untouched.
        const QSignalBlocker quiet(m_speak);
        m_speak->setChecked(false);
    }
    m_speak->setToolTip(problem.isEmpty() ? tr("Say each number aloud as it is called.") : problem);
    if (hadNote != !problem.isEmpty())
        layOut();
}

QVector<QWidget *> CallerWindow::controlRow() const
{
    return {m_callNext, m_undo, m_newGame, m_speak};
}

void CallerWindow::addKeys()
{
    const auto bind = [this](std::initializer_list<int> keys, void (CallerWindow::*command)()) {
        for (int key : keys) {
            auto *shortcut = new QShortcut(QKeySequence(key), this);
            // A key held down would run through the numbers faster than anyone can call them.
            shortcut->setAutoRepeat(false);
            connect(shortcut, &QShortcut::activated, this, command);
        }
    };
    bind({Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Right}, &CallerWindow::callNext);
    bind({Qt::Key_Backspace, Qt::Key_Left}, &CallerWindow::undoLast);
    bind({Qt::Key_F11}, &CallerWindow::toggleFullScreen);
    bind({Qt::Key_Escape}, &CallerWindow::leaveFullScreen);
}

void CallerWindow::placeOnScreen()
{
    // The screen the teacher is working on: that of the window the command came from.
    QScreen *screen = QGuiApplication::primaryScreen();
    if (QWidget *active = QApplication::activeWindow())
        screen = active->screen();
    if (!screen) {
        resize(1024, 640);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize size =
        (available.size() * 0.8).expandedTo(minimumSize()).boundedTo(available.size());
    setGeometry(QRect(available.center() - QPoint(size.width() / 2, size.height() / 2), size));
}

void CallerWindow::layOut()
{
    // Laid out once the window has its size: at the size it has before, the fonts it would
    // load for nothing take longer than the rest of opening the window.
    if (!m_sized)
        return;
    const int width = m_content->width();
    const int height = m_content->height();
    if (width <= 0 || height <= 0)
        return;
    const bool controls = !isFullScreen();
    const int margin = qMax(6, int(qMin(width, height) * 0.025));

    // The controls along the bottom, in full screen gone.
    int areaBottom = height - margin;
    const QFont controlFont = boldFont(qBound(13, int(height * 0.024), 30));
    for (QWidget *control : controlRow()) {
        control->setFont(controlFont);
        control->setVisible(controls);
    }
    if (controls) {
        int rowHeight = 0;
        for (QWidget *control : controlRow())
            rowHeight = qMax(rowHeight, control->sizeHint().height());
        rowHeight = qMax(rowHeight, int(height * 0.06));
        const int top = height - margin - rowHeight;
        int left = margin;
        for (QPushButton *button : {m_callNext, m_undo, m_newGame}) {
            const int buttonWidth = button->sizeHint().width() + 2 * controlFont.pixelSize();
            button->setGeometry(left, top, buttonWidth, rowHeight);
            left += buttonWidth + margin;
        }
        const int boxWidth = m_speak->sizeHint().width();
        const int boxLeft = qMax(left, width - margin - boxWidth);
        m_speak->setGeometry(boxLeft, top, boxWidth, rowHeight);
        areaBottom = top - margin;
        // Why there is no voice: left of the box where the words fit the row, else on a line
        // of their own above it.
        if (!m_voiceNote->text().isEmpty()) {
            m_voiceNote->setFont(namedFont(QStringLiteral("Helvetica"),
                                           qMax(11, controlFont.pixelSize() * 4 / 5), false));
            const int room = boxLeft - margin / 2 - left;
            if (room > 0 && m_voiceNote->heightForWidth(room) <= rowHeight) {
                m_voiceNote->setGeometry(left, top, room, rowHeight);
            } else {
                const int noteWidth = width - 2 * margin;
                const int noteHeight = m_voiceNote->heightForWidth(noteWidth);
                m_voiceNote->setGeometry(margin, top - margin / 2 - noteHeight, noteWidth,
                                         noteHeight);
                areaBottom = top - margin / 2 - noteHeight - margin;
            }
        }
    }
    m_voiceNote->setVisible(controls && !m_voiceNote->text().isEmpty());
    const int areaHeight = qMax(1, areaBottom - margin);

    // The number: its digits nearly half the window's height, as wide as the game's largest.
    QFont numberFont = boldFont(100);
    const QFontMetricsF reference(numberFont);
    // Sized by the shortest digit, so that every number reaches the height; placed by the
    // tallest, so that none is cut.
    qreal digitRatio = 1;
    qreal tallestRatio = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const qreal ratio = reference.tightBoundingRect(QString(QLatin1Char(digit))).height() / 100;
        digitRatio = qMin(digitRatio, ratio);
        tallestRatio = qMax(tallestRatio, ratio);
    }
    const QString widest(digitCount(m_game.classSize()), QLatin1Char('8'));
    const qreal widthRatio = reference.horizontalAdvance(widest) * 1.08 / 100;
    qreal pixels = qMin(0.46 * height, 0.6 * areaHeight) / digitRatio;
    // Beside the board while that leaves the board room; in a tall or narrow window, above it.
    const bool beside = pixels * widthRatio <= 0.6 * width;
    if (!beside)
        pixels = qMin(0.405 * height / digitRatio, (width - 2 * margin) / widthRatio);
    numberFont.setPixelSize(qMax(1, int(pixels)));
    m_number->setFont(numberFont);
    const int columnWidth =
        beside ? qMax(int(pixels * widthRatio), int(width * 0.3)) : width - 2 * margin;
    const int numberHeight = int(pixels * tallestRatio * 1.12) + 1;
    m_number->setGeometry(margin, margin, columnWidth, numberHeight);

    // Below the number the call count, the class and what the window has to say: one under
    // the other beside the board; above it, where height is short, the class shares the
    // count's line and the message takes a line only while there is one.
    int y = margin + numberHeight + margin / 2;
    const QFont progressFont = boldFont(int(height * 0.055));
    m_progress->setFont(progressFont);
    const int progressHeight = int(QFontMetricsF(progressFont).height()) + 2;
    const QFont quietFont = boldFont(qMax(12, int(height * 0.032)));
    const int quietHeight = int(QFontMetricsF(quietFont).height()) + 2;
    for (QLabel *label : {m_class, m_status, m_historyHeading})
        label->setFont(quietFont);
    int statusHeight = 0;
    if (beside) {
        m_progress->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_class->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_progress->setGeometry(margin, y, columnWidth, progressHeight);
        y += progressHeight;
        m_class->setGeometry(margin, y, columnWidth, quietHeight);
        y += quietHeight + margin / 2;
        statusHeight = qMax(quietHeight, areaBottom - y);
    } else {
        m_progress->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_class->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_progress->setGeometry(margin, y, columnWidth, progressHeight);
        m_class->setGeometry(margin, y, columnWidth, progressHeight);
        y += progressHeight;
        if (!m_status->text().isEmpty())
            statusHeight = m_status->heightForWidth(columnWidth);
    }
    m_status->setGeometry(margin, y, columnWidth, qMax(1, statusHeight));

    // The board and the calls: right of the number, the calls below the board; or below
    // the number, side by side.
    QRect area = beside ? QRect(QPoint(3 * margin + columnWidth, margin),
                                QPoint(width - margin - 1, areaBottom))
                        : QRect(QPoint(margin, y + statusHeight + margin / 2),
                                QPoint(width - margin - 1, areaBottom));
    if (area.height() < 1)
        area.setHeight(1);
    const int boardWidth = beside ? area.width() : int((area.width() - 2 * margin) * 0.6);
    const int rows = qMax(1, m_board->rows());
    const qreal cellWidth = qreal(boardWidth) / CallerBoard::Columns;
    const qreal boardRoom = beside ? area.height() * 0.66 : area.height();
    const int boardHeight = qMax(1, int(qMin(boardRoom, rows * cellWidth * 0.62)));
    m_board->setGeometry(area.left(), area.top(), boardWidth, boardHeight);

    const QRect calls =
        beside
            ? QRect(QPoint(area.left(), area.top() + boardHeight + margin / 2), area.bottomRight())
            : QRect(QPoint(area.left() + boardWidth + 2 * margin, area.top()), area.bottomRight());
    m_historyHeading->setGeometry(calls.left(), calls.top(), calls.width(), quietHeight);
    const int listTop = calls.top() + quietHeight + margin / 4;
    const QSize listSize(qMax(1, calls.width()), qMax(1, calls.bottom() + 1 - listTop));
    m_history->setGeometry(QRect(QPoint(calls.left(), listTop), listSize));
    // As large as lets a whole game's calls show at once, so that the class sees them all
    // without scrolling; below the smallest size that reads across a room, the list scrolls.
    const int smallest = qMax(12, int(height * 0.02));
    int callPixels = qMax(smallest, int(height * 0.042));
    const int listWidth = listSize.width() - m_history->verticalScrollBar()->sizeHint().width();
    // A font's advance and height grow with its size: measured once at the number's reference
    // size, each size is tried without loading a font for it, which would take longer than the
    // rest of the layout.
    const auto cellAt = [&](const QFontMetricsF &metrics, qreal scale) {
        return QSize(int((metrics.horizontalAdvance(widest) + metrics.height() * 0.9) * scale),
                     int(metrics.height() * 1.2 * scale));
    };
    const auto fits = [&](const QSize &size) {
        const int perRow = qMax(1, listWidth / qMax(1, size.width()));
        const int rowsNeeded = (m_game.classSize() + perRow - 1) / perRow;
        return rowsNeeded * size.height() <= listSize.height();
    };
    while (callPixels > smallest && !fits(cellAt(reference, callPixels / 100.0)))
        --callPixels;
    // The size chosen, measured as it is: where its rounding takes it over, one size smaller.
    QSize cell = cellAt(QFontMetricsF(boldFont(callPixels)), 1);
    if (callPixels > smallest && !fits(cell))
        cell = cellAt(QFontMetricsF(boldFont(--callPixels)), 1);
    m_history->setFont(boldFont(callPixels));
    m_history->setGridSize(cell);
    // Each call fills its cell of the grid, its number centred there, whatever its digits.
    for (int i = 0; i < m_history->count(); ++i)
        m_history->item(i)->setSizeHint(cell);
    m_history->scrollToBottom();
}

void CallerWindow::showGame()
{
    m_board->setClassSize(m_game.classSize());
    m_history->clear();
    for (qint32 number : m_game.calls()) {
        m_board->setLit(number, true);
        appendCall(number);
    }
    showCurrent();
    layOut();
}

void CallerWindow::appendCall(qint32 number)
{
    if (QListWidgetItem *previous = m_history->item(m_history->count() - 1))
        previous->setForeground(CallerColours::Text);
    auto *item = new QListWidgetItem(QString::number(number));
    item->setTextAlignment(Qt::AlignCenter);
    item->setSizeHint(m_history->gridSize());
    item->setForeground(CallerColours::Called);
    item->setToolTip(tr("Call %1").arg(m_history->count() + 1));
    m_history->addItem(item);
    m_history->scrollToBottom();
}

void CallerWindow::showCurrent()
{
    const std::optional<qint32> current = m_game.current();
    m_number->setText(current ? QString::number(*current) : QString(QChar(0x2013)));
    m_progress->setText(tr("Call %1 of %2").arg(m_game.calledCount()).arg(m_game.classSize()));
    m_class->setText(tr("Class of %1").arg(m_game.classSize()));
    const bool hadMessage = !m_status->text().isEmpty();
    if (m_damaged)
        m_status->setText(damagedGameMessage());
    else if (m_game.allCalled())
        m_status->setText(tr("All %n numbers have been called.", nullptr, m_game.classSize()));
    else
        m_status->clear();
    // Above the board a message takes room of its own.
    if (hadMessage != !m_status->text().isEmpty())
        layOut();
    m_callNext->setEnabled(!m_game.allCalled());
    m_undo->setEnabled(m_game.calledCount() > 0);
    m_board->setLatest(current.value_or(0));
}

void CallerWindow::save()
{
    // A game that cannot be written is still played; the next call tries again.
    m_game.save(m_path);
}

void CallerWindow::callNext()
{
    const std::optional<qint32> number = m_game.callNext();
    if (!number)
        return;
    m_damaged = false;
    save();
    m_board->setLit(*number, true);
    appendCall(*number);
    showCurrent();
    Speech *speech = shell().services().speech;
    if (speech && m_speak->isChecked()) {
        // Checked by the settings, and called before the window has shown: made now.
        if (speech->status() == Speech::Status::NotStarted)
            startVoice();
        if (m_speak->isChecked())
            speech->say(spokenNumber(*number, speech->locale()));
    }
}

void CallerWindow::undoLast()
{
    const std::optional<qint32> number = m_game.undoLast();
    if (!number)
        return;
    m_damaged = false;
    save();
    m_board->setLit(*number, false);
    delete m_history->takeItem(m_history->count() - 1);
    if (QListWidgetItem *last = m_history->item(m_history->count() - 1))
        last->setForeground(CallerColours::Called);
    showCurrent();
}

void CallerWindow::newGame()
{
    const Services &services = shell().services();
    if (ListSize::refuses(*services.dialogs, Settings::ClassSize))
        return;
    if (const qint32 called = m_game.calledCount(); called > 0) {
        MessageDialogContent question;
        question.title = windowTitle();
        question.message =
            tr("Start a new game? The %n numbers called so far will be cleared.", nullptr, called);
        question.yesNo = true;
        if (services.dialogs->MessageDialog(question) != Dialogs::ActionButton)
            return;
    }
    m_game = CallerGame::shuffled(Settings::ClassSize);
    m_damaged = false;
    save();
    showGame();
}

void CallerWindow::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void CallerWindow::leaveFullScreen()
{
    if (isFullScreen())
        setWindowState(windowState() & ~Qt::WindowFullScreen);
}

void CallerWindow::changeEvent(QEvent *event)
{
    AppWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        layOut();
}
