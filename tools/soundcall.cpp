// SPDX-License-Identifier: GPL-3.0-or-later
// calls numbers in Vantrell's caller with Speak Numbers on, over the program's own services, and
// reports what the voice found, what the box beside it shows and what each call said
//
// The program runs as it does for a user (its windows offscreen, its menu command routed as a
// click routes it, "Call Next Number" clicked), over the same services main() gives it: the
// voice is made by the caller from the services module. tools/sound-check.sh plays it into a
// private sound server and records what comes out.
#include "app/app.h"
#include "caller/callerwindow.h"
#include "caller/spokennumber.h"
#include "calllist/mainwindow.h"
#include "platform/qtservices.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/menuitems.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define VANTRELL_LEAK_CHECK 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define VANTRELL_LEAK_CHECK 1
#endif
#ifdef VANTRELL_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

QTextStream out(stdout);

// Lets the event loop run for a while: the window paints, the voice speaks.
void runFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

const char *statusName(Speech::Status status)
{
    switch (status) {
    case Speech::Status::NoEngine:
        return "no engine";
    case Speech::Status::NotStarted:
        return "not started";
    case Speech::Status::Ready:
        return "ready";
    case Speech::Status::NoVoice:
        return "no voice";
    case Speech::Status::NoSoundOutput:
        return "no sound output";
    case Speech::Status::Failed:
        return "failed";
    }
    return "?";
}

void report(const CallerWindow &window, const Speech &speech)
{
    const QCheckBox *box = window.speakNumbersBox();
    out << "voice: " << statusName(speech.status()) << '\n'
        << "box: " << (box->isEnabled() ? "enabled" : "disabled") << ", "
        << (box->isChecked() ? "checked" : "unchecked") << '\n'
        << "note: " << window.voiceNote()->text() << '\n';
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Opens Vantrell's caller with Speak Numbers on and calls numbers, one every few seconds."));
    parser.addHelpOption();
    const QCommandLineOption callsOption(QStringLiteral("calls"),
                                         QStringLiteral("Numbers to call."), QStringLiteral("n"),
                                         QStringLiteral("3"));
    const QCommandLineOption gapOption(QStringLiteral("gap"),
                                       QStringLiteral("Milliseconds from one call to the next."),
                                       QStringLiteral("ms"), QStringLiteral("3000"));
    const QCommandLineOption classOption(QStringLiteral("class-size"),
                                         QStringLiteral("The class size."), QStringLiteral("n"),
                                         QStringLiteral("99"));
    const QCommandLineOption moduleOption(QStringLiteral("module-dir"),
                                          QStringLiteral("Where the services module is."),
                                          QStringLiteral("folder"));
    parser.addOptions({callsOption, gapOption, classOption, moduleOption});
    parser.process(application);

    QStringList moduleFolders;
    if (parser.isSet(moduleOption))
        moduleFolders << parser.value(moduleOption);
    QtServices real(moduleFolders);
    App app(real.services());
    app.setQuitAction([] {});
    app.start();
    Settings::model().setAsRead(Settings::Key::ClassSize, parser.value(classOption).toInt());
    Settings::model().setAsRead(Settings::Key::SpeakNumbers, 1);
    app.route(MenuItem::FileBingoCaller, app.openInstance<MainWindow>());
    CallerWindow *window = app.openInstance<CallerWindow>();
    if (!window) {
        std::fprintf(stderr, "vantrell_soundcall: the caller did not open\n");
        return 2;
    }
    // A new game, whatever a game file left: its first calls are the ones said.
    if (window->game().calledCount() > 0) {
        std::fprintf(stderr, "vantrell_soundcall: the caller resumed a game; give it a home of "
                             "its own\n");
        return 2;
    }
    // The voice is made once the window has shown.
    QElapsedTimer waited;
    waited.start();
    while (real.speech.status() == Speech::Status::NotStarted && waited.elapsed() < 10000)
        runFor(20);
    report(*window, real.speech);

    if (window->speakNumbersBox()->isChecked()) {
        const int calls = parser.value(callsOption).toInt();
        const int gap = parser.value(gapOption).toInt();
        for (int call = 1; call <= calls; ++call) {
            window->callNextButton()->click();
            const qint32 number = *window->game().current();
            out << "call " << call << ": " << number << " \""
                << spokenNumber(number, real.speech.locale()) << "\"\n";
            out.flush();
            runFor(gap);
        }
        // What the voice found while it spoke.
        report(*window, real.speech);
    }
    window->close();
    runFor(50);
    // What the check looks at is written, and the caller has closed as it does for a user,
    // its game saved. The process leaves here, without taking Qt's speech engine down: Qt
    // 6.4's flite engine and its PulseAudio output at times fault in their own teardown
    // (a failed assertion in PulseAudio's main loop, QAudioSink's destructor in the engine's
    // thread, an audio buffer never freed), which is no finding about the sound.
    out.flush();
    std::fflush(stdout);
    std::fflush(stderr);
#ifdef VANTRELL_LEAK_CHECK
    // Under the leak checker, what the program lost while it called is looked for now, with
    // the engine still held: a leak found ends the process with the checker's report.
    __lsan_do_leak_check();
#endif
    std::_Exit(0);
}
