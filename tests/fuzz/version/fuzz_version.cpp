// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz target: any running version against any offered version text
#include "fuzz/fuzzcheck.h"
#include "update/updatefeed.h"

#include <QString>
#include <cstdint>
#include <cstring>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    int fields[3] = {0, 0, 0};
    if (size < sizeof fields)
        return 0;
    std::memcpy(fields, data, sizeof fields);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data) + sizeof fields,
                                           qsizetype(size - sizeof fields));
    // A running version is the build's, never below 0.
    for (int &field : fields)
        field = field == std::numeric_limits<int>::min() ? 0 : qAbs(field);
    const QVersionNumber running(fields[0], fields[1], fields[2]);

    // The running version written out is a version, and never newer than itself.
    const std::optional<QVersionNumber> written = UpdateFeed::offeredVersion(running.toString());
    FUZZ_REQUIRE(written && *written == running);
    FUZZ_REQUIRE(!UpdateFeed::isNewerVersion(running, running));

    const std::optional<QVersionNumber> offered = UpdateFeed::offeredVersion(text);
    // White space around the text changes nothing.
    const std::optional<QVersionNumber> spaced =
        UpdateFeed::offeredVersion(QStringLiteral("\n  ") + text + QStringLiteral(" \t"));
    FUZZ_REQUIRE(spaced == offered);
    if (!offered)
        return 0;
    // A version is dotted decimal numbers and nothing else.
    for (const QChar c : text.trimmed())
        FUZZ_REQUIRE(c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')));
    FUZZ_REQUIRE(!offered->isNull());
    // Newer is an order: never both ways, and a field of 0 more changes nothing.
    const bool newer = UpdateFeed::isNewerVersion(*offered, running);
    FUZZ_REQUIRE(!(newer && UpdateFeed::isNewerVersion(running, *offered)));
    const std::optional<QVersionNumber> longer =
        UpdateFeed::offeredVersion(text.trimmed() + QStringLiteral(".0"));
    FUZZ_REQUIRE(longer && UpdateFeed::isNewerVersion(*longer, running) == newer);
    // A field of 1 more is newer than the version it extends.
    const std::optional<QVersionNumber> next =
        UpdateFeed::offeredVersion(text.trimmed() + QStringLiteral(".1"));
    FUZZ_REQUIRE(next && UpdateFeed::isNewerVersion(*next, *offered));
    return 0;
}
