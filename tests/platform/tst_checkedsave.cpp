// SPDX-License-Identifier: GPL-3.0-or-later
// the one save every file goes through: whole or not at all on a full disk, never through a link
// to a device, its steps around the replacement, and the leftovers of a killed save
#include "platform/checkedsave.h"

#include "support/savefaults.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace
{

// The names in folder, sorted alike on every system.
QStringList namesIn(const QString &folder)
{
    // System lists FIFOs, devices and links whose target is gone, and Hidden lists dot files, so a
    // stray file shows in a comparison whatever its kind or name.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

// Qt Test runs each test once for every row that its _data function adds. Each run works in a
// temporary folder of its own, so no row depends on the files of another.
class TestCheckedSave : public VantrellTest
{
    Q_OBJECT
private slots:
    void writesTheWholeFile_data();
    void writesTheWholeFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void specialFiles_data();
    void specialFiles();
    void stepsAroundTheReplacement_data();
    void stepsAroundTheReplacement();
    void leftoversRemoved_data();
    void leftoversRemoved();
};

void TestCheckedSave::writesTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("old"); // empty: no file before
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("throughALink"); // the path is a link to the file
    const QByteArray large(300 * 1024, 'x');
    QTest::newRow("a new file") << QByteArray() << QByteArray("#ClassSize 30\n") << false;
    // 5000 old bytes give way to 14 new ones: a save that wrote over the old file without cutting
    // it short would leave 4986 of them behind.
    QTest::newRow("a longer file replaced")
        << QByteArray(5000, 'o') << QByteArray("#ClassSize 30\n") << false;
    QTest::newRow("larger than Qt's write buffer") << QByteArray("old\n") << large << false;
    // Empty content is a valid save: the file must stand there with no bytes in it, neither left
    // as it was nor removed.
    QTest::newRow("nothing at all") << QByteArray("old\n") << QByteArray() << false;
    QTest::newRow("through a link to a file, which stays a link")
        << QByteArray("old\n") << QByteArray("#ClassSize 30\n") << true;
}

// Saves to path and reads back from file. The two differ only in the link row, where the bytes
// must land in elsewhere.txt while file.txt goes on pointing there.
void TestCheckedSave::writesTheWholeFile()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, content);
    QFETCH(bool, throughALink);
    QTemporaryDir folder;
    const QString path = folder.filePath("file.txt");
    const QString file = throughALink ? folder.filePath("elsewhere.txt") : path;
    if (!old.isEmpty())
        writeFile(file, old);
    if (throughALink)
        QVERIFY(QFile::link(file, path));

    // Filled beforehand to show that a successful save leaves the caller's text alone; an empty
    // string could not tell that from one that was cleared.
    QString reason = "untouched";
    QVERIFY(CheckedSave::save(path, content, CheckedSave::Kind::Binary, &reason));
    QCOMPARE(reason, QStringLiteral("untouched"));
    QCOMPARE(readFile(file), content);
    QCOMPARE(QFileInfo(path).isSymLink(), throughALink);
    // In the sorted order that namesIn() gives. A temporary file left behind by the save would be
    // one name too many here.
    const QStringList expected =
        throughALink ? QStringList{"elsewhere.txt", "file.txt"} : QStringList{"file.txt"};
    QCOMPARE(namesIn(folder.path()), expected);
}

void TestCheckedSave::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("room"); // bytes the full disk still has
    // Qt holds up to 16 KB in its buffer: the write returns as if done, and only the flush meets
    // the full disk, which commit() on its own would not notice.
    QTest::newRow("a game's few hundred bytes: the flush meets the full disk") << 242LL << 0LL;
    QTest::newRow("larger than Qt's buffer: the write meets it") << 100 * 1024LL << 0LL;
    // The first 8 KB fit and the rest do not, so the save fails with part of the new file already
    // on the disk, and that part has to go too.
    QTest::newRow("room for a part only") << 64 * 1024LL << 8 * 1024LL;
}

// Fails a save for want of room, checks that the old file and the folder are as before, then makes
// room and saves the same content again.
void TestCheckedSave::fullDiskKeepsTheOldFile()
{
    QFETCH(qint64, size);
    QFETCH(qint64, room);
    VANTRELL_SKIP_IF(FullFileSystem::unavailable());
    QTemporaryDir scratch;
    const QString folder = scratch.filePath("disk");
    // 128 KB holds the largest row's 100 KB once room is made. Declared after scratch, the disk is
    // destroyed before the folder it lies in.
    FullFileSystem disk(folder, 128 * 1024);
    QVERIFY(disk.mounted());
    const QString path = QDir(folder).filePath("file.txt");
    const QByteArray old = "#GameClassSize 3\n#GameOrder 2 3 1\n#GameCalled 1\n";
    // Written before the disk is filled, since in two of the rows no room is left afterwards.
    writeFile(path, old);
    QVERIFY(disk.fill(room));

    bool replacing = false;
    CheckedSave::Steps steps;
    // Runs only once the new file is complete, so the flag staying false shows that the save gave
    // up before it touched the old one.
    steps.beforeReplacing = [&replacing] { replacing = true; };
    QString reason;
    QVERIFY(
        !CheckedSave::save(path, QByteArray(size, 'n'), CheckedSave::Kind::Text, &reason, steps));
    // The exact text is compared: the caller must learn of the full disk itself, not just that
    // something failed.
    QCOMPARE(reason, QStringLiteral("No space left on device"));
    QCOMPARE(readFile(path), old);
    QVERIFY(!replacing);
    // Nothing of the new file stays behind.
    QCOMPARE(namesIn(folder), (QStringList{"file.txt", "filler"}));

    disk.makeRoom();
    QVERIFY(CheckedSave::save(path, QByteArray(size, 'n'), CheckedSave::Kind::Text, &reason));
    QCOMPARE(readFile(path), QByteArray(size, 'n'));
}

void TestCheckedSave::specialFiles_data()
{
    QTest::addColumn<QString>("kind"); // "fifo", "device", "folder" or "dangling"
    QTest::addColumn<bool>("throughALink");
    QTest::addColumn<QString>("reason"); // empty: saved
    QTest::newRow("a link to a FIFO: the link goes") << "fifo" << true << QString();
    QTest::newRow("a link to a device: the link goes") << "device" << true << QString();
    QTest::newRow("a link to a folder: the link goes") << "folder" << true << QString();
    QTest::newRow("a FIFO in the file's place")
        << "fifo" << false << "file.txt is not a regular file";
    QTest::newRow("a device in the file's place")
        << "device" << false << "file.txt is not a regular file";
    QTest::newRow("a folder in the file's place") << "folder" << false << "file.txt is a folder";
    QTest::newRow("a link into a folder that is not there")
        << "dangling" << true << "No such file or directory";
}

// Puts something other than a regular file at path, or behind a link at path, and saves there. An
// empty reason in the row means that the save must succeed.
void TestCheckedSave::specialFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, throughALink);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath("file.txt");
    // Made here, never the system's own: a save that replaced it harms nothing.
    const QString special = kind == "dangling" ? folder.filePath("gone/file.txt")
                            : throughALink     ? folder.filePath("special")
                                               : path;
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(special));
        // Shows afterwards that the folder was neither emptied nor replaced.
        writeFile(QDir(special).filePath("inside.txt"), "kept");
    } else if (kind != "dangling" && !makeSpecialFile(special, kind)) {
        // qSkip() only records the skip and does not leave the function, so the return has to
        // follow.
        QTest::qSkip("This system or user cannot make that kind of file", __FILE__, __LINE__);
        return;
    }
    if (throughALink)
        QVERIFY(QFile::link(special, path));

    QString why;
    const bool saved = CheckedSave::save(path, "new\n", CheckedSave::Kind::Binary, &why);
    // Compared before the result, so that a failing row shows the reason given and not just true
    // against false.
    QCOMPARE(why, reason);
    QCOMPARE(saved, reason.isEmpty());
    // What was there is there still, as it was.
    if (kind == "folder")
        QCOMPARE(readFile(QDir(special).filePath("inside.txt")), QByteArray("kept"));
    else if (kind != "dangling")
        QVERIFY2(QFileInfo(special).exists() && !QFileInfo(special).isFile(),
                 "the special file was replaced");
    else
        QVERIFY(!QFileInfo::exists(special));
    // Here the link itself gives way to a regular file, unlike a link to a regular file, which
    // writesTheWholeFile() expects to stay.
    if (saved) {
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(readFile(path), QByteArray("new\n"));
    } else {
        // A refused save leaves path as it was: still a link in the dangling row, still no link
        // where the special file stands at path itself.
        QCOMPARE(QFileInfo(path).isSymLink(), throughALink);
    }
}

void TestCheckedSave::stepsAroundTheReplacement_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("saved: the step before, and nothing to undo")
        << "none" << true << QStringList{"before"};
    // Nothing was moved aside yet, so the undo must not run either: it would look for a backup
    // that was never made.
    QTest::newRow("the new file incomplete: no step at all")
        << "full disk" << false << QStringList();
    QTest::newRow("the replacement fails: the step before is undone")
        << "rename" << false << QStringList{"before", "undo"};
}

// Records which steps the save calls, and in what order, while the steps really move the file, so
// that a missing or extra call also shows in the files.
void TestCheckedSave::stepsAroundTheReplacement()
{
    QFETCH(QString, fault);
    QFETCH(bool, saved);
    QFETCH(QStringList, steps);
    QTemporaryDir scratch;
    const QString folder = scratch.filePath("files");
    // Stays null except in the full disk row; the other rows use a plain folder and need no file
    // system of their own.
    std::unique_ptr<FullFileSystem> disk;
    if (fault == "full disk") {
        VANTRELL_SKIP_IF(FullFileSystem::unavailable());
        disk = std::make_unique<FullFileSystem>(folder);
        QVERIFY(disk->mounted());
    }
    const QString path = QDir(folder).filePath("file.txt");
    const QString backup = QDir(folder).filePath("file.txt.bak");
    writeFile(path, "old\n");
    if (disk)
        QVERIFY(disk->fill());

    // As the settings keep a file as the backup: moved aside before, put back when undone.
    QStringList ran;
    CheckedSave::Steps around;
    around.beforeReplacing = [&] {
        ran << "before";
        // A QVERIFY that fails in here leaves only the lambda: the failure is recorded, but the
        // save goes on.
        QVERIFY(QFile::rename(path, backup));
        // A folder that is not empty cannot be renamed onto.
        if (fault == "rename")
            writeFile(QDir(path).filePath("inside.txt"), "in the way");
    };
    around.notReplaced = [&] {
        ran << "undo";
        // The folder in the way has to go first, as QFile::rename() does not replace what already
        // has the new name.
        QVERIFY(QDir(path).removeRecursively());
        QVERIFY(QFile::rename(backup, path));
    };
    QString reason;
    QCOMPARE(CheckedSave::save(path, "new\n", CheckedSave::Kind::Binary, &reason, around), saved);
    QCOMPARE(ran, steps);
    QCOMPARE(readFile(path), saved ? QByteArray("new\n") : QByteArray("old\n"));
    // The backup outlives a successful save only. With the full disk it was never made, and after
    // the failed rename the undo has moved it back.
    QCOMPARE(QFile::exists(backup), saved);
    // The wording depends on which step failed, so the check asks only for some text.
    if (!saved)
        QVERIFY2(reason.size() > 3, qPrintable(reason));
}

// A leftover is the file's own name, a dot and exactly six letters or digits. Each row that is
// kept breaks that rule in one way, such as five characters, seven, or a hyphen among the six.
void TestCheckedSave::leftoversRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    QTest::newRow("Qt's name for a new vantrell.txt") << "vantrell.txt.AbCdEf" << true;
    QTest::newRow("digits and letters") << "vantrell.txt.0a9Z8y" << true;
    QTest::newRow("a backup") << "vantrell.txt.bak" << false;
    QTest::newRow("five letters") << "vantrell.txt.AbCdE" << false;
    QTest::newRow("seven letters") << "vantrell.txt.AbCdEfG" << false;
    QTest::newRow("not a letter or digit") << "vantrell.txt.AbC-Ef" << false;
    QTest::newRow("another file's") << "other.txt.AbCdEf" << false;
    QTest::newRow("another letter case") << "Vantrell.txt.AbCdEf" << false;
    QTest::newRow("no dot") << "vantrell.txtAbCdEf" << false;
    QTest::newRow("the file itself") << "vantrell.txt" << false;
}

void TestCheckedSave::leftoversRemoved()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    QTemporaryDir folder;
    // The content is the same in every row, so only the name can decide what goes.
    writeFile(folder.filePath(name), "#ClassSize 30\n");
    CheckedSave::removeLeftovers(folder.filePath("vantrell.txt"));
    QCOMPARE(QFileInfo::exists(folder.filePath(name)), !removed);

    // A file name without its folder names none: nothing goes from wherever the program runs.
    if (removed) {
        // Put back because the call above has just removed it.
        writeFile(folder.filePath(name), "#ClassSize 30\n");
        // The current folder belongs to the whole process. It is restored before the last check,
        // so that a failure there does not leave later tests in a folder that is being deleted.
        const QString startedIn = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        CheckedSave::removeLeftovers(QStringLiteral("vantrell.txt"));
        QVERIFY(QDir::setCurrent(startedIn));
        QVERIFY(QFileInfo::exists(folder.filePath(name)));
    }
}

VANTRELL_TEST_MAIN(TestCheckedSave)
#include "tst_checkedsave.moc"
