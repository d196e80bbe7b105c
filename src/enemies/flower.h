#pragma once
// The flower boss of stage 8a and its petals.
// - flower: grows from the top edge of the arena (or, made with an x other than 0, from the
//   bottom): roots, stalk, head, then eight petals; it sways and, once its last petal is full
//   grown, throws the eight one after another as homing petalshots on a volley that starts
//   when attacktimer modulo firerate is 1; each thrown petal regrows before the next volley.
//   It can neither be hit nor touch the ship before its head is full grown (tick 558).
//   200 energy, 2000 points.
// - petalshot: a shootable homing petal on the inertial chase (inertial_steering.h): straight
//   out for 30 ticks, then turning toward the ship; out of the collision tests for 10 ticks;
//   two energy, 20 points, a white trail. Never leaves by itself.
#include <array>
#include <memory>
#include <string>

#include "enemies/enemybase.h"
#include "enemies/inertial_steering.h"

class tstreak;

class flower : public enemybase {
public:
    int Position = 0;  // 0: from the top (head at arena y 350); 1: from the bottom (850)
    TMesh* ent3 = nullptr;  // the roots
    std::array<TMesh*, 8> petals{};
    std::array<float, 8> petalsize{};  // below 0 the petal is hidden
    float rootsize = 0;
    float stemsize = 0;
    float headsize = 0;
    int shotcount = 0;  // petals thrown in this volley
    int firing = 0;
    int ready = 0;      // 1 once the last petal is full grown
    int flash = 1;      // the next Update shows one red frame on the head
    int headpop = 0;    // 1 once the burst at the opening head is over

    // (x, y, name, a, b, rate): x not 0 puts it at the bottom; rate is the firerate.
    static std::shared_ptr<flower> Create(float x, float y, const std::string& name, float a, float b, float rate);

    const char* className() const override { return "flower"; }
    int Free() override;  // stalk and head, then the roots and every petal that exists
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkplayercollisions(const rect& r) override;  // 0 until the head is full grown
    int checkcollisions(const rect& r) override;        // 0 until the head is full grown
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;

private:
    void grow();
    void placeHeadAndPetals();
    void throwPetals(EnemyList& enemylist);
};

class petalshot : public inertialchaser {
public:
    int r = 0, b = 0, g = 0;  // by Create's name: "r" red, "b" blue, else white; not shown
    std::shared_ptr<tstreak> tail;
    int m = 0;

    // (x, y, colour name, speed, heading, last): last is not read.
    static std::shared_ptr<petalshot> Create(float x, float y, const std::string& colour, float speed,
                                             float direction, float last);

    const char* className() const override { return "petalshot"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkplayercollisions(const rect& r) override;  // 0 for the first 10 ticks
    int checkcollisions(const rect& r) override;        // 0 for the first 10 ticks
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int drawlines(ShrapList& shraplist) override;  // the trail
    int createEnt() override;
};
