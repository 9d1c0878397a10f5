// SPDX-License-Identifier: GPL-3.0-or-later
// the update feed read by plain text search, the version check, and the texts the check shows
#pragma once

#include <QString>
#include <QVersionNumber>
#include <optional>

namespace UpdateFeed
{

// A feed larger than this is not a feed: the transfer is abandoned.
inline constexpr qint64 MaximumFeedSize = 1024 * 1024;
// The code a check reports for an answer that is no feed, too large or holding none: Qt's
// number for content it cannot make sense of (QNetworkReply::UnknownContentError).
inline constexpr int NotAFeedError = 299;

QString startTag(const QString &name);
QString endTag(const QString &name);

// The text between the first start tag of name and the end tag that follows it, untrimmed;
// empty when either tag is missing.
QString returnValue(const QString &page, const QString &name);

struct Offer {
    QString version;
    QString description;
    bool free = false;
};

Offer readFeed(const QString &page);

// The version a feed's CurrentVersion text names: the text without the white space around it
// (a feed written out by an XML tool puts the value on a line of its own), read whole as
// dotted decimal numbers. Nothing when the text is no such version ("v2.1.0", "2.2.0beta", an
// entity left unexpanded, nothing at all).
std::optional<QVersionNumber> offeredVersion(const QString &text);

// Whether offered is a later version than running, field by field as numbers; a missing field
// counts as 0, so that 2.1 and 2.1.0.0 are 2.1.0.
bool isNewerVersion(const QVersionNumber &offered, const QVersionNumber &running);

// As much of the feed's texts as the upgrade dialog shows: what a person reads, and no more
// than a dialog can show at once.
inline constexpr qsizetype MaximumShownVersion = 64;
inline constexpr qsizetype MaximumShownDescription = 2000;
inline constexpr qsizetype MaximumShownDescriptionLines = 30;

// The first maximumCharacters characters and maximumLines lines of text, with "…" in place
// of what is left out.
QString shownText(const QString &text, qsizetype maximumCharacters, qsizetype maximumLines);

QString upgradeMessage(const QString &offeredVersion, const QString &runningShortVersion,
                       bool free);
QString communicationErrorMessage(int code);

} // namespace UpdateFeed
