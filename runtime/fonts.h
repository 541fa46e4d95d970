// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_description.h"

#include <QFont>

namespace vx {

// The font a control asks for: its face by name first, then stand-ins that
// look alike where the face is not installed; sized in pixels at 96 DPI so
// the window is laid out the same on every screen.
QFont fontFor(const FontDescription& font);

} // namespace vx
