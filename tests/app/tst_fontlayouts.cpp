// SPDX-License-Identifier: GPL-3.0-or-later
// the windows of fixed layout at every interface font from 8 to 16 points: no caption clipped,
// no control outside its window, the heading larger than the labels, the design kept at the
// standard font
#include "app/app.h"
#include "app/translations.h"
#include "calllist/mainwindow.h"
#include "help/aboutbox.h"
#include "platform/updownarrows.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "support/fakes.h"
#include "support/testenv.h"
#if VANTRELL_UPDATE_CHECK
#include "update/updatewindow.h"
#include "update/versionwindow.h"
#endif

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <cmath>
#include <memory>

namespace
{

// The interface font for the life of the object, as a desktop setting gives it.
struct InterfaceFont {
    QFont saved = QApplication::font();
    explicit InterfaceFont(int points)
    {
        if (points == 0)
            return;
        QFont font = saved;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    ~InterfaceFont() { QApplication::setFont(saved); }
};

// Where a control shows its text: what is left of it inside its frame and margins.
QRect textArea(const QWidget &control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.rect = button->rect();
        return control.style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (const auto *field = qobject_cast<const QLineEdit *>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->rect();
        option.lineWidth =
            control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        // Less the 2 pixels QLineEdit keeps on either side of its text.
        return control.style()
            ->subElementRect(QStyle::SE_LineEditContents, &option, field)
            .adjusted(2, 1, -2, -1);
    }
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                              -label->margin());
    return control.rect();
}

// The lines a control shows, each to fit its width on its own; a field's, the texts it may show.
QStringList shownLines(const QWidget &control)
{
    QStringList lines;
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        lines << button->text().remove(QLatin1Char('&'));
    else if (const auto *label = qobject_cast<const QLabel *>(&control))
        lines = label->text().split(QLatin1Char('\n'));
    else if (const auto *field = qobject_cast<const QLineEdit *>(&control))
        // The widest class size the field takes, beside what it shows.
        lines << field->text() << QStringLiteral("99");
    return lines;
}

// What is wrong with control's text in window: empty when every line shows whole.
QString clipping(const QWidget &control)
{
    const QStringList lines = shownLines(control);
    if (lines.isEmpty())
        return {};
    const QFontMetrics metrics(control.font());
    const QRect area = textArea(control);
    for (const QString &line : lines)
        if (metrics.horizontalAdvance(line) > area.width())
            return QStringLiteral("\"%1\" is %2 wide in %3")
                .arg(line)
                .arg(metrics.horizontalAdvance(line))
                .arg(area.width());
    // A label shows its lines one under the other; a field, one of them at a time.
    const bool stacked = qobject_cast<const QLabel *>(&control) && lines.size() > 1;
    const int tall = stacked ? lines.size() * metrics.lineSpacing() : metrics.height();
    if (tall > area.height())
        return QStringLiteral("%1 lines are %2 high in %3")
            .arg(lines.size())
            .arg(tall)
            .arg(area.height());
    return {};
}

} // namespace

class TestFontLayouts : public VantrellTest
{
    Q_OBJECT
private slots:
    void cleanup();
    void captionsFitAtEveryFont_data();
    void captionsFitAtEveryFont();
    void designKeptAtTheStandardFont_data();
    void designKeptAtTheStandardFont();
};

void TestFontLayouts::cleanup()
{
    installTestTranslations();
}

void TestFontLayouts::captionsFitAtEveryFont_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("points");
    QTest::addColumn<QLocale>("locale");
    QStringList windows{"MainWindow", "AboutBox"};
#if VANTRELL_UPDATE_CHECK
    windows << "VersionWindow"
            << "UpdateWindow";
#endif
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const QString &window : windows) {
        for (int points : {8, 9, 10, 11, 12, 14, 16})
            QTest::addRow("%s, %d points", qPrintable(window), points)
                << window << points << QLocale::c();
        for (int points : {12, 16})
            QTest::addRow("%s, %d points, in German", qPrintable(window), points)
                << window << points << german;
    }
}

void TestFontLayouts::captionsFitAtEveryFont()
{
    QFETCH(QString, window);
    QFETCH(int, points);
    QFETCH(QLocale, locale);
    Translations::install(locale);
    InterfaceFont font(points);
    FakeServices fakes;
    App app(fakes.services());
    Settings::model().setAsRead(Settings::Key::ClassSize, 42);
    std::unique_ptr<AppWindow> owned;
    AppWindow *shown = nullptr;
    if (window == QLatin1String("MainWindow"))
        shown = app.instance<MainWindow>();
    else if (window == QLatin1String("AboutBox"))
        shown = app.instance<AboutBox>();
#if VANTRELL_UPDATE_CHECK
    else if (window == QLatin1String("VersionWindow"))
        shown = app.instance<VersionWindow>();
    else if (window == QLatin1String("UpdateWindow")) {
        // Made, not opened: opening it would start a check.
        owned = std::make_unique<UpdateWindow>(app);
        owned->setAttribute(Qt::WA_DeleteOnClose, false);
        owned->show();
        shown = owned.get();
    }
#endif
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    const QRect inside = shown->rect();
    const QList<QWidget *> controls =
        shown->content()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY(controls.size() >= 3);
    for (QWidget *control : controls) {
        const QString name = control->objectName();
        const QString clipped = clipping(*control);
        QVERIFY2(clipped.isEmpty(), qPrintable(name + ": " + clipped));
        const QRect placed(control->mapTo(shown, QPoint(0, 0)), control->size());
        QVERIFY2(inside.contains(placed),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a window of %6x%7")
                                .arg(name)
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())
                                .arg(inside.width())
                                .arg(inside.height())));
    }

    // The program's name stands above the rest in a larger font.
    QLabel *title = nullptr;
    if (auto *main = qobject_cast<MainWindow *>(shown))
        title = main->titleLabel();
    else if (auto *about = qobject_cast<AboutBox *>(shown))
        title = about->titleLabel();
    if (title)
        for (QWidget *control : controls)
            if (control != title && !shownLines(*control).isEmpty())
                QVERIFY2(QFontInfo(title->font()).pixelSize() >
                             QFontInfo(control->font()).pixelSize(),
                         qPrintable(control->objectName()));
}

void TestFontLayouts::designKeptAtTheStandardFont_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("points");
    QTest::addColumn<QSize>("block");
    QTest::addColumn<bool>("grown");
    // The tests' platform's standard font is Debian's: 9 points, 12 pixels.
    QTest::newRow("main window at the standard font")
        << "MainWindow" << 0 << QSize(160, 179) << false;
    QTest::newRow("main window at 8 points") << "MainWindow" << 8 << QSize(160, 179) << false;
    QTest::newRow("main window at 12 points") << "MainWindow" << 12 << QSize(213, 239) << true;
    QTest::newRow("main window at 16 points") << "MainWindow" << 16 << QSize(280, 313) << true;
    QTest::newRow("about box at the standard font") << "AboutBox" << 0 << QSize(264, 258) << false;
    QTest::newRow("about box at 12 points") << "AboutBox" << 12 << QSize(352, 344) << true;
}

void TestFontLayouts::designKeptAtTheStandardFont()
{
    QFETCH(QString, window);
    QFETCH(int, points);
    QFETCH(QSize, block);
    QFETCH(bool, grown);
    InterfaceFont font(points);
    FakeServices fakes;
    App app(fakes.services());
    AppWindow *shown = window == QLatin1String("MainWindow")
                           ? static_cast<AppWindow *>(app.instance<MainWindow>())
                           : static_cast<AppWindow *>(app.instance<AboutBox>());
    QCOMPARE(shown->content()->size(), block);
    if (auto *main = qobject_cast<MainWindow *>(shown)) {
        // Every part in proportion: the arrows, the field and the buttons where the design has
        // them, by the block's factor.
        const double factor = block.width() / 160.0;
        const auto near = [factor](const QRect &placed, const QRect &designed) {
            const QRectF expected(designed.x() * factor, designed.y() * factor,
                                  designed.width() * factor, designed.height() * factor);
            return qAbs(placed.x() - expected.x()) <= 1 && qAbs(placed.y() - expected.y()) <= 1 &&
                   qAbs(placed.width() - expected.width()) <= 1 &&
                   qAbs(placed.height() - expected.height()) <= 1;
        };
        QVERIFY(near(main->classSizeArrows()->geometry(), QRect(52, 67, 13, 23)));
        QVERIFY(near(main->classSizeField()->geometry(), QRect(71, 66, 29, 25)));
        QVERIFY(near(main->prepareListButton()->geometry(), QRect(30, 106, 100, 20)));
        QVERIFY(near(main->supportButton()->geometry(), QRect(20, 138, 120, 21)));
        QCOMPARE(main->titleLabel()->font().pixelSize(), int(std::lround(16 * factor)));
    }
    QCOMPARE(shown->content()->width() > (window == QLatin1String("MainWindow") ? 160 : 264),
             grown);
}

VANTRELL_TEST_MAIN(TestFontLayouts)
#include "tst_fontlayouts.moc"
