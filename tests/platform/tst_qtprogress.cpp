// SPDX-License-Identifier: GPL-3.0-or-later
// the progress dialog of a long job: shown late, step by step, and Cancel
#include "platform/qtservices.h"

#include "support/testenv.h"

#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <limits>
#include <optional>

namespace
{

const QString StepText = QStringLiteral("Printing sheet %1 of %2");

QProgressDialog *theDialog()
{
    const QList<QProgressDialog *> dialogs = topLevelWindows<QProgressDialog>(false);
    return dialogs.size() == 1 ? dialogs.first() : nullptr;
}

// A job whose steps come a few milliseconds apart, as sheets do on a busy machine; it stops
// when the progress says so.
class SlowJob
{
public:
    SlowJob(Progress &progress, qint64 stride) : m_progress(progress), m_stride(stride)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (!m_progress.advance(m_step += m_stride))
                m_timer.stop();
        });
        m_timer.start(5);
    }
    qint64 step() const { return m_step; }
    bool running() const { return m_timer.isActive(); }

private:
    Progress &m_progress;
    qint64 m_stride;
    qint64 m_step = 0;
    QTimer m_timer;
};

// The step number the dialog shows, 0 when it shows none.
qint64 shownStep(const QProgressDialog &dialog, const QString &total)
{
    const QRegularExpression label(QStringLiteral("^Printing sheet ([\\d,]+) of %1$").arg(total));
    const QString digits = label.match(dialog.labelText()).captured(1);
    return QLocale().toLongLong(digits);
}

} // namespace

class TestQtProgress : public VantrellTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void longJobShowsItsStepsAndCancelStopsIt();
    void jobLongerThanAnIntCountsIsShownWhole();
    void dialogGoneWithItsWindowStopsTheJob();

private:
    QLocale m_locale;
};

void TestQtProgress::init()
{
    VantrellTest::init();
    m_locale = QLocale();
    // Numbers in the dialog as a teacher in the United States reads them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestQtProgress::cleanup()
{
    QLocale::setDefault(m_locale);
}

void TestQtProgress::longJobShowsItsStepsAndCancelStopsIt()
{
    QtProgress progress;
    progress.begin(StepText, 1000);
    QProgressDialog *dialog = theDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->minimumDuration(), 500);
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog->labelText(), QStringLiteral("Printing sheet 1 of 1,000"));

    // Nothing shows at once: a short job passes unseen.
    QVERIFY(progress.advance(1));
    QVERIFY(progress.advance(2));
    QVERIFY(!dialog->isVisible());

    // A slow one brings the dialog, with the step under way.
    SlowJob job(progress, 1);
    QTRY_VERIFY(dialog->isVisible());
    QTRY_VERIFY(shownStep(*dialog, "1,000") > 1);
    QVERIFY2(shownStep(*dialog, "1,000") <= job.step(), qPrintable(dialog->labelText()));

    auto *cancel = dialog->findChild<QPushButton *>();
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY(!job.running());
    QVERIFY(!progress.advance(job.step() + 1));

    progress.end();
    QVERIFY(topLevelWindows<QProgressDialog>(false).isEmpty());
}

void TestQtProgress::jobLongerThanAnIntCountsIsShownWhole()
{
    const qint64 total = 3 * qint64(std::numeric_limits<int>::max());
    QtProgress progress;
    progress.begin(StepText, total);
    QProgressDialog *dialog = theDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->labelText(), QStringLiteral("Printing sheet 1 of 6,442,450,941"));

    SlowJob job(progress, total / 100);
    QTRY_VERIFY(shownStep(*dialog, "6,442,450,941") > std::numeric_limits<int>::max());
    // The bar stands as far along as the label says.
    const double label = double(shownStep(*dialog, "6,442,450,941")) / total;
    const double bar = double(dialog->value()) / dialog->maximum();
    QVERIFY2(qAbs(bar - label) < 0.01,
             qPrintable(QStringLiteral("bar %1, label %2").arg(bar).arg(label)));
}

void TestQtProgress::dialogGoneWithItsWindowStopsTheJob()
{
    std::optional<QWidget> window;
    window.emplace();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&*window));

    QtProgress progress;
    progress.begin(StepText, 10);
    QVERIFY(theDialog());
    QCOMPARE(theDialog()->parentWidget(), &*window);
    window.reset();
    QVERIFY(!theDialog());
    QVERIFY(!progress.advance(2));
    progress.end();
}

VANTRELL_TEST_MAIN(TestQtProgress)
#include "tst_qtprogress.moc"
