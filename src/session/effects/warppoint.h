#pragma once
// warppoint: one exit of a stage: a 100 × 100 trigger box with a glowing disc, five
// counter-rotating rings, six arrow pairs streaming from the arena centre (800, 600) towards
// it, 50 circling motes and, over an exit into a stage never visited, a turning question mark
// that sheds sparkles. Arena coordinates (y down); sprites and quads stand at world (x, -y).
// The stage creates, updates, tests and frees its exits; the session draws their motes and
// sparkles through the stage inside the additive quad batch (drawglparticles).
#include <array>
#include <memory>

#include "app/geometry.h"
#include "platform/random.h"
#include "session/session_lists.h"

class TEntity;
class TMesh;
class TSprite;
class player;

class warppoint {
public:
    float x = 0, y = 0;
    std::array<float, 200> entx{}, enty{};  // mote positions (world); the first 50 are used
    std::array<float, 200> entangle{}, entrad{}, entscale{}, entalpha{};
    int r = 0, g = 0, b = 0;  // display colour
    std::array<float, 300> entvel{};
    rect collrect;
    int drawparticles = 0;  // 1: motes, arrows, question mark and sparkles; 0: disc and rings only
    std::array<TSprite*, 5> ring{};
    float ringang = static_cast<float>(platform::Rand(0, 359));
    TSprite* bgspr = nullptr;
    std::array<TSprite*, 6> arrows{}, arrows2{};
    std::array<float, 6> arrowx{}, arrowy{}, arrowang{}, arrowrad{}, arrowalpha{};
    int time = 0;
    TMesh* exitstar = nullptr;
    TSprite* exitstartex = nullptr;  // label sprite; always hidden
    int drawstuff = 1;  // 0: arrows and motes hidden

    // Colour codes: (255, 0, 0) shows green, (0, 255, 0) yellow, (0, 0, 255) red;
    // (255, 255, 255) is the retry exit (black, nothing but disc and rings); others black.
    static std::shared_ptr<warppoint> Create(float x, float y, int r, int g, int b, int drawparticles);
    int setupexitstars();
    int createent();
    int Update();
    int drawglparticles(GlShrapList& glshriplist);
    int Free();
};

// The warp starfield (state in app/warp_stars.h): 300 points streaming outwards around the
// play camera while exits are open.
// Restarts every star and plays the warp sound.
int resetWarpStars();
// One drawn frame inside the additive quad batch. Mode 2 (three exits): white stars of one
// orientation that grow as they travel; other modes: coloured stars turned to their direction.
// Below mode 1 a star that leaves the screen dies instead of restarting. p1 is not used.
int drawWarpStars(float alphaFactor, int mode, const player& p1, TEntity* centre);
// Counts a 2D-pass frame and resets the 2D drawing state; fade is not used.
int updateWarpStars(float fade);
