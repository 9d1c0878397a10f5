// SPDX-License-Identifier: GPL-3.0-or-later
// fonts asked for by name, the way every window and printed page of the program asks
#include "platform/fonts.h"

#include <QStringList>

QFont namedFont(const QString &family, double size, bool bold)
{
    QFont font;
    const QString lower = family.toLower();
    if (lower.contains(QLatin1String("courier"))) {
        font.setFamilies({family, QStringLiteral("Nimbus Mono PS"),
                          QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
        font.setStyleHint(QFont::TypeWriter);
    } else if (!family.isEmpty() && lower != QLatin1String("system")) {
        font.setFamilies({family, QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
                          QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        font.setStyleHint(QFont::SansSerif);
    }
    // Pixel size, never point size: every layout here is in 72-unit inches, and a point size
    // would be converted once more with the device's own resolution.
    if (size > 0)
        font.setPixelSize(qMax(1, qRound(size)));
    font.setBold(bold);
    return font;
}
