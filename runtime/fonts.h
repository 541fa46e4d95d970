// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_description.h"

#include <QFont>

#include <span>

namespace vx {

// The font a control asks for: its face by name first, then the built-in
// stand-ins the window names for that face, so that the fonts a machine has
// cannot change the window; a further stand-in (one for another script) only
// where the text shown needs it. Sizes are in pixels at 96 DPI so that it is
// laid out the same on every screen.
QFont fontFor(const FontDescription& font, std::span<const StandInFace> standIns, const QString& text = {});

// How many pixels a label raises its text drawn in this font. A stand-in
// face may leave more room above its capitals than the face it stands in
// for, so its glyphs would sit low and lose their feet at the bottom edge of
// labels sized for the original; raised, a capital starts two pixels below
// the label's top. Nothing for a face that is installed.
// A letter that rises above the capitals (a swash, an accent) keeps its top:
// the text is raised no further than its own ink allows.
int raiseOf(const QFont& font, const QString& text);

} // namespace vx
