// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include "text.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QResource>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace vx {

namespace {

// A font file among the program's resources. An uncompressed file is handed
// over where the program holds it, so that its bytes are not copied onto the
// heap.
QByteArray bytesOf(std::string_view file)
{
    const QResource resource(toQString(file));
    return resource.compressionAlgorithm() == QResource::NoCompression
        ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
        : resource.uncompressedData();
}

// The family of a built-in font file, registered on first use.
QString familyOfBuiltIn(std::string_view file)
{
    static std::map<std::string, QString, std::less<>> families;
    if (const auto found = families.find(file); found != families.end())
        return found->second;
    const int id = QFontDatabase::addApplicationFontFromData(bytesOf(file));
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    families.emplace(std::string(file), family);
    return family;
}

// Whether a built-in font file has a glyph for every character of the text
// but its spaces: read straight from the file, without the font database.
bool drawsAll(std::string_view file, const QString& text)
{
    static std::map<std::string, QRawFont, std::less<>> faces;
    auto found = faces.find(file);
    if (found == faces.end())
        found = faces.emplace(std::string(file), QRawFont(bytesOf(file), 12)).first;
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [&](uint character) {
        return QChar::isSpace(character) || found->second.supportsCharacter(character);
    });
}

// The face asked for, then its stand-ins: the first always, each further one
// only where the text has a character that the one before lacks, so that a
// face for another script is not even read where no text needs it.
QStringList facesFor(std::string_view face, std::span<const StandInFace> standIns, const QString& text)
{
    QStringList faces{toQString(face)};
    const StandInFace* before = nullptr;
    for (const StandInFace& standIn : standIns) {
        if (standIn.face != face)
            continue;
        if (before && drawsAll(before->file, text))
            break;
        faces << familyOfBuiltIn(standIn.file);
        before = &standIn;
    }
    return faces;
}

} // namespace

QFont fontFor(const FontDescription& font, std::span<const StandInFace> standIns, const QString& text)
{
    QFont result;
    result.setFamilies(facesFor(font.face, standIns, text));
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
