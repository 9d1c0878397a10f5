// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop's menu and software centres show of Vantrell, translated with the program's
// other texts. No code includes this: the build reads it, with translations/vantrell_de.ts, to
// write the desktop entry and the AppStream data (share/desktopfiles.cmake) from their templates,
// where @Name@ stands for each text. A text holds no double quote.
#pragma once

#include <QtGlobal>

namespace DesktopTexts
{
inline const char *const Name = QT_TRANSLATE_NOOP("DesktopEntry", "Vantrell");
inline const char *const GenericName = QT_TRANSLATE_NOOP("DesktopEntry", "Classroom Bingo");
inline const char *const Comment = QT_TRANSLATE_NOOP(
    "DesktopEntry", "Prepare bingo call lists and print bingo card sheets for your class");
// Words a menu's search finds the program by, each ending in a semicolon.
inline const char *const Keywords =
    QT_TRANSLATE_NOOP("DesktopEntry", "bingo;classroom;teacher;school;cards;numbers;call list;");

inline const char *const Summary = QT_TRANSLATE_NOOP(
    "DesktopEntry", "Play bingo with your class: call lists and printed card sheets");
inline const char *const About = QT_TRANSLATE_NOOP(
    "DesktopEntry", "Vantrell helps a teacher play bingo with a class. Set the class size, from 25 "
                    "to 99 students; it is also the highest number called, so every game uses "
                    "the numbers from 1 to the class size.");
inline const char *const AboutLists = QT_TRANSLATE_NOOP(
    "DesktopEntry", "Prepare List opens a page of several freshly shuffled call lists and saves it "
                    "as a picture on your desktop, ready to print. You call the numbers from the "
                    "printout.");
inline const char *const AboutCards = QT_TRANSLATE_NOOP(
    "DesktopEntry", "Print Bingo Card Batch prints 1 to 60 sheets of bingo cards, four cards of 5 "
                    "by 5 numbers on every sheet, each card drawn afresh.");
inline const char *const AboutCaller = QT_TRANSLATE_NOOP(
    "DesktopEntry", "Bingo Caller calls the numbers on the screen or a projector, with a board of "
                    "every number called so far, and can say each number aloud. The game is kept "
                    "after every call.");
inline const char *const AboutSettings = QT_TRANSLATE_NOOP(
    "DesktopEntry", "Vantrell remembers between lessons what you chose: the class size or a word "
                    "list, the batch size and how the caller calls, and its help text can be "
                    "printed to keep beside the computer.");
inline const char *const MainWindowShot = QT_TRANSLATE_NOOP(
    "DesktopEntry", "The main window: the class size, Prepare List and the menus");
inline const char *const NumbersPageShot = QT_TRANSLATE_NOOP(
    "DesktopEntry", "The numbers page: five shuffled call lists of the numbers 1 to 42");
inline const char *const CardSheetShot =
    QT_TRANSLATE_NOOP("DesktopEntry", "A printed card sheet: four bingo cards of 5 by 5 numbers");
inline const char *const Release210 = QT_TRANSLATE_NOOP(
    "DesktopEntry", "Vantrell installs like any desktop application: a menu entry, an icon, a "
                    "manual page and a Debian package.");
} // namespace DesktopTexts
