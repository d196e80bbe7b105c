#pragma once
// The starry quad the title screen, the end-of-game screen and the map build their floors from:
// a 2 × 2 square in its own xy plane, painted with starsbrush, two triangles. The title and
// end-of-game screens let 50 of them drift past as a floor (even slots) and a ceiling (odd
// slots); the two differ only in the heights and in how far the tiles fade in.
class TMesh;
class TSurface;

// A new tile mesh; surf receives its one surface.
TMesh* makeStarTile(TSurface*& surf);

// Where a screen's drifting tiles run and how bright they get.
struct DriftLayout {
    float floorY;    // even slots
    float ceilingY;  // odd slots
    float alphaMax;  // the fade-in stops at this alpha
};

// A drifting tile for slot i: turned 130° about x (the ceiling also 180° about z), at a random
// x of −1300 to −700 (Rand −300..300, drawn first), its row's height and a random depth of 1 to
// 500, scaled (120, 120, 2). The caller colours it.
TMesh* makeDriftTile(TSurface*& surf, int i, const DriftLayout& layout);

// One frame of tile i at frame count timer: fades out past x −1300 (0.02 per frame while above
// 0), otherwise fades in to alphaMax; sways (pitch ±80, yaw 10 cos(3 timer + 4 i), roll
// 0.1 sin(timer + 4 i)) and drifts 0.5 per frame (floor left, ceiling right) with a bob of
// 0.3 sin(timer); once fully faded it jumps back to x −685 at a new random depth of 1 to 500.
void driftStarTile(TMesh* tile, float& alpha, int i, int timer, const DriftLayout& layout);
