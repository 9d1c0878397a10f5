// SPDX-License-Identifier: GPL-3.0-or-later
// real faults for the program's saves: a file system with no byte left, a user whom a read-only
// file stops, and the special files a link may point to
#include "support/savefaults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>
#endif

namespace
{

constexpr const char *FillerName = "filler";

#ifdef Q_OS_LINUX
QString systemError(const char *what)
{
    return QStringLiteral("%1 failed: %2")
        .arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Once a program: the main thread's own mount namespace, from which no mount reaches the
// system's. Only the thread that asks first has it; the tests and the program run there.
QString privateMounts()
{
    static const QString reason = []() -> QString {
        if (::geteuid() != 0)
            return QStringLiteral("Only root may mount a file system of the test's own (CI runs "
                                  "as root); this user is not root");
        if (::unshare(CLONE_NEWNS) != 0)
            return systemError("unshare(CLONE_NEWNS)");
        // Mounts made from now on stay here, whatever the system's mounts propagate.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return systemError("Making the mounts private");
        return {};
    }();
    return reason;
}

constexpr uid_t Nobody = 65534;

long setIds(long call, unsigned real, unsigned effective, unsigned saved)
{
    // The system call itself, not libc's wrapper, which would change every thread: only the
    // main thread changes, and changes back.
    return ::syscall(call, real, effective, saved);
}
#endif

} // namespace

FullFileSystem::FullFileSystem(const QString &folder, qint64 bytes) : m_folder(folder)
{
#ifdef Q_OS_LINUX
    if (!privateMounts().isEmpty() || !QDir().mkpath(folder))
        return;
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    m_mounted = ::mount("vantrell-test", QFile::encodeName(folder).constData(), "tmpfs",
                        MS_NOSUID | MS_NODEV | MS_NOEXEC, options.constData()) == 0;
    if (!m_mounted)
        qWarning("%s", qPrintable(systemError("Mounting a small tmpfs")));
#else
    Q_UNUSED(bytes);
#endif
}

FullFileSystem::~FullFileSystem()
{
#ifdef Q_OS_LINUX
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
#endif
}

QString FullFileSystem::unavailable()
{
#ifdef Q_OS_LINUX
    return privateMounts();
#else
    return QStringLiteral("A small file system of the test's own is mounted the Linux way");
#endif
}

bool FullFileSystem::fill(qint64 room)
{
#ifdef Q_OS_LINUX
    if (!m_mounted)
        return false;
    const QByteArray filler = QFile::encodeName(QDir(m_folder).filePath(QLatin1String(FillerName)));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::vector<char> page(4096, 'f');
    // Whole pages, then what a page's remainder still takes.
    while (::write(fd, page.data(), page.size()) > 0) {
    }
    while (::write(fd, page.data(), 1) > 0) {
    }
    bool full = errno == ENOSPC;
    struct stat size {
    };
    if (room > 0)
        full = full && ::fstat(fd, &size) == 0 && size.st_size >= room &&
               ::ftruncate(fd, size.st_size - room) == 0;
    ::close(fd);
    struct statfs state {
    };
    return full && ::statfs(QFile::encodeName(m_folder).constData(), &state) == 0 &&
           qint64(state.f_bavail) * qint64(state.f_bsize) <= room;
#else
    Q_UNUSED(room);
    return false;
#endif
}

void FullFileSystem::makeRoom()
{
    QFile::remove(QDir(m_folder).filePath(QLatin1String(FillerName)));
}

OrdinaryUser::OrdinaryUser(const QString &folder)
{
#ifdef Q_OS_LINUX
    m_root = ::geteuid() == 0;
    if (!m_root)
        return;
    const auto own = [](const QString &path) {
        return ::lchown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0;
    };
    bool owned = own(folder);
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        owned = own(entries.next()) && owned;
    if (!owned)
        return;
    m_groups.resize(::getgroups(0, nullptr));
    if (::getgroups(int(m_groups.size()), m_groups.data()) < 0 ||
        ::syscall(SYS_setgroups, 0, nullptr) != 0)
        return;
    if (setIds(SYS_setresgid, Nobody, Nobody, 0) != 0 ||
        setIds(SYS_setresuid, Nobody, Nobody, 0) != 0) {
        setIds(SYS_setresgid, 0, 0, 0);
        ::syscall(SYS_setgroups, m_groups.size(), m_groups.data());
        return;
    }
    m_switched = true;
    // A folder nobody may not enter leaves the test nothing to show.
    if (::access(QFile::encodeName(folder).constData(), R_OK | W_OK | X_OK) != 0) {
        m_problem =
            QStringLiteral("The test's folder %1 is not open to the user nobody").arg(folder);
        restore();
    }
#else
    Q_UNUSED(folder);
#endif
}

OrdinaryUser::~OrdinaryUser()
{
    restore();
}

void OrdinaryUser::restore()
{
#ifdef Q_OS_LINUX
    if (!m_switched)
        return;
    // The saved user and group 0 allow the way back, and the capabilities come back with it.
    setIds(SYS_setresuid, 0, 0, 0);
    setIds(SYS_setresgid, 0, 0, 0);
    ::syscall(SYS_setgroups, m_groups.size(), m_groups.data());
    m_switched = false;
#endif
}

QString OrdinaryUser::problem() const
{
    if (!m_problem.isEmpty())
        return m_problem;
    if (m_root && !m_switched)
        return QStringLiteral("Root could not take on the user nobody for this test");
    return {};
}

bool makeSpecialFile(const QString &path, const QString &kind)
{
#ifdef Q_OS_LINUX
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("device"))
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
#else
    Q_UNUSED(path);
    Q_UNUSED(kind);
#endif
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
