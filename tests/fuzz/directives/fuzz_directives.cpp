// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz target: any bytes as a settings file; what the reader makes of them survives a save and
// a load unchanged
#include "fuzz/fuzzcheck.h"
#include "settings/prefmodule.h"

#include <QBuffer>
#include <cstdint>
#include <vector>

namespace
{

std::vector<qint32> settingValues()
{
    std::vector<qint32> values;
    for (const prefModule::Setting &setting : prefModule::Settings)
        values.push_back(*setting.variable);
    return values;
}

void read(const QByteArray &content)
{
    QBuffer input;
    input.setData(content);
    input.open(QIODevice::ReadOnly);
    prefModule::extractDirectives(input);
    FUZZ_REQUIRE(input.pos() <= prefModule::MaximumReadSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    prefModule::resetToStart();
    read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (size_t i = 1; i < prefModule::gDirectives.size(); ++i) {
        const directiveClass &entry = *prefModule::gDirectives[i];
        FUZZ_REQUIRE(!entry.name.contains(QLatin1Char(' ')));
        FUZZ_REQUIRE(entry.name == entry.name.toLower());
        FUZZ_REQUIRE(!entry.text.contains(QLatin1Char('\n')));
        FUZZ_REQUIRE(!entry.text.contains(QLatin1Char('\r')));
        FUZZ_REQUIRE(entry.name.size() + entry.text.size() < prefModule::MaximumLineSize);
    }
    prefModule::applyDirectives(1);
    const std::vector<qint32> loaded = settingValues();

    const QByteArray saved = prefModule::settingsText();
    prefModule::resetToStart();
    read(saved);
    FUZZ_REQUIRE(prefModule::gDirectives.size() == 1 + std::size(prefModule::Settings));
    FUZZ_REQUIRE(prefModule::applyDirectives(1));
    FUZZ_REQUIRE(settingValues() == loaded);
    FUZZ_REQUIRE(prefModule::settingsText() == saved);
    return 0;
}
