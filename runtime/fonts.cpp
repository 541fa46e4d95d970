// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// The family of a face built into the program, loaded on first use.
QString builtInFamily(const QString& resource)
{
    const int id = QFontDatabase::addApplicationFont(resource);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.value(0);
}

QStringList facesFor(std::string_view face)
{
    static const QString sans = builtInFamily(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    static const QString script = builtInFamily(QStringLiteral(":/fonts/KaushanScript-Regular.otf"));
    const QString asked = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    if (asked == u"MS Sans Serif")
        return {asked, sans};
    if (asked == u"Matura MT Script Capitals")
        return {asked, script};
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

int raiseOf(const QFont& font)
{
    if (QFontInfo(font).family() == font.families().value(0))
        return 0;
    const QFontMetrics metrics(font);
    return std::max(0, metrics.ascent() - metrics.capHeight() - 2);
}

} // namespace vx
