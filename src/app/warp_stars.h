#pragma once
// The warp starfield's state, shown behind open exits: 300 stars, each with its alive flag,
// drawn position, distance travelled, direction, colour, speed and alpha.
#include <array>

#include "platform/list.h"

inline constexpr int kWarpStarCount = 300;

using WarpStarFloats = std::array<float, kWarpStarCount>;

extern std::array<int, kWarpStarCount> warpstaralive;
extern WarpStarFloats warpstarx, warpstary, warpstardist, warpstarangle;
extern WarpStarFloats warpstarred, warpstargreen, warpstarblue;
extern WarpStarFloats warpstarrand1, warpstarrand2, warpstarrand3;
extern WarpStarFloats warpstarspeed, warpstaralpha;
// Emptied with the starfield and never filled.
extern platform::List<int> warpstarlist;
// Frames counted by the 2D pass since the starfield was last restarted.
extern int warpstarcounter;

// Every array all 0, the counter 0 and the list empty.
void createWarpStars();
