// SPDX-License-Identifier: GPL-3.0-or-later
// the window base: how wide a window with a menu bar is, and where its controls sit in it
#include "shell/appwindow.h"

#include "app/app.h"
#include "shell/menubars.h"
#include "support/fakes.h"
#include "support/testenv.h"

#include <QMenuBar>
#include <QToolButton>

namespace
{

// The least window the base class can be tried with: a menu bar if one is given, and an empty
// content area of a fixed size. The bar is borrowed, so its owner must outlive the window.
class BlockWindow : public AppWindow
{
    Q_OBJECT
public:
    BlockWindow(Shell &shell, const MenuBarModel *bar, QSize block) : AppWindow(shell)
    {
        if (bar)
            attachMenuBar(*bar);
        setContentSize(block.width(), block.height());
    }
};

} // namespace

// Tests the width rule twice, first as plain arithmetic and then on a real window, where fonts and
// style decide how wide the bar is.
class TestAppWindow : public VantrellTest
{
    Q_OBJECT
private slots:
    void contentWidth_data();
    void contentWidth();
    void everyMenuShows_data();
    void everyMenuShows();
};

// Expected is the larger of the two widths while the bar is in the window, so 160 and 315 give
// 315. Otherwise the bar's width does not count.
void TestAppWindow::contentWidth_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<bool>("barInWindow");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<int>("expected");
    QTest::newRow("bar in the window, wider than the block: the bar's")
        << 160 << true << 315 << 315;
    QTest::newRow("bar in the window, narrower than the block: the block's")
        << 350 << true << 80 << 350;
    QTest::newRow("bar outside the window (global menu): the block's, however wide the bar")
        << 160 << false << 315 << 160;
    QTest::newRow("no bar: the block's") << 212 << false << 0 << 212;
}

void TestAppWindow::contentWidth()
{
    QFETCH(int, block);
    QFETCH(bool, barInWindow);
    QFETCH(int, barWidth);
    QFETCH(int, expected);
    QCOMPARE(AppWindow::contentWidthFor(block, barInWindow, barWidth), expected);
}

void TestAppWindow::everyMenuShows_data()
{
    QTest::addColumn<int>("bar"); // 1, 2 or 3: the menu bar the window shows
    QTest::addColumn<QSize>("block");
    QTest::addColumn<bool>("widened");
    // Only here is the bar expected to need more room than the block, so the window must grow
    // beyond 160. The other blocks are wide enough for their bars.
    QTest::newRow("main window's menus over its 160-wide controls") << 1 << QSize(160, 179) << true;
    QTest::newRow("numbers page's menus over the page") << 2 << QSize(612, 792) << false;
    QTest::newRow("help window's menus over the help text") << 3 << QSize(350, 397) << false;
}

void TestAppWindow::everyMenuShows()
{
    QFETCH(int, bar);
    QFETCH(QSize, block);
    QFETCH(bool, widened);
    FakeServices fakes;
    // Declared after the fakes it uses and before the window that shows its menus, so that
    // destruction runs window, app, fakes.
    App app(fakes.services());
    // The casts give the branches one common pointer type, which the conditional operator needs.
    const MenuBarModel *model = bar == 1   ? static_cast<MenuBarModel *>(&app.menuBar1())
                                : bar == 2 ? static_cast<MenuBarModel *>(&app.menuBar2())
                                           : static_cast<MenuBarModel *>(&app.menuBar3());
    BlockWindow window(app, model, block);
    window.show();
    // Sizes and positions are read only once the window is on screen and its layout has settled.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QMenuBar *menuBar = window.menuBar();
    if (menuBar->isNativeMenuBar())
        QSKIP("The platform shows the menu bar outside the window.");
    // Nothing hides behind the "»" button: every menu title lies wholly in the bar.
    auto *extension = menuBar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    // Qt's own button, found by its internal name. Without this check a missing button could not
    // be told from a hidden one.
    QVERIFY(extension);
    QVERIFY(!extension->isVisible());
    for (QAction *menu : menuBar->actions()) {
        const QRect title = menuBar->actionGeometry(menu);
        QVERIFY2(!title.isEmpty() && menuBar->rect().contains(title), qPrintable(menu->text()));
    }

    // The controls keep their block, centred under the bar.
    QWidget *content = window.content();
    QCOMPARE(content->size(), block);
    QCOMPARE(window.width() > block.width(), widened);
    // The content's rectangle in window coordinates, so it can be compared with the bar and the
    // window.
    const QRect placed(content->mapTo(&window, QPoint(0, 0)), content->size());
    // One pixel of play is for odd remainders: 160 centred in 315 leaves 155, which cannot be
    // split evenly.
    QVERIFY2(qAbs(placed.center().x() - window.rect().center().x()) <= 1,
             qPrintable(QStringLiteral("block at x %1 in a window %2 wide")
                            .arg(placed.x())
                            .arg(window.width())));
    // QRect::bottom() is the last row inside the rectangle, so the content starts one below it.
    QCOMPARE(placed.top(), menuBar->geometry().bottom() + 1);
    QCOMPARE(window.height(), menuBar->height() + block.height());
    // Equal limits mean the user cannot resize the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

VANTRELL_TEST_MAIN(TestAppWindow)
#include "tst_appwindow.moc"
