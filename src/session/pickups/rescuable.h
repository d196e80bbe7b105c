#pragma once
// rescuable: the power-up pod a destroyed enemy may leave. It homes slowly on the ship, spins,
// sparkles, keeps clear of other pods, and grants its `podtype` (0 laser shots, 1 death wave,
// 2 chain shots, 3 missile fan) when the ship touches it; the session holds the pods in
// `rescuablelist` and makes the grant.
//
// Coordinates: x, y are arena units (y down); the models stand at world (x, -y).
#include <memory>

#include "app/geometry.h"
#include "platform/random.h"
#include "session/session_lists.h"

class TMesh;
class TSprite;
class player;

class rescuable {
public:
    float orbit = static_cast<float>(platform::Rand(0, 359));  // spin angle
    float x = 0, y = 0;
    float radius = 0;  // half the homing speed
    TMesh* entity = nullptr;  // body
    TMesh* e = nullptr;       // glow ring
    TSprite* spr2 = nullptr;  // "collect" label on the tutorial stage
    rect collrect;
    int podtype = 0;
    int r = 255, g = 255, b = 0;
    int behaviour = 1;  // 1 homes on the ship; any other value: moved by its owner
    float tm = 0;       // updates done
    TSprite* spr = nullptr;  // halo
    int tutor = 0;

    // A pod at (x, |y|). A red pod (type 1) of an expert run becomes a yellow one (type 0).
    static std::shared_ptr<rescuable> Create2(float x, float y, int podtype, int expert, int tutor);

    int createent();
    // One tick towards the ship; 0.
    int Update(player& p1);
    // Sparkles: one in the pod's colour every 8 updates, one white every 4.
    int addeffects(GlShrapList& glshriplist);
    // Pushes this pod and every other one whose box overlaps it one unit apart on each axis.
    int checkselfcollisions(RescuableList& rescuablelist);
    int checkcollisions(const rect& r) const;
    int Free();
};
