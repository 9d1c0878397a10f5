// SPDX-License-Identifier: GPL-3.0-or-later
// one running copy per user: the lock in the settings folder that makes a start the running
// copy, and the hand-over through which a later start brings that copy to the front instead
#include "app/runningcopy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

// What the running copy and a later start do, told on standard error when asked for with
// QT_LOGGING_RULES="vantrell.runningcopy.info=true"; warnings are told always.
Q_LOGGING_CATEGORY(lcRunningCopy, "vantrell.runningcopy", QtWarningMsg)

namespace
{

// An activation token is a short printable word; anything else is not passed on.
bool isPlausibleToken(const QString &token)
{
    if (token.size() > 1024)
        return false;
    return std::all_of(token.begin(), token.end(),
                       [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
}

} // namespace

RunningCopy::RunningCopy(const QString &settingsFolder, const QString &runtimeFolder)
    : m_settingsFolder(settingsFolder), m_runtimeFolder(runtimeFolder)
{
}

RunningCopy::~RunningCopy()
{
    m_server.close();
    if (m_lock)
        m_lock->unlock();
}

QString RunningCopy::defaultRuntimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

RunningCopy::HandOver RunningCopy::handOverOf(int argc, char *argv[])
{
    HandOver handOver;
    for (int i = 1; i < argc; ++i)
        handOver.arguments << QString::fromLocal8Bit(argv[i]);
    handOver.processId = QCoreApplication::applicationPid();
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (isPlausibleToken(token))
        handOver.activationToken = token;
    return handOver;
}

QString RunningCopy::lockPath() const
{
    return QDir(m_settingsFolder).filePath(QLatin1String(LockFileName));
}

QString RunningCopy::socketPath() const
{
    if (m_runtimeFolder.isEmpty() || m_settingsFolder.isEmpty())
        return {};
    const QByteArray folder =
        QFile::encodeName(QDir::cleanPath(QDir(m_settingsFolder).absolutePath()));
    const QByteArray name =
        QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    return QDir(m_runtimeFolder).filePath(QLatin1String("vantrell-") + QLatin1String(name));
}

QByteArray RunningCopy::encode(const HandOver &handOver)
{
    const QJsonObject message{
        {QStringLiteral("arguments"), QJsonArray::fromStringList(handOver.arguments)},
        {QStringLiteral("process"), handOver.processId},
        {QStringLiteral("activationToken"), handOver.activationToken}};
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

std::optional<RunningCopy::HandOver> RunningCopy::decode(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject message = document.object();
    const QJsonValue arguments = message.value(QStringLiteral("arguments"));
    if (!arguments.isArray())
        return std::nullopt;
    HandOver handOver;
    for (const QJsonValue argument : arguments.toArray()) {
        if (!argument.isString())
            return std::nullopt;
        handOver.arguments << argument.toString();
    }
    handOver.processId = message.value(QStringLiteral("process")).toInteger();
    const QString token = message.value(QStringLiteral("activationToken")).toString();
    if (isPlausibleToken(token))
        handOver.activationToken = token;
    return handOver;
}

QString RunningCopy::unansweredMessage()
{
    return tr("Vantrell is already running, but it did not answer.");
}

QString RunningCopy::unansweredExplanation() const
{
    return tr("It runs as process %1 on the computer %2. Close it, or end that process, and "
              "start Vantrell again.")
        .arg(m_holder)
        .arg(m_holderHost.isEmpty() ? QStringLiteral("?") : m_holderHost);
}

RunningCopy::Start RunningCopy::start(const HandOver &handOver, int timeout)
{
    const QDeadlineTimer deadline(timeout);
    m_problem.clear();
    if (m_settingsFolder.isEmpty() || !QDir().mkpath(m_settingsFolder)) {
        m_problem = QStringLiteral("the settings folder %1 cannot be made, so another copy could "
                                   "start beside this one")
                        .arg(QDir::toNativeSeparators(m_settingsFolder));
        qCWarning(lcRunningCopy).noquote() << m_problem;
        return Start::Running;
    }
    m_lock = std::make_unique<QLockFile>(lockPath());
    // The lock is kept for the whole run, which lasts hours: it is stale only once the process
    // that took it is gone (a crash), never for its age.
    m_lock->setStaleLockTime(0);
    const QByteArray message = encode(handOver);
    for (;;) {
        if (m_lock->tryLock(0)) {
            listen();
            return Start::Running;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            m_problem = QStringLiteral("the lock %1 cannot be made, so another copy could start "
                                       "beside this one")
                            .arg(QDir::toNativeSeparators(lockPath()));
            qCWarning(lcRunningCopy).noquote() << m_problem;
            m_lock.reset();
            return Start::Running;
        }
        const LocalSocket::Exchange answer =
            LocalSocket::exchange(socketPath(), message, int(deadline.remainingTime()));
        if (answer.outcome == LocalSocket::Exchange::Replied && answer.reply == BroughtToFront) {
            qCInfo(lcRunningCopy).noquote()
                << QStringLiteral("handed over to the running copy at %1").arg(socketPath());
            m_lock.reset();
            return Start::HandedOver;
        }
        // Not answered yet: the running copy may still be starting (its lock taken, not yet
        // listening) or be closing (its window gone, its lock not yet): then it soon listens,
        // or its lock is free. Anything else will not change by waiting.
        const bool mayChange = answer.outcome == LocalSocket::Exchange::Replied ||
                               answer.outcome == LocalSocket::Exchange::NoServer ||
                               answer.outcome == LocalSocket::Exchange::Closed;
        if (!mayChange || deadline.hasExpired()) {
            QString application;
            m_lock->getLockInfo(&m_holder, &m_holderHost, &application);
            m_problem =
                QStringLiteral("the running copy (process %1 on %2) did not answer at %3: %4")
                    .arg(m_holder)
                    .arg(m_holderHost, socketPath(),
                         answer.error.isEmpty() ? QStringLiteral("no answer") : answer.error);
            qCWarning(lcRunningCopy).noquote() << m_problem;
            m_lock.reset();
            return Start::Unanswered;
        }
        QThread::msleep(quint64(qBound(qint64(1), deadline.remainingTime(), qint64(50))));
    }
}

void RunningCopy::listen()
{
    const QString path = socketPath();
    QString error;
    if (path.isEmpty()) {
        error = QStringLiteral("there is no runtime folder");
    } else if (QFile::encodeName(path).size() > LocalSocket::maximumPathLength()) {
        error = QStringLiteral("the path is too long for a socket");
    } else if (m_server.listen(path, &error)) {
        return;
    }
    // Later starts cannot reach this copy and say so; the lock still keeps them from running.
    qCWarning(lcRunningCopy).noquote()
        << QStringLiteral("later starts cannot hand over to this copy at %1: %2").arg(path, error);
}

void RunningCopy::serve(FrontHandler handler)
{
    if (!m_server.isListening())
        return;
    m_server.serve([handler = std::move(handler)](const QByteArray &line) -> QByteArray {
        const std::optional<HandOver> handOver = decode(line);
        if (!handOver) {
            qCWarning(lcRunningCopy) << "a message that is no hand-over was refused";
            return "refused";
        }
        const bool front = handler && handler(*handOver);
        qCInfo(lcRunningCopy).noquote()
            << QStringLiteral("handed over by process %1, arguments [%2]: %3")
                   .arg(handOver->processId)
                   .arg(handOver->arguments.join(QLatin1String(", ")),
                        front ? QStringLiteral("brought to the front")
                              : QStringLiteral("closing, nothing brought to the front"));
        return front ? BroughtToFront : Closing;
    });
    qCInfo(lcRunningCopy).noquote()
        << QStringLiteral("the running copy, listening at %1").arg(m_server.path());
}
