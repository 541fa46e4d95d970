// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_description.h"

namespace vx {

// The game's one window, Vantorix, with its 67 controls.
const FormDescription& vantorixWindow();

} // namespace vx
