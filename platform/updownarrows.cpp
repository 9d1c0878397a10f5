// SPDX-License-Identifier: GPL-3.0-or-later
// the up/down arrows control: two small arrow buttons that step a value
#include "platform/updownarrows.h"

#include <QToolButton>

// Stacks two auto-repeating arrow buttons to fill the widget and passes their clicks on as up()
// and down(); no value is held here, so whatever connects to those signals does the stepping.
UpDownArrows::UpDownArrows(QWidget *parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    for (QToolButton *button : {m_up, m_down}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setAutoRaise(false);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setAccessibleName(tr("Up"));
    m_down->setAccessibleName(tr("Down"));
    connect(m_up, &QToolButton::clicked, this, &UpDownArrows::up);
    connect(m_down, &QToolButton::clicked, this, &UpDownArrows::down);
}

void UpDownArrows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: at height 15 the upper gets 7 and the lower 8.
    m_down->setGeometry(0, half, width(), height() - half);
}
