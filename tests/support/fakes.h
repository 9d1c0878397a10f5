// stand-ins for the program's side effects: a recording surface, scripted dialogs, temp folders
#pragma once

#include "platform/services.h"

#include <QColor>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <functional>
#include <memory>

// One call on a recording surface, with the font state in force when it was made.
struct DrawCall {
    enum Kind { String, Rect, NextPage };
    Kind kind = String;
    QString text;
    double x = 0, y = 0, width = 0, height = 0, wrap = 0;
    QString font;
    double size = 0;
    bool bold = false;
    QColor color;
    int page = 1; // 1-based page the call landed on
};

struct Recording {
    QVector<DrawCall> calls;
    bool released = false; // the surface was released: the job ended

    QVector<DrawCall> strings() const { return ofKind(DrawCall::String); }
    int nextPages() const { return ofKind(DrawCall::NextPage).size(); }
    int pages() const { return calls.isEmpty() ? 0 : calls.last().page; }
    QVector<DrawCall> onPage(int page) const;
    QVector<DrawCall> ofKind(DrawCall::Kind kind) const;
};

class RecordingGraphics : public Graphics
{
public:
    explicit RecordingGraphics(
        std::shared_ptr<Recording> recording = std::make_shared<Recording>());
    ~RecordingGraphics() override;

    void DrawString(const QString &text, double x, double y, double wrap = 0) override;
    void DrawRect(double x, double y, double width, double height) override;
    void NextPage() override;

    std::shared_ptr<Recording> recording() const { return m_recording; }

private:
    DrawCall stamped(DrawCall::Kind kind) const;
    std::shared_ptr<Recording> m_recording;
    int m_page = 1;
};

class FakePrinting : public Printing
{
public:
    enum Mode { Cancel, Record, Pdf, FailToStart };
    std::unique_ptr<Graphics> OpenPrinterDialog(const QString &documentName,
                                                QString *error = nullptr) override;

    Mode mode = Record;
    QString pdfPath;                                   // where Pdf mode writes
    QPageSize pageSize = QPageSize(QPageSize::Letter); // Pdf mode's paper
    int dialogsShown = 0;
    QString lastDocumentName;
    QVector<std::shared_ptr<Recording>> recordings; // one per recorded job
};

class ScriptedDialogs : public Dialogs
{
public:
    void MsgBox(const QString &text) override;
    void Beep() override { ++beeps; }
    Button MessageDialog(const MessageDialogContent &content) override;

    QStringList messages;
    int beeps = 0;
    QVector<MessageDialogContent> dialogs;
    QList<Button> answers; // taken in order; then defaultAnswer
    Button defaultAnswer = CancelButton;
    std::function<void(const QString &)> onMsgBox; // runs inside the "modal" box
};

class RecordingBrowser : public Browser
{
public:
    void ShowURL(const QString &address) override { urls << address; }
    void Launch(const QString &path) override { launched << path; }
    QStringList urls;
    QStringList launched;
};

class TempFolders : public Folders
{
public:
    TempFolders();
    QString Preferences() const override { return preferences; }
    QString Desktop() const override { return desktop; }

    QTemporaryDir root;
    QString preferences; // root/prefs, not made until something writes there
    QString desktop;     // root/Desktop, made
};

class FixedScreen : public Screen
{
public:
    bool hasMainScreen() const override { return present; }
    double backingScaleFactor() const override { return factor; }
    bool present = true;
    double factor = 1.0;
};

struct FakeServices {
    FakePrinting printing;
    ScriptedDialogs dialogs;
    RecordingBrowser browser;
    TempFolders folders;
    FixedScreen screen;
    Services services() { return {&printing, &dialogs, &browser, &folders, &screen}; }
};
