#pragma once
// The armed members of the tanker family: they home on the ship at the family's pulsing pace
// with two flapping wing models and shoot while they live. Neither ends by itself.
// wingzapper13c: a pair of scissoring blades; after a quiet spell five fans of four bullets
// round the ship's bearing, 8 ticks apart. bird: two wings that each take the pulsing move and
// slide along the arena border; every 20 ticks two shots out of its sides that curve back.
#include <memory>
#include <string>

#include "enemies/tanker_family.h"

class wingzapper13c : public tankerfamily {
public:
    // At (x, y) with its top speed; look and the last two are not read.
    static std::shared_ptr<wingzapper13c> Create(float x, float y, const std::string& look, float speed, float a,
                                                 float b);

    const char* className() const override { return "wingzapper13c"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // an orange and a white spark a tick
    int createEnt() override;  // the two blades, one mirrored
};

class bird : public tankerfamily {
public:
    // At (x, y) with its top speed; m is 1 for a non-empty look (not read); the last two are not read.
    static std::shared_ptr<bird> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "bird"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // an orange and a white spark a tick
    int createEnt() override;  // two wings of collision type 1
};
