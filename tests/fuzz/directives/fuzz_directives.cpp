// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz target: any bytes as a settings file; what the reader makes of them survives a save and
// a load unchanged
#include "fuzz/fuzzcheck.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"

#include <QBuffer>
#include <cstdint>
#include <vector>

namespace
{

// Loads the input into the shared Settings state, checks the shape of each directive, applies them
// and takes a snapshot of the model. It then saves, resets, reads the saved text back and
// compares. Snapshots follow the order of Settings::Table, so two of them compare element by
// element.
std::vector<qint32> settingValues()
{
    std::vector<qint32> values;
    for (const Settings::Setting &setting : Settings::Table)
        values.push_back(Settings::model().value(setting.key));
    return values;
}

void read(const QByteArray &content)
{
    QBuffer input;
    input.setData(content);
    input.open(QIODevice::ReadOnly);
    Settings::extractDirectives(input);
    // The position shows how much was consumed, so longer input must be left partly unread.
    FUZZ_REQUIRE(input.pos() <= Settings::MaximumReadSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Settings::resetToStart();
    read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (size_t i = 0; i < Settings::gDirectives.size(); ++i) {
        const Directive &entry = *Settings::gDirectives[i];
        FUZZ_REQUIRE(!entry.name.contains(QLatin1Char(' ')));
        FUZZ_REQUIRE(entry.name == entry.name.toLower());
        FUZZ_REQUIRE(!entry.text.contains(QLatin1Char('\n')));
        FUZZ_REQUIRE(!entry.text.contains(QLatin1Char('\r')));
        FUZZ_REQUIRE(entry.name.size() + entry.text.size() < Settings::MaximumLineSize);
    }
    // The result is ignored because arbitrary bytes may not apply; the saved text below has to.
    Settings::applyDirectives(0);
    const std::vector<qint32> loaded = settingValues();

    const QByteArray saved = Settings::settingsText();
    // Without this reset, values left from the first load would hide a setting missing from the
    // saved text.
    Settings::resetToStart();
    read(saved);
    FUZZ_REQUIRE(Settings::gDirectives.size() == std::size(Settings::Table));
    FUZZ_REQUIRE(Settings::applyDirectives(0));
    FUZZ_REQUIRE(settingValues() == loaded);
    FUZZ_REQUIRE(Settings::settingsText() == saved);
    return 0;
}
