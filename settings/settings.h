// SPDX-License-Identifier: GPL-3.0-or-later
// the settings that persist between runs, and the settings file's reader and writer
#pragma once

#include "settings/directive.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

class Dialogs;
class Folders;
class QIODevice;

namespace Settings
{

// The settings, as the program names them; the file names them by their directives (Table).
enum class Key { ClassSize, BatchSize, SpeakNumbers, Pattern, AutoCallInterval };

// The settings' values, to be read: they change through SettingsModel
// (settings/settingsmodel.h), which announces each change.
extern const qint32 &ClassSize;        // the number of students, and so the highest bingo number
extern const qint32 &BatchSize;        // card sheets a print batch prints
extern const qint32 &SpeakNumbers;     // 1: the caller says each number it calls aloud
extern const qint32 &Pattern;          // the pattern the caller plays for, a CardPattern's value
extern const qint32 &AutoCallInterval; // seconds between the caller's calls on a timer

using Directives = std::vector<std::unique_ptr<Directive>>;
// The settings file's directives, as read.
extern Directives gDirectives;

inline constexpr const char *SettingsFileName = "vantrell.txt";
inline constexpr const char *BackupFileName = "vantrell.txt.bak";

// The class sizes the main window's arrows step through.
inline constexpr qint32 LowestClassSize = 25;
inline constexpr qint32 HighestClassSize = 99;
// The seconds between the caller's calls on a timer a teacher can choose.
inline constexpr qint32 LowestAutoCallInterval = 3;
inline constexpr qint32 HighestAutoCallInterval = 60;
// The largest batch the Batch Size menu offers; only a hand-edited settings file brings a
// larger one.
inline constexpr qint32 HighestBatchSize = 60;
// The patterns are 0 (Any Line) to this (Full Card), as cards/cardpattern.h numbers them.
inline constexpr qint32 HighestPattern = 4;

// One setting the file keeps: saved as "#" directive " " value, read back by its directive in
// any letter case. The default stands when the file does not hold the directive; the range is
// what a change made with the program's own controls is kept in (SettingsModel::set), while a
// value read from the file is used as read, whatever its range.
struct Setting {
    Key key;
    const char *directive;
    qint32 defaultValue;
    qint32 lowest;
    qint32 highest;
};

// Every setting, in the order of their keys, which is the order the file holds them. Loading,
// saving and resetting walk this table: a new setting is a key and one line here.
inline constexpr Setting Table[] = {
    {Key::ClassSize, "ClassSize", 42, LowestClassSize, HighestClassSize},
    {Key::BatchSize, "BatchSize", 1, 1, HighestBatchSize},
    {Key::SpeakNumbers, "SpeakNumbers", 0, 0, 1},
    {Key::Pattern, "Pattern", 0, 0, HighestPattern},
    {Key::AutoCallInterval, "AutoCallInterval", 10, LowestAutoCallInterval,
     HighestAutoCallInterval},
};

// The settings that hold a text rather than a number, kept the same way: one line each, and
// none at all while the text is empty, so that a file without them reads as it always has.
enum class TextKey { WordList, Voice };
struct TextSetting {
    TextKey key;
    const char *directive;
};
inline constexpr TextSetting TextTable[] = {
    // The word list in use, as the teacher opened it; empty: the game is played with numbers.
    {TextKey::WordList, "WordList"},
    // The caller's voice as the teacher chose it, its locale and name ("en_US kal16"); empty:
    // the engine's own voice for the program's language.
    {TextKey::Voice, "Voice"},
};

// Every setting back to 0 or empty and the directive list empty: the state before the settings are
// loaded.
void resetToStart();

// How much of a settings file is read. A line longer than MaximumLineSize, and whatever lies
// beyond the first MaximumReadSize bytes, end the directives as a line of any other kind would.
inline constexpr qint64 MaximumLineSize = 64 * 1024;
inline constexpr qint64 MaximumReadSize = 1024 * 1024;

// Appends the file's directives to list: gDirectives, or for another file in the same grammar
// (the caller's saved game) a list of its own. False when no file is given, or it is not a regular
// file, or it cannot be opened; true once it was read to its end or to the first line that ends the
// directives.
bool extractDirectives(const std::optional<QString> &file, Directives &list = gDirectives);
// The same over a device open for reading, from its current position.
void extractDirectives(QIODevice &input, Directives &list = gDirectives);

// The text of the directive of that name (in any letter case) in list from index first on; of
// the later one where it is given twice. Nothing when none names it.
std::optional<QString> lastText(const Directives &list, const char *name, size_t first = 0);
// One directive as a file holds it: "#Name value" and its line end.
QByteArray directiveLine(const char *name, const QByteArray &value);

// Sets every setting from the directives from index first on, as loading a file that gave them
// does; a setting none of them names takes its default. False when none of them names one.
bool applyDirectives(size_t first);
// What savePrefs writes.
QByteArray settingsText();

// The leading decimal number of text (leading spaces skipped, an optional sign), 0 when there
// is none; saturates at the 32-bit limits.
qint32 readNumber(const QString &text);

QString settingsFilePath(const Folders &folders);
// A file of the program's own beside the settings file (the caller's game, the word list's
// copy); empty without a preferences folder, so that such a file stays in memory rather than
// land in whatever folder the program was started from.
QString fileBesideSettings(const Folders &folders, const char *name);

// Sets every setting from the settings file; a value the file does not hold takes its default.
// Removes what an interrupted save left beside the file.
void loadPrefs(const Folders &folders);

// Writes every setting. The old file is replaced only by a complete new one; false when the
// file could not be written. When report is given, the first failure of the run is shown
// through it, with the path and the reason. A file that was loaded, was not empty and named no
// setting is kept beside the new one, as BackupFileName, by the first save.
bool savePrefs(const Folders &folders, Dialogs *report = nullptr);

} // namespace Settings
