// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The square frame shared by the scope panel, the twenty sky views and the
// compass dial: a 5-pixel black border, a 1-pixel edge line and a 48 x 48 field.
#pragma once

#include "canvas.h"

#include <QImage>
#include <QRect>

struct FrameStyle {
    QRgb edge;
    QRgb corner;
    QRgb field;
};

inline constexpr FrameStyle viewFrame{0xff000033, 0xff000019, colour::navy};
inline constexpr FrameStyle panelFrame{colour::edgeGrey, 0xff262626, colour::grey};

inline constexpr int frameBorder = 5;
inline constexpr QRect frameEdge(5, 5, 50, 50);
inline constexpr QRect frameField(6, 6, 48, 48);

// A 60 x 60 opaque picture holding only the frame, at a scale.
QImage framedCanvas(const FrameStyle& style, int scale);
