// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz target: any bytes as the update feed; the values read stand between their tags in the
// page, and what the dialog shows of them keeps to its limits
#include "fuzz/fuzzcheck.h"
#include "update/updatefeed.h"

#include <QString>
#include <cstdint>

namespace
{

void checkValue(const QString &page, const QString &name, const QString &value)
{
    if (!value.isEmpty())
        FUZZ_REQUIRE(page.contains(UpdateFeed::startTag(name) + value + UpdateFeed::endTag(name)));
}

void checkShown(const QString &text, qsizetype characters, qsizetype lines)
{
    const QString shown = UpdateFeed::shownText(text, characters, lines);
    if (shown == text) {
        FUZZ_REQUIRE(text.size() <= characters);
        return;
    }
    FUZZ_REQUIRE(shown.endsWith(QChar(0x2026)));
    const QString kept = shown.chopped(1);
    FUZZ_REQUIRE(text.startsWith(kept));
    FUZZ_REQUIRE(kept.size() <= characters);
    FUZZ_REQUIRE(kept.count(QLatin1Char('\n')) < lines);
    FUZZ_REQUIRE(kept.isEmpty() || !kept.back().isHighSurrogate());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const UpdateFeed::Offer offer = UpdateFeed::readFeed(page);
    checkValue(page, QStringLiteral("CurrentVersion"), offer.version);
    checkValue(page, QStringLiteral("Description"), offer.description);
    checkShown(offer.version, UpdateFeed::MaximumShownVersion, 1);
    checkShown(offer.description, UpdateFeed::MaximumShownDescription,
               UpdateFeed::MaximumShownDescriptionLines);
    // A version read out of the page reads the same when written out again.
    if (const std::optional<QVersionNumber> version = UpdateFeed::offeredVersion(offer.version))
        FUZZ_REQUIRE(UpdateFeed::offeredVersion(version->toString()) == version);
    return 0;
}
