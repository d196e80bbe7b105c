#pragma once
// The unarmed chasers of the tanker family, each moving its own model at the ship:
// - blobcage: a small chaser at a pulsing pace; a tumbling blob, or with the look "12c" a
//   spiked ball that faces the ship and trails exhaust. 1 energy, 10 points.
// - spinner14a: a spinning top at a steady pace that grows by 0.01 every tick without limit.
//   1 energy, 10 points.
// - bomb: a tumbling red bomb at a pulsing pace that bursts into 36 bullets when destroyed.
//   6 energy, 60 points.
// None ends by itself.
#include <memory>
#include <string>

#include "enemies/tanker_family.h"

class blobcage : public tankerfamily {
public:
    int model = 0;  // 0 the blob look, 1 the spiked look

    // At (x, y) with its top speed; the look "12c" is the spiked one, any other the blob.
    static std::shared_ptr<blobcage> Create(float x, float y, const std::string& look, float speed, float a,
                                            float b);

    const char* className() const override { return "blobcage"; }
    // The pulsing step (orbit + 2); the blob tumbles, the spiked ball keeps facing the ship.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};

class spinner14a : public tankerfamily {
public:
    int partcol = 0;  // 0 green sparks, 1 white and orange sparks

    // At (x, y) with its starting speed; look and the last two are not read.
    static std::shared_ptr<spinner14a> Create(float x, float y, const std::string& look, float speed, float a,
                                              float b);

    const char* className() const override { return "spinner14a"; }
    // time + 1, speed + 0.01, a step of speed (orbit + 8), spinning on the roll.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // on even time
    int createEnt() override;
};

class bomb : public tankerfamily {
public:
    int spawned = 0;  // 1 once the death burst has left

    // At (x, y) with its top speed; look and the last two are not read.
    static std::shared_ptr<bomb> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "bomb"; }
    // The pulsing step (orbit + 6), tumbling.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // energy -= amount; at 0 or less, once, 18 directions 21.176 degrees apart from 0, each a
    // bullet at speed 3 then one at speed 2; then 1.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // an orange spark a tick
    int createEnt() override;
};
