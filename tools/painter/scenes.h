// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenes of the sky views. Each draws in field coordinates: (0, 0) is the
// top-left pixel of the 48 x 48 navy field, and the painter clips to the field.
#pragma once

class QPainter;

inline constexpr double fieldSize = 48;

void paintGalaxyScene(QPainter& painter);
void paintSunScene(QPainter& painter);
void paintMeteorScene(QPainter& painter);
void paintRingedPlanetScene(QPainter& painter);
void paintBrownPatchesScene(QPainter& painter);
void paintTeardropScene(QPainter& painter);
void paintEdgeOnDiscScene(QPainter& painter);
void paintStationScene(QPainter& painter);
void paintRedDiscsScene(QPainter& painter);

void paintLooseClusterScene(QPainter& painter);
void paintDenseScatterScene(QPainter& painter);
void paintCornerCrowdScene(QPainter& painter);
void paintOneBrightStarScene(QPainter& painter);
void paintCentralClusterScene(QPainter& painter);
void paintSparseScene(QPainter& painter);
void paintVerySparseScene(QPainter& painter);
void paintBrightStarsScene(QPainter& painter);
void paintEvenScatterScene(QPainter& painter);
void paintFullScatterScene(QPainter& painter);
