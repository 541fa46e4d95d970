// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Star scatters: where the stars of a field go and how big and bright they are.
#pragma once

#include "canvas.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <vector>

// Proposes one candidate place for a star.
using Placement = std::function<QPointF(Dice&)>;

// Anywhere in the area with equal chance.
Placement uniformIn(QRectF area);

// Around a centre, thinning out with distance (a normal spread), inside the area.
Placement clusteredAt(QPointF centre, double spread, QRectF area);

// Crowded toward the area's top-left corner and thinning out away from it.
Placement crowdedTopLeft(QRectF area);

// Up to count places from the placement, no two closer than minGap; a larger
// gap spreads the places more evenly.
std::vector<QPointF> scatter(Dice& dice, int count, const Placement& placement, double minGap);

// The gap that spreads count places evenly over an area.
double evenGap(QRectF area, int count);

// Ordinary small stars at the places: mostly single pixels, some a little larger.
std::vector<Star> smallStars(Dice& dice, const std::vector<QPointF>& places);
