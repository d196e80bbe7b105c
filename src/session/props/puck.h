#pragma once
// puck: the one ball or chaser of the puck challenges, held in the session's `puck5b`. The
// session drives it once per tick (Update, addeffects, dodgebullets), pushes it with the
// close-range attack (xvel, yvel, repeltime) and tests enemies and hair against its collrect.
// The ball (behaviour 0) falls inside the box x 540 .. 1050, y 280 .. 950 and fails on its floor;
// the chaser (behaviour 1) hunts the ship with the inertial steering, sidesteps shots and flees
// for a while after a push.
//
// Coordinates: arena x, y (y down); `yvel` is measured upwards (world y).
#include <memory>

#include "app/geometry.h"
#include "enemies/inertial_steering.h"
#include "session/session_lists.h"

class TMesh;
class TSprite;
class player;
class enemybase;

class puck {
public:
    virtual ~puck() = default;

    int behaviour = 0;  // 0 ball, 1 chaser
    float x = 0, y = 0;
    float xvel = 0, yvel = 0;
    rect collrect;
    TMesh* entity = nullptr;
    int canmove = 0;  // copied from the ship every tick
    int time = 0;
    // The chaser's flight: XS, YS, direction, acceleration (0.5 x screenScaleX), topSpeed
    // (0.7), TurnSpeed and TurnAcceleration (3.9).
    InertialSteering steering;
    float turnmax = 0;
    float maxspeed = 0.7f;
    int allowdodge = 1;  // 1: dodgebullets acts
    int repel = 0;       // 1 while fleeing
    int repeltime = 0;   // chaser: ticks of fleeing left
    TSprite* spr = nullptr;

    static std::shared_ptr<puck> Create(float x, float y);

    // Slot order.
    virtual int createent();
    virtual int Reset();
    virtual int addeffects(GlShrapList& glshriplist);
    // One tick; 1 when the ship has failed (the ball fell, or the chaser caught the ship).
    virtual int Update(player& p1);
    virtual int checkcollisions(enemybase& enemy);
    virtual int Free();
    // The chaser steps away from a shot whose box r comes within its 140 x 140 box.
    virtual int dodgebullets(const rect& r, player& p1, int powerradiusactive);

private:
    int updateBall();
    int updateChaser(const player& p1);
};
