// the settings file: the directive reader, reading numbers, loading and saving the two settings
#include "settings/prefmodule.h"

#include "support/fakeseams.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>

namespace
{

// Creates the parent folders first, then replaces whatever the file held; the file is closed when
// the function returns, so the reader under test sees the whole content. A failed QVERIFY in a
// helper records the failure but leaves only the helper, so the calling test still runs on to its
// own checks.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as empty, just like one with nothing in it. The comparisons
// here expect some content, so either case fails them.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The directives the reader added, as "name=text" with brackets so spaces show.
QStringList readDirectives()
{
    QStringList found;
    // Starts at 1 because slot 0 holds no directive and must not be dereferenced. Both texts go
    // into one arg() call, so a percent sign in a name or value is not taken for a placeholder.
    for (size_t i = 1; i < prefModule::gDirectives.size(); ++i)
        found << QStringLiteral("[%1]=[%2]")
                     .arg(prefModule::gDirectives[i]->name, prefModule::gDirectives[i]->text);
    return found;
}

} // namespace

// The tests share prefModule's variables: the directive list and the settings themselves. A test
// that reads settings back therefore overwrites them between saving and loading, or it would only
// see the values it had set itself.
class TestPrefModule : public VantrellTest
{
    Q_OBJECT
private slots:

    void directives_data();
    void directives();
    void missingFileReadsNothing();
    void slotZeroStaysEmpty();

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
};

// The rows fix the grammar: a line starting with # is split at its first space into a name,
// lower-cased, and a value, kept as written. A # line without a space and a line starting with an
// apostrophe are passed over; a line starting with anything else, or a blank one, ends the
// reading.
void TestPrefModule::directives_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("one directive, lower-cased name")
        << QByteArray("#ClassSize 42\n") << QStringList{"[classsize]=[42]"};
    // Only the first space separates, so the value is " 42" with its space; readNumber later skips
    // leading spaces.
    QTest::newRow("two spaces keep the second in the value")
        << QByteArray("#ClassSize  42\n") << QStringList{"[classsize]=[ 42]"};
    QTest::newRow("trailing spaces stay")
        << QByteArray("#BatchSize 5  \n") << QStringList{"[batchsize]=[5  ]"};
    QTest::newRow("value keeps its spaces and case")
        << QByteArray("#Title Bingo Day Two\n") << QStringList{"[title]=[Bingo Day Two]"};
    QTest::newRow("no space: skipped, reading goes on")
        << QByteArray("#BatchSize\n#ClassSize 30\n") << QStringList{"[classsize]=[30]"};
    // The first line holds no space at all, so it is skipped like a bare name and #BatchSize is
    // still read.
    QTest::newRow("tab is no separator")
        << QByteArray("#ClassSize\t30\n#BatchSize 5\n") << QStringList{"[batchsize]=[5]"};
    // The space right after the marker gives a name of no length, and the directive is still kept.
    QTest::newRow("empty name") << QByteArray("# 42\n") << QStringList{"[]=[42]"};
    QTest::newRow("empty value") << QByteArray("#ClassSize \n") << QStringList{"[classsize]=[]"};
    QTest::newRow("comment that looks like a directive")
        << QByteArray("'#ClassSize 99\n#BatchSize 5\n") << QStringList{"[batchsize]=[5]"};
    QTest::newRow("blank line ends the directives")
        << QByteArray("#ClassSize 30\n\n#BatchSize 5\n") << QStringList{"[classsize]=[30]"};
    QTest::newRow("leading space ends the directives")
        << QByteArray(" #ClassSize 30\n#BatchSize 5\n") << QStringList();
    QTest::newRow("first line without marker")
        << QByteArray("ClassSize 42\n#BatchSize 5\n") << QStringList();
    // Both spellings give the same name, and both entries stay in file order; choosing between
    // them is left to loadPrefs.
    QTest::newRow("names in any letter case") << QByteArray("#CLASSSIZE 1\n#classsize 2\n")
                                              << QStringList{"[classsize]=[1]", "[classsize]=[2]"};
    QTest::newRow("repeated names all kept") << QByteArray("#ClassSize 30\n#ClassSize 31\n")
                                             << QStringList{"[classsize]=[30]", "[classsize]=[31]"};
    QTest::newRow("CR line ends") << QByteArray("#ClassSize 30\r#BatchSize 5\r")
                                  << QStringList{"[classsize]=[30]", "[batchsize]=[5]"};
    // CR and LF must count as one line end here. Taken as two, they would put a blank line after
    // #ClassSize 30, which would end the directives before #BatchSize.
    QTest::newRow("CRLF line ends") << QByteArray("#ClassSize 30\r\n#BatchSize 5\r\n")
                                    << QStringList{"[classsize]=[30]", "[batchsize]=[5]"};
    QTest::newRow("no line end after the last line")
        << QByteArray("#ClassSize 30\n#BatchSize 5")
        << QStringList{"[classsize]=[30]", "[batchsize]=[5]"};
}

// extractDirectives adds to the list and does not clear it, so the comparison holds only if the
// list has nothing but its empty slot when a row starts.
void TestPrefModule::directives()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    TempFolders folders;
    const QString path = QDir(folders.root.path()).filePath("settings.txt");
    writeFile(path, content);

    // A file that can be read counts as success even when it yields no directive, as the empty
    // file does.
    QVERIFY(prefModule::extractDirectives(path));
    QCOMPARE(readDirectives(), expected);
}

void TestPrefModule::missingFileReadsNothing()
{
    TempFolders folders;
    QVERIFY(!prefModule::extractDirectives(std::nullopt));
    QVERIFY(!prefModule::extractDirectives(QDir(folders.root.path()).filePath("absent.txt")));
    // A folder is no text file either.
    QVERIFY(!prefModule::extractDirectives(folders.root.path()));
    // The failed reads added nothing: only the empty slot is left.
    QCOMPARE(prefModule::gDirectives.size(), size_t(1));
}

void TestPrefModule::slotZeroStaysEmpty()
{
    TempFolders folders;
    const QString path = QDir(folders.root.path()).filePath("settings.txt");
    writeFile(path, "#ClassSize 30\n");
    QVERIFY(prefModule::extractDirectives(path));
    // Reading the same file again appends its directive a second time: the empty slot plus one
    // entry from each read makes 3.
    QVERIFY(prefModule::extractDirectives(path));
    QCOMPARE(prefModule::gDirectives.size(), size_t(3));
    QVERIFY(!prefModule::gDirectives[0]);
}

void TestPrefModule::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("trailing letters") << "30abc" << 30;
    // Reading stops at the point without rounding, so 30.6 gives 30 and not 31.
    QTest::newRow("fraction is cut") << "30.6" << 30;
    QTest::newRow("leading spaces skipped") << "  30" << 30;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("beyond 32 bits saturates") << "99999999999" << 2147483647;
    // The lowest int is written as a subtraction because 2147483648, before its minus sign is
    // applied, does not fit in an int.
    QTest::newRow("below 32 bits saturates") << "-99999999999" << int(-2147483647 - 1);
    QTest::newRow("leading zeros") << "007" << 7;
}

void TestPrefModule::readNumber()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(prefModule::readNumber(text), expected);
}

void TestPrefModule::load_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<int>("classSize");
    QTest::addColumn<int>("batchSize");

    QTest::newRow("no file: defaults") << QByteArray() << 42 << 1;
    QTest::newRow("as written") << QByteArray("#ClassSize 30\n#BatchSize 10\n") << 30 << 10;
    QTest::newRow("lower-case names") << QByteArray("#classsize 30\n#batchsize 10\n") << 30 << 10;
    QTest::newRow("upper-case names") << QByteArray("#CLASSSIZE 30\n#BATCHSIZE 10\n") << 30 << 10;
    // The list holds 30 and then 31 for the same name, and the last one decides.
    QTest::newRow("later value wins")
        << QByteArray("#ClassSize 30\n#ClassSize 31\n#BatchSize 5\n") << 31 << 5;
    QTest::newRow("trailing text") << QByteArray("#ClassSize 30abc\n#BatchSize 5\n") << 30 << 5;
    // Loading does not hold values to a range: 120 arrives as 120.
    QTest::newRow("out of range taken as read")
        << QByteArray("#ClassSize 120\n#BatchSize 7\n") << 120 << 7;
    QTest::newRow("missing batch size takes its default")
        << QByteArray("#ClassSize 30\n") << 30 << 1;
    // The blank first line ends the directives before either is reached, so both settings take
    // their defaults, 42 and 1, although the file names others.
    QTest::newRow("first line ends the directives: defaults")
        << QByteArray("\n#ClassSize 30\n#BatchSize 5\n") << 42 << 1;
    // An unknown name is ignored, and the two settings may come in either order.
    QTest::newRow("comments and other names") << QByteArray("'saved by hand\n#Colour red\n"
                                                            "#BatchSize 20\n#ClassSize 25\n")
                                              << 25 << 20;
}

void TestPrefModule::load()
{
    QFETCH(QByteArray, content);
    QFETCH(int, classSize);
    QFETCH(int, batchSize);
    TempFolders folders;
    if (!content.isEmpty())
        writeFile(prefModule::settingsFilePath(folders), content);

    prefModule::loadPrefs(folders);
    QCOMPARE(prefModule::ClassSize, classSize);
    QCOMPARE(prefModule::BatchSize, batchSize);
}

void TestPrefModule::savedFileReadsBack_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<int>("batchSize");
    QTest::newRow("defaults") << 42 << 1;
    QTest::newRow("30 and 10") << 30 << 10;
    QTest::newRow("negative") << -3 << 60;
}

void TestPrefModule::savedFileReadsBack()
{
    QFETCH(int, classSize);
    QFETCH(int, batchSize);
    TempFolders folders;
    prefModule::ClassSize = classSize;
    prefModule::BatchSize = batchSize;
    QVERIFY(prefModule::savePrefs(folders));

    // savePrefs writes every setting in the table, so SpeakNumbers appears although this test
    // never sets it, and it must be 0 beforehand. A new table entry lengthens this text and the
    // one in saveCreatesPreferencesFolder.
    const QByteArray expected = "#ClassSize " + QByteArray::number(classSize) + "\n#BatchSize " +
                                QByteArray::number(batchSize) + "\n#SpeakNumbers 0\n";
    QCOMPARE(readFile(prefModule::settingsFilePath(folders)), expected);

    // Without this, a loadPrefs that did nothing would pass.
    prefModule::ClassSize = prefModule::BatchSize = 0;
    prefModule::loadPrefs(folders);
    QCOMPARE(prefModule::ClassSize, classSize);
    QCOMPARE(prefModule::BatchSize, batchSize);
}

void TestPrefModule::everySettingRoundTrips_data()
{
    // How each setting's value is chosen from its table entry; the index keeps values apart.
    QTest::addColumn<int>("rule");
    QTest::newRow("each at its default") << 0;
    QTest::newRow("each at the low end of its range") << 1;
    QTest::newRow("each at the high end of its range") << 2;
    QTest::newRow("each beyond its range, as a hand-edited file may hold") << 3;
}

void TestPrefModule::everySettingRoundTrips()
{
    QFETCH(int, rule);
    TempFolders folders;
    QVector<qint32> values;
    QByteArray expected;
    int index = 0;
    for (const prefModule::Setting &setting : prefModule::Settings) {
        // Under the last rule the values run -1000, -1001 and so on, so two settings swapped in
        // saving or loading show up even where their defaults or limits are equal.
        const qint32 value = rule == 0   ? setting.defaultValue
                             : rule == 1 ? setting.lowest
                             : rule == 2 ? setting.highest
                                         : -1000 - index;
        *setting.variable = value;
        values << value;
        expected += "#" + QByteArray(setting.directive) + " " + QByteArray::number(value) + "\n";
        ++index;
    }
    QVERIFY(prefModule::savePrefs(folders));
    QCOMPARE(readFile(prefModule::settingsFilePath(folders)), expected);

    // Sets every variable to 0, as the loop below checks, so the values found after loading come
    // from the file.
    prefModule::resetToStart();
    for (const prefModule::Setting &setting : prefModule::Settings)
        QCOMPARE(*setting.variable, 0);
    prefModule::loadPrefs(folders);
    index = 0;
    for (const prefModule::Setting &setting : prefModule::Settings)
        QCOMPARE(*setting.variable, values.at(index++));
}

// The rows come from the table itself, so a setting added there is tested without a change here.
void TestPrefModule::missingDirectiveTakesItsDefault_data()
{
    QTest::addColumn<int>("missing"); // index into the table
    int index = 0;
    for (const prefModule::Setting &setting : prefModule::Settings)
        QTest::newRow(setting.directive) << index++;
}

void TestPrefModule::missingDirectiveTakesItsDefault()
{
    QFETCH(int, missing);
    TempFolders folders;
    QByteArray content;
    int index = 0;
    for (const prefModule::Setting &setting : prefModule::Settings) {
        if (index++ != missing)
            content += "#" + QByteArray(setting.directive) + " " +
                       QByteArray::number(setting.defaultValue + 7) + "\n";
    }
    writeFile(prefModule::settingsFilePath(folders), content);

    prefModule::loadPrefs(folders);
    index = 0;
    for (const prefModule::Setting &setting : prefModule::Settings) {
        // Settings in the file are 7 above their default, so a default cannot pass for a value
        // read. With ClassSize missing, it must be 42 while BatchSize must be 8.
        const qint32 expected = setting.defaultValue + (index++ == missing ? 0 : 7);
        QVERIFY2(*setting.variable == expected, setting.directive);
    }
}

void TestPrefModule::saveCreatesPreferencesFolder()
{
    TempFolders folders;
    // No level of this path exists yet, so savePrefs has to make all three folders before it can
    // write.
    folders.preferences = QDir(folders.root.path()).filePath("not/yet/there");
    prefModule::ClassSize = 50;
    prefModule::BatchSize = 5;
    QVERIFY(prefModule::savePrefs(folders));
    QCOMPARE(readFile(prefModule::settingsFilePath(folders)),
             QByteArray("#ClassSize 50\n#BatchSize 5\n#SpeakNumbers 0\n"));
}

void TestPrefModule::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("settings name taken by a folder") << "folder";
    QTest::newRow("preferences folder under a regular file") << "file";
}

void TestPrefModule::failedSaveKeepsOldFile()
{
    QFETCH(QString, fault);
    TempFolders folders;
    prefModule::ClassSize = 77;
    prefModule::BatchSize = 20;
    QString keptPath;
    if (fault == "folder") {
        // Root may write anywhere; a folder in the file's place stops even root.
        QVERIFY(QDir().mkpath(prefModule::settingsFilePath(folders)));
        // Keeps the folder from being empty and gives the test something to miss if a save cleared
        // the folder away to make room.
        writeFile(QDir(prefModule::settingsFilePath(folders)).filePath("inside.txt"), "kept");
        keptPath = QDir(prefModule::settingsFilePath(folders)).filePath("inside.txt");
    } else {
        keptPath = QDir(folders.root.path()).filePath("plain");
        writeFile(keptPath, "kept");
        // A folder cannot be made beneath a regular file, so the save fails before there is a
        // place to write.
        folders.preferences = QDir(keptPath).filePath("prefs");
    }

    // Taken after ClassSize and BatchSize were changed, so 77 and 20 are among the values that
    // must survive the failed save.
    QVector<qint32> before;
    for (const prefModule::Setting &setting : prefModule::Settings)
        before << *setting.variable;
    QVERIFY(!prefModule::savePrefs(folders));
    QCOMPARE(readFile(keptPath), QByteArray("kept"));
    // The choices stay in memory: a later save may still keep them.
    int index = 0;
    for (const prefModule::Setting &setting : prefModule::Settings)
        QCOMPARE(*setting.variable, before.at(index++));
    // No settings file may be left behind: the path is still a folder in one case and cannot exist
    // in the other.
    QVERIFY(prefModule::extractDirectives(prefModule::settingsFilePath(folders)) == false);
}

VANTRELL_TEST_MAIN(TestPrefModule)
#include "tst_prefmodule.moc"
