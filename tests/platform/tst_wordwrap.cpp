// SPDX-License-Identifier: GPL-3.0-or-later
// a text's words wrapped into lines: greedily at spaces, between letters only when allowed, a
// letter's marks kept with it, and given up as soon as it takes more lines than allowed
#include "platform/wordwrap.h"

#include "support/testenv.h"

#include <optional>

namespace
{

// A line as wide as its characters, each of them scale wide: results that need no font.
WordWrap::Measure characters(qreal scale, int *calls = nullptr)
{
    return [scale, calls](const QString &line) {
        if (calls)
            ++*calls;
        return scale * line.size();
    };
}

} // namespace

class TestWordWrap : public VantrellTest
{
    Q_OBJECT
private slots:
    void wrapsLikeThis_data();
    void wrapsLikeThis();
    void stopsAtTheLineLimit();
};

void TestWordWrap::wrapsLikeThis_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("breakWords");
    QTest::addColumn<int>("mostLines");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<QStringList>("lines");

    const QString acute = QStringLiteral("e\u0301");
    const QString face = QStringLiteral("\U0001F600");

    QTest::newRow("nothing") << "" << 5.0 << 1.0 << false << 0 << true << QStringList();
    QTest::newRow("one line") << "aa bb" << 5.0 << 1.0 << false << 0 << true
                              << QStringList{"aa bb"};
    QTest::newRow("greedy") << "aa bb cc" << 5.0 << 1.0 << false << 0 << true
                            << QStringList{"aa bb", "cc"};
    QTest::newRow("each word a line")
        << "aa bb cc" << 4.0 << 1.0 << false << 0 << true << QStringList{"aa", "bb", "cc"};
    QTest::newRow("the measure given")
        << "aa bb cc" << 5.0 << 2.0 << false << 0 << true << QStringList{"aa", "bb", "cc"};
    QTest::newRow("the measure given, wide")
        << "aa bb cc" << 10.0 << 2.0 << false << 0 << true << QStringList{"aa bb", "cc"};
    QTest::newRow("a word too wide, kept whole")
        << "abcdefg hi" << 3.0 << 1.0 << false << 0 << false << QStringList();
    QTest::newRow("a word too wide, broken")
        << "abcdefg hi" << 3.0 << 1.0 << true << 0 << true << QStringList{"abc", "def", "g", "hi"};
    QTest::newRow("the rest of a broken word goes on")
        << "ab abcdef gh" << 4.0 << 1.0 << true << 0 << true
        << QStringList{"ab", "abcd", "ef", "gh"};
    QTest::newRow("marks stay with their letter") << acute + acute + acute << 3.0 << 1.0 << true
                                                  << 0 << true << QStringList{acute, acute, acute};
    QTest::newRow("a letter beyond the first plane stays whole")
        << face + face + face << 3.0 << 1.0 << true << 0 << true << QStringList{face, face, face};
    QTest::newRow("a letter wider than the width, alone on its line")
        << face + "a" << 1.0 << 1.0 << true << 0 << true << QStringList{face, "a"};
    QTest::newRow("within the line limit")
        << "aa bb cc" << 2.0 << 1.0 << false << 3 << true << QStringList{"aa", "bb", "cc"};
    QTest::newRow("beyond the line limit")
        << "aa bb cc" << 2.0 << 1.0 << false << 2 << false << QStringList();
    QTest::newRow("beyond the line limit by a broken word")
        << "abcdefg" << 3.0 << 1.0 << true << 2 << false << QStringList();
    QTest::newRow("beyond the line limit at the last word")
        << "abcdef g" << 3.0 << 1.0 << true << 2 << false << QStringList();
    QTest::newRow("a broken word up to the line limit")
        << "abcdef" << 3.0 << 1.0 << true << 2 << true << QStringList{"abc", "def"};
}

void TestWordWrap::wrapsLikeThis()
{
    QFETCH(QString, text);
    QFETCH(qreal, width);
    QFETCH(qreal, scale);
    QFETCH(bool, breakWords);
    QFETCH(int, mostLines);
    QFETCH(bool, wraps);
    QFETCH(QStringList, lines);
    const std::optional<QStringList> wrapped =
        WordWrap::wrap(text.split(QLatin1Char(' '), Qt::SkipEmptyParts), width, characters(scale),
                       breakWords, mostLines);
    QCOMPARE(wrapped.has_value(), wraps);
    if (wrapped)
        QCOMPARE(*wrapped, lines);
}

// A long clue in a box of a few lines is given up at the line past the limit, not measured to
// its end at every size tried; a long word broken between its letters too.
void TestWordWrap::stopsAtTheLineLimit()
{
    const QStringList words(1000, QStringLiteral("word"));
    for (const bool breakWords : {false, true}) {
        int calls = 0;
        QVERIFY(!WordWrap::wrap(words, 4, characters(1, &calls), breakWords, 3));
        QVERIFY2(calls < 20, qPrintable(QString::number(calls)));
    }
    int calls = 0;
    QVERIFY(!WordWrap::wrap({QString(1000, QLatin1Char('x'))}, 4, characters(1, &calls), true, 3));
    QVERIFY2(calls < 30, qPrintable(QString::number(calls)));
}

VANTRELL_TEST_MAIN(TestWordWrap)
#include "tst_wordwrap.moc"
