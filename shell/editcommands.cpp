// SPDX-License-Identifier: GPL-3.0-or-later
// the Edit menu's items, served by whichever text control has the keyboard focus
#include "shell/editcommands.h"

#include "shell/menuitems.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace EditCommands
{

namespace
{

// serve() casts the focused widget to each of three Qt text controls in turn and hands a match to
// serveEdit(), which picks the control's method by the item's name. Removing a selection has no
// call common to the three, so it goes through the deleteSelection() overloads: this one for a
// line edit, the template for the two edits that work through a text cursor.
void deleteSelection(QLineEdit *line)
{
    // With nothing selected, del() would remove the character to the right of the cursor.
    if (line->hasSelectedText())
        line->del();
}

template <typename Edit> void deleteSelection(Edit *edit)
{
    // textCursor() gives a copy, but removing through it still edits the control's document.
    edit->textCursor().removeSelectedText();
}

// Qt's line edit would cut and delete even when read-only: the check comes first.
template <typename Edit> void serveEdit(Edit *edit, const QString &itemName)
{
    if (itemName == QLatin1String(MenuItem::EditCopy))
        edit->copy();
    else if (itemName == QLatin1String(MenuItem::EditSelectAll))
        edit->selectAll();
    else if (edit->isReadOnly())
        return;
    else if (itemName == QLatin1String(MenuItem::EditUndo))
        edit->undo();
    else if (itemName == QLatin1String(MenuItem::EditCut))
        edit->cut();
    else if (itemName == QLatin1String(MenuItem::EditPaste))
        edit->paste();
    else if (itemName == QLatin1String(MenuItem::EditClear))
        deleteSelection(edit);
}

} // namespace

bool isEditItem(const QString &itemName)
{
    // An item added here also needs its branch in serveEdit(), or serve() does nothing for it.
    for (const char *item : {MenuItem::EditUndo, MenuItem::EditCut, MenuItem::EditCopy,
                             MenuItem::EditPaste, MenuItem::EditClear, MenuItem::EditSelectAll})
        if (itemName == QLatin1String(item))
            return true;
    return false;
}

void serve(const QString &itemName)
{
    // Null when no widget has the focus: each cast below then gives null and nothing runs.
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        serveEdit(line, itemName);
    else if (auto *text = qobject_cast<QTextEdit *>(focus))
        serveEdit(text, itemName);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        serveEdit(plain, itemName);
}

} // namespace EditCommands
