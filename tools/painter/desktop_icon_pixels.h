// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop icon at 16 and 32 pixels, each pixel placed by hand.
#pragma once

#include <QImage>

QImage desktopIconPixels(int size);
