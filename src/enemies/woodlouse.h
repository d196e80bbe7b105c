#pragma once
// woodlouse: the segmented crawler of stage 8a. A head on the inertial chase
// (enemies/inertial_steering.h) in the kernel's own step order with a turn acceleration of 6.8,
// three times its Create speed and a wiggle of 5 sin(spin) after the wrap, followed by a chain
// of body links ending in a tail piece (enemies/segment_chain.h). Energy equals its link count
// and every surviving hit cuts as many links off the end. 100 points; it ignores
// levelEnemyFactor and never ends by itself. It counts the base `time` in addeffects.
#include <memory>
#include <string>

#include "enemies/inertial_steering.h"
#include "enemies/segment_chain.h"

class woodlouse : public inertialchaser {
public:
    SegmentChain body;  // tail, segs, totalsegs

    // Create(x, y, name, speed, direction, segments): segments links (at most 50) and energy.
    static std::shared_ptr<woodlouse> Create(float x, float y, const std::string& name, float speed,
                                             float direction, float segments);

    const char* className() const override { return "woodlouse"; }
    int Free() override;
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int nudge() override;  // 7 units back against the heading
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a green puff every second tick
    int createEnt() override;
};
