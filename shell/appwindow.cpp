// SPDX-License-Identifier: GPL-3.0-or-later
// the window base: frame, menu bar, menu handlers, dialog keys and a fixed block for the controls
#include "shell/appwindow.h"

#include "shell/fontgrowth.h"
#include "shell/menubars.h"
#include "shell/shell.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <cmath>

AppWindow::AppWindow(Shell &shell) : QMainWindow(nullptr), m_shell(shell)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

AppWindow::~AppWindow()
{
    m_shell.forgetWindow(this);
}

void AppWindow::AddMenuHandler(const QString &name, MenuHandler handler)
{
    m_handlers.insert(name, std::move(handler));
}

bool AppWindow::runMenuHandler(const QString &name)
{
    const auto found = m_handlers.constFind(name);
    return found != m_handlers.constEnd() && (*found)();
}

void AppWindow::Show()
{
    show();
    raise();
    activateWindow();
}

void AppWindow::setFrame(Qt::WindowType kind, bool minimizeButton)
{
    Qt::WindowFlags flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
}

void AppWindow::attachMenuBar(const MenuBarModel &bar)
{
    auto *menuBar = new QMenuBar(this);
#ifndef Q_OS_MACOS
    // The program's menus belong in the window, also where the desktop offers a global bar.
    menuBar->setNativeMenuBar(false);
#endif
    bar.attachTo(menuBar);
    setMenuBar(menuBar);
#ifndef Q_OS_MACOS
    // F10 opens the first menu, as it does in the desktops' own programs; a global bar has
    // no such key.
    auto *firstMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(firstMenu, &QShortcut::activated, menuBar, [menuBar] {
        if (!menuBar->actions().isEmpty())
            menuBar->setActiveAction(menuBar->actions().constFirst());
    });
#endif
    fitContent();
}

void AppWindow::setDefaultButton(QPushButton *button, bool alsoCancel)
{
    button->setDefault(true);
    m_defaultButton = button;
    if (alsoCancel)
        m_cancelButton = button;
}

void AppWindow::keyPressEvent(QKeyEvent *event)
{
    const auto pressable = [](QPushButton *button) {
        return button && button->isVisible() && button->isEnabled();
    };
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // A main window has no dialog's default button handling; this is the same. The
            // key reaches the window only when the focused control did not take it.
            auto *focused = qobject_cast<QPushButton *>(focusWidget());
            QPushButton *button = pressable(focused) ? focused : m_defaultButton.data();
            if (pressable(button)) {
                button->click();
                return;
            }
            break;
        }
        case Qt::Key_Escape:
            if (pressable(m_cancelButton)) {
                m_cancelButton->click();
                return;
            }
            if (m_closesOnEscape) {
                close();
                return;
            }
            break;
        default:
            break;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void AppWindow::setContentSize(int width, int height)
{
    if (!m_content) {
        m_content = new QWidget(this);
        setCentralWidget(m_content);
    }
    m_content->setFixedSize(width, height);
    fitContent();
}

void AppWindow::growWithFont()
{
    if (!m_content)
        return;
    const double factor = FontGrowth::factorFor(*m_content);
    if (factor == 1)
        return;
    const QSize designed = m_content->size();
    FontGrowth::scale(*m_content, factor);
    setContentSize(int(std::lround(designed.width() * factor)),
                   int(std::lround(designed.height() * factor)));
}

int AppWindow::contentWidthFor(int blockWidth, bool menuBarInWindow, int menuBarWidth)
{
    return menuBarInWindow ? qMax(blockWidth, menuBarWidth) : blockWidth;
}

void AppWindow::fitContent()
{
    if (!m_content)
        return;
    auto *bar = qobject_cast<QMenuBar *>(menuWidget());
    const bool barInWindow = bar && !bar->isNativeMenuBar();
    int barWidth = 0;
    if (barInWindow) {
        // The bar's fonts and style margins count only once it is polished.
        bar->ensurePolished();
        barWidth = bar->sizeHint().width();
    }
    const QSize block = m_content->size();
    const int width = contentWidthFor(block.width(), barInWindow, barWidth);
    if (width > block.width() && centralWidget() == m_content) {
        // The main window's layout would put a narrower central widget at the left edge.
        takeCentralWidget();
        auto *holder = new QWidget(this);
        m_content->setParent(holder);
        setCentralWidget(holder);
        m_content->show();
    }
    if (centralWidget() != m_content) {
        centralWidget()->setFixedSize(qMax(width, block.width()), block.height());
        m_content->move((centralWidget()->width() - block.width()) / 2, 0);
    }
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The window takes its new size now, so that it can be placed at once.
    layout()->activate();
}

void AppWindow::closeEvent(QCloseEvent *event)
{
    if (!closing()) {
        event->ignore();
        return;
    }
    // Gone at once for the program: the next access makes a new window, even before this
    // one is deleted.
    m_shell.forgetWindow(this);
    event->accept();
}
