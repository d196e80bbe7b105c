#pragma once
// pig: the creature of a pig challenge, held in the session's `piglist`; the ship collects it
// by touching it. A tumbling pig model that stands still or circles its starting point
// (radius 40, a lap every 180 ticks), sparkling, with an arrival burst on its first tick.
//
// Coordinates: arena units (y down).
#include <memory>

#include "app/geometry.h"
#include "platform/random.h"
#include "session/session_lists.h"

class TMesh;

class pig {
public:
    virtual ~pig() = default;

    float x = 0, y = 0;
    float time = 0;
    TMesh* entity = nullptr;
    rect collrect;  // 60 x 60 around the pig
    int angle = platform::Rand(0, 359);
    int moving = 0;  // 1: it circles (oldx, oldy)
    float oldx = 0, oldy = 0;

    static std::shared_ptr<pig> Create(float x, float y, int moving);

    // Slot order.
    virtual int addeffects(GlShrapList& glshriplist);
    virtual int createent();
    virtual int Update();
    virtual int checkcollisions(const rect& r);
    virtual int Free();
};
