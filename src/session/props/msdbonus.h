#pragma once
// msdbonus: a fruit token of the puck challenges, held in the session's `msdbonuslist`; worth
// 100 points when the ship touches it. A falling token drops inside the walls x 540 .. 1050,
// bounces once when it reaches y 950 and is gone below y 1000; its model (one of ten, by
// `bonustype`) spins and pulses.
//
// Coordinates: arena units (y down).
#include <memory>

#include "app/geometry.h"
#include "platform/random.h"

class TMesh;

class msdbonus {
public:
    virtual ~msdbonus() = default;

    float x = 0, y = 0;
    TMesh* entity = nullptr;
    float rot = static_cast<float>(platform::Rand(0, 359));
    float xvel = 0, yvel = 0;
    int bonustype = 0;  // 0..9
    rect collrect;
    int bounced = 0;
    int moving = 0;  // 1: it falls

    static std::shared_ptr<msdbonus> Create(float x, float y, int bonustype, int moving);

    // Notes "spawned" on the debug log and builds the model of its kind.
    virtual int createent();
    // One tick; 1 once the token has fallen out of the arena.
    virtual int Update();
    virtual int checkcollisions(const rect& r);
    virtual int Free();
};
