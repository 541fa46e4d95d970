// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon files: a Windows .ico of indexed images with a bitmap each, and a
// macOS .icns of PNG images. Both formats are a short directory followed by
// the images; .ico numbers are little-endian, .icns numbers big-endian.
#include "pictures.h"

#include <QBuffer>
#include <QtEndian>

#include <cstdint>

namespace {

template <class T>
void putLittle(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

void putBig(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// An indexed image as an icon bitmap: the header, the palette, the colour
// indices and an all-clear mask, rows bottom up and padded to 4 bytes.
QByteArray iconBitmap(const QImage& indexed, int bitsPerPixel)
{
    const int width = indexed.width();
    const int height = indexed.height();
    const int colours = 1 << bitsPerPixel;
    const int colourRow = (width * bitsPerPixel + 31) / 32 * 4;
    const int maskRow = (width + 31) / 32 * 4;

    QByteArray out;
    putLittle<std::uint32_t>(out, 40);
    putLittle<std::int32_t>(out, width);
    putLittle<std::int32_t>(out, 2 * height); // the colours and the mask
    putLittle<std::uint16_t>(out, 1);
    putLittle<std::uint16_t>(out, static_cast<std::uint16_t>(bitsPerPixel));
    putLittle<std::uint32_t>(out, 0);
    putLittle<std::uint32_t>(out, static_cast<std::uint32_t>((colourRow + maskRow) * height));
    for (int unused = 0; unused < 4; ++unused) {
        putLittle<std::uint32_t>(out, 0);
    }
    for (int index = 0; index < colours; ++index) {
        const QRgb colour = index < indexed.colorCount() ? indexed.color(index) : 0;
        const char entry[4] = {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour)), 0};
        out.append(entry, 4);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < width; ++x) {
            const int bit = x * bitsPerPixel;
            const int shift = 8 - bitsPerPixel - bit % 8;
            row[bit / 8] = static_cast<char>(row[bit / 8] | indexed.pixelIndex(x, y) << shift);
        }
        out.append(row);
    }
    out.append(QByteArray(maskRow * height, '\0'));
    return out;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

QByteArray icoFile(const std::vector<QImage>& images)
{
    std::vector<QByteArray> bitmaps;
    QByteArray out;
    putLittle<std::uint16_t>(out, 0);
    putLittle<std::uint16_t>(out, 1); // an icon, not a cursor
    putLittle<std::uint16_t>(out, static_cast<std::uint16_t>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const QImage& image : images) {
        const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
        const int bitsPerPixel = indexed.colorCount() <= 2 ? 1 : 4;
        bitmaps.push_back(iconBitmap(indexed, bitsPerPixel));
        out.append(char(image.width()));
        out.append(char(image.height()));
        out.append(char(1 << bitsPerPixel));
        out.append(char(0));
        putLittle<std::uint16_t>(out, 1);
        putLittle<std::uint16_t>(out, static_cast<std::uint16_t>(bitsPerPixel));
        putLittle<std::uint32_t>(out, static_cast<std::uint32_t>(bitmaps.back().size()));
        putLittle<std::uint32_t>(out, offset);
        offset += static_cast<std::uint32_t>(bitmaps.back().size());
    }
    for (const QByteArray& bitmap : bitmaps) {
        out.append(bitmap);
    }
    return out;
}

QByteArray icnsFile(const std::vector<QImage>& images)
{
    static const char* const types[] = {"icp4", "icp5", "icp6", "ic07", "ic08", "ic09"};
    QByteArray chunks;
    for (std::size_t index = 0; index < images.size(); ++index) {
        Q_ASSERT(images[index].width() == icnsSizes[index]);
        const QByteArray image = png(images[index]);
        chunks.append(types[index], 4);
        putBig(chunks, static_cast<std::uint32_t>(8 + image.size()));
        chunks.append(image);
    }
    QByteArray out("icns");
    putBig(out, static_cast<std::uint32_t>(8 + chunks.size()));
    return out + chunks;
}
