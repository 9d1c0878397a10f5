// SPDX-License-Identifier: GPL-3.0-or-later
// a speech engine for tests: finds, and fails, as the test program's script says, and keeps what
// it was to say
//
// The script is the application's property "scriptedSpeech", a map: "voices" (how many, 1 when
// not given), "noSoundOutput" (found none: a Playback error while ready), "failedToStart" (the
// engine is in its error state from the start), "failures" (how many texts in a row the engine
// stops with a Playback error, as Qt 6.4's flite engine stops some; -1 every one). What it was
// given to say goes into the property "scriptedSpeechSaid", as "rate text".
#include <QCoreApplication>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QTimer>
#include <QVariantMap>
#include <QVoice>

namespace
{

QVariantMap script()
{
    return QCoreApplication::instance()->property("scriptedSpeech").toMap();
}

class ScriptedEngine : public QTextToSpeechEngine
{
public:
    explicit ScriptedEngine(QObject *parent) : QTextToSpeechEngine(parent)
    {
        const QVariantMap given = script();
        for (int i = 0; i < given.value(QStringLiteral("voices"), 1).toInt(); ++i)
            m_voices << createVoice(QStringLiteral("voice %1").arg(i), locale(), QVoice::Female,
                                    QVoice::Adult, i);
        if (given.value(QStringLiteral("failedToStart")).toBool()) {
            m_state = QTextToSpeech::Error;
            m_reason = QTextToSpeech::ErrorReason::Initialization;
            m_error = QStringLiteral("The scripted engine did not start.");
        } else if (given.value(QStringLiteral("noSoundOutput")).toBool()) {
            m_reason = QTextToSpeech::ErrorReason::Playback;
            m_error = QStringLiteral("No audio device available");
        } else {
            // As Qt 6.4's flite engine reports itself when all is well.
            m_reason = QTextToSpeech::ErrorReason::Initialization;
        }
        m_failures = given.value(QStringLiteral("failures")).toInt();
    }

    QList<QLocale> availableLocales() const override { return {locale()}; }
    QList<QVoice> availableVoices() const override { return m_voices; }
    void say(const QString &text) override
    {
        QStringList said =
            QCoreApplication::instance()->property("scriptedSpeechSaid").toStringList();
        said << QString::number(m_rate) + QLatin1Char(' ') + text;
        QCoreApplication::instance()->setProperty("scriptedSpeechSaid", said);
        // A text still being said is stopped first, as a real engine stops it.
        setState(QTextToSpeech::Ready);
        setState(QTextToSpeech::Speaking);
        const bool fails = m_failures != 0 || m_reason == QTextToSpeech::ErrorReason::Playback;
        if (m_failures > 0)
            --m_failures;
        // What the engine finds comes later, from the event loop, as from a real one; of a
        // text stopped, nothing.
        QTimer::singleShot(0, this, [this, fails, text = ++m_texts] {
            if (text != m_texts)
                return;
            if (fails) {
                setState(QTextToSpeech::Error);
                emit errorOccurred(QTextToSpeech::ErrorReason::Playback,
                                   QStringLiteral("Audio streaming error."));
            }
            setState(QTextToSpeech::Ready);
        });
    }
    void stop(QTextToSpeech::BoundaryHint) override { setState(QTextToSpeech::Ready); }
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}
    double rate() const override { return m_rate; }
    bool setRate(double rate) override
    {
        m_rate = rate;
        return true;
    }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return false; }
    QLocale locale() const override { return QLocale(QLocale::English, QLocale::UnitedStates); }
    bool setLocale(const QLocale &) override { return false; }
    double volume() const override { return 1; }
    bool setVolume(double) override { return false; }
    QVoice voice() const override { return m_voices.value(0); }
    bool setVoice(const QVoice &) override { return false; }
    QTextToSpeech::State state() const override { return m_state; }
    QTextToSpeech::ErrorReason errorReason() const override { return m_reason; }
    QString errorString() const override { return m_error; }

private:
    void setState(QTextToSpeech::State state)
    {
        if (m_state == state)
            return;
        m_state = state;
        emit stateChanged(state);
    }

    QList<QVoice> m_voices;
    QTextToSpeech::State m_state = QTextToSpeech::Ready;
    QTextToSpeech::ErrorReason m_reason = QTextToSpeech::ErrorReason::NoError;
    QString m_error;
    double m_rate = 0;
    int m_failures = 0;
    int m_texts = 0; // texts given to say, the last the one being said
};

} // namespace

class ScriptedSpeechPlugin : public QObject, public QTextToSpeechPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "scriptedspeech.json")
    Q_INTERFACES(QTextToSpeechPlugin)
public:
    QTextToSpeechEngine *createTextToSpeechEngine(const QVariantMap &, QObject *parent,
                                                  QString *) const override
    {
        return new ScriptedEngine(parent);
    }
};

#include "scriptedspeech.moc"
