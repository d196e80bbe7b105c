#pragma once
// enemymissile: the rival ship's homing missile. It flies straight along its launch heading
// for its first 59 updates, speeding up to its launch speed while its turn rate already grows,
// then homes on the ship at up to twice that speed, turning at most 12 degrees a tick, with a
// red light streak behind it. One shot kills it; it leaves through the session's border test.
#include <memory>
#include <string>

#include "enemies/inertial_steering.h"
#include "session/effects/tstreak.h"

class enemymissile : public inertialchaser {
public:
    std::shared_ptr<tstreak> trail;  // red, 4 wide

    // (x, y, name, speed, direction, extra): name and extra are not read.
    static std::shared_ptr<enemymissile> Create(float x, float y, const std::string& name, float speed,
                                                float direction, float extra);

    const char* className() const override { return "enemymissile"; }
    // time + 1, the straight launch then the homing flight, the pose, the box and the streak;
    // always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // nothing
    int drawlines(ShrapList& shraplist) override;                             // the streak
    int createEnt() override;  // the rocket model, full-bright, metaltex2tex
};
