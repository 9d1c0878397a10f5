// the numbers page: shuffled call lists to call from, exported as a picture for printing
#include "calllist/window2.h"

#include "calllist/canvas.h"
#include "calllist/numberspage.h"
#include "calllist/window1.h"
#include "help/aboutbox.h"
#include "help/help.h"
#include "settings/prefmodule.h"
#include "shell/menubars.h"
#include "shell/module1.h"
#include "shell/shell.h"

#include <QDir>
#include <QFileInfo>

Window2::Window2(Shell &shell) : AppWindow(shell)
{
    setWindowTitle(QStringLiteral("Bingo Numbers"));
    setFrame(Qt::Window, false);
    attachMenuBar(shell.menuBar2());
    setContentSize(NumbersPage::Width, NumbersPage::Height);

    m_Canvas1 = new Canvas(content());
    m_Canvas1->setObjectName(QStringLiteral("Canvas1"));
    m_Canvas1->setGeometry(0, 0, NumbersPage::Width, NumbersPage::Height);
    m_Canvas1->setPaintHandler([this](Canvas *canvas, Graphics &g) { Canvas1_Paint(canvas, g); });
    AddMenuHandlers();
}

void Window2::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("HelpShow"), [this] { return HelpShow_Action(); });
    AddMenuHandler(QStringLiteral("HelpAbout"), [this] { return HelpAbout_Action(); });
    AddMenuHandler(QStringLiteral("PrintNumbersPrintNow"),
                   [this] { return PrintNumbersPrintNow_Action(); });
}

void Window2::getNewNumbers()
{
    // Closing the main window ends the run, so it is there whenever the page paints.
    if (Window1 *main = shell().openInstance<Window1>())
        main->GetNewNumbers();
}

void Window2::Canvas1_Paint(Canvas *, Graphics &g)
{
    // Every painting makes new lists; remember them, so that the picture can show the page
    // exactly as the teacher sees it.
    m_shownClassSize = prefModule::ClassSize;
    m_shownLists.clear();
    NumbersPage::paint(g, prefModule::ClassSize, shell().addresses().MakerWebAddress, [this] {
        if (!m_shownLists.isEmpty())
            getNewNumbers();
        m_shownLists << Module1::NoArray;
        return Module1::NoArray;
    });
}

bool Window2::HelpShow_Action()
{
    shell().instance<Help>()->Show();
    return false;
}

bool Window2::HelpAbout_Action()
{
    shell().instance<AboutBox>()->Show();
    return false;
}

bool Window2::PrintNumbersPrintNow_Action()
{
    const Services &services = shell().services();
    const QString desktop = services.folders->Desktop();
    const QString path = QDir(desktop).filePath(pictureFileName());
    const auto report = [&services, &path](const QString &reason) {
        services.dialogs->MsgBox(
            QStringLiteral("The numbers page could not be saved as \"%1\": %2.")
                .arg(QDir::toNativeSeparators(path), reason));
        return true;
    };
    if (desktop.isEmpty())
        return report(QStringLiteral("the desktop folder is not known"));
    if (!QFileInfo(desktop).isDir())
        return report(QStringLiteral("the desktop folder \"%1\" does not exist")
                          .arg(QDir::toNativeSeparators(desktop)));

    // Painted rather than taken from the screen, so that the picture shows the page whole and
    // nothing that covers it. It shows the lists on screen; only a page that has not painted
    // yet, or whose class size has changed since, gets new ones.
    const bool showsCurrentPage =
        !m_shownLists.isEmpty() && m_shownClassSize == prefModule::ClassSize;
    NumbersPage::ListSource nextList = [this, next = 0]() mutable {
        if (next > 0)
            getNewNumbers();
        ++next;
        return Module1::NoArray;
    };
    if (showsCurrentPage) {
        nextList = [this, next = 0]() mutable {
            if (next < m_shownLists.size())
                Module1::NoArray = m_shownLists.at(next++);
            else
                getNewNumbers();
            return Module1::NoArray;
        };
    }
    const QImage picture = NumbersPage::picture(Module1::ScaleFactor, prefModule::ClassSize,
                                                shell().addresses().MakerWebAddress, nextList);
    QString error;
    if (!NumbersPage::saveJpeg(picture, path, &error))
        return report(error);
    services.browser->Launch(path);
    return true;
}
