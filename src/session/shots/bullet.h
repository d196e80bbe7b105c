#pragma once
// bullet: the player's ordinary shot, in its normal, laser and chain kinds. It flies 15 units a
// tick along its heading for 90 ticks (a laser starts older and lives 87), ends on an arena
// wall, and a shot made with cansplit splits once after 150 units into two half-damage shots
// 3 degrees to either side. The session keeps it in bulletlist and tests it against enemies.
//
// Coordinates: Create takes the world position (y up); from its first tick on x and y hold the
// arena position (y down), as does collrect.
#include <memory>

#include "session/session_lists.h"
#include "session/shots/bulletbase.h"

class TSprite;

class bullet : public bulletbase {
public:
    float x = 0, y = 0;
    float oldX = 0, oldy = 0;  // creation position
    float Angle = 0;           // heading in degrees
    float radius = 0;          // distance flown
    TSprite* entity = nullptr;
    int split = 0;             // 1 once split
    int life = 1;              // tick counter; the shot ends once it passes 90
    int lasers = 0;            // kind: 0 normal, 1 laser, 2 chain
    int cansplit = 0;
    float lastx = 0, lasty = 0;  // position at the start of the tick

    static std::shared_ptr<bullet> Create(float x, float y, float Angle, int lasers, int cansplit);

    float getentityx() override;
    float getentityy() override;
    TEntity* getentity() override;
    int Free();
    int createent();
    // One tick ("do"; the name is taken by the language). A split appends the new shot to
    // `list`. 1 when the shot has ended.
    int Do(BulletList& list);
};
