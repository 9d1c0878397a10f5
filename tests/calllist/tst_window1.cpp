// the main window: class-size arrows, batch-size marks, support page, closing
#include "support/fakes.h"
#include "support/testenv.h"

class TestWindow1 : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() { QVERIFY(true); }
};

VANTRELL_TEST_MAIN(TestWindow1)
#include "tst_window1.moc"
