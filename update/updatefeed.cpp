// SPDX-License-Identifier: GPL-3.0-or-later
// the update feed read by plain text search, the version check, and the texts the check shows
#include "update/updatefeed.h"

#include <QCoreApplication>
#include <limits>

namespace UpdateFeed
{

QString startTag(const QString &name)
{
    return QLatin1Char('<') + name + QLatin1Char('>');
}

QString endTag(const QString &name)
{
    return QLatin1String("</") + name + QLatin1Char('>');
}

QString returnValue(const QString &page, const QString &name)
{
    const QString start = startTag(name);
    const qsizetype found = page.indexOf(start);
    if (found < 0)
        return {};
    const qsizetype valueStart = found + start.size();
    const qsizetype valueEnd = page.indexOf(endTag(name), valueStart);
    if (valueEnd < 0)
        return {};
    return page.mid(valueStart, valueEnd - valueStart);
}

Offer readFeed(const QString &page)
{
    Offer offer;
    offer.version = returnValue(page, QStringLiteral("CurrentVersion"));
    offer.description = returnValue(page, QStringLiteral("Description"));
    offer.free = returnValue(page, QStringLiteral("Free"))
                     .compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
    return offer;
}

namespace
{

// The digits a field begins with, as a number; a number too large for any version field
// stays above every int, so that it never equals one.
qint64 leadingNumber(const QString &field)
{
    constexpr qint64 beyond = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (const QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = qMin(beyond, value * 10 + (c.unicode() - '0'));
    }
    return value;
}

} // namespace

bool isCurrentVersion(const QString &offered, int major, int minor, int bug)
{
    const int running[] = {major, minor, bug};
    for (int field = 0; field < 3; ++field) {
        const QString text = offered.section(QLatin1Char('.'), field, field);
        if (leadingNumber(text) != running[field])
            return false;
    }
    return true;
}

QString shownText(const QString &text, qsizetype maximumCharacters, qsizetype maximumLines)
{
    qsizetype end = qMin(text.size(), maximumCharacters);
    qsizetype lineEnd = -1;
    for (qsizetype lines = 0; lines < maximumLines; ++lines) {
        lineEnd = text.indexOf(QLatin1Char('\n'), lineEnd + 1);
        if (lineEnd < 0 || lineEnd >= end)
            break;
        // A line end that closes the text opens no further line.
        if (lines + 1 == maximumLines && lineEnd + 1 < text.size())
            end = lineEnd;
    }
    if (end == text.size())
        return text;
    // Half a character pair would show as a stray mark.
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + QChar(0x2026);
}

QString upgradeMessage(const QString &offeredVersion, const QString &runningShortVersion, bool free)
{
    // Whole sentences, so that a translation may order them as its language needs; both
    // versions at once, so that a "%2" in the feed's version text stays as it is.
    const QString message =
        free ? QCoreApplication::translate("UpdateFeed",
                                           "Version %1 is now available. (You are using version "
                                           "%2.) This is a free upgrade. Would you like to "
                                           "automatically download this update (using your web "
                                           "browser)?")
             : QCoreApplication::translate("UpdateFeed",
                                           "Version %1 is now available. (You are using version "
                                           "%2.) This is a paid upgrade. Would you like to "
                                           "automatically download the trial version (using "
                                           "your web browser)?");
    return message.arg(offeredVersion, runningShortVersion);
}

QString communicationErrorMessage(int code)
{
    return QCoreApplication::translate("UpdateFeed",
                                       "There was a communication error with the website. Please "
                                       "try again later. (Code: %1)")
        .arg(code);
}

} // namespace UpdateFeed
