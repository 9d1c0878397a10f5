// SPDX-License-Identifier: GPL-3.0-or-later
// the bingo caller: calls the numbers on screen or a projector, with the board and every call
#pragma once

#include "caller/callergame.h"
#include "caller/callerlayout.h"
#include "platform/services.h"
#include "shell/appwindow.h"

#include <QPointer>
#include <memory>

class AutoCall;
class Dialogs;
class CallerBoard;
class CheckCardWindow;
class FocusRing;
class PatternDiagram;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

class CallerWindow : public AppWindow
{
    Q_OBJECT
public:
    explicit CallerWindow(Shell &shell);
    // Measures the caller's type ahead, while the program has nothing else to do: the caller
    // then opens without waiting for it (a font of its own size, loaded for that alone).
    static void measureTypeAhead();
    ~CallerWindow() override;

    // Each saves the game at once, so that a crash loses nothing.
    void callNext();
    void undoLast();
    // Asks first when numbers have been called; refuses a class size no list can be made for.
    void newGame();

    // What the teacher's keys and buttons do: while calls come on a timer, the first only
    // pauses them; else they call, or take the last call back.
    void callCommand();
    void undoCommand();
    // Starts calling on a timer, the first number at once, or pauses it.
    void toggleAutoCall();
    bool autoCalling() const;

    // Plays the game in progress for pattern, saves it so, and keeps the choice for the next
    // games; not a pattern every card of the game's class wins at once.
    void choosePattern(CardPattern pattern);
    // Says the next numbers in voice, one of those the list offers, and remembers it.
    void chooseVoice(const SpeechVoice &voice);

    // Opens Check Card over the caller, calls on a timer stopped first; or brings it to the
    // front.
    void checkCard();

    // Full screen shows the number, the board and the calls only; the keys keep working.
    void toggleFullScreen();
    void leaveFullScreen();

    const CallerGame &game() const { return m_game; }

    QLabel *currentNumber() const { return m_number; }
    QLabel *progress() const { return m_progress; }
    QLabel *classLabel() const { return m_class; }
    QLabel *status() const { return m_status; }
    CallerBoard *board() const { return m_board; }
    QListWidget *history() const { return m_history; }
    QPushButton *callNextButton() const { return m_callNext; }
    QPushButton *undoButton() const { return m_undo; }
    QPushButton *newGameButton() const { return m_newGame; }
    QCheckBox *speakNumbersBox() const { return m_speak; }
    // Beside the box: why no voice is available, empty while one is.
    QLabel *voiceNote() const { return m_voiceNote; }
    // Beside the box: the voice that says the numbers. Until the voice is made, the voice
    // remembered, not to be chosen; hidden while there is no voice.
    QComboBox *voiceChoice() const { return m_voiceChoice; }
    // The voices the list offers, in its order; none until the voice is made.
    const QList<SpeechVoice> &offeredVoices() const { return m_offered; }
    QPushButton *autoCallButton() const { return m_autoCall; }
    QSpinBox *autoCallInterval() const { return m_interval; }
    QLabel *autoCallStatus() const { return m_autoStatus; }
    PatternDiagram *patternDiagram() const { return m_patternDiagram; }
    // The choice of pattern under the diagram, and in full screen the pattern's name there.
    QComboBox *patternChoice() const { return m_patternChoice; }
    QLabel *patternName() const { return m_patternName; }
    QPushButton *checkCardButton() const { return m_checkCard; }
    // Check Card while it is open, else null.
    CheckCardWindow *checkCardWindow() const;
    // The ring round the control that has the keyboard focus.
    QWidget *focusRing() const;
    // The controls along the bottom, in reading order.
    QVector<QWidget *> controlRow() const;
    // Every control in the order Tab goes through them, which is reading order: the choice of
    // pattern, then the controls along the bottom.
    QVector<QWidget *> focusOrder() const;
    // What the last layout was: the rectangles of number, board, calls and controls.
    const CallerLayout &layout() const { return m_layout; }

    static QString damagedGameMessage()
    {
        return tr("The saved game could not be read, so a new game has started.");
    }
    // reason: the system's, as the failed save gave it.
    static QString unsavedGameMessage(const QString &reason)
    {
        return tr("This game cannot be saved: %1. Calls go on, but a restart will not find them.")
            .arg(reason);
    }

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The least size the window is laid out well at, where the screen has room for it.
    static constexpr QSize LeastSize{640, 400};
    void buildControls();
    void buildAutoCall();
    void buildPattern();
    void addKeys();
    // Calls the next number; true when the voice is saying it.
    bool callAndSay();
    void showAutoCall();
    void keepFocusFromTheNextControl(QWidget *old, QWidget *now);
    void showFocus();
    // The dialogs, calls on a timer paused first: nothing is called behind a question.
    Dialogs &dialogs();
    void stopForAQuestion();
    // Plays the game for pattern where it is one the game's class can play for.
    void playPattern(CardPattern pattern);
    void showPattern();
    void placeOnScreen();
    void layOut();
    void showGame();
    void showCurrent();
    void appendCall(qint32 number);
    QString classText() const;
    void save();
    // Makes the voice's engine, where it is not made yet, and shows what it found.
    void startVoice();
    // The box and the words beside it, as the voice's status has them.
    void showVoice();
    // Once the voice is made: speaks in the voice remembered, or where it is gone, or none is,
    // in the engine's own voice for the program's language.
    void useRememberedVoice();
    // The list of voices, as the voice's status and choice have it.
    void showVoices();

    CallerGame m_game;
    QString m_path;
    bool m_damaged = false;   // said until a call, undo or new game is saved
    bool m_sized = false;     // the content area has had its first size
    QString m_notSavedReason; // why the last save failed; empty once one succeeds

    QWidget *m_content;
    QLabel *m_number;
    QLabel *m_progress;
    QLabel *m_class;
    QLabel *m_status;
    CallerBoard *m_board;
    QLabel *m_historyHeading;
    QListWidget *m_history;
    QPushButton *m_callNext;
    QPushButton *m_undo;
    QPushButton *m_newGame;
    QCheckBox *m_speak;
    QLabel *m_voiceNote;
    QComboBox *m_voiceChoice;
    QList<SpeechVoice> m_offered;
    QString m_voiceGone; // the voice remembered that the engine no longer has
    QPushButton *m_autoCall;
    QSpinBox *m_interval;
    QLabel *m_autoStatus;
    PatternDiagram *m_patternDiagram;
    QComboBox *m_patternChoice;
    QLabel *m_patternName;
    QPushButton *m_checkCard;
    QPointer<CheckCardWindow> m_checkWindow;
    FocusRing *m_focusRing;
    std::unique_ptr<AutoCall> m_auto;
    CallerFont m_font;
    CallerLayout m_layout;
    QMetaObject::Connection m_focusWatch;
    // A game of a word list: the advances, per pixel, of the answer and the word the board is
    // sized for, and those answers.
    qreal m_answerAdvance = 0;
    qreal m_wordAdvance = 0;
    QStringList m_hardestAnswers;
};
