// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's layout: on every screen a classroom projects, the number, the board and the calls
// large enough to be read from the back of the room
#include "caller/callerlayout.h"

#include "platform/fonts.h"
#include "support/testenv.h"

#include <QFontMetricsF>

namespace
{

QFont callerFont(int pixels)
{
    return namedFont(QStringLiteral("Helvetica"), pixels, true);
}

// The controls along the bottom as the window asks for them: each caption's width and some.
QVector<QSize> controlHints(int height)
{
    const int pixels = CallerLayout::controlPixels(height);
    const QFontMetricsF metrics(callerFont(pixels));
    QVector<QSize> hints;
    for (const char *caption :
         {"Call Next Number", "Undo Last Call", "New Game", "Auto Call", "60 s", "Speak Numbers"})
        hints << QSize(int(metrics.horizontalAdvance(QLatin1String(caption))) + 3 * pixels,
                       int(metrics.height() * 1.6));
    return hints;
}

CallerLayoutInput inputFor(QSize window, qint32 classSize, bool fullScreen)
{
    CallerLayoutInput input;
    input.window = window;
    input.classSize = classSize;
    input.fullScreen = fullScreen;
    input.font = CallerFont::measure(callerFont(100));
    input.countsAdvance = QFontMetricsF(callerFont(100))
                              .horizontalAdvance(QStringLiteral("Call %1 of %1").arg(classSize)) /
                          100;
    if (!fullScreen) {
        input.controls = controlHints(window.height());
        input.joined = {false, false, false, false, true, false};
    }
    return input;
}

// The fewest calls the list shows scrolled to its end: a whole last row but one call, and the
// rows above it.
int callsShown(const CallerLayout &layout, int scrollBar)
{
    const QSize cell = layout.historyCell;
    const int perRow = (layout.history.width() - scrollBar) / cell.width();
    const int rows = layout.history.height() / cell.height();
    return rows < 1 || perRow < 1 ? 0 : 1 + (rows - 1) * perRow;
}

} // namespace

class TestCallerLayout : public VantrellTest
{
    Q_OBJECT
private slots:
    void readableOnEveryScreen_data();
    void readableOnEveryScreen();
    void controlsWrapInANarrowWindow();
    void theSameInputTheSameLayout();
};

void TestCallerLayout::readableOnEveryScreen_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("classSize");
    QTest::addColumn<bool>("fullScreen");
    const QList<QPair<const char *, QSize>> screens = {
        {"4:3 1024x768", QSize(1024, 768)},     {"4:3 1400x1050", QSize(1400, 1050)},
        {"4:3 1600x1200", QSize(1600, 1200)},   {"4:3 2880x2160", QSize(2880, 2160)},
        {"16:10 1280x800", QSize(1280, 800)},   {"16:10 1920x1200", QSize(1920, 1200)},
        {"16:10 2560x1600", QSize(2560, 1600)}, {"16:9 1366x768", QSize(1366, 768)},
        {"16:9 1920x1080", QSize(1920, 1080)},  {"16:9 2560x1440", QSize(2560, 1440)},
        {"16:9 3840x2160", QSize(3840, 2160)},
    };
    for (const auto &[name, screen] : screens)
        for (int classSize : {25, 42, 75, 99})
            for (bool fullScreen : {false, true}) {
                // Windowed: the size the caller opens at, four fifths of the screen.
                const QSize window = fullScreen ? screen : screen * 0.8;
                QTest::addRow("%s, class %d, %s", name, classSize,
                              fullScreen ? "full screen" : "windowed")
                    << window << classSize << fullScreen;
            }
}

void TestCallerLayout::readableOnEveryScreen()
{
    QFETCH(QSize, window);
    QFETCH(int, classSize);
    QFETCH(bool, fullScreen);
    const CallerLayoutInput input = inputFor(window, classSize, fullScreen);
    const CallerLayout layout = layOutCaller(input);
    const CallerFont &font = input.font;
    const qreal height = window.height();
    const auto said = [&](const QString &what) {
        return qPrintable(QStringLiteral("%1 (number %2 px, board %3 px, history %4 px, %5)")
                              .arg(what)
                              .arg(layout.numberPixels)
                              .arg(layout.boardPixels)
                              .arg(layout.historyPixels)
                              .arg(layout.beside ? "beside" : "above"));
    };

    // The number: its shortest digit at least its share of the height, the widest number whole.
    const qreal numberInk = layout.numberPixels * font.shortestDigit;
    QVERIFY2(numberInk >= CallerLayout::leastNumberShare(classSize) * height,
             said(QStringLiteral("number digits %1 px high").arg(numberInk)));
    const int digits = int(QString::number(classSize).size());
    QVERIFY(layout.numberPixels * digits * font.digitAdvance <= layout.number.width());
    QVERIFY(layout.numberPixels * font.tallestDigit <= layout.number.height());

    // The board: every number in its cell, its digits at least a thirtieth of the height.
    const qreal boardInk = layout.boardPixels * font.shortestDigit;
    QVERIFY2(
        boardInk >= height / 30,
        said(QStringLiteral("board digits %1 px high, under %2").arg(boardInk).arg(height / 30)));
    const int rows = (classSize + 9) / 10;
    const QSizeF cell(layout.board.width() / 10.0, qreal(layout.board.height()) / rows);
    QVERIFY2(CallerLayout::boardDigitPixels(cell, 2, font) >= layout.boardPixels,
             said(QStringLiteral("board cells %1 x %2").arg(cell.width()).arg(cell.height())));

    // The calls: at least the last five in view, at the board's size or larger.
    QVERIFY(layout.historyPixels >= layout.boardPixels);
    QCOMPARE(layout.historyCell, CallerLayout::historyCellSize(layout.historyPixels, digits, font));
    QVERIFY2(
        callsShown(layout, input.scrollBarWidth) >= CallerLayout::LeastCallsInView,
        said(QStringLiteral("%1 calls in view").arg(callsShown(layout, input.scrollBarWidth))));

    // Everything inside the window, nothing over anything else.
    QList<QPair<QString, QRect>> parts = {{"number", layout.number},
                                          {"count", layout.progress},
                                          {"board", layout.board},
                                          {"heading", layout.historyHeading},
                                          {"history", layout.history}};
    if (layout.beside)
        parts << qMakePair(QStringLiteral("class"), layout.classSize)
              << qMakePair(QStringLiteral("auto call"), layout.autoCall);
    QCOMPARE(layout.controls.size(), input.controls.size());
    for (int i = 0; i < layout.controls.size(); ++i) {
        QCOMPARE(layout.controls[i].size().width(), input.controls[i].width());
        parts << qMakePair(QStringLiteral("control %1").arg(i), layout.controls[i]);
    }
    const QRect whole(QPoint(0, 0), window);
    for (int i = 0; i < parts.size(); ++i) {
        QVERIFY2(whole.contains(parts[i].second), said(parts[i].first + " leaves the window"));
        for (int j = i + 1; j < parts.size(); ++j)
            QVERIFY2(!parts[i].second.intersects(parts[j].second),
                     said(parts[i].first + " overlaps " + parts[j].first));
    }
}

void TestCallerLayout::controlsWrapInANarrowWindow()
{
    // The smallest window: the controls take two rows, in reading order, left to right.
    const CallerLayoutInput input = inputFor(QSize(640, 400), 42, false);
    const CallerLayout layout = layOutCaller(input);
    QVERIFY(layout.controls.last().top() > layout.controls.first().top());
    for (int i = 1; i < layout.controls.size(); ++i) {
        const QRect before = layout.controls[i - 1];
        const QRect control = layout.controls[i];
        QVERIFY(control.top() > before.top() ||
                (control.top() == before.top() && control.left() > before.right()));
        QVERIFY(control.right() < 640);
    }
    QVERIFY(layout.history.bottom() < layout.controls.first().top());
    QVERIFY(layout.board.bottom() < layout.controls.first().top());
    // The seconds beside Auto Call, whichever row that is on.
    QCOMPARE(layout.controls[4].top(), layout.controls[3].top());
    QVERIFY(layout.controls[4].left() > layout.controls[3].right());
}

void TestCallerLayout::theSameInputTheSameLayout()
{
    const CallerLayoutInput input = inputFor(QSize(1366, 768), 99, true);
    const CallerLayout first = layOutCaller(input);
    const CallerLayout second = layOutCaller(input);
    QCOMPARE(second.number, first.number);
    QCOMPARE(second.board, first.board);
    QCOMPARE(second.history, first.history);
    QCOMPARE(second.boardPixels, first.boardPixels);
}

VANTRELL_TEST_MAIN(TestCallerLayout)
#include "tst_callerlayout.moc"
