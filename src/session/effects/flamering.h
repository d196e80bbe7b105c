#pragma once
// flamering: 36 fireballs on a circle (world coordinates; creators pass the arena centre as
// (800, -600)). The session ticks it (updatetimers) and draws it (Update) and removes it once
// both report that no flame is left.
#include <memory>

#include "session/session_lists.h"

class flameexplosion;

class flamering {
public:
    float x = 0, y = 0;
    float rad = 0;
    ObjectList<flameexplosion> exlist;
    int created = 0;

    static std::shared_ptr<flamering> Create(float x, float y, float rad);
    int updatetimers();                       // one tick; 1 once the ring is empty
    int Update(ExplosionList& explosionlist);  // one drawn frame; 1 once the ring is empty
};
