// SPDX-License-Identifier: GPL-3.0-or-later
// what every test program starts with: a home of its own, headless Qt, and state reset per test
#include "support/testenv.h"

#include "settings/settings.h"
#include "words/wordlistinuse.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

TestHome::TestHome()
{
    const QString root = m_dir.path();
    const auto make = [&root](const char *name) {
        const QString path = QDir(root).filePath(QLatin1String(name));
        QDir().mkpath(path);
        return path.toLocal8Bit();
    };
    qputenv("HOME", root.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", make(".config"));
    qputenv("XDG_DATA_HOME", make(".local/share"));
    qputenv("XDG_CACHE_HOME", make(".cache"));
    const QByteArray runtime = make("runtime");
    QFile::setPermissions(QString::fromLocal8Bit(runtime),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

namespace
{

// The shared program state that tests change: settings values, call list, directives.
void resetProgramState()
{
    Settings::resetToStart();
    WordListInUse::instance().resetToStart();
}

} // namespace

void VantrellTest::init()
{
    resetProgramState();
    // The offscreen platform says so whenever a window is sized or raised, or a menu pops up:
    // not the test's business.
    static const QRegularExpression unexpected(QStringLiteral(
        "^(?!This plugin does not support (propagateSizeHints\\(\\)|raise\\(\\)|grabbing the "
        "keyboard)$)"));
    QTest::failOnWarning(unexpected);
}
