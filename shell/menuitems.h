// SPDX-License-Identifier: GPL-3.0-or-later
// the names of the menus, their items and separators: how a handler is registered for the item
// it serves and how the menu bars find an item, so that a misspelt name does not compile
#pragma once

// Each name is also the object name of its menu or item, and so stays as it is.
namespace MenuItem
{

// The menus.
inline constexpr char FileMenu[] = "FileMenu";
inline constexpr char EditMenu[] = "EditMenu";
inline constexpr char BatchSizeMenu[] = "BatchSizeMenu";
inline constexpr char CheckforUpdateMenu[] = "CheckforUpdateMenu";
inline constexpr char PrintNumbersMenu[] = "PrintNumbersMenu";
inline constexpr char HelpMenu[] = "HelpMenu";

// File.
inline constexpr char FilePrintHelp[] = "FilePrintHelp";
inline constexpr char FilePrintBingoCardBatch[] = "FilePrintBingoCardBatch";
inline constexpr char FilePrintNumbersPage[] = "FilePrintNumbersPage";
inline constexpr char FileBingoCaller[] = "FileBingoCaller";
inline constexpr char FileClose[] = "FileClose";
inline constexpr char FileOpenWordList[] = "FileOpenWordList";
inline constexpr char FileTimesTables[] = "FileTimesTables";
inline constexpr char FileUseNumbers[] = "FileUseNumbers";
inline constexpr char FileWordListSeparator[] = "FileWordListSeparator";
inline constexpr char FileQuit[] = "FileQuit";

// Edit, and its separators: the main window's and the numbers page's, then the help window's.
inline constexpr char EditUndo[] = "EditUndo";
inline constexpr char EditCut[] = "EditCut";
inline constexpr char EditCopy[] = "EditCopy";
inline constexpr char EditPaste[] = "EditPaste";
inline constexpr char EditClear[] = "EditClear";
inline constexpr char EditSelectAll[] = "EditSelectAll";
inline constexpr char UntitledMenu1[] = "UntitledMenu1";
inline constexpr char UntitledMenu0[] = "UntitledMenu0";
inline constexpr char EditSeparator1[] = "EditSeparator1";
inline constexpr char EditSeparator2[] = "EditSeparator2";

// Batch Size: 1, 5, 10, 20, 40 and 60 sheets.
inline constexpr char BatchSizeBingoSheet[] = "BatchSizeBingoSheet";
inline constexpr char BatchSizeBingoSheets[] = "BatchSizeBingoSheets";
inline constexpr char BatchSizeBingoSheetsA[] = "BatchSizeBingoSheetsA";
inline constexpr char BatchSizeBingoSheetsB[] = "BatchSizeBingoSheetsB";
inline constexpr char BatchSizeBingoSheetsC[] = "BatchSizeBingoSheetsC";
inline constexpr char BatchSizeBingoSheetsD[] = "BatchSizeBingoSheetsD";

// Check for Update, Make Screenshot, Help.
inline constexpr char CheckforUpdateCheckNow[] = "CheckforUpdateCheckNow";
inline constexpr char PrintNumbersPrintNow[] = "PrintNumbersPrintNow";
inline constexpr char HelpShow[] = "HelpShow";
inline constexpr char HelpAbout[] = "HelpAbout";

} // namespace MenuItem
