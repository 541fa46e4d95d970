// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

// One loaded font file: what it calls itself and its header table, which
// tells this file from any other release of the same face.
struct BundledFace {
    // Resource path of the font file, quoted by fontOf when the resolved face does not match.
    QString file;
    QString family;
    QFont::Weight weight;
    // Raw bytes of the file's "head" table; fontOf compares the face Qt resolves against these to
    // detect a different file with the same family name.
    QByteArray header;
};

// Function-local static: filled by loadBundledFonts and read by fontOf, so it stays empty, and
// every fontOf call stops the program, until loading has run.
std::vector<BundledFace>& bundledFaces()
{
    static std::vector<BundledFace> faces;
    return faces;
}

} // namespace

void hideSystemFonts()
{
    // Fontconfig reads the configuration named here instead of the system's;
    // this one names no font folders, so only the fonts the program adds
    // itself exist. The folder lives until the program ends.
    static QTemporaryDir folder;
    if (!folder.isValid()) {
        qFatal("cannot make a folder for the font configuration");
    }
    QFile config(folder.filePath("fonts.conf"));
    if (!config.open(QIODevice::WriteOnly)
        || config.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + folder.path().toUtf8()
                        + "</cachedir></fontconfig>\n")
            < 0) {
        qFatal("cannot write %s", qPrintable(config.fileName()));
    }
    config.close();
    // Clearing the other two variables keeps fontconfig from reading another configuration folder
    // and Qt from reading its own font folder.
    qputenv("FONTCONFIG_FILE", config.fileName().toLocal8Bit());
    qunsetenv("FONTCONFIG_PATH");
    qunsetenv("QT_QPA_FONTDIR");
}

void loadBundledFonts()
{
    // Walks every file under the :/fonts resource folder; the order of faces follows the iterator.
    QDirIterator files(":/fonts", QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("cannot read the bundled font %s", qPrintable(path));
        }
        const QByteArray data = file.readAll();
        if (QFontDatabase::addApplicationFontFromData(data) < 0) {
            qFatal("cannot load the bundled font %s", qPrintable(path));
        }
        // Opened only to read the name, weight and head table, none of which depends on the pixel
        // size 12.
        const QRawFont raw(data, 12);
        bundledFaces().push_back(
            {path, raw.familyName(), static_cast<QFont::Weight>(raw.weight()), raw.fontTable("head")});
    }
    if (bundledFaces().empty()) {
        qFatal("no fonts are bundled with the painter");
    }
}

QFont fontOf(const QString& family, int pixelSize, QFont::Weight weight)
{
    const auto& faces = bundledFaces();
    // The first face matching both family and weight wins if two files share them.
    const auto face = std::find_if(faces.begin(), faces.end(), [&](const BundledFace& candidate) {
        return candidate.family == family && candidate.weight == weight;
    });
    if (face == faces.end()) {
        qFatal("no bundled font holds \"%s\" of weight %d", qPrintable(family), int(weight));
    }
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    // NoFontMerging keeps Qt from borrowing glyphs for missing characters from other faces.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    // Resolves the font Qt would really use and checks that it is the bundled file and not another
    // release of the face.
    if (QRawFont::fromFont(font).fontTable("head") != face->header) {
        qFatal("\"%s\" does not come from the bundled %s", qPrintable(family), qPrintable(face->file));
    }
    return font;
}

bool hasEveryCharacter(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    // Working in UCS-4 checks a character outside the Basic Multilingual Plane as one code point
    // rather than two surrogates; empty text yields true.
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [&](char32_t character) { return metrics.inFontUcs4(character); });
}

QPainterPath lettering(const QFont& font, QPointF baseline, const QString& text)
{
    const QFontMetricsF metrics(font);
    // Checks every character before drawing, because addText would otherwise produce an outline
    // with a gap or a foreign glyph.
    for (const char32_t character : text.toUcs4()) {
        if (!metrics.inFontUcs4(character)) {
            qFatal("\"%s\" has no U+%04X for \"%s\"", qPrintable(font.family()), unsigned(character), qPrintable(text));
        }
    }
    QPainterPath path;
    path.addText(baseline, font, text);
    return path;
}
