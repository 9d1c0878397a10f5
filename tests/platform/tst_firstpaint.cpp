// SPDX-License-Identifier: GPL-3.0-or-later
// work put off until a window's first paint: it runs once, after that paint, and never for a
// window that is gone
#include "platform/firstpaint.h"

#include "support/testenv.h"

#include <QPaintEvent>
#include <QPointer>
#include <QWidget>

namespace
{

// A window that counts its paints, so that a test can tell what ran before the first.
class CountingWindow : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

class TestFirstPaint : public VantrellTest
{
    Q_OBJECT
private slots:
    void runsOnceAfterTheWindowsFirstPaint();
    void otherWindowsPaintsDoNotCount();
    void anyWindowWhenNoneIsNamed();
    void nothingRunsForAWindowGoneFirst();
};

void TestFirstPaint::runsOnceAfterTheWindowsFirstPaint()
{
    CountingWindow window;
    window.resize(200, 100);
    int runs = 0;
    int paintsBefore = -1;
    afterFirstPaint(&window, [&] {
        ++runs;
        paintsBefore = window.paints;
    });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0); // not shown, not painted
    window.show();
    QTRY_COMPARE(runs, 1);
    QVERIFY(paintsBefore >= 1);
    window.repaint();
    window.update();
    QTest::qWait(50);
    QCOMPARE(runs, 1);
}

void TestFirstPaint::otherWindowsPaintsDoNotCount()
{
    CountingWindow watched, other;
    watched.resize(200, 100);
    other.resize(200, 100);
    int runs = 0;
    afterFirstPaint(&watched, [&] { ++runs; });
    other.show();
    QTRY_VERIFY(other.paints > 0);
    QTest::qWait(20);
    QCOMPARE(runs, 0);
    watched.show();
    QTRY_COMPARE(runs, 1);
}

void TestFirstPaint::anyWindowWhenNoneIsNamed()
{
    CountingWindow first;
    first.resize(200, 100);
    int runs = 0;
    afterFirstPaint(nullptr, [&] { ++runs; });
    first.show();
    QTRY_COMPARE(runs, 1);
    CountingWindow second;
    second.resize(200, 100);
    second.show();
    QTRY_VERIFY(second.paints > 0);
    QTest::qWait(20);
    QCOMPARE(runs, 1);
}

void TestFirstPaint::nothingRunsForAWindowGoneFirst()
{
    int runs = 0;
    {
        CountingWindow window;
        afterFirstPaint(&window, [&] { ++runs; });
    }
    // Painted, and gone before the event loop's next turn: the work is dropped with it.
    auto *window = new CountingWindow;
    window->resize(200, 100);
    afterFirstPaint(window, [&] { ++runs; });
    // Shown without a paint, then painted at once.
    window->setUpdatesEnabled(false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->paints, 0);
    window->setUpdatesEnabled(true);
    window->repaint();
    QVERIFY(window->paints > 0);
    delete window;
    QTest::qWait(20);
    CountingWindow later;
    later.resize(200, 100);
    later.show();
    QTRY_VERIFY(later.paints > 0);
    QTest::qWait(20);
    QCOMPARE(runs, 0);
}

VANTRELL_TEST_MAIN(TestFirstPaint)
#include "tst_firstpaint.moc"
