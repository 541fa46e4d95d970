// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words lettered into the pictures, in English and in each language the
// program has a catalogue for (context "Pictures").
#pragma once

#include <QString>
#include <QStringList>

struct PictureWords {
    QString go;         // the Go button's face
    QString playAgain;  // the Play Again button: one line, or two split by a line break
    QString greatJob;   // the cheer on the win banner
    QString youFoundIt; // the banner's second line
    QString seeking;    // the scope panel's caption, in pixel capitals
};

PictureWords englishWords();

// The languages of the compiled catalogues but English, e.g. "de", "pt_BR".
QStringList catalogueLanguages();

// The words in a language, from its compiled catalogue. Stops the program
// when the catalogue cannot be read or lacks one of the words, so that no
// picture of a language is lettered in English.
PictureWords wordsIn(const QString& language);
