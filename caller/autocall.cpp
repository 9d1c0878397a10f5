// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's calls on a timer: the next number every few seconds, counted from the end of the
// voice
#include "caller/autocall.h"

#include "platform/services.h"

AutoCall::AutoCall(Clock &clock, std::function<bool()> call, std::function<void()> changed)
    : m_clock(clock), m_timer(clock.newTimer([this] { timeUp(); })), m_call(std::move(call)),
      m_changed(std::move(changed))
{
}

AutoCall::~AutoCall() = default;

void AutoCall::start(int seconds)
{
    m_interval = qBound(LowestInterval, seconds, HighestInterval);
    m_running = true;
    callNow();
}

void AutoCall::stop()
{
    m_timer->stop();
    if (!m_running)
        return;
    m_running = false;
    m_voice = false;
    if (m_changed)
        m_changed();
}

void AutoCall::setInterval(int seconds)
{
    m_interval = qBound(LowestInterval, seconds, HighestInterval);
    if (!m_running || m_voice)
        return;
    m_deadline = qMax(m_clock.elapsed(), m_waitFrom + m_interval * qint64(1000));
    arm();
    if (m_changed)
        m_changed();
}

void AutoCall::voiceFinished()
{
    if (m_running && m_voice)
        wait();
}

std::optional<int> AutoCall::secondsLeft() const
{
    if (!m_running)
        return std::nullopt;
    if (m_voice)
        return m_interval;
    const qint64 left = qMax<qint64>(0, m_deadline - m_clock.elapsed());
    return int((left + 999) / 1000);
}

void AutoCall::callNow()
{
    m_timer->stop();
    const bool speaking = m_call ? m_call() : false;
    // The call may have ended the game, and with it the calls on a timer.
    if (!m_running)
        return;
    if (speaking) {
        m_voice = true;
        m_deadline = m_clock.elapsed() + LongestVoice;
        m_timer->start(LongestVoice);
        if (m_changed)
            m_changed();
    } else {
        wait();
    }
}

void AutoCall::wait()
{
    m_voice = false;
    m_waitFrom = m_clock.elapsed();
    m_deadline = m_waitFrom + m_interval * qint64(1000);
    arm();
    if (m_changed)
        m_changed();
}

void AutoCall::arm()
{
    // Wakes at each whole second left, so that the time shown counts down, and at the call.
    const qint64 left = qMax<qint64>(0, m_deadline - m_clock.elapsed());
    const qint64 toSecond = left % 1000;
    m_timer->start(toSecond == 0 ? qMin<qint64>(left, 1000) : toSecond);
}

void AutoCall::timeUp()
{
    if (!m_running)
        return;
    if (m_voice) {
        // The voice never said it had finished.
        wait();
        return;
    }
    // One call for the deadline, however late the timer comes; none before it.
    if (m_clock.elapsed() >= m_deadline) {
        callNow();
        return;
    }
    arm();
    if (m_changed)
        m_changed();
}
