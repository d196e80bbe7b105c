#pragma once
// puck: the one ball or chaser of the puck challenges, held in the session's `puck5b`. The
// session drives it once per tick (Update, addeffects, dodgebullets), pushes it with the
// close-range attack (xvel, yvel, repeltime) and tests enemies and hair against its collrect.
// The base bodies below are the session's side of the contract only; the challenge stage's
// class brings the motion and the look.
//
// Coordinates: arena x, y (y down); `yvel` is measured upwards (world y).
#include <memory>

#include "app/geometry.h"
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
    int repeltime = 0;  // chaser: ticks of fleeing left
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
    virtual int dodgebullets(const rect& r, player& p1, int powerradiusactive);
};
