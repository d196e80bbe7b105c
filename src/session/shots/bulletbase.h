#pragma once
// bulletbase: what the player's shots and homing missiles share, so that a stage can test any
// of them against its own shootable objects (borderbase::checkshootables).
#include "app/geometry.h"

class TEntity;

class bulletbase {
public:
    virtual ~bulletbase() = default;

    float damage = 0;  // the shot's damage value; stages may read it
    rect collrect;     // arena box

    virtual float getentityx() = 0;  // world x of the entity, 0 without one
    virtual float getentityy() = 0;  // world y
    virtual TEntity* getentity() = 0;
};
