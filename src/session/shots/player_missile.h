#pragma once
// playerMissile: the homing missile. It thrusts along `Direction`, turns towards the target the
// session chooses each tick (the shorter way, with a turn rate that builds up), trails smoke,
// fizzles in its last five ticks and ends when its life runs out. Its x and y stay in world
// coordinates (y up); collrect is the arena box.
#include <memory>

#include "session/session_lists.h"
#include "session/shots/bulletbase.h"

class TMesh;
class tstreak;

class playerMissile : public bulletbase {
public:
    TMesh* entity = nullptr;
    float life;  // ticks left: 300 +- 100, drawn at construction
    float x = 0, y = 0;
    float XS = 0, YS = 0;  // velocity, world units per tick
    float Direction = 0;   // heading, degrees counter-clockwise from world +x, 0..360
    float TurnSpeed = 0;
    std::shared_ptr<tstreak> trail;
    int time = 0;  // steering starts once it is above 0
    float Acceleration = 0.5f;
    float TopSpeed = 10.0f;
    float TurnAcceleration = 3.75f;
    float TurnMax = 15.0f;
    float mscl = 12.0f;

    playerMissile();

    // checkbordercollisions 1 makes the short-lived, faster missile of the missile pick-up.
    static std::shared_ptr<playerMissile> Create(float x, float y, float Direction, int time,
                                                 int checkbordercollisions);

    float getentityx() override;
    float getentityy() override;
    TEntity* getentity() override;
    int createent();
    // One tick towards the world point (tx, ty); fizzle sparks go to `effects`. 1 when finished.
    int Update(int tx, int ty, GlShrapList& effects);
    int drawstreak();
};
