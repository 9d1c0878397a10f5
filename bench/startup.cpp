// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark: Vantrell's start to its main window's first paint, against a minimal Qt window and
// against the same window in plain Qt
#include "benchtimer.h"
#include "childprocess.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace
{

// One start of program up to its first paint, on the display this benchmark was given.
BenchTimer::Side start(const QString &program, const QString &home)
{
    return [=] {
        ChildProcess child({program}, {{QStringLiteral("LD_PRELOAD"), QStringLiteral(FIRSTPAINT)},
                                       {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                                       {QStringLiteral("XDG_CONFIG_HOME"), home},
                                       {QStringLiteral("XDG_RUNTIME_DIR"), home}});
        const bool ran = child.run();
        const QByteArray marker("first paint ");
        const QByteArray output = child.output();
        const qsizetype at = output.indexOf(marker);
        if (!ran || at < 0)
            qFatal("%s did not paint", qPrintable(program));
        const qint64 paintedNs = output.mid(at + marker.size()).trimmed().toLongLong();
        return QVector<double>{(paintedNs - child.startedNs()) / 1e6, child.peakRssKiB()};
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        out << "start-up: needs an X display (run it under xvfb-run)\n";
        return 2;
    }
    // The settings are read at start: a folder of its own keeps the real ones out of it.
    QTemporaryDir home;
    const BenchTimer::Side vantrell = start(QStringLiteral(VANTRELL), home.path());
    BenchTimer timer(QStringLiteral("start-up to the main window's first paint, under X"),
                     {{QStringLiteral("to first paint"), QStringLiteral("ms"), 1.2},
                      {QStringLiteral("peak RSS"), QStringLiteral("KiB"), 1.15}});
    timer.run(15, vantrell, start(QStringLiteral(MINIMALWINDOW), home.path()));
    timer.print(out);
    // The minimal window shows no text and no menu; what Qt itself needs to show the main
    // window's menus, fonts and icon is in this one, and the ratio is what the program adds.
    BenchTimer same(
        QStringLiteral("against the same window in plain Qt (menus, controls, fonts, icon)"),
        {{QStringLiteral("to first paint"), QStringLiteral("ms")},
         {QStringLiteral("peak RSS"), QStringLiteral("KiB")}});
    same.run(15, vantrell, start(QStringLiteral(BAREWINDOW), home.path()));
    same.print(out);
    return 0;
}
