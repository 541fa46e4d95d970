// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the game's start: the least a Qt Widgets window that
// shows some text does, in a window of the game's size.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Vantorix"));
    window.setWindowTitle(QStringLiteral("One label"));
    window.resize(689, 585);
    window.show();
    return QApplication::exec();
}
