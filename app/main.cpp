// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dispatcher.h"
#include "fatal_error.h"
#include "form.h"
#include "message_box.h"
#include "picture.h"
#include "random_source.h"
#include "start_up_fault_exit.h"
#include "vantorix.h"
#include "vantorix_narration.h"
#include "vantorix_window.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>

#include <optional>

int main(int argc, char* argv[])
{
    // Starting the platform plugin and opening the display is all the
    // application object can fail at.
    std::optional<vx::StartUpFaultExit> startUpFault(std::in_place, argc, argv);
    QApplication app(argc, argv);
    startUpFault.reset();
    QApplication::setApplicationName(QStringLiteral("Vantorix"));
    QApplication::setApplicationVersion(QStringLiteral(VANTORIX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.vantorix.Vantorix"));

    // The desktop's language, where the program has a catalogue for it;
    // none found leaves the program in English. The window shows the
    // pictures lettered in the same language.
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("vantorix"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QApplication::installTranslator(&translator);

    vx::Dispatcher dispatcher(vx::reportAndQuit);
    vx::Form form(vx::vantorixWindow(), dispatcher, translator.language());
    QIcon icon;
    for (const char* image : {":/pictures/icon16.png", ":/pictures/icon32.png"})
        icon.addPixmap(QPixmap::fromImage(vx::readPicture(QString::fromLatin1(image))));
    form.window().setWindowIcon(icon);

    vx::ClockRandom random;
    vx::ModalMessageBox messages(dispatcher, QApplication::applicationName());
    vx::VantorixGame game(form, random, messages);
    vx::VantorixNarrator narrator(form, dispatcher);
    messages.alsoSay([&narrator] { return narrator.corrections(); });

    form.load([&game] { game.Form_Load(); });
    if (dispatcher.ended())
        return 1;
    return QApplication::exec();
}
