// SPDX-License-Identifier: GPL-3.0-or-later
// the real services over Qt, the print dialog, HTTP client and voice reached through the services
// module
#include "platform/qtservices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPluginLoader>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <limits>

namespace
{

// A transfer that cannot be made: it fails once the event loop next runs, as a network error
// does.
class UnavailableTransfer : public HttpTransfer
{
public:
    UnavailableTransfer(const QString &why, FailureHandler onFailure)
    {
        m_failure.setSingleShot(true);
        QObject::connect(&m_failure, &QTimer::timeout, &m_failure,
                         [why, onFailure = std::move(onFailure)] {
                             // A copy: the handler may delete this transfer, and its timer.
                             const FailureHandler handler = onFailure;
                             if (handler)
                                 handler(UnknownNetworkError, why);
                         });
    }
    void start(const QUrl &) override { m_failure.start(0); }
    void abandon() override { m_failure.stop(); }
    bool running() const override { return m_failure.isActive(); }

private:
    QTimer m_failure;
};

} // namespace

std::unique_ptr<Graphics> OnDemandPrinting::OpenPrinterDialog(const QString &documentName,
                                                              QString *error,
                                                              PrintJobControl *control)
{
    if (ModuleServices *module = m_module.services(error))
        return module->printing().OpenPrinterDialog(documentName, error, control);
    return nullptr;
}

Http *OnDemandHttp::client(QString *error) const
{
    ModuleServices *module = m_module.services(error);
    return module ? module->http() : nullptr;
}

std::unique_ptr<HttpTransfer> OnDemandHttp::newTransfer(HttpTransfer::PageHandler onPage,
                                                        HttpTransfer::FailureHandler onFailure)
{
    QString why;
    if (Http *http = client(&why))
        return http->newTransfer(std::move(onPage), std::move(onFailure));
    return std::make_unique<UnavailableTransfer>(why, std::move(onFailure));
}

int OnDemandHttp::transferTimeout() const
{
    const Http *http = client();
    return http ? http->transferTimeout() : 0;
}

void OnDemandHttp::setTransferTimeout(int milliseconds)
{
    if (Http *http = client())
        http->setTransferTimeout(milliseconds);
}

namespace
{

// The box belongs to the caller, not to the window it stands over: that window may be deleted
// while the box is open (an update check closing under its message), and a box that were its
// child would be deleted with it, under the running exec().
std::unique_ptr<QMessageBox> boxOverActiveWindow()
{
    auto box = std::make_unique<QMessageBox>();
    if (QWidget *over = QApplication::activeWindow()) {
        box->winId();
        if (box->windowHandle() && over->windowHandle())
            box->windowHandle()->setTransientParent(over->windowHandle());
    }
    return box;
}

void setExplanation(QMessageBox &box, const QString &explanation)
{
    box.setInformativeText(explanation);
    // setTextFormat reaches only the main label; the explanation may come from outside.
    if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
}

// Shows the box within the screen's available area: an explanation that came from outside
// may be of any length, and a box taller than the screen hides its buttons. The explanation is
// cut, with "…", to the longest beginning that fits.
void showWithinScreen(QMessageBox &box, const QString &explanation)
{
    setExplanation(box, explanation);
    box.show();
    const QScreen *screen = box.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const auto fits = [&] { return box.frameGeometry().height() <= available.height(); };
    if (!fits() && !explanation.isEmpty()) {
        qsizetype shortest = 0;
        qsizetype longest = explanation.size() - 1;
        while (shortest < longest) {
            const qsizetype middle = (shortest + longest + 1) / 2;
            setExplanation(box, explanation.left(middle) + QChar(0x2026));
            if (fits())
                shortest = middle;
            else
                longest = middle - 1;
        }
        if (shortest > 0 && explanation.at(shortest - 1).isHighSurrogate())
            --shortest;
        setExplanation(box, explanation.left(shortest) + QChar(0x2026));
    }
    QRect frame = box.frameGeometry();
    frame.moveRight(qMin(frame.right(), available.right()));
    frame.moveBottom(qMin(frame.bottom(), available.bottom()));
    frame.moveLeft(qMax(frame.left(), available.left()));
    frame.moveTop(qMax(frame.top(), available.top()));
    box.move(frame.topLeft());
}

} // namespace

void QtDialogs::MsgBox(const QString &text, const QString &explanation)
{
    const std::unique_ptr<QMessageBox> box = boxOverActiveWindow();
    box->setWindowTitle(QGuiApplication::applicationDisplayName());
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setStandardButtons(QMessageBox::Ok);
    showWithinScreen(*box, explanation);
    box->exec();
}

void QtDialogs::Beep()
{
    QApplication::beep();
}

Dialogs::Button QtDialogs::MessageDialog(const MessageDialogContent &content)
{
    const std::unique_ptr<QMessageBox> box = boxOverActiveWindow();
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(content.title);
    box->setTextFormat(Qt::PlainText);
    box->setText(content.message);
    QPushButton *action = box->addButton(content.yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    QPushButton *cancel =
        content.cancelVisible
            ? box->addButton(content.yesNo ? QMessageBox::No : QMessageBox::Cancel)
            : nullptr;
    QPushButton *alternate =
        content.alternateCaption.isEmpty()
            ? nullptr
            : box->addButton(content.alternateCaption, QMessageBox::ActionRole);
    // A question whose Yes loses something answers No to a Return pressed out of habit.
    box->setDefaultButton(content.yesNo && cancel ? cancel : action);
    if (cancel)
        box->setEscapeButton(cancel);
    showWithinScreen(*box, content.explanation);
    for (QLabel *label : box->findChildren<QLabel *>())
        label->setOpenExternalLinks(false);
    box->exec();
    QAbstractButton *clicked = box->clickedButton();
    if (alternate && clicked == alternate)
        return AlternateActionButton;
    if (clicked == action)
        return ActionButton;
    return CancelButton;
}

std::optional<QString> QtDialogs::AskSaveFile(const QString &title, const QString &proposedPath,
                                              const QString &filter)
{
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // A name typed without its ending gets the proposed one: the file is of that kind.
    dialog.setDefaultSuffix(QFileInfo(proposedPath).suffix());
    dialog.setDirectory(QFileInfo(proposedPath).absolutePath());
    dialog.selectFile(QFileInfo(proposedPath).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::OpenFile(const QString &title, const QString &folder,
                                           const QString &filter)
{
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::AskText(const QString &title, const QString &label,
                                          const QString &initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, label,
                                               QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

bool QtBrowser::ShowURL(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

bool QtBrowser::Launch(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString QtFolders::Preferences() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QtFolders::Desktop() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString QtFolders::Pictures() const
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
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

namespace
{

class QtClockTimer : public ClockTimer
{
public:
    explicit QtClockTimer(std::function<void()> handler)
    {
        m_timer.setSingleShot(true);
        // Precise: a call on a timer comes on its second, not up to 5 % later.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [handler = std::move(handler)] {
            // A copy: the handler may delete this timer.
            const std::function<void()> run = handler;
            if (run)
                run();
        });
    }
    void start(qint64 milliseconds) override
    {
        m_timer.start(
            int(qBound<qint64>(0, milliseconds, qint64(std::numeric_limits<int>::max()))));
    }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<ClockTimer> QtClock::newTimer(std::function<void()> handler)
{
    return std::make_unique<QtClockTimer>(std::move(handler));
}

OnDemandSpeech::OnDemandSpeech(ServicesModule &module, QStringList pluginFolders)
    : m_module(module), m_pluginFolders(std::move(pluginFolders))
{
}

QStringList OnDemandSpeech::installedEngines(const QStringList &pluginFolders)
{
    // Where and how Qt finds its speech engines: each plugin's description, read from its file
    // without loading it.
    QStringList engines;
    for (const QString &folder :
         pluginFolders.isEmpty() ? QCoreApplication::libraryPaths() : pluginFolders) {
        const QDir engineFolder(QDir(folder).filePath(QStringLiteral("texttospeech")));
        for (const QString &file : engineFolder.entryList(QDir::Files)) {
            const QJsonObject description = QPluginLoader(engineFolder.filePath(file)).metaData();
            if (!description.value(QLatin1String("IID"))
                     .toString()
                     .startsWith(QLatin1String("org.qt-project.qt.speech.tts.plugin/")))
                continue;
            const QJsonArray keys = description.value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            for (const QJsonValue &key : keys)
                engines << key.toString();
        }
    }
    engines.removeDuplicates();
    return engines;
}

Speech::Status OnDemandSpeech::status() const
{
    if (m_voice)
        return m_voice->status();
    if (!m_problem.isEmpty())
        return Status::Failed;
    if (!m_installed)
        m_installed = !installedEngines(m_pluginFolders).isEmpty();
    return *m_installed ? Status::NotStarted : Status::NoEngine;
}

Speech::Status OnDemandSpeech::start()
{
    if (m_voice || status() != Status::NotStarted)
        return status();
    QString error;
    ModuleServices *module = m_module.services(&error);
    if (!module) {
        m_problem = error;
        return Status::Failed;
    }
    m_voice = &module->speech();
    m_voice->setStatusHandler([this] {
        if (m_handler)
            m_handler();
    });
    m_voice->setSilentHandler([this] { fellSilent(); });
    return m_voice->start();
}

QString OnDemandSpeech::problem() const
{
    return m_voice ? m_voice->problem() : m_problem;
}

void OnDemandSpeech::setStatusHandler(std::function<void()> handler)
{
    m_handler = std::move(handler);
}

QLocale OnDemandSpeech::locale() const
{
    return m_voice ? m_voice->locale() : QLocale();
}

QList<SpeechVoice> OnDemandSpeech::voices() const
{
    return m_voice ? m_voice->voices() : QList<SpeechVoice>();
}

SpeechVoice OnDemandSpeech::voice() const
{
    return m_voice ? m_voice->voice() : SpeechVoice();
}

bool OnDemandSpeech::setVoice(const SpeechVoice &voice)
{
    return m_voice && m_voice->setVoice(voice);
}

bool OnDemandSpeech::setLanguage(const QLocale &locale)
{
    return m_voice && m_voice->setLanguage(locale);
}

void OnDemandSpeech::say(const QString &text)
{
    if (m_voice)
        m_voice->say(text);
}

QtProgress::~QtProgress()
{
    end();
}

void QtProgress::begin(const QString &text, qint64 total)
{
    end();
    m_text = text;
    m_total = qMax<qint64>(total, 1);
    // The dialog counts in int; a longer job moves it once every few steps.
    m_stepsPerValue = m_total / std::numeric_limits<int>::max() + 1;
    m_dialog = new QProgressDialog(QApplication::activeWindow());
    // Application-modal: the job runs inside a menu command, and the events the dialog lets
    // through must not start another job or close a window under this one.
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setWindowTitle(QGuiApplication::applicationDisplayName());
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(500);
    m_dialog->setRange(0, int((m_total - 1) / m_stepsPerValue) + 1);
    m_dialog->setLabelText(stepText(1));
    // Starts its clock: from here it shows itself once the job looks longer than half a second.
    m_dialog->setValue(0);
    m_sinceUpdate.start();
}

bool QtProgress::advance(qint64 step)
{
    // A dialog gone with its window takes the job's Cancel with it.
    if (!m_dialog || m_dialog->wasCanceled())
        return false;
    // A call on the dialog costs microseconds, more than a sheet can spare: it hears from the
    // job about twenty times a second, and that is when it shows, moves, and lets the windows
    // repaint and Cancel be clicked.
    if (m_sinceUpdate.elapsed() < UpdateInterval)
        return true;
    m_sinceUpdate.start();
    m_dialog->setLabelText(stepText(step));
    m_dialog->setValue(int((step - 1) / m_stepsPerValue));
    return m_dialog && !m_dialog->wasCanceled();
}

void QtProgress::end()
{
    delete m_dialog.data();
}

QString QtProgress::stepText(qint64 step) const
{
    const QLocale locale;
    return m_text.arg(locale.toString(step), locale.toString(m_total));
}
