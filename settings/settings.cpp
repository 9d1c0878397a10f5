// SPDX-License-Identifier: GPL-3.0-or-later
// the settings that persist between runs, and the settings file's reader and writer
#include "settings/settings.h"

#include "platform/checkedsave.h"
#include "platform/services.h"
#include "settings/settingsmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <limits>
#include <utility>

namespace Settings
{

Directives gDirectives;

namespace
{

// A file that was read but gave no directive: the first save keeps it as the backup.
bool keepAsBackup = false;
// A failed save is shown once a run; the second save at quit would only repeat it.
bool saveFailureReported = false;

// The settings file's lines, read a block at a time up to the limits. A file that begins
// with a UTF-16 or UTF-32 byte-order mark is read in that encoding, any other as UTF-8; lines
// end at LF, CR or CR LF.
class LineReader
{
public:
    explicit LineReader(QIODevice &input) : m_input(input) {}

    // The next line, without its end. False at the end of the input, at a line longer than
    // MaximumLineSize, and at the byte limit, where a line the limit cuts is not returned.
    bool next(QString &line);

private:
    bool fill();
    void readByteOrderMark();
    char32_t unitAt(qsizetype at) const;
    QString decode(qsizetype from, qsizetype to) const;

    QIODevice &m_input;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_read = 0;
    bool m_started = false;
    bool m_stopped = false;
    bool m_afterCr = false;
    int m_unit = 1;
    bool m_bigEndian = false;
    QStringConverter::Encoding m_encoding = QStringConverter::Utf8;
};

bool LineReader::fill()
{
    constexpr qint64 block = 16 * 1024;
    const qint64 room = qMin(block, MaximumReadSize - m_read);
    if (room <= 0)
        return false;
    const qsizetype kept = m_buffer.size();
    m_buffer.resize(kept + room);
    const qint64 got = m_input.read(m_buffer.data() + kept, room);
    m_buffer.resize(kept + qMax<qint64>(got, 0));
    if (got <= 0)
        return false;
    m_read += got;
    return true;
}

void LineReader::readByteOrderMark()
{
    while (m_buffer.size() < 4 && fill()) {
    }
    const std::optional<QStringConverter::Encoding> marked =
        QStringConverter::encodingForData(m_buffer);
    if (!marked)
        return;
    m_encoding = *marked;
    switch (m_encoding) {
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
        m_unit = 2;
        break;
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
        m_unit = 4;
        break;
    default:
        m_unit = 1;
    }
    m_bigEndian =
        m_encoding == QStringConverter::Utf16BE || m_encoding == QStringConverter::Utf32BE;
    // The mark is one unit long, but for UTF-8's three bytes.
    m_pos = m_unit == 1 ? 3 : m_unit;
}

char32_t LineReader::unitAt(qsizetype at) const
{
    char32_t value = 0;
    for (int i = 0; i < m_unit; ++i) {
        const auto byte = char32_t(uchar(m_buffer.at(at + (m_bigEndian ? i : m_unit - 1 - i))));
        value = (value << 8) | byte;
    }
    return value;
}

QString LineReader::decode(qsizetype from, qsizetype to) const
{
    // Only the mark at the start of the file is one; any later U+FEFF is text.
    QStringDecoder decoder(m_encoding, QStringConverter::Flag::Stateless |
                                           QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(m_buffer).sliced(from, to - from));
}

bool LineReader::next(QString &line)
{
    if (m_stopped)
        return false;
    if (!m_started) {
        m_started = true;
        readByteOrderMark();
    }
    qsizetype lineStart = m_pos;
    for (;;) {
        while (m_pos + m_unit <= m_buffer.size()) {
            const char32_t unit = unitAt(m_pos);
            if (std::exchange(m_afterCr, false) && unit == U'\n' && m_pos == lineStart) {
                m_pos += m_unit;
                lineStart = m_pos;
                continue;
            }
            if (unit == U'\n' || unit == U'\r') {
                line = decode(lineStart, m_pos);
                m_pos += m_unit;
                m_afterCr = unit == U'\r';
                return true;
            }
            m_pos += m_unit;
            if (m_pos - lineStart > MaximumLineSize) {
                m_stopped = true;
                return false;
            }
        }
        // Keep only the line under way, then read on.
        m_buffer.remove(0, lineStart);
        m_pos -= lineStart;
        lineStart = 0;
        if (!fill()) {
            m_stopped = true;
            const bool cutByLimit = m_read >= MaximumReadSize && !m_input.atEnd();
            if (cutByLimit || m_buffer.isEmpty())
                return false;
            // The last line, without a line end; a unit left incomplete belongs to it.
            line = decode(0, m_buffer.size());
            return true;
        }
    }
}

QString backupFilePath(const QString &settingsFile)
{
    return QFileInfo(settingsFile).dir().filePath(QLatin1String(BackupFileName));
}

void reportSaveFailure(Dialogs *report, const QString &path, const QString &reason)
{
    if (!report || std::exchange(saveFailureReported, true))
        return;
    report->MsgBox(QCoreApplication::translate("Settings",
                                               "Vantrell could not save its settings. What you "
                                               "chose will not be kept for the next time."),
                   QCoreApplication::translate("Settings", "%1: %2", "the file, the reason")
                       .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

bool extractDirectives(const std::optional<QString> &file, Directives &list)
{
    if (!file)
        return false;
    // Only a regular file: a FIFO would stop the start in open() until something writes to
    // it, and a device such as /dev/zero never ends.
    if (!QFileInfo(*file).isFile())
        return false;
    QFile input(*file);
    // Raw and unbuffered: text mode would drop the carriage returns that end lines in CR-only
    // files, and a buffer would read ahead of where the directives end.
    if (!input.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    extractDirectives(input, list);
    return true;
}

void extractDirectives(QIODevice &input, Directives &list)
{
    LineReader lines(input);
    QString line;
    while (lines.next(line)) {
        if (line.startsWith(QLatin1Char('\'')))
            continue;
        if (!line.startsWith(QLatin1Char('#')))
            break;
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        if (space < 0)
            continue;
        auto entry = std::make_unique<Directive>();
        entry->name = line.mid(1, space - 1).toLower();
        entry->text = line.mid(space + 1);
        list.push_back(std::move(entry));
    }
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
    const qint64 limit = negative ? -qint64(std::numeric_limits<qint32>::min())
                                  : qint64(std::numeric_limits<qint32>::max());
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
         ++i) {
        value = qMin(limit, value * 10 + (text.at(i).unicode() - '0'));
    }
    return qint32(negative ? -value : value);
}

QString settingsFilePath(const Folders &folders)
{
    return QDir(folders.Preferences()).filePath(QLatin1String(SettingsFileName));
}

QString fileBesideSettings(const Folders &folders, const char *name)
{
    if (folders.Preferences().isEmpty())
        return {};
    return QDir(folders.Preferences()).filePath(QLatin1String(name));
}

void resetToStart()
{
    for (const Setting &setting : Table)
        model().setAsRead(setting.key, 0);
    for (const TextSetting &setting : TextTable)
        model().setText(setting.key, QString());
    gDirectives.clear();
    keepAsBackup = false;
    saveFailureReported = false;
}

std::optional<QString> lastText(const Directives &list, const char *name, size_t first)
{
    std::optional<QString> text;
    for (size_t i = first; i < list.size(); ++i)
        if (list[i]->name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            text = list[i]->text;
    return text;
}

QByteArray directiveLine(const char *name, const QByteArray &value)
{
    return '#' + QByteArray(name) + ' ' + value + '\n';
}

bool applyDirectives(size_t first)
{
    bool named = false;
    for (const Setting &setting : Table) {
        const std::optional<QString> text = lastText(gDirectives, setting.directive, first);
        model().setAsRead(setting.key, text ? readNumber(*text) : setting.defaultValue);
        named = named || text.has_value();
    }
    for (const TextSetting &setting : TextTable) {
        const std::optional<QString> text = lastText(gDirectives, setting.directive, first);
        model().setText(setting.key, text.value_or(QString()));
        named = named || text.has_value();
    }
    return named;
}

QByteArray settingsText()
{
    QByteArray content;
    for (const Setting &setting : Table)
        content += directiveLine(setting.directive, QByteArray::number(model().value(setting.key)));
    for (const TextSetting &setting : TextTable)
        if (const QString text = model().text(setting.key); !text.isEmpty())
            content += directiveLine(setting.directive, text.toUtf8());
    return content;
}

void loadPrefs(const Folders &folders)
{
    const QString path = settingsFilePath(folders);
    CheckedSave::removeLeftovers(path);
    const size_t first = gDirectives.size();
    const bool read = extractDirectives(path);
    const bool named = applyDirectives(first);
    // Settings the reader could not make out (another encoding, a damaged file) are not lost
    // to the defaults the next save writes.
    keepAsBackup = read && !named && QFileInfo(path).size() > 0;
}

bool savePrefs(const Folders &folders, Dialogs *report)
{
    const QString folder = folders.Preferences();
    const QString path = settingsFilePath(folders);
    if (folder.isEmpty()) {
        reportSaveFailure(
            report, path,
            QCoreApplication::translate("Settings", "there is no preferences folder"));
        return false;
    }
    // A folder that cannot be made shows in the reason the save below gives.
    QDir().mkpath(folder);
    // A file read as no settings is kept as the backup, once the new one is complete.
    const QString backup = backupFilePath(path);
    bool backedUp = false;
    CheckedSave::Steps steps;
    steps.beforeReplacing = [&] {
        backedUp = keepAsBackup && (QFile::remove(backup) || !QFile::exists(backup)) &&
                   QFile::rename(path, backup);
    };
    steps.notReplaced = [&] {
        if (backedUp)
            QFile::rename(backup, path);
    };
    QString reason;
    if (!CheckedSave::save(path, settingsText(), CheckedSave::Kind::Text, &reason, steps)) {
        reportSaveFailure(report, path, reason);
        return false;
    }
    keepAsBackup = false;
    return true;
}

} // namespace Settings
