// SPDX-License-Identifier: GPL-3.0-or-later
// the program itself ended as a session's end or kill ends it: TERM and HUP save its settings
// and end the run cleanly, after a change typed into its window too
#include "support/programprocess.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <sys/types.h>

namespace
{

// An X server of its own, on the first display number free: Xvfb says which.
class XServer
{
public:
    XServer()
    {
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        if (!m_server.waitForStarted())
            return;
        QByteArray said;
        while (!said.contains('\n') && m_server.waitForReadyRead(20000))
            said += m_server.readAllStandardOutput();
        if (said.contains('\n'))
            m_display = QLatin1Char(':') + QString::fromLatin1(said.trimmed());
    }
    ~XServer()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished();
    }
    // ":N", or empty when the server did not start.
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// The program in a home of its own, on the offscreen platform or on display.
// The program, offscreen or on display.
class Program : public ProgramProcess
{
public:
    explicit Program(const QString &home, const QString &display = QString())
        : ProgramProcess(home, display, QStringLiteral(VANTRELL_PROGRAM), {})
    {
    }
    bool listening() { return errors().contains(Listening); }
};

// Runs xdotool against display; true when it did what it was told.
bool xdotool(const QString &display, const QStringList &arguments, QString *output = nullptr)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(20000))
        return false;
    if (output)
        *output = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

} // namespace

class TestProgramEnd : public VantrellTest
{
    Q_OBJECT
private slots:
    void endSignalSavesAndEndsTheRun_data();
    void endSignalSavesAndEndsTheRun();
    void typedChangeSurvivesTerm();
};

void TestProgramEnd::endSignalSavesAndEndsTheRun_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("TERM, as a logout or kill sends it") << int(SIGTERM);
    QTest::newRow("HUP, as a closed terminal sends it") << int(SIGHUP);
}

void TestProgramEnd::endSignalSavesAndEndsTheRun()
{
    QFETCH(int, signal);
    QTemporaryDir root;
    const QString home = makeHome(root, QStringLiteral("teacher"));
    const QString settings = home + QStringLiteral("/.config/vantrell.txt");
    writeFile(settings, "#ClassSize 30\n#BatchSize 5\n");
    Program program(home);
    QTRY_VERIFY_WITH_TIMEOUT(program.listening() || program.finished(), 20000);
    QVERIFY2(!program.finished(), qPrintable(program.errors()));
    // The file changed behind the running program's back: what it holds at the end is the
    // program's own last save.
    writeFile(settings, "#ClassSize 77\n");

    QCOMPARE(::kill(pid_t(program.process().processId()), signal), 0);

    QVERIFY(program.process().waitForFinished(20000));
    QVERIFY2(program.process().exitStatus() == QProcess::NormalExit &&
                 program.process().exitCode() == 0,
             qPrintable(program.errors()));
    QCOMPARE(
        readFile(settings),
        QByteArray(
            "#ClassSize 30\n#BatchSize 5\n#SpeakNumbers 0\n#Pattern 0\n#AutoCallInterval 10\n"));
    // A clean end: the lock is given up, and the next start runs as the running copy.
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.config/vantrell.lock")));
    Program next(home);
    QTRY_VERIFY_WITH_TIMEOUT(next.listening() || next.finished(), 20000);
    QVERIFY2(!next.finished(), qPrintable(next.errors()));
}

void TestProgramEnd::typedChangeSurvivesTerm()
{
    for (const char *tool : {"Xvfb", "xdotool"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("needs %1 (tools/vantrell.sh installs it)")
                                 .arg(QLatin1String(tool))));
    XServer server;
    QVERIFY(!server.display().isEmpty());
    QTemporaryDir root;
    const QString home = makeHome(root, QStringLiteral("teacher"));
    const QString settings = home + QStringLiteral("/.config/vantrell.txt");
    Program program(home, server.display());
    QTRY_VERIFY_WITH_TIMEOUT(program.listening() || program.finished(), 20000);
    QVERIFY2(!program.finished(), qPrintable(program.errors()));

    // The teacher types a class size into the main window and presses Return.
    QString window;
    QVERIFY(xdotool(server.display(),
                    {QStringLiteral("search"), QStringLiteral("--sync"),
                     QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                     QString::number(program.process().processId())},
                    &window));
    window = window.section(QLatin1Char('\n'), 0, 0);
    QVERIFY(xdotool(server.display(), {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                       window, QStringLiteral("key"), QStringLiteral("ctrl+a")}));
    // "type" takes every word after it as text: the Return is a command of its own.
    QVERIFY(xdotool(server.display(), {QStringLiteral("type"), QStringLiteral("31")}));
    QVERIFY(xdotool(server.display(), {QStringLiteral("key"), QStringLiteral("Return")}));
    // A moment later the change is saved, without a quit.
    const QByteArray changed(
        "#ClassSize 31\n#BatchSize 1\n#SpeakNumbers 0\n#Pattern 0\n#AutoCallInterval 10\n");
    QTRY_COMPARE_WITH_TIMEOUT(readFile(settings), changed, 20000);
    QVERIFY(!program.finished());
    // Whatever the file holds by then, TERM ends the run with the program's settings saved.
    writeFile(settings, "#ClassSize 77\n");

    QCOMPARE(::kill(pid_t(program.process().processId()), SIGTERM), 0);

    QVERIFY(program.process().waitForFinished(20000));
    QVERIFY2(program.process().exitStatus() == QProcess::NormalExit &&
                 program.process().exitCode() == 0,
             qPrintable(program.errors()));
    QCOMPARE(readFile(settings), changed);
}

VANTRELL_TEST_MAIN(TestProgramEnd)
#include "tst_programend.moc"
