#pragma once
// glshrap: the glow piece behind almost every spark, flash, flame and puff: a quad cut from the
// particle atlas, moved once per logic tick (updateTimers) and emitted once per drawn frame
// (Update) into the open additive quad batch, or the alpha batch for `isblood` pieces. Three
// kinds extend it: the animated fireball `flameexplosion`, and the invisible emitters
// `bigexplosion` and `bossexplosion` that keep adding explosions for a while.
//
// Coordinates: a piece holds world coordinates (x right, y up) and a depth z; the two emitters
// hold arena coordinates (y down), like the explosions they add. Creators adjust the public
// switches right after Create and append the piece to the session's `glshriplist`; a piece
// that reports 1 is removed by its owner.
#include <memory>

#include "platform/random.h"
#include "session/session_lists.h"

class player;

class glshrap {
public:
    virtual ~glshrap() = default;

    int time = 0;
    int checkcol = 0;  // 1: lethal to the ship (the session tests it every drawn frame)
    int collsize = 0;  // hit-box kind, see checkcollisions
    float x = 0, y = 0, z = 0;
    float Angle = 0;   // heading in degrees; also turns the quad
    float radius = 0;  // distance moved in the last tick
    float speed = static_cast<float>(platform::Rand(3, 5));
    float Alpha = 1.0f;
    float scale = 0;
    float r = 0, g = 0, b = 0;
    float speedmod = 0.3f;  // exactly 0.1 or 0.2 also select a quad shape
    int rot = platform::Rand(0, 358);
    int blnd = 3;
    int moving = 1;
    float texoffsetx = 0, texoffsety = 0;
    float texwidth = 0.2f, texheight = 0.2f;
    int positioned = 0;
    int grow = 0;
    float oldx = 0, oldy = 0;  // spawn point
    float zmod = 0;
    float growmod = 0.1f;
    int shrink = 0;  // 1: scale shrinks by growmod, alpha held at 0.5, ends when scale < 0
    int behavoiur = 1;
    int rotating = 0;
    int isbossex = 0;
    int isblood = 0;
    int constantalpha = 0;
    int constantspeed = 0;
    int boundscheck5a = 0;
    int isbigex = 0;
    float alphamod = 0.05f;
    int locked = 0;
    int blown = 0;

    // speed becomes a random value in [speed - 2, speed).
    static std::shared_ptr<glshrap> Create(float x, float y, float angle, float r, float g, float b, float scale,
                                           float speed, float texoffsetx, float texoffsety);
    // One logic tick; 1 when the piece is finished.
    virtual int updateTimers();
    // One drawn frame: emits the quad; 1 when finished (the plain piece never is).
    virtual int Update(ExplosionList& explosionlist);
    virtual int Free();
    virtual int getEntity();
    // 1 when the piece touches the ship's collrect (a 20 × 20 box in arena orientation).
    virtual int checkcollisions(const player& p1);

protected:
    void setCell(float u, float v) {
        texoffsetx = u;
        texoffsety = v;
    }
};

// An animated fireball that stays where it was made. Mode 0: size 170; any other mode: twice
// the size argument, and shrinking by 1/66.67 of that per tick unless the mode is 2.
class flameexplosion : public glshrap {
public:
    float size = 200;
    float sizemod = 0;
    int shrink = 0;  // the flame's own flag, apart from glshrap::shrink
    int index = 0;   // ticks
    int index2 = 0;  // animation frame, one per two ticks
    float Alpha = 0.8f;
    float r = 255, g = 255, b = 255;
    float texwidth = 0.196f, texheight = 0.196f;
    float rsize = 0;  // ring radius
    float ralpha = 1.0f;
    float rsizemod = platform::Rnd(4.0f, 8.0f);
    int doring = 0;
    int domain = 1;  // 1: the fireball is drawn
    int played = 0;

    // Reads x, y, mode (the angle slot) and size (the scale slot); the rest is ignored.
    static std::shared_ptr<flameexplosion> Create(float x, float y, float mode, float r, float g, float b,
                                                  float size, float speed, float texoffsetx, float texoffsety);
    int updateTimers() override;
    int Update(ExplosionList& explosionlist) override;
};

// An invisible emitter at arena (x, y) that adds three explosions over 20 frames. Reads x, y
// and size (the scale slot).
class bigexplosion : public glshrap {
public:
    float size = 70;

    static std::shared_ptr<bigexplosion> Create(float x, float y, float angle, float r, float g, float b,
                                                float size, float speed, float texoffsetx, float texoffsety);
    int Update(ExplosionList& explosionlist) override;
};

// An invisible emitter at arena (x, y) that adds an explosion every frame for 120 frames.
class bossexplosion : public glshrap {
public:
    int time = 0;  // its own frame counter

    static std::shared_ptr<bossexplosion> Create(float x, float y, float angle, float r, float g, float b,
                                                 float scale, float speed, float texoffsetx, float texoffsety);
    int Update(ExplosionList& explosionlist) override;
};
