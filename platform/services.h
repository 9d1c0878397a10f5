// SPDX-License-Identifier: GPL-3.0-or-later
// the side effects the program has on the world, each behind a seam that tests replace
#pragma once

#include "platform/graphics.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

// What a job that prints its copies itself, and may be stopped, gets from the print dialog
// beside the surface.
struct PrintJobControl {
    // The copies the dialog asked for. The printer itself is set to print one, so that a job
    // can make each copy different.
    int copies = 1;
    // Drops the job, as far as the printer can, so that what was drawn is not printed. Only
    // while the surface lives; drawing stops with it.
    std::function<void()> abort;
    // The most bytes the job may take, where the printer writes it into a file of a bounded
    // size first (a PDF); 0 where no limit is known. A job that would pass it is better not
    // begun: what would come out is a broken file.
    qint64 fileLimit = 0;
    // Given by the job: the pages (sheets) it prints, which the dialog offers as its page
    // range, 1 to pages. 0: the dialog offers no page range.
    int pages = 0;
    // The pages the dialog chose, from 1 to pages; both 0 when it chose them all.
    int firstPage = 0;
    int lastPage = 0;
};

// The print dialog. Ending the returned surface (Graphics::end) prints the job; releasing it
// does too, unreported.
class Printing
{
public:
    virtual ~Printing() = default;
    // documentName names the job (and the suggested file when printing to a file).
    // Returns null when the user cancels, or when the printer cannot start; in the latter
    // case *error (when given) says why. With control, the job is one copy and *control says
    // how many the dialog chose, and how to drop the job.
    virtual std::unique_ptr<Graphics> OpenPrinterDialog(const QString &documentName,
                                                        QString *error = nullptr,
                                                        PrintJobControl *control = nullptr) = 0;
};

// What the three-button message dialog is to show.
struct MessageDialogContent {
    QString title;
    QString message;
    QString explanation;
    bool cancelVisible = true;
    QString alternateCaption; // empty hides the alternate action button
    // A question whose buttons say Yes (the action) and No (cancel), No the default: the
    // action is one the user cannot take back.
    bool yesNo = false;
};

class Dialogs
{
public:
    enum Button { ActionButton, CancelButton, AlternateActionButton };
    virtual ~Dialogs() = default;
    // explanation, when given, is a second, smaller text under the message that says why.
    virtual void MsgBox(const QString &text, const QString &explanation = QString()) = 0;
    virtual void Beep() = 0;
    virtual Button MessageDialog(const MessageDialogContent &content) = 0;
    // The save dialog: where a file is to go, proposedPath its folder and name at first, filter
    // the kinds of file it lists ("JPEG pictures (*.jpg)"). The path chosen; nothing when the
    // user cancels. The dialog asks before it lets an existing file be chosen.
    virtual std::optional<QString> AskSaveFile(const QString &title, const QString &proposedPath,
                                               const QString &filter) = 0;
    // The file the user picks to open, starting in folder and showing the files that filter
    // names ("Text files (*.txt)"); nothing when the user cancels.
    virtual std::optional<QString> OpenFile(const QString &title, const QString &folder,
                                            const QString &filter) = 0;
    // A line the user types in answer to label, initial shown to start with; nothing when the
    // user cancels.
    virtual std::optional<QString> AskText(const QString &title, const QString &label,
                                           const QString &initial) = 0;
};

class Browser
{
public:
    virtual ~Browser() = default;
    // A web address or a "mailto:" address, handed to the default program; returns at once.
    // False when no program could be started for it.
    virtual bool ShowURL(const QString &address) = 0;
    // Opens a file in the application the system associates with it; false when none could
    // be started.
    virtual bool Launch(const QString &path) = 0;
};

class Folders
{
public:
    virtual ~Folders() = default;
    virtual QString Preferences() const = 0;
    virtual QString Desktop() const = 0;
    // The user's folder for pictures; empty when none is known.
    virtual QString Pictures() const { return QString(); }
};

class Screen
{
public:
    virtual ~Screen() = default;
    virtual bool hasMainScreen() const = 0;
    // Device pixels per point of the main screen.
    virtual double backingScaleFactor() const = 0;
};

// A single-shot timer of a clock: runs its handler once, from the event loop, when its time
// comes. Destroying it stops it.
class ClockTimer
{
public:
    virtual ~ClockTimer() = default;
    // Starts it anew: the handler runs milliseconds from now.
    virtual void start(qint64 milliseconds) = 0;
    virtual void stop() = 0;
};

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds since a moment of the clock's own; never goes back, whatever the wall clock
    // does.
    virtual qint64 elapsed() const = 0;
    virtual std::unique_ptr<ClockTimer> newTimer(std::function<void()> handler) = 0;
};

// One of a speech engine's voices: its name, as the engine gives it, and the language it speaks.
// The same name may stand for voices of several languages.
struct SpeechVoice {
    QString name;
    QLocale locale = QLocale::c();
    bool operator==(const SpeechVoice &other) const
    {
        return name == other.name && locale == other.locale;
    }
    bool operator!=(const SpeechVoice &other) const { return !(*this == other); }
};

// A voice that reads text aloud. Its engine is made only when it is first wanted (start):
// making it loads the engine, its voices and the sound libraries.
class Speech
{
public:
    // What is known of the voice.
    enum class Status {
        NoEngine,      // no speech engine is installed
        NotStarted,    // an engine is installed, not yet made
        Ready,         // made, with a voice and a sound output
        NoVoice,       // made, but it has no voice
        NoSoundOutput, // made, but it found no sound output, or could not play through it
        Failed,        // could not be made; problem() says why
    };
    virtual ~Speech() = default;
    // Before start, whether an engine is installed, from the engines' descriptions alone.
    virtual Status status() const = 0;
    // Makes the engine, where one is installed and it is not made yet, and gives what it found.
    virtual Status start() = 0;
    // Why the engine could not be made, where status() is Failed, in its own words.
    virtual QString problem() const = 0;
    // Called whenever status() changes other than by start(), as when the voice finds while
    // speaking that it cannot; an empty handler stops the calls.
    virtual void setStatusHandler(std::function<void()> handler) = 0;
    // The language the voice speaks.
    virtual QLocale locale() const = 0;
    // Once the engine is made, its voices in every language it has: language after language,
    // the engine's own voice for each language first. None before.
    virtual QList<SpeechVoice> voices() const = 0;
    // The voice that speaks; before the engine is made, none (an empty name).
    virtual SpeechVoice voice() const = 0;
    // Speaks with voice from now on; false, and no change, where it is none of voices().
    virtual bool setVoice(const SpeechVoice &voice) = 0;
    // Speaks with the engine's own voice for locale from now on, where the engine has voices
    // for exactly that locale; false, and no change, where it has none.
    virtual bool setLanguage(const QLocale &locale) = 0;
    // Starts saying text, cutting short whatever is still being said; returns at once. Says
    // nothing unless status() is Ready.
    virtual void say(const QString &text) = 0;

    // handler runs, from the event loop, each time the voice falls silent after a say(): it
    // finished, was cut short or failed. One handler at a time; an empty one is none.
    void setSilentHandler(std::function<void()> handler) { m_silent = std::move(handler); }

protected:
    // What an implementation calls once its voice has fallen silent.
    void fellSilent() const
    {
        if (m_silent)
            m_silent();
    }

private:
    std::function<void()> m_silent;
};

// How far a long job has come, shown to the user with a way to stop it.
class Progress
{
public:
    virtual ~Progress() = default;
    // A job of total steps begins. Nothing shows until it has run for about half a second, so
    // a short job passes unseen. text names the step under way: %1 its number, %2 the total.
    virtual void begin(const QString &text, qint64 total) = 0;
    // Step number step (from 1) is about to begin; false once the user has asked to stop, and
    // the job then stops before it.
    virtual bool advance(qint64 step) = 0;
    // The job is over, done or stopped: whatever was shown goes.
    virtual void end() = 0;
};

// One GET over HTTP. What came is told once, to the page or the failure handler, unless the
// transfer is abandoned first; both are called from the event loop.
class HttpTransfer
{
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    // A page came, error pages included: content is the whole body, invalid UTF-8 replaced.
    using PageHandler = std::function<void(const QUrl &url, int httpStatus, const Headers &headers,
                                           const QString &content)>;
    // The transfer failed: code is one of Qt's network errors (QNetworkReply::NetworkError),
    // explanation says what went wrong in the network's words.
    using FailureHandler = std::function<void(int code, const QString &explanation)>;
    // Qt's code for a failure it cannot name (QNetworkReply::UnknownNetworkError).
    static constexpr int UnknownNetworkError = 99;

    // Destroying a transfer drops it, as abandon does.
    virtual ~HttpTransfer() = default;
    // Starts a GET of address, dropping a transfer under way.
    virtual void start(const QUrl &address) = 0;
    // Drops a transfer under way: neither handler hears of it.
    virtual void abandon() = 0;
    virtual bool running() const = 0;
};

// The application's HTTP client, for the one kind of transfer the program makes: the update
// feed's. Tests use the real one, against a server of their own on 127.0.0.1.
class Http
{
public:
    virtual ~Http() = default;
    virtual std::unique_ptr<HttpTransfer> newTransfer(HttpTransfer::PageHandler onPage,
                                                      HttpTransfer::FailureHandler onFailure) = 0;
    // A transfer ends once nothing has arrived for this long.
    virtual int transferTimeout() const = 0; // milliseconds
    virtual void setTransferTimeout(int milliseconds) = 0;
};

// The one set of seams the application holds. Not owning: the caller keeps them alive.
struct Services {
    Printing *printing = nullptr;
    Dialogs *dialogs = nullptr;
    Browser *browser = nullptr;
    Folders *folders = nullptr;
    Screen *screen = nullptr;
    Clock *clock = nullptr;
    Speech *speech = nullptr;
    Progress *progress = nullptr;
    // None where the program is built without the update check.
    Http *http = nullptr;
};

// The seams of a set that holds one of each under these names: the program's own over Qt and
// the tests' stand-ins.
template <class Set> Services servicesOf(Set &set)
{
    Services all{&set.printing, &set.dialogs, &set.browser, &set.folders,
                 &set.screen,   &set.clock,   &set.speech,  &set.progress};
#if VANTRELL_UPDATE_CHECK
    all.http = &set.http;
#endif
    return all;
}
