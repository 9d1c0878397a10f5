// SPDX-License-Identifier: GPL-3.0-or-later
// a teacher's word or fact list: read from a text file, checked against what a card can hold,
// or made from times tables
#include "words/wordlist.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <algorithm>
#include <map>

namespace
{

// The texts of word lists, in the translations under "WordLists".
struct Text {
    Q_DECLARE_TR_FUNCTIONS(WordLists)
};

// Characters as the teacher counts them: a letter outside the basic plane is one.
int characterCount(const QString &text)
{
    // Counts UTF-16 units but takes a surrogate pair as one: a letter followed by an emoji has
    // size 3 and counts 2. A lone surrogate counts as one, and so does each combining mark.
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

// A long text in a message: its start, so that the message stays readable.
QString quoted(const QString &text)
{
    const int shown = 60;
    return QStringLiteral("'%1'").arg(text.size() > shown ? text.left(shown) + QChar(0x2026)
                                                          : text);
}

// Written by serialized() and looked for by parse(), which ignores its case, so a saved title is
// found again.
const QString TitlePrefix = QStringLiteral("title:");

// One clue and answer pair before grouping. The line is counted from 1 for messages; timesTables()
// has no file and sets 0.
struct Entry {
    QString clue;
    QString answer;
    int line;
};

} // namespace

int WordList::entryCount() const
{
    int count = 0;
    for (const WordAnswer &answer : answers)
        count += int(answer.clues.size());
    return count;
}

// Hashes the answers' texts in order; title and clues do not count, so rewording a clue keeps the
// mark. The line feed after each answer keeps "ab", "c" apart from "a", "bc".
quint32 WordList::fingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const WordAnswer &answer : answers) {
        hash.addData(answer.text.toUtf8());
        hash.addData(QByteArrayView("\n", 1));
    }
    const QByteArray digest = hash.result();
    // The first two digest bytes form a 16-bit number, and the shift by 16 - 10 = 6 keeps its top
    // 10 bits, a value from 0 to 1023. Bytes AB and CD give 0xABCD, or 43981, and so 687. The
    // casts to quint8 keep a byte above 127 from turning negative.
    const quint32 head = (quint32(quint8(digest.at(0))) << 8) | quint8(digest.at(1));
    return head >> (16 - WordLists::FingerprintBits);
}

QVector<qint32> WordList::chosenClues() const
{
    QVector<qint32> clues;
    clues.reserve(answers.size());
    // Gives one index for each answer, in the order of answers, so both can be read with the same
    // position. An answer without clues gets 0, because the random range must not be empty.
    for (const WordAnswer &answer : answers)
        clues << qint32(
            QRandomGenerator::global()->bounded(qMax<qsizetype>(1, answer.clues.size())));
    return clues;
}

// Writes what parse() reads: a title comment, then one line for each clue with a tab before its
// answer. The tab keeps a clue with a bar in it whole, since parse() looks for a tab first.
// Answers keep their order, and so the fingerprint stays the same.
QByteArray WordList::serialized() const
{
    QByteArray text = "' " + TitlePrefix.toUtf8() + ' ' + title.toUtf8() + '\n';
    for (const WordAnswer &answer : answers)
        for (const QString &clue : answer.clues)
            text += clue.toUtf8() + '\t' + answer.text.toUtf8() + '\n';
    return text;
}

namespace WordLists
{

namespace
{

std::optional<WordList> refuse(QString *error, const QString &why)
{
    // A caller may pass null when it needs no reason.
    if (error)
        *error = why;
    return std::nullopt;
}

std::optional<WordList> refuseLine(QString *error, int line, const QString &why)
{
    return refuse(error, Text::tr("Line %1: %2").arg(line).arg(why));
}

// The entries' answers grouped, each answer once with its clues, in the order they first
// came; or why they cannot be.
std::optional<WordList> grouped(const QVector<Entry> &entries, const QString &title, QString *error)
{
    WordList list;
    list.title = title;
    QHash<QString, int> byAnswer;   // folded answer → index in list.answers
    QHash<QString, Entry> clueSeen; // clue → its first entry
    for (const Entry &entry : entries) {
        // Clues are compared exactly, letter case included. A repeated clue is refused either way;
        // only the message depends on whether its answer is the same.
        if (const auto clue = clueSeen.constFind(entry.clue); clue != clueSeen.constEnd()) {
            if (clue->answer == entry.answer)
                return refuseLine(error, entry.line,
                                  Text::tr("%1 is there twice (first on line %2).")
                                      .arg(quoted(entry.clue))
                                      .arg(clue->line));
            return refuseLine(
                error, entry.line,
                Text::tr("the clue %1 has two answers, %2 and %3 (line %4): the class "
                         "could not tell which is meant.")
                    .arg(quoted(entry.clue), quoted(clue->answer), quoted(entry.answer))
                    .arg(clue->line));
        }
        clueSeen.insert(entry.clue, entry);
        // Case folding finds answers that differ only in letter case. "Paris" a second time adds
        // its clue to the first, while "paris" after "Paris" is refused.
        const QString folded = entry.answer.toCaseFolded();
        if (const auto found = byAnswer.constFind(folded); found != byAnswer.constEnd()) {
            WordAnswer &answer = list.answers[*found];
            if (answer.text != entry.answer)
                return refuseLine(
                    error, entry.line,
                    Text::tr("%1 repeats the answer %2 in other letters: a card would "
                             "show the same word twice.")
                        .arg(quoted(entry.answer), quoted(answer.text)));
            answer.clues << entry.clue;
            continue;
        }
        // The size before the append is the index the new answer is about to get.
        byAnswer.insert(folded, int(list.answers.size()));
        list.answers.append({entry.answer, {entry.clue}});
    }
    // Counts different answers, not lines: 30 entries that share 24 answers are refused.
    if (list.answers.size() < LeastAnswers)
        return refuse(error, Text::tr("A card needs %1 different answers; the list has %2.")
                                 .arg(LeastAnswers)
                                 .arg(list.answers.size()));
    return list;
}

} // namespace

std::optional<WordList> parse(const QByteArray &bytes, const QString &fallbackTitle, QString *error)
{
    if (bytes.size() > LargestFile)
        return refuse(error, Text::tr("It is larger than %1 MiB, too large for a word list.")
                                 .arg(LargestFile / (1024 * 1024)));
    // A zero byte is valid UTF-8, so the decoder would let it pass. Plain English text saved as
    // UTF-16 is caught here.
    if (bytes.contains('\0'))
        return refuse(error, Text::tr("It is not a text file."));
    // Stateless makes a sequence cut off at the end of the bytes an error instead of a remainder
    // kept for a next call. The conversion happens when the QString is made, so hasError() can
    // only be asked after that.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return refuse(error, Text::tr("It is not a text file in UTF-8."));

    QString title = fallbackTitle;
    QVector<Entry> entries;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        // Blank lines and comments count too, so the number agrees with what a text editor shows.
        const int line = index + 1;
        QString raw = lines.at(index);
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        // trimmed() does not remove a byte order mark, and one left here would hide the apostrophe
        // of a title comment or become part of the first clue.
        if (index == 0 && raw.startsWith(QChar(0xfeff)))
            raw.remove(0, 1);
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (trimmed.startsWith(QLatin1Char('\''))) {
            const QString comment = trimmed.mid(1).trimmed();
            // A title counts only before the first entry; of several the last one wins, and an
            // empty one changes nothing. Other comments are skipped wherever they stand.
            if (entries.isEmpty() && comment.startsWith(TitlePrefix, Qt::CaseInsensitive) &&
                !comment.mid(TitlePrefix.size()).trimmed().isEmpty())
                title = comment.mid(TitlePrefix.size()).trimmed();
            continue;
        }
        // A tab separates where there is one, so that a clue may hold a bar; else the last bar.
        const qsizetype tab = trimmed.indexOf(QLatin1Char('\t'));
        // "a|b|c" splits into the clue "a|b" and the answer "c". With a tab, the first tab splits
        // and bars are ordinary text.
        const qsizetype at = tab >= 0 ? tab : trimmed.lastIndexOf(QLatin1Char('|'));
        Entry entry;
        entry.line = line;
        if (at >= 0) {
            entry.clue = trimmed.left(at).trimmed();
            entry.answer = trimmed.mid(at + 1).trimmed();
        } else {
            // Without a separator the word is called by itself: "dog" is both clue and answer.
            entry.clue = entry.answer = trimmed;
        }
        if (entry.answer.isEmpty())
            return refuseLine(
                error, line,
                Text::tr("%1 has no answer after its separator.").arg(quoted(trimmed)));
        if (entry.clue.isEmpty())
            return refuseLine(
                error, line, Text::tr("%1 has no clue before its separator.").arg(quoted(trimmed)));
        // A second tab ends up inside the answer and is refused here. This also keeps tabs and
        // line breaks out of the entries, which serialized() relies on to separate them.
        for (const QString &part : {entry.clue, entry.answer})
            if (std::any_of(part.cbegin(), part.cend(),
                            [](QChar c) { return c.category() == QChar::Other_Control; }))
                return refuseLine(
                    error, line,
                    Text::tr("%1 holds a tab or another control character.").arg(quoted(part)));
        if (characterCount(entry.answer) > LongestAnswer)
            return refuseLine(error, line,
                              Text::tr("%1 is longer than %2 characters, too long for a card.")
                                  .arg(quoted(entry.answer))
                                  .arg(LongestAnswer));
        if (characterCount(entry.clue) > LongestClue)
            return refuseLine(
                error, line,
                Text::tr("the clue %1 is longer than %2 characters, too long to call.")
                    .arg(quoted(entry.clue))
                    .arg(LongestClue));
        // Tested before the entry is added: 999 entries are accepted and the 1000th is refused.
        if (entries.size() == MostEntries)
            return refuseLine(
                error, line,
                Text::tr("the list has more than %1 entries, more than a game can call.")
                    .arg(MostEntries));
        entries << entry;
    }
    // Repeats are looked for once every line has passed, so a malformed line is reported before an
    // earlier duplicate.
    return grouped(entries, title, error);
}

std::optional<WordList> read(const QString &path, QString *error)
{
    const QFileInfo info(path);
    const auto refuseFile = [&](const QString &why) {
        return refuse(
            error, Text::tr("\"%1\" cannot be used as a word list. %2").arg(info.fileName(), why));
    };
    if (!info.isFile())
        return refuseFile(Text::tr("It is not a file."));
    // Refuses a large file before any of it is read into memory; parse() tests the size again on
    // the bytes that came.
    if (info.size() > LargestFile)
        return refuseFile(Text::tr("It is larger than %1 MiB, too large for a word list.")
                              .arg(LargestFile / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuseFile(Text::tr("It cannot be read: %1.").arg(file.errorString()));
    // One byte more than the limit shows a file that grew since it was looked at.
    const QByteArray bytes = file.read(LargestFile + 1);
    // A failed read can return few or no bytes, which parse() would blame on the list's content.
    if (file.error() != QFileDevice::NoError)
        return refuseFile(Text::tr("It cannot be read: %1.").arg(file.errorString()));
    QString why;
    // The base name keeps inner dots: "unit.3.txt" gives the title "unit.3" unless the file names
    // its own.
    std::optional<WordList> list = parse(bytes, info.completeBaseName(), &why);
    if (!list)
        return refuseFile(why);
    return list;
}

std::optional<WordList> timesTables(int lowest, int highest, QString *error)
{
    if (lowest < 1 || highest > 12 || lowest > highest)
        return refuse(error, Text::tr("Times tables can be chosen from 1 to 12."));
    // The map sorts by product and gathers equal ones: for tables 2 to 6, 12 collects "6 × 2", "4
    // × 3", "3 × 4" and "2 × 6".
    std::map<int, QStringList> facts;
    for (int table = lowest; table <= highest; ++table)
        for (int times = 1; times <= 10; ++times)
            facts[times * table] << QStringLiteral("%1 \u00d7 %2").arg(times).arg(table);
    QVector<Entry> entries;
    for (auto &[product, clues] : facts) {
        // "2 × 6" before "6 × 2": by the first factor.
        std::sort(clues.begin(), clues.end(), [](const QString &a, const QString &b) {
            // Compared as numbers, since as text "10" would come before "2". Two clues of one
            // product never share a first factor, so there are no ties.
            return a.section(QLatin1Char(' '), 0, 0).toInt() <
                   b.section(QLatin1Char(' '), 0, 0).toInt();
        });
        for (const QString &clue : clues)
            entries.append({clue, QString::number(product), 0});
    }
    WordList list;
    list.title = lowest == highest ? Text::tr("Times Table of %1").arg(lowest)
                                   : Text::tr("Times Tables %1 to %2").arg(lowest).arg(highest);
    for (const Entry &entry : entries) {
        // Entries arrive sorted by product, so equal answers are neighbours and comparing with the
        // last one is enough.
        if (list.answers.isEmpty() || list.answers.last().text != entry.answer)
            list.answers.append({entry.answer, {}});
        list.answers.last().clues << entry.clue;
    }
    // Tables overlap, so the number of tables does not tell: 1 to 4 make 24 different products and
    // are refused, 1 to 5 make 28 and pass.
    if (list.answers.size() < LeastAnswers)
        return refuse(
            error, Text::tr("A card needs %1 different answers; these tables make %2. Choose more "
                            "tables.")
                       .arg(LeastAnswers)
                       .arg(list.answers.size()));
    return list;
}

} // namespace WordLists
