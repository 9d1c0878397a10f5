// SPDX-License-Identifier: GPL-3.0-or-later
// the program's icon: the icon theme's, else the copy built in, once the first window shows
#include "platform/applicationicon.h"

#include "platform/firstpaint.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

QIcon builtInIcon(const QString &id)
{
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

QIcon themeIcon(const QString &id)
{
    // What QIcon::fromTheme(id, fallback) tests before it falls back.
    const QIcon themed = QIcon::fromTheme(id);
    return !themed.isNull() && !themed.availableSizes().isEmpty() ? themed : QIcon();
}

void setApplicationIcon(const QString &id)
{
    // Until then the window manager shows what it has for the program's desktop entry. The
    // theme is read from disk, its index and its folders searched: several milliseconds,
    // whether or not it has the icon; and every size of an icon is handed to the window
    // system with the window, the built-in copy's small ones alone a few hundredths of the
    // time to the first paint.
    afterFirstPaint(nullptr, [id] {
        const QIcon themed = themeIcon(id);
        QApplication::setWindowIcon(themed.isNull() ? builtInIcon(id) : themed);
    });
}
