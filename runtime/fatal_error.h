// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "run_time_error.h"

namespace vx {

// Reports a run-time error that escaped a procedure ("Run-time error '6':"
// over "Overflow") in a box titled with the program's name, then ends the
// event loop with a non-zero exit status.
void reportAndQuit(const RunTimeError& error);

} // namespace vx
