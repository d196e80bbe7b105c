#pragma once
// superbigheart: the boss of the 13b challenge, a harder black heart. It circles a small
// ellipse (50 across, 20 up and down) round (800, 450), beats and sways like the big heart, and
// runs five attack patterns: ring bursts (to its 400th tick), the spinning cross from the
// arena centre with aimed pairs, the wild cross, the rosette with a slow cross (600 ticks
// each), and from its 2201st tick on two counter-turning ring fans with aimed pairs until it
// is shot down. Nothing fires while time is 100 or less (skippause sets it to 60, so the
// first 40 updates are quiet). A hit shows red for one tick; isbigheart marks it for the stage.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class superbigheart : public enemybase {
public:
    float radius2 = 0;         // vertical radius of the ellipse (Create sets 20)
    float laserangle = 45;     // heading of the four-way crosses of patterns 2 and 4
    float ypos = 450;          // arena y of the ellipse's centre
    int shooting8 = 0;         // pattern 1: 1 while a burst run is on
    int attackphasetimer = 0;  // ticks in the current pattern
    int attackpattern = 1;     // 1 .. 5; 5 is kept for good
    int flash = 0;             // set by damage: the next Update shows red

    // Create(x, y, name, speed, angle, extra): speed is the degrees per tick on the ellipse.
    // The name and the extra argument are not read.
    static std::shared_ptr<superbigheart> Create(float x, float y, const std::string& name, float speed,
                                                 float angle, float extra);

    const char* className() const override { return "superbigheart"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;

private:
    void attack(const player& p1, EnemyList& enemylist);
    void ringBursts(EnemyList& enemylist);
    void aimedPair(const player& p1, EnemyList& enemylist);
    void nextPatternAfter(int ticks);
};
