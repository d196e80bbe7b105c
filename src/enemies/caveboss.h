#pragma once
// caveboss: the boss of the final stage's challenge. A pulsing pink heart under the crown of
// seven plates (enemies/crowned_heart.h) with two glowing orbs beside it. It comes down to
// hover round (5000, 350) on a circle of radius 30, and 120 ticks later starts its attack:
// patterns 1 to 8 for 1200 ticks each, then pattern 9 for good (caveboss_patterns.cpp). Each
// pattern also says how the orbs move: beside the boss, swapping sides with a rest between, or
// circling (5000, 350). A hit shows red for one tick; isbigheart marks it for the stage.
// Arena coordinates (y down); degrees.
#include <array>
#include <memory>
#include <string>

#include "enemies/crowned_heart.h"
#include "enemies/enemybase.h"

class caveboss : public enemybase {
public:
    float radius2 = 0;  // vertical radius of the hover circle (Create sets 30)
    float ypos = 0;     // centre y of the hover circle: +2 a tick up to 350
    int orbpausetime = 0;
    int mainpattern = 0;
    int pattern1 = 1;
    int patterncount = 0;
    int pausepattern = 0;
    int missbulletcount = 0;
    int dotargets1 = 0;
    CrownedHeart crown;
    int orbshoot = 1;
    int startstuff = 0;
    int begintimer = 0;
    int beginattack = 0;
    int attackpattern = 0;
    int flash = 0;
    std::array<TMesh*, 2> Orbs{};
    std::array<float, 2> orbx{}, orby{};
    std::array<float, 2> orbangle{};
    std::array<float, 2> orbradius{};
    std::array<float, 2> orbtargetx{}, orbtargety{};
    std::array<float, 2> orbDX{}, orbdy{};
    int orbaction = 0;  // 0 beside the boss, 1 swapping sides, 2 circling

    // (x, y, name, speed, angle, extra): name and extra are not read.
    static std::shared_ptr<caveboss> Create(float x, float y, const std::string& name, float speed, float angle,
                                            float extra);

    const char* className() const override { return "caveboss"; }
    int Free() override;
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // orange glows at the orbs
    int createEnt() override;
    int gettex(const std::shared_ptr<TTexture>& tex) override;

    // The orb's arena point (the centre of its small circle) and world position of its model.
    std::array<float, 2> orbWorld(int k) const;

    // The attack of the current pattern (caveboss_patterns.cpp); px, py the ship's arena point.
    void attack(EnemyList& enemylist, float px, float py);

private:
    void moveOrbs();
    void patternOne(EnemyList& enemylist);
    void patternTwo(EnemyList& enemylist);
    void patternThree(EnemyList& enemylist);
    void patternFour(EnemyList& enemylist);
    void patternFive(EnemyList& enemylist);
    void patternSix(EnemyList& enemylist);
    void patternSeven(EnemyList& enemylist);
    void patternEight(EnemyList& enemylist, float px, float py);
    void patternNine(EnemyList& enemylist, float px, float py);
};
