// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark program: a batch of card sheets printed by the program's print command into a PDF
//
// The program runs as it does for a user (its main window offscreen, File > Print Bingo Card
// Batch routed as a click routes it, the progress dialog real), over the real print path: the
// printer made and set up for the default printer as for the dialog, then started as the
// dialog's answer starts it, with "Print to File" chosen. Only the dialog is left out; a large
// batch's question is answered Yes. Prints how long the command took, from its menu handler to
// the finished PDF.
#include "app/app.h"
#include "calllist/mainwindow.h"
#include "platform/qtprinting.h"
#include "platform/qtservices.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/menuitems.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

namespace
{

// The print dialog's answer: Letter paper, into the file given.
class ToFile : public QtPrinting
{
public:
    explicit ToFile(const QString &file) : m_file(file) {}

protected:
    bool choose(QPrinter &printer) override
    {
        printer.setOutputFileName(m_file);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        return true;
    }

private:
    QString m_file;
};

// The settings and everything else in a folder of the run's own.
class OwnFolder : public Folders
{
public:
    QString Preferences() const override { return dir.path(); }
    QString Desktop() const override { return dir.path(); }
    QTemporaryDir dir;
};

// A message means that the batch did not print: the run fails with it.
class Failing : public Dialogs
{
public:
    void MsgBox(const QString &text, const QString &explanation) override
    {
        std::fprintf(stderr, "bench_cardsheets: %s %s\n", qPrintable(text),
                     qPrintable(explanation));
        std::exit(1);
    }
    void Beep() override {}
    Button MessageDialog(const MessageDialogContent &) override { return ActionButton; }
    std::optional<QString> OpenFile(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> AskText(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> AskSaveFile(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
};

} // namespace

// usage: bench_cardsheets SHEETS FILE.pdf
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: " << args.value(0) << " SHEETS FILE.pdf\n";
        return 2;
    }
    OwnFolder folders;
    ToFile printing(args[2]);
    Failing dialogs;
    QtBrowser browser;
    QtScreen screen;
    QtClock clock;
    QtProgress progress;
    Services services;
    services.printing = &printing;
    services.dialogs = &dialogs;
    services.browser = &browser;
    services.folders = &folders;
    services.screen = &screen;
    services.clock = &clock;
    services.progress = &progress;

    App app(services);
    app.setQuitAction([] {});
    app.start();
    Settings::model().setAsRead(Settings::Key::ClassSize, 99);
    Settings::model().setAsRead(Settings::Key::BatchSize, args[1].toInt());
    MainWindow *main = app.openInstance<MainWindow>();
    QElapsedTimer command;
    command.start();
    app.route(MenuItem::FilePrintBingoCardBatch, main);
    std::printf("printed %.3f\n", command.nsecsElapsed() / 1e6);
    return 0;
}
