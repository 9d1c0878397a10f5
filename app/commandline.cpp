// SPDX-License-Identifier: GPL-3.0-or-later
// the command line: --help and --version, and a clear refusal of anything else, before any window
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace CommandLine
{

namespace
{

// The options QGuiApplication and QApplication take out of the arguments themselves. The parser
// must know them, or "-platform offscreen" would be refused as an unknown option.
const char *const QtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger", "dialogs", "fontengine"};
const char *const QtSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// An unknown option as it was typed, dashes and all, rather than the bare name the parser keeps.
QString asTyped(const QString &name, const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        if (argument.startsWith(QLatin1Char('-')) && bare == name)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return name;
}

} // namespace

std::optional<int> answer(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prepares shuffled bingo call lists and prints bingo card sheets for a "
                       "class."));
    // Qt's own options are words behind one dash; GNU-style bundled letters would break them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Display this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Output version information and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char *name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : QtSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString program = QString::fromLatin1(ProgramName);
    QString mistake;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            mistake =
                QStringLiteral("unknown option '%1'").arg(asTyped(unknown.first(), arguments));
        } else {
            mistake = parser.errorText(); // such as "Missing value after '-platform'."
            mistake[0] = mistake[0].toLower();
        }
    } else if (!parser.positionalArguments().isEmpty()) {
        mistake =
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
    }
    if (!mistake.isEmpty()) {
        print(stderr, QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(program, mistake));
        return 2;
    }
    if (parser.isSet(help)) {
        // The usage line names the program from the application's arguments, so the parser
        // needs an application object; a core one loads no window system.
        QCoreApplication core(argc, argv);
        print(stdout, parser.helpText() +
                          QStringLiteral("\nQt's standard options, such as -platform and -style, "
                                         "are accepted as well.\n"));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    }
    return std::nullopt;
}

} // namespace CommandLine
