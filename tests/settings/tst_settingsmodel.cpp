// SPDX-License-Identifier: GPL-3.0-or-later
// the settings object: changes kept in range, values taken as read, and each change announced
#include "settings/settingsmodel.h"

#include "support/fakeseams.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QVector>
#include <limits>

// The key columns of the data tables pass through Qt's meta-type system, in addColumn and again in
// QFETCH; this makes the type known to it.
Q_DECLARE_METATYPE(Settings::Key)

namespace
{

// The changes the settings announce, each with the value the setting had when it was told.
struct Announcements {
    // Both lists grow in the same handler, so entry i of values belongs to entry i of keys.
    QVector<Settings::Key> keys;
    QVector<qint32> values;

    // Listening starts here: a change made before the object is built is not recorded, so a test
    // sets its starting values first.
    Announcements()
    {
        // The handler asks the model for the value while the signal is being sent, so a signal
        // sent before the new value is stored would record the old one.
        QObject::connect(&Settings::model(), &SettingsModel::changed, &m_context,
                         [this](Settings::Key key) {
                             keys << key;
                             values << Settings::model().value(key);
                         });
    }

private:
    // Receiver of the connection. Its end cuts the connection, and as the last member it goes
    // first, before the lists the handler writes to. Being a QObject, it also keeps the struct
    // from being copied, which would leave the captured "this" pointing at another object.
    QObject m_context;
};

} // namespace

// The value checks compare untouched settings with 0, so every test and row counts on starting
// with all settings at their start values.
class TestSettingsModel : public VantrellTest
{
    Q_OBJECT
private slots:
    void setKeepsChangesInRange_data();
    void setKeepsChangesInRange();
    void setAsReadTakesAnyValue_data();
    void setAsReadTakesAnyValue();
    void readsThroughTheSettingsNames();
    void loadingAnnouncesWhatChanged();
};

// The rows together describe one rule: a change is held between the lowest and highest value, but
// a current value outside that range widens it on its own side. Class size runs from 25 to 99.
// From 120, 119 is accepted and 130 stays at 120, while 10 lands on 25.
void TestSettingsModel::setKeepsChangesInRange_data()
{
    QTest::addColumn<Settings::Key>("key");
    QTest::addColumn<int>("before"); // taken as read
    // Wider than the stored 32 bits, so that a row can ask for a value no setting can hold.
    QTest::addColumn<qint64>("wanted");
    QTest::addColumn<int>("expected");

    const Settings::Key classSize = Settings::Key::ClassSize;
    QTest::newRow("class size: one up") << classSize << 42 << qint64(43) << 43;
    QTest::newRow("class size: to its highest") << classSize << 42 << qint64(99) << 99;
    QTest::newRow("class size: above its highest") << classSize << 42 << qint64(100) << 99;
    QTest::newRow("class size: below its lowest") << classSize << 42 << qint64(10) << 25;
    QTest::newRow("class size: up from its highest") << classSize << 99 << qint64(100) << 99;
    QTest::newRow("class size: the same") << classSize << 42 << qint64(42) << 42;
    QTest::newRow("loaded 120: down towards the range") << classSize << 120 << qint64(119) << 119;
    QTest::newRow("loaded 120: ten down") << classSize << 120 << qint64(110) << 110;
    QTest::newRow("loaded 120: no further up") << classSize << 120 << qint64(130) << 120;
    QTest::newRow("loaded 120: down past the range") << classSize << 120 << qint64(10) << 25;
    QTest::newRow("loaded 10: no further down") << classSize << 10 << qint64(0) << 10;
    QTest::newRow("loaded 10: up towards the range") << classSize << 10 << qint64(11) << 11;
    QTest::newRow("loaded 10: up past the range") << classSize << 10 << qint64(200) << 99;
    // The row below widens this to 64 bits before adding 1. Added in 32 bits, the sum would
    // overflow before it reached set().
    const qint32 most = std::numeric_limits<qint32>::max();
    QTest::newRow("loaded 32-bit limit: a step beyond it")
        << classSize << most << qint64(most) + 1 << most;
    QTest::newRow("batch size: 60") << Settings::Key::BatchSize << 1 << qint64(60) << 60;
    QTest::newRow("batch size: 61") << Settings::Key::BatchSize << 1 << qint64(61) << 60;
    QTest::newRow("batch size: loaded 100, chosen 5")
        << Settings::Key::BatchSize << 100 << qint64(5) << 5;
    QTest::newRow("speak numbers: on") << Settings::Key::SpeakNumbers << 0 << qint64(1) << 1;
    QTest::newRow("speak numbers: 2") << Settings::Key::SpeakNumbers << 0 << qint64(2) << 1;
    QTest::newRow("speak numbers: loaded 7, off")
        << Settings::Key::SpeakNumbers << 7 << qint64(0) << 0;
}

void TestSettingsModel::setKeepsChangesInRange()
{
    QFETCH(Settings::Key, key);
    QFETCH(int, before);
    QFETCH(qint64, wanted);
    QFETCH(int, expected);
    SettingsModel &settings = Settings::model();
    // setAsRead() and not set(), because many rows start outside the range and set() would pull
    // such a value in.
    settings.setAsRead(key, before);
    QCOMPARE(settings.value(key), before);

    // Built after the starting value is in place, so only the call to set() can be recorded.
    Announcements told;
    settings.set(key, wanted);
    QCOMPARE(settings.value(key), expected);
    // One announcement for a change, none for a value left as it was.
    if (expected == before) {
        QCOMPARE(told.keys, QVector<Settings::Key>());
    } else {
        // Comparing whole lists also fails when the change is announced twice or under another
        // key.
        QCOMPARE(told.keys, QVector<Settings::Key>{key});
        QCOMPARE(told.values, QVector<qint32>{expected});
    }
    // The other settings are not touched.
    for (const Settings::Setting &setting : Settings::Table)
        if (setting.key != key)
            QCOMPARE(settings.value(setting.key), 0);
}

// The same class size range of 25 to 99 applies here, yet 120 and -3 must come through unaltered.
void TestSettingsModel::setAsReadTakesAnyValue_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("in range") << 30;
    QTest::newRow("above the range") << 120;
    QTest::newRow("below the range") << -3;
    QTest::newRow("the 32-bit limit") << int(std::numeric_limits<qint32>::max());
}

void TestSettingsModel::setAsReadTakesAnyValue()
{
    QFETCH(int, value);
    Announcements told;
    Settings::model().setAsRead(Settings::Key::ClassSize, value);
    QCOMPARE(Settings::ClassSize, value);
    QCOMPARE(told.keys, QVector<Settings::Key>{Settings::Key::ClassSize});
    QCOMPARE(told.values, QVector<qint32>{value});
    // The same value again is no change.
    Settings::model().setAsRead(Settings::Key::ClassSize, value);
    // Still the one entry from the first call: the second found the value already there.
    QCOMPARE(told.keys.size(), 1);
}

void TestSettingsModel::readsThroughTheSettingsNames()
{
    // Settings::ClassSize and the others read the values the object holds, at once.
    const qint32 *const names[] = {&Settings::ClassSize, &Settings::BatchSize,
                                   &Settings::SpeakNumbers, &Settings::Pattern,
                                   &Settings::AutoCallInterval};
    // Guards the index below: with a setting in the table but not in names, the loop would read
    // past the array. The names must also stand in the table's order, since they are paired by
    // position.
    QCOMPARE(std::size(names), std::size(Settings::Table));
    int index = 0;
    for (const Settings::Setting &setting : Settings::Table) {
        // The highest value is in range, so set() must store it exactly.
        Settings::model().set(setting.key, setting.highest);
        QCOMPARE(*names[index], setting.highest);
        QCOMPARE(Settings::model().value(setting.key), setting.highest);
        ++index;
    }
}

// Runs a whole load and a whole reset under one listener, so the lists show the order of the
// announcements as well as their number.
void TestSettingsModel::loadingAnnouncesWhatChanged()
{
    TempFolders folders;
    // These starting values decide what loading may announce: 42 differs from the file, 5 equals
    // it, and 10 has to equal the default, as the file does not mention that setting.
    Settings::model().setAsRead(Settings::Key::ClassSize, 42);
    Settings::model().setAsRead(Settings::Key::BatchSize, 5);
    Settings::model().setAsRead(Settings::Key::AutoCallInterval, 10);
    writeFile(Settings::settingsFilePath(folders), "#ClassSize 120\n#BatchSize 5\n");

    Announcements told;
    Settings::loadPrefs(folders);
    // The class size as read, out of range; the batch size as it was; the others at their
    // defaults, as they were.
    QCOMPARE(told.keys, QVector<Settings::Key>{Settings::Key::ClassSize});
    QCOMPARE(told.values, QVector<qint32>{120});

    // Back to the state at start: each setting that was not 0 says so.
    Settings::resetToStart();
    // The first entry is left from loading; the other three come from the reset, in this order.
    // SpeakNumbers and Pattern were 0 already and stay silent.
    QCOMPARE(told.keys,
             (QVector<Settings::Key>{Settings::Key::ClassSize, Settings::Key::ClassSize,
                                     Settings::Key::BatchSize, Settings::Key::AutoCallInterval}));
    QCOMPARE(told.values, (QVector<qint32>{120, 0, 0, 0}));
}

VANTRELL_TEST_MAIN(TestSettingsModel)
#include "tst_settingsmodel.moc"
