// SPDX-License-Identifier: GPL-3.0-or-later
// the bingo caller: calls the numbers on screen or a projector, with the board and every call
#include "caller/callerwindow.h"

#include "caller/autocall.h"
#include "caller/callerboard.h"
#include "caller/callercolours.h"
#include "caller/checkcardwindow.h"
#include "caller/patterndiagram.h"
#include "caller/spokennumber.h"
#include "caller/voicechoice.h"
#include "cards/cardcheck.h"
#include "cards/cardnumberpool.h"
#include "platform/firstpaint.h"
#include "platform/fonts.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/listsize.h"
#include "shell/menuitems.h"
#include "shell/shell.h"
#include "words/wordlistinuse.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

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

// The number last called, as large as the window lets it be; in a game of a word list, the
// clue called last, fitted into the label at the number's size at most. A class of its own, so
// that a screen reader hears the number or the clue itself and is told of each call.
class CurrentNumberLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    qint32 number = 0; // 0 before the first call
    qint32 highest = 0;
    bool clue = false;

    // How the clue is drawn: its size, lines and their places in the label, kept a little
    // inside its edges, where the smoothing of the letters' outlines would reach them.
    static constexpr int ClueInset = 2;
    const CallerTextFit &clueFit() const
    {
        if (text() != m_fitText || size() != m_fitSize || font() != m_fitFont) {
            const QSizeF room = QSizeF(size()) - QSizeF(2 * ClueInset, 2 * ClueInset);
            m_fit = fitCallerText(text(), room, font(), font().pixelSize());
            for (QPointF &at : m_fit.at)
                at += QPointF(ClueInset, ClueInset);
            m_fitText = text();
            m_fitSize = size();
            m_fitFont = font();
        }
        return m_fit;
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!clue) {
            QLabel::paintEvent(event);
            return;
        }
        const CallerTextFit &fit = clueFit();
        QPainter painter(this);
        QFont shown = font();
        shown.setPixelSize(fit.pixels);
        painter.setFont(shown);
        painter.setPen(palette().color(QPalette::WindowText));
        for (int i = 0; i < fit.lines.size(); ++i)
            painter.drawText(fit.at[i], fit.lines[i]);
    }

private:
    mutable CallerTextFit m_fit;
    mutable QString m_fitText;
    mutable QSize m_fitSize;
    mutable QFont m_fitFont;
};

// Read as "Current Number", the number its value and description; each call and undo is told
// as a change of value.
class CurrentNumberAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit CurrentNumberAccessible(CurrentNumberLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override
    {
        switch (type) {
        case QAccessible::Name:
            return widget()->accessibleName();
        case QAccessible::Description:
        case QAccessible::Value:
            if (label()->number && label()->clue)
                return label()->QLabel::text(); // the clue, as it shows
            return label()->number ? QString::number(label()->number)
                                   : CallerWindow::tr("No number called yet");
        default:
            return QAccessibleWidget::text(type);
        }
    }
    QVariant currentValue() const override
    {
        if (label()->number && label()->clue)
            return label()->QLabel::text();
        return label()->number ? QVariant(label()->number) : QVariant();
    }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return label()->highest; }
    QVariant minimumValue() const override { return 1; }
    QVariant minimumStepSize() const override { return 1; }

private:
    CurrentNumberLabel *label() const { return static_cast<CurrentNumberLabel *>(widget()); }
};

QAccessibleInterface *currentNumberAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("CurrentNumberLabel"))
        return new CurrentNumberAccessible(static_cast<CurrentNumberLabel *>(object));
    return nullptr;
}

QLabel *makeLabel(QWidget *parent, const QColor &colour, Qt::Alignment alignment,
                  QLabel *label = nullptr)
{
    if (!label)
        label = new QLabel(parent);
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

// The size a list of choices takes round a text of this size, as its style draws it.
QSize comboBoxAround(const QComboBox *box, QSize text)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.frame = box->hasFrame();
    return box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box);
}

// The pattern a new game for a class of classSize is played for: the one chosen last, unless
// every card of the class would win it at once.
CardPattern patternFor(qint32 classSize)
{
    const CardPattern chosen = CardPatterns::fromValue(Settings::Pattern);
    return everyCardWinsAtOnce(chosen, classSize) ? CardPattern::AnyLine : chosen;
}

bool isTextControl(const QWidget *widget)
{
    return widget && (widget->inherits("QLineEdit") || widget->inherits("QAbstractSpinBox") ||
                      widget->inherits("QTextEdit") || widget->inherits("QPlainTextEdit"));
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

// The caller's own letters: A (Auto Call), S (Speak Numbers) and C (Check Card). They act
// wherever the focus is, but in a number field.
bool isCallerLetter(int key)
{
    return key == Qt::Key_A || key == Qt::Key_S || key == Qt::Key_C;
}

// The keys a focused control keeps for itself: Space and Return press a focused button or
// tick a focused box, as everywhere on the desktop, a number field takes Return, and a list
// takes the letters but the caller's own, which pick what it offers by its first letters; a
// click leaves no control with the focus, so that after it Space calls again.
class ControlKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = qobject_cast<QWidget *>(watched);
        if (!control)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool activates = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                   (key->key() == Qt::Key_Space && !isTextControl(control));
            const bool letter =
                qobject_cast<QComboBox *>(control) && !isCallerLetter(key->key()) &&
                !key->text().isEmpty() && key->text().at(0).isPrint() &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            if (((activates && key->modifiers() == Qt::NoModifier) || letter) &&
                control->hasFocus()) {
                event->accept();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            auto *button = qobject_cast<QAbstractButton *>(control);
            if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                if (!key->isAutoRepeat())
                    button->animateClick();
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonPress && !isTextControl(control)) {
            // The content area holds the focus where no control has it.
            if (auto *window = qobject_cast<QMainWindow *>(control->window()))
                window->centralWidget()->setFocus(Qt::MouseFocusReason);
        }
        return false;
    }
};

} // namespace

void CallerWindow::measureTypeAhead()
{
    CallerFont::measure(boldFont(100));
}

// A ring round the control that has the keyboard focus: thick and light on the dark ground,
// unlike anything a button shows of itself.
class FocusRing : public QWidget
{
public:
    static constexpr int Width = 3;
    static constexpr int Gap = 2;

    explicit FocusRing(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    void follow(QWidget *control)
    {
        if (!control || !control->isVisible()) {
            hide();
            return;
        }
        const int out = Width + Gap;
        setGeometry(control->geometry().adjusted(-out, -out, out, out));
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(CallerColours::FocusRing, Width));
        painter.setBrush(Qt::NoBrush);
        const qreal half = Width / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 2 * Width,
                                2 * Width);
    }
};

CallerWindow::CallerWindow(Shell &shell) : AppWindow(shell)
{
    static const bool installed = [] {
        QAccessible::installFactory(currentNumberAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setWindowTitle(tr("Bingo Caller"));
    setMinimumSize(LeastSize);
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
    m_font = CallerFont::measure(boldFont(100));

    auto *content = new Content(this);
    content->setAutoFillBackground(true);
    m_content = content;
    setCentralWidget(content);
    buildControls();
    buildAutoCall();
    buildPattern();
    addKeys();

    m_path = CallerGame::filePath(*shell.services().folders);
    // A game of the word list in use, when there is one; a saved game resumes as it was saved.
    const std::optional<WordList> &list = WordListInUse::instance().list();
    const qint32 count = list ? qint32(list->answers.size()) : Settings::ClassSize;
    CallerGame::Resumed resumed = list ? CallerGame::resume(m_path, *list, patternFor(count))
                                       : CallerGame::resume(m_path, count, patternFor(count));
    m_game = std::move(resumed.game);
    m_damaged = resumed.damaged;
    m_notSavedReason = resumed.saved ? QString() : resumed.notSavedReason;
    // A game kept for a pattern its class cannot play for (a hand-edited file) is played for
    // Any Line; and the choice for the next games is the game's.
    if (everyCardWinsAtOnce(m_game.pattern(), m_game.classSize())) {
        m_game.setPattern(CardPattern::AnyLine);
        save();
    }
    if (m_game.pattern() != patternFor(m_game.classSize()))
        Settings::model().set(Settings::Key::Pattern, qint32(m_game.pattern()));
    showGame();

    content->resized = [this] {
        m_sized = true;
        layOut();
    };
    // No control has the focus at first: Space calls.
    content->setFocus();
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            keepFocusFromTheNextControl(old, now);
            showFocus();
        });
    placeOnScreen();
}

CallerWindow::~CallerWindow()
{
    // Closing moves the focus while the window's parts are already gone.
    disconnect(m_focusWatch);
    if (Speech *speech = shell().services().speech) {
        speech->setSilentHandler({});
        speech->setStatusHandler({});
    }
}

void CallerWindow::buildControls()
{
    m_number = makeLabel(m_content, CallerColours::Number, Qt::AlignCenter,
                         new CurrentNumberLabel(m_content));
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

    // First in the focus chain, as it stands first in reading order.
    m_patternChoice = new QComboBox(m_content);
    m_callNext = new QPushButton(tr("Call Next Number"), m_content);
    m_undo = new QPushButton(tr("Undo Last Call"), m_content);
    m_newGame = new QPushButton(tr("New Game"), m_content);
    m_autoCall = new QPushButton(tr("Auto Call"), m_content);
    m_interval = new QSpinBox(m_content);
    m_speak = new QCheckBox(tr("Speak Numbers"), m_content);
    m_voiceChoice = new QComboBox(m_content);
    m_checkCard = new QPushButton(tr("Check Card\u2026"), m_content);
    m_callNext->setObjectName(QStringLiteral("CallNext"));
    m_undo->setObjectName(QStringLiteral("UndoLastCall"));
    m_newGame->setObjectName(QStringLiteral("NewGame"));
    m_speak->setObjectName(QStringLiteral("SpeakNumbers"));
    m_voiceChoice->setObjectName(QStringLiteral("Voice"));
    m_voiceChoice->setAccessibleName(tr("Voice"));
    m_voiceChoice->setAccessibleDescription(tr("The voice that says each call"));
    // As wide as its longest voice, as far as the row lets it be (layOut), not as the list
    // would make itself; the choices it opens show each voice whole.
    m_voiceChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box itself must show on the dark ground, enabled or not.
    QPalette box = m_speak->palette();
    box.setColor(QPalette::Base, CallerColours::BoxBase);
    box.setColor(QPalette::Disabled, QPalette::Base, CallerColours::DisabledBoxBase);
    box.setColor(QPalette::Text, CallerColours::Background);
    m_speak->setPalette(box);
    // Tab reaches every control, a click none: the keys stay the caller's whatever was
    // clicked last. The number field takes the focus when clicked, to be typed in.
    auto *keys = new ControlKeys(this);
    for (QWidget *control : focusOrder()) {
        control->setFocusPolicy(Qt::TabFocus);
        control->installEventFilter(keys);
    }
    m_interval->setFocusPolicy(Qt::StrongFocus);
    const QVector<QWidget *> row = focusOrder();
    for (int i = 1; i < row.size(); ++i)
        setTabOrder(row[i - 1], row[i]);
    // The default-button look is no button's: a focused button shows the ring alone.
    for (QPushButton *button : {m_callNext, m_undo, m_newGame, m_autoCall, m_checkCard})
        button->setAutoDefault(false);
    m_focusRing = new FocusRing(m_content);
    connect(m_callNext, &QPushButton::clicked, this, &CallerWindow::callCommand);
    connect(m_undo, &QPushButton::clicked, this, &CallerWindow::undoCommand);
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
        Settings::model().set(Settings::Key::SpeakNumbers, checked ? 1 : 0);
        if (checked)
            startVoice();
    });
    connect(m_voiceChoice, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_offered.size())
            chooseVoice(m_offered.at(index));
    });
    // The voice follows the setting however it changes: the list, or a load.
    connect(&Settings::model(), &SettingsModel::textChanged, this, [this](Settings::TextKey key) {
        if (key != Settings::TextKey::Voice)
            return;
        useRememberedVoice();
        showVoices();
    });
    // The box follows the setting however it changes: the box, or a load.
    connect(&Settings::model(), &SettingsModel::changed, this, [this](Settings::Key key) {
        if (key != Settings::Key::SpeakNumbers)
            return;
        {
            const QSignalBlocker quiet(m_speak);
            m_speak->setChecked(Settings::SpeakNumbers != 0);
        }
        showVoice();
    });
}

void CallerWindow::startVoice()
{
    if (Speech *speech = shell().services().speech) {
        const bool made = speech->status() != Speech::Status::NotStarted;
        if (speech->start() == Speech::Status::Ready && !made)
            useRememberedVoice();
    }
    showVoice();
}

void CallerWindow::useRememberedVoice()
{
    Speech *speech = shell().services().speech;
    if (!speech || speech->status() != Speech::Status::Ready)
        return;
    const QList<SpeechVoice> voices = speech->voices();
    const QString text = Settings::model().text(Settings::TextKey::Voice);
    const std::optional<SpeechVoice> chosen = VoiceChoice::remembered(voices, text);
    m_voiceGone = chosen || text.trimmed().isEmpty()
                      ? QString()
                      : VoiceChoice::shownName(VoiceChoice::fromSettingText(text).name);
    if (chosen) {
        speech->setVoice(*chosen);
        return;
    }
    // None chosen: the engine's own voice where it speaks the program's language, as the
    // desktop's speech settings may have chosen it; else its voice for that language. The
    // choice stays remembered for a computer that has its voice.
    const QLocale::Language program = VoiceChoice::programLanguage();
    if (!m_voiceGone.isEmpty() || speech->voice().locale.language() != program)
        if (const std::optional<QLocale> locale = VoiceChoice::defaultLocale(voices, program))
            speech->setLanguage(*locale);
}

void CallerWindow::chooseVoice(const SpeechVoice &voice)
{
    Speech *speech = shell().services().speech;
    if (!speech || !m_offered.contains(voice) || !speech->setVoice(voice))
        return;
    Settings::model().setText(Settings::TextKey::Voice, VoiceChoice::settingText(voice));
    showVoices();
}

void CallerWindow::showVoices()
{
    Speech *speech = shell().services().speech;
    const bool ready = speech && speech->status() == Speech::Status::Ready;
    const SpeechVoice speaking = ready ? speech->voice() : SpeechVoice();
    m_offered =
        ready ? VoiceChoice::offered(speech->voices(), VoiceChoice::programLanguage(), speaking)
              : QList<SpeechVoice>();
    const QSignalBlocker quiet(m_voiceChoice);
    m_voiceChoice->clear();
    if (ready) {
        const QList<SpeechVoice> all = speech->voices();
        for (const SpeechVoice &voice : std::as_const(m_offered))
            m_voiceChoice->addItem(VoiceChoice::shownName(voice, all));
        m_voiceChoice->setCurrentIndex(int(m_offered.indexOf(speaking)));
        m_voiceChoice->setToolTip(
            m_voiceGone.isEmpty()
                ? tr("The voice that says each call, and the language it speaks.")
                : tr("The voice chosen before, %1, is not on this computer: %2 speaks instead.")
                      .arg(m_voiceGone, VoiceChoice::shownName(speaking, all)));
    } else {
        // The engine is made only once the box is ticked: until then the voice remembered shows.
        const QString text = Settings::model().text(Settings::TextKey::Voice);
        m_voiceChoice->addItem(text.trimmed().isEmpty()
                                   ? tr("Default voice")
                                   : VoiceChoice::shownName(VoiceChoice::fromSettingText(text)));
        m_voiceChoice->setToolTip(tr("Tick \"Speak Numbers\" to choose among the voices."));
    }
    m_voiceChoice->setEnabled(ready);
    if (isVisible())
        layOut();
}

void CallerWindow::showVoice()
{
    showVoices();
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
    // The words take room of their own along the bottom; a window not yet shown is laid out
    // when it is.
    if (hadNote != !problem.isEmpty() && isVisible())
        layOut();
}

void CallerWindow::buildAutoCall()
{
    m_autoCall->setObjectName(QStringLiteral("AutoCall"));
    m_autoCall->setCheckable(true);
    m_autoCall->setToolTip(tr("Call the next number on a timer, every so many seconds as set "
                              "beside it (key A). A, or any key that calls, pauses it."));
    m_interval->setObjectName(QStringLiteral("AutoCallInterval"));
    m_interval->setAccessibleName(tr("Seconds between calls"));
    m_interval->setToolTip(tr("The seconds from one call on a timer to the next."));
    m_interval->setRange(AutoCall::LowestInterval, AutoCall::HighestInterval);
    m_interval->setSuffix(tr(" s"));
    m_interval->setValue(qBound(AutoCall::LowestInterval, int(Settings::AutoCallInterval),
                                AutoCall::HighestInterval));
    m_autoStatus = makeLabel(m_content, CallerColours::Text, Qt::AlignHCenter | Qt::AlignTop);
    m_autoStatus->setObjectName(QStringLiteral("AutoCallStatus"));

    Clock *clock = shell().services().clock;
    if (clock)
        m_auto = std::make_unique<AutoCall>(
            *clock, [this] { return callAndSay(); }, [this] { showAutoCall(); });
    m_autoCall->setEnabled(bool(m_auto));
    connect(m_autoCall, &QPushButton::clicked, this, &CallerWindow::toggleAutoCall);
    connect(m_interval, &QSpinBox::valueChanged, this,
            [](int seconds) { Settings::model().set(Settings::Key::AutoCallInterval, seconds); });
    // The seconds follow the setting however it changes: the field, or a load.
    connect(&Settings::model(), &SettingsModel::changed, this, [this](Settings::Key key) {
        if (key != Settings::Key::AutoCallInterval)
            return;
        m_interval->setValue(Settings::AutoCallInterval);
        if (m_auto)
            m_auto->setInterval(Settings::AutoCallInterval);
    });
    // The next call's wait begins once the voice has said the last.
    if (Speech *speech = shell().services().speech)
        speech->setSilentHandler([this] {
            if (m_auto)
                m_auto->voiceFinished();
        });
}

QVector<QWidget *> CallerWindow::controlRow() const
{
    return {m_callNext, m_undo,  m_newGame,     m_autoCall,
            m_interval, m_speak, m_voiceChoice, m_checkCard};
}

QVector<QWidget *> CallerWindow::focusOrder() const
{
    return QVector<QWidget *>{m_patternChoice} + controlRow();
}

void CallerWindow::buildPattern()
{
    m_patternDiagram = new PatternDiagram(m_content);
    m_patternDiagram->setObjectName(QStringLiteral("PatternDiagram"));
    m_patternName = makeLabel(m_content, CallerColours::Text, Qt::AlignHCenter | Qt::AlignTop);
    m_patternName->setObjectName(QStringLiteral("PatternName"));
    m_patternChoice->setObjectName(QStringLiteral("Pattern"));
    m_patternChoice->setAccessibleName(tr("Pattern"));
    // Where a screen reader names a choice by what it shows (on Linux), this says what it is.
    m_patternChoice->setAccessibleDescription(tr("The pattern to play for"));
    for (qint32 value = 0; value < CardPatternCount; ++value)
        m_patternChoice->addItem(CardPatterns::name(CardPattern(value)), value);
    // The name under the diagram, with no box round it.
    m_patternChoice->setFrame(false);
    m_checkCard->setObjectName(QStringLiteral("CheckCard"));
    m_checkCard->setToolTip(tr("Type the code of a card to see whether it holds the pattern, "
                               "and since which call (key C)."));
    connect(m_patternChoice, &QComboBox::activated, this, [this](int index) {
        choosePattern(CardPatterns::fromValue(m_patternChoice->itemData(index).toInt()));
    });
    connect(m_checkCard, &QPushButton::clicked, this, &CallerWindow::checkCard);
    // The game follows the setting however it changes: the choice, or a load.
    connect(&Settings::model(), &SettingsModel::changed, this, [this](Settings::Key key) {
        if (key == Settings::Key::Pattern)
            playPattern(CardPatterns::fromValue(Settings::Pattern));
    });
}

void CallerWindow::choosePattern(CardPattern pattern)
{
    if (everyCardWinsAtOnce(pattern, m_game.classSize())) {
        showPattern();
        return;
    }
    Settings::model().set(Settings::Key::Pattern, qint32(pattern));
    playPattern(pattern);
}

void CallerWindow::playPattern(CardPattern pattern)
{
    // The game in progress is played for the new pattern from now on: a card checked is
    // checked for it, since the call that completed it.
    if (!everyCardWinsAtOnce(pattern, m_game.classSize()) && pattern != m_game.pattern()) {
        m_game.setPattern(pattern);
        save();
        showCurrent();
    }
    showPattern();
}

void CallerWindow::showPattern()
{
    const CardPattern pattern = m_game.pattern();
    m_patternDiagram->setPattern(pattern);
    m_patternName->setText(CardPatterns::name(pattern));
    m_patternChoice->setCurrentIndex(m_patternChoice->findData(qint32(pattern)));
    // A pattern every card wins at once is offered, but cannot be chosen: the reason is said.
    QString tip = tr("The pattern a card must show to win; the diagram above shows it to the "
                     "class.");
    auto *model = qobject_cast<QStandardItemModel *>(m_patternChoice->model());
    for (int i = 0; model && i < m_patternChoice->count(); ++i) {
        const CardPattern offered = CardPatterns::fromValue(m_patternChoice->itemData(i).toInt());
        const QString why =
            everyCardWinsAtOnceExplanation(offered, m_game.classSize(), m_game.words().has_value());
        model->item(i)->setEnabled(why.isEmpty());
        model->item(i)->setToolTip(why);
        if (!why.isEmpty())
            tip += QLatin1Char('\n') + why;
    }
    m_patternChoice->setToolTip(tip);
}

CheckCardWindow *CallerWindow::checkCardWindow() const
{
    return m_checkWindow;
}

void CallerWindow::checkCard()
{
    if (m_checkWindow) {
        m_checkWindow->raise();
        m_checkWindow->activateWindow();
        return;
    }
    // As for every question the caller asks: nothing is called while the card is checked.
    stopForAQuestion();
    m_checkWindow = new CheckCardWindow(m_game, this);
    // Closed, the keys are the caller's again.
    connect(m_checkWindow, &QDialog::finished, this, [this] { activateWindow(); });
    // Over the caller, as large, on the screen the class sees.
    if (isFullScreen()) {
        // Placed there first: a dialog not yet placed is centred over its parent.
        m_checkWindow->setGeometry(screen()->geometry());
        m_checkWindow->showFullScreen();
    } else {
        m_checkWindow->setGeometry(geometry());
        m_checkWindow->show();
    }
    m_checkWindow->activateWindow();
    m_checkWindow->codeField()->setFocus();
}

QWidget *CallerWindow::focusRing() const
{
    return m_focusRing;
}

void CallerWindow::addKeys()
{
    const auto bind = [this](std::initializer_list<QKeySequence> keys, auto command) {
        for (const QKeySequence &key : keys) {
            auto *shortcut = new QShortcut(key, this);
            // A key held down would run through the numbers faster than anyone can call them.
            shortcut->setAutoRepeat(false);
            connect(shortcut, &QShortcut::activated, this, command);
        }
    };
    bind({Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Right}, &CallerWindow::callCommand);
    bind({Qt::Key_Backspace, Qt::Key_Left}, &CallerWindow::undoCommand);
    bind({Qt::Key_F11}, &CallerWindow::toggleFullScreen);
    bind({Qt::Key_Escape}, &CallerWindow::leaveFullScreen);
    // Single letters: a focused number field takes them as typing instead.
    bind({Qt::Key_A}, &CallerWindow::toggleAutoCall);
    bind({Qt::Key_S}, [this] {
        if (m_speak->isEnabled())
            m_speak->click();
    });
    bind({Qt::Key_C}, &CallerWindow::checkCard);
    bind({QKeySequence(Qt::CTRL | Qt::Key_N)}, &CallerWindow::newGame);
    bind({QKeySequence(Qt::CTRL | Qt::Key_W)}, [this] { close(); });
    bind({QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { shell().route(MenuItem::FileQuit, this); });
    bind({QKeySequence(Qt::Key_F1)}, [this] { shell().route(MenuItem::HelpShow, this); });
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
    // It opens at four fifths of the screen. On a screen too small for the least size (a
    // laptop's 1366 x 768 at twice the density is 683 x 384) the least size gives way, so that
    // the whole window, its frame and title too, stays in view.
    const QSize share = available.size() * 0.8;
    setMinimumSize(LeastSize.boundedTo(share));
    const QSize size = share.expandedTo(minimumSize()).boundedTo(available.size());
    const QSize room = available.size() - size;
    setGeometry(QRect(available.topLeft() + QPoint(room.width() / 2, room.height() / 2), size));
}

void CallerWindow::layOut()
{
    // Laid out once the window has its size: at the size it has before, the fonts it would
    // load for nothing take a good part of the time the window takes to open.
    const QSize size = m_content->size();
    if (!m_sized || size.isEmpty())
        return;
    const bool controls = !isFullScreen();
    const int controlPixels = CallerLayout::controlPixels(size.height());
    const QFont controlFont = boldFont(controlPixels);
    CallerLayoutInput input;
    input.window = size;
    input.classSize = m_game.classSize();
    input.fullScreen = !controls;
    input.font = m_font;
    const QString widestCount = tr("Call %1 of %2").arg(m_game.classSize()).arg(m_game.classSize());
    const QFontMetricsF reference(boldFont(100));
    input.countsAdvance = reference.horizontalAdvance(widestCount) / 100;
    if (!m_status->text().isEmpty())
        input.messageHeight = [this](int width, int pixels) {
            const QFontMetrics metrics(boldFont(pixels));
            return metrics
                       .boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap,
                                     m_status->text())
                       .height() +
                   2;
        };
    input.scrollBarWidth = m_history->verticalScrollBar()->sizeHint().width();
    if (m_game.words()) {
        input.words = true;
        input.widestAnswerAdvance = m_answerAdvance;
        input.widestWordAdvance = m_wordAdvance;
        const QFont board = boldFont(100);
        input.answerPixels = [this, board](const QSizeF &room, int largest) {
            int pixels = largest;
            for (const QString &answer : m_hardestAnswers)
                pixels = qMin(pixels,
                              fitCallerText(answer, room, board, largest, 3, true, false).pixels);
            return pixels;
        };
    }
    // Cards are printed for every word list, and for some class sizes only.
    input.pattern = m_game.words() || CardNumberPool::acceptsClassSize(m_game.classSize());
    // The choice as its style draws it with its widest name, for each type the layout tries:
    // the name's size from its proportions at 100 pixels, rounded up (and a pixel more for the
    // rounding of a font's ascent and descent at each size). Measured at each type, the
    // choice would load a font for every size tried, and the window shows one of them.
    qreal widestName = 0;
    for (int i = 0; i < m_patternChoice->count(); ++i)
        widestName = qMax(widestName, reference.horizontalAdvance(m_patternChoice->itemText(i)));
    const qreal nameAdvance = widestName / 100;
    const qreal nameHeight = reference.height() / 100;
    auto choices = std::make_shared<std::map<int, QSize>>();
    input.patternChoice = [this, choices, nameAdvance, nameHeight](int pixels) {
        auto found = choices->find(pixels);
        if (found != choices->end())
            return found->second;
        const QSize text(int(std::ceil(nameAdvance * pixels)),
                         qMax(int(std::ceil(nameHeight * pixels)) + 1, 14) + 2);
        const QSize asked = comboBoxAround(m_patternChoice, text);
        choices->emplace(pixels, asked);
        return asked;
    };
    // Why there is no voice, in words just before the box, on its row.
    const bool note = controls && !m_voiceNote->text().isEmpty();
    m_voiceNote->setVisible(note);
    QVector<QWidget *> placed;
    for (QWidget *control : controlRow()) {
        control->setFont(controlFont);
        // Where there is no voice, the words why stand in place of the list of voices.
        const bool shown = controls && !(control == m_voiceChoice && note);
        control->setVisible(shown);
        if (!shown)
            continue;
        if (control == m_speak && note) {
            m_voiceNote->setFont(
                namedFont(QStringLiteral("Helvetica"), qMax(11, controlPixels * 4 / 5), false));
            const int width = qMin(m_voiceNote->sizeHint().width(), qMax(200, size.width() / 3));
            input.controls << QSize(width, m_voiceNote->heightForWidth(width));
            input.joined << false;
            placed << m_voiceNote;
        }
        QSize hint = control->sizeHint();
        // Buttons a little wider than their words, for a pointer on a whiteboard.
        if (qobject_cast<QPushButton *>(control))
            hint.rwidth() += 2 * controlPixels;
        // A long name is cut short in the list, whole in the choices it opens. Its choices
        // are made only once it offers voices: until then the list holds one name, and
        // opening the caller makes no popup for it.
        const int widestVoiceList = qMax(12 * controlPixels, size.width() / 5);
        if (control == m_voiceChoice && !m_voiceChoice->isEnabled()) {
            hint.setWidth(qMin(hint.width(), widestVoiceList));
        } else if (control == m_voiceChoice) {
            const QFontMetrics metrics(controlFont);
            int widest = 0;
            for (int i = 0; i < m_voiceChoice->count(); ++i)
                widest = qMax(widest, metrics.horizontalAdvance(m_voiceChoice->itemText(i)));
            const int whole = comboBoxAround(m_voiceChoice, QSize(widest, hint.height())).width();
            m_voiceChoice->view()->setMinimumWidth(whole);
            hint.setWidth(qMin(whole, widestVoiceList));
        }
        input.controls << hint;
        // The seconds stay beside the button they set, the box beside the words about it, the
        // voices beside the box.
        input.joined << (control == m_interval || (control == m_speak && note) ||
                         control == m_voiceChoice);
        placed << control;
    }
    m_layout = layOutCaller(input);
    const CallerLayout &l = m_layout;
    for (int i = 0; i < placed.size(); ++i)
        placed[i]->setGeometry(l.controls[i]);

    QFont numberFont = boldFont(l.numberPixels);
    m_number->setFont(numberFont);
    m_number->setGeometry(l.number);
    m_progress->setFont(boldFont(l.progressPixels));
    const QFont quietFont = boldFont(l.quietPixels);
    for (QLabel *label : {m_class, m_historyHeading, m_autoStatus})
        label->setFont(quietFont);
    m_status->setFont(boldFont(l.statusPixels));
    if (l.beside) {
        m_progress->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_class->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_autoStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    } else {
        // One line: the count left, the time to the next call amid, the class right.
        m_progress->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_autoStatus->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_class->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_progress->setGeometry(l.progress);
    m_class->setGeometry(l.classSize);
    m_class->setText(classText());
    m_autoStatus->setGeometry(l.autoCall);
    m_status->setGeometry(l.status);

    m_patternDiagram->setGeometry(l.pattern);
    const QFont nameFont = boldFont(l.patternNamePixels);
    for (QWidget *name : std::initializer_list<QWidget *>{m_patternChoice, m_patternName}) {
        name->setFont(nameFont);
        name->setGeometry(l.patternName);
    }
    // No card is printed for a class of another size: no pattern to play for.
    m_patternDiagram->setVisible(input.pattern);
    m_patternChoice->setVisible(input.pattern && controls);
    m_patternName->setVisible(input.pattern && !controls);

    m_board->setDigitPixels(l.boardPixels);
    if (m_game.words())
        m_board->setColumns(l.boardColumns);
    m_board->setGeometry(l.board);
    m_historyHeading->setGeometry(l.historyHeading);
    m_history->setGeometry(l.history);
    m_history->setFont(boldFont(l.historyPixels));
    m_history->setGridSize(l.historyCell);
    // Each call fills its cell of the grid, its number centred there, whatever its digits; an
    // answer fills its row.
    for (int i = 0; i < m_history->count(); ++i)
        m_history->item(i)->setSizeHint(l.historyCell);
    m_history->scrollToBottom();
    showFocus();
}

void CallerWindow::keepFocusFromTheNextControl(QWidget *old, QWidget *now)
{
    // A control that hides or turns off while it has the focus (the list of voices when the
    // voice goes, Call Next Number at the end of the game) would pass it on to the next one,
    // and the next Space would press that: the content area takes it instead, and Space calls.
    const QVector<QWidget *> order = focusOrder();
    if (old && now && order.contains(old) && order.contains(now) &&
        (!old->isVisible() || !old->isEnabled()))
        m_content->setFocus();
}

void CallerWindow::showFocus()
{
    QWidget *focus = QApplication::focusWidget();
    m_focusRing->follow(focus && focusOrder().contains(focus) ? focus : nullptr);
}

void CallerWindow::showGame()
{
    const std::optional<WordList> &words = m_game.words();
    if (words) {
        // The answers the board's size is chosen for: of all, the widest but a fifth, and the
        // one whose widest word is so, so that a few long answers do not make every answer
        // small; theirs shrink in their own cells.
        const QFontMetricsF metrics(boldFont(100));
        QStringList answers;
        QVector<QPair<qreal, QString>> byAdvance, byWord;
        for (const WordAnswer &answer : words->answers) {
            answers << answer.text;
            byAdvance.append({metrics.horizontalAdvance(answer.text) / 100, answer.text});
            qreal widestWord = 0;
            for (const QString &word : answer.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                widestWord = qMax(widestWord, metrics.horizontalAdvance(word) / 100);
            byWord.append({widestWord, answer.text});
        }
        std::sort(byAdvance.begin(), byAdvance.end());
        std::sort(byWord.begin(), byWord.end());
        const qsizetype sized = qMin(byAdvance.size() - 1, byAdvance.size() * 4 / 5);
        m_answerAdvance = byAdvance.value(sized).first;
        m_wordAdvance = byWord.value(sized).first;
        m_hardestAnswers = QStringList{byAdvance.value(sized).second, byWord.value(sized).second};
        m_hardestAnswers.removeDuplicates();
        m_board->setAnswers(answers, m_layout.boardColumns);
    } else {
        m_board->setClassSize(m_game.classSize());
    }
    // A wrapping row of numbers, read like text; answers one a row.
    m_history->setFlow(words ? QListView::TopToBottom : QListView::LeftToRight);
    m_history->setWrapping(!words);
    m_speak->setText(words ? tr("Speak Calls") : tr("Speak Numbers"));
    if (m_speak->isEnabled())
        m_speak->setToolTip(words ? tr("Say each clue aloud as it is called.")
                                  : tr("Say each number aloud as it is called."));
    m_history->clear();
    for (qint32 number : m_game.calls()) {
        m_board->setLit(number, true);
        appendCall(number);
    }
    showCurrent();
    showPattern();
    layOut();
}

void CallerWindow::appendCall(qint32 number)
{
    if (QListWidgetItem *previous = m_history->item(m_history->count() - 1))
        previous->setForeground(CallerColours::Text);
    // A game of a word list lists the answers called.
    const bool words = m_game.words().has_value();
    auto *item = new QListWidgetItem(m_game.answerText(number));
    item->setTextAlignment(words ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    item->setSizeHint(m_history->gridSize());
    item->setForeground(CallerColours::Called);
    item->setToolTip(
        words ? tr("Call %1: %2").arg(m_history->count() + 1).arg(m_game.answerText(number))
              : tr("Call %1").arg(m_history->count() + 1));
    m_history->addItem(item);
    m_history->scrollToBottom();
}

void CallerWindow::showCurrent()
{
    const std::optional<qint32> current = m_game.current();
    const std::optional<WordList> &words = m_game.words();
    // In a game of a word list the clue to read out, as large as fits.
    m_number->setText(current ? m_game.callText(*current) : QString(QChar(0x2013)));
    auto *number = static_cast<CurrentNumberLabel *>(m_number);
    const qint32 shown = current.value_or(0);
    number->highest = m_game.classSize();
    number->clue = words.has_value();
    number->update();
    if (number->number != shown) {
        number->number = shown;
        // A screen reader says "Current Number 17" on each call and undo, or the clue.
        QAccessibleValueChangeEvent value(m_number, !current ? QVariant()
                                                    : words  ? QVariant(number->text())
                                                             : QVariant(shown));
        QAccessible::updateAccessibility(&value);
        QAccessibleEvent description(m_number, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
    }
    m_progress->setText(tr("Call %1 of %2").arg(m_game.calledCount()).arg(m_game.classSize()));
    m_class->setText(classText());
    const QString hadMessage = m_status->text();
    // A game that is not being saved is said first, for as long as it lasts.
    QStringList lines;
    if (!m_notSavedReason.isEmpty())
        lines << unsavedGameMessage(m_notSavedReason);
    if (m_damaged)
        lines << damagedGameMessage();
    else if (m_game.allCalled() && words)
        lines << tr("All %n answers have been called.", nullptr, m_game.classSize());
    else if (m_game.allCalled())
        lines << tr("All %n numbers have been called.", nullptr, m_game.classSize());
    m_status->setText(lines.join(QLatin1Char('\n')));
    m_status->setToolTip(m_notSavedReason.isEmpty() ? QString() : QDir::toNativeSeparators(m_path));
    // Above the board a message takes room of its own, and beside it a longer one may take a
    // smaller type.
    if (m_status->text() != hadMessage)
        layOut();
    m_callNext->setEnabled(!m_game.allCalled());
    m_undo->setEnabled(m_game.calledCount() > 0);
    m_autoCall->setEnabled(m_auto && (!m_game.allCalled() || m_auto->running()));
    m_board->setLatest(current.value_or(0));
}

QString CallerWindow::classText() const
{
    // The list's title where the class size stands, cut short where it would reach the count
    // and the time to the next call on their line.
    if (const std::optional<WordList> &words = m_game.words())
        return QFontMetrics(m_class->font())
            .elidedText(words->title, Qt::ElideRight, qMax(1, m_layout.classSize.width() / 3));
    return tr("Class of %1").arg(m_game.classSize());
}

void CallerWindow::save()
{
    // A game that cannot be written is still played, and the window says so; the next call
    // tries again. The damaged game's notice stays until a game has taken its file's place.
    QString reason;
    if (m_game.save(m_path, &reason)) {
        m_notSavedReason.clear();
        m_damaged = false;
    } else {
        m_notSavedReason = reason;
    }
}

void CallerWindow::callNext()
{
    callAndSay();
}

bool CallerWindow::callAndSay()
{
    const std::optional<qint32> number = m_game.callNext();
    if (!number)
        return false;
    save();
    m_board->setLit(*number, true);
    appendCall(*number);
    if (m_game.allCalled() && m_auto)
        m_auto->stop();
    showCurrent();
    Speech *speech = shell().services().speech;
    // Checked by the settings, and called before the window has shown: made now.
    if (speech && m_speak->isChecked() && speech->status() == Speech::Status::NotStarted)
        startVoice();
    // Said where the voice can: the box stays checked only while it can.
    const bool speaks = speech && m_speak->isChecked();
    // A game of a word list says the clue shown.
    if (speaks)
        speech->say(m_game.words() ? m_game.callText(*number)
                                   : spokenNumber(*number, speech->locale()));
    return speaks;
}

void CallerWindow::undoLast()
{
    const std::optional<qint32> number = m_game.undoLast();
    if (!number)
        return;
    save();
    m_board->setLit(*number, false);
    delete m_history->takeItem(m_history->count() - 1);
    if (QListWidgetItem *last = m_history->item(m_history->count() - 1))
        last->setForeground(CallerColours::Called);
    showCurrent();
}

void CallerWindow::callCommand()
{
    if (autoCalling())
        m_auto->stop();
    else
        callNext();
}

void CallerWindow::undoCommand()
{
    if (autoCalling())
        m_auto->stop();
    else
        undoLast();
}

bool CallerWindow::autoCalling() const
{
    return m_auto && m_auto->running();
}

void CallerWindow::toggleAutoCall()
{
    if (!m_auto)
        return;
    if (m_auto->running())
        m_auto->stop();
    else if (!m_game.allCalled())
        m_auto->start(m_interval->value());
    showAutoCall();
}

void CallerWindow::showAutoCall()
{
    const std::optional<int> left = m_auto ? m_auto->secondsLeft() : std::nullopt;
    m_autoStatus->setText(left ? tr("Next call in %1 s").arg(*left) : QString());
    m_autoCall->setChecked(autoCalling());
    m_autoCall->setEnabled(m_auto && (!m_game.allCalled() || m_auto->running()));
}

void CallerWindow::stopForAQuestion()
{
    if (m_auto)
        m_auto->stop();
}

Dialogs &CallerWindow::dialogs()
{
    stopForAQuestion();
    return *shell().services().dialogs;
}

void CallerWindow::newGame()
{
    // Whatever is asked, calling on a timer stops first. The new game is one of the word list
    // in use when there is one, whatever the game it replaces was played with.
    const std::optional<WordList> &list = WordListInUse::instance().list();
    if (!list && ListSize::refuses(dialogs(), Settings::ClassSize))
        return;
    if (const qint32 called = m_game.calledCount(); called > 0) {
        MessageDialogContent question;
        question.title = windowTitle();
        question.message =
            m_game.words()
                ? tr("Start a new game? The %n calls made so far will be cleared.", nullptr, called)
                : tr("Start a new game? The %n numbers called so far will be cleared.", nullptr,
                     called);
        question.yesNo = true;
        if (dialogs().MessageDialog(question) != Dialogs::ActionButton)
            return;
    }
    m_game = list ? CallerGame::shuffled(*list) : CallerGame::shuffled(Settings::ClassSize);
    m_game.setPattern(patternFor(m_game.classSize()));
    save();
    showGame();
}

void CallerWindow::hideEvent(QHideEvent *event)
{
    // Nothing is called where no one sees it, nor after the window closed.
    if (m_auto)
        m_auto->stop();
    AppWindow::hideEvent(event);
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

#include "callerwindow.moc"
