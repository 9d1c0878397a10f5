// SPDX-License-Identifier: GPL-3.0-or-later
// the settings as the program changes them: the one way a value changes, each change announced
#include "settings/settingsmodel.h"

#include <iterator>

namespace
{

// The table lists the settings in the order of their keys: a key is its setting's index.
constexpr bool tableInKeyOrder()
{
    for (size_t i = 0; i < std::size(Settings::Table); ++i)
        if (size_t(Settings::Table[i].key) != i)
            return false;
    return true;
}
static_assert(tableInKeyOrder(), "Settings::Table must list the settings in Settings::Key order");

// Constant-initialised, so that the references below read 0 even before any code runs.
qint32 values[std::size(Settings::Table)] = {};
QString texts[std::size(Settings::TextTable)];

} // namespace

namespace Settings
{
const qint32 &ClassSize = values[size_t(Key::ClassSize)];
const qint32 &BatchSize = values[size_t(Key::BatchSize)];
const qint32 &SpeakNumbers = values[size_t(Key::SpeakNumbers)];
const qint32 &Pattern = values[size_t(Key::Pattern)];
const qint32 &AutoCallInterval = values[size_t(Key::AutoCallInterval)];
} // namespace Settings

SettingsModel &SettingsModel::instance()
{
    static SettingsModel settings;
    return settings;
}

qint32 SettingsModel::value(Settings::Key key) const
{
    return values[size_t(key)];
}

void SettingsModel::set(Settings::Key key, qint64 value)
{
    const Settings::Setting &setting = Settings::Table[size_t(key)];
    const qint32 now = this->value(key);
    const qint64 lowest = qMin(setting.lowest, now);
    const qint64 highest = qMax(setting.highest, now);
    store(key, qint32(qBound(lowest, value, highest)));
}

void SettingsModel::setAsRead(Settings::Key key, qint32 value)
{
    store(key, value);
}

void SettingsModel::store(Settings::Key key, qint32 value)
{
    qint32 &stored = values[size_t(key)];
    if (stored == value)
        return;
    stored = value;
    emit changed(key);
}

QString SettingsModel::text(Settings::TextKey key) const
{
    return texts[size_t(key)];
}

void SettingsModel::setText(Settings::TextKey key, const QString &text)
{
    QString kept = text;
    for (QChar &c : kept)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    QString &stored = texts[size_t(key)];
    if (stored == kept)
        return;
    stored = kept;
    emit textChanged(key);
}
