// SPDX-License-Identifier: GPL-3.0-or-later
// the help window: the help text, and printing it
#include "help/helpwindow.h"

#include "help/helpprinting.h"
#include "shell/menubars.h"
#include "shell/menuitems.h"
#include "shell/shell.h"

#include <QPalette>
#include <QStringList>
#include <QTextEdit>

namespace
{

// The paragraphs, in UTF-8; the double spaces after step numbers and between sentences are
// meant. A translation keeps each step's number and indent. A line indented by four spaces is
// a line of an example, shown as it is under the paragraph before it.
const char *const HelpParagraphs[] = {
    QT_TRANSLATE_NOOP("HelpWindow",
                      "Vantrell is a simple application to help teachers play bingo with their "
                      "students."),
    QT_TRANSLATE_NOOP("HelpWindow", "There are three simple steps:"),
    QT_TRANSLATE_NOOP("HelpWindow",
                      "  1.  Select the number of students using the up/down Class Size "
                      "control (the range is 25 to 99)."),
    QT_TRANSLATE_NOOP(
        "HelpWindow",
        "  2.  Click on the \"Prepare List\" button to generate several sets of bingo numbers.  To "
        "print this information, click \"Make Screenshot\" from the menu bar and select \"Do It "
        "Now\".  A screenshot titled \"Vantrell Numbers.jpg\" will be placed on the desktop and "
        "then opened in Preview, ready for printing.  The teacher can use this printout to call "
        "the Bingo numbers."),
    QT_TRANSLATE_NOOP("HelpWindow",
                      "  3.  Select the number of Bingo Cards (four unique cards per sheet) from "
                      "the \"Batch Size\" menu bar and select \"Print Bingo Card Batch\" from the "
                      "File menu bar."),
    QT_TRANSLATE_NOOP("HelpWindow",
                      "Every printed card carries a short code at its top right, such as "
                      "K7M4X-12.  Its first four characters name the print job, the fifth is a "
                      "check character that notices a misread or swapped character, and the "
                      "number after the dash is the card's number in the job.  The code is all "
                      "Vantrell needs to rebuild the card's numbers, on any computer and years "
                      "later.  Typed in, capitals and small letters are alike, and O may stand "
                      "for 0 and I or L for 1."),
    QT_TRANSLATE_NOOP(
        "HelpWindow",
        "To call the numbers on the screen or a projector instead, select \"Bingo Caller\" from "
        "the File menu bar.  Press the space bar to call the next number and Backspace to take "
        "the last call back.  Press F11 to fill the screen for the class to see, and Escape to "
        "return.  The game is kept, even when the computer is switched off, and goes on where it "
        "stopped the next time the Bingo Caller is opened."),
    QT_TRANSLATE_NOOP(
        "HelpWindow",
        "\"Auto Call\" (or the A key) calls a number at once and then one every few seconds, as "
        "many as are set beside it; with \"Speak Numbers\" checked, the seconds are counted from "
        "when the voice has said the number.  The time to the next call shows under the count.  "
        "Press A again, or any key that calls or takes a call back, to pause.  Calling stops by "
        "itself when every number has been called, and on \"New Game\"."),
    QT_TRANSLATE_NOOP(
        "HelpWindow",
        "Beside \"Speak Numbers\", choose the voice that says the numbers: the voices of "
        "Vantrell's own language come first, then those of the other languages on the "
        "computer, each with its language and country.  English and German voices say the "
        "numbers in words, the others in digits.  The list offers the voices once \"Speak "
        "Numbers\" has been checked, and the choice is kept; when the voice chosen is no longer "
        "on the computer, its own voice for Vantrell's language speaks instead.  While a list "
        "has the focus, other letters choose in it; A, S and C keep their meaning."),
    QT_TRANSLATE_NOOP(
        "HelpWindow",
        "Choose the pattern to play for under the small card beside the number: \"Any Line\" (a "
        "row, a column or a diagonal), \"Four Corners\", \"X\", \"Frame\" or \"Full Card\" (in "
        "a class of 25 every card would win it with the last call, so it is not offered there).  "
        "A new choice counts for the game under way.  When a student calls bingo, press C "
        "(\"Check Card\") and type the card's code: Vantrell shows the card with the calls lit, "
        "says whether it holds the pattern and since which call, and lists the other cards of "
        "its print job that hold it too (as many cards as the \"Batch Size\" menu prints, or "
        "more copies where the card's number is higher).  Return or Escape goes back to "
        "calling."),
    QT_TRANSLATE_NOOP(
        "HelpWindow",
        "In the Bingo Caller, Tab moves from one control to the next, and a white ring shows "
        "which one the keys reach: the space bar or Return then presses it.  With no ring "
        "showing, the space bar, Return and the right arrow call, and Backspace and the left "
        "arrow take the last call back.  Ctrl+N starts a new game (the caller asks first), S "
        "turns \"Speak Numbers\" on or off, F1 shows this help, Ctrl+W closes the Bingo Caller "
        "and Ctrl+Q quits Vantrell."),
    QT_TRANSLATE_NOOP(
        "HelpWindow",
        "Vantrell can also play with words or facts: choose \"Open Word List...\" from the File "
        "menu and pick a text file with one entry a line, a clue for the caller, a bar and the "
        "answer for the cards, or a word alone, which is both; a first line ' title: names the "
        "list, and empty lines and other lines that begin with ' are left out:"),
    QT_TRANSLATE_NOOP("HelpWindow", "    ' title: Animals"),
    QT_TRANSLATE_NOOP("HelpWindow", "    It says moo | cow"),
    QT_TRANSLATE_NOOP("HelpWindow", "    dog"),
    QT_TRANSLATE_NOOP(
        "HelpWindow",
        "A list needs at least 25 different answers and at most 999 entries; an answer may be up "
        "to 40 characters long, a clue up to 200.  Vantrell keeps a copy of it: a game and its "
        "cards stay as they were when the file changes.  \"Times Tables...\" makes a list of "
        "facts, such as 6 × 7 with the answer 42, and \"Use Numbers\" goes back to numbers.  "
        "With a list in use, Speak Numbers reads Speak Calls and says each clue, and a word "
        "card's code has two more characters, which tell its list."),
    QT_TRANSLATE_NOOP("HelpWindow", "Vantrell settings are saved between sessions."),
    QT_TRANSLATE_NOOP("HelpWindow", "Application icon artwork by the Vantrell team."),
};

} // namespace

// Builds the whole text anew on each call, in the order of HelpParagraphs, and touches no window.
// That is why it can be static: printHelpText() uses it when no help window is open, and the
// constructor uses it to fill the text area.
QString HelpWindow::HelpText()
{
    // An empty line between paragraphs; an example's lines follow the line before them.
    QString text;
    for (const char *paragraph : HelpParagraphs) {
        // The array holds only the marked source strings; the lookup happens here, at run time, so
        // the result follows the translation installed at the moment of the call. The marks name
        // the context "HelpWindow", the one this class's tr() searches; under another context the
        // paragraph would not be found and would stay in English.
        const QString line = tr(paragraph);
        // The separator goes in front of a paragraph, so the text neither starts nor ends with
        // one. The indent is tested on the translated line: a translation that drops the four
        // spaces turns an example line into a paragraph of its own. "    dog" gets one CR and
        // stands directly under the line before it; "  1.  Select..." has only two leading spaces
        // and gets two CRs, which leave an empty line above it.
        if (!text.isEmpty())
            text += line.startsWith(QLatin1String("    ")) ? QStringLiteral("\r")
                                                           : QStringLiteral("\r\r");
        text += line;
    }
    return text;
}

// Sets up the window, fills the text area once and then registers the menu handlers. The text is
// not built again later, so the window goes on showing the language it was created in.
HelpWindow::HelpWindow(Shell &shell) : AppWindow(shell)
{
    // The same source string names the print job in printHelpText(), so one translation serves
    // both.
    setWindowTitle(tr("Vantrell Help"));
    setFrame(Qt::Window, false);
    setClosesOnEscape(true);
    attachMenuBar(shell.menuBar3());
    // No layout manages the text area, so this size and the geometry below have to change
    // together: 20 + 310 + 20 = 350 across and 20 + 357 + 20 = 397 down, a margin of 20 on every
    // side.
    setContentSize(350, 397);

    // The text area is a child of the content widget, which deletes it; m_textArea only points to
    // it.
    m_textArea = new QTextEdit(content());
    m_textArea->setObjectName(QStringLiteral("TextArea1"));
    m_textArea->setGeometry(20, 20, 310, 357);
    m_textArea->setReadOnly(true);
    m_textArea->setAcceptRichText(false);
    m_textArea->setTabChangesFocus(true);
    // A scroll bar that is always there keeps the width left for the text constant, so the lines
    // do not wrap anew when it would come or go.
    m_textArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines wrap at the visible width, which is what makes it possible to do without the
    // horizontal scroll bar.
    m_textArea->setLineWrapMode(QTextEdit::WidgetWidth);
    m_textArea->setAlignment(Qt::AlignLeft);
    // Starts from the widget's own palette, so that the roles not set below keep their colors.
    QPalette palette = m_textArea->palette();
    // Background and text are set as a pair: with only one of them fixed, a dark color scheme
    // could leave white on white or black on black. Given no color group, setColor() covers the
    // active, inactive and disabled states alike.
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    // The selection shows only while the window is active.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    // The two inactive selection colors repeat Base and Text, so selected text looks like the rest
    // while another window is active. The selection itself remains and shows again on return. A
    // change to Base or Text has to be made here too.
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    // The changes above were made to a copy and reach the text area only with this call.
    m_textArea->setPalette(palette);
    // Paragraphs in the text area are LF-separated; shownText() gives back CRs.
    m_textArea->setPlainText(HelpText().replace(QLatin1Char('\r'), QLatin1Char('\n')));

    addMenuHandlers();
}

// Both handlers capture this, so they must not be called once the window has been destroyed.
void HelpWindow::addMenuHandlers()
{
    AddMenuHandler(MenuItem::FilePrintHelp, [this] { return printHelp(); });
    // The handler's answer is whatever close() returns, whereas printing always answers true.
    AddMenuHandler(MenuItem::FileClose, [this] { return close(); });
}

// Passes on the shell, not this window: printHelpText() looks the open help window up there, reads
// its shownText() and closes it before returning, even if nothing was printed. Code added after
// the call must not count on the window still being open.
bool HelpWindow::printHelp()
{
    return printHelpText(shell());
}

// Reverses the constructor's exchange of CR for LF, so printHelpText() gets CR-separated text
// whether it comes from here or from HelpText(). An empty line survives the round trip: two CRs
// become two LFs in the text area and two CRs again here.
QString HelpWindow::shownText() const
{
    // The text area hands its paragraphs back separated by LF; the program's text keeps CR.
    QString text = m_textArea->toPlainText();
    // toPlainText() returned a copy, so the exchange leaves the text area as it is.
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}
