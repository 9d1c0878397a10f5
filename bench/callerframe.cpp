// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark: one call of the bingo caller at class size 99, from its key to its picture on the
// screen, against a plain widget that shows the same call and saves its game the same way;
// offscreen, and on a real X server when there is one
#include "benchtimer.h"
#include "childprocess.h"

#include "caller/callerwindow.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/shell.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <fcntl.h>
#include <numeric>
#include <unistd.h>
#include <vector>
#if VANTRELL_BENCH_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

namespace
{

constexpr int ClassSize = 99;
constexpr int Games = 3;
const QSize WindowSize(1536, 840);         // the caller's opening size on a 1920 x 1080 screen
constexpr double FrameMilliseconds = 16.7; // one frame of a 60 Hz display

// The game file goes into a folder of the benchmark's own, never the user's.
class BenchFolders : public Folders
{
public:
    QString Preferences() const override { return dir.path(); }
    QString Desktop() const override { return dir.path(); }
    QTemporaryDir dir;
};

// The reference's game file, saved as the caller saves its own: the whole game written to a
// file beside it, flushed to the disk, and renamed over the old one.
bool saveBare(const QString &path, const std::vector<int> &order, int called)
{
    QByteArray text = "'The bingo game.\n#ClassSize 99\n#Order";
    for (int number : order)
        text += ' ' + QByteArray::number(number);
    text += "\n#Called " + QByteArray::number(called) + '\n';
    const QByteArray temporary = QFile::encodeName(path + QStringLiteral(".new"));
    const int file = open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0)
        return false;
    const bool written =
        write(file, text.constData(), size_t(text.size())) == text.size() && fdatasync(file) == 0;
    return close(file) == 0 && written &&
           rename(temporary.constData(), QFile::encodeName(path).constData()) == 0;
}

// The bare reference: one widget painting a 10 x 10 board, a large number and a line of calls,
// all of it on every update; Space calls the next number and saves the game.
class PlainBoard : public QWidget
{
public:
    explicit PlainBoard(const QString &gameFile) : m_gameFile(gameFile)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_order.resize(ClassSize);
        std::iota(m_order.begin(), m_order.end(), 1);
        auto *space = new QShortcut(QKeySequence(Qt::Key_Space), this);
        connect(space, &QShortcut::activated, this, [this] { callNext(); });
    }
    void newGame()
    {
        std::shuffle(m_order.begin(), m_order.end(), *QRandomGenerator::global());
        m_called = 0;
        update();
    }
    bool allCalled() const { return m_called == ClassSize; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x0b, 0x0f, 0x17));
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(height() / 2);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, width() / 3, height()), Qt::AlignCenter,
                         m_called ? QString::number(m_order[size_t(m_called - 1)]) : QString());
        font.setPixelSize(height() / 30);
        painter.setFont(font);
        std::vector<bool> lit(ClassSize + 1, false);
        for (int i = 0; i < m_called; ++i)
            lit[size_t(m_order[size_t(i)])] = true;
        const qreal cellWidth = width() * 2.0 / 3 / 10;
        const qreal cellHeight = height() * 0.6 / 10;
        for (int number = 1; number <= ClassSize; ++number) {
            const QRectF cell(width() / 3.0 + ((number - 1) % 10) * cellWidth,
                              ((number - 1) / 10) * cellHeight, cellWidth - 4, cellHeight - 4);
            painter.setPen(Qt::NoPen);
            painter.setBrush(lit[size_t(number)] ? QColor(0xff, 0xc9, 0x33)
                                                 : QColor(0x1b, 0x22, 0x30));
            painter.drawRoundedRect(cell, 6, 6);
            painter.setPen(lit[size_t(number)] ? Qt::black : Qt::gray);
            painter.drawText(cell, Qt::AlignCenter, QString::number(number));
        }
        QString calls;
        for (int i = 0; i < m_called; ++i)
            calls += QString::number(m_order[size_t(i)]) + QLatin1Char(' ');
        painter.setPen(Qt::white);
        painter.drawText(QRectF(width() / 3.0, height() * 0.65, width() * 2.0 / 3, height() * 0.35),
                         Qt::TextWordWrap, calls);
    }

private:
    void callNext()
    {
        if (allCalled())
            return;
        ++m_called;
        if (!saveBare(m_gameFile, m_order, m_called))
            qFatal("could not save %s", qPrintable(m_gameFile));
        update();
    }

    QString m_gameFile;
    std::vector<int> m_order;
    int m_called = 0;
};

// From the window's Space key, through its shortcut as a key press reaches it, to the picture
// flushed to the screen (on X, until the server has it): the milliseconds.
class KeyToPaint : public QObject
{
public:
    double measure(QWidget *window)
    {
        QShortcut *space = nullptr;
        for (QShortcut *shortcut : window->findChildren<QShortcut *>())
            if (shortcut->key() == QKeySequence(Qt::Key_Space))
                space = shortcut;
        if (!space)
            qFatal("no Space key");
        m_window = window;
        m_painted = m_flushed = false;
        QCoreApplication::instance()->installEventFilter(this);
        QElapsedTimer timer;
        timer.start();
        emit space->activated();
        while (!m_flushed && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::instance()->removeEventFilter(this);
        if (!m_flushed)
            qFatal("the call did not paint");
#if VANTRELL_BENCH_XCB
        // A round trip: the server has had everything before it.
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection())
            free(xcb_get_input_focus_reply(x11->connection(),
                                           xcb_get_input_focus(x11->connection()), nullptr));
#endif
        return timer.nsecsElapsed() / 1e6;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window) {
            // The picture is flushed once the paint events are done: the next turn of the
            // event loop, first in it.
            m_painted = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_flushed = true;
        return true;
    }

private:
    QWidget *m_window = nullptr;
    bool m_painted = false;
    bool m_flushed = false;
};

// Lets the event loop do what follows a change: the delayed layouts, then the paints.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

int measure(QTextStream &out)
{
    BenchFolders folders;
    Services services;
    services.folders = &folders;
    Shell shell(services);
    Settings::model().setAsRead(Settings::Key::ClassSize, ClassSize);
    CallerWindow *window = shell.instance<CallerWindow>();
    window->resize(WindowSize);
    window->show();
    PlainBoard plain(QDir(folders.dir.path()).filePath(QStringLiteral("plain-game.txt")));
    plain.resize(WindowSize);
    plain.show();
    settle();
    QImage whole(WindowSize, QImage::Format_ARGB32_Premultiplied);
    KeyToPaint keyToPaint;

    // Each side's call: a new game first where the last is over (untimed), then one call from
    // its key to its picture; then its whole window painted afresh; then its game saved.
    const BenchTimer::Side vantrell = [&] {
        if (window->game().allCalled()) {
            while (window->game().calledCount() > 0)
                window->undoLast();
            settle();
        }
        const double call = keyToPaint.measure(window);
        const double repaint = BenchTimer::milliseconds([&] { window->render(&whole); });
        const double save =
            BenchTimer::milliseconds([&] { window->game().save(CallerGame::filePath(folders)); });
        return QVector<double>{call, repaint, save};
    };
    const QString plainFile = QDir(folders.dir.path()).filePath(QStringLiteral("plain-game.txt"));
    std::vector<int> order(static_cast<size_t>(ClassSize));
    std::iota(order.begin(), order.end(), 1);
    const BenchTimer::Side reference = [&] {
        if (plain.allCalled()) {
            plain.newGame();
            settle();
        }
        const double call = keyToPaint.measure(&plain);
        const double repaint = BenchTimer::milliseconds([&] { plain.render(&whole); });
        const double save =
            BenchTimer::milliseconds([&] { saveBare(plainFile, order, ClassSize / 2); });
        return QVector<double>{call, repaint, save};
    };
    plain.newGame();
    settle();

    const QString platform = QGuiApplication::platformName();
    BenchTimer calls(QStringLiteral("caller, class size 99, window %1 x %2, %3: a call from "
                                    "its key to its picture, against a plain widget that saves "
                                    "its game the same way")
                         .arg(WindowSize.width())
                         .arg(WindowSize.height())
                         .arg(platform == QLatin1String("xcb") ? QStringLiteral("on X (Xvfb)")
                                                               : QStringLiteral("offscreen")),
                     {{QStringLiteral("key to paint"), QStringLiteral("ms"), 0, FrameMilliseconds},
                      {QStringLiteral("window afresh"), QStringLiteral("ms")},
                      {QStringLiteral("saving the game"), QStringLiteral("ms")}});
    calls.run(Games * ClassSize, vantrell, reference);
    calls.print(out);
    const double worst = calls.programPercentile(0, 95);
    out << "  key to paint, 95th percentile: Vantrell " << QString::number(worst, 'f', 2)
        << " ms, reference " << QString::number(calls.referencePercentile(0, 95), 'f', 2)
        << " ms  [" << (worst <= FrameMilliseconds ? "within" : "NOT within")
        << " the goal: a frame, " << FrameMilliseconds << " ms]\n";
    out.flush();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Run as itself, it measures offscreen and, where there is an X display, on it, each in a
    // program of its own.
    if (qEnvironmentVariableIsEmpty("VANTRELL_BENCH_PLATFORM")) {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QStringList platforms{QStringLiteral("offscreen")};
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            platforms << QStringLiteral("xcb");
        else
            out << "caller: no X display, so offscreen only (run it under xvfb-run for both)\n";
        for (const QString &platform : platforms) {
            ChildProcess child({QCoreApplication::applicationFilePath()},
                               {{QStringLiteral("VANTRELL_BENCH_PLATFORM"), platform},
                                {QStringLiteral("QT_QPA_PLATFORM"), platform}});
            const bool ran = child.run();
            out << child.output();
            out.flush();
            if (!ran)
                return 1;
        }
        return 0;
    }
    QApplication app(argc, argv);
    QTextStream out(stdout);
    return measure(out);
}
