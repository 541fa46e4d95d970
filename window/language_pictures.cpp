// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language_pictures.h"

#include <QString>
#include <QStringList>

// Made by vantorix_add_resource_blocks (resource_blocks.cmake).
bool vantorix_language_pictures_register(const QString& name);

namespace vx {

bool loadLanguagePictures(const QString& language)
{
    static QStringList loaded;
    if (loaded.contains(language))
        return true;
    if (!vantorix_language_pictures_register(language))
        return false;
    loaded << language;
    return true;
}

} // namespace vx
