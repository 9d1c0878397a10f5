// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz target: any running version against any offered version text
#include "fuzz/fuzzcheck.h"
#include "update/updatefeed.h"

#include <QString>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    int running[3] = {0, 0, 0};
    if (size < sizeof running)
        return 0;
    std::memcpy(running, data, sizeof running);
    const QString offered = QString::fromUtf8(reinterpret_cast<const char *>(data) + sizeof running,
                                              qsizetype(size - sizeof running));
    const auto [major, minor, bug] = running;

    const bool current = UpdateFeed::isCurrentVersion(offered, major, minor, bug);
    // Fields are read as unsigned numbers: a running field below 0 is never offered.
    if (current)
        FUZZ_REQUIRE(major >= 0 && minor >= 0 && bug >= 0);
    // What follows the third field is not looked at.
    if (offered.count(QLatin1Char('.')) >= 2)
        FUZZ_REQUIRE(UpdateFeed::isCurrentVersion(offered + QStringLiteral(".7"), major, minor,
                                                  bug) == current);
    // The running version written out is current.
    if (major >= 0 && minor >= 0 && bug >= 0)
        FUZZ_REQUIRE(UpdateFeed::isCurrentVersion(
            QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(bug), major, minor, bug));
    return 0;
}
