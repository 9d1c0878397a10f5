// the two settings that persist between runs, and the settings file's reader and writer
#include "settings/prefmodule.h"

#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <limits>

namespace prefModule
{

// Loads and saves whole-number settings as lines of the form "#name value". loadPrefs appends the
// file's directives to gDirectives, then walks the Settings table and stores each value through
// the entry's variable pointer; savePrefs walks the same table to write the file afresh. Loading
// never empties gDirectives, so directives from earlier loads stay until resetToStart.
qint32 ClassSize = 0;
qint32 BatchSize = 0;
// Slot 0 is a null pointer, so a walk must start past it. A lambda builds the list because an
// initializer list would have to copy the unique_ptr.
std::vector<std::unique_ptr<directiveClass>> gDirectives = [] {
    std::vector<std::unique_ptr<directiveClass>> list;
    list.emplace_back();
    return list;
}();

namespace
{

// Splits at LF, CR or CR LF; a line end after the last line opens no further line.
QStringList splitLines(const QString &content)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = content.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = content.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lines << content.mid(start, i - start);
            // CR LF is one line end; counted as two, it would yield an empty line, which stops
            // extractDirectives.
            if (c == QLatin1Char('\r') && i + 1 < length && content.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < length)
        lines << content.mid(start);
    return lines;
}

} // namespace

bool extractDirectives(const std::optional<QString> &file)
{
    if (!file)
        return false;
    QFile input(*file);
    // Read raw: text mode would drop the carriage returns that end lines in CR-only files.
    if (!input.open(QIODevice::ReadOnly))
        return false;
    const QString content = QString::fromUtf8(input.readAll());
    input.close();

    for (const QString &line : splitLines(content)) {
        if (line.startsWith(QLatin1Char('\'')))
            continue;
        if (!line.startsWith(QLatin1Char('#')))
            break;
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        if (space < 0)
            continue;
        auto entry = std::make_unique<directiveClass>();
        // "#ClassSize 42" has its space at index 10, so the name is the 9 characters from index 1,
        // "classsize", and the text is "42".
        entry->name = line.mid(1, space - 1).toLower();
        entry->text = line.mid(space + 1);
        gDirectives.push_back(std::move(entry));
    }
    return true;
}

qint32 readNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // The negative limit is one larger, 2147483648, so that the lowest 32-bit value can be read
    // exactly.
    const qint64 limit = negative ? -qint64(std::numeric_limits<qint32>::min())
                                  : qint64(std::numeric_limits<qint32>::max());
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
         ++i) {
        // Clamping at each digit keeps the 64-bit product from overflowing, however long the
        // number: "99999999999" gives 2147483647.
        value = qMin(limit, value * 10 + (text.at(i).unicode() - '0'));
    }
    return qint32(negative ? -value : value);
}

QString settingsFilePath(const Folders &folders)
{
    return QDir(folders.Preferences()).filePath(QLatin1String(SettingsFileName));
}

// Settings go to 0 here, not to their defaults, which loadPrefs applies; the null slot 0 is put
// back.
void resetToStart()
{
    for (const Setting &setting : Settings)
        *setting.variable = 0;
    gDirectives.clear();
    gDirectives.emplace_back();
}

void loadPrefs(const Folders &folders)
{
    // Taken before reading, so that only directives this load appends are searched and the null
    // slot 0 is never dereferenced.
    const size_t first = gDirectives.size();
    const bool read = extractDirectives(settingsFilePath(folders));
    for (const Setting &setting : Settings) {
        std::optional<qint32> value;
        // A directive given twice: the later one wins.
        for (size_t i = first; read && i < gDirectives.size(); ++i) {
            const directiveClass &entry = *gDirectives[i];
            if (entry.name.compare(QLatin1String(setting.directive), Qt::CaseInsensitive) == 0)
                value = readNumber(entry.text);
        }
        *setting.variable = value.value_or(setting.defaultValue);
    }
}

bool savePrefs(const Folders &folders)
{
    const QString folder = folders.Preferences();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    QSaveFile output(settingsFilePath(folders));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QByteArray content;
    for (const Setting &setting : Settings)
        content += '#' + QByteArray(setting.directive) + ' ' +
                   QByteArray::number(*setting.variable) + '\n';
    if (output.write(content) != content.size()) {
        output.cancelWriting();
        return false;
    }
    // The old file is replaced only here; every earlier return leaves it as it was.
    return output.commit();
}

} // namespace prefModule
