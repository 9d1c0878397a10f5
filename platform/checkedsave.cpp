// SPDX-License-Identifier: GPL-3.0-or-later
// the one way the program writes a file: the new file whole or the old one kept, never through a
// link to a device, and the reason when it fails
#include "platform/checkedsave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace CheckedSave
{

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("CheckedSave", text);
}

bool fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

// Readies path for a save: empty when it may be written, else why not.
QString clearWay(const QString &path)
{
    // QFileInfo answers for what a link points to, at the end of a chain of links.
    const QFileInfo entry(path);
    const QString name = entry.fileName();
    if (entry.isSymLink()) {
        // QSaveFile follows a link and renames its new file onto the target: a device, a FIFO
        // or a folder there would be replaced. The link goes instead. A dangling link is left to
        // the save, which writes the file it names or says why it cannot.
        if (entry.exists() && !entry.isFile()) {
            QFile link(path);
            if (!link.remove())
                return link.errorString();
            return {};
        }
    } else if (entry.isDir()) {
        return tr("%1 is a folder").arg(name);
    } else if (entry.exists() && !entry.isFile()) {
        // Someone made it on purpose; nothing of the program's makes one.
        return tr("%1 is not a regular file").arg(name);
    }
    if (entry.exists() && !entry.isWritable())
        return tr("%1 is read-only").arg(name);
    return {};
}

// Has the system put the bytes on the disk: a file system that takes its room only then (a
// network share, a quota) refuses here, before the old file is replaced, rather than after.
QString syncError(QSaveFile &file)
{
#ifdef Q_OS_UNIX
    // A file system that cannot sync (EINVAL) keeps what it was given as it is.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return qt_error_string(errno);
#else
    Q_UNUSED(file);
#endif
    return {};
}

} // namespace

bool save(const QString &path, const QByteArray &content, Kind kind, QString *reason,
          const Steps &steps)
{
    if (path.isEmpty())
        return fail(reason, tr("the file has no name"));
    if (const QString blocked = clearWay(path); !blocked.isEmpty())
        return fail(reason, blocked);
    QByteArray bytes = content;
#ifdef Q_OS_WIN
    if (kind == Kind::Text)
        bytes.replace("\n", "\r\n");
#else
    Q_UNUSED(kind);
#endif

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(reason, file.errorString());
    // Qt keeps a short file in its buffer until commit(), which then does not see the write
    // fail (QTBUG-75077): on a full disk an empty file would replace the old one. The bytes are
    // written out and checked here, before anything is replaced.
    // A write the system takes in part is tried on: the next one gives the system's reason.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            break;
        written += step;
    }
    const bool flushed = file.flush();
    QString why;
    if (file.error() != QFileDevice::NoError)
        why = file.errorString();
    else if (written != bytes.size() || !flushed || file.size() != bytes.size())
        why = tr("only %1 of %2 bytes were written").arg(file.size()).arg(bytes.size());
    else
        why = syncError(file);
    if (!why.isEmpty()) {
        file.cancelWriting();
        return fail(reason, why);
    }

    if (steps.beforeReplacing)
        steps.beforeReplacing();
    if (!file.commit()) {
        if (steps.notReplaced)
            steps.notReplaced();
        return fail(reason, file.errorString());
    }
    return true;
}

void removeLeftovers(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isAbsolute() || file.fileName().isEmpty())
        return;
    const QString fileName = file.fileName();
    // Exactly Qt's pattern for this name (QTemporaryFileName: a dot and six of A-Z, a-z, 0-9),
    // and only regular files: in a folder such as the desktop, the teacher's own files lie
    // beside the program's.
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(fileName) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir dir = file.absoluteDir();
    const QStringList candidates = dir.entryList({fileName + QLatin1String(".*")},
                                                 QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : candidates)
        if (leftover.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
}

} // namespace CheckedSave
