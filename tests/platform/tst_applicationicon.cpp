// SPDX-License-Identifier: GPL-3.0-or-later
// the program's icon: the icon theme's where the theme has it, else the built-in copy
#include "platform/applicationicon.h"

#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>

namespace
{

const QString Id = QStringLiteral(VANTRELL_APP_ID);

QColor middleColour(const QIcon &icon, int size)
{
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestApplicationIcon : public VantrellTest
{
    Q_OBJECT
private slots:
    void builtInCopyWhereTheThemeHasNone();
    void themeIconFirst();
};

void TestApplicationIcon::builtInCopyWhereTheThemeHasNone()
{
    QTemporaryDir themes;
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    const QIcon icon = applicationIcon(Id);
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    for (const QSize &size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        // The artwork itself, not an empty picture of the right size.
        QVERIFY(image.pixelColor(size.width() / 2, size.height() / 2).alpha() > 0);
    }
}

void TestApplicationIcon::themeIconFirst()
{
    // A theme that draws the program's icon its own way: a plain green square.
    QTemporaryDir themes;
    const QString theme = themes.filePath(QStringLiteral("hicolor"));
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/16x16/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=hicolor\nDirectories=16x16/apps\n\n"
                "[16x16/apps]\nSize=16\nType=Fixed\n");
    index.close();
    QImage green(16, 16, QImage::Format_ARGB32);
    green.fill(Qt::green);
    QVERIFY(green.save(theme + QStringLiteral("/16x16/apps/") + Id + QStringLiteral(".png")));
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    const QIcon icon = applicationIcon(Id);
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    QCOMPARE(middleColour(icon, 16), QColor(Qt::green));
}

VANTRELL_TEST_MAIN(TestApplicationIcon)
#include "tst_applicationicon.moc"
