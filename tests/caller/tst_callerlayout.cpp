// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's layout: on every screen a classroom projects, the number, the board and the calls
// large enough to be read from the back of the room
#include "caller/callerlayout.h"

#include "platform/fonts.h"
#include "support/testenv.h"
#include "support/wordlists.h"

#include <QFontMetricsF>

namespace
{

QFont callerFont(int pixels)
{
    return namedFont(QStringLiteral("Helvetica"), pixels, true);
}

// The controls along the bottom as the window asks for them: each caption's width and some;
// the list of voices no wider than a fifth of the window, or twelve times its type.
QVector<QSize> controlHints(QSize window)
{
    const int pixels = CallerLayout::controlPixels(window.height());
    const QFontMetricsF metrics(callerFont(pixels));
    QVector<QSize> hints;
    for (const char *caption :
         {"Call Next Number", "Undo Last Call", "New Game", "Auto Call", "60 s", "Speak Numbers",
          "kal \u2014 American English (United States)", "Check Card\u2026"})
        hints << QSize(int(metrics.horizontalAdvance(QString::fromUtf8(caption))) + 3 * pixels,
                       int(metrics.height() * 1.6));
    hints[6].setWidth(qMin(hints[6].width(), qMax(12 * pixels, window.width() / 5)));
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
        input.controls = controlHints(window);
        // The seconds beside Auto Call, the voices beside Speak Numbers.
        input.joined = {false, false, false, false, true, false, true, false};
    }
    // The widest name, and room for the choice's arrow.
    input.patternChoice = [](int pixels) {
        const QFontMetricsF metrics(callerFont(pixels));
        return QSize(int(metrics.horizontalAdvance(QStringLiteral("Four Corners"))) + 30,
                     int(metrics.height()) + 6);
    };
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
    void wordGameReadableOnEveryScreen_data();
    void wordGameReadableOnEveryScreen();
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

    // The pattern: a square beside the number (right of it above the board, right of the
    // counts under it beside the board), a fifth of the window high where there is room and
    // never under an eighth, its name under it, centred.
    QCOMPARE(layout.pattern.width(), layout.pattern.height());
    QVERIFY2(layout.pattern.height() >= CallerLayout::LeastPatternShare * height,
             said(QStringLiteral("pattern %1 px").arg(layout.pattern.height())));
    if (layout.beside) {
        QVERIFY(layout.pattern.top() > layout.number.bottom());
        QVERIFY(layout.pattern.left() > layout.progress.right());
        QVERIFY(layout.patternName.right() <= layout.number.right());
    } else {
        QVERIFY(layout.pattern.left() > layout.number.right());
        QVERIFY(layout.patternName.bottom() <= layout.number.bottom());
    }
    QVERIFY(layout.patternName.top() > layout.pattern.bottom());
    QVERIFY(qAbs(layout.patternName.center().x() - layout.pattern.center().x()) <= 1);
    QVERIFY(layout.patternNamePixels >= CallerLayout::SmallestMessagePixels);
    const QSize choice = input.patternChoice(layout.patternNamePixels);
    QVERIFY(layout.patternName.width() >= choice.width());
    QVERIFY(layout.patternName.height() >= choice.height());

    // Everything inside the window, nothing over anything else.
    QList<QPair<QString, QRect>> parts = {{"number", layout.number},
                                          {"pattern", layout.pattern},
                                          {"pattern name", layout.patternName},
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
    // The seconds beside Auto Call, and the voices beside Speak Numbers, whichever row that is
    // on.
    QCOMPARE(layout.controls[4].top(), layout.controls[3].top());
    QVERIFY(layout.controls[4].left() > layout.controls[3].right());
    QCOMPARE(layout.controls[6].top(), layout.controls[5].top());
    QVERIFY(layout.controls[6].left() > layout.controls[5].right());
}

void TestCallerLayout::theSameInputTheSameLayout()
{
    const CallerLayoutInput input = inputFor(QSize(1366, 768), 99, true);
    const CallerLayout first = layOutCaller(input);
    const CallerLayout second = layOutCaller(input);
    QCOMPARE(second.number, first.number);
    QCOMPARE(second.board, first.board);
    QCOMPARE(second.pattern, first.pattern);
    QCOMPARE(second.history, first.history);
    QCOMPARE(second.boardPixels, first.boardPixels);
}

void TestCallerLayout::wordGameReadableOnEveryScreen_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QString>("widest"); // the list's widest answer
    const QList<QPair<const char *, QSize>> screens = {
        {"4:3 1024x768", QSize(1024, 768)},      {"4:3 1600x1200", QSize(1600, 1200)},
        {"16:10 1280x800", QSize(1280, 800)},    {"16:9 1366x768", QSize(1366, 768)},
        {"16:9 1920x1080", QSize(1920, 1080)},   {"16:9 3840x2160", QSize(3840, 2160)},
        {"the smallest window", QSize(800, 500)}};
    for (const auto &[name, screen] : screens)
        for (int answers : {25, 40, 120, 999})
            for (bool fullScreen : {false, true})
                for (const char *widest :
                     {"elephant", "photosynthesis of plants in the darkness"}) {
                    const QSize window =
                        fullScreen || screen.width() < 1000 ? screen : screen * 0.8;
                    QTest::addRow("%s, %d answers, %s, widest \"%s\"", name, answers,
                                  fullScreen ? "full screen" : "windowed", widest)
                        << window << answers << fullScreen << QString::fromLatin1(widest);
                }
}

void TestCallerLayout::wordGameReadableOnEveryScreen()
{
    QFETCH(QSize, window);
    QFETCH(int, answers);
    QFETCH(bool, fullScreen);
    QFETCH(QString, widest);
    CallerLayoutInput input = inputFor(window, answers, fullScreen);
    input.words = true;
    const QFontMetricsF metrics(callerFont(100));
    input.widestAnswerAdvance = metrics.horizontalAdvance(widest) / 100;
    input.widestWordAdvance = 0;
    for (const QString &word : widest.split(QLatin1Char(' ')))
        input.widestWordAdvance =
            qMax(input.widestWordAdvance, metrics.horizontalAdvance(word) / 100);
    input.answerPixels = [widest](const QSizeF &room, int largest) {
        return fitCallerText(widest, room, callerFont(100), largest, 3, true, false).pixels;
    };
    const CallerLayout layout = layOutCaller(input);
    const CallerFont &font = input.font;
    const qreal height = window.height();
    const auto said = [&](const QString &what) {
        return qPrintable(QStringLiteral("%1 (clue up to %2 px, board %3 px in %4 columns, "
                                         "calls %5 px)")
                              .arg(what)
                              .arg(layout.numberPixels)
                              .arg(layout.boardPixels)
                              .arg(layout.boardColumns)
                              .arg(layout.historyPixels));
    };

    // The clue across the window, the pattern right of it, as high as the number at its least
    // share: a one-word clue that fits the width is as large as the number would be.
    QCOMPARE(layout.number.left(), layout.margin);
    QCOMPARE(layout.number.right() + layout.margin + 1, layout.patternName.left());
    QCOMPARE(layout.patternName.right(), window.width() - layout.margin - 1);
    QCOMPARE(layout.pattern.width(), layout.pattern.height());
    QVERIFY2(layout.pattern.height() >= CallerLayout::LeastPatternShare * height,
             said(QStringLiteral("pattern %1 px").arg(layout.pattern.height())));
    QVERIFY(layout.patternName.top() > layout.pattern.bottom());
    QVERIFY(layout.patternName.bottom() <= layout.number.bottom());
    QVERIFY(layout.patternName.width() >= input.patternChoice(layout.patternNamePixels).width());
    QVERIFY(layout.patternNamePixels >= CallerLayout::SmallestMessagePixels);
    QVERIFY2(layout.numberPixels * font.shortestDigit >=
                 CallerLayout::leastNumberShare(answers) * height,
             said(QStringLiteral("clue box too low")));
    CallerLayoutInput numbers = input;
    numbers.words = false;
    const CallerLayout numbersLayout = layOutCaller(numbers);
    // Lower only where the board and the calls would keep less than a fifth of the height: in
    // the smallest windows, whose controls take two rows.
    const int below = layout.board.bottom() + 1 - layout.progress.top();
    QVERIFY2(layout.numberPixels >= numbersLayout.numberPixels ||
                 below <= height / 5 + layout.progress.height() + layout.status.height() +
                              2 * layout.margin,
             said(QStringLiteral("the number would be %1 px, %2 px left below")
                      .arg(numbersLayout.numberPixels)
                      .arg(below)));
    const QFont clueFont = callerFont(100);
    QCOMPARE(
        fitCallerText(QStringLiteral("cat"), layout.number.size(), clueFont, layout.numberPixels)
            .pixels,
        layout.numberPixels);
    // A clue of 200 characters, wrapped: its letters still a thirtieth of the height.
    const QString longClue = LongestClue;
    QCOMPARE(longClue.size(), 200);
    const CallerTextFit clue =
        fitCallerText(longClue, layout.number.size(), clueFont, layout.numberPixels);
    QVERIFY2(clue.pixels * font.shortestDigit >= height / 30,
             said(QStringLiteral("the long clue at %1 px").arg(clue.pixels)));

    // The board: the widest answer in its cell, at the board's size or smaller.
    QVERIFY(layout.boardColumns >= 1 && layout.boardColumns <= answers);
    const int rows = (answers + layout.boardColumns - 1) / layout.boardColumns;
    const QRectF cell(0, 0, qreal(layout.board.width()) / layout.boardColumns,
                      qreal(layout.board.height()) / rows);
    const QSizeF room = CallerLayout::boardTextRoom(cell).size();
    const CallerTextFit answer =
        fitCallerText(widest, room, callerFont(100), layout.boardPixels, 3, true);
    QVERIFY(answer.pixels <= layout.boardPixels);
    // At least: where the controls take one row, a short word a 55th of the height with up to
    // 40 answers, a 90th with up to 120, the longest answer a 150th with up to 40; in the
    // smallest windows, whose controls take two, a short word a 70th with up to 40. (A board
    // of hundreds of answers is for the calls to be found on, not read across the room.)
    const bool oneRow =
        layout.controls.isEmpty() || layout.controls.first().top() == layout.controls.last().top();
    const qreal least = widest.size() <= 8 ? (answers <= 40 ? (oneRow ? 1.0 / 55 : 1.0 / 70)
                                              : answers <= 120 && oneRow ? 1.0 / 90
                                                                         : 0)
                                           : (answers <= 40 && oneRow ? 1.0 / 150 : 0);
    QVERIFY2(answer.pixels * font.shortestDigit >= least * height,
             said(QStringLiteral("\"%1\" at %2 px in cells of %3 x %4")
                      .arg(widest)
                      .arg(answer.pixels)
                      .arg(cell.width())
                      .arg(cell.height())));

    // The calls: five in view at least, one a row.
    QVERIFY2(layout.history.height() / layout.historyCell.height() >=
                 CallerLayout::LeastCallsInView,
             said(QStringLiteral("calls of %1 px high in %2")
                      .arg(layout.historyCell.height())
                      .arg(layout.history.height())));

    // Everything inside the window, nothing over anything else.
    QList<QPair<QString, QRect>> parts = {{"clue", layout.number},
                                          {"pattern", layout.pattern},
                                          {"pattern name", layout.patternName},
                                          {"count", layout.progress},
                                          {"board", layout.board},
                                          {"heading", layout.historyHeading},
                                          {"history", layout.history}};
    QCOMPARE(layout.controls.size(), input.controls.size());
    for (int i = 0; i < layout.controls.size(); ++i)
        parts << qMakePair(QStringLiteral("control %1").arg(i), layout.controls[i]);
    const QRect whole(QPoint(0, 0), window);
    for (int i = 0; i < parts.size(); ++i) {
        QVERIFY2(whole.contains(parts[i].second), said(parts[i].first + " leaves the window"));
        for (int j = i + 1; j < parts.size(); ++j)
            QVERIFY2(!parts[i].second.intersects(parts[j].second),
                     said(parts[i].first + " overlaps " + parts[j].first));
    }
}

VANTRELL_TEST_MAIN(TestCallerLayout)
#include "tst_callerlayout.moc"
