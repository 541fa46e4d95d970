// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace vx {

// A PNG picture file read as it is stored: an 8-bit palette picture stays
// 8 bits a pixel, a 24-bit one 24, where a picture held ready to draw would
// take 32 bits a pixel. Empty if the file cannot be read.
QImage readPicture(const QString& file);

// A picture, and where there is one the same picture drawn at twice the
// resolution (device pixel ratio 2) for screens of high pixel density.
// Each is read from its file only when first asked for: a control hidden
// until late in a game costs nothing at start-up, and an ordinary screen
// never holds the sharp ones in memory. Copies share what was read.
class Picture {
public:
    // From a file, e.g. "back.png"; the sharp one is "back@2x.png" beside it.
    explicit Picture(QString file);
    const QString& file() const;
    const QImage& normal() const;
    const QImage& sharp() const;
    // The sharp one on a screen with more than one device pixel to the
    // pixel, when there is one; else the normal one.
    const QImage& forRatio(qreal devicePixelRatio) const;

    // What the normal one's file header says, without reading its pixels:
    // its size, and whether the file can hold pixels that are see-through.
    QSize size() const;
    bool seeThrough() const;

private:
    struct Files;
    std::shared_ptr<Files> files_;
};

} // namespace vx
