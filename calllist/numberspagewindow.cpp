// SPDX-License-Identifier: GPL-3.0-or-later
// the numbers page: shuffled call lists to call from, printed or exported as a picture
#include "calllist/numberspagewindow.h"

#include "calllist/canvas.h"
#include "platform/graphics.h"
#include "platform/printjob.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/listsize.h"
#include "shell/menubars.h"
#include "shell/menuitems.h"
#include "shell/shell.h"
#include "words/wordlistinuse.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// Keeps one shuffled set of calls and serves it to the screen, the printer, the JPEG picture and
// screen readers alike. makeLists fills the m_shown fields, and paintPage is the one drawing
// routine that the canvas, printPage and saveAndOpenPicture share, so their output agrees until
// the lists are made anew. A change of class size or of the word list in use runs showNewLists,
// which replaces the calls and then refreshes the canvas. placeBeside sizes and positions the
// window through placement, which is plain arithmetic on rectangles.
NumbersPageWindow::NumbersPageWindow(Shell &shell) : AppWindow(shell)
{
    setWindowTitle(tr("Bingo Numbers"));
    setFrame(Qt::Window, false);
    setClosesOnEscape(true);
    attachMenuBar(shell.menuBar2());
    setContentSize(NumbersPage::Width, NumbersPage::Height);

    // The page keeps its full size on any screen; where the window cannot, the page scrolls.
    m_pageArea = new QScrollArea(content());
    // A frame here, or layout margins below, would take pixels from a content area that is exactly
    // the page's size, and scroll bars would appear even where the whole page fits.
    m_pageArea->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pageArea);

    // Made without a parent: setWidget below hands it to the scroll area, which then owns and
    // deletes it.
    m_canvas = new Canvas;
    m_canvas->setObjectName(QStringLiteral("Canvas1"));
    m_canvas->setGeometry(0, 0, NumbersPage::Width, NumbersPage::Height);
    // The page is paper in every theme, as the picture and the printout are.
    QPalette paper = m_canvas->palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    m_canvas->setPalette(paper);
    m_canvas->setAccessibleName(tr("Bingo Numbers"));
    // Reads the fields when asked, not now, so the text follows every later reshuffle. An empty
    // m_shownCalls selects the numbers, the same test paintPage makes.
    m_canvas->setAccessibleText([this] {
        return m_shownCalls.isEmpty() ? NumbersPage::text(m_shownClassSize, m_shownLists)
                                      : NumbersPage::wordsText(m_shownTitle, m_shownCalls);
    });
    m_pageArea->setWidget(m_canvas);
    m_canvas->setPaintHandler([this](Canvas *, Graphics &g) { paintPage(g); });
    makeLists();
    // The page on screen is what the teacher calls from: it follows the class size.
    connect(&Settings::model(), &SettingsModel::changed, this, [this](Settings::Key key) {
        // Other settings must not get through: showNewLists reshuffles, and the order being called
        // from would be lost.
        if (key == Settings::Key::ClassSize)
            showNewLists();
    });
    connect(&WordListInUse::instance(), &WordListInUse::changed, this,
            &NumbersPageWindow::showNewLists);
    addMenuHandlers();
}

void NumbersPageWindow::addMenuHandlers()
{
    AddMenuHandler(MenuItem::PrintNumbersPrintNow, [this] { return saveAndOpenPicture(); });
    AddMenuHandler(MenuItem::FilePrintNumbersPage, [this] { return printPage(); });
    AddMenuHandler(MenuItem::FileClose, [this] { return close(); });
}

QRect NumbersPageWindow::placement(QPoint beside, QSize full, const QMargins &frame,
                                   const QRect &available, int scrollBar)
{
    const QSize room = available.size().shrunkBy(frame);
    QSize size = full;
    // With a room of 1022 x 737, a full size of 612 x 792 and a bar of 15, the height becomes 737
    // and the width 627, so the vertical bar does not cover the page. This comes before the width
    // test because the added bar can itself make the window too wide.
    if (size.height() > room.height()) {
        size.setHeight(room.height());
        size.rwidth() += scrollBar;
    }
    // In a room of 600 x 900 the same page becomes 600 wide and 807 high, the extra 15 holding the
    // horizontal bar.
    if (size.width() > room.width()) {
        size.setWidth(room.width());
        size.setHeight(qMin(room.height(), size.height() + scrollBar));
    }
    QRect area(beside, size);
    const QRect framed = area.marginsAdded(frame);
    // qMin with 0 allows moves left and up only. If the framed right edge is at 1127 and the
    // available one at 1023, the window moves 104 to the left.
    area.translate(qMin(0, available.right() - framed.right()),
                   qMin(0, available.bottom() - framed.bottom()));
    // Left and top are corrected last, for a wanted position that starts outside the available
    // area. The size was already cut to the room, so this does not push the far edges out again.
    if (area.left() - frame.left() < available.left())
        area.moveLeft(available.left() + frame.left());
    if (area.top() - frame.top() < available.top())
        area.moveTop(available.top() + frame.top());
    return area;
}

void NumbersPageWindow::placeBeside(const QRect &mainWindow, const QMargins &mainFrame)
{
    // QRect::right() is the last column inside the rectangle, hence the 1 before the gap of 10: a
    // main window at x 100, 300 wide, gives 410.
    const QPoint beside(mainWindow.right() + 1 + 10, mainWindow.top());
    // Null when the point lies on no screen, as when the main window touches the right edge of the
    // last one.
    QScreen *screen = QGuiApplication::screenAt(beside);
    if (!screen)
        screen = this->screen();
    // A native menu bar lies outside the window and takes no height from it.
    auto *bar = qobject_cast<QMenuBar *>(menuWidget());
    const int barHeight =
        bar && !bar->isNativeMenuBar() ? bar->heightForWidth(NumbersPage::Width) : 0;
    const QRect area =
        placement(beside, QSize(NumbersPage::Width, barHeight + NumbersPage::Height), mainFrame,
                  screen->availableGeometry(), m_pageArea->verticalScrollBar()->sizeHint().width());
    // The area includes the menu bar's height, added to the full size above, so it comes off again
    // for the content.
    setContentSize(area.width(), area.height() - barHeight);
    setGeometry(area);
}

void NumbersPageWindow::makeLists()
{
    // The class size is kept with the lists made for it; drawing reads this copy, so heading and
    // lists stay matched.
    m_shownClassSize = Settings::ClassSize;
    m_shownLists = NumbersPage::makeLists(m_shownClassSize);
    const std::optional<WordList> &words = WordListInUse::instance().list();
    m_shownTitle = words ? words->title : QString();
    // Left empty without a word list, which is what makes the page show numbers.
    m_shownCalls = words ? WordListInUse::shuffledCalls(*words) : QStringList();
}

void NumbersPageWindow::showNewLists()
{
    makeLists();
    m_canvas->update();
    m_canvas->textChanged();
}

NumbersPage::ListSource NumbersPageWindow::shownListSource() const
{
    // The counter lives in the returned function, so each painting starts again at the first block
    // and paintPage can stay const. Past the last list it gives an empty one, which leaves that
    // block blank. It holds this window's pointer and must not outlive it.
    return [this, next = 0]() mutable {
        return next < m_shownLists.size() ? m_shownLists.at(next++) : QVector<qint32>();
    };
}

void NumbersPageWindow::paintPage(Graphics &g) const
{
    if (!m_shownCalls.isEmpty())
        NumbersPage::paintWords(g, m_shownTitle, m_shownCalls, shell().addresses().MakerWebAddress);
    else
        NumbersPage::paint(g, m_shownClassSize, shell().addresses().MakerWebAddress,
                           shownListSource());
}

bool NumbersPageWindow::printPage()
{
    // Sharp on paper where the picture prints soft: the same drawing, as vector text.
    printThroughDialog(shell().services(), tr("Vantrell Numbers"),
                       tr("The numbers page could not be printed. %1"),
                       [this](Graphics &g) { paintPage(g); });
    return true;
}

QString NumbersPageWindow::picturePath() const
{
    const Services &services = shell().services();
    const QString desktop = services.folders->Desktop();
    const QFileInfo folder(desktop);
    // The file name is fixed, so a later export to the desktop replaces the earlier picture
    // without asking.
    if (!desktop.isEmpty() && folder.isDir() && folder.isWritable())
        return QDir(desktop).filePath(pictureFileName());
    // No desktop to put it on: the teacher says where, the pictures folder offered first.
    const QString pictures = services.folders->Pictures();
    const QString proposedFolder =
        !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    // A dismissed dialog becomes an empty path, which saveAndOpenPicture takes as cancelled.
    return services.dialogs
        ->AskSaveFile(tr("Save the Numbers Page"), QDir(proposedFolder).filePath(pictureFileName()),
                      tr("JPEG pictures (*.jpg *.jpeg)"))
        .value_or(QString());
}

bool NumbersPageWindow::saveAndOpenPicture()
{
    const Services &services = shell().services();
    const QString path = picturePath();
    // Cancelled: nothing saved, nothing to say.
    if (path.isEmpty())
        return true;
    // Returns true so that a failed save, once reported, ends the action just as a cancelled or
    // successful one does.
    const auto report = [&services, &path](const QString &reason) {
        services.dialogs->MsgBox(tr("The numbers page could not be saved as \"%1\": %2.")
                                     .arg(QDir::toNativeSeparators(path), reason));
        return true;
    };

    // Painted rather than taken from the screen, so that the picture shows the page whole and
    // nothing that covers it: the same lists the page shows.
    const QImage picture =
        NumbersPage::picture(shell().scaleFactor(), [this](Graphics &g) { paintPage(g); });
    QString error;
    if (!NumbersPage::saveJpeg(picture, path, &error))
        return report(error);
    // Reached only once the file is written, so a failed launch leaves the picture in place and
    // the message tells where it is.
    if (!services.browser->Launch(path))
        services.dialogs->MsgBox(
            tr("The picture was saved as \"%1\", but no program could open it.")
                .arg(QDir::toNativeSeparators(path)));
    return true;
}
