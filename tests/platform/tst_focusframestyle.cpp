// SPDX-License-Identifier: GPL-3.0-or-later
// the push buttons' keyboard focus drawn apart from the default button, over Fusion
#include "platform/focusframestyle.h"

#include "support/testenv.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <memory>

namespace
{

enum Look { Plain, Default, KeyboardFocus, MouseFocus, KeyboardFocusOnDefault };

const QRect ButtonRect(4, 4, 120, 21);

// A push button drawn by style as it looks in one state, on the window's background.
QImage drawn(const QStyle &style, Look look)
{
    QPushButton widget(QStringLiteral("Support Tovek"));
    QStyleOptionButton option;
    option.initFrom(&widget);
    option.text = widget.text();
    option.rect = ButtonRect;
    option.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Active;
    if (look == Default || look == KeyboardFocusOnDefault)
        option.features |= QStyleOptionButton::DefaultButton;
    if (look == KeyboardFocus || look == KeyboardFocusOnDefault)
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if (look == MouseFocus)
        option.state |= QStyle::State_HasFocus;
    QImage image(ButtonRect.size() + QSize(8, 8), QImage::Format_ARGB32);
    image.fill(option.palette.color(QPalette::Window));
    QPainter painter(&image);
    style.drawControl(QStyle::CE_PushButton, &option, &painter, &widget);
    return image;
}

// The button's outline, where its left edge crosses the middle of its height.
QRgb outline(const QImage &image)
{
    return image.pixel(ButtonRect.left(), ButtonRect.center().y());
}

} // namespace

class TestFocusFrameStyle : public VantrellTest
{
    Q_OBJECT
private slots:
    void focusLooksUnlikeTheDefaultButton();
    void plainFusionDrawsThemAlike();
    void installedOverFusionOnly_data();
    void installedOverFusionOnly();
    void aWindowShowsOneOutlineAndOneFocusFrame();
};

void TestFocusFrameStyle::focusLooksUnlikeTheDefaultButton()
{
    const FocusFrameStyle style(QStyleFactory::create(QStringLiteral("fusion")));
    const QImage plain = drawn(style, Plain);
    const QImage byDefault = drawn(style, Default);
    const QImage focused = drawn(style, KeyboardFocus);
    // The default button's outline is its own; the focused button keeps a plain one, and shows
    // the focus inside it.
    QVERIFY(outline(byDefault) != outline(plain));
    QCOMPARE(outline(focused), outline(plain));
    QVERIFY(focused != plain);
    QVERIFY(focused != byDefault);
    // The default button with the focus shows both.
    const QImage focusedDefault = drawn(style, KeyboardFocusOnDefault);
    QCOMPARE(outline(focusedDefault), outline(byDefault));
    QVERIFY(focusedDefault != byDefault);
    // A button clicked into focus shows no focus, as Fusion's own buttons do.
    QCOMPARE(drawn(style, MouseFocus), plain);
}

void TestFocusFrameStyle::plainFusionDrawsThemAlike()
{
    // What the style above is for: Fusion alone outlines the focused button as the default one.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    QVERIFY(FocusFrameStyle::needed(*fusion));
    QCOMPARE(outline(drawn(*fusion, KeyboardFocus)), outline(drawn(*fusion, Default)));
    QVERIFY(outline(drawn(*fusion, KeyboardFocus)) != outline(drawn(*fusion, Plain)));
}

void TestFocusFrameStyle::installedOverFusionOnly_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("installed");
    QTest::newRow("Fusion") << "fusion" << true;
    QTest::newRow("Windows, whose focus is a frame of its own") << "windows" << false;
}

void TestFocusFrameStyle::installedOverFusionOnly()
{
    QFETCH(QString, style);
    QFETCH(bool, installed);
    QApplication::setStyle(style);
    FocusFrameStyle::installWhereNeeded();
    QStyle *now = QApplication::style();
    const auto *over = qobject_cast<FocusFrameStyle *>(now);
    QCOMPARE(over != nullptr, installed);
    // Whatever stands there, the style the application was given draws the rest.
    QCOMPARE((over ? over->baseStyle() : now)->name().toLower(), style);
    // Once is enough: a second call keeps the style it put there.
    FocusFrameStyle::installWhereNeeded();
    QCOMPARE(QApplication::style(), now);
    QApplication::setStyle(QStringLiteral("fusion"));
}

void TestFocusFrameStyle::aWindowShowsOneOutlineAndOneFocusFrame()
{
    QApplication::setStyle(QStringLiteral("fusion"));
    FocusFrameStyle::installWhereNeeded();
    QWidget window;
    auto *first = new QPushButton(QStringLiteral("Prepare List"), &window);
    first->setGeometry(10, 10, 120, 21);
    first->setAutoDefault(false);
    auto *second = new QPushButton(QStringLiteral("Support Tovek"), &window);
    second->setGeometry(10, 40, 120, 21);
    second->setAutoDefault(false);
    second->setDefault(true);
    window.resize(140, 70);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QImage unfocused = first->grab().toImage();
    // The teacher tabs to the first button: it shows the focus, and still only the second
    // button is outlined as the one Return presses.
    first->setFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Backtab);
    QTRY_COMPARE(QApplication::focusWidget(), first);
    const QImage focused = first->grab().toImage();
    const QImage byDefault = second->grab().toImage();
    const QPoint edge(0, first->height() / 2);
    QVERIFY(focused != unfocused);
    QCOMPARE(focused.pixel(edge), unfocused.pixel(edge));
    QVERIFY(byDefault.pixel(edge) != unfocused.pixel(edge));
    QApplication::setStyle(QStringLiteral("fusion"));
}

VANTRELL_TEST_MAIN(TestFocusFrameStyle)
#include "tst_focusframestyle.moc"
