// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's board: every number of the game in rows of ten, the called ones lit
#pragma once

#include <QWidget>
#include <vector>

class BoardCell;

class CallerBoard : public QWidget
{
    Q_OBJECT
public:
    explicit CallerBoard(QWidget *parent = nullptr);

    // One cell for each of 1 to classSize, none lit.
    void setClassSize(qint32 classSize);
    qint32 classSize() const { return qint32(m_cells.size()); }

    void setLit(qint32 number, bool lit);
    // The cell the class looks for: the last call's, or none (0).
    void setLatest(qint32 number);

    // The size of the numbers' digits, as the window's layout gives it; 0: as large as the
    // cells let them be.
    void setDigitPixels(int pixels);

    // The cell of number, or null.
    QWidget *cell(qint32 number) const;

    static constexpr int Columns = 10;
    int rows() const { return (classSize() + Columns - 1) / Columns; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCells();

    std::vector<BoardCell *> m_cells;
    qint32 m_latest = 0;
    int m_digitPixels = 0;
};
