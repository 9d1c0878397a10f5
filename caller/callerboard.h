// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's board: every number of the game in rows of ten, or every answer of a word list
// in rows as long as the layout says, the called ones lit
#pragma once

#include "caller/callerlayout.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class BoardCell;

class CallerBoard : public QWidget
{
    Q_OBJECT
public:
    explicit CallerBoard(QWidget *parent = nullptr);

    // One cell for each of 1 to classSize, none lit, in rows of ten.
    void setClassSize(qint32 classSize);
    // One cell for each answer, number 1 the first, none lit: each shows its answer fitted into
    // it, at most as large as setDigitPixels says.
    void setAnswers(const QStringList &answers, int columns);
    qint32 classSize() const { return qint32(m_cells.size()); }
    // The cells a row holds: ten for numbers; for answers, what the layout chose.
    void setColumns(int columns);
    int columns() const { return m_columns; }

    void setLit(qint32 number, bool lit);
    // The cell the class looks for: the last call's, or none (0).
    void setLatest(qint32 number);

    // The size of the numbers' digits, as the window's layout gives it; 0: as large as the
    // cells let them be. For answers, the largest they are drawn at.
    void setDigitPixels(int pixels);

    // The cell of number, or null.
    QWidget *cell(qint32 number) const;
    // How the cell of an answer draws it: its size, lines and their places in the cell's room
    // (CallerLayout::boardTextRoom); nothing for a number's cell.
    CallerTextFit answerFit(qint32 number) const;

    static constexpr int Columns = 10;
    int rows() const { return (classSize() + m_columns - 1) / m_columns; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCells();
    void makeCells(const QStringList &texts, bool answers);

    std::vector<BoardCell *> m_cells;
    int m_columns = Columns;
    qint32 m_latest = 0;
    int m_digitPixels = 0;
};
