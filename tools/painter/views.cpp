// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame.h"
#include "pictures.h"
#include "scenes.h"

#include <QPainter>
#include <QRegion>

namespace {

// The few scenes that reach onto the edge line may draw over it, but never
// over its corners.
QRegion fieldWithEdge()
{
    // The 48 x 48 field grown by the one-pixel edge line runs from -1 to 48 on both axes; its four
    // corner pixels are then cut out.
    QRegion region(-1, -1, 50, 50);
    for (const QPoint corner : {QPoint(-1, -1), QPoint(48, -1), QPoint(-1, 48), QPoint(48, 48)}) {
        region -= QRegion(corner.x(), corner.y(), 1, 1);
    }
    return region;
}

void paintScene(QPainter& painter, int index)
{
    // Index 1 and any index outside 0 to 19 draw nothing, leaving the field as framedCanvas
    // painted it.
    switch (index) {
    case 0: paintGalaxyScene(painter); break;
    case 1: break; // the bare field
    case 2: paintSunScene(painter); break;
    case 3: paintMeteorScene(painter); break;
    case 4: paintRingedPlanetScene(painter); break;
    case 5: paintBrownPatchesScene(painter); break;
    case 6: paintLooseClusterScene(painter); break;
    case 7: paintTeardropScene(painter); break;
    case 8: paintEdgeOnDiscScene(painter); break;
    case 9: paintStationScene(painter); break;
    case 10: paintRedDiscsScene(painter); break;
    case 11: paintDenseScatterScene(painter); break;
    case 12: paintCornerCrowdScene(painter); break;
    case 13: paintOneBrightStarScene(painter); break;
    case 14: paintCentralClusterScene(painter); break;
    case 15: paintSparseScene(painter); break;
    case 16: paintVerySparseScene(painter); break;
    case 17: paintBrightStarsScene(painter); break;
    case 18: paintEvenScatterScene(painter); break;
    case 19: paintFullScatterScene(painter); break;
    default: break;
    }
}

} // namespace

QImage paintView(int index, int scale)
{
    QImage image = framedCanvas(viewFrame, scale);
    QPainter painter(&image);
    // Scaling first and then translating puts the field's top-left pixel at (0, 0), measured in
    // picture pixels at either scale, as the scenes expect.
    painter.scale(scale, scale);
    beginSmooth(painter);
    painter.translate(frameField.topLeft());
    // Views 9 and 18 may draw on the edge line, though not on its corners. Every other view is
    // clipped to the field alone.
    const bool reachesEdge = index == 9 || index == 18;
    if (reachesEdge) {
        painter.setClipRegion(fieldWithEdge());
    } else {
        painter.setClipRect(QRect(0, 0, frameField.width(), frameField.height()));
    }
    paintScene(painter, index);
    return image;
}
