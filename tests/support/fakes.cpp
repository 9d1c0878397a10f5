// stand-ins for the program's side effects: a recording surface, scripted dialogs, temp folders
#include "fakes.h"

#include "platform/printergraphics.h"

#include <QDir>
#include <QPrinter>

QVector<DrawCall> Recording::onPage(int page) const
{
    QVector<DrawCall> found;
    for (const DrawCall &call : calls)
        if (call.page == page && call.kind != DrawCall::NextPage)
            found << call;
    return found;
}

QVector<DrawCall> Recording::ofKind(DrawCall::Kind kind) const
{
    QVector<DrawCall> found;
    for (const DrawCall &call : calls)
        if (call.kind == kind)
            found << call;
    return found;
}

RecordingGraphics::RecordingGraphics(std::shared_ptr<Recording> recording)
    : m_recording(std::move(recording))
{
}

RecordingGraphics::~RecordingGraphics()
{
    m_recording->released = true;
}

DrawCall RecordingGraphics::stamped(DrawCall::Kind kind) const
{
    DrawCall call;
    call.kind = kind;
    call.font = TextFont();
    call.size = TextSize();
    call.bold = Bold();
    call.color = ForeColor();
    call.page = m_page;
    return call;
}

void RecordingGraphics::DrawString(const QString &text, double x, double y, double wrap)
{
    DrawCall call = stamped(DrawCall::String);
    call.text = text;
    call.x = x;
    call.y = y;
    call.wrap = wrap;
    m_recording->calls << call;
}

void RecordingGraphics::DrawRect(double x, double y, double width, double height)
{
    DrawCall call = stamped(DrawCall::Rect);
    call.x = x;
    call.y = y;
    call.width = width;
    call.height = height;
    m_recording->calls << call;
}

void RecordingGraphics::NextPage()
{
    m_recording->calls << stamped(DrawCall::NextPage);
    ++m_page;
}

std::unique_ptr<Graphics> FakePrinting::OpenPrinterDialog(const QString &documentName,
                                                          QString *error)
{
    ++dialogsShown;
    lastDocumentName = documentName;
    switch (mode) {
    case Cancel:
        return nullptr;
    case FailToStart:
        if (error)
            *error = QStringLiteral("The printer could not start the job.");
        return nullptr;
    case Record: {
        auto surface = std::make_unique<RecordingGraphics>();
        recordings << surface->recording();
        return surface;
    }
    case Pdf: {
        auto job = std::make_unique<PrinterGraphics>(
            PrinterGraphics::pdfPrinter(documentName, pdfPath, pageSize));
        if (!job->started())
            return nullptr;
        return job;
    }
    }
    return nullptr;
}

void ScriptedDialogs::MsgBox(const QString &text)
{
    messages << text;
    if (onMsgBox)
        onMsgBox(text);
}

Dialogs::Button ScriptedDialogs::MessageDialog(const MessageDialogContent &content)
{
    dialogs << content;
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

TempFolders::TempFolders()
{
    preferences = QDir(root.path()).filePath(QStringLiteral("prefs"));
    desktop = QDir(root.path()).filePath(QStringLiteral("Desktop"));
    QDir().mkpath(desktop);
}
