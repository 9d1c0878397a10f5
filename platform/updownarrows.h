// SPDX-License-Identifier: GPL-3.0-or-later
// the up/down arrows control: two small arrow buttons that step a value
#pragma once

#include <QWidget>

class QToolButton;

class UpDownArrows : public QWidget
{
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget *parent = nullptr);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void up();
    void down();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};
