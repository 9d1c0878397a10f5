// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's choice of voice: which voices the list offers and in which order, how each shows,
// and the choice remembered and found again
#include "caller/voicechoice.h"

#include "support/speechvoices.h"
#include "support/testenv.h"

namespace
{

// The arguments come in the order of the setting text, locale first, while the struct is filled
// with the name first.
SpeechVoice voice(const char *locale, const QString &name)
{
    return {name, QLocale(QString::fromLatin1(locale))};
}

// A language of count voices as speech-dispatcher's espeak-ng gives them: the language's own
// voice, then its variants.
QList<SpeechVoice> variants(const char *locale, const QString &name, int count)
{
    QList<SpeechVoice> voices{voice(locale, name)};
    // The plain voice counts as one of them, so a count of 3 gives "German", "German+Variant01"
    // and "German+Variant02". The padding to two digits keeps the order by name the same as the
    // order by number up to 99.
    for (int i = 1; i < count; ++i)
        voices << voice(locale,
                        name + QStringLiteral("+Variant%1").arg(i, 2, 10, QLatin1Char('0')));
    return voices;
}

// Flattens voices to texts such as "en_US kal", so that an expected list can be written as plain
// strings and a failed comparison can be read. The order is kept, since the order is part of what
// offered() is tested for.
QStringList names(const QList<SpeechVoice> &voices)
{
    QStringList all;
    for (const SpeechVoice &each : voices)
        all << each.locale.name() + QLatin1Char(' ') + each.name;
    return all;
}

} // namespace

// Runs the functions of VoiceChoice on lists of voices built by hand, so the results depend on the
// rows and not on the speech engine of the machine. Slots and _data() slots work in pairs, and
// voices are mostly compared through names(), as "locale name" texts.
class TestVoiceChoice : public VantrellTest
{
    Q_OBJECT
private slots:
    void offered_data();
    void offered();
    void shownName_data();
    void shownName();
    void settingTextReadBack_data();
    void settingTextReadBack();
    void remembered_data();
    void remembered();
    void defaultLocale_data();
    void defaultLocale();
};

void TestVoiceChoice::offered_data()
{
    QTest::addColumn<QList<SpeechVoice>>("voices");
    QTest::addColumn<int>("program"); // QLocale::Language
    QTest::addColumn<SpeechVoice>("speaking");
    QTest::addColumn<QStringList>("offered");
    const int english = QLocale::English;
    const int german = QLocale::German;
    // Listed out of order on purpose of the test: slt, awb, kal must come back as awb, kal, slt.
    const QList<SpeechVoice> flite{voice("en_US", "slt"), voice("en_US", "awb"),
                                   voice("en_US", "kal")};
    QTest::newRow("flite: its English voices, by name")
        << flite << english << SpeechVoice() << QStringList{"en_US awb", "en_US kal", "en_US slt"};
    QTest::newRow("flite in German: the English voices all the same")
        << flite << german << SpeechVoice() << QStringList{"en_US awb", "en_US kal", "en_US slt"};
    // Mixes languages, countries and names so that each level of the order shows. The country goes
    // before the name: "en_US kal" precedes "en_GB Fiona", though Fiona comes first by name. The
    // two German voices share a locale, so there the name decides, Anna before Hans.
    const QList<SpeechVoice> mixed{voice("fr_FR", "Marie"), voice("de_DE", "Hans"),
                                   voice("en_GB", "Fiona"), voice("de_DE", "Anna"),
                                   voice("en_US", "kal")};
    QTest::newRow("the program's language first, then the others, language by language")
        << mixed << english << SpeechVoice()
        << QStringList{"en_US kal", "en_GB Fiona", "de_DE Anna", "de_DE Hans", "fr_FR Marie"};
    QTest::newRow("in German, the German voices first")
        << mixed << german << SpeechVoice()
        << QStringList{"de_DE Anna", "de_DE Hans", "en_US kal", "en_GB Fiona", "fr_FR Marie"};
    // As many as a language may have, and one more.
    const int most = VoiceChoice::MostVoicesOfALanguage;
    // Three cases around the limit: German is one over it and shrinks to its plain voice, French
    // is exactly at it and stays whole, and English is one over it but stays whole as the
    // program's language.
    const QList<SpeechVoice> many = variants("de_DE", "German", most + 1) +
                                    variants("fr_FR", "French", most) +
                                    variants("en_US", "English (America)", most + 1);
    // English first, its voices by name; then German (Deutsch) before French (français).
    QStringList offered;
    // The expected list is put together in the order it must be offered in: the English voices,
    // the one German voice, then the French ones.
    for (const SpeechVoice &each : variants("en_US", "English (America)", most + 1))
        offered << names({each});
    offered << "de_DE German";
    for (const SpeechVoice &each : variants("fr_FR", "French", most))
        offered << names({each});
    QTest::newRow("a language of many voices other than the program's: its own voice alone")
        << many << english << SpeechVoice() << offered;
    // The row before has stored its own copy, so the list can be changed for the next one. Just
    // the speaking variant joins, right after its plain voice; the other German variants stay out.
    offered.insert(offered.indexOf("de_DE German") + 1, "de_DE German+Variant07");
    QTest::newRow("and the voice speaking, whatever its language")
        << many << english << voice("de_DE", "German+Variant07") << offered;
    // rms is not in the engine's list, yet it must appear, and in its place by name between kal
    // and slt rather than at the end.
    QTest::newRow("a voice speaking that the engine does not list")
        << flite << english << voice("en_US", "rms")
        << QStringList{"en_US awb", "en_US kal", "en_US rms", "en_US slt"};
    QTest::newRow("no voices") << QList<SpeechVoice>{} << english << SpeechVoice() << QStringList{};
}

// The language travels through the table as an int and is turned back into QLocale::Language for
// the call.
void TestVoiceChoice::offered()
{
    QFETCH(QList<SpeechVoice>, voices);
    QFETCH(int, program);
    QFETCH(SpeechVoice, speaking);
    QFETCH(QStringList, offered);
    QCOMPARE(names(VoiceChoice::offered(voices, QLocale::Language(program), speaking)), offered);
}

// The column "among" holds the voices shown beside this one; they decide whether the country has
// to be told.
void TestVoiceChoice::shownName_data()
{
    QTest::addColumn<SpeechVoice>("voice");
    QTest::addColumn<QList<SpeechVoice>>("among");
    QTest::addColumn<QString>("shown");
    const SpeechVoice kal = voice("en_US", "kal");
    QTest::newRow("its name and its language, in its own words")
        << kal << QList<SpeechVoice>{kal} << "kal — American English";
    // The British voice changes nothing here, as "American English" already tells the two apart
    // without a country in brackets.
    QTest::newRow("a language whose own name tells its countries apart")
        << kal << QList<SpeechVoice>{kal, voice("en_GB", "Fiona")} << "kal — American English";
    QTest::newRow("German") << voice("de_DE", "Anna") << QList<SpeechVoice>{} << "Anna — Deutsch";
    // Both voices would read "français", so the country is added. The list holds just the other
    // voice, so the one shown need not be in it.
    QTest::newRow("beside a voice of the same language of another country: the country too")
        << voice("fr_FR", "Marie") << QList<SpeechVoice>{voice("fr_BE", "Luc")}
        << "Marie — français (France)";
    QTest::newRow("and the other the same")
        << voice("fr_BE", "Luc") << QList<SpeechVoice>{voice("fr_FR", "Marie")}
        << "Luc — français (Belgique)";
    QTest::newRow("a language the engine does not name: the voice's name alone")
        << SpeechVoice{QStringLiteral("Bishnupriya Manipuri"), QLocale::c()} << QList<SpeechVoice>{}
        << "Bishnupriya Manipuri";
    // 59 letters and the ellipsis (0x2026) make 60 characters, the longest a shown name may be.
    QTest::newRow("a name of a hand-edited file, 63,000 letters long: cut short")
        << SpeechVoice{QString(63000, QLatin1Char('x')), QLocale::c()} << QList<SpeechVoice>{}
        << QString(59, QLatin1Char('x')) + QChar(0x2026);
    // 61 letters is the shortest name that gets cut. The limit holds for the name alone: " —
    // Deutsch" follows the 60 characters and is not counted in them.
    QTest::newRow("and with its language")
        << SpeechVoice{QString(61, QLatin1Char('y')), QLocale(QLocale::German, QLocale::Germany)}
        << QList<SpeechVoice>{} << QString(59, QLatin1Char('y')) + QChar(0x2026) + " — Deutsch";
    QTest::newRow("a name of 60 letters: whole")
        << SpeechVoice{QString(60, QLatin1Char('z')), QLocale::c()} << QList<SpeechVoice>{}
        << QString(60, QLatin1Char('z'));
}

void TestVoiceChoice::shownName()
{
    QFETCH(SpeechVoice, voice);
    QFETCH(QList<SpeechVoice>, among);
    QFETCH(QString, shown);
    QCOMPARE(VoiceChoice::shownName(voice, among), shown);
}

// The text is the locale's name, one space, then the voice's name. That name may hold spaces of
// its own, so reading back has to part the text at the first space: "en_US" and "English (America,
// New York City)+Andy". Without a language, the locale is written as "C".
void TestVoiceChoice::settingTextReadBack_data()
{
    QTest::addColumn<SpeechVoice>("voice");
    QTest::addColumn<QString>("text");
    QTest::newRow("a name of one word") << voice("en_US", "kal16") << "en_US kal16";
    QTest::newRow("a name with spaces and brackets")
        << voice("en_US", "English (America, New York City)+Andy")
        << "en_US English (America, New York City)+Andy";
    QTest::newRow("a voice of no language the engine names")
        << SpeechVoice{QStringLiteral("Bishnupriya Manipuri"), QLocale::c()}
        << "C Bishnupriya Manipuri";
}

// Both directions are checked against the same row, so a change to the written form has to be made
// in settingText() and fromSettingText() together.
void TestVoiceChoice::settingTextReadBack()
{
    QFETCH(SpeechVoice, voice);
    QFETCH(QString, text);
    QCOMPARE(VoiceChoice::settingText(voice), text);
    QCOMPARE(VoiceChoice::fromSettingText(text), voice);
}

// The texts are looked up among the four voices listed in remembered(), so a row makes sense only
// beside that list.
void TestVoiceChoice::remembered_data()
{
    QTest::addColumn<QString>("text");  // #Voice, as the file holds it
    QTest::addColumn<QString>("found"); // "locale name", empty for none
    QTest::newRow("its locale and name") << "de_DE Hans"
                                         << "de_DE Hans";
    // The German Alex stands earlier in the list, so a search by name alone would find the wrong
    // one.
    QTest::newRow("the same name in two languages: the one of the locale") << "fr_FR Alex"
                                                                           << "fr_FR Alex";
    QTest::newRow("the line end a hand-edited file may leave") << "de_DE Hans \r"
                                                               << "de_DE Hans";
    QTest::newRow("a name alone, as typed into the file") << "Hans"
                                                          << "de_DE Hans";
    // The first word here is no locale, so the whole text has to be taken as the name instead of
    // being parted at its first space.
    QTest::newRow("a name of several words alone") << "English (America)"
                                                   << "en_US English (America)";
    QTest::newRow("a name alone in two languages: the first") << "Alex"
                                                              << "de_DE Alex";
    // No voice has de_AT, so the match falls back to the same name in the same language, whatever
    // the country.
    QTest::newRow("its language now of another country") << "de_AT Hans"
                                                         << "de_DE Hans";
    // German voices exist, but none by that name. Nothing is chosen in its stead.
    QTest::newRow("gone") << "de_DE Greta"
                          << "";
    QTest::newRow("a locale alone names nothing") << "de_DE"
                                                  << "";
    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("spaces") << "   "
                            << "";
}

void TestVoiceChoice::remembered()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    // The order matters: the row with "Alex" alone expects the first of the two, the German one.
    const QList<SpeechVoice> voices{voice("de_DE", "Alex"), voice("de_DE", "Hans"),
                                    voice("en_US", "English (America)"), voice("fr_FR", "Alex")};
    const std::optional<SpeechVoice> chosen = VoiceChoice::remembered(voices, text);
    // An empty result must not be dereferenced, so it is turned into the empty text that the table
    // uses for none.
    QCOMPARE(chosen ? names({*chosen}).first() : QString(), found);
}

// The order of the locales is the order of the engine's voices. The preferred country wins from
// any place, en_US even when listed last; without it the first voice of the language counts, so
// "de_DE, en_IN, en_GB" gives en_IN for English.
void TestVoiceChoice::defaultLocale_data()
{
    QTest::addColumn<QStringList>("locales"); // of the engine's voices
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("found"); // empty for none
    QTest::newRow("English: en_US, where the engine has it")
        << QStringList{"en_GB", "de_DE", "en_US"} << int(QLocale::English) << "en_US";
    QTest::newRow("English: else the first English")
        << QStringList{"de_DE", "en_IN", "en_GB"} << int(QLocale::English) << "en_IN";
    QTest::newRow("German: de_DE")
        << QStringList{"de_AT", "de_DE", "en_US"} << int(QLocale::German) << "de_DE";
    QTest::newRow("German: else the first German")
        << QStringList{"en_US", "de_CH"} << int(QLocale::German) << "de_CH";
    QTest::newRow("no voice of the language")
        << QStringList{"en_US", "fr_FR"} << int(QLocale::German) << "";
}

void TestVoiceChoice::defaultLocale()
{
    QFETCH(QStringList, locales);
    QFETCH(int, program);
    QFETCH(QString, found);
    QList<SpeechVoice> voices;
    // The voices share one name, so the locale alone can decide.
    for (const QString &locale : locales)
        voices << SpeechVoice{QStringLiteral("a voice"), QLocale(locale)};
    const std::optional<QLocale> chosen =
        VoiceChoice::defaultLocale(voices, QLocale::Language(program));
    QCOMPARE(chosen ? chosen->name() : QString(), found);
}

VANTRELL_TEST_MAIN(TestVoiceChoice)
#include "tst_voicechoice.moc"
