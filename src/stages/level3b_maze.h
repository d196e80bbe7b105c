#pragma once
// The maze of the "Cheesy Chase!" challenge (level3b): glowing walls inside a ring of radius
// 450 round the arena centre. Fixed walls, two wheels whose arms turn, two pistons across a
// corridor and two crushing gates, all driven by one angle (the stage's armrot). One list of
// segments serves the drawing, the ship test and the mouse test; the cheese zone beside the
// ship's start ends the challenge when a mouse enters it.
//
// Walls are built in arena units (x right, y down) and handed out in world coordinates
// (x, -y), the frame of the drawing and of the entity positions the tests take.
#include <span>
#include <vector>

#include "stages/segment_walls.h"

namespace level3bmaze {

inline constexpr float kRingRadius = 450;
inline constexpr float kCentreX = 800, kCentreY = 600;  // arena
inline constexpr float kCheeseX = 600, kCheeseY = 270, kCheeseRadius = 50;  // arena
inline constexpr float kWallReach = 3;  // a ship or mouse this near a wall touches it

// The 72 segments of the ring, world.
std::span<const WallSegment> ring();

// The 33 walls in table order for the arm angle a (degrees), world, as segments into out
// (emptied first). Wall 7 runs from radius 100 to radius 150 round wheel A, the reach it kills
// to, and is drawn to the same reach.
void buildWalls(float a, std::vector<WallSegment>& out);

// The opening of each crushing gate between its bars for arm angle a: 50 - 60 sin(2a); 0 or
// less is shut.
float gateOpening(float a);

// 1 when the arena point lies strictly inside the cheese zone.
int inCheeseZone(float x, float y);

// 1 when the arena point lies strictly inside the ring.
int insideRing(float x, float y);

// Draws the ring (a red glow, then a white core) and then the walls (the same two passes).
void drawMaze(std::span<const WallSegment> walls);

}  // namespace level3bmaze
