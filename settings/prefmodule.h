// the two settings that persist between runs, and the settings file's reader and writer
#pragma once

#include "settings/directiveclass.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

class Folders;

namespace prefModule
{

extern qint32 ClassSize;
extern qint32 BatchSize;

// Slot 0 stays empty for the whole run; the file's directives follow from index 1.
extern std::vector<std::unique_ptr<directiveClass>> gDirectives;

inline constexpr qint32 DefaultClassSize = 42;
inline constexpr qint32 DefaultBatchSize = 1;
inline constexpr const char *SettingsFileName = "vantrell.txt";

// Appends the file's directives to gDirectives. False when no file is given or it cannot
// be opened; true once it was read to its end or to the first line that ends the directives.
bool extractDirectives(const std::optional<QString> &file);

// The leading decimal number of text (leading spaces skipped, an optional sign), 0 when there
// is none; saturates at the 32-bit limits.
qint32 readNumber(const QString &text);

QString settingsFilePath(const Folders &folders);

// Sets ClassSize and BatchSize from the settings file; a value the file does not hold takes
// its default.
void loadPrefs(const Folders &folders);

// Writes both settings. The old file is replaced only by a complete new one; false when the
// file could not be written.
bool savePrefs(const Folders &folders);

} // namespace prefModule
