// SPDX-License-Identifier: GPL-3.0-or-later
// the voice over Qt's speech engine, in the services module: made when first wanted
#include "platform/qtspeech.h"

#include <QTimer>
#include <QVoice>
#include <iterator>

QtSpeech::QtSpeech() = default;
QtSpeech::~QtSpeech() = default;

Speech::Status QtSpeech::start()
{
    if (m_engine || m_status != Status::NotStarted)
        return m_status;
    // Asked without any engine installed, QTextToSpeech would only complain.
    if (QTextToSpeech::availableEngines().isEmpty()) {
        m_status = Status::NoEngine;
        return m_status;
    }
    m_engine = std::make_unique<QTextToSpeech>();
    connect(m_engine.get(), &QTextToSpeech::stateChanged, this, &QtSpeech::engineStateChanged);
    connect(m_engine.get(), &QTextToSpeech::errorOccurred, this,
            [this](QTextToSpeech::ErrorReason reason, const QString &) {
                if (m_trying && reason == QTextToSpeech::ErrorReason::Playback)
                    m_failed = true;
            });
    m_status = examine();
    if (m_status == Status::Failed)
        m_problem = m_engine->errorString();
    if (m_status == Status::Ready)
        m_voices = listVoices();
    return m_status;
}

QList<SpeechVoice> QtSpeech::listVoices()
{
    // Qt 6.4 gives the voices of the engine's language alone: each language in turn, and back
    // to the one the engine started with. (Speech-dispatcher's espeak-ng has about a hundred
    // languages of a hundred voices each; they take about 40 ms.)
    const QLocale started = m_engine->locale();
    const QVoice startedVoice = m_engine->voice();
    QList<SpeechVoice> all;
    for (const QLocale &locale : m_engine->availableLocales()) {
        m_engine->setLocale(locale);
        const QString own = m_engine->voice().name();
        const QList<QVoice> voices = m_engine->availableVoices();
        const qsizetype first = all.size();
        for (const QVoice &voice : voices) {
            const SpeechVoice listed{voice.name(), locale};
            if (all.contains(listed))
                continue;
            if (voice.name() == own)
                all.insert(first, listed);
            else
                all.append(listed);
        }
    }
    m_engine->setLocale(started);
    m_engine->setVoice(startedVoice);
    return all;
}

SpeechVoice QtSpeech::voice() const
{
    if (!m_engine)
        return {};
    return {m_engine->voice().name(), m_engine->locale()};
}

bool QtSpeech::setVoice(const SpeechVoice &voice)
{
    if (!m_engine || !m_voices.contains(voice))
        return false;
    if (m_engine->locale() != voice.locale)
        m_engine->setLocale(voice.locale);
    for (const QVoice &offered : m_engine->availableVoices())
        if (offered.name() == voice.name) {
            m_engine->setVoice(offered);
            return true;
        }
    return false;
}

bool QtSpeech::setLanguage(const QLocale &locale)
{
    // The engine's own voice for the language is listed first of the language's voices.
    for (const SpeechVoice &listed : std::as_const(m_voices))
        if (listed.locale == locale)
            return setVoice(listed);
    return false;
}

Speech::Status QtSpeech::examine() const
{
    // The state and the voices tell, not errorReason() alone: Qt 6.4's flite engine reports
    // an Initialization error with no words while it is ready and speaks.
    if (m_engine->availableVoices().isEmpty())
        return Status::NoVoice;
    if (m_engine->state() == QTextToSpeech::Error)
        return Status::Failed;
    // An engine that found no sound output says so at once with a Playback error, while it
    // still reports itself ready: it would fail at the first word.
    if (m_engine->errorReason() == QTextToSpeech::ErrorReason::Playback)
        return Status::NoSoundOutput;
    return Status::Ready;
}

void QtSpeech::setStatusHandler(std::function<void()> handler)
{
    m_handler = std::move(handler);
}

QLocale QtSpeech::locale() const
{
    return m_engine ? m_engine->locale() : QLocale();
}

void QtSpeech::say(const QString &text)
{
    if (m_status != Status::Ready)
        return;
    // What is still being said is cut short: it falls silent too.
    if (!m_text.isEmpty())
        QTimer::singleShot(0, this, [this] { fellSilent(); });
    m_text = text;
    m_retries = 0;
    attempt(0);
}

void QtSpeech::attempt(double rate)
{
    ++m_try;
    m_trying = true;
    m_spoke = false;
    m_failed = false;
    m_engine->setRate(rate);
    m_engine->say(m_text);
}

void QtSpeech::engineStateChanged(QTextToSpeech::State state)
{
    if (!m_trying)
        return;
    switch (state) {
    case QTextToSpeech::Speaking:
        m_spoke = true;
        break;
    case QTextToSpeech::Error:
        // The engine says why just after: the try ends once it has.
        QTimer::singleShot(0, this, [this, tried = m_try] {
            if (m_trying && m_try == tried)
                attemptEnded();
        });
        break;
    case QTextToSpeech::Ready:
        // A Ready before the try has begun ends the text it cut short.
        if (m_spoke || m_failed)
            attemptEnded();
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

void QtSpeech::attemptEnded()
{
    m_trying = false;
    if (!m_failed) {
        m_text.clear();
        fellSilent();
        return;
    }
    // Qt 6.4's flite engine stops a text whose sound ends on the boundary of one of its blocks,
    // with a playback error, before any of it is heard: about one number in six. Said a
    // little faster or slower, the sound ends elsewhere and plays. Where every try fails, there
    // is no sound output to play through.
    if (m_retries >= int(std::size(RetryRates))) {
        m_text.clear();
        setStatus(Status::NoSoundOutput);
        fellSilent();
        return;
    }
    const double rate = RetryRates[m_retries++];
    // Not from inside the engine's own signal: what the engine still says of this try goes
    // unheeded until then.
    QTimer::singleShot(0, this, [this, rate, text = m_text] {
        if (m_status == Status::Ready && m_text == text)
            attempt(rate);
    });
}

void QtSpeech::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    if (m_handler)
        m_handler();
}
