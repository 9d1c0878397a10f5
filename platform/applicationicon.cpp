// SPDX-License-Identifier: GPL-3.0-or-later
// the program's icon: the icon theme's once Vantrell is installed, else the copy built in
#include "platform/applicationicon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

QIcon applicationIcon(const QString &id)
{
    // The same test as QIcon::fromTheme(id, fallback), but the built-in copy is read only when
    // it is needed: an installed program never decodes it.
    const QIcon themed = QIcon::fromTheme(id);
    if (!themed.isNull() && !themed.availableSizes().isEmpty())
        return themed;
    QIcon builtIn;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // Read as the PNG it is: a reader left to find the format out loads every image format
        // plugin to ask it first.
        QImageReader reader(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(id), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            builtIn.addPixmap(QPixmap::fromImage(image));
    }
    return builtIn;
}
