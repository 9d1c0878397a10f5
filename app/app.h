// the application: start-up and shut-down, the menu bars, command routing and the windows
#pragma once

#include "app/addresses.h"
#include "platform/services.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class AppWindow;
class MenuBarModel;
class MenuBar1;
class MenuBar2;
class MenuBar3;
class QAction;
class QMenuBar;
class QWidget;

class App : public QObject
{
    Q_OBJECT
public:
    explicit App(const Services &services, QObject *parent = nullptr);
    ~App() override;

    const Services &services() const { return m_services; }
    Addresses &addresses() { return m_addresses; }
    const Addresses &addresses() const { return m_addresses; }

    // Start-up: the open handler, then the main window. The event loop is the caller's.
    void start();
    void Event_Open();
    void Event_Close();

    // Ends the run; tests replace how.
    void Quit();
    void setQuitAction(std::function<void()> quit) { m_quit = std::move(quit); }

    // The shared menu bar instances, built on first use.
    MenuBar1 &menuBar1();
    MenuBar2 &menuBar2();
    MenuBar3 &menuBar3();

    // Routes a chosen menu item: the frontmost window's handler first, then, unless that
    // returned true, the application's. Returns whether anything handled it.
    bool route(const QString &itemName, AppWindow *frontmost);
    // The active window; without one (no window system focus), the window whose menu bar
    // shows item.
    AppWindow *frontmostWindow(QAction *item = nullptr) const;

    // The application's menu handlers.
    bool CheckforUpdateCheckNow_Action();
    bool HelpShow_Action();
    bool HelpAbout_Action();
    bool BatchSizeBingoSheet_Action();
    bool BatchSizeBingoSheets_Action();
    bool BatchSizeBingoSheetsA_Action();
    bool BatchSizeBingoSheetsB_Action();
    bool BatchSizeBingoSheetsC_Action();
    bool BatchSizeBingoSheetsD_Action();
    bool FilePrintBingoCardBatch_Action();
    void BingoPrint();

    // Puts the check mark of the main menu bar's Batch Size menu on the item for value,
    // and off the others; a value no item offers changes nothing.
    void markBatchSize(int value);

    // Implicit instances: the open window of a class, or a new one, made and shown.
    template <class W> W *instance();
    template <class W> W *openInstance() const;
    void forgetWindow(AppWindow *window);

private:
    bool setBatchSize(int value);
    void registerWindow(const QByteArray &className, AppWindow *window);
    AppWindow *openWindow(const QByteArray &className) const;
    void serveEditItem(const QString &itemName);
    void watch(MenuBarModel &bar);

    Services m_services;
    Addresses m_addresses;
    std::function<void()> m_quit;
    std::unique_ptr<MenuBar1> m_menuBar1;
    std::unique_ptr<MenuBar2> m_menuBar2;
    std::unique_ptr<MenuBar3> m_menuBar3;
    std::unique_ptr<QMenuBar> m_defaultMenuBar;
    QHash<QString, std::function<bool()>> m_handlers;
    QHash<QByteArray, QPointer<AppWindow>> m_windows; // the open ones
    QList<QPointer<AppWindow>> m_made;                // every one made, closed or not
};

template <class W> W *App::openInstance() const
{
    return static_cast<W *>(openWindow(W::staticMetaObject.className()));
}

template <class W> W *App::instance()
{
    if (W *open = openInstance<W>())
        return open;
    auto *window = new W(*this);
    registerWindow(W::staticMetaObject.className(), window);
    window->show();
    window->Event_Open();
    return window;
}
