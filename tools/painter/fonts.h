// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The painter letters only with the font files kept in the repository's
// window/fonts/ folder, compiled into the program, so that every machine draws the
// same pictures whatever fonts it has installed.
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

// Hides the system's fonts from this process and loads the bundled ones.
// Call once before the QGuiApplication is made (hiding) and once after it
// (loading): see main.cpp.
void hideSystemFonts();
void loadBundledFonts();

// A bundled face at a pixel size. Stops the program when no bundled file
// holds this family in this weight, so a picture never silently changes its
// lettering to whatever the machine would find instead.
QFont fontOf(const QString& family, int pixelSize, QFont::Weight weight = QFont::Normal);

// The outline of the text with its left end of the baseline at the point.
// Stops the program when the font lacks one of the characters, instead of
// borrowing it from another face.
QPainterPath lettering(const QFont& font, QPointF baseline, const QString& text);

// Whether the font itself holds a glyph for every character of the text.
bool hasEveryCharacter(const QFont& font, const QString& text);
