// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small capitals drawn pixel by pixel, as on an instrument's display: the
// Latin A-Z and the Cyrillic А-Я (without Ё and Й, whose marks have no room
// above a capital six pixels high), the full stop and the space.
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

class QPainter;

inline constexpr int pixelCapitalHeight = 6;

// How many picture pixels wide the text is, one blank column between
// characters. Stops the program on a character the capitals lack.
int pixelCapitalsWidth(const QString& text);

// Writes the text with its top-left corner at the point, one painter unit
// to a pixel of a capital. Stops the program on a character the capitals lack.
void writeInPixelCapitals(QPainter& painter, const QString& text, QPoint at, QColor ink);
