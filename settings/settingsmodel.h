// SPDX-License-Identifier: GPL-3.0-or-later
// the settings as the program changes them: the one way a value changes, each change announced
#pragma once

#include "settings/settings.h"

#include <QObject>

// Holds the values that Settings::ClassSize and the others read. Windows change a setting
// through set() and follow one through changed(), so that no window tells another of a change.
class SettingsModel : public QObject
{
    Q_OBJECT
public:
    // The program's settings.
    static SettingsModel &instance();

    qint32 value(Settings::Key key) const;

    // A change made with the program's own controls: kept in the setting's range (the table's
    // lowest to highest). A value already outside it, as a hand-edited file may hold, is not
    // pulled in: a change moves it towards the range or leaves it, never further out.
    void set(Settings::Key key, qint64 value);
    // A value taken as read, whatever its range: the settings file's, or what stands in for a
    // file (the state at start, a test's setting).
    void setAsRead(Settings::Key key, qint32 value);

    QString text(Settings::TextKey key) const;
    // A line break would end the setting's line in the file: each is kept as a space.
    void setText(Settings::TextKey key, const QString &text);

signals:
    // A value changed, set either way; a value set to what it was is no change.
    void changed(Settings::Key key);
    void textChanged(Settings::TextKey key);

private:
    SettingsModel() = default;
    void store(Settings::Key key, qint32 value);
};

namespace Settings
{
// SettingsModel::instance(), where the settings are named.
inline SettingsModel &model()
{
    return SettingsModel::instance();
}
} // namespace Settings
