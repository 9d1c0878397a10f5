// SPDX-License-Identifier: GPL-3.0-or-later
// the window base: frame, menu bar, menu handlers, dialog keys and a fixed block for the controls
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class Shell;
class MenuBarModel;
class QPushButton;

class AppWindow : public QMainWindow
{
    Q_OBJECT
public:
    using MenuHandler = std::function<bool()>;

    explicit AppWindow(Shell &shell);
    ~AppWindow() override;

    Shell &shell() const { return m_shell; }

    void AddMenuHandler(const QString &name, MenuHandler handler);
    bool hasMenuHandler(const QString &name) const { return m_handlers.contains(name); }
    // Runs the handler registered for name; false when there is none or it let the
    // command go on.
    bool runMenuHandler(const QString &name);

    // Brings the window to the front.
    void Show();

    // Runs once, when the window is shown for the first time.
    virtual void opened() {}

    // The window's frame: a title bar with a close button, a minimise button when asked for,
    // and never a maximise button. kind is Qt::Window or Qt::Dialog.
    void setFrame(Qt::WindowType kind, bool minimizeButton);

    // The menu bar the window shows, or none; F10 opens its first menu where the bar is the
    // window's own.
    void attachMenuBar(const MenuBarModel &bar);

    // Makes button the window's default button and, when alsoCancel, its cancel button
    // (Escape presses it), as a dialog has them: Return and Enter press the focused push
    // button, and the default button when no push button has the focus.
    void setDefaultButton(QPushButton *button, bool alsoCancel = false);

    // Escape closes the window, where it has no cancel button.
    void setClosesOnEscape(bool closes) { m_closesOnEscape = closes; }

    // Fixes the content area (below the menu bar, where the platform puts one in the window)
    // to width x height points and makes the window not resizable.
    // Where the platform draws the menu bar in the window and the bar needs more room than
    // the block, the window is as wide as the bar and the block sits centred in it.
    void setContentSize(int width, int height);

    // The block of width x height given to setContentSize: the parent of the window's controls.
    QWidget *content() const { return m_content; }

    // The block and its controls, placed as designed for the standard interface font, grow
    // together with the font the window shows, where it is larger (FontGrowth). Called once
    // the controls are made.
    void growWithFont();

    // The width of the content area for a block blockWidth wide: the menu bar's own
    // menuBarWidth where the bar is drawn in the window and is wider, else the block's.
    static int contentWidthFor(int blockWidth, bool menuBarInWindow, int menuBarWidth);

protected:
    // The close box or close(), before the window closes: false keeps it open.
    virtual bool closing() { return true; }
    void closeEvent(QCloseEvent *event) override;
    // Return, Enter and Escape that no control took.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitContent();

    Shell &m_shell;
    QWidget *m_content = nullptr;
    QPointer<QPushButton> m_defaultButton;
    QPointer<QPushButton> m_cancelButton;
    bool m_closesOnEscape = false;
    QHash<QString, MenuHandler> m_handlers;
};
