// SPDX-License-Identifier: GPL-3.0-or-later
// preloaded into a program whose start-up is measured: when its first window has painted,
// prints the moment and ends the program, so that nothing the program does on closing is timed
//
// With FIRSTPAINT_THEN_OPEN set to a key sequence ("Ctrl+Shift+B"), the first paint is followed,
// a moment later, by the command of the menu item with that shortcut, as the key would give it,
// and the program ends once the window that command opens has painted: printed are the moment
// the command was given, the moment the new window's picture was on the screen, and every
// library then mapped.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace
{

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Every file mapped into the process that is a shared library, once each.
void printMappedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    QSet<QByteArray> seen;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path < 0 || !line.contains(".so"))
            continue;
        const QByteArray file = line.mid(path);
        if (!seen.contains(file)) {
            seen.insert(file);
            std::printf("mapped %s\n", file.constData());
        }
    }
}

class FirstPaint : public QObject
{
public:
    FirstPaint() : m_open(QKeySequence(qEnvironmentVariable("FIRSTPAINT_THEN_OPEN"))) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() || m_done)
            return false;
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (m_openedAt == 0 || !m_before.contains(window)) {
            // The paint event comes before the window's picture is flushed to the screen:
            // the next turn of the event loop comes after it. First in that turn, before
            // whatever the program itself put off until its first paint.
            m_done = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (m_openedAt == 0)
            painted();
        else
            opened();
        return true;
    }

private:
    void painted()
    {
        const long long at = nowNs();
        std::printf("first paint %lld\n", at);
        if (m_open.isEmpty()) {
            std::fflush(stdout);
            _exit(0);
        }
        QAction *command = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            m_before.insert(window);
            for (QAction *action : window->findChildren<QAction *>())
                if (action->shortcut() == m_open)
                    command = action;
        }
        if (!command) {
            std::fprintf(stderr, "no menu item has the shortcut %s\n",
                         qPrintable(m_open.toString()));
            std::fflush(stdout);
            _exit(1);
        }
        // Given as a user gives it, some time after the window shows: what the program put
        // off until its first paint is done by then.
        QTimer::singleShot(OpenAfterMs, this, [this, command] {
            m_done = false;
            m_openedAt = nowNs();
            command->trigger();
        });
    }

    static constexpr int OpenAfterMs = 300;

    void opened()
    {
        std::printf("opened %lld %lld\n", m_openedAt, nowNs());
        printMappedLibraries();
        std::fflush(stdout);
        _exit(0);
    }

    QKeySequence m_open;
    QSet<QWidget *> m_before; // the windows there before the command
    long long m_openedAt = 0;
    bool m_done = false;
};

void watchForFirstPaint()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
