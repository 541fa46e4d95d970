// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <optional>
#include <utility>

namespace vx {

namespace {

// What a PNG file says before its pixel data: the size, and whether its
// colour type carries alpha or a transparency chunk follows the header.
struct Header {
    QSize size;
    bool seeThrough = true;
};

Header readHeader(const QString& file)
{
    QFile png(file);
    if (!png.open(QIODevice::ReadOnly))
        return {};
    constexpr char signature[] = "\x89PNG\r\n\x1a\n";
    if (png.read(8) != QByteArrayView(signature, 8))
        return {};
    Header header;
    for (;;) {
        const QByteArray chunk = png.read(8);
        if (chunk.size() < 8)
            return {};
        const quint32 length = qFromBigEndian<quint32>(chunk.constData());
        const QByteArrayView type = QByteArrayView(chunk).sliced(4);
        if (type == "IHDR") {
            const QByteArray fields = png.read(length);
            if (length < 13 || fields.size() < 13)
                return {};
            header.size = QSize(static_cast<int>(qFromBigEndian<quint32>(fields.constData())),
                                static_cast<int>(qFromBigEndian<quint32>(fields.constData() + 4)));
            constexpr char alphaChannel = 4; // grey with alpha, or RGB with alpha
            header.seeThrough = (fields.at(9) & alphaChannel) != 0;
            png.skip(4);
            continue;
        }
        if (type == "tRNS")
            header.seeThrough = true;
        if (type == "IDAT")
            return header;
        png.skip(qint64(length) + 4);
    }
}

} // namespace

QImage readPicture(const QString& file)
{
    // With the format named and guessing off, the PNG reader built into Qt
    // is the only one asked; left to guess, Qt loads every image format
    // plugin it has (and the libraries behind them, Qt Svg among them) to
    // ask each whether it knows the file.
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image))
        return {};
    // Qt reads 24-bit pixels as 32; converted in place they take 24 again,
    // with no second copy of the picture on the way.
    if (image.format() == QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB888);
    return image;
}

struct Picture::Files {
    QString normalFile;
    std::optional<Header> header;
    std::optional<QImage> normal;
    std::optional<QImage> sharp;

    const Header& normalHeader()
    {
        if (!header)
            header = readHeader(normalFile);
        return *header;
    }
};

Picture::Picture(QString file)
    : files_(std::make_shared<Files>())
{
    files_->normalFile = std::move(file);
}

const QString& Picture::file() const { return files_->normalFile; }

const QImage& Picture::normal() const
{
    if (!files_->normal)
        files_->normal = readPicture(files_->normalFile);
    return *files_->normal;
}

const QImage& Picture::sharp() const
{
    if (!files_->sharp) {
        const QString& file = files_->normalFile;
        const qsizetype dot = file.lastIndexOf(u'.');
        files_->sharp = readPicture(dot < 0 ? file + "@2x" : file.left(dot) + "@2x" + file.mid(dot));
        files_->sharp->setDevicePixelRatio(2);
    }
    return *files_->sharp;
}

const QImage& Picture::forRatio(qreal devicePixelRatio) const
{
    return devicePixelRatio > 1 && !sharp().isNull() ? sharp() : normal();
}

QSize Picture::size() const { return files_->normalHeader().size; }

bool Picture::seeThrough() const { return files_->normalHeader().seeThrough; }

} // namespace vx
