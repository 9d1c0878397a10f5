// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's choice of voice: the voices it offers, and how the choice is remembered
#include "caller/voicechoice.h"

#include <QCoreApplication>
#include <QMap>
#include <algorithm>

namespace VoiceChoice
{

// Decides which voices a list offers, how each is shown, and how a choice is written to the
// settings and found again. offered thins out and sorts an engine's voices, putting those of the
// program's language first, and shownName makes the text for one of them. settingText and
// fromSettingText are each other's counterpart, and remembered uses the latter to look a saved
// choice up among the voices at hand. defaultLocale gives a locale to speak in where there is no
// such voice. The functions share no state: the voices are passed in each time.
QLocale::Language programLanguage()
{
    // Each translation names its own language here, as its translator knows it.
    const QLocale language(QCoreApplication::translate(
        "CallerWindow", "en",
        "The code of the language of this translation (de for German): the caller's voice "
        "speaks it by default, and its voices come first in the list."));
    // QLocale gives C for a code it can't make out, so a translation with an unusable code counts
    // as English.
    return language.language() == QLocale::C ? QLocale::English : language.language();
}

QList<SpeechVoice> offered(const QList<SpeechVoice> &voices, QLocale::Language program,
                           const SpeechVoice &speaking)
{
    QMap<QString, int> perLocale; // a locale's name: how many voices it has
    for (const SpeechVoice &voice : voices)
        ++perLocale[voice.locale.name()];
    QList<SpeechVoice> own, others;
    QMap<QString, bool> listed; // the locales of many voices whose own voice is listed
    for (const SpeechVoice &voice : voices) {
        if (voice.locale.language() == program) {
            own << voice;
            continue;
        }
        const QString locale = voice.locale.name();
        const bool few = perLocale.value(locale) <= MostVoicesOfALanguage;
        // Of a locale over the limit, the first voice met is kept, which is why the engine must
        // give a language's own voice first. The voice speaking is kept wherever it stands.
        if (few || !listed.value(locale) || voice == speaking)
            others << voice;
        listed[locale] = true;
    }
    // A voice that speaks but is missing from the engine's list is added to the group of its
    // language; an empty name means that none was given.
    if (!speaking.name.isEmpty() && !own.contains(speaking) && !others.contains(speaking))
        (speaking.locale.language() == program ? own : others) << speaking;
    // A language's voices together, as its name reads in the list.
    const auto before = [](const SpeechVoice &a, const SpeechVoice &b) {
        const QLocale &x = a.locale;
        const QLocale &y = b.locale;
        if (const int language =
                QString::localeAwareCompare(x.nativeLanguageName(), y.nativeLanguageName()))
            return language < 0;
        if (const int country =
                QString::localeAwareCompare(x.nativeTerritoryName(), y.nativeTerritoryName()))
            return country < 0;
        return QString::localeAwareCompare(a.name, b.name) < 0;
    };
    // The two groups are sorted apart, so that the program's language stays ahead whatever its
    // name; voices that compare equal keep the engine's order.
    std::stable_sort(own.begin(), own.end(), before);
    std::stable_sort(others.begin(), others.end(), before);
    return own + others;
}

QString shownName(const QString &name)
{
    if (name.size() <= ShownLetters)
        return name;
    // The ellipsis takes the place of one letter, so a name of 61 letters keeps 59 and is shown 60
    // long.
    return name.left(ShownLetters - 1) + QChar(0x2026);
}

QString shownName(const SpeechVoice &voice, const QList<SpeechVoice> &among)
{
    const QString name = shownName(voice.name);
    if (voice.locale.language() == QLocale::C || voice.locale.language() == QLocale::AnyLanguage)
        return name;
    const QString language = voice.locale.nativeLanguageName();
    // Voices of the very same locale don't count, so several voices of one country alone are shown
    // without it.
    const bool alike = std::any_of(among.begin(), among.end(), [&](const SpeechVoice &other) {
        return other.locale != voice.locale && other.locale.nativeLanguageName() == language;
    });
    if (alike)
        return QCoreApplication::translate("CallerWindow", "%1 — %2 (%3)",
                                           "a voice in the list of voices: its name, its "
                                           "language and its country, both in their own "
                                           "language")
            .arg(name, language, voice.locale.nativeTerritoryName());
    return QCoreApplication::translate("CallerWindow", "%1 — %2",
                                       "a voice in the list of voices: its name and its "
                                       "language, in its own language")
        .arg(name, language);
}

QString settingText(const SpeechVoice &voice)
{
    return voice.locale.name() + QLatin1Char(' ') + voice.name;
}

SpeechVoice fromSettingText(const QString &text)
{
    const QString kept = text.trimmed();
    // The first space parts the two, as a locale's name has none while a voice's name may: "en_US
    // kal16" splits at 5.
    const qsizetype space = kept.indexOf(QLatin1Char(' '));
    if (space > 0) {
        const QString localeName = kept.left(space);
        const QLocale locale(localeName);
        // QLocale takes anything it cannot make out for C: only "C" itself names it.
        if (locale.language() != QLocale::C || localeName == QLatin1String("C"))
            return {kept.mid(space + 1).trimmed(), locale};
    }
    // Without a usable locale in front, the whole text is the name, spaces included.
    return {kept, QLocale::c()};
}

std::optional<SpeechVoice> remembered(const QList<SpeechVoice> &voices, const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const SpeechVoice named = fromSettingText(text);
    if (voices.contains(named))
        return named;
    // Also finds the voice for a text that held no locale, since the name alone is compared here.
    for (const SpeechVoice &voice : voices)
        if (voice.name == named.name)
            return voice;
    return std::nullopt;
}

std::optional<QLocale> defaultLocale(const QList<SpeechVoice> &voices, QLocale::Language program)
{
    const QLocale usual(program);
    std::optional<QLocale> found;
    for (const SpeechVoice &voice : voices) {
        // The usual locale wins even over one found earlier: with voices for en_GB and then en_US,
        // an English program gets en_US. Without it, the first locale of the language is returned.
        if (voice.locale == usual)
            return usual;
        if (!found && voice.locale.language() == program)
            found = voice.locale;
    }
    return found;
}

} // namespace VoiceChoice
