// SPDX-License-Identifier: GPL-3.0-or-later
// a surface that records what is drawn on it, call by call, with the font state of each
#pragma once

#include "platform/graphics.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>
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
    QSizeF extent; // the page's extent as declared when the call was made
    int page = 1;  // 1-based page the call landed on

    // Where the call's marks stand: a rectangle's own box; a text's from its left end to its
    // advance (spaces at its end left out) and from its ascent above the baseline to its
    // descent below, on one line.
    QRectF box() const;
};

struct Recording {
    QVector<DrawCall> calls;
    bool released = false; // the surface was released: the job ended
    int ends = 0;          // times end() was called
    // What end() fails with, as a printer that does not take the job; empty: it takes it.
    QString refusal;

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
    bool end(QString *error = nullptr) override;

    std::shared_ptr<Recording> recording() const { return m_recording; }

private:
    DrawCall stamped(DrawCall::Kind kind) const;
    std::shared_ptr<Recording> m_recording;
    int m_page = 1;
};
