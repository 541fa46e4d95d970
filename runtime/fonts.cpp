// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QString>
#include <QStringList>

#include <cmath>

namespace vx {

namespace {

QStringList facesFor(std::string_view face)
{
    const QString asked = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    if (asked == u"MS Sans Serif")
        return {asked, QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    if (asked == u"Matura MT Script Capitals")
        return {asked, QStringLiteral("Kaushan Script"), QStringLiteral("Z003"), QStringLiteral("DejaVu Serif")};
    return {asked};
}

} // namespace

QFont fontFor(const FontDescription& font)
{
    QFont result;
    result.setFamilies(facesFor(font.face));
    result.setPixelSize(static_cast<int>(std::lround(font.points * 4.0 / 3.0)));
    result.setWeight(QFont::Normal);
    return result;
}

} // namespace vx
