// SPDX-License-Identifier: GPL-3.0-or-later
// the settings file: the directive reader, reading numbers, loading and saving the settings
#include "settings/settings.h"
#include "settings/settingsmodel.h"

#include "support/fakeseams.h"
#include "support/savefaults.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace
{

// The directives the reader added, as "name=text" with brackets so spaces show.
QStringList readDirectives()
{
    QStringList found;
    // The two-argument form of arg fills both places in one pass, so a name or text that itself
    // holds a percent sign and a digit goes through unchanged. The brackets mark where a text
    // ends: "5  " shows as [5  ].
    for (size_t i = 0; i < Settings::gDirectives.size(); ++i)
        found << QStringLiteral("[%1]=[%2]")
                     .arg(Settings::gDirectives[i]->name, Settings::gDirectives[i]->text);
    return found;
}

// The bytes this process has read through read() and its kin so far; -1 where the system does
// not say.
qint64 bytesReadSoFar()
{
    // The kernel's rchar counter includes reads served from the page cache, so a file just written
    // by the test still counts in full when it is read back. Callers must treat -1 as "cannot
    // measure", not as a count.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // The prefix "rchar: " is 7 characters long, hence mid(7). Splitting at the line feeds leaves
    // bare digits behind it for toLongLong.
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    return -1;
}

// A file of size bytes: head; then, up to tailAt, filler: comment lines when it is "'", else
// the head's last line going on in it; then tail over and over.
void writeLargeFile(const QString &path, const QByteArray &head, char filler, qint64 tailAt,
                    const QByteArray &tail, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray start = head;
    // The filler has to fill exactly this many bytes so that tail starts at offset tailAt. With
    // the 28-byte head "#ClassSize 30\n#BatchSize 10\n" the gap is tailAt - 28. The limit tests
    // depend on that offset to the byte.
    const qint64 gap = tailAt - head.size();
    if (filler != '\'') {
        start += QByteArray(gap, filler);
    } else {
        // Lines of 100 bytes, the last one taking the rest, so that none is blank.
        const qint64 lines = gap / 100;
        // Writes 99 apostrophes and a line feed per line, and the last line absorbs the remainder.
        // For a gap of 250 there are 2 lines: 100 bytes, then 250 - 100 - 1 = 149 apostrophes and
        // a line feed, 250 in total. A gap from 1 to 99 gives no line at all, and the size check
        // below then fails.
        for (qint64 i = 0; i < lines; ++i)
            start += QByteArray(i + 1 < lines ? 99 : gap - 100 * (lines - 1) - 1, '\'') + '\n';
    }
    QCOMPARE(qint64(start.size()), tailAt);
    QVERIFY(file.write(start) == start.size());
    if (tail.isEmpty())
        return;
    // Whole copies of tail are gathered into a block of at least 1 MiB, so 100 MB takes about a
    // hundred writes. As the block ends at the end of a copy, the pattern runs on unbroken from
    // one block to the next.
    QByteArray rest;
    while (rest.size() < 1024 * 1024)
        rest += tail;
    // Counting starts at the bytes already written, and left() cuts the last block so that the
    // file ends at exactly size bytes, even in the middle of a copy of tail.
    for (qint64 written = start.size(); written < size; written += rest.size())
        QVERIFY(file.write(rest.left(size - written)) == qMin<qint64>(rest.size(), size - written));
}

#ifdef Q_OS_LINUX
// Opens the write end of a FIFO when a second has passed and nobody said done: a reader
// blocked in open() then returns, and the test fails instead of hanging.
class FifoWatchdog
{
public:
    // The thread starts in the initializer list and begins its one-second wait at once, so the
    // object has to be created right before the call it guards.
    explicit FifoWatchdog(const QString &fifo)
        : m_fifo(QFile::encodeName(fifo)), m_thread([this] { watch(); })
    {
    }
    ~FifoWatchdog() { done(); }
    // Stops the thread and waits for it to end. It may be called twice, as happens when a test
    // calls it and the destructor follows: after the first join the thread is no longer joinable
    // and the second call does nothing more.
    void done()
    {
        {
            // The lock is held only while the flag is set. It must be released before the join
            // below, because the thread needs the mutex to wake from its wait and finish.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    // Reads the flag without the lock, so call it only after done(), whose join makes the thread's
    // last write visible.
    bool hadToUnblock() const { return m_unblocked; }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is checked before the first wait too, so a done() that came before the
        // thread got here is not missed. True means that the guarded call returned in time and the
        // FIFO was left alone.
        if (m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_done; }))
            return;
        // Goes on trying until done() is called, since the reader may open the FIFO a second time
        // after being released once. The lock is held except during the waits, so m_done cannot
        // change between the check and the open.
        while (!m_done) {
            // With O_NONBLOCK, opening a FIFO for writing fails at once when no reader has it open
            // or is waiting to open it. A valid descriptor therefore proves that there was a
            // reader, and only then is m_unblocked set.
            const int fd = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_unblocked = true;
                ::close(fd);
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; });
        }
    }

    // Kept in the file system's own encoding, as ::open takes bytes and not a QString.
    QByteArray m_fifo;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Guarded by m_mutex; it goes from false to true once and never back.
    bool m_done = false;
    bool m_unblocked = false;
    // Must stay the last member. Members are initialized in the order of declaration, and the
    // thread uses the mutex, the condition variable and both flags as soon as it starts.
    std::thread m_thread;
};
#endif

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a test once for each
// row of the slot with the same name and the ending _data. The settings and the list of directives
// are shared by the whole process, and most checks count on finding them in their starting state.
// A test that compares the whole list of directives does not clear it first.
class TestSettings : public VantrellTest
{
    Q_OBJECT
private slots:

    void directives_data();
    void directives();
    void missingFileReadsNothing();
    void lastTextReadsTheWholeList_data();
    void lastTextReadsTheWholeList();

    void readNumber_data();
    void readNumber();

    void load_data();
    void load();
    void savedFileReadsBack_data();
    void savedFileReadsBack();
    void everySettingRoundTrips_data();
    void everySettingRoundTrips();
    void missingDirectiveTakesItsDefault_data();
    void missingDirectiveTakesItsDefault();
    void saveCreatesPreferencesFolder();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();

    void encodings_data();
    void encodings();
    void limits_data();
    void limits();
    void specialFiles_data();
    void specialFiles();
    void unreadableFileKeptAsBackup_data();
    void unreadableFileKeptAsBackup();
    void leftoverSavesRemoved();
    void failedSaveSaysSoOnce_data();
    void failedSaveSaysSoOnce();
    void saveReplacesLinkToSpecialFile_data();
    void saveReplacesLinkToSpecialFile();
    void saveRefusesASpecialFileInItsPlace_data();
    void saveRefusesASpecialFileInItsPlace();
    void fullDiskKeepsTheSettings_data();
    void fullDiskKeepsTheSettings();
};

void TestSettings::directives_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("one directive, lower-cased name")
        << QByteArray("#ClassSize 42\n") << QStringList{"[classsize]=[42]"};
    // Only the first space separates the name from the text; what follows it belongs to the value
    // untouched. Readers of numbers must therefore cope with leading spaces themselves, as
    // readNumber does.
    QTest::newRow("two spaces keep the second in the value")
        << QByteArray("#ClassSize  42\n") << QStringList{"[classsize]=[ 42]"};
    QTest::newRow("trailing spaces stay")
        << QByteArray("#BatchSize 5  \n") << QStringList{"[batchsize]=[5  ]"};
    QTest::newRow("value keeps its spaces and case")
        << QByteArray("#Title Bingo Day Two\n") << QStringList{"[title]=[Bingo Day Two]"};
    // A marked line without a separator is dropped by itself, unlike a line without the marker,
    // which stops the reading for good in the rows further down.
    QTest::newRow("no space: skipped, reading goes on")
        << QByteArray("#BatchSize\n#ClassSize 30\n") << QStringList{"[classsize]=[30]"};
    QTest::newRow("tab is no separator")
        << QByteArray("#ClassSize\t30\n#BatchSize 5\n") << QStringList{"[batchsize]=[5]"};
    QTest::newRow("empty name") << QByteArray("# 42\n") << QStringList{"[]=[42]"};
    QTest::newRow("empty value") << QByteArray("#ClassSize \n") << QStringList{"[classsize]=[]"};
    // A comment line starts with an apostrophe. It is passed over without ending the directives,
    // so the directive after it still counts.
    QTest::newRow("comment that looks like a directive")
        << QByteArray("'#ClassSize 99\n#BatchSize 5\n") << QStringList{"[batchsize]=[5]"};
    QTest::newRow("blank line ends the directives")
        << QByteArray("#ClassSize 30\n\n#BatchSize 5\n") << QStringList{"[classsize]=[30]"};
    QTest::newRow("leading space ends the directives")
        << QByteArray(" #ClassSize 30\n#BatchSize 5\n") << QStringList();
    QTest::newRow("first line without marker")
        << QByteArray("ClassSize 42\n#BatchSize 5\n") << QStringList();
    QTest::newRow("names in any letter case") << QByteArray("#CLASSSIZE 1\n#classsize 2\n")
                                              << QStringList{"[classsize]=[1]", "[classsize]=[2]"};
    // The reader does not resolve duplicates: it keeps them in file order and leaves the choice to
    // lastText, which takes the last one.
    QTest::newRow("repeated names all kept") << QByteArray("#ClassSize 30\n#ClassSize 31\n")
                                             << QStringList{"[classsize]=[30]", "[classsize]=[31]"};
    QTest::newRow("CR line ends") << QByteArray("#ClassSize 30\r#BatchSize 5\r")
                                  << QStringList{"[classsize]=[30]", "[batchsize]=[5]"};
    // The pair has to count as one line end. Taken as two, it would leave a blank line after the
    // first directive, which ends the reading, and BatchSize would be lost.
    QTest::newRow("CRLF line ends") << QByteArray("#ClassSize 30\r\n#BatchSize 5\r\n")
                                    << QStringList{"[classsize]=[30]", "[batchsize]=[5]"};
    QTest::newRow("no line end after the last line")
        << QByteArray("#ClassSize 30\n#BatchSize 5")
        << QStringList{"[classsize]=[30]", "[batchsize]=[5]"};
}

void TestSettings::directives()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    TempFolders folders;
    const QString path = QDir(folders.root.path()).filePath("settings.txt");
    writeFile(path, content);

    // The return value says whether the file could be read, not whether it held directives: it is
    // true for the empty file as well, with nothing added to the list.
    QVERIFY(Settings::extractDirectives(path));
    QCOMPARE(readDirectives(), expected);
}

void TestSettings::missingFileReadsNothing()
{
    TempFolders folders;
    QVERIFY(!Settings::extractDirectives(std::nullopt));
    QVERIFY(!Settings::extractDirectives(QDir(folders.root.path()).filePath("absent.txt")));
    // A folder is no text file either.
    QVERIFY(!Settings::extractDirectives(folders.root.path()));
    QCOMPARE(Settings::gDirectives.size(), size_t(0));
}

// Two files are read one after the other into the same list, so these rows show which entry wins
// across files and not just within one.
void TestSettings::lastTextReadsTheWholeList_data()
{
    QTest::addColumn<QByteArray>("first");  // the first file read
    QTest::addColumn<QByteArray>("second"); // the second file read
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // empty: none names it
    QTest::newRow("the later file's value")
        << QByteArray("#ClassSize 30\n") << QByteArray("#ClassSize 31\n") << "ClassSize"
        << "31";
    QTest::newRow("only the first file names it")
        << QByteArray("#ClassSize 30\n") << QByteArray("#BatchSize 5\n") << "classsize"
        << "30";
    QTest::newRow("none names it") << QByteArray("#ClassSize 30\n") << QByteArray("#BatchSize 5\n")
                                   << "SpeakNumbers" << QString();
}

// The reader stores names in lower case while callers pass them as "ClassSize", so the lookup must
// not depend on letter case. The first two rows ask for the same name in both spellings.
void TestSettings::lastTextReadsTheWholeList()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    TempFolders folders;
    const QString one = QDir(folders.root.path()).filePath("one.txt");
    const QString two = QDir(folders.root.path()).filePath("two.txt");
    writeFile(one, first);
    writeFile(two, second);
    QVERIFY(Settings::extractDirectives(one));
    QVERIFY(Settings::extractDirectives(two));
    QCOMPARE(Settings::gDirectives.size(), size_t(2));

    // From the start of the list, as a caller that gives no first index reads it.
    const std::optional<QString> text =
        Settings::lastText(Settings::gDirectives, name.toLatin1().constData());
    // Whether there is a value is compared on its own first, because value_or turns "none names
    // it" into an empty string, which a directive with an empty text would give as well.
    QCOMPARE(text.has_value(), !expected.isEmpty());
    QCOMPARE(text.value_or(QString()), expected);
}

void TestSettings::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("trailing letters") << "30abc" << 30;
    QTest::newRow("fraction is cut") << "30.6" << 30;
    QTest::newRow("leading spaces skipped") << "  30" << 30;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    // Values outside the 32-bit range must stop at its ends and not wrap around. 99999999999 is
    // far above 2147483647, so the result is that maximum.
    QTest::newRow("beyond 32 bits saturates") << "99999999999" << 2147483647;
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negative cannot be written directly as an int literal.
    QTest::newRow("below 32 bits saturates") << "-99999999999" << int(-2147483647 - 1);
    QTest::newRow("leading zeros") << "007" << 7;
}

void TestSettings::readNumber()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(Settings::readNumber(text), expected);
}

void TestSettings::load_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<int>("classSize");
    QTest::addColumn<int>("batchSize");

    QTest::newRow("no file: defaults") << QByteArray() << 42 << 1;
    QTest::newRow("as written") << QByteArray("#ClassSize 30\n#BatchSize 10\n") << 30 << 10;
    QTest::newRow("lower-case names") << QByteArray("#classsize 30\n#batchsize 10\n") << 30 << 10;
    QTest::newRow("upper-case names") << QByteArray("#CLASSSIZE 30\n#BATCHSIZE 10\n") << 30 << 10;
    QTest::newRow("later value wins")
        << QByteArray("#ClassSize 30\n#ClassSize 31\n#BatchSize 5\n") << 31 << 5;
    QTest::newRow("trailing text") << QByteArray("#ClassSize 30abc\n#BatchSize 5\n") << 30 << 5;
    // Loading does not force values into a setting's range: 120 and 7 arrive as written. Code that
    // uses the settings after a load cannot assume that they are in range.
    QTest::newRow("out of range taken as read")
        << QByteArray("#ClassSize 120\n#BatchSize 7\n") << 120 << 7;
    QTest::newRow("missing batch size takes its default")
        << QByteArray("#ClassSize 30\n") << 30 << 1;
    QTest::newRow("first line ends the directives: defaults")
        << QByteArray("\n#ClassSize 30\n#BatchSize 5\n") << 42 << 1;
    QTest::newRow("comments and other names") << QByteArray("'saved by hand\n#Colour red\n"
                                                            "#BatchSize 20\n#ClassSize 25\n")
                                              << 25 << 20;
}

void TestSettings::load()
{
    QFETCH(QByteArray, content);
    QFETCH(int, classSize);
    QFETCH(int, batchSize);
    TempFolders folders;
    // An empty content stands for "no file", so a file that exists but holds no bytes cannot be
    // expressed in this table; unreadableFileKeptAsBackup has a row for it.
    if (!content.isEmpty())
        writeFile(Settings::settingsFilePath(folders), content);

    Settings::loadPrefs(folders);
    QCOMPARE(Settings::ClassSize, classSize);
    QCOMPARE(Settings::BatchSize, batchSize);
}

void TestSettings::savedFileReadsBack_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<int>("batchSize");
    QTest::newRow("defaults") << 42 << 1;
    QTest::newRow("30 and 10") << 30 << 10;
    QTest::newRow("negative") << -3 << 60;
}

void TestSettings::savedFileReadsBack()
{
    QFETCH(int, classSize);
    QFETCH(int, batchSize);
    TempFolders folders;
    Settings::model().setAsRead(Settings::Key::ClassSize, classSize);
    Settings::model().setAsRead(Settings::Key::BatchSize, batchSize);
    QVERIFY(Settings::savePrefs(folders));

    // The three settings this test does not touch are expected as 0, so it relies on the model
    // still being in its starting state, where values are 0 and not the defaults.
    const QByteArray expected = "#ClassSize " + QByteArray::number(classSize) + "\n#BatchSize " +
                                QByteArray::number(batchSize) +
                                "\n#SpeakNumbers 0\n#Pattern 0\n#AutoCallInterval 0\n";
    QCOMPARE(readFile(Settings::settingsFilePath(folders)), expected);

    // Overwrites both values before loading. No row uses 0, so a load that changed nothing would
    // fail the checks below.
    Settings::model().setAsRead(Settings::Key::ClassSize, 0);
    Settings::model().setAsRead(Settings::Key::BatchSize, 0);
    Settings::loadPrefs(folders);
    QCOMPARE(Settings::ClassSize, classSize);
    QCOMPARE(Settings::BatchSize, batchSize);
}

void TestSettings::everySettingRoundTrips_data()
{
    // How each setting's value is chosen from its table entry; the index keeps values apart.
    QTest::addColumn<int>("rule");
    QTest::newRow("each at its default") << 0;
    QTest::newRow("each at the low end of its range") << 1;
    QTest::newRow("each at the high end of its range") << 2;
    QTest::newRow("each beyond its range, as a hand-edited file may hold") << 3;
}

void TestSettings::everySettingRoundTrips()
{
    QFETCH(int, rule);
    TempFolders folders;
    QVector<qint32> values;
    QByteArray expected;
    int index = 0;
    for (const Settings::Setting &setting : Settings::Table) {
        // Rule 3 gives -1000, -1001, -1002 and so on, a different number for each setting, so two
        // settings swapped in saving or loading would show. Under the other rules settings may
        // share a value.
        const qint32 value = rule == 0   ? setting.defaultValue
                             : rule == 1 ? setting.lowest
                             : rule == 2 ? setting.highest
                                         : -1000 - index;
        Settings::model().setAsRead(setting.key, value);
        values << value;
        // The expected file is built in table order with the spelling from the table, so this pins
        // down the order of the lines and the letter case of the names as well as the values.
        expected += "#" + QByteArray(setting.directive) + " " + QByteArray::number(value) + "\n";
        ++index;
    }
    QVERIFY(Settings::savePrefs(folders));
    QCOMPARE(readFile(Settings::settingsFilePath(folders)), expected);

    // Clears what the first half of the test set, and the loop below confirms that the values are
    // 0. What the last loop finds must then have come from loadPrefs.
    Settings::resetToStart();
    for (const Settings::Setting &setting : Settings::Table)
        QCOMPARE(Settings::model().value(setting.key), 0);
    Settings::loadPrefs(folders);
    index = 0;
    for (const Settings::Setting &setting : Settings::Table)
        QCOMPARE(Settings::model().value(setting.key), values.at(index++));
}

void TestSettings::missingDirectiveTakesItsDefault_data()
{
    QTest::addColumn<int>("missing"); // index into the table
    int index = 0;
    // One row per table entry, named after its directive, so a setting added to the table is
    // covered without a change here.
    for (const Settings::Setting &setting : Settings::Table)
        QTest::newRow(setting.directive) << index++;
}

void TestSettings::missingDirectiveTakesItsDefault()
{
    QFETCH(int, missing);
    TempFolders folders;
    QByteArray content;
    int index = 0;
    for (const Settings::Setting &setting : Settings::Table) {
        // Every setting but one is written as its default plus 7, so a value that was read can be
        // told from a default. With ClassSize left out, the file has "#BatchSize 8" from the
        // default 1, and ClassSize must come out as 42, not 49.
        if (index++ != missing)
            content += "#" + QByteArray(setting.directive) + " " +
                       QByteArray::number(setting.defaultValue + 7) + "\n";
    }
    writeFile(Settings::settingsFilePath(folders), content);

    Settings::loadPrefs(folders);
    index = 0;
    for (const Settings::Setting &setting : Settings::Table) {
        const qint32 expected = setting.defaultValue + (index++ == missing ? 0 : 7);
        QVERIFY2(Settings::model().value(setting.key) == expected, setting.directive);
    }
}

void TestSettings::saveCreatesPreferencesFolder()
{
    TempFolders folders;
    // Three levels of folders are missing here, so the save has to create the whole path and not
    // just the last folder.
    folders.preferences = QDir(folders.root.path()).filePath("not/yet/there");
    Settings::model().setAsRead(Settings::Key::ClassSize, 50);
    Settings::model().setAsRead(Settings::Key::BatchSize, 5);
    QVERIFY(Settings::savePrefs(folders));
    QCOMPARE(
        readFile(Settings::settingsFilePath(folders)),
        QByteArray(
            "#ClassSize 50\n#BatchSize 5\n#SpeakNumbers 0\n#Pattern 0\n#AutoCallInterval 0\n"));
}

void TestSettings::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("settings name taken by a folder") << "folder";
    QTest::newRow("preferences folder under a regular file") << "file";
}

void TestSettings::failedSaveKeepsOldFile()
{
    QFETCH(QString, fault);
    TempFolders folders;
    Settings::model().setAsRead(Settings::Key::ClassSize, 77);
    Settings::model().setAsRead(Settings::Key::BatchSize, 20);
    QString keptPath;
    if (fault == "folder") {
        // Root may write anywhere; a folder in the file's place stops even root.
        QVERIFY(QDir().mkpath(Settings::settingsFilePath(folders)));
        // The file inside keeps the folder from being empty and shows afterwards that the save did
        // not clear the folder away to make room for the settings.
        writeFile(QDir(Settings::settingsFilePath(folders)).filePath("inside.txt"), "kept");
        keptPath = QDir(Settings::settingsFilePath(folders)).filePath("inside.txt");
    } else {
        // A path that goes through a regular file cannot be created, whatever the user's rights,
        // so this fault works for root too. The regular file itself must come through unchanged.
        keptPath = QDir(folders.root.path()).filePath("plain");
        writeFile(keptPath, "kept");
        folders.preferences = QDir(keptPath).filePath("prefs");
    }

    // The values are noted before the save so that the loop below can show that a failed save
    // resets nothing in the model.
    QVector<qint32> before;
    for (const Settings::Setting &setting : Settings::Table)
        before << Settings::model().value(setting.key);
    QVERIFY(!Settings::savePrefs(folders));
    QCOMPARE(readFile(keptPath), QByteArray("kept"));
    // The choices stay in memory: a later save may still keep them.
    int index = 0;
    for (const Settings::Setting &setting : Settings::Table)
        QCOMPARE(Settings::model().value(setting.key), before.at(index++));
    QVERIFY(Settings::extractDirectives(Settings::settingsFilePath(folders)) == false);
}

void TestSettings::encodings_data()
{
    QTest::addColumn<QByteArray>("content");
    const QString text = QStringLiteral("#ClassSize 30\n#BatchSize 10\n");
    // Each call makes its own encoder, because the byte order mark is written only at the start of
    // an encoder's stream; one encoder used twice would leave it out of the second text.
    const auto encoded = [](QStringConverter::Encoding encoding, const QString &lines) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        // encode() returns an object that does the conversion later and refers to the encoder.
        // Turning it into a QByteArray here finishes the work while the encoder still exists.
        return QByteArray(encoder.encode(lines));
    };
    QTest::newRow("UTF-16 little-endian with its mark") << encoded(QStringConverter::Utf16LE, text);
    QTest::newRow("UTF-16 big-endian with its mark") << encoded(QStringConverter::Utf16BE, text);
    QTest::newRow("UTF-32 little-endian with its mark") << encoded(QStringConverter::Utf32LE, text);
    QTest::newRow("UTF-32 big-endian with its mark") << encoded(QStringConverter::Utf32BE, text);
    QTest::newRow("UTF-16 with CR LF line ends")
        << encoded(QStringConverter::Utf16LE, QStringLiteral("#ClassSize 30\r\n#BatchSize 10\r\n"));
    QTest::newRow("UTF-8 with its mark") << encoded(QStringConverter::Utf8, text);
}

void TestSettings::encodings()
{
    QFETCH(QByteArray, content);
    TempFolders folders;
    writeFile(Settings::settingsFilePath(folders), content);

    Settings::loadPrefs(folders);
    QCOMPARE(Settings::ClassSize, 30);
    QCOMPARE(Settings::BatchSize, 10);
}

void TestSettings::limits_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<char>("filler");
    QTest::addColumn<qint64>("tailAt");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("classSize");
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<qint64>("mostBytesRead");

    const qint64 limit = Settings::MaximumReadSize;
    const qint64 lineLimit = Settings::MaximumLineSize;
    const qint64 hundredMB = 100 * 1000 * 1000;
    const QByteArray settings = "#ClassSize 30\n#BatchSize 10\n";
    // The comment lines fill the file up to the limit, and directives with another class size
    // follow it. As the last value wins, reading even one of them would give 99 in place of 30.
    QTest::newRow("100 MB of directives: what lies past the byte limit is not read")
        << settings << '\'' << limit << QByteArray("#ClassSize 99\n") << hundredMB << 30 << 10
        << limit;
    // The filler continues the "#Long " line, which then never ends. The allowance is two line
    // limits and not the byte limit, so the reader has to give up on the line early instead of
    // reading on in search of its end.
    QTest::newRow("100 MB in one line: the line ends the directives")
        << settings + "#Long " << 'x' << limit << QByteArray("x") << hundredMB << 30 << 10
        << 2 * lineLimit;
    // "#Long " adds 6 bytes to lineLimit letters, so the line is 6 bytes too long. BatchSize comes
    // after it and keeps its default of 1.
    QTest::newRow("a line past the line limit ends the directives")
        << "#ClassSize 30\n#Long " + QByteArray(lineLimit, 'x') + "\n#BatchSize 10\n"
        << '\'' << limit << QByteArray() << limit << 30 << 1 << limit;
    // Six letters fewer make the line exactly lineLimit bytes long without its line feed, which
    // shows that the limit itself is still allowed and that the line end does not count towards
    // it.
    QTest::newRow("a line at the line limit is read")
        << "#ClassSize 30\n#Long " + QByteArray(lineLimit - 6, 'x') + "\n#BatchSize 10\n"
        << '\'' << limit << QByteArray() << limit << 30 << 10 << limit;
    // The 14-byte tail starts 7 bytes before the limit, so only "#BatchS" lies within it. The file
    // ends at limit + 7, right after this one copy of the tail.
    QTest::newRow("a directive the byte limit cuts is not read")
        << QByteArray("#ClassSize 30\n") << '\'' << limit - 7 << QByteArray("#BatchSize 10\n")
        << limit + 7 << 30 << 1 << limit;
    // Starting 14 bytes before the limit, the 14-byte directive ends exactly on it, line feed
    // included, and must count.
    QTest::newRow("a directive that ends at the byte limit is read")
        << QByteArray("#ClassSize 30\n") << '\'' << limit - 14 << QByteArray("#BatchSize 10\n")
        << limit << 30 << 10 << limit;
}

void TestSettings::limits()
{
    QFETCH(QByteArray, head);
    QFETCH(char, filler);
    QFETCH(qint64, tailAt);
    QFETCH(QByteArray, tail);
    QFETCH(qint64, size);
    QFETCH(int, classSize);
    QFETCH(int, batchSize);
    QFETCH(qint64, mostBytesRead);
    TempFolders folders;
    writeLargeFile(Settings::settingsFilePath(folders), head, filler, tailAt, tail, size);
    // Taken after the large file is written. Writing does not raise this counter, so the
    // difference measured below comes from reading.
    const qint64 before = bytesReadSoFar();
    if (before < 0) {
        // QSKIP with one argument is an extension clang's -Wpedantic refuses.
        QTest::qSkip("This system does not count the bytes a process reads", __FILE__, __LINE__);
        // The function qSkip only records the skip and then returns to its caller, so this return
        // is needed to leave the test.
        return;
    }

    Settings::loadPrefs(folders);
    const qint64 read = bytesReadSoFar() - before;
    QCOMPARE(Settings::ClassSize, classSize);
    QCOMPARE(Settings::BatchSize, batchSize);
    // A little for reading the count itself.
    QVERIFY2(read <= mostBytesRead + 4096, qPrintable(QString::number(read)));
}

void TestSettings::specialFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to a FIFO") << "link to fifo";
    QTest::newRow("a link to /dev/zero") << "link to zero";
}

void TestSettings::specialFiles()
{
#ifndef Q_OS_LINUX
    QTest::qSkip("FIFOs and devices are made and watched here the Linux way", __FILE__, __LINE__);
#else
    QFETCH(QString, kind);
    TempFolders folders;
    QVERIFY(QDir().mkpath(folders.preferences));
    const QString path = Settings::settingsFilePath(folders);
    const QString fifo = QDir(folders.root.path()).filePath("fifo");
    // The FIFO is made for the /dev/zero kind as well, so that the watch and the watchdog below
    // have something to work on. For that kind the count of bytes read is what tells whether the
    // device was read.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    if (kind == "fifo")
        QVERIFY(QFile::rename(fifo, path));
    else
        QVERIFY(QFile::link(kind == "link to fifo" ? fifo : QStringLiteral("/dev/zero"), path));
    // For the plain FIFO the rename has moved it to the settings path, so that is where it must be
    // watched. In the other kinds it is still under its own name.
    const QString watched = kind == "fifo" ? path : fifo;
    // Non-blocking, so that the read further down returns -1 at once when there is no event. That
    // is the wanted outcome and would otherwise hang the test.
    const int events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(events >= 0);
    QVERIFY(::inotify_add_watch(events, QFile::encodeName(watched).constData(), IN_OPEN) >= 0);
    const qint64 before = bytesReadSoFar();

    // Started only after the inotify watch is in place, so an opening of the FIFO during the load
    // is recorded even if the watchdog had to release it.
    FifoWatchdog watchdog(watched);
    Settings::loadPrefs(folders);
    // Ends the watchdog before its result and the events are looked at, so neither can change any
    // more.
    watchdog.done();

    char buffer[4096];
    const auto opened = ::read(events, buffer, sizeof buffer);
    ::close(events);
    QVERIFY(!watchdog.hadToUnblock());
    QCOMPARE(opened, -1); // no event: nothing opened the FIFO
    // Covers the link to /dev/zero, a file that never ends: reading even a block or two of it
    // would pass this bound. The bound leaves room for reading the counter itself.
    QVERIFY(bytesReadSoFar() - before < 4096);
    QCOMPARE(Settings::ClassSize, 42);
    QCOMPARE(Settings::BatchSize, 1);
    QVERIFY(!Settings::extractDirectives(path));
#endif
}

void TestSettings::unreadableFileKeptAsBackup_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("kept");

    QStringEncoder utf16(QStringConverter::Utf16LE);
    // Made without the WriteBom flag, so the text has no byte order mark. Its bytes are then plain
    // letters with NUL bytes between them and are not recognized as directives.
    const QByteArray noMark = utf16.encode(QStringLiteral("#ClassSize 30\r\n#BatchSize 10\r\n"));
    // The length is given because the constructor would otherwise stop at the leading NUL byte and
    // yield an empty array. The NUL and the 14 bytes of the directive make 15.
    QTest::newRow("starts with a NUL byte") << QByteArray("\0#ClassSize 30\n", 15) << true;
    QTest::newRow("UTF-16 without its mark") << noMark << true;
    QTest::newRow("noise") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR") << true;
    QTest::newRow("a blank first line") << QByteArray("\n#ClassSize 30\n") << true;
    QTest::newRow("empty: nothing to keep") << QByteArray("") << false;
    QTest::newRow("directives of other names only") << QByteArray("#Colour red\n") << true;
    // One known setting is enough for the file to count as settings, even beside a name that is
    // not known. The row above has only an unknown name, and there the file is kept.
    QTest::newRow("one setting named: not kept")
        << QByteArray("#BatchSize 5\n#Colour red\n") << false;
    QTest::newRow("well-formed: not kept") << QByteArray("#ClassSize 30\n#BatchSize 10\n") << false;
}

void TestSettings::unreadableFileKeptAsBackup()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, kept);
    TempFolders folders;
    const QString path = Settings::settingsFilePath(folders);
    const QString backup = QDir(folders.preferences).filePath("vantrell.txt.bak");
    writeFile(path, content);

    // The load has to see the file before the save replaces it; the backup is made from the old
    // bytes, which the comparison below checks one for one.
    Settings::loadPrefs(folders);
    Settings::model().setAsRead(Settings::Key::ClassSize, 33);
    QVERIFY(Settings::savePrefs(folders));
    QCOMPARE(QFile::exists(backup), kept);
    if (kept)
        QCOMPARE(readFile(backup), content);
    // The next save replaces the settings, not the backup.
    Settings::model().setAsRead(Settings::Key::ClassSize, 34);
    // By now the settings file is the one the first save wrote. Copying it over the backup would
    // destroy the only copy of the user's original file.
    QVERIFY(Settings::savePrefs(folders));
    QCOMPARE(QFile::exists(backup), kept);
    if (kept)
        QCOMPARE(readFile(backup), content);
    QVERIFY(readFile(path).startsWith("#ClassSize 34\n"));
}

void TestSettings::leftoverSavesRemoved()
{
    TempFolders folders;
    const QDir dir(folders.preferences);
    // Exactly six characters after "vantrell.txt." mark the remains of an interrupted save. The
    // names below differ by one thing each: suffixes of 3, 5 and 7 characters, another base name,
    // or no suffix at all.
    const QStringList leftovers{"vantrell.txt.AbCdEf", "vantrell.txt.zQxWvY"};
    const QStringList others{"vantrell.txt.bak", "vantrell.txt.AbCdE", "vantrell.txt.AbCdEfG",
                             "other.txt.AbCdEf", "vantrell.txt"};
    for (const QString &name : leftovers + others)
        writeFile(dir.filePath(name), "#ClassSize 30\n");

    // Loading is what clears the leftovers away. The settings file lies among them and must still
    // be read, as the last check shows.
    Settings::loadPrefs(folders);
    for (const QString &name : leftovers)
        QVERIFY2(!QFile::exists(dir.filePath(name)), qPrintable(name));
    for (const QString &name : others)
        QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
    QCOMPARE(Settings::ClassSize, 30);
}

void TestSettings::failedSaveSaysSoOnce_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("settings name taken by a folder") << "folder";
    QTest::newRow("preferences folder under a regular file") << "file";
    QTest::newRow("read-only preferences folder") << "read-only";
    QTest::newRow("no fault: nothing said") << "none";
}

void TestSettings::failedSaveSaysSoOnce()
{
    QFETCH(QString, fault);
    TempFolders folders;
    ScriptedDialogs dialogs;
    if (fault == "folder") {
        QVERIFY(QDir().mkpath(Settings::settingsFilePath(folders)));
    } else if (fault == "file") {
        const QString plain = QDir(folders.root.path()).filePath("plain");
        writeFile(plain, "kept");
        folders.preferences = QDir(plain).filePath("prefs");
    }
    // Declared outside the branch so that it lasts through both saves. Root may write in spite of
    // the permission bits, so the read-only row means something only for an ordinary user.
    std::unique_ptr<OrdinaryUser> user;
    if (fault == "read-only") {
        QVERIFY(QDir().mkpath(folders.preferences));
        user = std::make_unique<OrdinaryUser>(folders.root.path());
        VANTRELL_SKIP_IF(user->problem());
        // Without the write bit no file can be created in the folder, while reading and entering
        // it still work.
        QVERIFY(QFile::setPermissions(folders.preferences, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString path = Settings::settingsFilePath(folders);

    const bool saved = Settings::savePrefs(folders, &dialogs);
    // The second save must end like the first, but the message count below stays at one: a
    // repeated failure is not reported again.
    QCOMPARE(Settings::savePrefs(folders, &dialogs), saved);
    // Gives the write permission back so that the folder's contents can be removed again after the
    // test.
    if (fault == "read-only")
        QFile::setPermissions(folders.preferences,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (fault == "none") {
        QVERIFY(saved);
        QVERIFY(dialogs.messages.isEmpty());
        return;
    }
    QVERIFY(!saved);
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages.first().contains("could not save its settings"));
    const QString explanation = dialogs.explanations.first();
    // The explanation must start with the full path in the system's own notation. The reason after
    // it is worded by the system and differs between platforms, so only its being longer than 3
    // characters is checked.
    const QString named = QDir::toNativeSeparators(path) + QStringLiteral(": ");
    QVERIFY2(explanation.startsWith(named) && explanation.size() > named.size() + 3,
             qPrintable(explanation));
}

void TestSettings::saveReplacesLinkToSpecialFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to a FIFO") << "fifo";
    QTest::newRow("a link to a character device") << "device";
}

void TestSettings::saveReplacesLinkToSpecialFile()
{
#ifndef Q_OS_LINUX
    QTest::qSkip("FIFOs and devices are made here the Linux way", __FILE__, __LINE__);
#else
    QFETCH(QString, kind);
    TempFolders folders;
    QVERIFY(QDir().mkpath(folders.preferences));
    const QString path = Settings::settingsFilePath(folders);
    // The device is a FIFO's stand-in where this user may not make one: the save must not
    // touch the target either way. /dev/null is never risked.
    QString target = QDir(folders.root.path()).filePath("target");
    // Making a device node usually needs root's rights, so for an ordinary user this row is
    // skipped and not failed.
    if (kind == "device" &&
        ::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
        QTest::qSkip("This user may not make a device node", __FILE__, __LINE__);
        return;
    }
    if (kind == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
    QVERIFY(QFile::link(target, path));
    const QFileInfo before(target);

    Settings::model().setAsRead(Settings::Key::ClassSize, 30);
    Settings::model().setAsRead(Settings::Key::BatchSize, 10);
    // The save has to replace the link itself and not write through it. Opening a FIFO for writing
    // waits until there is a reader, and there is none here, so following the link could hang.
    QVERIFY(Settings::savePrefs(folders));
    const QFileInfo after(target);
    QVERIFY(after.exists());
    // The target must still be there and still be no regular file, while the settings path is now
    // a regular file of its own and no longer a link.
    QVERIFY(!after.isFile());
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(
        readFile(path),
        QByteArray(
            "#ClassSize 30\n#BatchSize 10\n#SpeakNumbers 0\n#Pattern 0\n#AutoCallInterval 0\n"));
#endif
}

void TestSettings::saveRefusesASpecialFileInItsPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a character device") << "device";
}

// The counterpart of saveReplacesLinkToSpecialFile: a link may be replaced, since its target
// survives, but a special file that itself has the settings name must stay, and the save fails
// with an explanation.
void TestSettings::saveRefusesASpecialFileInItsPlace()
{
    QFETCH(QString, kind);
    TempFolders folders;
    ScriptedDialogs dialogs;
    QVERIFY(QDir().mkpath(folders.preferences));
    const QString path = Settings::settingsFilePath(folders);
    // Made here, never the system's own: a save that replaced it harms nothing.
    if (!makeSpecialFile(path, kind)) {
        QTest::qSkip("This system or user cannot make that kind of file", __FILE__, __LINE__);
        return;
    }

    QVERIFY(!Settings::savePrefs(folders, &dialogs));
    QVERIFY(QFileInfo(path).exists());
    QVERIFY2(!QFileInfo(path).isFile(), "the special file was replaced by the settings");
    // Comparing the whole list also checks that there was just one explanation. The reason is
    // fixed text here, not the system's, so it can be compared word for word.
    QCOMPARE(dialogs.explanations,
             QStringList{QDir::toNativeSeparators(path) + ": vantrell.txt is not a regular file"});
}

void TestSettings::fullDiskKeepsTheSettings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("kept"); // the file is one the first save keeps as the backup
    QTest::newRow("settings as saved")
        << QByteArray("#ClassSize 30\n#BatchSize 10\n#SpeakNumbers 1\n") << false;
    // The blank first line ends the directives before ClassSize is reached, so the load finds no
    // setting and the first save that succeeds must keep this file as the backup.
    QTest::newRow("a file read as no settings") << QByteArray("\n#ClassSize 30\n") << true;
}

void TestSettings::fullDiskKeepsTheSettings()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, kept);
    VANTRELL_SKIP_IF(FullFileSystem::unavailable());
    TempFolders folders;
    ScriptedDialogs dialogs;
    // Created before the settings file is written, so that the file lands on the small file
    // system. It is also declared after folders and thus destroyed first, while the folder it sits
    // on still exists.
    FullFileSystem disk(folders.preferences);
    QVERIFY(disk.mounted());
    const QString path = Settings::settingsFilePath(folders);
    const QString backup = QDir(folders.preferences).filePath("vantrell.txt.bak");
    writeFile(path, content);
    Settings::loadPrefs(folders);
    // Filled only after the load, so the settings are written and read under normal conditions and
    // the saves are the first to meet the lack of space.
    QVERIFY(disk.fill());

    // Both saves at quit meet the full disk: the file stays as it was, and the teacher is told
    // once why.
    Settings::model().setAsRead(Settings::Key::ClassSize, 55);
    QVERIFY(!Settings::savePrefs(folders, &dialogs));
    QVERIFY(!Settings::savePrefs(folders, &dialogs));
    QCOMPARE(readFile(path), content);
    // Not even a partial or empty backup may remain after the failed saves, as a later save could
    // take it for a finished one.
    QVERIFY(!QFile::exists(backup));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.explanations,
             QStringList{QDir::toNativeSeparators(path) + ": No space left on device"});

    // With room again the settings are saved, and a file read as none is still kept.
    disk.makeRoom();
    QVERIFY(Settings::savePrefs(folders, &dialogs));
    QVERIFY(readFile(path).startsWith("#ClassSize 55\n"));
    QCOMPARE(QFile::exists(backup), kept);
    if (kept)
        QCOMPARE(readFile(backup), content);
}

// Q_OBJECT is used in a source file here and not in a header, so moc's output has to be included
// below, after the class is declared, or the program would not link.
VANTRELL_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
