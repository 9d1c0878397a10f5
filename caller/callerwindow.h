// SPDX-License-Identifier: GPL-3.0-or-later
// the bingo caller: calls the numbers on screen or a projector, with the board and every call
#pragma once

#include "caller/callergame.h"
#include "shell/appwindow.h"

class CallerBoard;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class CallerWindow : public AppWindow
{
    Q_OBJECT
public:
    explicit CallerWindow(Shell &shell);
    ~CallerWindow() override;

    // Each saves the game at once, so that a crash loses nothing.
    void callNext();
    void undoLast();
    // Asks first when numbers have been called; refuses a class size no list can be made for.
    void newGame();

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
    QCheckBox *speakNumbers() const { return m_speak; }
    // Beside the box: why no voice is available, empty while one is.
    QLabel *voiceNote() const { return m_voiceNote; }

    static QString damagedGameMessage()
    {
        return tr("The saved game could not be read, so a new game has started.");
    }

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    // The buttons and the check box along the bottom, left to right.
    QVector<QWidget *> controlRow() const;
    void addKeys();
    void placeOnScreen();
    void layOut();
    void showGame();
    void showCurrent();
    void appendCall(qint32 number);
    void save();
    // Makes the voice's engine, where it is not made yet, and shows what it found.
    void startVoice();
    // The box and the words beside it, as the voice's status has them.
    void showVoice();

    CallerGame m_game;
    QString m_path;
    bool m_damaged = false; // said until the first call, undo or new game
    bool m_sized = false;   // the content area has had its first size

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
};
