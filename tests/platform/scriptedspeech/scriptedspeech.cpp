// SPDX-License-Identifier: GPL-3.0-or-later
// a speech engine for tests: finds, and fails, as the test program's script says, and keeps what
// it was to say
//
// The script is the application's property "scriptedSpeech", a map: "voices" (how many, 1 when
// not given), "noSoundOutput" (found none: a Playback error while ready), "failedToStart" (the
// engine is in its error state from the start), "failures" (how many texts in a row the engine
// stops with a Playback error, as Qt 6.4's flite engine stops some; -1 every one), "locales" (a
// map of locale names to the names of their voices, in place of "voices": one English voice
// for each counted), "own" (a map of locale names to the voice the engine takes for each, its
// first when not given) and "start" (the locale it starts with; en_US where it has it, else its
// first). What it was given to say goes into the property "scriptedSpeechSaid", as "rate text",
// and the voice it said it in into "scriptedSpeechVoices", as "locale name".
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
        if (given.contains(QStringLiteral("locales"))) {
            m_locales = given.value(QStringLiteral("locales")).toMap();
            m_own = given.value(QStringLiteral("own")).toMap();
        } else {
            QStringList names;
            for (int i = 0; i < given.value(QStringLiteral("voices"), 1).toInt(); ++i)
                names << QStringLiteral("voice %1").arg(i);
            m_locales.insert(QStringLiteral("en_US"), names);
        }
        const QString start = given.value(QStringLiteral("start")).toString();
        setLocale(QLocale(!start.isEmpty()                              ? start
                          : m_locales.contains(QStringLiteral("en_US")) ? QStringLiteral("en_US")
                                                                        : m_locales.firstKey()));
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

    QList<QLocale> availableLocales() const override
    {
        QList<QLocale> locales;
        for (const QString &name : m_locales.keys())
            locales << QLocale(name);
        return locales;
    }
    QList<QVoice> availableVoices() const override { return m_voices; }
    void say(const QString &text) override
    {
        QCoreApplication *application = QCoreApplication::instance();
        QStringList said = application->property("scriptedSpeechSaid").toStringList();
        said << QString::number(m_rate) + QLatin1Char(' ') + text;
        application->setProperty("scriptedSpeechSaid", said);
        QStringList voices = application->property("scriptedSpeechVoices").toStringList();
        voices << m_locale.name() + QLatin1Char(' ') + m_voice.name();
        application->setProperty("scriptedSpeechVoices", voices);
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
    QLocale locale() const override { return m_locale; }
    // As Qt's engines do: the locale's voices, and the engine's own voice for it.
    bool setLocale(const QLocale &locale) override
    {
        if (!m_locales.contains(locale.name()))
            return false;
        m_locale = locale;
        m_voices.clear();
        const QStringList names = m_locales.value(locale.name()).toStringList();
        for (const QString &name : names)
            m_voices << createVoice(name, locale, QVoice::Female, QVoice::Adult,
                                    QVariant(locale.name() + QLatin1Char(' ') + name));
        const QString own = m_own.value(locale.name(), names.value(0)).toString();
        m_voice = m_voices.value(int(names.indexOf(own)));
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return false; }
    QVoice voice() const override { return m_voice; }
    bool setVoice(const QVoice &voice) override
    {
        if (!m_voices.contains(voice))
            return false;
        m_voice = voice;
        return true;
    }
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

    QVariantMap m_locales; // locale names: the names of their voices
    QVariantMap m_own;     // locale names: the name of the voice the engine takes for each
    QLocale m_locale;
    QList<QVoice> m_voices; // of m_locale
    QVoice m_voice;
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
