// the numbers page window: opened by "Prepare List", painted from the main window's lists,
// saved as a picture on the desktop
#include "support/fakes.h"
#include "support/testenv.h"

#include "app/app.h"
#include "calllist/canvas.h"
#include "calllist/window1.h"
#include "calllist/window2.h"
#include "help/aboutbox.h"
#include "help/help.h"
#include "settings/prefmodule.h"
#include "shell/module1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <memory>
#include <numeric>

namespace
{

// The program over fakes, with its main window open.
struct Program {
    FakeServices fakes;
    // Declared after fakes, so it is destroyed first, while the services it was given still exist.
    // The pointer lets the constructor set up the fakes before the App is built.
    std::unique_ptr<App> app;

    // The screen factor is set before the App exists, and the quit action is replaced by an empty
    // one before start(), so nothing the program does on starting can meet the real ones.
    explicit Program(double screenFactor = 1.0)
    {
        fakes.screen.factor = screenFactor;
        app = std::make_unique<App>(fakes.services());
        app->setQuitAction([] {});
        app->start();
    }
    Window1 *main() const { return app->openInstance<Window1>(); }
    // Returns the page that is open after the click, which is null when the list was refused. The
    // main window must be open, as its pointer is used unchecked.
    Window2 *prepareList() const
    {
        main()->MakeList()->click();
        return app->openInstance<Window2>();
    }
    // Worked out anew on each call, so a test that moves the fake desktop must do so before asking
    // for the path.
    QString picturePath() const
    {
        return QDir(fakes.folders.desktop).filePath(QStringLiteral("Vantrell Numbers.jpg"));
    }
};

// Pixels of the rectangle (in points) that are clearly darker than the white page.
int darkPixels(const QImage &image, const QRect &points, int factor)
{
    // Points become pixels by scaling corner and size: at factor 2 a 430 by 20 strip at (70, 34)
    // becomes 860 by 40 at (140, 68). QRect's right() and bottom() are the last pixels inside,
    // hence <= in the loops.
    const QRect pixels(points.topLeft() * factor, points.size() * factor);
    int dark = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

// Sorts its own copy, so the caller's order is kept. Equality with 1 to size rules out gaps,
// duplicates and a wrong count at once: {3, 1, 2} passes for 3, {1, 1, 3} does not.
bool isPermutation(QVector<qint32> numbers, int size)
{
    std::sort(numbers.begin(), numbers.end());
    QVector<qint32> expected(size);
    std::iota(expected.begin(), expected.end(), 1);
    return numbers == expected;
}

} // namespace

// The tests open the page through the main window's button and compare three views of the same
// lists: Module1::NoArray, which holds the latest list, the calls or pixels the canvas paints, and
// the saved picture.
class TestWindow2 : public VantrellTest
{
    Q_OBJECT
private slots:

    void prepareListTwiceLeavesOnePageBesideTheMainWindow();
    void prepareListForAClassSizeBeyondAnyListIsRefused_data();
    void prepareListForAClassSizeBeyondAnyListIsRefused();
    void pageWindow();
    void canvasPaintsFreshListsFromTheMainWindow();
    void helpAndAboutGoOnToTheApplication();
    void savesThePictureAndOpensIt_data();
    void savesThePictureAndOpensIt();
    void pictureShowsTheListsOnScreen();
    void failedSaveIsReportedAndOpensNothing_data();
    void failedSaveIsReportedAndOpensNothing();
};

void TestWindow2::prepareListTwiceLeavesOnePageBesideTheMainWindow()
{
    Program program;
    program.main()->move(40, 60);
    QPointer<Window2> first = program.prepareList();
    QVERIFY(first);
    // A copy, because the second click replaces the shared list.
    const QVector<qint32> firstList = Module1::NoArray;

    QPointer<Window2> second = program.prepareList();
    QVERIFY(second);
    QVERIFY(second != first);
    // The first page may be deleted a little later by the event loop, so the check waits; the
    // QPointer turns null when that happens.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(topLevelWindows<Window2>(false), QList<Window2 *>{second.data()});
    QVERIFY(second->isVisible());
    QVERIFY(isPermutation(Module1::NoArray, prefModule::ClassSize));
    QVERIFY(Module1::NoArray != firstList);

    const QRect main = program.main()->geometry();
    // right() is the last column inside the main window, so + 1 gives the first one outside and +
    // 10 the gap between the windows.
    QTRY_COMPARE(second->geometry().topLeft(), QPoint(main.right() + 1 + 10, main.top()));
}

void TestWindow2::prepareListForAClassSizeBeyondAnyListIsRefused_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<bool>("opens");
    QTest::newRow("120 from a hand-edited file: a list") << 120 << true;
    QTest::newRow("999: a list") << 999 << true;
    QTest::newRow("a million: refused") << 1000000 << false;
    QTest::newRow("0: refused") << 0 << false;
    QTest::newRow("negative: refused") << -5 << false;
}

void TestWindow2::prepareListForAClassSizeBeyondAnyListIsRefused()
{
    QFETCH(int, classSize);
    QFETCH(bool, opens);
    Program program;
    // Set after the program has started, so this is the value in place when the button is clicked.
    prefModule::ClassSize = classSize;
    Window2 *page = program.prepareList();
    QCOMPARE(page != nullptr, opens);
    QCOMPARE(program.fakes.dialogs.messages.size(), opens ? 0 : 1);
    if (opens) {
        QVERIFY(isPermutation(Module1::NoArray, classSize));
    } else {
        QVERIFY(program.fakes.dialogs.messages.first().contains(QString::number(classSize)));
        QVERIFY(program.fakes.dialogs.messages.first().contains(QStringLiteral("1 to 999")));
        // A refusal must leave no list behind, neither a partial one nor an earlier one.
        QVERIFY(Module1::NoArray.isEmpty());
    }
}

void TestWindow2::pageWindow()
{
    Program program;
    Window2 *page = program.prepareList();
    QCOMPARE(page->windowTitle(), QStringLiteral("Bingo Numbers"));
    QCOMPARE(page->centralWidget()->size(), QSize(612, 792));
    QCOMPARE(page->minimumSize(), page->maximumSize());
    QVERIFY(!(page->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(page->windowFlags() & Qt::WindowCloseButtonHint);
    QStringList items;
    // Each entry of the bar is taken to be a submenu; a plain action there would give a null
    // menu() and crash the walk.
    for (QAction *menu : page->menuBar()->actions())
        for (QAction *item : menu->menu()->actions())
            items << item->objectName();
    QVERIFY(items.contains(QStringLiteral("PrintNumbersPrintNow")));
    QCOMPARE(page->Canvas1()->geometry(), QRect(0, 0, 612, 792));
    QCOMPARE(page->Canvas1()->focusPolicy(), Qt::NoFocus);

    // The canvas paints the page itself, so it shows more than its background.
    const QImage shown = page->Canvas1()->grab().toImage();
    // A corner pixel stands for the background. The strip then searched covers 430 by 16 pixels
    // where the heading is, and more than 100 of them must differ.
    const QRgb background = shown.pixel(5, 5);
    int drawn = 0;
    for (int x = 70; x < 500; ++x)
        for (int y = 36; y < 52; ++y)
            drawn += shown.pixel(x, y) != background;
    QVERIFY(drawn > 100);
}

void TestWindow2::canvasPaintsFreshListsFromTheMainWindow()
{
    Program program;
    prefModule::ClassSize = 42;
    Window2 *page = program.prepareList();
    const QVector<qint32> built = Module1::NoArray;

    RecordingGraphics g;
    page->Canvas1_Paint(page->Canvas1(), g);

    QVector<qint32> numbers;
    const QVector<DrawCall> strings = g.recording()->strings();
    // The first string is the heading and the last the web address; what lies between is five
    // blocks of 42 numbers, 210 in all.
    for (const DrawCall &call : strings.mid(1, strings.size() - 2))
        numbers << call.text.toInt();
    QCOMPARE(numbers.size(), 5 * 42);
    // The first block is the list made when the page was opened. The four after it are made while
    // painting, so the shared array ends up holding the fifth.
    QCOMPARE(numbers.mid(0, 42), built);
    for (int b = 1; b < 5; ++b) {
        QVERIFY(isPermutation(numbers.mid(b * 42, 42), 42));
        QVERIFY2(numbers.mid(b * 42, 42) != numbers.mid((b - 1) * 42, 42),
                 "each block after the first is a new list");
    }
    QCOMPARE(Module1::NoArray, numbers.mid(4 * 42));
    QCOMPARE(strings.last().text, program.app->addresses().MakerWebAddress);
}

// Both page handlers return false although their windows are open afterwards, so routing goes on
// to the application's handler as well. The final count shows that this second call reused the
// help window.
void TestWindow2::helpAndAboutGoOnToTheApplication()
{
    Program program;
    Window2 *page = program.prepareList();
    QVERIFY(!page->HelpShow_Action());
    QVERIFY(!page->HelpAbout_Action());
    QVERIFY(program.app->openInstance<Help>());
    QVERIFY(program.app->openInstance<AboutBox>());
    // Routed from the page, the application's handler shows the same single windows.
    QVERIFY(program.app->route(QStringLiteral("HelpShow"), page));
    QVERIFY(program.app->route(QStringLiteral("HelpAbout"), page));
    QCOMPARE(topLevelWindows<Help>(false).size(), 1);
}

void TestWindow2::savesThePictureAndOpensIt_data()
{
    QTest::addColumn<double>("screenFactor");
    QTest::addColumn<bool>("olderPicture");
    QTest::addColumn<QSize>("pixels");

    QTest::newRow("standard screen") << 1.0 << false << QSize(612, 752);
    QTest::newRow("high-density screen") << 2.0 << false << QSize(1224, 1544);
    QTest::newRow("replacing an older picture") << 1.0 << true << QSize(612, 752);
}

void TestWindow2::savesThePictureAndOpensIt()
{
    QFETCH(double, screenFactor);
    QFETCH(bool, olderPicture);
    QFETCH(QSize, pixels);
    Program program(screenFactor);
    Window2 *page = program.prepareList();
    const QString path = program.picturePath();
    // The old file is closed at the end of this block, before the save. Its text is no picture, so
    // the later read succeeds only if the file was replaced.
    if (olderPicture) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not a picture, and longer than nothing");
    }

    QVERIFY(program.app->route(QStringLiteral("PrintNumbersPrintNow"), page));

    QCOMPARE(program.fakes.dialogs.messages, QStringList());
    QCOMPARE(program.fakes.browser.launched, QStringList{path});
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage picture = reader.read();
    QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(picture.size(), pixels);

    const int factor = int(screenFactor);
    // JPEG holds no transparency, so a page left unfilled behind the text would show up as dark
    // pixels in this corner.
    QCOMPARE(darkPixels(picture, QRect(0, 0, 30, 30), factor), 0);               // white, not black
    QVERIFY(darkPixels(picture, QRect(70, 34, 430, 20), factor) > 100 * factor); // heading
    QVERIFY(darkPixels(picture, QRect(30, 84, 530, 20), factor) > 50 * factor);  // first row
    QVERIFY(darkPixels(picture, QRect(115, 724, 200, 20), factor) > 50 * factor); // address
}

void TestWindow2::pictureShowsTheListsOnScreen()
{
    Program program;
    Window2 *page = program.prepareList();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // repaint() paints at once, where update() would wait for the event loop, so the lists read
    // next belong to a finished paint.
    page->Canvas1()->repaint();
    const QVector<QVector<qint32>> shown = page->shownLists();
    QCOMPARE(shown.size(), 5); // class size 42
    // What the teacher sees: the window's pixels, as the screen holds them.
    const QPoint canvasAt = page->Canvas1()->mapTo(page, QPoint(0, 0));
    // The grab covers the whole window, menu bar included; the copy cuts out the canvas, and of
    // its 792 rows the 752 that the picture holds.
    const QImage screen =
        page->screen()->grabWindow(page->winId()).toImage().copy(QRect(canvasAt, QSize(612, 752)));

    QVERIFY(page->PrintNumbersPrintNow_Action());
    const QImage picture(program.picturePath());
    QCOMPARE(picture.size(), QSize(612, 752));
    // The page shows the same lists still: exporting made no new ones.
    QCOMPARE(page->shownLists(), shown);
    QCOMPARE(Module1::NoArray, shown.last());

    // Same ink in the same places. The edges of the glyphs are blended with the background, and
    // the JPEG softens them: a pixel differs only where one side has ink and the other clearly
    // has none.
    int ink = 0;
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int onScreen = qGray(screen.pixel(x, y));
            const int inPicture = qGray(picture.pixel(x, y));
            ink += onScreen < 100;
            // Grey values from 100 to 160 count for neither side: 90 against 170 is a difference,
            // 90 against 150 is not.
            differing += (onScreen < 100 && inPicture > 160) || (inPicture < 100 && onScreen > 160);
        }
    }
    // Guards the next check, since two blank images would agree perfectly. With 1,000 pixels of
    // ink fewer than 20 may differ, about 2 percent.
    QVERIFY(ink > 1000);
    QVERIFY2(differing < ink / 50, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(ink)));
}

void TestWindow2::failedSaveIsReportedAndOpensNothing_data()
{
    QTest::addColumn<QString>("desktop");     // relative to the fakes' root; empty: as made
    QTest::addColumn<bool>("folderInTheWay"); // a folder holds the picture's name
    QTest::addColumn<QString>("reason");

    QTest::newRow("desktop missing")
        << QStringLiteral("Gone/Desktop") << false << QStringLiteral("does not exist");
    QTest::newRow("desktop under a file")
        << QStringLiteral("plain.txt/Desktop") << false << QStringLiteral("does not exist");
    QTest::newRow("a folder of the picture's name") << QString() << true << QString();
}

void TestWindow2::failedSaveIsReportedAndOpensNothing()
{
    QFETCH(QString, desktop);
    QFETCH(bool, folderInTheWay);
    QFETCH(QString, reason);
    Program program;
    const QDir root(program.fakes.folders.root.path());
    // An ordinary file at this place makes "plain.txt/Desktop" a path that cannot be a folder.
    QFile plain(root.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    if (!desktop.isEmpty())
        program.fakes.folders.desktop = root.filePath(desktop);
    const QString path = program.picturePath();
    // A folder with the picture's own name keeps a file from being written there.
    if (folderInTheWay)
        QVERIFY(QDir().mkpath(path));
    Window2 *page = program.prepareList();

    // The command counts as handled even though the save fails; the failure shows in the message
    // alone.
    QVERIFY(program.app->route(QStringLiteral("PrintNumbersPrintNow"), page));

    QCOMPARE(program.fakes.browser.launched, QStringList());
    QCOMPARE(program.fakes.dialogs.messages.size(), 1);
    const QString message = program.fakes.dialogs.messages.first();
    QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(path)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    // Something after the path says why.
    QVERIFY2(message.section(QStringLiteral("\": "), 1).size() > 2, qPrintable(message));
    // A folder that was in the way must still be there, and no failed save may have made one.
    QCOMPARE(QFileInfo(path).isDir(), folderInTheWay);
}

VANTRELL_TEST_MAIN(TestWindow2)
#include "tst_window2.moc"
