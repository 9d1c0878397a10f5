// SPDX-License-Identifier: GPL-3.0-or-later
// a disk that runs full: a file system of a few kilobytes that only this test sees
#include "support/tinydisk.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace
{

#ifdef Q_OS_LINUX
// Moves the test into a mount namespace of its own, once: empty when it is there.
QString privateMounts()
{
    static const QString why = [] {
        if (geteuid() != 0)
            return QStringLiteral("a full disk is a tmpfs mounted in a private mount namespace, "
                                  "which needs root (CI runs the tests as root)");
        const auto failed = [](const char *what) {
            return QStringLiteral("%1 failed: %2")
                .arg(QLatin1String(what), QString::fromLocal8Bit(strerror(errno)));
        };
        if (unshare(CLONE_NEWNS) != 0)
            return failed("unshare(CLONE_NEWNS)");
        // Else a mount here would reach the system's own namespace through shared mounts.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return failed("making / private");
        return QString();
    }();
    return why;
}
#endif

} // namespace

TinyDisk::TinyDisk(qint64 bytes)
{
#ifdef Q_OS_LINUX
    m_why = privateMounts();
    if (!m_why.isEmpty())
        return;
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (mount("vantrell-tinydisk", QFile::encodeName(path()).constData(), "tmpfs",
              MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_why = QStringLiteral("mounting a tmpfs failed: %1")
                    .arg(QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    m_mounted = true;
#else
    Q_UNUSED(bytes);
    m_why = QStringLiteral("a full disk is a tmpfs in a private mount namespace: Linux only");
#endif
}

TinyDisk::~TinyDisk()
{
#ifdef Q_OS_LINUX
    if (m_mounted)
        umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
#endif
}

bool TinyDisk::fill()
{
    QFile filler(QDir(path()).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly))
        return true; // not even an empty file fits
    const QByteArray block(4096, 'x');
    for (int i = 0; i < 1 << 14; ++i) // 64 MB: far beyond any tiny disk
        if (filler.write(block) != block.size() || !filler.flush())
            return true;
    return false;
}

ScopedEnvironment::ScopedEnvironment(const char *name, const QByteArray &value)
    : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_was(qgetenv(name))
{
    qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_wasSet)
        qputenv(m_name, m_was);
    else
        qunsetenv(m_name);
}
