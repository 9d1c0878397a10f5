// SPDX-License-Identifier: GPL-3.0-or-later
// the voice over Qt's speech engine, in the services module: made when first wanted
#pragma once

#include "platform/services.h"

#include <QObject>
#include <QTextToSpeech>
#include <memory>

// Qt's default speech engine. Making it loads the engine with its voices and the sound
// libraries it plays through, which is why the program has it made only when it is wanted.
class QtSpeech : public QObject, public Speech
{
    Q_OBJECT
public:
    // The rates a text is said again at when the engine stops it with a playback error, before
    // the voice counts as having no sound output.
    static constexpr double RetryRates[] = {0.05, -0.05, 0.1};

    QtSpeech();
    ~QtSpeech() override;
    Status status() const override { return m_status; }
    Status start() override;
    QString problem() const override { return m_problem; }
    void setStatusHandler(std::function<void()> handler) override;
    QLocale locale() const override;
    QList<SpeechVoice> voices() const override { return m_voices; }
    SpeechVoice voice() const override;
    bool setVoice(const SpeechVoice &voice) override;
    bool setLanguage(const QLocale &locale) override;
    void say(const QString &text) override;

private:
    // Every voice of every language the engine has, its own voice for each first.
    QList<SpeechVoice> listVoices();
    // What the engine, just made, found.
    Status examine() const;
    // One try at saying m_text.
    void attempt(double rate);
    void engineStateChanged(QTextToSpeech::State state);
    // The engine is done with the try under way: said, or stopped by an error.
    void attemptEnded();
    void setStatus(Status status);

    std::unique_ptr<QTextToSpeech> m_engine;
    QList<SpeechVoice> m_voices;
    Status m_status = Status::NotStarted;
    QString m_problem;
    std::function<void()> m_handler;
    QString m_text;        // being said, until the voice falls silent
    int m_retries = 0;     // how often m_text has been said again
    int m_try = 0;         // counts the tries, so that news of an old one is told apart
    bool m_trying = false; // a try at m_text is under way
    bool m_spoke = false;  // the engine has begun speaking the try
    bool m_failed = false; // the engine stopped the try with a playback error
};
