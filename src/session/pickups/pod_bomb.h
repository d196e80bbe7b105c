#pragma once
// podBomb: the death wave of the red pod: a pulse ring that grows from the ship by 8 units a
// tick and fades, destroying what its band touches, for 63 ticks. Held in the session's
// `podbomblist`; the session tests enemies against it with checkcollisions.
//
// Coordinates: x, y are world units (y up).
#include <memory>

#include "app/geometry.h"
#include "session/session_lists.h"

class TMesh;

class podBomb {
public:
    int time = 0;
    TMesh* entity = nullptr;
    float size = 0;  // the ring's scale; its band reaches 1.8 x size from the centre
    float Alpha = 1.0f;
    float x = 0, y = 0;
    float speed = 8.0f;  // growth per tick
    int doparticles = 0;  // 1: sheds rays of sparks

    static std::shared_ptr<podBomb> Create(float x, float y);
    int createent();
    // One tick; 1 once the ring has reached its full size.
    int Update();
    // Rays of sparks on even ticks once the ring is wider than 60.
    int drawgl(GlShrapList& glshriplist);
    // 1 when the arena box r meets the band: inside the outer circle, outside the inner disc
    // (which shrinks to nothing once 1.8 x size reaches 50).
    int checkcollisions(const rect& r) const;
};
