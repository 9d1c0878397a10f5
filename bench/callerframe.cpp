// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark: one call of the bingo caller at class size 99, its game and its repaint, against a
// plain widget repainting a board of the same size
#include "caller/callerwindow.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace
{

constexpr int ClassSize = 99;
constexpr int Games = 5;
const QSize WindowSize(1536, 840); // the caller's opening size on a 1920 x 1080 screen
constexpr double FrameMilliseconds = 4.0;

// The game file goes into a folder of the benchmark's own, never the user's.
class BenchFolders : public Folders
{
public:
    QString Preferences() const override { return dir.path(); }
    QString Desktop() const override { return dir.path(); }
    QTemporaryDir dir;
};

// The bare reference: one widget painting a 10 x 10 board, a large number and a line of calls,
// all of it on every update.
class PlainBoard : public QWidget
{
public:
    PlainBoard() { setAttribute(Qt::WA_OpaquePaintEvent); }
    std::vector<bool> lit = std::vector<bool>(ClassSize + 1, false);
    int current = 0;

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
                         QString::number(current));
        font.setPixelSize(height() / 30);
        painter.setFont(font);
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
    }
};

// Lets the event loop do what follows a change: the delayed layouts, then the paints.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

struct Figures {
    std::vector<double> milliseconds;
    void add(const QElapsedTimer &timer) { milliseconds.push_back(timer.nsecsElapsed() / 1e6); }
    double median()
    {
        std::sort(milliseconds.begin(), milliseconds.end());
        return milliseconds[milliseconds.size() / 2];
    }
    double percentile95()
    {
        std::sort(milliseconds.begin(), milliseconds.end());
        return milliseconds[milliseconds.size() * 95 / 100];
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    BenchFolders folders;
    Services services;
    services.folders = &folders;
    Shell shell(services);
    Settings::model().setAsRead(Settings::Key::ClassSize, ClassSize);
    CallerWindow *window = shell.instance<CallerWindow>();
    window->resize(WindowSize);
    PlainBoard plain;
    plain.resize(WindowSize);
    plain.show();
    settle();

    QImage whole(window->size(), QImage::Format_ARGB32_Premultiplied);
    Figures call, paint, repaint, reference, save;
    for (int game = 0; game < Games; ++game) {
        while (window->game().calledCount() > 0)
            window->undoLast();
        std::fill(plain.lit.begin(), plain.lit.end(), false);
        settle();
        for (int i = 0; i < ClassSize; ++i) {
            // The project and the reference take turns, so that the machine's load falls on
            // both alike.
            QElapsedTimer timer;
            timer.start();
            window->callNext();
            QElapsedTimer painting;
            painting.start();
            settle();
            call.add(timer);
            paint.add(painting);

            // The worst case: every part of the window painted afresh.
            timer.start();
            window->render(&whole);
            repaint.add(timer);

            timer.start();
            const int number = *window->game().current();
            plain.lit[size_t(number)] = true;
            plain.current = number;
            plain.update();
            settle();
            reference.add(timer);

            timer.start();
            window->game().save(CallerGame::filePath(folders));
            save.add(timer);
        }
    }

    const double callMedian = call.median();
    const double referenceMedian = reference.median();
    out << "caller: one call at class size " << ClassSize << ", window " << WindowSize.width()
        << " x " << WindowSize.height() << ", " << call.milliseconds.size() << " calls\n";
    out << "  call (game, saved game, repaint by the event loop): median " << callMedian
        << " ms, 95th percentile " << call.percentile95() << " ms\n";
    out << "  of which the repaint: median " << paint.median()
        << " ms; saving the game alone: median " << save.median() << " ms\n";
    out << "  the whole window painted afresh: median " << repaint.median()
        << " ms, 95th percentile " << repaint.percentile95() << " ms\n";
    out << "  reference (plain widget repainting a board): median " << referenceMedian
        << " ms, 95th percentile " << reference.percentile95() << " ms\n";
    out << "  ratio call / reference: " << callMedian / referenceMedian << "\n";
    out << "  within a frame (" << FrameMilliseconds
        << " ms): " << (call.percentile95() <= FrameMilliseconds ? "yes" : "no") << "\n";
    return 0;
}
