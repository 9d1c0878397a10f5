// SPDX-License-Identifier: GPL-3.0-or-later
// the print dialog and HTTP client loaded as a module: the built module serves, a missing one says
// so
#include "platform/qtservices.h"
#include "platform/servicesmodule.h"

#include "support/testenv.h"
#if VANTRELL_UPDATE_CHECK
#include "support/httpfixture.h"
#endif

#include <QDir>

namespace
{

// What a transfer told, once.
struct Outcome {
    int calls = 0;
    int status = 0;
    QString content;
    int code = 0;
    QString explanation;
};

std::unique_ptr<HttpTransfer> transferInto(Http &http, Outcome &outcome)
{
    return http.newTransfer(
        [&outcome](const QUrl &, int status, const HttpTransfer::Headers &, const QString &body) {
            ++outcome.calls;
            outcome.status = status;
            outcome.content = body;
        },
        [&outcome](int code, const QString &explanation) {
            ++outcome.calls;
            outcome.code = code;
            outcome.explanation = explanation;
        });
}

} // namespace

class TestServicesModule : public VantrellTest
{
    Q_OBJECT
private slots:
    void builtModuleServes();
    void missingModuleSaysSo();
};

void TestServicesModule::builtModuleServes()
{
    ServicesModule module({QStringLiteral(SERVICES_MODULE_DIR)});
    QString error;
    ModuleServices *services = module.services(&error);
    QVERIFY2(services, qPrintable(error));
    QCOMPARE(module.services(), services);
#if VANTRELL_UPDATE_CHECK
    // A whole transfer through the module, as the update window makes it.
    HttpFixture server;
    QVERIFY(server.listen());
    server.response.body = "<CurrentVersion>2.1.0</CurrentVersion>";
    OnDemandHttp http(module);
    QCOMPARE(http.transferTimeout(), 30 * 1000);
    Outcome outcome;
    const std::unique_ptr<HttpTransfer> transfer = transferInto(http, outcome);
    transfer->start(QUrl(server.url()));
    QVERIFY(transfer->running());
    QTRY_COMPARE(outcome.calls, 1);
    QCOMPARE(outcome.status, 200);
    QCOMPARE(outcome.content, QStringLiteral("<CurrentVersion>2.1.0</CurrentVersion>"));
    QVERIFY(!transfer->running());
#else
    QVERIFY(!services->http());
#endif
}

void TestServicesModule::missingModuleSaysSo()
{
    QTemporaryDir empty;
    ServicesModule module({empty.path()});
    QString error;
    QVERIFY(!module.services(&error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(empty.path())), qPrintable(error));

    // Printing stops before any dialog, with the reason for its message.
    OnDemandPrinting printing(module);
    QString printError;
    QVERIFY(!printing.OpenPrinterDialog(QStringLiteral("Cards"), &printError));
    QCOMPARE(printError, error);

    // A transfer fails as a network error does: later, once, with the reason.
    OnDemandHttp http(module);
    Outcome outcome;
    std::unique_ptr<HttpTransfer> transfer = transferInto(http, outcome);
    transfer->start(QUrl(QStringLiteral("http://127.0.0.1/")));
    QVERIFY(transfer->running());
    QCOMPARE(outcome.calls, 0);
    QTRY_COMPARE(outcome.calls, 1);
    QCOMPARE(outcome.code, HttpTransfer::UnknownNetworkError);
    QCOMPARE(outcome.explanation, error);
    QVERIFY(!transfer->running());

    // One abandoned first tells nothing, though one started after it has told.
    Outcome abandoned;
    transfer = transferInto(http, abandoned);
    transfer->start(QUrl(QStringLiteral("http://127.0.0.1/")));
    transfer->abandon();
    QVERIFY(!transfer->running());
    Outcome later;
    const std::unique_ptr<HttpTransfer> next = transferInto(http, later);
    next->start(QUrl(QStringLiteral("http://127.0.0.1/")));
    QTRY_COMPARE(later.calls, 1);
    QCOMPARE(abandoned.calls, 0);
}

VANTRELL_TEST_MAIN(TestServicesModule)
#include "tst_servicesmodule.moc"
