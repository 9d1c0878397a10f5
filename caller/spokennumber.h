// SPDX-License-Identifier: GPL-3.0-or-later
// a called number as the caller's voice is to say it
#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

// 1 to 999 as words in the voice's language where the program knows them: in English
// ("forty-two", "one hundred and five"; American English leaves out the "and"), and in German
// as one word ("zweiundvierzig", "hunderteins"; "dreissig" in Switzerland and Liechtenstein,
// which write no ß). In any other language, and outside that range, the digits: every speech
// engine reads those in its own language.
QString spokenNumber(qint32 number, const QLocale &voice);
