// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace vx {

// The languages the program has a catalogue for, English among them (its
// catalogue holds only English plural forms), e.g. "de", "pt_BR".
QStringList catalogueLanguages();

// The first of the desktop's languages, as QLocale::uiLanguages() lists
// them ("de-CH", "pt-BR"), that the program has a catalogue for, the most
// particular one first ("pt_BR" before "pt"); empty for none.
QString catalogueLanguageFor(const QStringList& uiLanguages);

// Reads the language's catalogue into the translator. Another language's
// catalogue is never read: each lies apart until its language is loaded.
bool loadCatalogue(QTranslator& translator, const QString& language);

} // namespace vx
