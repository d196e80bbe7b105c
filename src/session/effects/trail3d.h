#pragma once
// trail3d: a decorative 3D ribbon: a small glowing ball circling a slowly turning pivot and
// dragging a tube with a triangular cross-section whose vertex colours fade along its length.
// Drawn by the scene engine like any mesh. The owner calls createent while `ball` is none,
// update once per frame, and Free when it is torn down. The free functions build and move the
// tube.
#include <memory>

#include "platform/random.h"

class TMesh;
class TPivot;
class TEntity;

class trail3d {
public:
    int r = 0, g = 0, b = 0;  // tube colour
    int sections = 0;
    float a = -1.0f;  // phase in degrees; -1: never updated (the first update collapses the tube)
    TMesh* ball = nullptr;
    TPivot* ball_piv = nullptr;  // centre of the ball's circuit
    TPivot* ball_tar = nullptr;  // point the ball faces
    TPivot* testp1 = nullptr;    // corners of the tube's cross-section, carried by the ball
    TPivot* testp2 = nullptr;
    TPivot* testp3 = nullptr;
    float amod = platform::Rnd(-1.0f, 1.0f);
    TMesh* trail = nullptr;
    float rad = platform::Rnd(3.0f, 6.0f);
    int showball = 0;  // 1: the ball glows and the tube is hidden
    float xpos = -1000, ypos = 0, zpos = 0;
    float spd = 1.0f;
    int coltime = platform::Rand(0, 359);

    int Free();
    static std::shared_ptr<trail3d> Create(int sections, int r, int g, int b);
    int createent();
    int update();
};

// A tube of `sections` sections, every ring at the global positions of p1, p2 and p3, with
// 3 × (sections + 1) vertices and 6 × sections triangles; alpha 0.1, then 0.5, then fading.
TMesh* createtrailmesh(int sections, TEntity* p1, TEntity* p2, TEntity* p3, int r, int g, int b);
// Every ring takes the place of the one before it; the first ring goes to the pivots.
void shifttrail(TMesh* mesh, TEntity* p1, TEntity* p2, TEntity* p3);
// Every ring collapses onto the pivots (p3, p2, p1 at its first, second and third vertex).
void resettrail(TMesh* mesh, TEntity* p1, TEntity* p2, TEntity* p3);
