// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogues.h"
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
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>

#include <optional>

int main(int argc, char* argv[])
{
    // The first language of the desktop's list that the program has a
    // catalogue for; English has one too, so that a list that puts English
    // before another language gets English. None found leaves the program in
    // its English source texts. Loaded before the application object, so
    // that a fault in starting it is told in the same language.
    QTranslator translator;
    const QString language = vx::catalogueLanguageFor(QLocale().uiLanguages());
    const bool translated = !language.isEmpty() && vx::loadCatalogue(translator, language);

    // Starting the platform plugin and opening the display is all the
    // application object can fail at.
    std::optional<vx::StartUpFaultExit> startUpFault(std::in_place, argc, argv, translator);
    QApplication app(argc, argv);
    startUpFault.reset();
    QApplication::setApplicationName(QStringLiteral("Vantorix"));
    QApplication::setApplicationVersion(QStringLiteral(VANTORIX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.vantorix.Vantorix"));

    // Qt's own words in the same language (the boxes' menu of Cut, Copy and
    // Paste), from Qt's catalogues where the system has them (Debian:
    // qt6-translations-l10n); the one installed last is asked first.
    QTranslator qtWords;
    if (translated && translator.language() != u"en"
        && qtWords.load(QStringLiteral("qtbase_") + translator.language(),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtWords);
    if (translated)
        QApplication::installTranslator(&translator);

    // The window shows the pictures lettered in the catalogue's language.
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
