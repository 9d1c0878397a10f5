// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark program: the least a Qt Widgets program can show, the start-up reference
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(" "));
    window.resize(160, 179);
    window.show();
    return QApplication::exec();
}
