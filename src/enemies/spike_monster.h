#pragma once
// The big spiked wheel of stage 8c and the mines it lays.
//  - spikesmonster11b: an invulnerable spinning wheel on the inertial chase (turn build-up 0.5
//    a tick, at most 6; thrust 0.5 x screenScaleX on the first tick, 0.2 x after; speed cap the
//    Create speed on the first tick, twice it after). While its 70 x 70 box touches the play box
//    (396, 192, 786, 808) it lays a dropmine every 5 own ticks and fires four straight bullets
//    every 4. With givehat set (the challenge) it wears a bowler hat, releases a grunt every 10
//    ticks wherever it is, and fires eight bullets flying round circles every 4 in the box.
//    Its Update never ends it: the stage removes it.
//  - dropmine: a shootable enemy bullet (3 energy, 30 points) that sits, pulses and turns, arms
//    with a sound on its 40th update and bursts into four sparks on its 140th.
#include <memory>
#include <string>

#include "enemies/inertial_steering.h"

class TMesh;

class spikesmonster11b : public inertialchaser {
public:
    int givehat = 0;       // 1: the challenge's pattern and the hat
    TMesh* hat = nullptr;  // made only when givehat was 1 at createEnt

    // The play box the mines and bullets need the wheel's box to touch (arena x, y, w, h).
    static constexpr rect kPlayBox{396, 192, 786, 808};

    static std::shared_ptr<spikesmonster11b> Create(float x, float y, const std::string& name, float speed,
                                                    float heading, float a5);

    const char* className() const override { return "spikesmonster11b"; }
    int createEnt() override;
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;        // none while its own time <= 10
    int checkplayercollisions(const rect& r) override;  // none while its own time <= 10
    int nudge() override;                               // the knock-back is off
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int Free() override;  // the base Free, then the hat

    bool insidePlayBox() const;

private:
    void steer(const player& p1);
    void pose();
    void attack(EnemyList& enemylist);
};

class dropmine : public enemybase {
public:
    float scale = 0;  // pulse added to the entity's scale

    static std::shared_ptr<dropmine> Create(float x, float y, const std::string& name, float speed, float angle,
                                            float a6);

    const char* className() const override { return "dropmine"; }
    int createEnt() override;
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
};
