#pragma once
// The ship the player flies. Once per tick it reads the controls (keyboard, keyboard and mouse,
// or a gamepad), moves its models through the scene engine, works out its aim (`Angle`) and
// whether it fires (`shooting`), and keeps a small collision box. It creates no shots: the
// session reads `Angle` and `shooting`.
//
// Coordinates: the models stand in world units (y up); the arena's y is the negated world y.
// After every Update, x and y hold the hull's world position and collrect arena coordinates.
// Aim: with mouse or keys 0 is up the screen, 90 right, 180 down, 270 left (the model's roll is
// 180 - Angle); with a gamepad 180 is up, 90 right, 0 down, 270 left (the roll is Angle); 999
// means no direction and occurs only transiently with keys only.
#include <memory>

#include "app/geometry.h"

class TMesh;
class TSprite;

class player {
public:
    float lastx = 0, lasty = 0;  // hull position at the start of the current tick
    float x = 0, y = 0;
    float Angle = 0;
    float reboundxvel = 0, reboundyvel = 0;  // knock-back set by the session, decays here
    float rrad = 0;                          // radius of the attack ring, 95 once drawn
    float palpha = 1.0f;                     // fade-in, 0..1
    int lastangle = 0;                       // last keys-only aim, truncated
    float pwrrd = 0;                         // attack energy last passed to drawring
    TMesh* entity = nullptr;                 // hull; carries the collision type and radius
    TMesh* shineent = nullptr;
    TMesh* entity2 = nullptr;                // spikes
    TSprite* spr = nullptr;                  // hidden backdrop sprite
    TMesh* e = nullptr;                      // blue glow sphere under the ship
    int leftdown = 0, rightdown = 0, updown = 0, downdown = 0;
    int allowmove = 0;  // copied from the stage every tick
    float ringtarget = 180.0f;
    float ringangle = 0;
    int canpause = 1;
    int pausering = 120;
    int allowYmovement = 1;
    float shotxvel = 0, shotyvel = 0;  // keys-only aim vector
    float xvel = 0, yvel = 0;          // arena units per tick, y down
    float gravity = 0.3f;
    int shooting = 0;
    rect collrect;
    int canmove = 0;
    int spinout = 0;
    int spin = 0;
    float Scale = 9.0f;
    float spinvel = 10.0f;
    int count = 0;

    // A new ship at arena (x, y); no models yet.
    static std::shared_ptr<player> Create(float x, float y);
    int createent();
    // One tick of control and motion; (aimx, aimy) is the aim point in world units.
    int Update(float aimx, float aimy, float unused);
    int Reset();  // the normal look after a spin-out
    int Updatecollrect();
    int Free();
    // Emits the attack ring into the caller's open additive quad batch.
    int drawring(float alpha, int energy, const float* steps);
    // The ring's outline as GL lines and glow lines.
    int drawlines();
};
