// SPDX-License-Identifier: GPL-3.0-or-later
// the numbers page: shuffled call lists to call from, printed or exported as a picture
#pragma once

#include "calllist/numberspage.h"
#include "shell/appwindow.h"

#include <QVector>

class Canvas;
class Graphics;
class QScrollArea;

class NumbersPageWindow : public AppWindow
{
    Q_OBJECT
public:
    explicit NumbersPageWindow(Shell &shell);

    // Draws the page's lists, as the canvas shows them.
    void paintPage(Graphics &g) const;
    // Make Screenshot > Do It Now: the page as a picture on the desktop, opened for printing.
    // Without a desktop folder that can be written, the save dialog asks where to put it.
    bool saveAndOpenPicture();
    // File > Print Numbers Page: the page's lists through the print dialog, drawn as the page
    // draws itself.
    bool printPage();

    Canvas *canvas() const { return m_canvas; }

    // What the page shows, block by block, and the class size it shows them for: made when
    // the page opens and kept, so that every repaint, the picture and the printout agree.
    const QVector<QVector<qint32>> &shownLists() const { return m_shownLists; }
    qint32 shownClassSize() const { return m_shownClassSize; }
    const QStringList &shownCalls() const { return m_shownCalls; }

    // Places the window with its content area 10 to the right of mainWindow's, tops level,
    // as large as the screen's available area lets it be; mainFrame is the main window's
    // frame, taken to be the page's too.
    void placeBeside(const QRect &mainWindow, const QMargins &mainFrame);

    // The content area (menu bar included) for a window wanted at beside with a content area
    // of full, framed by frame, on a screen whose available area is available. Where it does
    // not fit, it is as large as fits, with room for a scroll bar scrollBar thick across the
    // page; then it moves left and up just enough to lie wholly in available.
    static QRect placement(QPoint beside, QSize full, const QMargins &frame, const QRect &available,
                           int scrollBar);

    // The name of the picture on the desktop.
    static QString pictureFileName() { return QStringLiteral("Vantrell Numbers.jpg"); }

private:
    void addMenuHandlers();
    // Where the picture goes: on the desktop, or where the teacher chose; empty when they
    // cancelled.
    QString picturePath() const;
    // The page's lists for the class size as it stands, a fresh one for each block.
    void makeLists();
    // New lists for a new class size, shown and told to screen readers.
    void showNewLists();
    NumbersPage::ListSource shownListSource() const;

    QScrollArea *m_pageArea;
    Canvas *m_canvas;
    QVector<QVector<qint32>> m_shownLists;
    qint32 m_shownClassSize = 0;
    // With a word list in use: its title and the calls the page shows, in their order.
    QString m_shownTitle;
    QStringList m_shownCalls;
};
