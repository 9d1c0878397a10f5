// SPDX-License-Identifier: GPL-3.0-or-later
// the voice over Qt's speech engine: what the engine found decides, a text the engine stops is
// said again, and until the voice is wanted no engine is loaded, only listed
#include "platform/qtservices.h"
#include "platform/qtspeech.h"
#include "platform/servicesmodule.h"

#include "support/speechvoices.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>

Q_DECLARE_METATYPE(Speech::Status)

namespace
{

const QString ScriptedFolder = QStringLiteral(SCRIPTED_SPEECH_DIR);

// Whether a library whose file name holds name is mapped into this process.
bool mapped(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

void setScript(const QVariantMap &script)
{
    qApp->setProperty("scriptedSpeech", script);
    qApp->setProperty("scriptedSpeechSaid", QStringList());
    qApp->setProperty("scriptedSpeechVoices", QStringList());
}

QStringList said()
{
    return qApp->property("scriptedSpeechSaid").toStringList();
}

// The voice each text was said in, as "locale name".
QStringList saidIn()
{
    return qApp->property("scriptedSpeechVoices").toStringList();
}

SpeechVoice voice(const char *locale, const char *name)
{
    return {QString::fromUtf8(name), QLocale(QString::fromLatin1(locale))};
}

} // namespace

class TestQtSpeech : public VantrellTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void enginesAreListedWithoutLoadingThem();
    void findsWhatTheEngineFound_data();
    void findsWhatTheEngineFound();
    void saysAgainWhatTheEngineStopped_data();
    void saysAgainWhatTheEngineStopped();
    void aTextCutShortFallsSilentToo();
    void listsTheVoicesOfEveryLanguage();
    void throughTheModule();
    void withoutTheModule();
};

void TestQtSpeech::initTestCase()
{
    // The tests' engine comes first of all the engines installed.
    QCoreApplication::addLibraryPath(ScriptedFolder);
}

void TestQtSpeech::enginesAreListedWithoutLoadingThem()
{
    QCOMPARE(OnDemandSpeech::installedEngines({ScriptedFolder}),
             QStringList{QStringLiteral("vantrell-scripted")});
    QVERIFY(OnDemandSpeech::installedEngines().contains(QStringLiteral("vantrell-scripted")));
    QVERIFY(!mapped("vantrell_scriptedspeech"));
    // Every engine Qt has is listed, and none of them loaded with the sound libraries.
    QVERIFY(!mapped("libqtexttospeech_flite"));
    QVERIFY(!mapped("libflite"));
    QVERIFY(!mapped("libpulse"));
    QVERIFY(!mapped("libQt6Multimedia"));

    // A folder with something else in its engines' folder, and one without any.
    QTemporaryDir other;
    QVERIFY(QDir().mkpath(other.filePath(QStringLiteral("texttospeech"))));
    QFile junk(other.filePath(QStringLiteral("texttospeech/libnotanengine.so")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a plugin");
    junk.close();
    QCOMPARE(OnDemandSpeech::installedEngines({other.path()}), QStringList());
    ServicesModule module({other.path()});
    OnDemandSpeech speech(module, {other.path()});
    QCOMPARE(speech.status(), Speech::Status::NoEngine);
    QCOMPARE(speech.start(), Speech::Status::NoEngine);
    OnDemandSpeech installed(module, {ScriptedFolder});
    QCOMPARE(installed.status(), Speech::Status::NotStarted);
}

void TestQtSpeech::findsWhatTheEngineFound_data()
{
    QTest::addColumn<QVariantMap>("script");
    QTest::addColumn<Speech::Status>("status");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a voice and sound: ready, though the engine reports an empty error")
        << QVariantMap{} << Speech::Status::Ready << QString();
    QTest::newRow("no voice") << QVariantMap{{"voices", 0}} << Speech::Status::NoVoice << QString();
    QTest::newRow("no sound output")
        << QVariantMap{{"noSoundOutput", true}} << Speech::Status::NoSoundOutput << QString();
    QTest::newRow("the engine did not start")
        << QVariantMap{{"failedToStart", true}} << Speech::Status::Failed
        << QStringLiteral("The scripted engine did not start.");
}

void TestQtSpeech::findsWhatTheEngineFound()
{
    QFETCH(QVariantMap, script);
    QFETCH(Speech::Status, status);
    QFETCH(QString, problem);
    setScript(script);
    QtSpeech speech;
    QCOMPARE(speech.status(), Speech::Status::NotStarted);
    int told = 0;
    speech.setStatusHandler([&told] { ++told; });
    QCOMPARE(speech.start(), status);
    QCOMPARE(speech.status(), status);
    QCOMPARE(speech.problem(), problem);
    QCOMPARE(speech.start(), status); // made once
    QCOMPARE(told, 0);                // start() gives what it found itself
    speech.say(QStringLiteral("forty-two"));
    QTest::qWait(20);
    QCOMPARE(said(), status == Speech::Status::Ready ? QStringList{"0 forty-two"} : QStringList());
}

void TestQtSpeech::saysAgainWhatTheEngineStopped_data()
{
    QTest::addColumn<int>("failures"); // texts in a row the engine stops; -1 all
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<Speech::Status>("status");
    const Speech::Status ready = Speech::Status::Ready;
    QTest::newRow("said at once") << 0 << QStringList{"0 fourteen", "0 fifteen"} << ready;
    QTest::newRow("stopped once: said again a little faster")
        << 1 << QStringList{"0 fourteen", "0.05 fourteen", "0 fifteen"} << ready;
    QTest::newRow("stopped three times: the last try plays")
        << 3
        << QStringList{"0 fourteen", "0.05 fourteen", "-0.05 fourteen", "0.1 fourteen", "0 fifteen"}
        << ready;
    QTest::newRow("stopped every time: no sound output, and nothing more said")
        << -1 << QStringList{"0 fourteen", "0.05 fourteen", "-0.05 fourteen", "0.1 fourteen"}
        << Speech::Status::NoSoundOutput;
}

void TestQtSpeech::saysAgainWhatTheEngineStopped()
{
    QFETCH(int, failures);
    QFETCH(QStringList, said);
    QFETCH(Speech::Status, status);
    setScript({{"failures", failures}});
    QtSpeech speech;
    int told = 0;
    int silences = 0;
    speech.setStatusHandler([&told] { ++told; });
    speech.setSilentHandler([&silences] { ++silences; });
    QCOMPARE(speech.start(), Speech::Status::Ready);
    speech.say(QStringLiteral("fourteen"));
    QTest::qWait(50);
    // Silent once the text is said, or given up: never between its tries.
    QCOMPARE(silences, 1);
    speech.say(QStringLiteral("fifteen"));
    QTest::qWait(50);
    QCOMPARE(::said(), said);
    QCOMPARE(speech.status(), status);
    QCOMPARE(told, status == Speech::Status::Ready ? 0 : 1);
    QCOMPARE(silences, status == Speech::Status::Ready ? 2 : 1);
}

void TestQtSpeech::aTextCutShortFallsSilentToo()
{
    setScript({});
    QtSpeech speech;
    int silences = 0;
    speech.setSilentHandler([&silences] { ++silences; });
    QCOMPARE(speech.start(), Speech::Status::Ready);
    speech.say(QStringLiteral("one"));
    speech.say(QStringLiteral("two"));
    QTRY_COMPARE(silences, 2);
    QTest::qWait(20);
    QCOMPARE(silences, 2);
    QCOMPARE(said(), (QStringList{"0 one", "0 two"}));
}

void TestQtSpeech::listsTheVoicesOfEveryLanguage()
{
    // As flite takes the last of its English voices for its own, and starts with it.
    setScript({{"locales", QVariantMap{{"de_DE", QStringList{"Anna", "Hans"}},
                                       {"en_US", QStringList{"slt", "kal", "awb"}},
                                       {"fr_FR", QStringList{"Marie"}}}},
               {"own", QVariantMap{{"en_US", "awb"}}}});
    QtSpeech speech;
    QVERIFY(speech.voices().isEmpty());
    QCOMPARE(speech.voice(), SpeechVoice());
    QCOMPARE(speech.start(), Speech::Status::Ready);
    // Language after language, each language's own voice first; the voice the engine started
    // with still speaks.
    QCOMPARE(speech.voices(), (QList<SpeechVoice>{voice("de_DE", "Anna"), voice("de_DE", "Hans"),
                                                  voice("en_US", "awb"), voice("en_US", "slt"),
                                                  voice("en_US", "kal"), voice("fr_FR", "Marie")}));
    QCOMPARE(speech.voice(), voice("en_US", "awb"));
    QCOMPARE(speech.locale(), QLocale(QLocale::English, QLocale::UnitedStates));

    // A voice of another language speaks from then on.
    QVERIFY(speech.setVoice(voice("de_DE", "Hans")));
    QCOMPARE(speech.voice(), voice("de_DE", "Hans"));
    QCOMPARE(speech.locale(), QLocale(QLocale::German, QLocale::Germany));
    speech.say(QStringLiteral("zweiundvierzig"));
    QTest::qWait(20);
    QCOMPARE(saidIn(), QStringList{"de_DE Hans"});
    // Nothing changes for a voice the engine does not have, nor for one in another language.
    QVERIFY(!speech.setVoice(voice("de_DE", "Greta")));
    QVERIFY(!speech.setVoice(voice("de_AT", "Hans")));
    QCOMPARE(speech.voice(), voice("de_DE", "Hans"));

    // A language: the engine's own voice for it.
    QVERIFY(speech.setLanguage(QLocale(QLocale::English, QLocale::UnitedStates)));
    QCOMPARE(speech.voice(), voice("en_US", "awb"));
    QVERIFY(speech.setLanguage(QLocale(QLocale::French, QLocale::France)));
    QCOMPARE(speech.voice(), voice("fr_FR", "Marie"));
    QVERIFY(!speech.setLanguage(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    QCOMPARE(speech.voice(), voice("fr_FR", "Marie"));
    speech.say(QStringLiteral("42"));
    QTest::qWait(20);
    QCOMPARE(saidIn(), (QStringList{"de_DE Hans", "fr_FR Marie"}));
}

void TestQtSpeech::throughTheModule()
{
    // The module's voice is one for the process, as the module is: an engine that stops every
    // text, to see that what the voice finds reaches the program.
    setScript({{"failures", -1}});
    ServicesModule module({QStringLiteral(SERVICES_MODULE_DIR)});
    OnDemandSpeech speech(module);
    QCOMPARE(speech.status(), Speech::Status::NotStarted);
    int told = 0;
    speech.setStatusHandler([&told] { ++told; });
    QCOMPARE(speech.start(), Speech::Status::Ready);
    QVERIFY(mapped("vantrell_scriptedspeech"));
    QCOMPARE(speech.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    // The module's voices, and the choice among them, reach the program.
    QCOMPARE(speech.voices(), QList<SpeechVoice>{voice("en_US", "voice 0")});
    QCOMPARE(speech.voice(), voice("en_US", "voice 0"));
    QVERIFY(speech.setVoice(voice("en_US", "voice 0")));
    QVERIFY(!speech.setVoice(voice("en_GB", "voice 0")));
    QVERIFY(speech.setLanguage(QLocale(QLocale::English, QLocale::UnitedStates)));
    int silences = 0;
    speech.setSilentHandler([&silences] { ++silences; });
    speech.say(QStringLiteral("seven"));
    QTRY_COMPARE(speech.status(), Speech::Status::NoSoundOutput);
    QCOMPARE(said(), (QStringList{"0 seven", "0.05 seven", "-0.05 seven", "0.1 seven"}));
    QCOMPARE(told, 1);
    QCOMPARE(silences, 1);
}

void TestQtSpeech::withoutTheModule()
{
    QTemporaryDir empty;
    ServicesModule module({empty.path()});
    OnDemandSpeech speech(module, {ScriptedFolder});
    QCOMPARE(speech.status(), Speech::Status::NotStarted);
    QCOMPARE(speech.start(), Speech::Status::Failed);
    QCOMPARE(speech.status(), Speech::Status::Failed);
    QString error;
    QVERIFY(!module.services(&error));
    QCOMPARE(speech.problem(), error);
    QVERIFY(speech.voices().isEmpty());
    QCOMPARE(speech.voice(), SpeechVoice());
    QVERIFY(!speech.setVoice(voice("en_US", "voice 0")));
    QVERIFY(!speech.setLanguage(QLocale(QLocale::English, QLocale::UnitedStates)));
    speech.say(QStringLiteral("nine"));
}

VANTRELL_TEST_MAIN(TestQtSpeech)
#include "tst_qtspeech.moc"
