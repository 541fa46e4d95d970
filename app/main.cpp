// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dispatcher.h"
#include "fatal_error.h"
#include "form.h"
#include "message_box.h"
#include "no_display_exit.h"
#include "picture.h"
#include "random_source.h"
#include "vantorix.h"
#include "vantorix_announcements.h"
#include "vantorix_window.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <optional>

int main(int argc, char* argv[])
{
    // Opening the display is all the application object can fail at.
    std::optional<vx::NoDisplayExit> noDisplay(std::in_place);
    QApplication app(argc, argv);
    noDisplay.reset();
    QApplication::setApplicationName(QStringLiteral("Vantorix"));
    QApplication::setApplicationVersion(QStringLiteral(VANTORIX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.vantorix.Vantorix"));

    vx::Dispatcher dispatcher(vx::reportAndQuit);
    vx::Form form(vx::vantorixWindow(), dispatcher);
    QIcon icon;
    for (const char* image : {":/pictures/icon16.png", ":/pictures/icon32.png"})
        icon.addPixmap(QPixmap::fromImage(vx::readPicture(QString::fromLatin1(image))));
    form.window().setWindowIcon(icon);

    vx::ClockRandom random;
    vx::ModalMessageBox messages(dispatcher, QApplication::applicationName());
    vx::VantorixGame game(form, random, messages);
    form.announceWhenShown(
        [&form](std::string_view control, int index) { return vx::vantorixAnnouncement(form, control, index); });

    form.load([&game] { game.Form_Load(); });
    if (dispatcher.ended())
        return 1;
    return QApplication::exec();
}
