// SPDX-License-Identifier: GPL-3.0-or-later
// the update feed read by plain text search, the version check, and the texts the check shows
#include "update/updatefeed.h"

#include <QCoreApplication>
#include <QStringList>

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

std::optional<QVersionNumber> offeredVersion(const QString &text)
{
    const QString version = text.trimmed();
    // QVersionNumber alone would take a sign, white space after a dot, or other digits than
    // 0 to 9 and leave a suffix: only what the maker's release is named by passes here.
    const QStringList fields = version.split(QLatin1Char('.'));
    for (const QString &field : fields) {
        if (field.isEmpty())
            return std::nullopt;
        for (const QChar c : field) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
    }
    qsizetype suffix = 0;
    const QVersionNumber number = QVersionNumber::fromString(version, &suffix);
    // A field too large for a number ends the reading early.
    if (number.isNull() || suffix != version.size())
        return std::nullopt;
    return number;
}

bool isNewerVersion(const QVersionNumber &offered, const QVersionNumber &running)
{
    // Qt orders 2.1.0 after 2.1, a longer version after its beginning.
    return QVersionNumber::compare(offered.normalized(), running.normalized()) > 0;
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
