// SPDX-License-Identifier: GPL-3.0-or-later
// the print dialog's jobs as the print system takes them: what the teacher reads when it does not
#include "platform/printergraphics.h"
#include "platform/qtprinting.h"

#include "support/testenv.h"

#include <QPrinter>
#include <QTemporaryDir>

class TestQtPrinting : public VantrellTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refusalSaysWhatTheTeacherCanActOn_data();
    void refusalSaysWhatTheTeacherCanActOn();
    void printServiceThatIsNotRunningIsToldAsSuch();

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

VANTRELL_TEST_MAIN(TestQtPrinting)
#include "tst_qtprinting.moc"
