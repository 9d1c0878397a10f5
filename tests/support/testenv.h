// SPDX-License-Identifier: GPL-3.0-or-later
// what every test program starts with: a home of its own, headless Qt, and state reset per test
#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#ifdef QT_WIDGETS_LIB
#include "app/translations.h"

#include <QApplication>
#include <QLocale>
#else
#include <QGuiApplication>
#endif

// Points HOME and the XDG folders at a temporary folder for the life of the test program,
// so that nothing a test does reaches the real home folder.
class TestHome
{
public:
    TestHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The base of every test class. Before each test function the program's shared state is as
// at start, and a Qt warning the test does not expect (QTest::ignoreMessage) fails it. A
// class with an init() of its own calls this one first.
class VantrellTest : public QObject
{
    Q_OBJECT
protected slots:
    void init();
};

#ifdef QT_WIDGETS_LIB
// The top-level windows of class W, only those on screen unless shownOnly is false.
template <class W> QList<W *> topLevelWindows(bool shownOnly = true)
{
    QList<W *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<W *>(widget); window && (!shownOnly || window->isVisible()))
            found << window;
    return found;
}
using TestApplication = QApplication;
// The program's texts as a run under LANG=C shows them, whatever the language of the machine
// the tests run on; a test of another language installs that one, and this one again after.
inline void installTestTranslations()
{
    Translations::install(QLocale::c());
}
#else
using TestApplication = QGuiApplication;
inline void installTestTranslations() {}
#endif

#define VANTRELL_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TestHome home;                                                                             \
        TestApplication app(argc, argv);                                                           \
        installTestTranslations();                                                                 \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
