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
            [this](QTextToSpeech::ErrorReason reason, const QString &) { engineError(reason); });
    m_status = examine();
    if (m_status == Status::Failed)
        m_problem = m_engine->errorString();
    return m_status;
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
    m_text = text;
    m_attempt = 0;
    m_failed = false;
    m_engine->setRate(0);
    m_engine->say(text);
}

void QtSpeech::engineError(QTextToSpeech::ErrorReason reason)
{
    if (reason == QTextToSpeech::ErrorReason::Playback && !m_text.isEmpty())
        m_failed = true;
}

void QtSpeech::engineStateChanged(QTextToSpeech::State state)
{
    // A text is done with once the engine is ready again: said, or stopped by an error.
    if (state != QTextToSpeech::Ready || m_text.isEmpty())
        return;
    if (!m_failed) {
        m_text.clear();
        return;
    }
    // Qt 6.4's flite engine stops a text whose sound ends on the boundary of one of its blocks,
    // with a playback error, before any of it is heard: about one number in six. Said a
    // little faster or slower, the sound ends elsewhere and plays. Where every try fails, there
    // is no sound output to play through.
    if (m_attempt >= int(std::size(RetryRates))) {
        m_text.clear();
        setStatus(Status::NoSoundOutput);
        return;
    }
    m_failed = false;
    const double rate = RetryRates[m_attempt++];
    // Not from inside the engine's own signal.
    QTimer::singleShot(0, this, [this, rate, text = m_text] {
        if (m_status != Status::Ready || m_text != text)
            return;
        m_engine->setRate(rate);
        m_engine->say(text);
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
