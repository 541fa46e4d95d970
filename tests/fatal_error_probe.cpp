// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program whose only procedure raises an overflow error, for checking how a
// run-time error ends a program. It closes the error box itself, after
// printing what the box says.

#include "dispatcher.h"
#include "fatal_error.h"
#include "int16.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantorix"));
    vx::Dispatcher dispatcher(vx::reportAndQuit);

    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("title: %s\ntext: %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
            std::fflush(stdout);
            box->accept();
        }
    });
    closer.start(20);

    bool ranOn = false;
    QTimer::singleShot(0, [&] {
        dispatcher.run([&] {
            vx::Int16 count = vx::Int16::max;
            count = count + 1;
            ranOn = true;
        });
    });
    QTimer::singleShot(0, [&] { dispatcher.run([&] { ranOn = true; }); });
    const int status = QApplication::exec();
    std::printf("ran on after the error: %s\n", ranOn ? "yes" : "no");
    return status;
}
