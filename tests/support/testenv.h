// what every test program starts with: a home of its own, and headless Qt
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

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

// The top-level windows of class W, only those on screen unless shownOnly is false.
template <class W> QList<W *> topLevelWindows(bool shownOnly = true)
{
    QList<W *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<W *>(widget); window && (!shownOnly || window->isVisible()))
            found << window;
    return found;
}

// Resets the shared program state that tests change: settings values, call list, directives.
void resetProgramState();

#define VANTRELL_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TestHome home;                                                                             \
        QApplication app(argc, argv);                                                              \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
