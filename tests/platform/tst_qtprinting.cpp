// SPDX-License-Identifier: GPL-3.0-or-later
// the print dialog's jobs as the print system takes them: what the teacher reads when it does not;
// the dialog as it opens again within a run, and the page range it offers
#include "platform/printergraphics.h"
#include "platform/qtprinting.h"

#include "support/dialogwatch.h"
#include "support/pdfread.h"
#include "support/testenv.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace
{

// What a print dialog opened with: the printer as the user's part found it.
struct Offered {
    QString printerName;
    QPrinter::OutputFormat format = QPrinter::NativeFormat;
    QString outputFile;
    QPageSize pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int lastPage = 0;
};

// The dialog answered by a script: it records what each dialog opened with, then makes the
// choices given for it, as the user would in the dialog and its Properties.
class ScriptedChoices : public QtPrinting
{
public:
    struct Choice {
        QString file; // "Print to File"; empty leaves the printer as offered
        std::optional<QPageSize> pageSize;
        std::optional<QPageLayout::Orientation> orientation;
        bool cancel = false; // the choices made, then Cancel
    };
    QList<Choice> choices; // one per dialog, in order; then the dialog is accepted as it is
    QList<Offered> offered;

protected:
    bool choose(QPrinter &printer) override
    {
        const QPageLayout layout = printer.pageLayout();
        offered << Offered{printer.printerName(), printer.outputFormat(), printer.outputFileName(),
                           layout.pageSize(),     layout.orientation(),   printer.toPage()};
        if (choices.isEmpty())
            return true;
        const Choice choice = choices.takeFirst();
        if (!choice.file.isEmpty())
            printer.setOutputFileName(choice.file);
        if (choice.pageSize)
            printer.setPageSize(*choice.pageSize);
        if (choice.orientation)
            printer.setPageOrientation(*choice.orientation);
        return !choice.cancel;
    }
};

// One job through the dialog: a square on one page, sent; true when it printed.
bool printSquare(Printing &printing, const QString &name, PrintJobControl *control = nullptr)
{
    QString error;
    std::unique_ptr<Graphics> job = printing.OpenPrinterDialog(name, &error, control);
    if (!job)
        return false;
    job->DrawRect(10, 10, 50, 50);
    return job->end(&error);
}

} // namespace

class TestQtPrinting : public VantrellTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refusalSaysWhatTheTeacherCanActOn_data();
    void refusalSaysWhatTheTeacherCanActOn();
    void printServiceThatIsNotRunningIsToldAsSuch();
    void nextDialogOpensAsTheLastWasLeft();
    void realDialogOpensWithTheLastFileAndPrinter();

private:
    QTemporaryDir m_dir;
};

void TestQtPrinting::initTestCase()
{
    // No print service where libcups is sent to look, before anything asks it: no test reaches
    // the machine's own.
    qputenv("CUPS_SERVER", QFile::encodeName(m_dir.filePath(QStringLiteral("no-cups.sock"))));
}

void TestQtPrinting::refusalSaysWhatTheTeacherCanActOn_data()
{
    QTest::addColumn<int>("ippStatus"); // cupsLastError()
    QTest::addColumn<QString>("words"); // cupsLastErrorString()
    QTest::addColumn<QString>("message");
    const QString unreachable =
        QStringLiteral("The printer could not be reached: the print "
                       "service is not running or the printer was removed.");
    QTest::newRow(
        "no scheduler at its socket, or a queue removed since the dialog: an errno's words")
        << 0x0500 << "No such file or directory" << unreachable;
    QTest::newRow("the service unavailable") << 0x0502 << "Service Unavailable" << unreachable;
    QTest::newRow("no such printer on the server")
        << 0x0406 << "The printer or class does not exist." << unreachable;
    QTest::newRow("a queue that takes no jobs: its own words")
        << 0x0506 << "Destination \"laser\" is not accepting jobs."
        << "The printer did not take the job: Destination \"laser\" is not accepting jobs.";
    QTest::newRow("a job with no file: its own words")
        << 0x0400 << "No file in print request."
        << "The printer did not take the job: No file in print request.";
}

void TestQtPrinting::refusalSaysWhatTheTeacherCanActOn()
{
    QFETCH(int, ippStatus);
    QFETCH(QString, words);
    QFETCH(QString, message);
    QCOMPARE(QtPrinting::cupsRefusal(ippStatus, words), message);
}

void TestQtPrinting::printServiceThatIsNotRunningIsToldAsSuch()
{
#if VANTRELL_CUPS
    const QString pdf = m_dir.filePath(QStringLiteral("job.pdf"));
    // The printer the job was made for: only its settings reach libcups.
    const auto printer =
        PrinterGraphics::pdfPrinter(QStringLiteral("Job"), QString(), QPageSize(QPageSize::A4));
    {
        PrinterGraphics job(
            PrinterGraphics::pdfPrinter(QStringLiteral("Job"), pdf, QPageSize(QPageSize::A4)));
        job.DrawRect(10, 10, 50, 50);
        QVERIFY(job.end());
    }
    QVERIFY(PrinterGraphics::isWholePdf(pdf));
    QString error;
    QVERIFY(!QtPrinting::submitToCups(*printer, pdf, &error));
    QCOMPARE(error, QStringLiteral("The printer could not be reached: the print service is not "
                                   "running or the printer was removed."));
#else
    QSKIP("jobs go through libcups only on systems with CUPS");
#endif
}

void TestQtPrinting::nextDialogOpensAsTheLastWasLeft()
{
    const QString cards = m_dir.filePath(QStringLiteral("cards.pdf"));
    ScriptedChoices printing;
    printing.choices << ScriptedChoices::Choice{cards, QPageSize(QPageSize::A5),
                                                QPageLayout::Landscape};
    PrintJobControl batch;
    batch.pages = 60;
    QVERIFY(printSquare(printing, QStringLiteral("Cards"), &batch));
    QCOMPARE(pdfPages(cards), 1);

    // Another kind of job, later in the run: the dialog opens on what was chosen for the first.
    QVERIFY(printSquare(printing, QStringLiteral("Help")));
    QCOMPARE(printing.offered.size(), 2);
    const Offered &again = printing.offered.at(1);
    QCOMPARE(again.format, QPrinter::PdfFormat);
    QCOMPARE(again.outputFile, cards);
    QCOMPARE(again.pageSize.id(), QPageSize::A5);
    QCOMPARE(again.orientation, QPageLayout::Landscape);
    // The first job offered its 60 sheets as pages; the help knows no pages beforehand.
    QCOMPARE(printing.offered.at(0).lastPage, 60);
    QCOMPARE(again.lastPage, 0);
    // The first dialog of a run opens on the printer's own settings, in portrait.
    QCOMPARE(printing.offered.at(0).orientation, QPageLayout::Portrait);
    QVERIFY(printing.offered.at(0).outputFile.isEmpty());

    // A dialog cancelled keeps nothing of what was changed in it; the next print's choices are
    // the ones kept after it.
    printing.choices << ScriptedChoices::Choice{QString(), QPageSize(QPageSize::Legal),
                                                QPageLayout::Portrait, true}
                     << ScriptedChoices::Choice{QString(), QPageSize(QPageSize::Letter),
                                                QPageLayout::Portrait};
    QVERIFY(!printSquare(printing, QStringLiteral("Numbers")));
    QVERIFY(printSquare(printing, QStringLiteral("Numbers")));
    QVERIFY(printSquare(printing, QStringLiteral("Numbers")));
    QCOMPARE(printing.offered.size(), 5);
    QCOMPARE(printing.offered.at(3).pageSize.id(), QPageSize::A5);
    QCOMPARE(printing.offered.at(3).orientation, QPageLayout::Landscape);
    QCOMPARE(printing.offered.at(4).pageSize.id(), QPageSize::Letter);
    QCOMPARE(printing.offered.at(4).orientation, QPageLayout::Portrait);
    QCOMPARE(printing.offered.at(4).outputFile, cards);
}

void TestQtPrinting::realDialogOpensWithTheLastFileAndPrinter()
{
    // Qt's own dialog, as the teacher sees it; with no print service to ask, "Print to File" is
    // its one printer.
    const QString file = m_dir.filePath(QStringLiteral("first.pdf"));
    QtPrinting printing;
    struct Seen {
        QString printer;
        QString file;
        bool pageRange = false;
        int from = 0;
        int to = 0;
        int highest = 0;
    };
    QList<Seen> seen;
    const auto answer = [&seen](const QString &typed) {
        return [&seen, typed](QPrintDialog *dialog) {
            Seen now;
            if (auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers")))
                now.printer = printers->currentText();
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
            if (name)
                now.file = name->text();
            now.pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
            if (auto *from = dialog->findChild<QSpinBox *>(QStringLiteral("from")))
                now.from = from->value();
            if (auto *to = dialog->findChild<QSpinBox *>(QStringLiteral("to"))) {
                now.to = to->value();
                now.highest = to->maximum();
            }
            seen << now;
            if (name && !typed.isEmpty())
                name->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept");
        };
    };

    whenTheDialogShows<QPrintDialog>(answer(file));
    PrintJobControl batch;
    batch.pages = 60;
    QVERIFY(printSquare(printing, QStringLiteral("Vantrell Bingo Cards"), &batch));
    QVERIFY(PrinterGraphics::isWholePdf(file));
    QVERIFY(QFile::remove(file));
    whenTheDialogShows<QPrintDialog>(answer(QString()));
    QVERIFY(printSquare(printing, QStringLiteral("Vantrell Help")));

    QCOMPARE(seen.size(), 2);
    // A batch of 60 sheets offers pages 1 to 60.
    QVERIFY(seen.at(0).pageRange);
    QCOMPARE(seen.at(0).from, 1);
    QCOMPARE(seen.at(0).to, 60);
    QCOMPARE(seen.at(0).highest, 60);
    // The next dialog, for the help, opens on the printer and the file chosen a moment ago, and
    // prints there; it offers no page range it could not keep.
    QCOMPARE(seen.at(1).printer, seen.at(0).printer);
    QCOMPARE(seen.at(1).file, file);
    QVERIFY(!seen.at(1).pageRange);
    QVERIFY(PrinterGraphics::isWholePdf(file));
}

VANTRELL_TEST_MAIN(TestQtPrinting)
#include "tst_qtprinting.moc"
