#pragma once
// msdbonus: a fruit token of the puck challenges, held in the session's `msdbonuslist`; worth
// 100 points when the ship touches it. The base bodies are the session's side of the contract
// only; the challenge stage's class brings the fall, the bounce and the look.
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

    virtual int createent();
    // One tick; 1 once the token has fallen out of the arena.
    virtual int Update();
    virtual int checkcollisions(const rect& r);
    virtual int Free();
};
