// SPDX-License-Identifier: GPL-3.0-or-later
// one running copy per user: the lock, the hand-over of a later start, what reaches the socket,
// and the program itself started twice
#include "app/runningcopy.h"
#include "platform/localsocket.h"
#include "support/programprocess.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <future>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using Start = RunningCopy::Start;
using HandOver = RunningCopy::HandOver;

namespace
{

// The folders one user's copies share: the settings folder and the runtime folder.
struct UserFolders {
    QTemporaryDir root;
    QString settings = root.filePath(QStringLiteral("config"));
    QString runtime = root.filePath(QStringLiteral("runtime"));
    UserFolders()
    {
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Others may pass through the folders to the socket, though not look in them.
    void letOthersPass() const
    {
        for (const QString &folder : {root.path(), runtime})
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ExeOther);
    }
};

HandOver handOver(QStringList arguments, const QString &token = QString())
{
    HandOver later;
    later.arguments = std::move(arguments);
    later.processId = QCoreApplication::applicationPid();
    later.activationToken = token;
    return later;
}

// A later start, made on a thread of its own: it waits for the running copy, whose answers
// come from this thread's event loop.
std::future<Start> startLater(const UserFolders &folders, const HandOver &later,
                              int timeout = RunningCopy::DefaultTimeout)
{
    const QString settings = folders.settings;
    const QString runtime = folders.runtime;
    return std::async(std::launch::async, [=] {
        RunningCopy copy(settings, runtime);
        return copy.start(later, timeout);
    });
}

bool isReady(const std::future<Start> &start)
{
    return start.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The running copy of a test: it answers as told and keeps what it was handed.
struct Running {
    RunningCopy copy;
    QList<HandOver> received;
    bool front = true;
    explicit Running(const UserFolders &folders) : copy(folders.settings, folders.runtime) {}
    Start start() { return copy.start(handOver({})); }
    void serve()
    {
        copy.serve([this](const HandOver &later) {
            received << later;
            return front;
        });
    }
};

bool isRoot()
{
    return ::geteuid() == 0;
}

constexpr uid_t Nobody = 65534;

// Runs connect() to the socket at path as the user nobody, in a child process; gives the
// child's exit status: 0 connected and the server closed the connection unanswered, 1
// answered, 2 connect refused for lack of permission, 3 anything else. The child does no more
// than system calls: it is a fork of a process with threads.
pid_t connectAsNobody(const QString &path, const QByteArray &message)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray line = message + '\n';
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
        ::_exit(3);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, target.constData(), size_t(target.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        ::_exit(errno == EACCES ? 2 : 3);
    ::send(socket, line.constData(), size_t(line.size()), MSG_NOSIGNAL);
    char reply = 0;
    const ssize_t got = ::recv(socket, &reply, 1, 0);
    ::_exit(got > 0 ? 1 : (got == 0 || errno == ECONNRESET) ? 0 : 3);
}

// Waits for the child while the event loop runs, and gives its exit status.
int exitStatusOf(pid_t child)
{
    int status = 0;
    QElapsedTimer waited;
    waited.start();
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (waited.hasExpired(10000)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        QTest::qWait(10);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file in folder but the lock, with its content.
QMap<QString, QByteArray> filesBeside(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (QFileInfo(path).fileName() != QLatin1String(RunningCopy::LockFileName))
            files.insert(path, readFile(path));
    }
    return files;
}

// The program, started as a teacher starts it, in a home of its own: what it says of the
// running copy goes to its standard error.
// The program, as this test's user or another's.
class Program : public ProgramProcess
{
public:
    // user: another user to run it as, by number; this test's own when empty.
    Program(const QString &home, const QStringList &arguments = {}, const QString &user = {})
        : ProgramProcess(home, {}, user.isEmpty() ? program() : QStringLiteral("setpriv"),
                         user.isEmpty() ? arguments : asUser(user) + arguments)
    {
        if (process().waitForStarted())
            m_processId = process().processId();
    }
    qint64 processId() const { return m_processId; }

private:
    static QString program() { return QStringLiteral(VANTRELL_PROGRAM); }
    // setpriv (util-linux) runs it as that user, with that user's group only; it runs the
    // program in its own process, under the same process number.
    static QStringList asUser(const QString &user)
    {
        return {QStringLiteral("--reuid=") + user, QStringLiteral("--regid=") + user,
                QStringLiteral("--clear-groups"), QStringLiteral("--"), program()};
    }

    qint64 m_processId = 0;
};

} // namespace

class TestRunningCopy : public VantrellTest
{
    Q_OBJECT
private slots:
    void firstStartRuns();
    void laterStartHandsOver_data();
    void laterStartHandsOver();
    void laterStartWaitsForTheRunningCopyToListen();
    void closingCopyLeavesTheRunToTheNext();
    void unansweredRunningCopy_data();
    void unansweredRunningCopy();
    void leftoverAtTheSocketReplaced_data();
    void leftoverAtTheSocketReplaced();
    void settingsFolderThatCannotBeMade();
    void otherSettingsFolderIsAnotherCopy();
    void messagesThatAreNoHandOver_data();
    void messagesThatAreNoHandOver();
    void closedToOtherUsers();
    void otherUsersConnectionClosedUnread();
    void handOverTravelsWhole();

    void programStartedTwice();
    void programAfterACrash();
    void programOfAnotherUser();
    void programHelpBesideARunningCopy();
};

void TestRunningCopy::firstStartRuns()
{
    UserFolders folders;
    Running first(folders);
    QCOMPARE(first.start(), Start::Running);
    QVERIFY(first.copy.problem().isEmpty());
    QVERIFY(QFileInfo(first.copy.lockPath()).isFile());
    QCOMPARE(QFileInfo(first.copy.lockPath()).path(), folders.settings);

    // The socket, in the runtime folder, open to this user only.
    struct stat socket;
    QCOMPARE(::stat(QFile::encodeName(first.copy.socketPath()).constData(), &socket), 0);
    QVERIFY(S_ISSOCK(socket.st_mode));
    QCOMPARE(socket.st_mode & 0777, mode_t(0600));
    QCOMPARE(socket.st_uid, ::geteuid());
    QCOMPARE(QFileInfo(first.copy.socketPath()).path(), folders.runtime);
    // Nothing else is left in the runtime folder.
    QCOMPARE(QDir(folders.runtime)
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(first.copy.socketPath()).fileName()});
}

void TestRunningCopy::laterStartHandsOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("token");
    QTest::newRow("no arguments") << QStringList{} << QString();
    QTest::newRow("Qt's options") << QStringList{"-style", "fusion", "-reverse"} << QString();
    QTest::newRow("an argument of other letters, with spaces")
        << QStringList{QStringLiteral("Klasse 4b – Übung")} << QString();
    QTest::newRow("with the desktop's activation token")
        << QStringList{} << QStringLiteral("kwin-5812-d3a0b2f9_TIME1234");
}

void TestRunningCopy::laterStartHandsOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, token);
    UserFolders folders;
    Running first(folders);
    QCOMPARE(first.start(), Start::Running);
    first.serve();

    std::future<Start> later = startLater(folders, handOver(arguments, token));
    QTRY_VERIFY(isReady(later));
    QCOMPARE(later.get(), Start::HandedOver);
    QCOMPARE(first.received.size(), 1);
    QCOMPARE(first.received.first().arguments, arguments);
    QCOMPARE(first.received.first().activationToken, token);
    QCOMPARE(first.received.first().processId, QCoreApplication::applicationPid());
    // The running copy still holds its lock and listens: the next start hands over too.
    QVERIFY(QFileInfo(first.copy.lockPath()).isFile());
    std::future<Start> next = startLater(folders, handOver({}));
    QTRY_VERIFY(isReady(next));
    QCOMPARE(next.get(), Start::HandedOver);
    QCOMPARE(first.received.size(), 2);
}

void TestRunningCopy::laterStartWaitsForTheRunningCopyToListen()
{
    // The running copy takes its lock before its window opens, and answers only after: a start
    // in between waits.
    UserFolders folders;
    Running first(folders);
    QCOMPARE(first.start(), Start::Running);
    std::future<Start> later = startLater(folders, handOver({QStringLiteral("-reverse")}));
    // Time for the later start to reach the copy, not a wait for something to happen: it must
    // still be waiting after it.
    QTest::qWait(200);
    QVERIFY(!isReady(later));
    QVERIFY(first.received.isEmpty());
    first.serve();
    QTRY_VERIFY(isReady(later));
    QCOMPARE(later.get(), Start::HandedOver);
    QCOMPARE(first.received.size(), 1);
}

void TestRunningCopy::closingCopyLeavesTheRunToTheNext()
{
    // A start while the running copy closes (its window gone, its lock not yet) waits for the
    // lock and runs: it is not sent away to a copy that is ending.
    UserFolders folders;
    auto first = std::make_unique<Running>(folders);
    QCOMPARE(first->start(), Start::Running);
    first->front = false;
    first->serve();
    std::future<Start> later = startLater(folders, handOver({}));
    QTRY_VERIFY(!first->received.isEmpty());
    QVERIFY(!isReady(later));
    first.reset(); // the closing copy ends
    QTRY_VERIFY(isReady(later));
    QCOMPARE(later.get(), Start::Running);
}

void TestRunningCopy::unansweredRunningCopy_data()
{
    QTest::addColumn<bool>("listening");
    QTest::newRow("the lock held, nothing listening") << false;
    QTest::newRow("listening, never answering") << true;
}

void TestRunningCopy::unansweredRunningCopy()
{
    QFETCH(bool, listening);
    UserFolders folders;
    RunningCopy paths(folders.settings, folders.runtime);
    QVERIFY(QDir().mkpath(folders.settings));
    QLockFile held(paths.lockPath());
    QVERIFY(held.tryLock(0));
    LocalSocket::Server silent; // takes connections into its queue and never reads them
    if (listening)
        QVERIFY(silent.listen(paths.socketPath()));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("did not answer")));
    RunningCopy later(folders.settings, folders.runtime);
    QCOMPARE(later.start(handOver({}), 300), Start::Unanswered);
    // The teacher learns which copy stands in the way.
    QVERIFY(!RunningCopy::unansweredMessage().isEmpty());
    const QString pid = QString::number(QCoreApplication::applicationPid());
    QVERIFY2(later.unansweredExplanation().contains(pid),
             qPrintable(later.unansweredExplanation()));
    QVERIFY(later.problem().contains(pid));
    // The lock is the running copy's still.
    QVERIFY(held.isLocked());
    QVERIFY(QFileInfo(paths.lockPath()).isFile());
}

void TestRunningCopy::leftoverAtTheSocketReplaced_data()
{
    QTest::addColumn<QString>("leftover");
    QTest::newRow("a socket nothing listens at, from a copy that crashed") << "socket";
    QTest::newRow("a file") << "file";
}

void TestRunningCopy::leftoverAtTheSocketReplaced()
{
    QFETCH(QString, leftover);
    UserFolders folders;
    const QString path = RunningCopy(folders.settings, folders.runtime).socketPath();
    if (leftover == "socket") {
        const QByteArray target = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, target.constData(), size_t(target.size()));
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ::close(socket);
    } else {
        writeFile(path, "left here");
    }
    QVERIFY(QFileInfo::exists(path));

    Running first(folders);
    QCOMPARE(first.start(), Start::Running);
    first.serve();
    std::future<Start> later = startLater(folders, handOver({}));
    QTRY_VERIFY(isReady(later));
    QCOMPARE(later.get(), Start::HandedOver);
    QCOMPARE(first.received.size(), 1);
}

void TestRunningCopy::settingsFolderThatCannotBeMade()
{
    // Where no settings folder can be, nothing can be saved either: the program runs, and says
    // why it runs without its lock.
    UserFolders folders;
    const QString file = folders.root.filePath(QStringLiteral("plain"));
    writeFile(file, "a file, not a folder");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be made")));
    RunningCopy copy(file + QStringLiteral("/config"), folders.runtime);
    QCOMPARE(copy.start(handOver({})), Start::Running);
    QVERIFY(copy.problem().contains(QStringLiteral("cannot be made")));
}

void TestRunningCopy::otherSettingsFolderIsAnotherCopy()
{
    // A run with settings of its own (a test's, another XDG_CONFIG_HOME) shares no file with
    // the running copy: it runs beside it.
    UserFolders folders;
    Running first(folders);
    QCOMPARE(first.start(), Start::Running);
    first.serve();
    const QString otherSettings = folders.root.filePath(QStringLiteral("other/config"));
    RunningCopy other(otherSettings, folders.runtime);
    QVERIFY(other.socketPath() != first.copy.socketPath());
    QCOMPARE(other.start(handOver({}), 1000), Start::Running);
    QVERIFY(first.received.isEmpty());
}

void TestRunningCopy::messagesThatAreNoHandOver_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("outcome");
    const int refused = LocalSocket::Exchange::Replied;
    QTest::newRow("empty") << QByteArray() << refused;
    QTest::newRow("not JSON") << QByteArray("front") << refused;
    QTest::newRow("a JSON array") << QByteArray("[\"-reverse\"]") << refused;
    QTest::newRow("no arguments") << QByteArray("{\"process\":1}") << refused;
    QTest::newRow("arguments that are not text")
        << QByteArray("{\"arguments\":[1,2],\"process\":1}") << refused;
    QTest::newRow("longer than a message can be")
        << QByteArray(LocalSocket::MaximumMessageSize + 10, 'x')
        << int(LocalSocket::Exchange::Closed);
}

void TestRunningCopy::messagesThatAreNoHandOver()
{
    QFETCH(QByteArray, message);
    QFETCH(int, outcome);
    UserFolders folders;
    Running first(folders);
    QCOMPARE(first.start(), Start::Running);
    first.serve();
    if (outcome == LocalSocket::Exchange::Replied)
        QTest::ignoreMessage(QtWarningMsg, "a message that is no hand-over was refused");

    const QString path = first.copy.socketPath();
    std::future<LocalSocket::Exchange> sent =
        std::async(std::launch::async, [=] { return LocalSocket::exchange(path, message, 5000); });
    QTRY_VERIFY(sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    const LocalSocket::Exchange answer = sent.get();
    QCOMPARE(int(answer.outcome), outcome);
    if (outcome == LocalSocket::Exchange::Replied)
        QCOMPARE(answer.reply, QByteArray("refused"));
    QVERIFY(first.received.isEmpty());

    // The running copy goes on answering.
    std::future<Start> later = startLater(folders, handOver({}));
    QTRY_VERIFY(isReady(later));
    QCOMPARE(later.get(), Start::HandedOver);
    QCOMPARE(first.received.size(), 1);
}

void TestRunningCopy::closedToOtherUsers()
{
    if (!isRoot())
        QSKIP("needs root, to connect as another user");
    // The socket itself, reachable past its folder, is this user's only.
    UserFolders folders;
    folders.letOthersPass();
    Running first(folders);
    QCOMPARE(first.start(), Start::Running);
    first.serve();
    QCOMPARE(
        exitStatusOf(connectAsNobody(first.copy.socketPath(), RunningCopy::encode(handOver({})))),
        2);
    QVERIFY(first.received.isEmpty());
}

void TestRunningCopy::otherUsersConnectionClosedUnread()
{
    if (!isRoot())
        QSKIP("needs root, to connect as another user");
    // Were the socket opened to everyone, the running copy still takes nothing from another
    // user: it asks the system who is at the other end.
    UserFolders folders;
    folders.letOthersPass();
    Running first(folders);
    QCOMPARE(first.start(), Start::Running);
    first.serve();
    QCOMPARE(::chmod(QFile::encodeName(first.copy.socketPath()).constData(), 0666), 0);
    QCOMPARE(
        exitStatusOf(connectAsNobody(first.copy.socketPath(), RunningCopy::encode(handOver({})))),
        0);
    QVERIFY(first.received.isEmpty());
}

void TestRunningCopy::handOverTravelsWhole()
{
    const HandOver sent = handOver({QStringLiteral("-style"), QStringLiteral("fusion"),
                                    QStringLiteral("\"quoted\" \\ \n line")},
                                   QStringLiteral("token-1"));
    const QByteArray line = RunningCopy::encode(sent);
    QVERIFY(!line.contains('\n'));
    const std::optional<HandOver> read = RunningCopy::decode(line);
    QVERIFY(read);
    QCOMPARE(read->arguments, sent.arguments);
    QCOMPARE(read->processId, sent.processId);
    QCOMPARE(read->activationToken, sent.activationToken);
    // A token that is no token is not passed on to the desktop.
    const std::optional<HandOver> odd =
        RunningCopy::decode(RunningCopy::encode(handOver({}, QStringLiteral("a b\nc"))));
    QVERIFY(odd);
    QVERIFY(odd->activationToken.isEmpty());
}

void TestRunningCopy::programStartedTwice()
{
    QTemporaryDir root;
    const QString home = makeHome(root, QStringLiteral("teacher"));
    const QString settings = home + QStringLiteral("/.config");
    writeFile(settings + QStringLiteral("/vantrell.txt"), "#ClassSize 30\n#BatchSize 5\n");
    Program first(home);
    QTRY_VERIFY_WITH_TIMEOUT(first.errors().contains(Listening), 20000);
    const QMap<QString, QByteArray> before = filesBeside(settings);

    Program second(home, {QStringLiteral("-reverse")});
    QTRY_VERIFY_WITH_TIMEOUT(second.finished(), 20000);
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    // The running copy took the second start's command line and came to the front.
    const QString handedOver = QStringLiteral("handed over by process %1, arguments [-reverse]: "
                                              "brought to the front")
                                   .arg(second.processId());
    QTRY_VERIFY2(first.errors().contains(handedOver), qPrintable(first.errors()));
    QVERIFY(second.errors().contains(QStringLiteral("handed over to the running copy")));
    // The second start wrote nothing: the running copy's settings and game are as they were.
    QCOMPARE(filesBeside(settings), before);
    QVERIFY(!first.finished());
}

void TestRunningCopy::programAfterACrash()
{
    QTemporaryDir root;
    const QString home = makeHome(root, QStringLiteral("teacher"));
    auto crashed = std::make_unique<Program>(home);
    QTRY_VERIFY_WITH_TIMEOUT(crashed->errors().contains(Listening), 20000);
    crashed->process().kill(); // as a crash or a power cut: no time to remove the lock
    QVERIFY(crashed->process().waitForFinished());
    crashed.reset();
    QVERIFY(QFileInfo(home + QStringLiteral("/.config/vantrell.lock")).isFile());

    Program next(home);
    QTRY_VERIFY_WITH_TIMEOUT(next.errors().contains(Listening), 20000);
    QVERIFY(!next.finished());
    Program third(home);
    QTRY_VERIFY_WITH_TIMEOUT(third.finished(), 20000);
    QCOMPARE(third.process().exitCode(), 0);
    QTRY_VERIFY(
        next.errors().contains(QStringLiteral("handed over by process %1").arg(third.processId())));
}

void TestRunningCopy::programOfAnotherUser()
{
    if (!isRoot())
        QSKIP("needs root, to start the program as another user");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("needs setpriv (util-linux)");
    // Another user's copy beside this user's: each runs, neither hears of the other.
    QTemporaryDir root;
    QFile::setPermissions(root.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    const QString mine = makeHome(root, QStringLiteral("teacher"));
    const QString theirs = makeHome(root, QStringLiteral("colleague"), Nobody);
    QVERIFY(!theirs.isEmpty());
    Program first(mine);
    QTRY_VERIFY_WITH_TIMEOUT(first.errors().contains(Listening), 20000);

    Program other(theirs, {}, QString::number(Nobody));
    QTRY_VERIFY_WITH_TIMEOUT(other.errors().contains(Listening) || other.finished(), 20000);
    QVERIFY2(!other.finished(), qPrintable(other.errors()));
    QVERIFY(other.errors().contains(Listening + theirs));
    QVERIFY(!first.errors().contains(QStringLiteral("handed over")));
    QVERIFY(!other.errors().contains(QStringLiteral("handed over")));
}

void TestRunningCopy::programHelpBesideARunningCopy()
{
    // --help and --version answer at once, without the running copy.
    QTemporaryDir root;
    const QString home = makeHome(root, QStringLiteral("teacher"));
    Program first(home);
    QTRY_VERIFY_WITH_TIMEOUT(first.errors().contains(Listening), 20000);
    for (const QString &option : {QStringLiteral("--version"), QStringLiteral("--help")}) {
        Program asked(home, {option});
        QVERIFY(asked.process().waitForFinished(20000));
        QCOMPARE(asked.process().exitCode(), 0);
        QVERIFY(!asked.process().readAllStandardOutput().isEmpty());
        QVERIFY(!asked.errors().contains(QStringLiteral("handed over")));
    }
    QVERIFY(!first.errors().contains(QStringLiteral("handed over")));
}

VANTRELL_TEST_MAIN(TestRunningCopy)
#include "tst_runningcopy.moc"
