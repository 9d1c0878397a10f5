// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's calls on a timer: the next number every few seconds, counted from the end of the
// voice
#pragma once

#include "settings/settings.h"

#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class ClockTimer;

class AutoCall
{
public:
    // The seconds between calls a teacher can choose: the setting's range.
    static constexpr int LowestInterval = Settings::LowestAutoCallInterval;
    static constexpr int HighestInterval = Settings::HighestAutoCallInterval;
    // How long a call's voice is waited for at most before the interval starts anyway: a
    // number is said in two seconds, and a voice that never tells it has finished must not
    // stop the game.
    static constexpr qint64 LongestVoice = 15000; // milliseconds

    // call calls the next number and says whether the voice is saying it; changed runs
    // whenever running() or secondsLeft() changes.
    AutoCall(Clock &clock, std::function<bool()> call, std::function<void()> changed);
    ~AutoCall();

    bool running() const { return m_running; }
    // Calls the next number at once, then every interval seconds.
    void start(int seconds);
    void stop();
    // A new interval counts from the start of the wait under way.
    void setInterval(int seconds);
    // The voice has fallen silent: the wait for the next call begins.
    void voiceFinished();

    // Whole seconds to the next call, counted up; the whole interval while the voice is still
    // saying the last call; nothing when not running.
    std::optional<int> secondsLeft() const;

private:
    void callNow();
    void wait();
    void arm();
    void timeUp();

    Clock &m_clock;
    std::unique_ptr<ClockTimer> m_timer;
    std::function<bool()> m_call;
    std::function<void()> m_changed;
    bool m_running = false;
    bool m_voice = false;  // waiting for the voice to finish
    int m_interval = 10;   // seconds
    qint64 m_waitFrom = 0; // when the wait for the next call began
    qint64 m_deadline = 0; // the next call, or the end of the wait for the voice
};
