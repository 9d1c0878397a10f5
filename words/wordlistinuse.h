// SPDX-License-Identifier: GPL-3.0-or-later
// the word list the game is played with, if any: chosen, kept as a copy, announced
#pragma once

#include "words/wordlist.h"

#include <QObject>
#include <QStringList>
#include <optional>

class Folders;

// The list in use is named by the WordList setting and read from a copy in the preferences
// folder, so that an original the teacher edits or moves changes no game and no printed card.
class WordListInUse : public QObject
{
    Q_OBJECT
public:
    static WordListInUse &instance();

    // Nothing while the game is played with numbers.
    const std::optional<WordList> &list() const { return m_list; }

    // Reads the file at path and, when it makes a list, keeps its copy and uses it. A file that
    // makes none changes nothing: false, and error says why, naming the file and the line.
    bool open(const QString &path, const Folders &folders, QString *error);
    // The same for a list the program made (times tables); origin is what the setting names.
    bool use(const WordList &list, const QString &origin, const Folders &folders, QString *error);
    // Back to numbers: the setting is cleared and the copy removed.
    void useNumbers(const Folders &folders);
    // What the settings name, once they are loaded: the copy read back. A copy that is gone or
    // damaged leaves numbers in use; false, and error says so, when a list was named, and
    // explanation why.
    bool load(const Folders &folders, QString *error, QString *explanation = nullptr);

    // Numbers in use and nothing announced: the state before the settings are loaded.
    void resetToStart() { m_list.reset(); }

    // "vantrell-list.txt", beside the settings file; empty without a preferences folder.
    static QString copyPath(const Folders &folders);

    // The page's calls: every answer once in a fresh order, each by one of its clues chosen
    // at random.
    static QStringList shuffledCalls(const WordList &list);

signals:
    void changed();

private:
    WordListInUse() = default;
    void set(std::optional<WordList> list);

    std::optional<WordList> m_list;
};
