// SPDX-License-Identifier: GPL-3.0-or-later
// stand-ins for the dialogs, browser, folders, screen, clock, speech and progress: they record
// and answer from a script
#include "support/fakeseams.h"

#include <QDir>
#include <algorithm>

// Note each call in public fields and answer from values the test set beforehand. The clock and
// its timers work as a pair: a timer enters itself in the clock's list, and advance or jump runs
// the handlers of due timers within the call. The speech answers hang on m_status, which start or
// fail sets.
void ScriptedDialogs::MsgBox(const QString &text, const QString &explanation)
{
    messages << text;
    explanations << explanation;
    if (onMsgBox)
        onMsgBox(text);
}

Dialogs::Button ScriptedDialogs::MessageDialog(const MessageDialogContent &content)
{
    dialogs << content;
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

std::optional<QString> ScriptedDialogs::AskSaveFile(const QString &title,
                                                    const QString &proposedPath,
                                                    const QString &filter)
{
    saveQuestions << SaveQuestion{title, proposedPath, filter};
    if (saveAnswer.isEmpty())
        return std::nullopt;
    return saveAnswer;
}

// Timer and clock point at each other, and whichever goes first clears the other's link: the timer
// leaves m_timers, the clock nulls m_clock. start reads the clock, so it needs one that is still
// alive.
class FakeClockTimer : public ClockTimer
{
public:
    FakeClockTimer(FixedClock &clock, std::function<void()> handler)
        : m_clock(&clock), m_handler(std::move(handler))
    {
        m_clock->m_timers << this;
    }
    ~FakeClockTimer() override
    {
        if (m_clock)
            m_clock->m_timers.removeOne(this);
    }
    void start(qint64 milliseconds) override
    {
        // A negative delay counts as zero. Starting again replaces the due time: at 100, start(50)
        // makes it 150, whatever it was before.
        m_due = m_clock->m_elapsed + qMax<qint64>(0, milliseconds);
        m_active = true;
    }
    void stop() override { m_active = false; }

    FixedClock *m_clock;
    std::function<void()> m_handler;
    qint64 m_due = 0;
    bool m_active = false;
};

FixedClock::~FixedClock()
{
    for (FakeClockTimer *timer : std::as_const(m_timers))
        timer->m_clock = nullptr;
}

std::unique_ptr<ClockTimer> FixedClock::newTimer(std::function<void()> handler)
{
    return std::make_unique<FakeClockTimer>(*this, std::move(handler));
}

// Searches the list afresh after each handler, because handlers may start, stop or delete timers.
// From 0 with a timer due at 10, advance(25) runs it at 10; if its handler starts another for 10
// ms, that one runs at 20, and the clock ends at 25.
void FixedClock::advance(qint64 milliseconds)
{
    const qint64 until = m_elapsed + milliseconds;
    for (;;) {
        FakeClockTimer *next = nullptr;
        for (FakeClockTimer *timer : std::as_const(m_timers))
            if (timer->m_active && timer->m_due <= until && (!next || timer->m_due < next->m_due))
                next = timer;
        if (!next)
            break;
        m_elapsed = next->m_due;
        // Cleared before the handler runs, so that a handler can start its own timer again without
        // that being undone.
        next->m_active = false;
        // A copy: the handler may delete its timer.
        const std::function<void()> handler = next->m_handler;
        if (handler)
            handler();
    }
    m_elapsed = until;
}

// Takes the due timers once, after moving the clock. With timers due at 10 and 20, jump(50) from 0
// runs both at 50; one that its handler restarts for 0 ms waits for the next move.
void FixedClock::jump(qint64 milliseconds)
{
    m_elapsed += milliseconds;
    QList<FakeClockTimer *> due;
    for (FakeClockTimer *timer : std::as_const(m_timers))
        if (timer->m_active && timer->m_due <= m_elapsed)
            due << timer;
    std::sort(due.begin(), due.end(),
              [](const FakeClockTimer *a, const FakeClockTimer *b) { return a->m_due < b->m_due; });
    for (FakeClockTimer *timer : std::as_const(due)) {
        // A handler may have stopped, started anew or deleted a timer that came due.
        if (!m_timers.contains(timer) || !timer->m_active || timer->m_due > m_elapsed)
            continue;
        timer->m_active = false;
        const std::function<void()> handler = timer->m_handler;
        if (handler)
            handler();
    }
}

int FixedClock::activeTimers() const
{
    int active = 0;
    for (const FakeClockTimer *timer : m_timers)
        active += timer->m_active ? 1 : 0;
    return active;
}

std::optional<QString> ScriptedDialogs::OpenFile(const QString &title, const QString &folder,
                                                 const QString &)
{
    questions << title + QStringLiteral(": ") + folder;
    // An entry may itself be nullopt, so a script can cancel one question and answer the next.
    return typed.isEmpty() ? std::nullopt : typed.takeFirst();
}

std::optional<QString> ScriptedDialogs::AskText(const QString &title, const QString &label,
                                                const QString &)
{
    questions << title + QStringLiteral(": ") + label;
    return typed.isEmpty() ? std::nullopt : typed.takeFirst();
}

TempFolders::TempFolders()
{
    preferences = QDir(root.path()).filePath(QStringLiteral("prefs"));
    desktop = QDir(root.path()).filePath(QStringLiteral("Desktop"));
    pictures = QDir(root.path()).filePath(QStringLiteral("Pictures"));
    QDir().mkpath(desktop);
    QDir().mkpath(pictures);
}

Speech::Status RecordingSpeech::status() const
{
    if (m_status)
        return *m_status;
    return installed ? Status::NotStarted : Status::NoEngine;
}

// Makes an engine at most once: later calls, also after fail, leave starts and the status as they
// are. The status handler is not called from here.
Speech::Status RecordingSpeech::start()
{
    if (!m_status && installed) {
        ++starts;
        m_status = made;
    }
    return status();
}

QList<SpeechVoice> RecordingSpeech::voices() const
{
    // Any status that was set will do, Failed included; before that the list is empty, which also
    // makes setVoice and setLanguage refuse.
    return m_status ? installedVoices : QList<SpeechVoice>();
}

SpeechVoice RecordingSpeech::voice() const
{
    if (!m_status || installedVoices.isEmpty())
        return {};
    return m_voice.value_or(installedVoices.first());
}

bool RecordingSpeech::setVoice(const SpeechVoice &chosen)
{
    if (!voices().contains(chosen))
        return false;
    m_voice = chosen;
    return true;
}

bool RecordingSpeech::setLanguage(const QLocale &locale)
{
    // The first voice with exactly this locale wins; another country's variant of the language
    // does not match.
    for (const SpeechVoice &own : voices())
        if (own.locale == locale)
            return setVoice(own);
    return false;
}

void RecordingSpeech::say(const QString &text)
{
    // Text said in any other status is dropped, and said and saidIn stay in step.
    if (status() == Status::Ready) {
        said << text;
        saidIn << voice();
    }
}

void RecordingSpeech::fail(Status s)
{
    // Set before the handler is called, so that a handler asking for the status gets the new one.
    m_status = s;
    if (m_handler)
        m_handler();
}

void ScriptedProgress::begin(const QString &stepText, qint64 steps)
{
    text = stepText;
    total = steps;
    ++begun;
}

bool ScriptedProgress::advance(qint64 step)
{
    // Noted even when refused: with cancelAfter 3, step 3 passes, step 4 returns false and
    // lastStep is 4.
    lastStep = step;
    return cancelAfter < 0 || step <= cancelAfter;
}
