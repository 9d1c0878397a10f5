// SPDX-License-Identifier: GPL-3.0-or-later
// the real save dialog as the teacher meets it: the place it proposes, the name a choice gets,
// and Cancel
#include "platform/qtservices.h"

#include "support/dialogwatch.h"
#include "support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>

// Runs the real save dialog once per row and checks what it proposes and what comes back. A
// callback, set before AskSaveFile is called, gets the dialog once it shows: it records the folder
// and name, types the row's name if there is one, and accepts or rejects. The recorded values and
// the chosen path are compared after AskSaveFile has returned.
class TestQtDialogs : public VantrellTest
{
    Q_OBJECT
private slots:
    void saveDialogProposesThePlaceAndName_data();
    void saveDialogProposesThePlaceAndName();
};

void TestQtDialogs::saveDialogProposesThePlaceAndName_data()
{
    QTest::addColumn<QString>("typed");    // the name the teacher types; empty: as proposed
    QTest::addColumn<bool>("cancel");      // Cancel instead of Save
    QTest::addColumn<QString>("expected"); // the file chosen, in the proposed folder
    QTest::newRow("the proposed name") << QString() << false << "Vantrell Numbers.jpg";
    QTest::newRow("a name of the teacher's own") << "Class 4b.jpg" << false << "Class 4b.jpg";
    QTest::newRow("a name without its ending gets the picture's")
        << "Class 4b" << false << "Class 4b.jpg";
    QTest::newRow("Cancel chooses nothing") << QString() << true << QString();
}

void TestQtDialogs::saveDialogProposesThePlaceAndName()
{
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    const QString proposed = QDir(folder.path()).filePath(QStringLiteral("Vantrell Numbers.jpg"));
    QString shownFolder;
    QString shownName;
    whenTheDialogShows<QFileDialog>([&](QFileDialog *dialog) {
        shownFolder = dialog->directory().absolutePath();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Without this field shownName stays empty, and the comparison after the dialog fails
        // instead of the callback crashing.
        if (name) {
            shownName = name->text();
            if (!typed.isEmpty())
                name->setText(typed);
        }
        if (cancel)
            dialog->reject();
        else
            QMetaObject::invokeMethod(dialog, "accept");
    });

    QtDialogs dialogs;
    // A cancelled dialog gives no value, which value_or turns into the empty string that the
    // Cancel row expects.
    const QString chosen = dialogs
                               .AskSaveFile(QStringLiteral("Save the Numbers Page"), proposed,
                                            QStringLiteral("JPEG pictures (*.jpg *.jpeg)"))
                               .value_or(QString());

    QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(shownName, QStringLiteral("Vantrell Numbers.jpg"));
    // The rows hold bare names, so the folder is put in front. For the Cancel row it must not be,
    // or a path would be expected where nothing was chosen.
    QCOMPARE(chosen, expected.isEmpty() ? QString() : QDir(folder.path()).filePath(expected));
}

VANTRELL_TEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
