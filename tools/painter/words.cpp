// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words.h"
#include "catalogues.h"

#include <QDir>
#include <QtGlobal>
#include <QTranslator>

namespace {

constexpr const char* context = "Pictures";

// The English words, each with a note for the translator on where it stands
// and how much room it has.
struct Sources {
    //: The face of the small square Go button that sends the scope to the
    //: typed column and row. Room for two or three letters (22 pixels wide,
    //: in bold letters 15 pixels high); a longer word is drawn smaller.
    const char* go = QT_TRANSLATE_NOOP("Pictures", "Go");
    //: The Play Again button shown after a find, in big round letters: one
    //: line, or two lines split by a line break, each line up to about ten
    //: letters.
    const char* playAgain = QT_TRANSLATE_NOOP("Pictures", "Play\nAgain");
    //: The cheer on the banner shown after a find, in a brush script on a
    //: line rising to the right. Up to about twelve letters; a longer one is
    //: drawn smaller.
    const char* greatJob = QT_TRANSLATE_NOOP("Pictures", "Great Job!");
    //: The line below the cheer on the banner, at its right, in plain bold
    //: letters. Up to about sixteen letters; a longer one is drawn smaller.
    const char* youFoundIt = QT_TRANSLATE_NOOP("Pictures", "You Found It!");
    //: The caption of the scope panel while the scope searches: one word in
    //: tiny pixel capitals followed by two dots. The pixel capitals are A-Z
    //: and А-Я without Ё and Й, so no accents; at most eight letters, fewer
    //: with wide ones such as M, W, Ж or Ш.
    const char* seeking = QT_TRANSLATE_NOOP("Pictures", "SEEKING. .");
};

} // namespace

PictureWords englishWords()
{
    const Sources english;
    return {english.go, english.playAgain, english.greatJob, english.youFoundIt, english.seeking};
}

QStringList catalogueLanguages()
{
    QStringList languages = vx::catalogueLanguages();
    languages.sort();
    // English is the sources' language: its catalogue holds only plural
    // forms, and its pictures are the ones without a language.
    languages.removeAll("en");
    return languages;
}

PictureWords wordsIn(const QString& language)
{
    QTranslator catalogue;
    const QString file = QString("vantorix_%1").arg(language);
    if (!vx::loadCatalogue(catalogue, language)) {
        qFatal("cannot read the catalogue %s", qPrintable(file));
    }
    const auto translated = [&](const char* source) {
        const QString words = catalogue.translate(context, source);
        if (words.isEmpty()) {
            qFatal("the catalogue %s has no words for \"%s\" in context %s", qPrintable(file), source, context);
        }
        return words;
    };
    const Sources english;
    return {translated(english.go), translated(english.playAgain), translated(english.greatJob),
            translated(english.youFoundIt), translated(english.seeking)};
}
