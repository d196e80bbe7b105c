/*
 * Builds the starry quad and moves the drifting floor and ceiling tiles that the title and
 * end-of-game screens share. makeDriftTile places a tile once; driftStarTile is then called for it
 * every frame with the same slot i and layout, and keeps the tile's fade state in the caller's
 * alpha.
 */
#include "menu/star_tile.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "engine3d/commands.h"
#include "platform/random.h"

namespace {

constexpr float kStarTileSceneX = -1000;
constexpr float kTileFadeOutX = -1300;
constexpr float kTileReturnX = -685;
constexpr float kTileAlphaStep = 0.02f;

// Even slots are the floor and odd slots the ceiling. Placement and recycling both go through
// here, so a tile always returns to its own row.
float rowY(int i, const DriftLayout& layout) { return i % 2 == 0 ? layout.floorY : layout.ceilingY; }

}  // namespace

TMesh* makeStarTile(TSurface*& surf) {
    TMesh* mesh = CreateMesh();
    surf = CreateSurface(mesh, starsbrush);
    // The corners are at ±1, with v 0 at y +1 so the texture stands upright. The two triangles
    // share the edge between vertices 1 and 2.
    AddVertex(surf, -1, -1, 0, 0, 1);
    AddVertex(surf, -1, 1, 0, 0, 0);
    AddVertex(surf, 1, -1, 0, 1, 1);
    AddVertex(surf, 1, 1, 0, 1, 0);
    AddTriangle(surf, 0, 1, 2);
    AddTriangle(surf, 1, 3, 2);
    return mesh;
}

TMesh* makeDriftTile(TSurface*& surf, int i, const DriftLayout& layout) {
    TMesh* tile = makeStarTile(surf);
    RotateEntity(tile, 130, 0, i % 2 == 0 ? 0.0f : 180.0f);
    const float x = kStarTileSceneX + static_cast<float>(platform::Rand(-300, 300));
    PositionEntity(tile, x, rowY(i, layout), static_cast<float>(platform::Rand(1, 500)));
    ScaleEntity(tile, 120, 120, 2);
    return tile;
}

void driftStarTile(TMesh* tile, float& alpha, int i, int timer, const DriftLayout& layout) {
    // Alpha moves in whole steps of 0.02, so it can pass alphaMax or fall below 0 by part of a
    // step. The reset below fires on the first frame the alpha reaches 0 or less.
    if (EntityX(tile, 1) < kTileFadeOutX) {
        if (alpha > 0) alpha -= kTileAlphaStep;
    } else if (alpha < layout.alphaMax) {
        alpha += kTileAlphaStep;
    }
    const float t = static_cast<float>(timer);
    const float fi = static_cast<float>(i);
    const float yaw = 10 * cosDeg(3 * t + 4 * fi);
    const float roll = 0.1f * sinDeg(4 * fi + t);
    if (i % 2 == 0) {
        RotateEntity(tile, 80, yaw, roll);
        MoveEntity(tile, -0.5f, 0.3f * sinDeg(t), 0);
    } else {
        RotateEntity(tile, -80, yaw, roll + 180);
        MoveEntity(tile, 0.5f, 0.3f * sinDeg(t), 0);
    }
    EntityAlpha(tile, alpha);
    // x −685 lies right of the −1300 fade line, so on the frames after the jump the tile fades
    // back in.
    if (alpha <= 0) PositionEntity(tile, kTileReturnX, rowY(i, layout), static_cast<float>(platform::Rand(1, 500)));
    UpdateNormals(tile);
}
