// SPDX-License-Identifier: GPL-3.0-or-later
// real faults for the program's saves: a file system with no byte left, a user whom a read-only
// file stops, and the special files a link may point to
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

// A file system of its own (tmpfs, a few pages large) mounted on a folder, that can be filled
// to the last page: a disk as full as a teacher's can be. The mount lives in a mount namespace
// of the test program's main thread alone, so that nothing outside the test ever sees it, and is
// gone with the object. It takes root (as CI has) on Linux.
class FullFileSystem
{
public:
    // Mounts it on folder, made if need be; what the folder held is hidden until the end.
    explicit FullFileSystem(const QString &folder, qint64 bytes = 16 * 1024);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;

    // Why no such file system can be had here; empty when it can.
    static QString unavailable();

    bool mounted() const { return m_mounted; }
    // Takes every free page but room's worth with a file of its own; true once no more than
    // room fits.
    bool fill(qint64 room = 0);
    // Gives the pages fill() took back.
    void makeRoom();

private:
    QString m_folder;
    bool m_mounted = false;
};

// For its life the test program's main thread, where the program runs, is an ordinary user
// (nobody) when the tests run as root: a read-only file or folder then stops a save as it stops
// a teacher's. Everything under folder becomes that user's first. For a user that is not root
// it does nothing: read-only files stop such a user already.
class OrdinaryUser
{
public:
    explicit OrdinaryUser(const QString &folder);
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // Why a read-only file or folder will not stop this test program's saves; empty when it
    // will.
    QString problem() const;

private:
    void restore();

    bool m_root = false;
    bool m_switched = false;
    QString m_problem;
    std::vector<unsigned> m_groups; // root's own groups, given back at the end
};

// The kinds of file that are no regular file, made at path: "fifo", or "device" (a character
// device node like /dev/null's, which only root may make; never the real /dev/null). False
// when this system or user cannot make it.
bool makeSpecialFile(const QString &path, const QString &kind);

// Skips the running test function, with the reason, when reason is not empty.
#define VANTRELL_SKIP_IF(reason)                                                                   \
    do {                                                                                           \
        if (const QString skipReason = (reason); !skipReason.isEmpty()) {                          \
            QTest::qSkip(qPrintable(skipReason), __FILE__, __LINE__);                              \
            return;                                                                                \
        }                                                                                          \
    } while (false)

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
