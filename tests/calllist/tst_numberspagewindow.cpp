// SPDX-License-Identifier: GPL-3.0-or-later
// the numbers page window: opened by "Prepare List", painted from the main window's lists,
// saved as a picture on the desktop
#include "support/fakes.h"
#include "support/numberlists.h"
#include "support/pdfread.h"
#include "support/savefaults.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include "app/app.h"
#include "calllist/canvas.h"
#include "calllist/mainwindow.h"
#include "calllist/numberspage.h"
#include "calllist/numberspagewindow.h"
#include "help/aboutbox.h"
#include "help/helpwindow.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/listsize.h"
#include "shell/menuitems.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMarginsF>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace
{

// The program over fakes, with its main window open.
struct Program {
    // Declared before app and so destroyed after it: the App is built from these fakes' services
    // and must not outlive them.
    FakeServices fakes;
    std::unique_ptr<App> app;

    explicit Program(double screenFactor = 1.0)
    {
        // Set before the App is built, so the main window and all that follows start out with this
        // screen factor.
        fakes.screen.factor = screenFactor;
        app = std::make_unique<App>(fakes.services());
        app->setQuitAction([] {});
        app->start();
    }
    MainWindow *main() const { return app->openInstance<MainWindow>(); }
    // Clicks the main window's own button and returns the numbers page that is open afterwards.
    // The result is null when the click was refused, so a test that sets an unusual class size
    // must check it before use.
    NumbersPageWindow *prepareList() const
    {
        main()->prepareListButton()->click();
        return app->openInstance<NumbersPageWindow>();
    }
    // Worked out from the fakes' desktop folder at each call, so a test that points the desktop
    // elsewhere must do that before it asks for the path.
    QString picturePath() const
    {
        return QDir(fakes.folders.desktop).filePath(QStringLiteral("Vantrell Numbers.jpg"));
    }
};

// Pixels of the rectangle (in points) that are clearly darker than the white page.
int darkPixels(const QImage &image, const QRect &points, int factor)
{
    // Corner and size are both scaled: at factor 2 the rectangle (70, 34, 430, 20) covers pixels
    // 140 to 999 across and 68 to 107 down. right() and bottom() of a QRect are the last pixels
    // inside it, hence the <= in the loops. The rectangle must lie within the image.
    const QRect pixels(points.topLeft() * factor, points.size() * factor);
    int dark = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

// What one painting of the page draws: "text@x,y", in drawing order.
QStringList paintedMarks(NumbersPageWindow *page)
{
    // Paints onto a recording surface instead of the screen, so two paintings can be compared mark
    // by mark. Two results are equal only when the same texts stand at the same places in the same
    // order.
    RecordingGraphics g;
    page->paintPage(g);
    QStringList marks;
    for (const DrawCall &call : g.recording()->strings())
        marks << QStringLiteral("%1@%2,%3").arg(call.text).arg(call.x).arg(call.y);
    return marks;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // The counter watches the widget as an event filter and takes itself off when it is destroyed,
    // so it counts for as long as it lives.
    PaintCounter(QWidget *widget, int *count) : m_count(count) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++*m_count;
        // False lets the event go on to the widget, which paints as it would without the counter.
        return false;
    }

private:
    // Belongs to the caller and must outlive the counter; a test declares the int first, so that
    // it is destroyed last.
    int *m_count;
};

} // namespace

class TestNumbersPageWindow : public VantrellTest
{
    Q_OBJECT
private slots:

    void prepareListTwiceLeavesOnePageBesideTheMainWindow();
    void prepareListForAClassSizeBeyondAnyListIsRefused_data();
    void prepareListForAClassSizeBeyondAnyListIsRefused();
    void placement_data();
    void placement();
    void pageWindowLiesOnScreen();
    void pageWindow();
    void listsAreMadeWhenThePageOpens();
    void repaintsDrawTheSameLists();
    void classSizeChangeRemakesThePage_data();
    void classSizeChangeRemakesThePage();
    void screenReadersReadThePage();
    void helpAndAboutFromThePage();
    void savesThePictureAndOpensIt_data();
    void savesThePictureAndOpensIt();
    void pictureShowsTheListsOnScreen_data();
    void pictureShowsTheListsOnScreen();
    void printNumbersPage_data();
    void printNumbersPage();
    void printNumbersPageIntoAPdf_data();
    void printNumbersPageIntoAPdf();
    void printedPageFitsThePrintableArea_data();
    void printedPageFitsThePrintableArea();
    void failedSaveIsReportedAndOpensNothing_data();
    void failedSaveIsReportedAndOpensNothing();
    void withoutADesktopTheTeacherSaysWhere_data();
    void withoutADesktopTheTeacherSaysWhere();
    void fullDesktopKeepsTheOlderPicture();
    void pictureLeavesSpecialFilesAlone_data();
    void pictureLeavesSpecialFilesAlone();
};

void TestNumbersPageWindow::prepareListTwiceLeavesOnePageBesideTheMainWindow()
{
    Program program;
    // Where a window manager frames windows, the frame is there once the window shows.
    QVERIFY(QTest::qWaitForWindowExposed(program.main()));
    program.main()->move(40, 60);
    QTRY_COMPARE(program.main()->frameGeometry().topLeft(), QPoint(40, 60));
    // A QPointer turns null when its window is deleted. That lets the test watch the first page
    // go, where a plain pointer would be left dangling.
    QPointer<NumbersPageWindow> first = program.prepareList();
    QVERIFY(first);
    // A copy, taken while the first page still exists; it is compared with the second page's lists
    // after the first one is gone.
    const QVector<QVector<qint32>> firstLists = first->shownLists();

    QPointer<NumbersPageWindow> second = program.prepareList();
    QVERIFY(second);
    QVERIFY(second != first);
    // The old page need not be gone as soon as the click returns, so the check runs the event loop
    // until the deletion has happened.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(topLevelWindows<NumbersPageWindow>(false), QList<NumbersPageWindow *>{second.data()});
    QVERIFY(second->isVisible());
    for (const QVector<qint32> &list : second->shownLists())
        QVERIFY(isPermutation(list, Settings::ClassSize));
    // Every list on the page is shuffled, so for a whole page to come out the same by chance is
    // too unlikely to count.
    QVERIFY(second->shownLists() != firstLists);

    // Beside the main window, tops level and 10 between them, where the screen has room for
    // that; else moved left and up just enough to lie wholly on screen.
    const QRect main = program.main()->geometry();
    const QRect available = second->screen()->availableGeometry();
    // Worked out anew at each try, as the frame can change while the window manager places the
    // window. right() is the last column inside a QRect, hence the + 1: on a screen 1600 wide with
    // a frame of 1, a page 612 wide starts no further right than 1599 - 1 - 612 + 1 = 987.
    const auto expected = [&] {
        const QRect page = second->geometry();
        const QRect frame = second->frameGeometry();
        return QPoint(qMin(main.right() + 1 + 10,
                           available.right() - (frame.right() - page.right()) - page.width() + 1),
                      qMin(main.top(), available.bottom() - (frame.bottom() - page.bottom()) -
                                           page.height() + 1));
    };
    QTRY_COMPARE(second->geometry().topLeft(), expected());
}

void TestNumbersPageWindow::placement_data()
{
    QTest::addColumn<QPoint>("beside");   // where the page's content area would start
    QTest::addColumn<QRect>("available"); // the screen's available area
    QTest::addColumn<QRect>("expected");  // the page's content area, menu bar included

    // A menu bar 20 high over the page; frames of 1 at the sides, 21 above and 5 below; a
    // scroll bar 15 thick.
    QTest::newRow("1600 x 1200: beside the main window, full size")
        << QPoint(336, 25) << QRect(0, 0, 1600, 1200) << QRect(336, 25, 612, 812);
    // The frame takes 21 + 5 of the 768, which leaves 742 for the content. That is less than the
    // 812 wanted, so the page must scroll, and the bar adds its 15 to the width: 612 + 15 = 627.
    QTest::newRow("1366 x 768: as high as fits, room for the scroll bar, moved up")
        << QPoint(336, 25) << QRect(0, 0, 1366, 768) << QRect(336, 21, 627, 742);
    // 600 - 26 = 574 high, so the scroll bar is needed here too. The right edge then sets the left
    // one: 800 - 1 - 627 = 172.
    QTest::newRow("1600 x 1200 at twice the density (800 x 600): moved left and up")
        << QPoint(336, 25) << QRect(0, 0, 800, 600) << QRect(172, 21, 627, 574);
    // All 812 fit below y 100, so no scroll bar is added and the width stays 612. The left edge
    // moves from 1200 to 1600 - 1 - 612 = 987, and the top stays where it was.
    QTest::newRow("main window near the right edge: moved left just enough")
        << QPoint(1200, 100) << QRect(0, 0, 1600, 1200) << QRect(987, 100, 612, 812);
    // The available area starts at 30, so the content starts at 30 + 21 = 51 and is 738 - 26 = 712
    // high, which ends the frame at 768, the area's own foot.
    QTest::newRow("a panel above: below it")
        << QPoint(336, 10) << QRect(0, 30, 1366, 738) << QRect(336, 51, 627, 712);
    // Coordinates left of the first screen are negative. The place asked for must stay at -1000
    // and not be pulled to 0.
    QTest::newRow("a second screen to the left of the first")
        << QPoint(-1000, 25) << QRect(-1366, 0, 1366, 768) << QRect(-1000, 21, 627, 742);
    // Neither direction has room, so the content shrinks to what the frame leaves: 500 - 2 = 498
    // by 400 - 26 = 374.
    QTest::newRow("narrower than the page too: as large as the screen")
        << QPoint(10, 30) << QRect(0, 0, 500, 400) << QRect(1, 21, 498, 374);
}

void TestNumbersPageWindow::placement()
{
    QFETCH(QPoint, beside);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    // Left, top, right, bottom: the title bar's 21 is the second value. placement() gets frame,
    // screen and scroll bar width as arguments, so no window or real screen takes part.
    const QMargins frame(1, 21, 1, 5);
    const QRect area =
        NumbersPageWindow::placement(beside, QSize(612, 20 + 792), frame, available, 15);
    QCOMPARE(area, expected);
    // The rule behind all the rows: the content area with its frame around it never leaves the
    // available area.
    QVERIFY(available.contains(area.marginsAdded(frame)));
}

void TestNumbersPageWindow::pageWindowLiesOnScreen()
{
    Program program;
    MainWindow *main = program.main();
    const QRect available = main->screen()->availableGeometry();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    main->move(available.topLeft() + QPoint(40, 30));
    QTRY_COMPARE(main->frameGeometry().topLeft(), available.topLeft() + QPoint(40, 30));
    // The main window was moved near the top-left corner of the screen first, so the page's
    // starting place does not depend on where the window manager had put the main window.
    NumbersPageWindow *page = program.prepareList();
    QVERIFY(QTest::qWaitForWindowExposed(page));

    QTRY_VERIFY2(available.contains(page->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(page->frameGeometry().x())
                                .arg(page->frameGeometry().y())
                                .arg(page->frameGeometry().width())
                                .arg(page->frameGeometry().height())));
    QCOMPARE(page->minimumSize(), page->maximumSize());
    // The page itself keeps its size; it scrolls where the window is smaller.
    QCOMPARE(page->canvas()->size(), QSize(612, 792));
    auto *area = page->findChild<QScrollArea *>();
    QVERIFY(area);
    // The real screen decides which way this goes. If the window below its menu bar has the page's
    // full 792, no scroll bar may show; otherwise the vertical one must.
    const bool fits = page->height() - page->menuBar()->height() >= 792;
    QCOMPARE(area->verticalScrollBar()->isVisible(), !fits);
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    if (fits)
        return;

    // The foot of the page, with the web address on it, is a few key presses away.
    const QRect foot(0, 725, 612, 67);
    // The foot counts as shown only if every point of it is in the visible part of the canvas;
    // subtracting that part must leave nothing. The strip from 725 to 792 holds the address, whose
    // baseline is at 740.
    const auto footShown = [page, foot] {
        return QRegion(foot).subtracted(page->canvas()->visibleRegion()).isEmpty();
    };
    // If the foot were in view from the start, the key presses below would prove nothing.
    QVERIFY(!footShown());
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(area, Qt::Key_PageDown);
    QVERIFY(footShown());
}

void TestNumbersPageWindow::prepareListForAClassSizeBeyondAnyListIsRefused_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<bool>("opens");
    QTest::newRow("120 from a hand-edited file: a list") << 120 << true;
    // 999 is the largest class size that still gets a list, as the message for the refused sizes
    // says: "1 to 999".
    QTest::newRow("999: a list") << 999 << true;
    QTest::newRow("a million: refused") << 1000000 << false;
    QTest::newRow("0: refused") << 0 << false;
    QTest::newRow("negative: refused") << -5 << false;
}

void TestNumbersPageWindow::prepareListForAClassSizeBeyondAnyListIsRefused()
{
    QFETCH(int, classSize);
    QFETCH(bool, opens);
    Program program;
    // Set directly, after the program has started and without the main window's arrows, which
    // would not reach such values. It must be in place before the button is clicked.
    Settings::model().setAsRead(Settings::Key::ClassSize, classSize);
    NumbersPageWindow *page = program.prepareList();
    QCOMPARE(page != nullptr, opens);
    // A refusal gives exactly one message and an accepted size none, so a refused click does not
    // go by in silence.
    QCOMPARE(program.fakes.dialogs.messages.size(), opens ? 0 : 1);
    if (opens) {
        QVERIFY(isPermutation(page->shownLists().first(), classSize));
    } else {
        QVERIFY(program.fakes.dialogs.messages.first().contains(QString::number(classSize)));
        QVERIFY(program.fakes.dialogs.messages.first().contains(QStringLiteral("1 to 999")));
        QVERIFY(topLevelWindows<NumbersPageWindow>(false).isEmpty());
    }
}

void TestNumbersPageWindow::pageWindow()
{
    Program program;
    NumbersPageWindow *page = program.prepareList();
    QCOMPARE(page->windowTitle(), QStringLiteral("Bingo Numbers"));
    QCOMPARE(page->minimumSize(), page->maximumSize());
    QVERIFY(!(page->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(page->windowFlags() & Qt::WindowCloseButtonHint);
    QStringList items;
    for (QAction *menu : page->menuBar()->actions())
        for (QAction *item : menu->menu()->actions())
            items << item->objectName();
    QVERIFY(items.contains(MenuItem::PrintNumbersPrintNow));
    QCOMPARE(page->canvas()->geometry(), QRect(0, 0, 612, 792));
    QCOMPARE(page->canvas()->focusPolicy(), Qt::NoFocus);

    // The canvas paints the page itself, so it shows more than its background.
    const QImage shown = page->canvas()->grab().toImage();
    // Pixel (5, 5) lies outside every mark: the numbers begin at x 35 and the heading has its
    // baseline at 50. Its colour can therefore stand for the background.
    const QRgb background = shown.pixel(5, 5);
    int drawn = 0;
    // The heading starts at x 70 and its letters rise from the baseline at 50, so rows 36 to 51
    // hold them. Of these 6880 pixels more than 100 must differ from the background.
    for (int x = 70; x < 500; ++x)
        for (int y = 36; y < 52; ++y)
            drawn += shown.pixel(x, y) != background;
    QVERIFY(drawn > 100);
}

void TestNumbersPageWindow::listsAreMadeWhenThePageOpens()
{
    Program program;
    Settings::model().setAsRead(Settings::Key::ClassSize, 42);
    NumbersPageWindow *page = program.prepareList();
    const QVector<QVector<qint32>> lists = page->shownLists();
    QCOMPARE(page->shownClassSize(), 42);
    // 42 / 14 = 3 full rows put the blocks 3 * 20 + 50 = 110 apart, and five of them fit, with
    // first rows from 100 to 540.
    QCOMPARE(lists.size(), 5);
    for (int b = 0; b < 5; ++b) {
        QVERIFY(isPermutation(lists.at(b), 42));
        if (b > 0)
            QVERIFY2(lists.at(b) != lists.at(b - 1), "each block after the first is a new list");
    }

    const QStringList painted = paintedMarks(page);
    QCOMPARE(painted.first(), QStringLiteral("This page shows scrambled Bingo Numbers for a "
                                             "Class of 42@70,50"));
    QCOMPARE(painted.last(), program.app->addresses().MakerWebAddress + "@115,740");
    QVector<qint32> numbers;
    // Leaves out heading and address, then keeps what stands before the @: a mark such as
    // 17@35,100 gives 17.
    for (const QString &mark : painted.mid(1, painted.size() - 2))
        numbers << mark.section(QLatin1Char('@'), 0, 0).toInt();
    QVector<qint32> expected;
    for (const QVector<qint32> &list : lists)
        expected << list;
    // The page must draw the very lists that shownLists() reports, block after block. Other tests
    // here compare pictures and prints with those lists and depend on this.
    QCOMPARE(numbers, expected);
}

void TestNumbersPageWindow::repaintsDrawTheSameLists()
{
    Program program;
    NumbersPageWindow *page = program.prepareList();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // Marks, pixels and lists are all taken before the repaints. Lists made while painting would
    // change all three, and the numbers would jump whenever another window uncovered the page.
    const QStringList first = paintedMarks(page);
    const QImage before = page->canvas()->grab().toImage();
    const QVector<QVector<qint32>> lists = page->shownLists();

    // Uncovered, refreshed: painted again and again.
    for (int i = 0; i < 3; ++i)
        page->canvas()->repaint();
    QCOMPARE(paintedMarks(page), first);
    QCOMPARE(page->canvas()->grab().toImage(), before);
    QCOMPARE(page->shownLists(), lists);
}

void TestNumbersPageWindow::classSizeChangeRemakesThePage_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("ups"); // positive: clicks up; negative: clicks down
    QTest::addColumn<int>("blocks");
    QTest::newRow("up: 42 to 43, five blocks still") << 42 << 1 << 5;
    // 41 / 14 rounds down to 2, so blocks stand 90 apart instead of 110 and a sixth one fits.
    QTest::newRow("down: 42 to 41, six blocks now") << 42 << -1 << 6;
    // 55 / 14 = 3 but 57 / 14 = 4, which moves the blocks from 110 to 130 apart and leaves room
    // for four.
    QTest::newRow("up twice: 55 to 57, four blocks now") << 55 << 2 << 4;
    // 99 is as far as the up arrow goes, so the click leaves the class size alone and the page
    // must keep its lists.
    QTest::newRow("up at 99: nothing changes") << 99 << 1 << 3;
}

void TestNumbersPageWindow::classSizeChangeRemakesThePage()
{
    QFETCH(int, start);
    QFETCH(int, ups);
    QFETCH(int, blocks);
    Program program;
    Settings::model().setAsRead(Settings::Key::ClassSize, start);
    NumbersPageWindow *page = program.prepareList();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const QVector<QVector<qint32>> opened = page->shownLists();
    int paints = 0;
    // Installed after the window is exposed, so that the count is about paintings that follow the
    // class size change and not about the opening.
    PaintCounter counter(page->canvas(), &paints);

    for (int i = 0; i < qAbs(ups); ++i) {
        if (ups > 0)
            program.main()->classSizeUp();
        else
            program.main()->classSizeDown();
    }
    // Read back after the clicks and not worked out as start + ups, because the click at 99 has no
    // effect.
    const int size = Settings::ClassSize;
    QCOMPARE(page->shownClassSize(), size);
    QCOMPARE(page->shownLists().size(), blocks);
    for (const QVector<qint32> &list : page->shownLists())
        QVERIFY(isPermutation(list, size));
    // With the size unchanged even the order of the numbers must stay; making new lists here would
    // replace a page the teacher may already be using.
    if (size == start) {
        QCOMPARE(page->shownLists(), opened);
        return;
    }
    QVERIFY(page->shownLists().first() != opened.first());
    // A widget's update is carried out later by the event loop, so the painting is waited for and
    // not expected at once.
    QTRY_VERIFY(paints > 0);
    QVERIFY(paintedMarks(page).first().contains(QStringLiteral("Class of %1@").arg(size)));
}

void TestNumbersPageWindow::screenReadersReadThePage()
{
    Program program;
    NumbersPageWindow *page = program.prepareList();
    // Asked for once and used again after the class size change below, so it is the same interface
    // that has to give the new text.
    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(page->canvas());
    QVERIFY(canvas);
    QCOMPARE(canvas->text(QAccessible::Name), QStringLiteral("Bingo Numbers"));
    QCOMPARE(canvas->role(), QAccessible::StaticText);

    // The heading, then the lists the page shows, each in its order.
    const auto expectedText = [page] {
        // The spoken heading ends in a full stop, which the painted one does not have; with the
        // stops after each list, a reader can pause between lines.
        QStringList lines{QStringLiteral("This page shows scrambled Bingo Numbers for a Class of "
                                         "%1.")
                              .arg(page->shownClassSize())};
        for (int b = 0; b < page->shownLists().size(); ++b) {
            QStringList numbers;
            for (qint32 number : page->shownLists().at(b))
                numbers << QString::number(number);
            lines << QStringLiteral("List %1: %2.").arg(b + 1).arg(numbers.join(", "));
        }
        return lines.join(QLatin1Char('\n'));
    };
    QCOMPARE(canvas->text(QAccessible::Description), expectedText());

    // It follows the page when the class size changes.
    program.main()->classSizeUp();
    QVERIFY(canvas->text(QAccessible::Description)
                .startsWith(QStringLiteral(
                    "This page shows scrambled Bingo Numbers for a Class of 43.\nList 1: ")));
    QCOMPARE(canvas->text(QAccessible::Description), expectedText());
}

void TestNumbersPageWindow::helpAndAboutFromThePage()
{
    Program program;
    NumbersPageWindow *page = program.prepareList();
    // The application's handlers serve the page's Help menu, each showing its one window.
    for (int chosen = 0; chosen < 2; ++chosen) {
        // The second round finds both windows open already. Still only one of each may exist
        // afterwards, so choosing the item again must not add another.
        program.app->route(MenuItem::HelpShow, page);
        program.app->route(MenuItem::HelpAbout, page);
        QVERIFY(program.app->openInstance<HelpWindow>());
        QVERIFY(program.app->openInstance<AboutBox>());
        QCOMPARE(topLevelWindows<HelpWindow>(false).size(), 1);
        QCOMPARE(topLevelWindows<AboutBox>(false).size(), 1);
    }
}

void TestNumbersPageWindow::savesThePictureAndOpensIt_data()
{
    QTest::addColumn<double>("screenFactor");
    QTest::addColumn<bool>("olderPicture");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("opens"); // whether a program takes the picture

    QTest::newRow("standard screen") << 1.0 << false << QSize(612, 752) << true;
    // Twice the width in points gives 1224 pixels across, so the picture is as sharp as the screen
    // it is taken from.
    QTest::newRow("high-density screen") << 2.0 << false << QSize(1224, 1544) << true;
    QTest::newRow("replacing an older picture") << 1.0 << true << QSize(612, 752) << true;
    QTest::newRow("no program opens it: saved, and the teacher told where")
        << 1.0 << false << QSize(612, 752) << false;
}

void TestNumbersPageWindow::savesThePictureAndOpensIt()
{
    QFETCH(double, screenFactor);
    QFETCH(bool, olderPicture);
    QFETCH(QSize, pixels);
    QFETCH(bool, opens);
    Program program(screenFactor);
    program.fakes.browser.opens = opens;
    NumbersPageWindow *page = program.prepareList();
    const QString path = program.picturePath();
    // The block closes the old file before the save, so its bytes are on the disk and it is not
    // held open when the picture takes its name.
    if (olderPicture) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not a picture, and longer than nothing");
    }

    program.app->route(MenuItem::PrintNumbersPrintNow, page);

    QCOMPARE(program.fakes.dialogs.messages,
             opens ? QStringList()
                   : QStringList{"The picture was saved as \"" + QDir::toNativeSeparators(path) +
                                 "\", but no program could open it."});
    // The path is handed over exactly once, also when no program accepts it; the saved picture is
    // then still checked in full below.
    QCOMPARE(program.fakes.browser.launched, QStringList{path});
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage picture = reader.read();
    QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(picture.size(), pixels);

    // The rows use whole factors only, so nothing is lost in the conversion, and darkPixels() can
    // scale its rectangles by a whole number.
    const int factor = int(screenFactor);
    QCOMPARE(darkPixels(picture, QRect(0, 0, 30, 30), factor), 0);               // white, not black
    // Each strip starts some 16 points above a baseline (50, 100 and 740), where the letters
    // stand. The limits grow with the factor while the inked area grows with its square, so they
    // are easier to meet on the dense screen.
    QVERIFY(darkPixels(picture, QRect(70, 34, 430, 20), factor) > 100 * factor); // heading
    QVERIFY(darkPixels(picture, QRect(30, 84, 530, 20), factor) > 50 * factor);  // first row
    QVERIFY(darkPixels(picture, QRect(115, 724, 200, 20), factor) > 50 * factor); // address
}

void TestNumbersPageWindow::pictureShowsTheListsOnScreen_data()
{
    QTest::addColumn<int>("ups"); // class-size steps after the page opened
    QTest::addColumn<int>("blocks");
    // The rows rest on the class size the program starts with, 42: five blocks for 42 and 43, six
    // for 41.
    QTest::newRow("as opened") << 0 << 5;
    QTest::newRow("after the class size went up") << 1 << 5;
    QTest::newRow("after the class size went down") << -1 << 6;
}

void TestNumbersPageWindow::pictureShowsTheListsOnScreen()
{
    QFETCH(int, ups);
    QFETCH(int, blocks);
    Program program;
    NumbersPageWindow *page = program.prepareList();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    if (ups > 0)
        program.main()->classSizeUp();
    else if (ups < 0)
        program.main()->classSizeDown();
    const QVector<QVector<qint32>> shown = page->shownLists();
    QCOMPARE(shown.size(), blocks);
    // What the teacher sees: the canvas as it paints on screen.
    const QImage screen = page->canvas()->grab().toImage();

    // Called directly and not through the menu item, so that its return value can be checked along
    // with the picture it leaves behind.
    QVERIFY(page->saveAndOpenPicture());
    const QImage picture(program.picturePath());
    QCOMPARE(picture.size(), QSize(612, 752));
    // The page shows the same lists still: exporting made no new ones.
    QCOMPARE(page->shownLists(), shown);

    // Same ink in the same places. The edges of the glyphs are blended with the background, and
    // the JPEG softens them: a pixel differs only where one side has ink and the other clearly
    // has none.
    int ink = 0;
    // Counts in both directions: ink on screen that is missing from the picture, and ink in the
    // picture that the screen does not have. The loops follow the picture's 752 rows, which all
    // exist on the 792 of the canvas.
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int onScreen = qGray(screen.pixel(x, y));
            const int inPicture = qGray(picture.pixel(x, y));
            ink += onScreen < 100;
            // Greys from 100 to 160 count for neither side. A pixel of 90 on screen and 150 in the
            // picture passes, while 90 against 170 is a difference.
            differing += (onScreen < 100 && inPicture > 160) || (inPicture < 100 && onScreen > 160);
        }
    }
    // Without this, two blank images would agree perfectly. It also keeps the limit below from
    // falling to 0, since ink / 200 is then at least 5.
    QVERIFY(ink > 1000);
    // At most about one pixel in 200 of the ink may differ, so 20000 inked pixels allow fewer than
    // 100. A single list in another order should move far more than that.
    QVERIFY2(differing < ink / 200, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(ink)));
}

void TestNumbersPageWindow::printNumbersPage_data()
{
    QTest::addColumn<int>("mode"); // what the print dialog does
    QTest::addColumn<bool>("printed");
    QTest::addColumn<bool>("message");
    QTest::newRow("printed") << int(FakePrinting::Record) << true << false;
    QTest::newRow("cancelled: nothing printed, nothing said")
        << int(FakePrinting::Cancel) << false << false;
    QTest::newRow("the printer cannot start: said why")
        << int(FakePrinting::FailToStart) << false << true;
    // The one row with both: the sheet is drawn in full and recorded, and the failure comes only
    // when the job is sent.
    QTest::newRow("the printer does not take the job: said why")
        << int(FakePrinting::FailToSend) << true << true;
}

void TestNumbersPageWindow::printNumbersPage()
{
    QFETCH(int, mode);
    QFETCH(bool, printed);
    QFETCH(bool, message);
    Program program;
    // The mode is in place before the menu item is triggered, since the dialog and the job both
    // run within that one choice.
    program.fakes.printing.mode = FakePrinting::Mode(mode);
    NumbersPageWindow *page = program.prepareList();
    const QVector<QVector<qint32>> shown = page->shownLists();

    // From the page's own File menu, as a user chooses it.
    QAction *item = nullptr;
    // Menu and entry are found by object name, so the search does not depend on the wording; the
    // text itself is compared once the entry is found.
    for (QAction *menu : page->menuBar()->actions())
        if (menu->objectName() == QLatin1String(MenuItem::FileMenu))
            for (QAction *entry : menu->menu()->actions())
                if (entry->objectName() == QLatin1String(MenuItem::FilePrintNumbersPage))
                    item = entry;
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Print Numbers Page..."));
    // A menu action belongs to its window, so the page is made the active window first, as it
    // would be for someone using its menu.
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page));
    item->trigger();

    // The dialog comes up once in every mode, also before a failure, so the print is never started
    // without asking.
    QCOMPARE(program.fakes.printing.dialogsShown, 1);
    QCOMPARE(program.fakes.printing.recordings.size(), printed ? 1 : 0);
    QCOMPARE(program.fakes.dialogs.messages.size(), message ? 1 : 0);
    if (message)
        QCOMPARE(program.fakes.dialogs.messages.first(),
                 QStringLiteral("The numbers page could not be printed. ") +
                     (mode == FakePrinting::FailToSend ? program.fakes.printing.sendFailure
                                                       : program.fakes.printing.failure));
    // The page and its lists stay as they were.
    QCOMPARE(page->shownLists(), shown);
    // Printing and saving are separate ways out of the page: a print must not also save a picture
    // and open it.
    QCOMPARE(program.fakes.browser.launched, QStringList());
    if (!printed)
        return;

    // One sheet, drawn as the page draws itself.
    const Recording &job = *program.fakes.printing.recordings.first();
    QVERIFY(job.released);
    QCOMPARE(job.nextPages(), 0);
    QStringList marks;
    for (const DrawCall &call : job.strings())
        marks << QStringLiteral("%1@%2,%3").arg(call.text).arg(call.x).arg(call.y);
    // Text, position and order must match what the page draws on screen, so the print can have
    // neither lists of its own nor a layout of its own.
    QCOMPARE(marks, paintedMarks(page));
}

void TestNumbersPageWindow::printNumbersPageIntoAPdf_data()
{
    QTest::addColumn<int>("classSize");
    QTest::newRow("42: five lists") << 42;
    QTest::newRow("99: three lists of eight rows") << 99;
    QTest::newRow("25: eight lists") << 25;
}

void TestNumbersPageWindow::printNumbersPageIntoAPdf()
{
    QFETCH(int, classSize);
    // Declared before the program, so the folder with the PDF is removed only after the program is
    // gone.
    QTemporaryDir dir;
    Program program;
    Settings::model().setAsRead(Settings::Key::ClassSize, classSize);
    program.fakes.printing.mode = FakePrinting::Pdf;
    program.fakes.printing.pdfPath = dir.filePath(QStringLiteral("numbers.pdf"));
    NumbersPageWindow *page = program.prepareList();
    program.app->route(MenuItem::FilePrintNumbersPage, page);

    QCOMPARE(pdfPages(program.fakes.printing.pdfPath), 1);
    const QVector<PdfWord> words = pdfWords(program.fakes.printing.pdfPath);
    // The page's coordinates count from the corner of the printable area and those of the PDF
    // words from the corner of the sheet, so every expected place below has this origin added.
    const QPointF origin = pdfPrintableOrigin(program.fakes.printing.pageSize);
    // Between the heading and the web address, the numbers as the page shows them, row by row.
    QVector<PdfWord> numbers;
    for (const PdfWord &word : words) {
        QVERIFY2(QRectF(0, 0, 612, 792).contains(word.box), qPrintable(word.text));
        // The heading has its baseline at 50 and the address at 740, both outside the band from 60
        // to 700. The rows of numbers, the first at 100, lie inside it.
        if (word.box.top() > origin.y() + 60 && word.box.bottom() < origin.y() + 700)
            numbers << word;
    }
    // Puts the words in reading order: by the foot of the word, then from left to right. Feet are
    // compared as whole points, so that tiny differences within one row do not tear it apart; rows
    // are 20 apart and stay separate.
    std::sort(numbers.begin(), numbers.end(), [](const PdfWord &a, const PdfWord &b) {
        return qRound(a.box.bottom()) != qRound(b.box.bottom()) ? a.box.bottom() < b.box.bottom()
                                                                : a.box.left() < b.box.left();
    });
    QVector<qint32> printed;
    for (const PdfWord &word : numbers)
        printed << word.text.toInt();
    QVector<qint32> shown;
    for (const QVector<qint32> &list : page->shownLists())
        shown << list;
    // The blocks lie one below the other and fill row by row, so reading order over the sheet is
    // the order of the lists joined end to end.
    QCOMPARE(printed, shown);
    // Vector text at the page's own places: the first number 35 points in, on the first row.
    QVERIFY(qAbs(numbers.first().box.left() - (origin.x() + 35)) < 2);
    QVERIFY(words.first().text == QStringLiteral("This"));
    QCOMPARE(words.last().text, program.app->addresses().MakerWebAddress);
}

void TestNumbersPageWindow::printedPageFitsThePrintableArea_data()
{
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<QMarginsF>("margins"); // points: the printer's, or Qt's own for a PDF
    QTest::addColumn<bool>("smaller");
    const QMarginsF laser(18, 36, 18, 36);
    // A4 is 595 points wide and the margins take 36, which leaves 559. The last column starts at
    // 555, so a number of two digits runs past the edge.
    QTest::newRow("A4 on an office laser: the last column too wide")
        << QPageSize(QPageSize::A4) << laser << true;
    // 612 - 36 = 576 is wide enough, but 792 - 72 leaves 720 points of height and the address has
    // its baseline at 740.
    QTest::newRow("US Letter on an office laser: the web address too low")
        << QPageSize(QPageSize::Letter) << laser << true;
    // 592 by 772 points remain, enough for the columns and the address, so the factor must stay 1
    // and nothing may shrink.
    QTest::newRow("US Letter, Qt's margins for a PDF: as it is")
        << QPageSize(QPageSize::Letter) << QMarginsF(10, 10, 10, 10) << false;
}

void TestNumbersPageWindow::printedPageFitsThePrintableArea()
{
    QFETCH(QPageSize, paper);
    QFETCH(QMarginsF, margins);
    QFETCH(bool, smaller);
    QTemporaryDir dir;
    Program program;
    Settings::model().setAsRead(Settings::Key::ClassSize, 99);
    program.fakes.printing.mode = FakePrinting::Pdf;
    program.fakes.printing.pdfPath = dir.filePath(QStringLiteral("numbers.pdf"));
    program.fakes.printing.pageSize = paper;
    program.fakes.printing.margins = margins;
    NumbersPageWindow *page = program.prepareList();
    program.app->route(MenuItem::FilePrintNumbersPage, page);

    const QString pdf = program.fakes.printing.pdfPath;
    const QRectF printable =
        QRectF(QPointF(), paper.size(QPageSize::Point)).marginsRemoved(margins);
    // Looks at the marks in the PDF itself, so it does not depend on the expected factor worked
    // out below.
    const QStringList outside = pdfMarksOutside(pdf, printable);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String("; "))));

    // Drawn at the largest factor that fits, about the printable area's top-left: the heading,
    // the first number and the web address stand where the factor puts them.
    const QString address = program.app->addresses().MakerWebAddress;
    const QSizeF extent = NumbersPage::extent(99, address);
    // The tighter direction decides, and the outer qMin stops at 1: a page that fits with room to
    // spare is not enlarged.
    const double factor =
        qMin(1.0, qMin(printable.width() / extent.width(), printable.height() / extent.height()));
    QCOMPARE(factor < 1, smaller);
    const QVector<PdfWord> words = pdfWords(pdf);
    QVERIFY(words.size() > 3);
    const QPointF origin = printable.topLeft();
    // Each entry ties a word of the PDF to its text and to its x in page points. The heading for
    // 99 has eleven words, indexes 0 to 10, so index 11 is the first number of the first list.
    const struct {
        const PdfWord &word;
        QString text;
        double x;
    } expected[] = {{words.first(), QStringLiteral("This"), 70},
                    {words.at(words.size() - 1), address, 115},
                    {words.at(11), QString::number(page->shownLists().first().first()), 35}};
    for (const auto &mark : expected) {
        QCOMPARE(mark.word.text, mark.text);
        // The origin is added after scaling, because only distances within the page shrink: a mark
        // at x 70 with factor 0.9 belongs 63 points right of the printable edge.
        QVERIFY2(qAbs(mark.word.box.left() - (origin.x() + mark.x * factor)) <= 0.5,
                 qPrintable(QStringLiteral("%1 at %2").arg(mark.text).arg(mark.word.box.left())));
    }
}

void TestNumbersPageWindow::failedSaveIsReportedAndOpensNothing_data()
{
    QTest::addColumn<QString>("desktop");     // relative to the fakes' root; empty: as made
    QTest::addColumn<bool>("folderInTheWay"); // a folder holds the picture's name
    QTest::addColumn<QString>("reason");

    QTest::newRow("a folder of the picture's name") << QString() << true << QString();
}

void TestNumbersPageWindow::failedSaveIsReportedAndOpensNothing()
{
    QFETCH(QString, desktop);
    QFETCH(bool, folderInTheWay);
    QFETCH(QString, reason);
    Program program;
    const QDir root(program.fakes.folders.root.path());
    QFile plain(root.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    if (!desktop.isEmpty())
        program.fakes.folders.desktop = root.filePath(desktop);
    // Asked for after the desktop may have been changed, so the path names the place the save will
    // use.
    const QString path = program.picturePath();
    if (folderInTheWay)
        QVERIFY(QDir().mkpath(path));
    NumbersPageWindow *page = program.prepareList();

    program.app->route(MenuItem::PrintNumbersPrintNow, page);

    QCOMPARE(program.fakes.browser.launched, QStringList());
    QCOMPARE(program.fakes.dialogs.messages.size(), 1);
    const QString message = program.fakes.dialogs.messages.first();
    QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(path)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    // Something after the path says why.
    QVERIFY2(message.section(QStringLiteral("\": "), 1).size() > 2, qPrintable(message));
    // The save must not clear the folder away to make room for the picture, since it may hold
    // someone's files.
    QCOMPARE(QFileInfo(path).isDir(), folderInTheWay);
}

void TestNumbersPageWindow::withoutADesktopTheTeacherSaysWhere_data()
{
    QTest::addColumn<QString>("desktop");  // relative to the fakes' root; "none": not known
    QTest::addColumn<bool>("readOnly");    // the desktop may not be written to
    QTest::addColumn<bool>("pictures");    // the pictures folder exists
    QTest::addColumn<QString>("chosen");   // what the teacher chooses; empty: Cancel
    QTest::addColumn<QString>("proposed"); // the folder the dialog offers; "home": the home
    QTest::addColumn<QString>("failure");  // what the teacher is told, or nothing; a folder
                                           // then stands where the picture is to go

    const QString chosen = QStringLiteral("Chosen/numbers.jpg");
    QTest::newRow("no desktop folder known")
        << "none" << false << true << chosen << "Pictures" << QString();
    QTest::newRow("desktop missing")
        << "Gone/Desktop" << false << true << chosen << "Pictures" << QString();
    // A folder below a plain file can be neither found nor created, so this differs from a desktop
    // that is merely missing.
    QTest::newRow("desktop under a file")
        << "plain.txt/Desktop" << false << true << chosen << "Pictures" << QString();
    // The desktop stays as the fakes made it and exists; only its permissions are taken away,
    // later in the test.
    QTest::newRow("a desktop that cannot be written to")
        << QString() << true << true << chosen << "Pictures" << QString();
    QTest::newRow("no pictures folder either: the home folder offered")
        << "Gone/Desktop" << false << false << chosen << "home" << QString();
    QTest::newRow("Cancel saves nothing and says nothing")
        << "Gone/Desktop" << false << true << QString() << "Pictures" << QString();
    QTest::newRow("a place that cannot take the picture is said as such")
        << "Gone/Desktop" << false << true << "Chosen/numbers.jpg"
        << "Pictures"
        << "could not be saved as";
}

void TestNumbersPageWindow::withoutADesktopTheTeacherSaysWhere()
{
    QFETCH(QString, desktop);
    QFETCH(bool, readOnly);
    QFETCH(bool, pictures);
    QFETCH(QString, chosen);
    QFETCH(QString, proposed);
    QFETCH(QString, failure);
    Program program;
    const QDir root(program.fakes.folders.root.path());
    writeFile(root.filePath(QStringLiteral("plain.txt")), QByteArray());
    // The folder for the chosen file is made beforehand, so a save there can fail only because of
    // what stands at the path itself.
    QVERIFY(root.mkpath(QStringLiteral("Chosen")));
    if (desktop == QLatin1String("none"))
        program.fakes.folders.desktop.clear();
    else if (!desktop.isEmpty())
        program.fakes.folders.desktop = root.filePath(desktop);
    if (!pictures)
        QVERIFY(QDir(program.fakes.folders.pictures).removeRecursively());
    // A neighbour with nearly the same name is laid beside the chosen file, to show later that the
    // save touches its own file only. For the failing row a folder takes the picture's name
    // instead.
    if (failure.isEmpty() && !chosen.isEmpty())
        writeFile(root.filePath(QStringLiteral("Chosen/numbers.jpg.kept")), "kept");
    else if (!failure.isEmpty())
        QVERIFY(root.mkpath(QStringLiteral("Chosen/numbers.jpg")));
    const QString path = chosen.isEmpty() ? QString() : root.filePath(chosen);
    // The fake dialog needs its answer before the menu item is chosen, as it is asked while
    // route() runs. An empty path stands for Cancel.
    program.fakes.dialogs.saveAnswer = path;
    NumbersPageWindow *page = program.prepareList();

    std::unique_ptr<OrdinaryUser> user;
    if (readOnly) {
        // Permission bits do not stop a process that runs as root, so the read-only case needs an
        // ordinary user; where that cannot be had, the row is skipped.
        user = std::make_unique<OrdinaryUser>(root.path());
        VANTRELL_SKIP_IF(user->problem());
        QVERIFY(QFile::setPermissions(program.fakes.folders.desktop,
                                      QFile::ReadOwner | QFile::ExeOwner));
    }
    program.app->route(MenuItem::PrintNumbersPrintNow, page);
    // Given back at once, before any check can end the test early: a folder without write
    // permission could not be emptied when the temporary files are cleared away.
    if (readOnly)
        QVERIFY(QFile::setPermissions(program.fakes.folders.desktop,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Ends the ordinary user's part only after the permissions are restored and before the results
    // are looked at; on rows that made none it does nothing.
    user.reset();

    // The save dialog, once, offering the pictures folder and the picture's own name.
    QCOMPARE(program.fakes.dialogs.saveQuestions.size(), 1);
    const ScriptedDialogs::SaveQuestion &asked = program.fakes.dialogs.saveQuestions.first();
    // The home row compares with the real home folder of whoever runs the tests, which is why the
    // save must only propose it.
    const QString folder =
        proposed == QLatin1String("home") ? QDir::homePath() : root.filePath(proposed);
    QCOMPARE(asked.proposedPath, QDir(folder).filePath(QStringLiteral("Vantrell Numbers.jpg")));
    QCOMPARE(asked.title, QStringLiteral("Save the Numbers Page"));
    QVERIFY2(asked.filter.contains(QLatin1String("*.jpg")), qPrintable(asked.filter));
    // Nothing goes into the folder offered unless it is chosen.
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Vantrell Numbers.jpg"))));
    if (chosen.isEmpty()) {
        QCOMPARE(program.fakes.dialogs.messages, QStringList());
        QCOMPARE(program.fakes.browser.launched, QStringList());
        // After Cancel not even an empty or half-written file may be left where the teacher might
        // have saved.
        QCOMPARE(QDir(root.filePath(QStringLiteral("Chosen"))).entryList(QDir::Files),
                 QStringList());
    } else if (failure.isEmpty()) {
        // Saved where chosen, whole, and opened for printing.
        QCOMPARE(program.fakes.dialogs.messages, QStringList());
        QCOMPARE(QImageReader(path).format(), QByteArray("jpeg"));
        QCOMPARE(program.fakes.browser.launched, QStringList{path});
        QCOMPARE(readFile(path + QStringLiteral(".kept")), QByteArray("kept"));
    } else {
        QCOMPARE(program.fakes.dialogs.messages.size(), 1);
        const QString message = program.fakes.dialogs.messages.first();
        // The message has to name the place the teacher picked, not the desktop that was given up
        // before.
        QVERIFY2(message.contains(failure) && message.contains(path), qPrintable(message));
        QCOMPARE(program.fakes.browser.launched, QStringList());
    }
    // A desktop that was there is left as it was.
    if (desktop.isEmpty())
        QCOMPARE(QDir(program.fakes.folders.desktop).entryList(QDir::Files), QStringList());
}

void TestNumbersPageWindow::fullDesktopKeepsTheOlderPicture()
{
    VANTRELL_SKIP_IF(FullFileSystem::unavailable());
    Program program;
    // A file system of 1 MiB in the desktop's place, which the test can really fill up. It is
    // declared after the program and so is gone before the program's own folders are removed.
    FullFileSystem desktop(program.fakes.folders.desktop, 1024 * 1024);
    QVERIFY(desktop.mounted());
    NumbersPageWindow *page = program.prepareList();
    const QString path = program.picturePath();
    program.app->route(MenuItem::PrintNumbersPrintNow, page);
    QCOMPARE(program.fakes.dialogs.messages, QStringList());
    // Taken while there is still room: the later comparison needs a good picture, and the two
    // bytes checked next are the ones every JPEG begins with.
    const QByteArray older = readFile(path);
    QVERIFY(older.startsWith("\xff\xd8"));
    QVERIFY(desktop.fill());

    program.app->route(MenuItem::PrintNumbersPrintNow, page);

    // The teacher learns why, the picture saved before is there whole, and nothing opens.
    QCOMPARE(program.fakes.dialogs.messages,
             QStringList{QStringLiteral("The numbers page could not be saved as \"%1\": No space "
                                        "left on device.")
                             .arg(path)});
    // The one entry comes from the first save. A second would mean the older picture was opened as
    // if it were the new one.
    QCOMPARE(program.fakes.browser.launched, QStringList{path});
    // Byte for byte the same, so the failed save cannot have opened the old file for writing,
    // which would have cut it short.
    QCOMPARE(readFile(path), older);
    QStringList files = QDir(program.fakes.folders.desktop).entryList(QDir::Files);
    // Sorting goes by character code, which puts the capital V before the small f. The list also
    // shows that the failed save left no partial file behind.
    files.sort();
    QCOMPARE(files, (QStringList{"Vantrell Numbers.jpg", "filler"}));
}

void TestNumbersPageWindow::pictureLeavesSpecialFilesAlone_data()
{
    QTest::addColumn<QString>("kind");      // what stands in for the picture
    QTest::addColumn<bool>("throughALink"); // a link to it, or the thing itself at the path
    QTest::newRow("a link to a FIFO") << "fifo" << true;
    QTest::newRow("a link to a device") << "device" << true;
    QTest::newRow("a FIFO in the picture's place") << "fifo" << false;
    QTest::newRow("a device in the picture's place") << "device" << false;
}

void TestNumbersPageWindow::pictureLeavesSpecialFilesAlone()
{
    QFETCH(QString, kind);
    QFETCH(bool, throughALink);
    Program program;
    const QString path = program.picturePath();
    // Made here, never the system's own: a save that replaced it harms nothing.
    const QString special =
        throughALink ? QDir(program.fakes.folders.root.path()).filePath("special") : path;
    if (!makeSpecialFile(special, kind)) {
        // qSkip() only records the skip and comes back, unlike the QSKIP macro, so the return is
        // needed to keep the rest from running.
        QTest::qSkip("This system or user cannot make that kind of file", __FILE__, __LINE__);
        return;
    }
    if (throughALink)
        QVERIFY(QFile::link(special, path));
    NumbersPageWindow *page = program.prepareList();

    // Opening a FIFO for writing waits until something reads from it, so a save that wrote
    // straight to the path could hang here instead of failing.
    program.app->route(MenuItem::PrintNumbersPrintNow, page);

    QVERIFY(QFileInfo(special).exists());
    // isFile() is true for regular files only, so it tells a FIFO or device that is still there
    // from a picture written over it.
    QVERIFY2(!QFileInfo(special).isFile(), "the special file was replaced by the picture");
    if (throughALink) {
        // The link goes, and the picture takes its place as a file of its own.
        QCOMPARE(program.fakes.dialogs.messages, QStringList());
        QCOMPARE(program.fakes.browser.launched, QStringList{path});
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(QImageReader(path).format(), QByteArray("jpeg"));
    } else {
        // Without a link to replace, the save has to give up: the message says what is in the way,
        // and nothing is opened.
        QCOMPARE(program.fakes.dialogs.messages,
                 QStringList{QStringLiteral("The numbers page could not be saved as \"%1\": "
                                            "Vantrell Numbers.jpg is not a regular file.")
                                 .arg(path)});
        QCOMPARE(program.fakes.browser.launched, QStringList());
    }
}

VANTRELL_TEST_MAIN(TestNumbersPageWindow)
#include "tst_numberspagewindow.moc"
