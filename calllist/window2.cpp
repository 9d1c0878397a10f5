// the numbers page: shuffled call lists to call from, exported as a picture for printing
#include "calllist/window2.h"

#include "calllist/canvas.h"
#include "calllist/window1.h"
#include "help/aboutbox.h"
#include "help/help.h"
#include "settings/prefmodule.h"
#include "shell/menubars.h"
#include "shell/module1.h"
#include "shell/shell.h"

#include <QDir>
#include <QFileInfo>

// Builds the page around one canvas and draws its lists at once, so they exist before the first
// painting. Module1::NoArray must already be shuffled for the current class size, as
// Window1::MakeList_Action sees to.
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
    makeLists();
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

// The first block takes NoArray as the caller left it, and each later one is shuffled anew: three
// blocks mean two calls of getNewNumbers. The stored lists are copies, so later shuffles do not
// alter them.
void Window2::makeLists()
{
    // Kept beside the lists so that painting and export use the size the lists were made for, even
    // if ClassSize has moved on since.
    m_shownClassSize = prefModule::ClassSize;
    m_shownLists.clear();
    const int blocks = NumbersPage::blockCount(m_shownClassSize);
    for (int block = 0; block < blocks; ++block) {
        if (block > 0)
            getNewNumbers();
        m_shownLists << Module1::NoArray;
    }
}

// The shuffle comes first because makeLists uses NoArray unchanged for block 0; without it that
// block would keep the old size's numbers.
void Window2::ClassSizeChanged()
{
    getNewNumbers();
    makeLists();
    m_Canvas1->update();
}

// Each source has its own counter starting at block 0, so every painting and every export gets the
// same lists in the same order. Past the last list it returns an empty one. It reads this window's
// lists and must not outlive the window.
NumbersPage::ListSource Window2::shownListSource() const
{
    return [this, next = 0]() mutable {
        return next < m_shownLists.size() ? m_shownLists.at(next++) : QVector<qint32>();
    };
}

void Window2::Canvas1_Paint(Canvas *, Graphics &g)
{
    NumbersPage::paint(g, m_shownClassSize, shell().addresses().MakerWebAddress, shownListSource());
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
    // Returns true so that each failed step can report and leave the handler in one statement.
    const auto report = [&services, &path](const QString &reason) {
        services.dialogs->MsgBox(
            QStringLiteral("The numbers page could not be saved as \"%1\": %2.")
                .arg(QDir::toNativeSeparators(path), reason));
        return true;
    };
    // Tested before isDir, which is false for an empty path too and would lead to a message naming
    // a folder with no name.
    if (desktop.isEmpty())
        return report(QStringLiteral("the desktop folder is not known"));
    if (!QFileInfo(desktop).isDir())
        return report(QStringLiteral("the desktop folder \"%1\" does not exist")
                          .arg(QDir::toNativeSeparators(desktop)));

    // Painted rather than taken from the screen, so that the picture shows the page whole and
    // nothing that covers it: the same lists the page shows.
    const QImage picture =
        NumbersPage::picture(Module1::ScaleFactor, m_shownClassSize,
                             shell().addresses().MakerWebAddress, shownListSource());
    QString error;
    if (!NumbersPage::saveJpeg(picture, path, &error))
        return report(error);
    // Reached only once the picture is saved, so a failed export never opens a file left from an
    // earlier one.
    services.browser->Launch(path);
    return true;
}
