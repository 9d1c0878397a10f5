// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark: Vantrell's start to its main window's first paint, and its Bingo Caller command to
// the caller's first paint, each against the same window in plain Qt; the start also against a
// minimal Qt window
#include "benchtimer.h"
#include "childprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

constexpr int Rounds = 21;
// Opening the caller takes some 20 ms, against 50 for a start: one busy moment of a shared
// machine weighs more in it, and more rounds keep its median steady.
constexpr int CallerRounds = 41;
// What the caller loads only to speak: the speech engine, Qt Multimedia and the sound libraries.
const QRegularExpression SpeechOrSound(
    QStringLiteral("lib(Qt6TextToSpeech|Qt6Multimedia|pulse|asound|flite|qtexttospeech)[^/]*$"));

QByteArray after(const QByteArray &output, const QByteArray &marker)
{
    const qsizetype at = output.indexOf(marker);
    return at < 0 ? QByteArray() : output.mid(at + marker.size()).split('\n').value(0).trimmed();
}

// One start of program on the display this benchmark was given: up to its first paint, or with
// open (a shortcut), on from its menu item's command to the first paint of the window it opens.
// With open, speechLibraries gathers the speech and sound libraries mapped by then.
BenchTimer::Side start(const QString &program, const QString &home, const QString &open = {},
                       QStringList *speechLibraries = nullptr)
{
    return [=] {
        QMap<QString, QString> environment{
            {QStringLiteral("LD_PRELOAD"), QStringLiteral(FIRSTPAINT)},
            {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
            {QStringLiteral("XDG_CONFIG_HOME"), home},
            {QStringLiteral("XDG_RUNTIME_DIR"), home}};
        if (!open.isEmpty())
            environment.insert(QStringLiteral("FIRSTPAINT_THEN_OPEN"), open);
        ChildProcess child({program}, environment);
        const bool ran = child.run();
        const QByteArray output = child.output();
        const QByteArray painted = after(output, "first paint ");
        if (!ran || painted.isEmpty())
            qFatal("%s did not paint", qPrintable(program));
        if (open.isEmpty())
            return QVector<double>{(painted.toLongLong() - child.startedNs()) / 1e6,
                                   child.peakRssKiB()};
        const QList<QByteArray> opened = after(output, "opened ").split(' ');
        if (opened.size() != 2)
            qFatal("%s did not open a window for %s", qPrintable(program), qPrintable(open));
        double libraries = 0;
        for (const QByteArray &line : output.split('\n')) {
            if (!line.startsWith("mapped "))
                continue;
            ++libraries;
            const QString file = QString::fromLocal8Bit(line.mid(7));
            if (speechLibraries && SpeechOrSound.match(file).hasMatch() &&
                !speechLibraries->contains(file))
                *speechLibraries << file;
        }
        return QVector<double>{(opened[1].toLongLong() - opened[0].toLongLong()) / 1e6,
                               child.peakRssKiB(), libraries};
    };
}

void writeSettings(const QString &home, bool speakNumbers)
{
    QFile settings(QDir(home).filePath(QStringLiteral("vantrell.txt")));
    if (!settings.open(QIODevice::WriteOnly))
        qFatal("could not write %s", qPrintable(settings.fileName()));
    settings.write("#ClassSize 99\n#BatchSize 1\n#SpeakNumbers ");
    settings.write(speakNumbers ? "1\n" : "0\n");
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
    writeSettings(home.path(), false);
    const QString vantrell = QStringLiteral(VANTRELL);
    const QString bare = QStringLiteral(BAREWINDOW);

    BenchTimer same(QStringLiteral("start-up to the main window's first paint, under X, against "
                                   "the same window in plain Qt (menus, controls, fonts, icon)"),
                    {{QStringLiteral("to first paint"), QStringLiteral("ms"), 1.0},
                     {QStringLiteral("peak RSS"), QStringLiteral("KiB"), 1.1}});
    same.run(Rounds, start(vantrell, home.path()), start(bare, home.path()));
    same.print(out);

    // For information: the least a Qt Widgets program shows (no text, no menu); the ratio is
    // what showing the main window costs beyond it, in Qt and the program together.
    BenchTimer minimal(
        QStringLiteral("start-up, for information: against a minimal Qt window (no text)"),
        {{QStringLiteral("to first paint"), QStringLiteral("ms")},
         {QStringLiteral("peak RSS"), QStringLiteral("KiB")}});
    minimal.run(Rounds, start(vantrell, home.path()),
                start(QStringLiteral(MINIMALWINDOW), home.path()));
    minimal.print(out);

    // The caller, opened by its shortcut's command once the main window shows, class size 99:
    // Speak Numbers off, then on in the settings (the voice is made after the first paint).
    const QString shortcut = QStringLiteral("Ctrl+Shift+B");
    QStringList speech;
    BenchTimer caller(QStringLiteral("the Bingo Caller command to the caller's first paint, "
                                     "Speak Numbers off, against the same widgets in plain Qt"),
                      {{QStringLiteral("to first paint"), QStringLiteral("ms"), 1.2},
                       {QStringLiteral("peak RSS"), QStringLiteral("KiB")},
                       {QStringLiteral("libraries"), QStringLiteral("mapped")}});
    caller.run(CallerRounds, start(vantrell, home.path(), shortcut, &speech),
               start(bare, home.path(), shortcut));
    caller.print(out);
    out << "  speech and sound libraries mapped with Speak Numbers off: "
        << (speech.isEmpty()
                ? QStringLiteral("none  [within the goal: none]")
                : speech.join(QLatin1Char(' ')) + QStringLiteral("  [NOT within the goal: none]"))
        << '\n';

    writeSettings(home.path(), true);
    BenchTimer speaking(QStringLiteral("the same, for information: Speak Numbers on in the "
                                       "settings"),
                        {{QStringLiteral("to first paint"), QStringLiteral("ms")},
                         {QStringLiteral("peak RSS"), QStringLiteral("KiB")},
                         {QStringLiteral("libraries"), QStringLiteral("mapped")}});
    speaking.run(Rounds / 2, start(vantrell, home.path(), shortcut),
                 start(bare, home.path(), shortcut));
    speaking.print(out);
    return 0;
}
