// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's Check Card: a card's code typed in, the card shown with the calls so far, the
// verdict in words, and the cards of its print job that hold the pattern too
#pragma once

#include "caller/gamecardcheck.h"

#include <QDialog>
#include <vector>

class CallerGame;
class CheckCardCell;
class QLabel;
class QLineEdit;
class QPushButton;

// The card checked: B I N G O over its 5 x 5 numbers, the called ones lit as the board lights
// them, the cells of every complete shape of the pattern ringed. Each cell reads to a screen
// reader as the board's do: a check box named by its number, checked once it is called.
class CheckCardGrid : public QWidget
{
    Q_OBJECT
public:
    explicit CheckCardGrid(QWidget *parent = nullptr);

    void setCheck(const GameCardCheck &check);
    // The cell of the card's row (0 at the top) and column (0 under B).
    QWidget *cell(int row, int column) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCells();

    std::vector<CheckCardCell *> m_cells;
};

// Window-modal over the caller: while it is open the caller's keys do nothing, and closing it
// (Escape, the Close button, or Return once the verdict stands) gives them back.
class CheckCardWindow : public QDialog
{
    Q_OBJECT
public:
    // game: the caller's, read at each check; it outlives the window, which the caller owns.
    CheckCardWindow(const CallerGame &game, QWidget *caller);

    QLineEdit *codeField() const { return m_code; }
    QPushButton *checkButton() const { return m_checkButton; }
    QPushButton *closeButton() const { return m_closeButton; }
    CheckCardGrid *card() const { return m_card; }
    // The card's code and the pattern, over the verdict.
    QLabel *heading() const { return m_heading; }
    // The verdict; or why no card could be checked; or, before the first check, what to type.
    QLabel *verdict() const { return m_verdict; }
    QLabel *winners() const { return m_winners; }

    // Checks the code in the field against the game as it stands.
    void check();
    const GameCardCheck &lastCheck() const { return m_last; }
    // Whether a verdict shows for the code as the field holds it.
    bool showsVerdict() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void returnPressed();
    void layOut();

    const CallerGame &m_game;
    GameCardCheck m_last;
    QString m_checked; // the field's text at the last check
    QLabel *m_codeLabel;
    QLineEdit *m_code;
    QPushButton *m_checkButton;
    QPushButton *m_closeButton;
    CheckCardGrid *m_card;
    QLabel *m_heading;
    QLabel *m_verdict;
    QLabel *m_winners;
};
