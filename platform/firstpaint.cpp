// SPDX-License-Identifier: GPL-3.0-or-later
// work that waits until a window has first been painted, so that the window shows without it
#include "platform/firstpaint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace
{

// Watches every object's events, as a window's widgets are painted one by one, until the
// first paint of one of the window's widgets; then queues the work and goes.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *window, std::function<void()> work)
        : m_window(window), m_watchesOne(window), m_work(std::move(work))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        if (m_watchesOne && (!m_window || static_cast<QWidget *>(watched)->window() != m_window))
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // The paint event comes before the picture is flushed to the screen: the queued work
        // runs once that is done. With the window as context, it does not run once the
        // window is gone.
        QObject *context =
            m_watchesOne ? static_cast<QObject *>(m_window.data()) : QCoreApplication::instance();
        QTimer::singleShot(0, context, std::move(m_work));
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_watchesOne;
    std::function<void()> m_work;
};

} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> work)
{
    // A child of the window goes with it; the application's watch lasts until a paint.
    auto *watch = new FirstPaintWatch(window, std::move(work));
    if (window)
        watch->setParent(window);
    QCoreApplication::instance()->installEventFilter(watch);
}
