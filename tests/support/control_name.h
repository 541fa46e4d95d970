// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_description.h"
#include "text.h"

#include <QString>

namespace vx::test {

// A control as a failure names it: "Mag(3)" for a member of an array.
inline QString nameOf(const ControlDescription& d)
{
    return d.index == noIndex ? toQString(d.name) : QStringLiteral("%1(%2)").arg(toQString(d.name)).arg(d.index);
}

} // namespace vx::test
