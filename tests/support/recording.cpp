// SPDX-License-Identifier: GPL-3.0-or-later
// a surface that records what is drawn on it, call by call, with the font state of each
#include "support/recording.h"

#include "platform/paintergraphics.h"

#include <QFontMetricsF>

QRectF DrawCall::box() const
{
    // A NextPage call has no geometry set, so its box is empty at the origin.
    if (kind != String)
        return QRectF(x, y, width, height);
    // Spaces at the end of a line make no mark.
    QString marked = text;
    // Works on a copy, so the recorded text keeps its spaces. Text made only of spaces ends up
    // with a box of zero width.
    while (!marked.isEmpty() && marked.back().isSpace())
        marked.chop(1);
    const QFontMetricsF metrics(PainterGraphics::fontFor(font, size, bold));
    // y is the baseline, not the top. With y 100, ascent 12 and descent 3, the box runs from 88 to
    // 103.
    return QRectF(x, y - metrics.ascent(), metrics.horizontalAdvance(marked),
                  metrics.ascent() + metrics.descent());
}

// Page turns are left out although they carry the number of the page they end.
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
    // The recording is shared, so a test that holds it can still read this after the surface is
    // destroyed.
    m_recording->released = true;
}

bool RecordingGraphics::end(QString *error)
{
    // Refused attempts are counted as well.
    ++m_recording->ends;
    if (m_recording->refusal.isEmpty())
        return true;
    if (error)
        *error = m_recording->refusal;
    return false;
}

// Copies the state at the moment of the call, so later font or colour changes do not alter calls
// already recorded.
DrawCall RecordingGraphics::stamped(DrawCall::Kind kind) const
{
    DrawCall call;
    call.kind = kind;
    call.font = TextFont();
    call.size = TextSize();
    call.bold = Bold();
    call.color = ForeColor();
    call.extent = pageExtent();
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
    // Stamped before the counter rises, so the turn belongs to the page it ends. After one drawing
    // and one NextPage, Recording::pages() is still 1; it becomes 2 with the next drawing.
    m_recording->calls << stamped(DrawCall::NextPage);
    ++m_page;
}
