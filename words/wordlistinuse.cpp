// SPDX-License-Identifier: GPL-3.0-or-later
// the word list the game is played with, if any: chosen, kept as a copy, announced
#include "words/wordlistinuse.h"

#include "platform/checkedsave.h"
#include "platform/services.h"
#include "platform/shuffle.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

constexpr const char *CopyFileName = "vantrell-list.txt";

} // namespace

// Built at the first call and shared by all callers from then on.
WordListInUse &WordListInUse::instance()
{
    static WordListInUse inUse;
    return inUse;
}

QString WordListInUse::copyPath(const Folders &folders)
{
    return Settings::fileBesideSettings(folders, CopyFileName);
}

// A file that cannot be read or breaks a rule leaves the list in use as it was. The path is made
// absolute so that the stored origin does not depend on the current folder.
bool WordListInUse::open(const QString &path, const Folders &folders, QString *error)
{
    const std::optional<WordList> list = WordLists::read(path, error);
    if (!list)
        return false;
    return use(*list, QFileInfo(path).absoluteFilePath(), folders, error);
}

bool WordListInUse::use(const WordList &list, const QString &origin, const Folders &folders,
                        QString *error)
{
    const QString copy = copyPath(folders);
    QString reason;
    if (copy.isEmpty())
        reason = tr("there is no preferences folder");
    else
        QDir().mkpath(QFileInfo(copy).absolutePath());
    // The copy is saved before the setting and the list in use change, so when saving fails
    // neither names a list that has no copy.
    if (!copy.isEmpty() &&
        CheckedSave::save(copy, list.serialized(), CheckedSave::Kind::Text, &reason)) {
        Settings::model().setText(Settings::TextKey::WordList, origin);
        set(list);
        return true;
    }
    if (error)
        *error =
            tr("The word list \"%1\" could not be kept for the game: %2.").arg(list.title, reason);
    return false;
}

void WordListInUse::useNumbers(const Folders &folders)
{
    // Clearing the setting is what turns the list off: load() looks at the copy only when a list
    // is named, so a copy that cannot be deleted does no harm.
    Settings::model().setText(Settings::TextKey::WordList, QString());
    if (const QString copy = copyPath(folders); !copy.isEmpty() && QFileInfo(copy).isFile())
        QFile::remove(copy);
    set(std::nullopt);
}

// Returns true with no list named, too, as playing with numbers is no failure. Only a named list
// whose copy cannot be read gives false.
bool WordListInUse::load(const Folders &folders, QString *error, QString *explanation)
{
    const QString named = Settings::model().text(Settings::TextKey::WordList);
    if (named.isEmpty()) {
        set(std::nullopt);
        return true;
    }
    const QString copy = copyPath(folders);
    QString why;
    std::optional<WordList> list;
    if (!copy.isEmpty()) {
        CheckedSave::removeLeftovers(copy);
        list = WordLists::read(copy, &why);
    }
    if (!list) {
        // Forgetting the name means the next load() starts with numbers instead of reporting the
        // same failure again.
        Settings::model().setText(Settings::TextKey::WordList, QString());
        set(std::nullopt);
        if (error)
            *error = tr("The copy of the word list \"%1\" could not be read, so the game is "
                        "played with numbers again. Open the list once more to use it.")
                         .arg(QFileInfo(named).fileName());
        if (explanation)
            *explanation = copy.isEmpty() ? tr("there is no preferences folder") : why;
        return false;
    }
    set(std::move(list));
    return true;
}

QStringList WordListInUse::shuffledCalls(const WordList &list)
{
    const QVector<qint32> clues = list.chosenClues();
    QStringList calls;
    // The shuffled numbers start at 1, hence the - 1 for both the answer and its chosen clue. An
    // answer without clues is called by its own text.
    for (const qint32 number : shuffledOneTo(qint32(list.answers.size()))) {
        const WordAnswer &answer = list.answers.at(number - 1);
        calls << answer.clues.value(clues.at(number - 1), answer.text);
    }
    return calls;
}

void WordListInUse::set(std::optional<WordList> list)
{
    // Setting an equal list sends no signal. Otherwise the new list is stored first, so that
    // whoever handles changed() already finds it.
    if (list == m_list)
        return;
    m_list = std::move(list);
    emit changed();
}
