// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_description.h"

#include <QFont>

namespace vx {

// The font a control asks for: its face by name first, then a stand-in that
// looks alike where the face is not installed. The stand-ins are built into
// the program, so the fonts a machine has cannot change the window; sizes
// are in pixels at 96 DPI so it is laid out the same on every screen.
QFont fontFor(const FontDescription& font);

// How many pixels a label raises its text drawn in this font. The stand-in
// faces leave more room above their capitals than the faces they stand in
// for, so their glyphs would sit low and lose their feet at the bottom edge
// of labels sized for the original; raised, a capital starts two pixels
// below the label's top, as it did in the original face. Nothing for a face that
// is installed.
int raiseOf(const QFont& font);

} // namespace vx
