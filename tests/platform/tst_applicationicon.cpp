// SPDX-License-Identifier: GPL-3.0-or-later
// the program's icon: the icon theme's, else the built-in copy, once a window has painted
#include "platform/applicationicon.h"

#include "support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace
{

const QString Id = QStringLiteral(VANTRELL_APP_ID);

QColor middleColour(const QIcon &icon, int size)
{
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// A theme that draws the program's icon its own way: a plain green square, 16 pixels.
bool makeGreenTheme(const QTemporaryDir &themes)
{
    const QString theme = themes.filePath(QStringLiteral("hicolor"));
    QFile index(theme + QStringLiteral("/index.theme"));
    if (!QDir().mkpath(theme + QStringLiteral("/16x16/apps")) || !index.open(QIODevice::WriteOnly))
        return false;
    index.write("[Icon Theme]\nName=hicolor\nDirectories=16x16/apps\n\n"
                "[16x16/apps]\nSize=16\nType=Fixed\n");
    index.close();
    QImage green(16, 16, QImage::Format_ARGB32);
    green.fill(Qt::green);
    if (!green.save(theme + QStringLiteral("/16x16/apps/") + Id + QStringLiteral(".png")))
        return false;
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    return true;
}

} // namespace

class TestApplicationIcon : public VantrellTest
{
    Q_OBJECT
private slots:
    void builtInCopyInEverySize();
    void themeIconWhereTheThemeHasOne();
    void themeIconOnlyAfterTheFirstPaint_data();
    void themeIconOnlyAfterTheFirstPaint();
};

void TestApplicationIcon::builtInCopyInEverySize()
{
    const QIcon icon = builtInIcon(Id);
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    for (const QSize &size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        // The artwork itself, not an empty picture of the right size.
        QVERIFY(image.pixelColor(size.width() / 2, size.height() / 2).alpha() > 0);
    }
}

void TestApplicationIcon::themeIconWhereTheThemeHasOne()
{
    QTemporaryDir empty;
    QIcon::setThemeSearchPaths({empty.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    QVERIFY(themeIcon(Id).isNull());

    QTemporaryDir themes;
    QVERIFY(makeGreenTheme(themes));
    const QIcon icon = themeIcon(Id);
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    QCOMPARE(middleColour(icon, 16), QColor(Qt::green));
}

void TestApplicationIcon::themeIconOnlyAfterTheFirstPaint_data()
{
    QTest::addColumn<bool>("themed"); // the theme has the program's icon
    QTest::newRow("installed: the theme's after the first paint") << true;
    QTest::newRow("from the build folder: the built-in copy stays") << false;
}

void TestApplicationIcon::themeIconOnlyAfterTheFirstPaint()
{
    QFETCH(bool, themed);
    QTemporaryDir themes;
    if (themed) {
        QVERIFY(makeGreenTheme(themes));
    } else {
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    const QColor builtIn = middleColour(builtInIcon(Id), 16);
    QVERIFY(builtIn != QColor(Qt::green));

    QApplication::setWindowIcon(QIcon());
    setApplicationIcon(Id);
    // Until a window has painted, none of the program's own: the window manager shows the
    // desktop entry's.
    QCoreApplication::processEvents();
    QVERIFY(QApplication::windowIcon().isNull());
    QWidget window;
    window.resize(100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Then the theme's, else the built-in copy in every size.
    const QColor expected = themed ? QColor(Qt::green) : builtIn;
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(middleColour(QApplication::windowIcon(), 16), expected);
    QCOMPARE(middleColour(window.windowIcon(), 16), expected);
    QCOMPARE(window.windowIcon().availableSizes().size(), themed ? 1 : 6);
    QApplication::setWindowIcon(QIcon());
}

VANTRELL_TEST_MAIN(TestApplicationIcon)
#include "tst_applicationicon.moc"
