// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include "text.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QResource>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace vx {

namespace {

// The family of a font file among the program's resources, registered on
// first use. An uncompressed file is handed over where the program holds it,
// so that its bytes are not copied onto the heap.
QString familyOfBuiltIn(std::string_view file)
{
    static std::map<std::string, QString, std::less<>> families;
    if (const auto found = families.find(file); found != families.end())
        return found->second;

    const QResource resource(toQString(file));
    const QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
        ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
        : resource.uncompressedData();
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    families.emplace(std::string(file), family);
    return family;
}

QStringList facesFor(std::string_view face, std::span<const StandInFace> standIns)
{
    QStringList faces{toQString(face)};
    for (const StandInFace& standIn : standIns)
        if (standIn.face == face)
            faces << familyOfBuiltIn(standIn.file);
    return faces;
}

} // namespace

QFont fontFor(const FontDescription& font, std::span<const StandInFace> standIns)
{
    QFont result;
    result.setFamilies(facesFor(font.face, standIns));
    result.setPixelSize(static_cast<int>(std::lround(font.points * 4.0 / 3.0)));
    result.setWeight(QFont::Normal);
    return result;
}

int raiseOf(const QFont& font, const QString& text)
{
    if (QFontInfo(font).family() == font.families().value(0))
        return 0;
    const QFontMetrics metrics(font);
    const int raise = std::max(0, metrics.ascent() - metrics.capHeight() - 2);
    const int inkAboveBaseline = -metrics.tightBoundingRect(text).top();
    return std::clamp(metrics.ascent() - inkAboveBaseline, 0, raise);
}

} // namespace vx
