#pragma once
// The starry quad the title screen and the map build their floors from: a 2 × 2 square in its
// own xy plane, painted with starsbrush, two triangles.
class TMesh;
class TSurface;

// A new tile mesh; surf receives its one surface.
TMesh* makeStarTile(TSurface*& surf);
