// the real services: Qt's print dialog, message boxes, desktop hand-off, folders and screen
#include "platform/qtservices.h"

#include "platform/printergraphics.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTextToSpeech>
#include <QUrl>

std::unique_ptr<Graphics> QtPrinting::OpenPrinterDialog(const QString &documentName, QString *error)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PrinterGraphics::prepare(*printer, documentName);
    QPrintDialog dialog(printer.get());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The dialog may have chosen another printer; ask again for points as units.
    printer->setResolution(72);
    auto job = std::make_unique<PrinterGraphics>(std::move(printer));
    if (!job->started()) {
        if (error)
            *error = QObject::tr("The printer could not start the job.");
        return nullptr;
    }
    return job;
}

void QtDialogs::MsgBox(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtDialogs::Beep()
{
    QApplication::beep();
}

Dialogs::Button QtDialogs::MessageDialog(const MessageDialogContent &content)
{
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(content.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(content.message);
    box.setInformativeText(content.explanation);
    // setTextFormat reaches only the main label; the explanation may come from outside.
    if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setOpenExternalLinks(false);
    QPushButton *action = box.addButton(content.yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    QPushButton *cancel = content.cancelVisible
                              ? box.addButton(content.yesNo ? QMessageBox::No : QMessageBox::Cancel)
                              : nullptr;
    QPushButton *alternate = content.alternateCaption.isEmpty()
                                 ? nullptr
                                 : box.addButton(content.alternateCaption, QMessageBox::ActionRole);
    box.setDefaultButton(content.yesNo && cancel ? cancel : action);
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (alternate && clicked == alternate)
        return AlternateActionButton;
    if (clicked == action)
        return ActionButton;
    return CancelButton;
}

void QtBrowser::ShowURL(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}

void QtBrowser::Launch(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString QtFolders::Preferences() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QtFolders::Desktop() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

bool QtScreen::hasMainScreen() const
{
    return QGuiApplication::primaryScreen() != nullptr;
}

double QtScreen::backingScaleFactor() const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QtSpeech::QtSpeech() = default;
QtSpeech::~QtSpeech() = default;

QTextToSpeech *QtSpeech::engine() const
{
    if (!m_started) {
        m_started = true;
        // Asked without any engine installed, QTextToSpeech would only complain.
        if (!QTextToSpeech::availableEngines().isEmpty())
            m_engine = std::make_unique<QTextToSpeech>();
    }
    return m_engine.get();
}

bool QtSpeech::isAvailable() const
{
    // An engine that found no sound output says so at once, while it still reports itself
    // ready; it would fail at the first word.
    const QTextToSpeech *speech = engine();
    return speech && speech->state() != QTextToSpeech::Error &&
           speech->errorReason() == QTextToSpeech::ErrorReason::NoError;
}

QLocale QtSpeech::locale() const
{
    const QTextToSpeech *speech = engine();
    return speech ? speech->locale() : QLocale();
}

void QtSpeech::say(const QString &text)
{
    if (QTextToSpeech *speech = engine())
        speech->say(text);
}
