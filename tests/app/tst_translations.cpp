// SPDX-License-Identifier: GPL-3.0-or-later
// the program in the user's language: the translations installed for a locale, the catalogues
// whole and true to the sources, and translated texts that fit the fixed layouts
#include "app/app.h"
#include "app/translations.h"
#include "caller/callerwindow.h"
#include "calllist/mainwindow.h"
#include "calllist/numberspage.h"
#include "cards/cardcheck.h"
#include "cards/cardsheet.h"
#include "help/aboutbox.h"
#include "help/helppages.h"
#include "platform/fonts.h"
#include "settings/addresses.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/menubars.h"
#include "shell/menuitems.h"
#include "support/fakes.h"
#include "support/recording.h"
#include "support/testenv.h"
#include "support/wordlists.h"
#include "words/wordlistinuse.h"
#if VANTRELL_UPDATE_CHECK
#include "update/updatewindow.h"
#include "update/versionwindow.h"
#endif

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <numeric>

namespace
{

// One message of a .ts file, as lupdate left it.
struct Message {
    // Taken from the nearest name element before the message, so every message up to the next name
    // shares it.
    QString context;
    QString source;
    // Decides where translations come from: the text of the translation element itself, or its
    // numerusform children, one entry for each.
    bool plural = false;
    QString type;             // "unfinished", "vanished", "obsolete" or empty
    QStringList translations; // the forms of a plural, else one
};

// Reads the file in one forward pass without building a tree. If the file cannot be opened the
// list is empty; if the XML breaks off, the messages read so far are returned. Both cases set
// *error, which is otherwise left untouched, so callers pass an empty string and test it before
// they trust the list.
QList<Message> readCatalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    // atEnd() also turns true at an XML error, so a damaged file ends the loop instead of holding
    // it; hasError() below tells the two apart.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            // An absent attribute gives an empty value, so a message without numerus counts as not
            // plural.
            message.plural =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // Appended before its children are read: the source, translation and numerusform
            // branches fill in messages.last(), and their isEmpty() tests keep last() off an empty
            // list.
            messages << message;
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural's translation element holds child elements, and readElementText() raises an
            // error on those by default. It is left unread here so that the loop goes on into the
            // numerusform elements.
            if (!messages.last().plural)
                messages.last().translations << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform") && !messages.isEmpty()) {
            // Forms are added in file order, so for German index 0 is the singular and index 1 the
            // plural.
            messages.last().translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QString describe(const Message &message)
{
    return message.context + QLatin1String(": \"") + message.source + QLatin1Char('"');
}

// The text's %1 to %99, in order of their first appearance, each once.
QStringList placeholders(const QString &text)
{
    // Takes one or two digits, so %n does not match; the count of a plural is checked apart from
    // these markers. Static, so the pattern is compiled once.
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2})"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        if (!found.contains(match.captured(0)))
            found << match.captured(0);
    // Sorting lets a translation move its markers about: "%2 of %1" and "%1 of %2" both give %1,
    // %2 and compare equal.
    found.sort();
    return found;
}

// Whether text marks an access key: an "&" that is not half of "&&".
bool marksAccessKey(const QString &text)
{
    // In "&File" the mark stands at the start with a letter after it and matches; in "R&&D" each
    // "&" has the other as its neighbour, so neither matches.
    return text.contains(QRegularExpression(QStringLiteral("(^|[^&])&($|[^&])")));
}

QString withoutAccessKey(QString text)
{
    // Gives the text as a button draws it. An "&" goes unless another follows it: "&File" becomes
    // "File", and "R&&D" loses its second "&" and becomes "R&D".
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The first text of controls that does not fit its fixed place, as "what: text", or nothing.
QString overflowing(QWidget &window)
{
    // findChildren() searches the whole tree below the window, so buttons inside group boxes or
    // other containers are measured too.
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        // Copies the button's rectangle, state and font metrics into the option, which the style
        // needs to work out the area it leaves for the contents inside the frame.
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QString shown = withoutAccessKey(button->text());
        // A text exactly as wide as its room still fits; the shown text is measured, since an
        // access key's "&" takes no width.
        if (QFontMetricsF(button->font()).horizontalAdvance(shown) > room.width())
            return QLatin1String("button: ") + shown;
    }
    for (QLabel *label : window.findChildren<QLabel *>()) {
        const QRect room = label->contentsRect();
        // A wrapping label can always break its lines, so what can run out is height: the height
        // needed at the present width is compared. A label on one line can only run out of width.
        const bool fits =
            label->wordWrap()
                ? label->heightForWidth(room.width()) <= room.height()
                : QFontMetricsF(label->font()).horizontalAdvance(label->text()) <= room.width();
        // A label without text has nothing to cut off, so it is passed over whatever the
        // measurement says.
        if (!fits && !label->text().isEmpty())
            return QLatin1String("label: ") + label->text();
    }
    // A null string means that everything fits; callers test it with isEmpty().
    return {};
}

} // namespace

// Checks translations from three sides: the texts the running program shows after an install, the
// .ts files read as XML, and the measured size of texts on paper and in windows. An installed
// translation holds for the whole process, so each test that depends on a language installs it
// before it builds a window or asks for a text.
class TestTranslations : public VantrellTest
{
    Q_OBJECT
private slots:
    // Every test leaves the texts as the other test programs see them.
    void cleanup() { installTestTranslations(); }

    void installForLocale_data();
    void installForLocale();
    void catalogueMatchesTheSources_data();
    void catalogueMatchesTheSources();
    void translationsKeepPlaceholdersAndAccessKeys();
    void translatedTextsFitFixedLayouts_data();
    void translatedTextsFitFixedLayouts();
    void cardVerdictsReadInGerman();
    void wordGamesReadInGerman();
};

// The column "spoken" is what Translations::install() must return; the others are texts as the
// user would see them after it. The question is the one asked with a single number called.
void TestTranslations::installForLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("spoken");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("oneCallQuestion");
    QTest::addColumn<QString>("qtCancel");
    // The German singular says it in words, without a figure, which is why the count check on
    // plural forms starts at the second form.
    const QString german =
        QStringLiteral("Ein neues Spiel beginnen? Die bisher angesagte Zahl wird gelöscht.");
    const QString english =
        QStringLiteral("Start a new game? The 1 number called so far will be cleared.");
    // German first: the rows after it show that an installation replaces the one before.
    QTest::newRow("German in Germany")
        << QLocale(QLocale::German, QLocale::Germany) << true << "&Datei" << german << "Abbrechen";
    QTest::newRow("English in the United States")
        << QLocale(QLocale::English, QLocale::UnitedStates) << true << "&File" << english
        << "Cancel";
    QTest::newRow("German in Switzerland, from the German catalogue")
        << QLocale(QLocale::German, QLocale::Switzerland) << true << "&Datei" << german
        << "Abbrechen";
    QTest::newRow("C, as under LANG=C") << QLocale::c() << true << "&File" << english << "Cancel";
    // False here does not mean that nothing was installed: the English singular must still read
    // "The 1 number", and Qt's own button must be in French.
    QTest::newRow("French: the program in English, counts too, and Qt in French")
        << QLocale(QLocale::French, QLocale::France) << false << "&File" << english << "Annuler";
}

void TestTranslations::installForLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, spoken);
    QFETCH(QString, fileMenu);
    QFETCH(QString, oneCallQuestion);
    QFETCH(QString, qtCancel);
    // Done before the App exists, so that the windows opened below take their texts from this
    // locale.
    QCOMPARE(Translations::install(locale), spoken);

    FakeServices fakes;
    App app(fakes.services());
    Settings::model().setAsRead(Settings::Key::ClassSize, 42);
    app.start();
    QCOMPARE(app.openInstance<MainWindow>()->menuBar()->actions().first()->text(), fileMenu);

    CallerWindow *caller = app.instance<CallerWindow>();
    // Exactly one call, so that the question needs the singular form of its plural message.
    caller->callNext();
    // Queued before the click, because the click brings up the question and the fake needs its
    // answer by then.
    fakes.dialogs.answers = {Dialogs::CancelButton};
    QTest::mouseClick(caller->newGameButton(), Qt::LeftButton);
    QCOMPARE(fakes.dialogs.dialogs.size(), 1);
    QCOMPARE(fakes.dialogs.dialogs.first().message, oneCallQuestion);

    // Qt's own texts: the standard buttons of every message box.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), qtCancel);
}

void TestTranslations::catalogueMatchesTheSources_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("German") << "vantrell_de.ts" << QStringList();
    // The sources are in English already, so this catalogue holds plural messages alone. Without
    // -pluralonly lupdate would add all the other texts to the copy, and they would be reported as
    // unfinished.
    QTest::newRow("English plural forms")
        << "vantrell_en.ts" << QStringList{QStringLiteral("-pluralonly")};
}

void TestTranslations::catalogueMatchesTheSources()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, options);
    // lupdate over a copy, as the update_translations target runs it but keeping what the
    // sources no longer have: a text without a translation shows as unfinished, one the
    // sources dropped as vanished.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // lupdate rewrites the file it is given, so it gets a copy and the catalogue among the sources
    // stays as it is.
    const QString copy = work.filePath(catalogue);
    QVERIFY(QFile::copy(QStringLiteral(TRANSLATIONS_DIR "/") + catalogue, copy));
    QProcess lupdate;
    // Puts error output in the same channel, so that readAll() below shows it when lupdate fails.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // Each "@" argument names a file that lists the sources. The copy comes last because -ts takes
    // the names after it as catalogues; "-locations none" leaves file and line references out of
    // it.
    lupdate.start(
        QStringLiteral(LUPDATE_PATH),
        QStringList{QStringLiteral("-locations"), QStringLiteral("none")} + options +
            QStringList{QStringLiteral("@" TRANSLATED_SOURCES_LIST), QStringLiteral("-ts"), copy});
    // Gives false after 60 seconds, and also when the program could not be started at all.
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    QString error;
    const QList<Message> messages = readCatalogue(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty catalogue would pass the loop below without one check.
    QVERIFY(!messages.isEmpty());
    // Faults are gathered and not failed on one by one, so a single run names every message that
    // needs work.
    QStringList faults;
    for (const Message &message : messages) {
        // A finished message carries no type, so any type at all is a fault. One without a type
        // must still have text in each form: a plural with the forms "%n Zahl" and "" is reported
        // as empty.
        if (!message.type.isEmpty())
            faults << message.type + QLatin1String(": ") + describe(message);
        else if (message.translations.isEmpty() || message.translations.contains(QString()))
            faults << QLatin1String("empty: ") + describe(message);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::translationsKeepPlaceholdersAndAccessKeys()
{
    QString error;
    // Reads the German catalogue itself, not a copy brought up to date by lupdate; whether it
    // matches the sources is the concern of catalogueMatchesTheSources().
    const QList<Message> messages =
        readCatalogue(QStringLiteral(TRANSLATIONS_DIR "/vantrell_de.ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message &message : messages) {
        // Each form of a plural is held against the one source text, so a marker lost in the
        // second form alone is still found.
        for (qsizetype form = 0; form < message.translations.size(); ++form) {
            const QString &translation = message.translations.at(form);
            if (placeholders(translation) != placeholders(message.source))
                faults << QLatin1String("placeholders: ") + describe(message);
            // Compares only whether there is a key, not which letter: "&File" and "&Datei" agree,
            // while a mark lost or added is a fault.
            if (marksAccessKey(translation) != marksAccessKey(message.source))
                faults << QLatin1String("access key: ") + describe(message);
            // A singular may say "one" in words; every other form shows the count.
            if (message.plural && form > 0 && !translation.contains(QLatin1String("%n")))
                faults << QLatin1String("count: ") + describe(message);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::translatedTextsFitFixedLayouts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale::c();
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

void TestTranslations::translatedTextsFitFixedLayouts()
{
    QFETCH(QLocale, locale);
    Translations::install(locale);

    // On paper, as the program draws it: the numbers page heading for the widest class size
    // ends inside the page's half-inch margin, and the help footer's page number ends before
    // the date stamp beside it begins.
    const auto advance = [](const DrawCall &call) {
        return QFontMetricsF(namedFont(call.font, call.size, call.bold))
            .horizontalAdvance(call.text);
    };
    RecordingGraphics page;
    NumbersPage::paint(page, 99, QStringLiteral("https://www.tovek.example/"), {});
    // The heading is the first string the page draws; a text drawn before it would be measured in
    // its place.
    const DrawCall heading = page.recording()->strings().first();
    // The half inch is 36 units, at 72 to the inch.
    QVERIFY2(heading.x + advance(heading) <= NumbersPage::Width - 36, qPrintable(heading.text));
    RecordingGraphics help;
    // One line of help must give 1, a single page, so that the strings at the end of the recording
    // are that page's footer.
    QVERIFY(printHelpPages(help, QStringLiteral("A line of help."),
                           QStringLiteral("12:00, 1/2/26")) == 1);
    // The last two strings drawn: the page number, then the date stamp.
    const QVector<DrawCall> footer =
        help.recording()->strings().mid(help.recording()->strings().size() - 2);
    // Comparing where one ends with where the other begins means something only if both stand on
    // the same line.
    QCOMPARE(footer.first().y, footer.last().y);
    QVERIFY2(footer.first().x + advance(footer.first()) + 8 <= footer.last().x,
             qPrintable(footer.first().text));
    // A card sheet: the widest code a card can have ends its credit line's baseline, clear of
    // the credit line by more than two spaces.
    QChar widest = QLatin1Char('0');
    // Tries the 32 symbols, which leave out I, L, O and U; on a tie the earlier one stays.
    for (const QChar symbol : QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ"))
        if (CardSheet::codeWidth(symbol) > CardSheet::codeWidth(widest))
            widest = symbol;
    // Five of the widest symbol and then "-888": were W the widest, "WWWWW-888".
    const QString widestCode = QString(5, widest) + QStringLiteral("-888");
    RecordingGraphics sheet;
    // The same code on all four cards, so each credit line is tested against the widest neighbour.
    CardSheet(99, Addresses().MakerWebAddress)
        .draw(sheet, {}, {widestCode, widestCode, widestCode, widestCode});
    QVector<DrawCall> credits, codes;
    // Both lists keep the order of drawing, so the same index in each means the same card. The
    // counts are checked before the lists are indexed.
    for (const DrawCall &call : sheet.recording()->strings()) {
        if (call.text.startsWith(QLatin1String("Tovek")))
            credits << call;
        else if (call.text == widestCode)
            codes << call;
    }
    QCOMPARE(credits.size(), 4);
    QCOMPARE(codes.size(), 4);
    for (int card = 0; card < 4; ++card)
        QVERIFY2(credits[card].x + advance(credits[card]) + 2 * CardSheet::codeWidth(" ") <
                     codes[card].x,
                 qPrintable(credits[card].text));

    // The windows whose controls stand where their geometry puts them.
    FakeServices fakes;
    // Built after the install so that the labels are in the row's language. The windows are
    // declared after the app they refer to and are therefore destroyed before it.
    App app(fakes.services());
    MainWindow main(app);
    AboutBox about(app);
    QList<QWidget *> windows{&main, &about};
#if VANTRELL_UPDATE_CHECK
    VersionWindow version(app);
    UpdateWindow update(app);
    windows << &version << &update;
#endif
    for (QWidget *window : windows)
        QVERIFY2(overflowing(*window).isEmpty(),
                 qPrintable(window->metaObject()->className() + QLatin1String(" ") +
                            overflowing(*window)));
}

void TestTranslations::cardVerdictsReadInGerman()
{
    Translations::install(QLocale(QLocale::German, QLocale::Germany));
    // Row 3 completed by 15 at the 9th call; the first row waits for 4 and 5.
    QVector<qint32> card(25);
    // Fills the card with 1 to 25 row by row: row 3 is 11 to 15, and the corners are 1, 5, 21 and
    // 25.
    std::iota(card.begin(), card.end(), 1);
    // 11, 12, 13 and 14 come at calls 1, 3, 5 and 6, and 15 at call 9; 1 and 20 lie in other rows,
    // and 30 and 31 are not on the card.
    const QVector<qint32> calls{11, 30, 12, 1, 13, 14, 20, 31, 15};
    QCOMPARE(verdictText(checkPattern(card, CardPattern::AnyLine, calls)),
             QStringLiteral("Bingo! Reihe 3 ist seit Ansage 9 vollständig (Zahl 15)."));
    QCOMPARE(verdictText(checkPattern(card, CardPattern::FourCorners, {1, 5})),
             QStringLiteral("Noch nicht: 21 und 25 stehen noch aus."));
    // With nothing called every line lacks five numbers, and the verdict names the first row. The
    // list takes commas, with "und" before the last.
    QCOMPARE(verdictText(checkPattern(card, CardPattern::AnyLine, {})),
             QStringLiteral("Noch nicht: 1, 2, 3, 4 und 5 stehen noch aus."));
    // 25 less the one called leaves 24, too many to name, so the verdict gives their count.
    QCOMPARE(verdictText(checkPattern(card, CardPattern::FullCard, {1})),
             QStringLiteral("Noch nicht: 24 Zahlen stehen noch aus."));
    QCOMPARE(CardPatterns::name(CardPattern::FullCard), QStringLiteral("Volle Karte"));
    QVERIFY(readCardCode(QString()).message.startsWith(QLatin1String("Geben Sie den Code ein")));
}

void TestTranslations::wordGamesReadInGerman()
{
    Translations::install(QLocale(QLocale::German, QLocale::Germany));
    const WordList list = cardTestList(30);
    // A word card's verdict names its answers; a card of another list is refused.
    QVector<qint32> card(25);
    std::iota(card.begin(), card.end(), 1);
    // The corners are complete with the fourth call, 25. Numbers start at 1 and the answers at
    // index 0, so 25 stands for answers.at(24).
    QCOMPARE(verdictText(checkPattern(card, CardPattern::FourCorners, {1, 5, 21, 25}), list),
             QStringLiteral("Bingo! Die vier Ecken sind seit Ansage 4 vollständig (%1).")
                 .arg(list.answers.at(24).text));
    // Adds one to the list's fingerprint to get another list's mark; the remainder keeps it below
    // ListMarks, going round to 0 after the last.
    const CardCheck other =
        checkCard(CardCode::wordCard(7, 1, (list.fingerprint() + 1) % CardCode::ListMarks).text(),
                  30, CardPattern::AnyLine, {}, list);
    QVERIFY2(other.message.startsWith(
                 QStringLiteral("Diese Karte wurde für eine andere Wortliste gemacht.")),
             qPrintable(other.message));
    // The caller over the list: "Speak Calls", the answers all called.
    FakeServices fakes;
    App app(fakes.services());
    app.setQuitAction([] {});
    app.loadSettings();
    QString error;
    // Put in use before the menu item is routed, so that the caller opens over this list and not
    // over numbers.
    QVERIFY(WordListInUse::instance().use(list, list.title, fakes.folders, &error));
    app.route(MenuItem::FileBingoCaller, nullptr);
    CallerWindow *caller = app.openInstance<CallerWindow>();
    QVERIFY(caller);
    QCOMPARE(caller->speakNumbersBox()->text(), QStringLiteral("Ansagen vorlesen"));
    // Calls until nothing is left, since the status text checked below belongs to a finished game
    // of 30.
    while (!caller->game().allCalled())
        caller->callNext();
    QCOMPARE(caller->status()->text(), QStringLiteral("Alle 30 Antworten wurden angesagt."));
}

VANTRELL_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
