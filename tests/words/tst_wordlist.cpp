// SPDX-License-Identifier: GPL-3.0-or-later
// word lists: what a file must be to make cards, what it makes, its copy, and times tables
#include "words/wordlist.h"

#include "support/testenv.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// count plain entries "word1" … "wordN", each a line.
QByteArray words(int count, int first = 1)
{
    // The numbering starts at first, so words(20, 100) yields word100 to word119, which lets a row
    // add valid entries after words(13) without repeating an answer.
    QByteArray text;
    for (int i = first; i < first + count; ++i)
        text += "word" + QByteArray::number(i) + '\n';
    return text;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot named with _data is not
// run as a test: it fills the table for the slot of the same name, which then runs once per row.
// Renaming one of such a pair without the other leaves the test without its columns, and QFETCH
// fails.
class TestWordList : public VantrellTest
{
    Q_OBJECT
private slots:
    void readsEntries_data();
    void readsEntries();
    void refusesWhatNoCardCanHold_data();
    void refusesWhatNoCardCanHold();
    void sharedAnswersAreOneAnswerWithSeveralClues();
    void readsAFileAndNamesItInRefusals();
    void copyReadsBackAsTheSameList();
    void fingerprintTellsListsApart();
    void timesTables_data();
    void timesTables();
};

// Each row has to supply at least 25 different answers, because parse refuses fewer; that is why a
// row with one special entry is filled up with words(24).
void TestWordList::readsEntries_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("answers");
    QTest::addColumn<QString>("firstClue");
    QTest::addColumn<QString>("firstAnswer");

    QTest::newRow("plain lines: each both clue and answer")
        << words(25) << "animals" << 25 << "word1"
        << "word1";
    QTest::newRow("bar pairs, spaces around trimmed")
        << QByteArray("  a small cat  |  kitten \n") + words(24) << "animals" << 25 << "a small cat"
        << "kitten";
    // When a line holds a tab, the tab is the separator and a bar is ordinary text, so this clue
    // keeps its " | ".
    QTest::newRow("tab pairs; a bar in the clue stays")
        << QByteArray("either | or\tchoice\n") + words(24) << "animals" << 25 << "either | or"
        << "choice";
    // The literal is split after the byte-order mark because a hex escape takes in as many hex
    // digits as follow: written in one piece, the "ca" of "cat" would become part of \xbf.
    QTest::newRow("byte-order mark, CRLF line ends") << QByteArray("\xef\xbb\xbf"
                                                                   "cat | Katze\r\n") +
                                                            words(24).replace("\n", "\r\n")
                                                     << "animals" << 25 << "cat"
                                                     << "Katze";
    // An apostrophe at the start makes the whole line a comment even if it holds a bar, so 'cat |
    // dog adds nothing and word1 is still the first of 25 answers.
    QTest::newRow("comments and blank lines skipped")
        << QByteArray("' my list\n\n   \n'cat | dog\n") + words(25) << "animals" << 25 << "word1"
        << "word1";
    QTest::newRow("a title comment first names the list")
        << QByteArray("' title: Farm Animals\n") + words(25) << "Farm Animals" << 25 << "word1"
        << "word1";
    QTest::newRow("a title comment after an entry is a comment")
        << QByteArray("first\n' title: Late\n") + words(24) << "animals" << 25 << "first"
        << "first";
    // chopped(1) drops the last newline, so word25 ends at the end of the data and must still be
    // counted.
    QTest::newRow("no line end at the end") << words(25).chopped(1) << "animals" << 25 << "word1"
                                            << "word1";
    QTest::newRow("999 entries") << words(999) << "animals" << 999 << "word1"
                                 << "word1";
    // The length is counted in code points: the emoji takes two UTF-16 units, so this answer has a
    // QString size of 41 but is 40 characters long and just fits. Counting with size() would
    // refuse it.
    QTest::newRow("an answer of 40 characters, a clue of 200, in letters beyond the basic plane")
        << QString(QString(200, QLatin1Char('c')) + " | " + QString(39, QLatin1Char('a')) +
                   QString::fromUcs4(U"\U0001F600") + "\n")
                   .toUtf8() +
               words(24)
        << "animals" << 25 << QString(200, QLatin1Char('c'))
        << QString(39, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F600");
}

void TestWordList::readsEntries()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(int, answers);
    QFETCH(QString, firstClue);
    QFETCH(QString, firstAnswer);
    QString error;
    // The name passed here is the fallback title, which is why rows without a title comment expect
    // "animals".
    const std::optional<WordList> list = WordLists::parse(bytes, QStringLiteral("animals"), &error);
    // QVERIFY2 returns from the test when it fails, so the lines below dereference the optional
    // only when it holds a list. The parser's own refusal is printed as the failure message.
    QVERIFY2(list, qPrintable(error));
    QCOMPARE(list->title, title);
    QCOMPARE(list->answers.size(), answers);
    QCOMPARE(list->answers.first().clues, QStringList{firstClue});
    QCOMPARE(list->answers.first().text, firstAnswer);
}

// The expected texts are whole messages, compared exactly, so a change of wording in the parser
// has to be made here too. Rows are padded with valid entries where a short list would otherwise
// be a second reason to refuse.
void TestWordList::refusesWhatNoCardCanHold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray tooLong = "photosynthesis of plants in the dark, slowly";
    QTest::newRow("an answer too long for a card, on its line")
        << words(13) + tooLong + '\n' + words(20, 100)
        << "Line 14: '" + QString::fromLatin1(tooLong) +
               "' is longer than 40 characters, too long for a card.";
    QTest::newRow("a clue too long to call")
        << QByteArray("\n") + QByteArray(201, 'c') + " | short\n" + words(25)
        << "Line 2: the clue '" + QString(60, QLatin1Char('c')) + QChar(0x2026) +
               "' is longer than 200 characters, too long to call.";
    QTest::newRow("24 different answers")
        << words(24) << "A card needs 25 different answers; the list has 24.";
    QTest::newRow("25 lines, but two of them one answer")
        << words(24) + "word7\n"
        << "Line 25: 'word7' is there twice (first on line 7).";
    QTest::newRow("a repeat differing only in case")
        << words(24) + "WORD7\n"
        << "Line 25: 'WORD7' repeats the answer 'word7' in other letters: a card would show the "
           "same word twice.";
    QTest::newRow("one clue with two answers")
        << QByteArray("big cat | lion\nbig cat | tiger\n") + words(25)
        << "Line 2: the clue 'big cat' has two answers, 'lion' and 'tiger' (line 1): the class "
           "could not tell which is meant.";
    QTest::newRow("1000 entries") << words(1000)
                                  << "Line 1000: the list has more than 999 entries, more than a "
                                     "game can call.";
    QTest::newRow("nothing after the bar") << words(3) + "cat |\n" + words(25, 50)
                                           << "Line 4: 'cat |' has no answer after its separator.";
    QTest::newRow("nothing before the bar")
        << QByteArray("| cat\n") + words(25) << "Line 1: '| cat' has no clue before its separator.";
    // The line is split at its first tab: the clue is "a" and the answer is "b\tc", which is
    // refused for the tab still inside it.
    QTest::newRow("two tabs") << QByteArray("a\tb\tc\n") + words(25)
                              << "Line 1: 'b\tc' holds a tab or another control character.";
    // The NUL is added as a one-byte QByteArray because a C string would end at it and the byte
    // would never reach the parser.
    QTest::newRow("a NUL byte: not text") << words(25) + QByteArray(1, '\0') + "x\n"
                                          << "It is not a text file.";
    // The length of 10 is given because the text contains NULs: two bytes of byte-order mark, then
    // four characters of two bytes each. Without it the array would stop after the "c".
    QTest::newRow("UTF-16: not text") << QByteArray("\xff\xfe"
                                                    "c\0a\0t\0\n\0",
                                                    10) +
                                             words(25)
                                      << "It is not a text file.";
    // In UTF-8 the byte 0xE9 opens a three-byte sequence, and the newline after it cannot continue
    // one.
    QTest::newRow("invalid UTF-8") << words(25) + "caf\xe9\n"
                                   << "It is not a text file in UTF-8.";
    // One byte more than 1,048,576. The data is also a single line far beyond 40 characters, so
    // the size has to be checked before the entries are.
    QTest::newRow("over 1 MiB") << QByteArray(1024 * 1024 + 1, 'a')
                                << "It is larger than 1 MiB, too large for a word list.";
}

void TestWordList::refusesWhatNoCardCanHold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QString why;
    QVERIFY(!WordLists::parse(bytes, QStringLiteral("animals"), &why));
    QCOMPARE(why, error);
}

// The answers are 12, cat and word1 to word23, which makes 25, while the entries number 27 because
// 12 has three clues. The last line joins the first answer although 24 others were added in
// between, so answers keep the order in which they first appear.
void TestWordList::sharedAnswersAreOneAnswerWithSeveralClues()
{
    QString error;
    const auto list = WordLists::parse(QByteArray("2 x 6 | 12\n3 x 4 | 12\nfeline | cat\n") +
                                           words(23) + "6 x 2 | 12\n",
                                       QStringLiteral("facts"), &error);
    QVERIFY2(list, qPrintable(error));
    QCOMPARE(list->answers.size(), 25);
    QCOMPARE(list->entryCount(), 27);
    QCOMPARE(list->answers.first().text, QStringLiteral("12"));
    QCOMPARE(
        list->answers.first().clues,
        (QStringList{QStringLiteral("2 x 6"), QStringLiteral("3 x 4"), QStringLiteral("6 x 2")}));
    QCOMPARE(list->answers.at(1).text, QStringLiteral("cat"));
}

void TestWordList::readsAFileAndNamesItInRefusals()
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("Farm Animals.txt"));
    writeFile(good, words(30));
    QString error;
    const auto list = WordLists::read(good, &error);
    QVERIFY2(list, qPrintable(error));
    // The title is the file name without its extension, as the file has no title comment.
    QCOMPARE(list->title, QStringLiteral("Farm Animals"));
    QCOMPARE(list->answers.size(), 30);

    const QString bad = dir.filePath(QStringLiteral("short.list.txt"));
    writeFile(bad, words(3));
    QVERIFY(!WordLists::read(bad, &error));
    QCOMPARE(error, QStringLiteral("\"short.list.txt\" cannot be used as a word list. A card "
                                   "needs 25 different answers; the list has 3."));

    // A directory is refused as well. Its name is made up by QTemporaryDir on each run, so only
    // the end of the message can be compared.
    QVERIFY(!WordLists::read(dir.path(), &error));
    QVERIFY2(error.endsWith(QStringLiteral("It is not a file.")), qPrintable(error));
    QVERIFY(!WordLists::read(dir.filePath(QStringLiteral("missing.txt")), &error));
    QVERIFY2(error.startsWith(QStringLiteral("\"missing.txt\" cannot be used")), qPrintable(error));
}

void TestWordList::copyReadsBackAsTheSameList()
{
    QString error;
    // The bars in the title and in the clue "either | or" are what the copy could easily lose,
    // since a bar can also separate. The line 'quote is a comment, which leaves kitten, choice, 12
    // and 22 words: exactly the 25 answers needed.
    const auto list = WordLists::parse(
        QByteArray("' title: Mixed | Things\nthe young of a cat | kitten\neither | or\tchoice\n"
                   "2 x 6 | 12\n3 x 4 | 12\n'quote\n") +
            words(22),
        QStringLiteral("ignored"), &error);
    QVERIFY2(list, qPrintable(error));
    // A different fallback name is passed so that the titles match only if serialized() wrote the
    // title into the text.
    const auto copy = WordLists::parse(list->serialized(), QStringLiteral("other"), &error);
    QVERIFY2(copy, qPrintable(error));
    QCOMPARE(*copy, *list);
    QCOMPARE(copy->fingerprint(), list->fingerprint());

    const auto tables = WordLists::timesTables(2, 10, &error);
    QVERIFY2(tables, qPrintable(error));
    const auto tablesCopy = WordLists::parse(tables->serialized(), QString(), &error);
    QVERIFY2(tablesCopy, qPrintable(error));
    QCOMPARE(*tablesCopy, *tables);
}

void TestWordList::fingerprintTellsListsApart()
{
    const auto one = WordLists::parse(words(25), QStringLiteral("a"), nullptr);
    // The spaces put before each word are trimmed by the parser, so the answers equal those of the
    // first list.
    const auto same = WordLists::parse("' title: B\n" + words(25).replace("word", "  word"),
                                       QStringLiteral("b"), nullptr);
    QVERIFY(one && same);
    // Cards show answers alone: the title and clues do not change what a card is.
    QCOMPARE(same->fingerprint(), one->fingerprint());
    QVERIFY(one->fingerprint() < (1u << WordLists::FingerprintBits));
    // A list one answer longer, another answer, or the same answers in another order.
    int differing = 0;
    for (const QByteArray &other : {words(26), words(24) + "other\n", words(25, 2) + "word1\n"}) {
        const auto list = WordLists::parse(other, QStringLiteral("c"), nullptr);
        QVERIFY(list);
        // The comparison adds 1 when it is true, so the total is 3 only if no fingerprint in the
        // loop equals that of the first list.
        differing += list->fingerprint() != one->fingerprint();
    }
    QCOMPARE(differing, 3);
    // The mark is the same on every computer: pinned, as printed cards carry it.
    QCOMPARE(one->fingerprint(), 0x316u);
}

void TestWordList::timesTables_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("answers"); // 0: refused
    QTest::addColumn<QString>("clues42");

    // Each table runs to ten facts, so 2 to 10 has 90 facts but only 41 different products, as 6 ×
    // 7 and 7 × 6 share 42.
    QTest::newRow("2 to 10") << 2 << 10 << "Times Tables 2 to 10" << 41 << "6 × 7|7 × 6";
    QTest::newRow("1 to 12") << 1 << 12 << "Times Tables 1 to 12" << 56 << "6 × 7|7 × 6";
    // Twenty facts give 17 products, because 6, 12 and 18 occur in both tables. That is below 25,
    // so the list is refused and the title in this row is not compared.
    QTest::newRow("2 and 3") << 2 << 3 << "Times Tables 2 to 3" << 0 << "";
    QTest::newRow("7 alone: too few") << 7 << 7 << "" << 0 << "";
    QTest::newRow("0 is no table") << 0 << 5 << "" << 0 << "";
    QTest::newRow("backwards") << 9 << 3 << "" << 0 << "";
}

void TestWordList::timesTables()
{
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(QString, title);
    QFETCH(int, answers);
    QFETCH(QString, clues42);
    QString error;
    const auto list = WordLists::timesTables(lowest, highest, &error);
    if (answers == 0) {
        QVERIFY(!list);
        QVERIFY(!error.isEmpty());
        return;
    }
    QVERIFY2(list, qPrintable(error));
    QCOMPARE(list->title, title);
    QCOMPARE(list->answers.size(), answers);
    // Each fact once; its answer the product; answers in rising order.
    int facts = 0;
    int previous = 0;
    for (const WordAnswer &answer : list->answers) {
        // Starting from 0 and demanding a strict rise also rules out a repeated answer, a product
        // of 0, and text that is not a number, which toInt() turns into 0.
        QVERIFY(answer.text.toInt() > previous);
        previous = answer.text.toInt();
        for (const QString &clue : answer.clues) {
            const QStringList factors = clue.split(QStringLiteral(" × "));
            QCOMPARE(factors.size(), 2);
            QCOMPARE(factors.at(0).toInt() * factors.at(1).toInt(), answer.text.toInt());
            ++facts;
        }
    }
    // For 2 to 10 this is 9 × 10 = 90, and for 1 to 12 it is 120. Together with the products
    // checked above, it catches facts left out while answers were merged.
    QCOMPARE(facts, (highest - lowest + 1) * 10);
    const auto answer42 = std::find_if(list->answers.cbegin(), list->answers.cend(),
                                       [](const WordAnswer &a) { return a.text == "42"; });
    QVERIFY(answer42 != list->answers.cend());
    // The joined text depends on order, so the clue from the lower table has to come first.
    QCOMPARE(answer42->clues.join(QLatin1Char('|')), clues42);
}

// The moc output is included below because a class with Q_OBJECT defined in a .cpp file is unknown
// to other units, and the generated code needs its full definition.
VANTRELL_TEST_MAIN(TestWordList)
#include "tst_wordlist.moc"
