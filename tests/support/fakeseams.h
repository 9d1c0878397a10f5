// SPDX-License-Identifier: GPL-3.0-or-later
// stand-ins for the dialogs, browser, folders, screen, clock, speech and progress: they record
// and answer from a script
#pragma once

#include "platform/services.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

class ScriptedDialogs : public Dialogs
{
public:
    void MsgBox(const QString &text, const QString &explanation) override;
    void Beep() override { ++beeps; }
    Button MessageDialog(const MessageDialogContent &content) override;
    // Records the question and answers saveAnswer.
    std::optional<QString> AskSaveFile(const QString &title, const QString &proposedPath,
                                       const QString &filter) override;
    std::optional<QString> OpenFile(const QString &title, const QString &folder,
                                    const QString &filter) override;
    std::optional<QString> AskText(const QString &title, const QString &label,
                                   const QString &initial) override;

    // Asked of OpenFile and AskText, as "title: folder" and "title: label"; their answers are
    // taken in order, and nothing (the user cancels) once they run out.
    QStringList questions;
    QList<std::optional<QString>> typed;
    QStringList messages;
    QStringList explanations; // one for each message, empty when it had none
    int beeps = 0;
    QVector<MessageDialogContent> dialogs;
    QList<Button> answers; // taken in order; then defaultAnswer
    Button defaultAnswer = CancelButton;
    std::function<void(const QString &)> onMsgBox; // runs inside the "modal" box
    struct SaveQuestion {
        QString title;
        QString proposedPath;
        QString filter;
    };
    QVector<SaveQuestion> saveQuestions;
    QString saveAnswer; // the path the user chooses in the save dialog; empty: Cancel
};

class RecordingBrowser : public Browser
{
public:
    bool ShowURL(const QString &address) override
    {
        urls << address;
        return opens;
    }
    bool Launch(const QString &path) override
    {
        launched << path;
        return opens;
    }
    QStringList urls;
    QStringList launched;
    bool opens = true; // false: no program for any address or file, as without a desktop
};

class TempFolders : public Folders
{
public:
    TempFolders();
    QString Preferences() const override { return preferences; }
    QString Desktop() const override { return desktop; }
    QString Pictures() const override { return pictures; }

    QTemporaryDir root;
    QString preferences; // root/prefs, not made until something writes there
    QString desktop;     // root/Desktop, made
    QString pictures;    // root/Pictures, made
};

class FixedScreen : public Screen
{
public:
    bool hasMainScreen() const override { return present; }
    double backingScaleFactor() const override { return factor; }
    bool present = true;
    double factor = 1.0;
};

class FakeClockTimer;

// A clock that stands still until a test moves it on; its timers run only then.
class FixedClock : public Clock
{
public:
    ~FixedClock() override;
    QDateTime now() const override { return moment; }
    qint64 elapsed() const override { return m_elapsed; }
    std::unique_ptr<ClockTimer> newTimer(std::function<void()> handler) override;
    // Moves the clock on by milliseconds, running each timer whose time comes on the way at
    // that time, in the order their times come.
    void advance(qint64 milliseconds);
    // Moves the clock on by milliseconds at once, as an event loop too busy to run the timers
    // on the way does; then each timer that came due runs once, at the new time.
    void jump(qint64 milliseconds);
    // The timers that are running.
    int activeTimers() const;

    QDateTime moment = QDateTime(QDate(2026, 3, 14), QTime(9, 41));

private:
    friend class FakeClockTimer;
    qint64 m_elapsed = 0;
    QList<FakeClockTimer *> m_timers;
};

// A voice whose engine finds what the test says it finds; keeps what it was to say.
class RecordingSpeech : public Speech
{
public:
    Status status() const override;
    Status start() override;
    QString problem() const override { return m_status == Status::Failed ? failure : QString(); }
    void setStatusHandler(std::function<void()> handler) override
    {
        m_handler = std::move(handler);
    }
    QLocale locale() const override { return voice().locale; }
    QList<SpeechVoice> voices() const override;
    SpeechVoice voice() const override;
    bool setVoice(const SpeechVoice &voice) override;
    bool setLanguage(const QLocale &locale) override;
    void say(const QString &text) override;
    // The voice falls silent, as after the last text said.
    void finishSpeaking() const { fellSilent(); }
    // The voice finds, while speaking, that it cannot: status becomes s, and the handler hears.
    void fail(Status s);
    bool hasStatusHandler() const { return bool(m_handler); }

    bool installed = true;       // false: no engine installed
    Status made = Status::Ready; // what the engine finds once it is made
    QString failure;             // what it says when made is Failed
    // The voices the engine has, language after language, each language's own voice first;
    // the first of all is the one it starts with.
    QList<SpeechVoice> installedVoices = {
        {QStringLiteral("Fiona"), QLocale(QLocale::English, QLocale::UnitedKingdom)}};
    QStringList said;
    QList<SpeechVoice> saidIn; // the voice each text was said in
    int starts = 0;            // engines made

private:
    std::optional<Status> m_status; // none until an engine is made, or refused for want of one
    std::function<void()> m_handler;
    std::optional<SpeechVoice> m_voice; // chosen since the engine was made
};

// Records what a job announced and how far it came; presses Cancel when told to.
class ScriptedProgress : public Progress
{
public:
    void begin(const QString &text, qint64 total) override;
    bool advance(qint64 step) override;
    void end() override { ++ended; }

    QString text;
    qint64 total = 0;
    int begun = 0;
    int ended = 0;
    qint64 lastStep = 0;     // the last step the job asked to begin
    qint64 cancelAfter = -1; // steps let through before Cancel is pressed; -1 never
};
