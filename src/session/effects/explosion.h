#pragma once
// explosion: a short-lived emitter at an arena point (y down) that throws a flash, a shock ring
// and bursts of sparks into the glow-piece list for 10 ticks (3 for a small one). Kept in the
// session's `explosionlist`; Update runs once per logic tick and a result of 1 ends it.
#include <memory>

#include "session/session_lists.h"

class explosion {
public:
    float x = 0, y = 0;
    int mini = 0;  // 1: a small explosion
    float size = 0;
    float r = 0, g = 0, b = 0;  // spark colour
    int time = 0;
    int done = 0;
    int doring = 1;  // 1: a shock ring on the first update
    float angle = 0, speed = 0;  // drift given by the attack blast
    int blown = 0;

    // count and the two last floats are accepted and not used. Colour (255, 255, 255) exactly
    // becomes orange (1, 0.4, 0.1).
    static std::shared_ptr<explosion> Create(float x, float y, float r, float g, float b, int count, float size,
                                             int mini, float unused1, float unused2);
    int Update(GlShrapList& glshriplist);
};
