// the numbers page: shuffled call lists to call from, exported as a picture for printing
#pragma once

#include "shell/appwindow.h"

#include <QVector>

class Canvas;
class Graphics;

class Window2 : public AppWindow
{
    Q_OBJECT
public:
    explicit Window2(Shell &shell);

    void Canvas1_Paint(Canvas *canvas, Graphics &g);
    void AddMenuHandlers();
    bool HelpShow_Action();
    bool HelpAbout_Action();
    bool PrintNumbersPrintNow_Action();

    Canvas *Canvas1() const { return m_Canvas1; }

    // The lists of the canvas's last painting, block by block: what the page shows now.
    const QVector<QVector<qint32>> &shownLists() const { return m_shownLists; }

    // The name of the picture on the desktop.
    static QString pictureFileName() { return QStringLiteral("Vantrell Numbers.jpg"); }

private:
    void getNewNumbers();

    Canvas *m_Canvas1;
    QVector<QVector<qint32>> m_shownLists;
    qint32 m_shownClassSize = 0;
};
