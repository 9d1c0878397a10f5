// SPDX-License-Identifier: GPL-3.0-or-later
// a disk that runs full: a file system of a few kilobytes that only this test sees
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A tmpfs of about bytes, mounted over a temporary folder in a mount namespace of the test's
// own: writes into it fail as on a full disk (ENOSPC), nothing outside the test sees it, and it
// goes with the test should the test die. Only root may mount (CI runs as root); elsewhere
// mounted() is false and why() says so, for QSKIP. The namespace is the calling thread's:
// construct it, and write into it, from the test's own thread.
class TinyDisk
{
public:
    explicit TinyDisk(qint64 bytes);
    ~TinyDisk();
    TinyDisk(const TinyDisk &) = delete;
    TinyDisk &operator=(const TinyDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_dir.path(); }
    // Fills the space left with a file of its own; false if the disk never said it was full.
    bool fill();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};

// Sets an environment variable for as long as it lives, and puts back what it was.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_was;
};
