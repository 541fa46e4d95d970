// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace vx {

// Whether a display answers, asked through the same client library that
// Qt's platform plugin uses, loaded only for the question. A missing library
// counts as no answer: no plugin could have used that display either.

// The X11 display named (DISPLAY when the name is empty).
bool x11DisplayAnswers(const QByteArray& name);
// The Wayland display in WAYLAND_DISPLAY (wayland-0 when unset).
bool waylandDisplayAnswers();

} // namespace vx
