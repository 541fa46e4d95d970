// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogues.h"

#include <QTranslator>

// Made by vantorix_add_resource_blocks (resource_blocks.cmake).
bool vantorix_catalogues_register(const QString& name);
QStringList vantorix_catalogues_names();

namespace vx {

QStringList catalogueLanguages() { return vantorix_catalogues_names(); }

QString catalogueLanguageFor(const QStringList& uiLanguages)
{
    const QStringList languages = catalogueLanguages();
    // Each desktop language is tried in turn, with its hyphens turned into underscores so that
    // "pt-BR" can match the catalogue name "pt_BR".
    for (QString wanted : uiLanguages) {
        wanted.replace(u'-', u'_');
        for (;;) {
            for (const QString& language : languages)
                if (language.compare(wanted, Qt::CaseInsensitive) == 0)
                    return language;
            // Nothing matched, so the last underscore part is dropped and the shorter name is
            // tried: "de_CH" falls back to "de". A name with no underscore left moves on to the
            // next desktop language.
            const qsizetype cut = wanted.lastIndexOf(u'_');
            if (cut < 0)
                break;
            wanted.truncate(cut);
        }
    }
    return {};
}

bool loadCatalogue(QTranslator& translator, const QString& language)
{
    // Languages whose catalogue is already registered, so that each is registered at most once; a
    // failed registration is not kept, so it is tried again on the next call.
    static QStringList registered;
    if (!registered.contains(language)) {
        if (!vantorix_catalogues_register(language))
            return false;
        registered << language;
    }
    return translator.load(QStringLiteral(":/i18n/vantorix_%1.qm").arg(language));
}

} // namespace vx
