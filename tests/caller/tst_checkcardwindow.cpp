// SPDX-License-Identifier: GPL-3.0-or-later
// the caller's pattern and Check Card: the pattern chosen, shown and kept; a card's code typed
// with the keyboard alone, its verdict, its messages, what a screen reader finds, and the size
// the class sees it at
#include "caller/callerwindow.h"

#include "app/app.h"
#include "caller/checkcardwindow.h"
#include "caller/patterndiagram.h"
#include "callerharness.h"
#include "cards/cardnumberpool.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/menuitems.h"
#include "support/fakes.h"
#include "support/numberlists.h"
#include "support/testenv.h"
#include "support/testfiles.h"
#include "support/wordlists.h"
#include "words/wordlistinuse.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>

namespace
{

using Numbers = QVector<qint32>;

// The fakes and an application over them, its settings loaded, as at start.
struct Harness : CallerHarness {
    // A game of 42 saved for the caller to resume: first called first, then the rest of 1 to
    // 42, called calls made, played for pattern.
    void saveGame(const Numbers &first, int called, CardPattern pattern)
    {
        Numbers order = first;
        for (qint32 number = 1; number <= 42; ++number)
            if (!order.contains(number))
                order << number;
        std::optional<CallerGame> game = CallerGame::fromParts(42, order, called);
        QVERIFY(game);
        game->setPattern(pattern);
        QVERIFY(game->save(gamePath()));
    }
};

// A key as the keyboard gives it: to whatever has the focus.
void type(Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
}

void typeText(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
}

// The card the check tests type: card 3 of a job for a class of 42, its corners and its third
// row.
const CardCode Card{321, 42, 3};
Numbers cardNumbers()
{
    return CardNumberPool::cardFor(Card);
}
Numbers corners()
{
    const Numbers card = cardNumbers();
    return {card[0], card[4], card[20], card[24]};
}

// The card's code with another check character.
QString wrongCheck()
{
    QString text = Card.text();
    text[4] = text.at(4) == QLatin1Char('Z') ? QLatin1Char('Y') : QLatin1Char('Z');
    return text;
}

CheckCardWindow *openCheck(CallerWindow *window)
{
    type(Qt::Key_C);
    CheckCardWindow *check = window->checkCardWindow();
    // In front, the keys its own.
    if (!check || !QTest::qWaitFor([check] { return QApplication::activeWindow() == check; }))
        return nullptr;
    return check;
}

} // namespace

Q_DECLARE_METATYPE(CardPattern)

class TestCheckCardWindow : public VantrellTest
{
    Q_OBJECT
private slots:
    void patternIsChosenShownAndKept();
    void patternAppliesToTheGameUnderWay();
    void fullCardIsNoContestInAClassOf25_data();
    void fullCardIsNoContestInAClassOf25();
    void checkCardWithTheKeyboardAlone_data();
    void checkCardWithTheKeyboardAlone();
    void refusedCodeGetsItsMessage_data();
    void refusedCodeGetsItsMessage();
    void checkReadsToAScreenReader();
    void autoCallStopsWhileACardIsChecked();
    void checkIsLargeEnoughForTheClass_data();
    void checkIsLargeEnoughForTheClass();
    void wordCardIsCheckedWithItsAnswers();
};

void TestCheckCardWindow::patternIsChosenShownAndKept()
{
    Harness h;
    CallerWindow *window = h.open();
    QVERIFY(window);
    QComboBox *choice = window->patternChoice();
    QStringList names;
    for (int i = 0; i < choice->count(); ++i)
        names << choice->itemText(i);
    QCOMPARE(names, (QStringList{"Any Line", "Four Corners", "X", "Frame", "Full Card"}));
    // Named, or on Linux, where a choice is named by what it shows, described.
    QAccessibleInterface *chosen = QAccessible::queryAccessibleInterface(choice);
    QCOMPARE(chosen->role(), QAccessible::ComboBox);
    QVERIFY(chosen->text(QAccessible::Name) == QLatin1String("Pattern") ||
            chosen->text(QAccessible::Description) == QLatin1String("The pattern to play for"));
    QCOMPARE(chosen->text(QAccessible::Value), QStringLiteral("Any Line"));
    QCOMPARE(window->game().pattern(), CardPattern::AnyLine);
    QCOMPARE(choice->currentText(), QStringLiteral("Any Line"));
    QCOMPARE(window->patternDiagram()->pattern(), CardPattern::AnyLine);
    QVERIFY(window->patternDiagram()->isVisible());
    // Beside the number, and larger than a board cell.
    QVERIFY(window->patternDiagram()->height() > window->height() / 8);

    // Tab reaches the choice first; the arrow keys choose.
    type(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(choice));
    type(Qt::Key_Down);
    QCOMPARE(window->game().pattern(), CardPattern::FourCorners);
    QCOMPARE(window->patternDiagram()->pattern(), CardPattern::FourCorners);
    QCOMPARE(PatternDiagram::litCells(CardPattern::FourCorners),
             1U << 0 | 1U << 4 | 1U << 20 | 1U << 24);
    QCOMPARE(Settings::Pattern, qint32(CardPattern::FourCorners));
    // Saved with the game at once.
    CallerGame saved;
    QCOMPARE(CallerGame::load(h.gamePath(), &saved), CallerGame::Saved::Read);
    QCOMPARE(saved.pattern(), CardPattern::FourCorners);

    // Full screen shows the name where the choice stood.
    type(Qt::Key_F11);
    QTRY_VERIFY(window->isFullScreen());
    QTRY_VERIFY(!choice->isVisible());
    QVERIFY(window->patternName()->isVisible());
    QCOMPARE(window->patternName()->text(), QStringLiteral("Four Corners"));
    QCOMPARE(window->patternName()->geometry(), window->layout().patternName);
    QVERIFY(window->patternDiagram()->isVisible());
    type(Qt::Key_Escape);
    QTRY_VERIFY(!window->isFullScreen());
    QVERIFY(choice->isVisible());

    // A new game is played for it too, and so is the game a restart finds.
    h.fakes.dialogs.answers = {Dialogs::ActionButton};
    window->callNext();
    window->newGame();
    QCOMPARE(window->game().calledCount(), 0);
    QCOMPARE(window->game().pattern(), CardPattern::FourCorners);
    QVERIFY(window->close());
    h.app.saveSettings();
    Harness after;
    QVERIFY(QDir().mkpath(QFileInfo(after.gamePath()).absolutePath()));
    QVERIFY(QFile::copy(Settings::settingsFilePath(h.fakes.folders),
                        Settings::settingsFilePath(after.fakes.folders)));
    after.app.loadSettings();
    QCOMPARE(Settings::Pattern, qint32(CardPattern::FourCorners));
    window = after.open();
    QVERIFY(window);
    QCOMPARE(window->game().pattern(), CardPattern::FourCorners);
    QCOMPARE(window->patternChoice()->currentText(), QStringLiteral("Four Corners"));
}

void TestCheckCardWindow::patternAppliesToTheGameUnderWay()
{
    // Row 3 of the card called first, then its corners: a line since call 5, the corners
    // since call 9.
    Harness h;
    const Numbers card = cardNumbers();
    h.saveGame(Numbers{card[10], card[11], card[12], card[13], card[14]} + corners(), 12,
               CardPattern::X);
    CallerWindow *window = h.open();
    QVERIFY(window);
    // The resumed game's pattern is the choice, for the next games too.
    QCOMPARE(window->patternChoice()->currentText(), QStringLiteral("X"));
    QCOMPARE(Settings::Pattern, qint32(CardPattern::X));

    const auto verdict = [&] {
        CheckCardWindow *check = openCheck(window);
        if (!check)
            return QStringLiteral("no window");
        typeText(Card.text());
        type(Qt::Key_Return);
        const QString said = check->verdict()->text();
        type(Qt::Key_Escape);
        // The caller in front again, as the window system puts it.
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
            return QStringLiteral("the caller not in front again");
        return said;
    };
    QVERIFY2(verdict().startsWith(QLatin1String("Not yet")), qPrintable(verdict()));
    window->choosePattern(CardPattern::AnyLine);
    QCOMPARE(verdict(),
             QStringLiteral("Bingo! Row 3 is complete since call 5 (number %1).").arg(card[14]));
    window->choosePattern(CardPattern::FourCorners);
    QCOMPARE(verdict(),
             QStringLiteral("Bingo! The four corners are complete since call 9 (number %1).")
                 .arg(card[24]));
    CallerGame saved;
    QCOMPARE(CallerGame::load(h.gamePath(), &saved), CallerGame::Saved::Read);
    QCOMPARE(saved.pattern(), CardPattern::FourCorners);
    QCOMPARE(saved.calledCount(), 12);
}

void TestCheckCardWindow::fullCardIsNoContestInAClassOf25_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<bool>("offered");
    QTest::newRow("a class of 25") << 25 << false;
    QTest::newRow("a class of 26") << 26 << true;
    QTest::newRow("a class of 42") << 42 << true;
}

void TestCheckCardWindow::fullCardIsNoContestInAClassOf25()
{
    QFETCH(int, classSize);
    QFETCH(bool, offered);
    Harness h;
    Settings::model().setAsRead(Settings::Key::ClassSize, classSize);
    // Chosen for an earlier class: a new game of 25 is played for Any Line, the choice kept
    // for a later class.
    Settings::model().setAsRead(Settings::Key::Pattern, qint32(CardPattern::FullCard));
    CallerWindow *window = h.open();
    QVERIFY(window);
    QCOMPARE(window->game().pattern(), offered ? CardPattern::FullCard : CardPattern::AnyLine);
    QCOMPARE(Settings::Pattern, qint32(CardPattern::FullCard));

    QComboBox *choice = window->patternChoice();
    const int fullCard = choice->findData(qint32(CardPattern::FullCard));
    auto *model = qobject_cast<QStandardItemModel *>(choice->model());
    QVERIFY(model);
    QCOMPARE(model->item(fullCard)->isEnabled(), offered);
    const QString why = everyCardWinsAtOnceExplanation(CardPattern::FullCard, classSize);
    QCOMPARE(why.isEmpty(), offered);
    QCOMPARE(model->item(fullCard)->toolTip(), why);
    QCOMPARE(choice->toolTip().contains(why), true);
    for (int i = 0; i < choice->count(); ++i)
        if (i != fullCard)
            QVERIFY(model->item(i)->isEnabled());

    // The keys pass over it, and choosing it any other way plays on as before.
    window->choosePattern(CardPattern::Frame);
    type(Qt::Key_Tab);
    type(Qt::Key_Down);
    QCOMPARE(window->game().pattern(), offered ? CardPattern::FullCard : CardPattern::Frame);
    window->choosePattern(CardPattern::FullCard);
    QCOMPARE(window->game().pattern(), offered ? CardPattern::FullCard : CardPattern::Frame);
    QCOMPARE(Settings::Pattern, qint32(offered ? CardPattern::FullCard : CardPattern::Frame));
}

void TestCheckCardWindow::checkCardWithTheKeyboardAlone_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("closeKey");
    const QString code = Card.text();
    QTest::newRow("the code as printed, Return closes") << code << int(Qt::Key_Return);
    QTest::newRow("the code as printed, Escape closes") << code << int(Qt::Key_Escape);
    // Read as a teacher may type it: small letters, no dash, spaces.
    QTest::newRow("small letters, spaces, no dash")
        << QString(code).remove(QLatin1Char('-')).toLower().replace(2, 0, QStringLiteral(" "))
        << int(Qt::Key_Return);
}

void TestCheckCardWindow::checkCardWithTheKeyboardAlone()
{
    QFETCH(QString, typed);
    QFETCH(int, closeKey);
    Harness h;
    // The corners among the first calls: complete since call 7, three calls ago.
    const Numbers first = {corners()[0], 1 == corners()[0] ? 2 : 1, corners()[1], corners()[2]};
    Numbers order = first;
    for (qint32 number : {40, 41, 42})
        if (!order.contains(number) && !corners().contains(number))
            order << number;
    order.insert(order.size() > 6 ? 6 : order.size(), corners()[3]);
    h.saveGame(order, 10, CardPattern::FourCorners);
    CallerWindow *window = h.open();
    QVERIFY(window);
    const CallerGame before = window->game();
    const int completes = int(before.calls().indexOf(corners()[3]) + 1);
    QVERIFY(completes > 0);

    CheckCardWindow *check = openCheck(window);
    QVERIFY(check);
    QVERIFY(check->isModal());
    QCOMPARE(check->windowModality(), Qt::WindowModal);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(check->codeField()));
    QCOMPARE(check->windowTitle(), QStringLiteral("Check Card"));
    QVERIFY(!check->card()->isVisible());
    typeText(typed);
    // Letters are typed into the field, not taken by the caller: neither Auto Call (A) nor a
    // second Check Card (C) nor a call.
    QCOMPARE(check->codeField()->text(), typed);
    QVERIFY(!window->autoCalling());
    type(Qt::Key_Return);
    QVERIFY(check->showsVerdict());
    QCOMPARE(check->verdict()->text(),
             QStringLiteral("Bingo! The four corners are complete since call %1 (number %2).")
                 .arg(completes)
                 .arg(corners()[3]));
    QVERIFY(check->card()->isVisible());
    QCOMPARE(check->heading()->text(),
             QStringLiteral("Card %1, played for \"Four Corners\"").arg(Card.text()));
    QVERIFY2(check->winners()->text().contains(
                 QStringLiteral("Card 3 (this card) since call %1").arg(completes)),
             qPrintable(check->winners()->text()));
    // The card's corners ringed, the others not; called numbers lit.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            QAccessibleInterface *cell =
                QAccessible::queryAccessibleInterface(check->card()->cell(row, column));
            const bool corner = (row == 0 || row == 4) && (column == 0 || column == 4);
            QCOMPARE(cell->text(QAccessible::Description).endsWith(QLatin1String("pattern")),
                     corner);
        }
    // The keys the caller calls with do nothing here.
    QCOMPARE(window->game(), before);

    QPointer<CheckCardWindow> open(check);
    type(Qt::Key(closeKey));
    QTRY_VERIFY(!open);
    QVERIFY(!window->checkCardWindow());
    QVERIFY(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    // The keys are the caller's again.
    type(Qt::Key_Space);
    QCOMPARE(window->game().calledCount(), before.calledCount() + 1);
}

void TestCheckCardWindow::refusedCodeGetsItsMessage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("a wrong check character") << wrongCheck() << readCardCode(wrongCheck()).message;
    const CardCode foreign{321, 40, 3};
    QTest::newRow("a card of a class of 40")
        << foreign.text()
        << QStringLiteral("The card %1 was made for a class of 40, and this game is for a "
                          "class of 42: it cannot be checked in this game.")
               .arg(foreign.text());
    QTest::newRow("nothing typed") << QString() << readCardCode(QString()).message;
}

void TestCheckCardWindow::refusedCodeGetsItsMessage()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Harness h;
    // Every number called: any card of the class would say Bingo.
    h.saveGame(oneTo(42), 42, CardPattern::AnyLine);
    CallerWindow *window = h.open();
    QVERIFY(window);
    CheckCardWindow *check = openCheck(window);
    QVERIFY(check);
    typeText(typed);
    type(Qt::Key_Return);
    QCOMPARE(check->verdict()->text(), message);
    QVERIFY(!check->showsVerdict());
    QVERIFY(!check->card()->isVisible());
    QCOMPARE(check->heading()->text(), QString());
    QCOMPARE(check->winners()->text(), QString());
    // Return once more is no verdict to close on: the teacher corrects the code.
    QPointer<CheckCardWindow> open(check);
    type(Qt::Key_Return);
    QVERIFY(open && check->isVisible());
    QCOMPARE(check->verdict()->text(), message);
    // A corrected code checks; Escape closes.
    check->codeField()->clear();
    typeText(Card.text());
    type(Qt::Key_Return);
    QVERIFY(check->verdict()->text().startsWith(QLatin1String("Bingo!")));
    type(Qt::Key_Escape);
    QTRY_VERIFY(!open);
}

void TestCheckCardWindow::checkReadsToAScreenReader()
{
    Harness h;
    const Numbers card = cardNumbers();
    h.saveGame(corners(), 3, CardPattern::FourCorners);
    CallerWindow *window = h.open();
    QVERIFY(window);
    CheckCardWindow *check = openCheck(window);
    QVERIFY(check);
    QCOMPARE(QAccessible::queryAccessibleInterface(check->codeField())->text(QAccessible::Name),
             QStringLiteral("Card Code"));
    typeText(Card.text());
    type(Qt::Key_Return);
    const QString verdict = QStringLiteral("Not yet: %1 is still to come.").arg(corners()[3]);
    QCOMPARE(check->verdict()->text(), verdict);
    // The verdict as text, and the card as the board reads: its 25 cells row by row, each a
    // check box named by its number, checked once called.
    QAccessibleInterface *said = QAccessible::queryAccessibleInterface(check->verdict());
    QCOMPARE(said->role(), QAccessible::StaticText);
    QCOMPARE(said->text(QAccessible::Name), verdict);
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(check->card());
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Card %1").arg(Card.text()));
    QCOMPARE(grid->childCount(), 25);
    const Numbers calls = window->game().calls();
    for (int i = 0; i < 25; ++i) {
        QAccessibleInterface *cell = grid->child(i);
        QCOMPARE(cell->role(), QAccessible::CheckBox);
        QCOMPARE(cell->text(QAccessible::Name), QString::number(card[i]));
        QVERIFY(cell->state().checkable);
        const int call = int(calls.indexOf(card[i]) + 1);
        QCOMPARE(bool(cell->state().checked), call > 0);
        QCOMPARE(cell->text(QAccessible::Description),
                 call > 0 ? QStringLiteral("Called at call %1").arg(call)
                          : QStringLiteral("Not called yet"));
    }
}

void TestCheckCardWindow::autoCallStopsWhileACardIsChecked()
{
    Harness h;
    Settings::model().setAsRead(Settings::Key::AutoCallInterval, 3);
    CallerWindow *window = h.open();
    QVERIFY(window);
    window->toggleAutoCall();
    h.fakes.clock.advance(3000);
    QCOMPARE(window->game().calledCount(), 2);
    CheckCardWindow *check = openCheck(window);
    QVERIFY(check);
    QVERIFY(!window->autoCalling());
    QCOMPARE(h.fakes.clock.activeTimers(), 0);
    h.fakes.clock.advance(60 * 1000);
    QCOMPARE(window->game().calledCount(), 2);
    // A second C while it is open types a C.
    type(Qt::Key_C);
    QCOMPARE(check->codeField()->text(), QStringLiteral("c"));
    QCOMPARE(window->checkCardWindow(), check);
    type(Qt::Key_Escape);
    QTRY_VERIFY(!window->checkCardWindow());
    QVERIFY(!window->autoCalling());
}

void TestCheckCardWindow::checkIsLargeEnoughForTheClass_data()
{
    QTest::addColumn<QSize>("size"); // empty: full screen; 0 x 0: the opening size
    QTest::newRow("the opening size") << QSize(0, 0);
    QTest::newRow("full screen") << QSize();
    QTest::newRow("the smallest window") << QSize(640, 400);
}

void TestCheckCardWindow::checkIsLargeEnoughForTheClass()
{
    QFETCH(QSize, size);
    Harness h;
    h.saveGame(corners(), 4, CardPattern::FourCorners);
    CallerWindow *window = h.open();
    QVERIFY(window);
    if (!size.isValid()) {
        type(Qt::Key_F11);
        QTRY_COMPARE(window->geometry(), window->screen()->geometry());
    } else if (!size.isNull()) {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
    }
    CheckCardWindow *check = openCheck(window);
    QVERIFY(check);
    // Over the caller, as large as it.
    QTRY_COMPARE(check->geometry(), window->geometry());
    QCOMPARE(check->isFullScreen(), window->isFullScreen());
    typeText(Card.text());
    type(Qt::Key_Return);
    QVERIFY(check->showsVerdict());

    const int height = check->height();
    // The card: its numbers a thirtieth of the height and more, as the board's are.
    QWidget *cell = check->card()->cell(0, 0);
    const QFontMetricsF digits(cell->font());
    QVERIFY2(digits.tightBoundingRect(QStringLiteral("0")).height() >= height / 30.0,
             qPrintable(QStringLiteral("digits %1 px in %2")
                            .arg(digits.tightBoundingRect(QStringLiteral("0")).height())
                            .arg(height)));
    QVERIFY(digits.horizontalAdvance(QStringLiteral("88")) < cell->width());
    // The verdict whole, in a type larger than the board's digits.
    QLabel *verdict = check->verdict();
    const QRect needed = QFontMetrics(verdict->font())
                             .boundingRect(QRect(0, 0, verdict->width(), 1 << 20), Qt::TextWordWrap,
                                           verdict->text());
    QVERIFY(needed.height() <= verdict->height());
    QVERIFY(verdict->font().pixelSize() >= height / 30);
    QLabel *winners = check->winners();
    QVERIFY(
        QFontMetrics(winners->font())
            .boundingRect(QRect(0, 0, winners->width(), 1 << 20), Qt::TextWordWrap, winners->text())
            .height() <= winners->height());
    // Everything inside, nothing over anything else.
    const QList<QWidget *> parts = {check->codeField(),
                                    check->checkButton(),
                                    check->closeButton(),
                                    check->card(),
                                    check->heading(),
                                    verdict,
                                    winners};
    for (int i = 0; i < parts.size(); ++i) {
        QVERIFY2(check->rect().contains(parts[i]->geometry()),
                 qPrintable(parts[i]->objectName() + " leaves the window"));
        for (int j = i + 1; j < parts.size(); ++j)
            QVERIFY2(!parts[i]->geometry().intersects(parts[j]->geometry()),
                     qPrintable(parts[i]->objectName() + " overlaps " + parts[j]->objectName()));
    }
}

void TestCheckCardWindow::wordCardIsCheckedWithItsAnswers()
{
    // A game of a word list in use: a word card of the list shows its answers, each cell
    // named by its answer; a card of another list is refused.
    Harness h;
    const WordList list = cardTestList(30);
    QString error;
    QVERIFY2(WordListInUse::instance().use(list, list.title, h.fakes.folders, &error),
             qPrintable(error));
    CallerWindow *window = h.open();
    QVERIFY(window);
    QVERIFY(window->game().words());
    for (int i = 0; i < 12; ++i)
        window->callNext();
    const CardCode card = CardCode::wordCard(321, 3, list.fingerprint());
    CheckCardWindow *check = openCheck(window);
    QVERIFY(check);
    typeText(card.text());
    type(Qt::Key_Return);
    QVERIFY(check->showsVerdict());
    QVERIFY(check->card()->isVisible());
    const CardCheck expected =
        checkCard(card.text(), 30, window->game().pattern(), window->game().calls(), list);
    QVERIFY(expected.code);
    QCOMPARE(check->verdict()->text(), expected.message);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            QAccessibleInterface *cell =
                QAccessible::queryAccessibleInterface(check->card()->cell(row, column));
            const qint32 number = expected.numbers.at(5 * row + column);
            QCOMPARE(cell->text(QAccessible::Name), list.answers.at(number - 1).text);
            QCOMPARE(bool(cell->state().checked), window->game().isCalled(number));
        }
    type(Qt::Key_Escape);
    QTRY_VERIFY(!window->checkCardWindow());

    const CardCode other =
        CardCode::wordCard(321, 3, (list.fingerprint() + 1) % CardCode::ListMarks);
    check = openCheck(window);
    QVERIFY(check);
    typeText(other.text());
    type(Qt::Key_Return);
    QVERIFY(!check->card()->isVisible());
    QVERIFY2(check->verdict()->text().startsWith(
                 QLatin1String("This card was made for another word list.")),
             qPrintable(check->verdict()->text()));
}

VANTRELL_TEST_MAIN(TestCheckCardWindow)
#include "tst_checkcardwindow.moc"
