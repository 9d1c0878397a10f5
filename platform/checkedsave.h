// SPDX-License-Identifier: GPL-3.0-or-later
// the one way the program writes a file: the new file whole or the old one kept, never through a
// link to a device, and the reason when it fails
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace CheckedSave
{

// Text lines end as the system's text files do (CR LF on Windows); Binary is written as it is.
enum class Kind { Binary, Text };

// What a save does once its new file is complete, just before the file takes the old one's
// place, and what undoes that when it then could not (the settings keep the old file as a
// backup this way).
struct Steps {
    std::function<void()> beforeReplacing;
    std::function<void()> notReplaced;
};

// Writes content as the whole new file at path, written to the file system and checked (every
// byte written, no error, its size) before it replaces the old file, which until then is not
// touched: a save that fails at any point leaves the old file as it was, and no new file beside
// it. False when it failed, with the system's reason in *reason ("No space left on device").
//
// Nothing but a regular file is written to. A link to anything else (a device, a FIFO, a folder)
// is not followed: the link goes and the file takes its place, as it would replace /dev/zero
// itself otherwise when the program runs as root. A device, FIFO or folder at path itself is
// left alone and the save refused. A link to a regular file is written through, the file staying
// where it is.
bool save(const QString &path, const QByteArray &content, Kind kind, QString *reason,
          const Steps &steps = {});

// A save killed between putting its new file into the folder and renaming it to its name
// leaves that file behind, named as Qt names it: the file's name, a dot and six letters or
// digits. Removes those regular files beside path, and no other; nothing for a path that names
// no folder (a relative one).
void removeLeftovers(const QString &path);

} // namespace CheckedSave
