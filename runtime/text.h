// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

namespace vx {

// A window description keeps its texts as UTF-8 string views.
inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A text of a window description in the player's language: as the installed
// catalogues translate it in the given context, else as it is.
inline QString translated(std::string_view context, std::string_view text)
{
    if (text.empty())
        return {};
    return QCoreApplication::translate(std::string(context).c_str(), std::string(text).c_str());
}

} // namespace vx
