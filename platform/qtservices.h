// SPDX-License-Identifier: GPL-3.0-or-later
// the real services over Qt, the print dialog, HTTP client and voice reached through the services
// module
#pragma once

#include "platform/services.h"
#include "platform/servicesmodule.h"

#include <QElapsedTimer>
#include <QPointer>
#include <memory>
#include <optional>

class QProgressDialog;

// Qt's print dialog, from the services module. Where the module cannot be loaded no dialog
// opens, and the error says why.
class OnDemandPrinting : public Printing
{
public:
    explicit OnDemandPrinting(ServicesModule &module) : m_module(module) {}
    std::unique_ptr<Graphics> OpenPrinterDialog(const QString &documentName,
                                                QString *error = nullptr,
                                                PrintJobControl *control = nullptr) override;

private:
    ServicesModule &m_module;
};

// The HTTP client, from the services module. Where the module cannot be loaded every transfer
// fails, and says why.
class OnDemandHttp : public Http
{
public:
    explicit OnDemandHttp(ServicesModule &module) : m_module(module) {}
    std::unique_ptr<HttpTransfer> newTransfer(HttpTransfer::PageHandler onPage,
                                              HttpTransfer::FailureHandler onFailure) override;
    int transferTimeout() const override;
    void setTransferTimeout(int milliseconds) override;

private:
    Http *client(QString *error = nullptr) const;
    ServicesModule &m_module;
};

class QtDialogs : public Dialogs
{
public:
    void MsgBox(const QString &text, const QString &explanation) override;
    void Beep() override;
    Button MessageDialog(const MessageDialogContent &content) override;
    std::optional<QString> AskSaveFile(const QString &title, const QString &proposedPath,
                                       const QString &filter) override;
    std::optional<QString> OpenFile(const QString &title, const QString &folder,
                                    const QString &filter) override;
    std::optional<QString> AskText(const QString &title, const QString &label,
                                   const QString &initial) override;
};

class QtBrowser : public Browser
{
public:
    bool ShowURL(const QString &address) override;
    bool Launch(const QString &path) override;
};

class QtFolders : public Folders
{
public:
    QString Preferences() const override;
    QString Desktop() const override;
    QString Pictures() const override;
};

class QtScreen : public Screen
{
public:
    bool hasMainScreen() const override;
    double backingScaleFactor() const override;
};

class QtClock : public Clock
{
public:
    QtClock() { m_elapsed.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 elapsed() const override { return m_elapsed.elapsed(); }
    std::unique_ptr<ClockTimer> newTimer(std::function<void()> handler) override;

private:
    QElapsedTimer m_elapsed;
};

// The platform's voice, from the services module, made when first wanted. Until then whether a
// speech engine is installed is read from the engines' descriptions, which loads none of them.
// Where the module cannot be loaded the voice has failed, and says why.
class OnDemandSpeech : public Speech
{
public:
    // Qt's speech engines are looked for in pluginFolders, or in Qt's plugin folders when none
    // are given.
    explicit OnDemandSpeech(ServicesModule &module, QStringList pluginFolders = {});
    Status status() const override;
    Status start() override;
    QString problem() const override;
    void setStatusHandler(std::function<void()> handler) override;
    QLocale locale() const override;
    QList<SpeechVoice> voices() const override;
    SpeechVoice voice() const override;
    bool setVoice(const SpeechVoice &voice) override;
    bool setLanguage(const QLocale &locale) override;
    void say(const QString &text) override;

    // The names of the speech engines installed in the plugin folders given (Qt's when none).
    static QStringList installedEngines(const QStringList &pluginFolders = {});

private:
    ServicesModule &m_module;
    QStringList m_pluginFolders;
    mutable std::optional<bool> m_installed;
    Speech *m_voice = nullptr; // the module's, once asked for
    QString m_problem;         // why the module could not be loaded
    std::function<void()> m_handler;
};

// The progress of a long job in a QProgressDialog with a Cancel button.
class QtProgress : public Progress
{
public:
    ~QtProgress() override;
    void begin(const QString &text, qint64 total) override;
    bool advance(qint64 step) override;
    void end() override;

private:
    static constexpr int UpdateInterval = 50; // ms between the dialog's updates
    QString stepText(qint64 step) const;

    QPointer<QProgressDialog> m_dialog; // owned; null too once its window took it away
    QElapsedTimer m_sinceUpdate;
    QString m_text;
    qint64 m_total = 1;
    qint64 m_stepsPerValue = 1;
};

// All of the above, as one set that main() hands to the application.
struct QtServices {
    // The module is looked for in moduleFolders, or where the program looks for it when none
    // are given.
    explicit QtServices(QStringList moduleFolders = {}) : module(std::move(moduleFolders)) {}
    ServicesModule module;
    OnDemandPrinting printing{module};
    QtDialogs dialogs;
    QtBrowser browser;
    QtFolders folders;
    QtScreen screen;
    QtClock clock;
    OnDemandSpeech speech{module};
    QtProgress progress;
#if VANTRELL_UPDATE_CHECK
    OnDemandHttp http{module};
#endif
    Services services()
    {
        return servicesOf(*this);
    }
};
