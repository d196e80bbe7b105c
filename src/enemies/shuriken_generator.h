#pragma once
// newGenerator: the large, slow, tough craft of stage 9b that drifts towards the ship and
// releases a shuriken (or, with the count check off and gentype not 1, a grunt) every firerate
// ticks until its supply of 250 is spent, then leaves by itself. Its position follows its
// model, which tumbles 3 degrees a tick on every axis. Worth 1000; 30 energy.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class newGenerator : public enemybase {
public:
    static constexpr int kCrowd = 70;  // non-bullet enemies at which a checked generator waits

    int life = 250;            // releases left; it leaves at 0
    int gentype = 1;           // with the check off: 1 releases shurikens, anything else grunts
    int checkenemycount = 1;   // 1: releases only below kCrowd non-bullet enemies, and shurikens

    // Create(x, y, name, speed, angle, firerate): name and angle are not read.
    static std::shared_ptr<newGenerator> Create(float x, float y, const std::string& name, float speed, float angle,
                                                float firerate);

    const char* className() const override { return "newGenerator"; }
    // The release, then the step towards the ship; 1 once life is 0 or less.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // sparks every 8th tick
    int createEnt() override;
};
