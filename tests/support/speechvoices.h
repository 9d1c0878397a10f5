// SPDX-License-Identifier: GPL-3.0-or-later
// the speech engine's voices in tests: in data tables, and as a failed comparison shows them
#pragma once

#include "platform/services.h"

#include <QTest>

Q_DECLARE_METATYPE(SpeechVoice)

// A voice as a failed comparison shows it: "en_US kal".
inline char *toString(const SpeechVoice &voice)
{
    return QTest::toString(voice.locale.name() + QLatin1Char(' ') + voice.name);
}
