// SPDX-License-Identifier: GPL-3.0-or-later
// reading printed PDFs back with poppler: pages, and each word's box on its page
#pragma once

#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

struct PdfWord {
    int page = 0; // 1-based
    QRectF box;   // points from the paper's top-left
    QString text;
};

// pdftotext -bbox: every word of the file, in reading order.
QVector<PdfWord> pdfWords(const QString &pdf);
// The same, one list a page.
QVector<QVector<PdfWord>> pdfWordsByPage(const QString &pdf);
// Each page's box around everything painted on it, in points from the paper's top-left, to
// within a quarter of a point (pdftoppm's rendering); an empty box for a blank page.
QVector<QRectF> pdfInkBoxes(const QString &pdf);
// What of the file lies outside area (points from the paper's top-left): each word whose box
// does and each page whose ink does, described; nothing when all of it lies inside.
QStringList pdfMarksOutside(const QString &pdf, const QRectF &area);
// pdfinfo's page count; 0 when the file cannot be read.
int pdfPages(const QString &pdf);
// pdfinfo's whole report.
QString pdfInfo(const QString &pdf);
// Where the test PDF printer puts the drawing origin on paper of that size: its margins.
QPointF pdfPrintableOrigin(const QPageSize &pageSize);
