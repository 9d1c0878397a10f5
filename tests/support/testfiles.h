// SPDX-License-Identifier: GPL-3.0-or-later
// the files a test lays out before it runs the program and reads back after
#pragma once

#include <QByteArray>
#include <QString>

// The whole file, or nothing when it cannot be read.
QByteArray readFile(const QString &path);
// Writes content as the whole file, making its folder first; a file that cannot be opened fails
// the test.
void writeFile(const QString &path, const QByteArray &content);
