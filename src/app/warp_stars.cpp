/*
 * Defines the starfield arrays of 300 entries each. createWarpStars zeroes the alive flags and all
 * twelve float arrays, empties the list and resets the counter, so a new per-star array needs
 * adding both to these definitions and to its loop.
 */
#include "app/warp_stars.h"

std::array<int, kWarpStarCount> warpstaralive{};
WarpStarFloats warpstarx{}, warpstary{}, warpstardist{}, warpstarangle{};
WarpStarFloats warpstarred{}, warpstargreen{}, warpstarblue{};
WarpStarFloats warpstarrand1{}, warpstarrand2{}, warpstarrand3{};
WarpStarFloats warpstarspeed{}, warpstaralpha{};
platform::List<int> warpstarlist;
int warpstarcounter = 0;

void createWarpStars() {
    warpstaralive.fill(0);
    for (WarpStarFloats* a : {&warpstarx, &warpstary, &warpstardist, &warpstarangle, &warpstarred, &warpstargreen,
                              &warpstarblue, &warpstarrand1, &warpstarrand2, &warpstarrand3, &warpstarspeed,
                              &warpstaralpha}) {
        a->fill(0.0f);
    }
    warpstarlist.clear();
    warpstarcounter = 0;
}
