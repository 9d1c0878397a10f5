// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's choice of voice: the voices it offers, and how the choice is remembered
#pragma once

#include "platform/services.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace VoiceChoice
{

// A language with more voices than this, other than the program's own, is offered by its own
// voice alone: speech-dispatcher's espeak-ng has about a hundred voices for each of about a
// hundred languages, a list no one could look through.
inline constexpr int MostVoicesOfALanguage = 12;

// The language the program's texts are shown in: English, or that of the translation in use.
QLocale::Language programLanguage();

// What the list offers of an engine's voices (given language after language, each language's
// own voice first): every voice of the program's language, then those of the other languages,
// each group by the names of its languages and countries, and a language's voices by their
// names. The voice speaking is always among them.
QList<SpeechVoice> offered(const QList<SpeechVoice> &voices, QLocale::Language program,
                           const SpeechVoice &speaking = {});

// How the list shows a voice: its name, then its language in its own words, as lists of
// languages show them ("kal — American English"), and its country where among has a voice of
// another country whose language has the same name ("Marie — français (France)" beside
// "français (Belgique)"); the name alone where the engine gives no language.
// A name of more than ShownLetters letters (a hand-edited settings file may hold any) is cut
// short, with an ellipsis.
QString shownName(const SpeechVoice &voice, const QList<SpeechVoice> &among = {});
constexpr int ShownLetters = 60;
QString shownName(const QString &name);

// The settings' text for a voice: its locale's name, a space and its name ("en_US kal16").
QString settingText(const SpeechVoice &voice);
// The voice a settings' text names, read back: a text without a locale before its name (as a
// hand-edited file may hold) names the voice alone, its locale left C.
SpeechVoice fromSettingText(const QString &text);

// The voice of voices the settings' text names: the one of that name and locale, else the
// first of that name in another locale (an engine may have moved it); none where none has it.
std::optional<SpeechVoice> remembered(const QList<SpeechVoice> &voices, const QString &text);

// The locale whose own voice speaks where none is chosen, or the chosen one is gone: the
// program's language where the engine has voices for it (of the country QLocale gives the
// language first, as en_US or de_DE, where the engine has that); none where it has none.
std::optional<QLocale> defaultLocale(const QList<SpeechVoice> &voices, QLocale::Language program);

} // namespace VoiceChoice
