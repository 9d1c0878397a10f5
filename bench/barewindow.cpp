// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark program: what the main window shows, written in plain Qt, the start-up reference that
// shows the same (menus, controls, fonts and icon); its Bingo Caller item opens the caller's
// window in plain Qt
#include "barecaller.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace
{

// Starts from the application's default font, so the QApplication must exist first. A pixelSize of
// 0 keeps the default size.
QFont bold(int pixelSize = 0)
{
    QFont font;
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QIcon icon;
    // One arg() fills both places of %1, so 16 gives the folder 16x16. ICONS is a string literal
    // joined to the path when compiled.
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(ICONS "/%1x%1/apps/example.tovek.Vantrell.png").arg(size));
    // Set for the whole application, so the caller's window has the icon too.
    QApplication::setWindowIcon(icon);

    // Made after app and so destroyed before it, as widgets must be; its children go with it.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral(" "));
    // Each item as "caption" or "caption|shortcut"; an empty one is a separator.
    const QList<QPair<QString, QStringList>> menus = {
        {QStringLiteral("&File"),
         {QStringLiteral("Print Help|Ctrl+P"),
          QStringLiteral("Print Bingo Card Batch|Ctrl+Shift+P"),
          QStringLiteral("Bingo Caller|Ctrl+Shift+B"), QStringLiteral("&Quit|Ctrl+Q")}},
        {QStringLiteral("&Edit"),
         {QStringLiteral("&Undo|Ctrl+Z"), QString(), QStringLiteral("Cu&t|Ctrl+X"),
          QStringLiteral("&Copy|Ctrl+C"), QStringLiteral("&Paste|Ctrl+V"),
          QStringLiteral("&Delete"), QString(), QStringLiteral("Select &All|Ctrl+A")}},
        {QStringLiteral("Batch Size"),
         {QStringLiteral("1 Bingo Sheet"), QStringLiteral("5 Bingo Sheets"),
          QStringLiteral("10 Bingo Sheets"), QStringLiteral("20 Bingo Sheets"),
          QStringLiteral("40 Bingo Sheets"), QStringLiteral("60 Bingo Sheets")}},
        {QStringLiteral("Check for Update"), {QStringLiteral("Check Now")}},
        {QStringLiteral("Help "), {QStringLiteral("Show Help"), QStringLiteral("About...")}},
    };
    for (const auto &[title, items] : menus) {
        QMenu *menu = window.menuBar()->addMenu(title);
        for (const QString &item : items) {
            if (item.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            QAction *action = menu->addAction(item.section(QLatin1Char('|'), 0, 0));
            // Everything after the first bar. A caption without one, such as "&Delete", gives an
            // empty text and so no shortcut.
            action->setShortcut(QKeySequence(item.section(QLatin1Char('|'), 1)));
            action->setCheckable(title == QLatin1String("Batch Size"));
            // Compares the start only, as the item still carries its shortcut. This is the one
            // item connected to anything here; the others are only shown.
            if (item.startsWith(QLatin1String("Bingo Caller")))
                QObject::connect(action, &QAction::triggered, [] { openBareCaller(); });
        }
    }

    auto *content = new QWidget;
    // Fixed, as the controls below are placed by coordinates within it and no layout would move
    // them.
    content->setFixedSize(160, 179);
    auto *title = new QLabel(QStringLiteral("Vantrell"), content);
    title->setGeometry(30, 12, 100, 25);
    title->setFont(bold(16));
    auto *label = new QLabel(QStringLiteral("Class Size"), content);
    label->setGeometry(28, 39, 100, 25);
    label->setFont(bold());
    for (QLabel *text : {title, label})
        text->setAlignment(Qt::AlignCenter);
    auto *up = new QToolButton(content);
    up->setArrowType(Qt::UpArrow);
    // The two arrows meet: this one covers y 67 to 78, the other 78 to 90, beside the field's 66
    // to 91.
    up->setGeometry(52, 67, 13, 11);
    auto *down = new QToolButton(content);
    down->setArrowType(Qt::DownArrow);
    down->setGeometry(52, 78, 13, 12);
    auto *field = new QLineEdit(QStringLiteral("42"), content);
    field->setGeometry(71, 66, 29, 25);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    QFont fieldFont = bold();
    // Tried in this order; the style hint guides the choice when none of them is installed.
    fieldFont.setFamilies({QStringLiteral("Helvetica Neue"), QStringLiteral("Helvetica"),
                           QStringLiteral("Nimbus Sans")});
    fieldFont.setStyleHint(QFont::SansSerif);
    field->setFont(fieldFont);
    auto *prepare = new QPushButton(QStringLiteral("Prepare List"), content);
    prepare->setGeometry(30, 106, 100, 20);
    auto *support = new QPushButton(QStringLiteral("Support Tovek"), content);
    support->setGeometry(20, 138, 120, 21);
    for (QPushButton *button : {prepare, support})
        button->setFont(bold());
    support->setDefault(true);

    // The menu bar is wider than the controls: they sit centred under it.
    auto *holder = new QWidget;
    // The menu bar's width is known only once its menus are filled, so this comes after them. With
    // a menu bar of 300 pixels the controls start at (300 - 160) / 2 = 70; with one narrower than
    // 160 they start at 0.
    const int width = qMax(content->width(), window.menuBar()->sizeHint().width());
    holder->setFixedSize(width, content->height());
    // The holder now owns the controls, and the move below counts from its corner. The window in
    // turn takes over the holder as its central widget.
    content->setParent(holder);
    content->move((width - content->width()) / 2, 0);
    window.setCentralWidget(holder);
    window.show();
    return QApplication::exec();
}
