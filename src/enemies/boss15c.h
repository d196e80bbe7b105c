#pragma once
// boss15c: the winged core, the last boss of a run (stage 15c, phase 3). A pulsing pink heart
// under the crown of seven plates (enemies/crowned_heart.h) comes down to circle (5000, 500)
// on a circle of radius 50, waits 120 ticks and then cycles eight attack patterns of 400
// ticks each (the tick that passes pattern 8 fires nothing). During patterns 1, 4 and 8 it
// throws lethal sparks. A hit shows red for one tick; isbigheart marks it for the stage.
// Arena coordinates (y down); degrees.
#include <memory>
#include <string>

#include "enemies/crowned_heart.h"
#include "enemies/enemybase.h"

class boss15c : public enemybase {
public:
    float radius2 = 0;  // vertical radius of the circle (Create sets 50)
    float ypos = 0;     // centre y of the circle: +2 a tick up to 500
    int shooting8 = 1;  // on/off state of pattern 8
    CrownedHeart crown;
    int startstuff = 0;
    int begintimer = 0;
    int beginattack = 0;
    int attackpattern = 0;  // 1..8; 9 wraps to 1
    int side = 0;           // alternates the side of patterns 4 and 5
    int flash = 0;

    // (x, y, name, speed, angle, extra): name and extra are not read.
    static std::shared_ptr<boss15c> Create(float x, float y, const std::string& name, float speed, float angle,
                                           float extra);

    const char* className() const override { return "boss15c"; }
    int Free() override;
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // sparks in patterns 1, 4, 8
    int createEnt() override;
    int gettex(const std::shared_ptr<TTexture>& tex) override;

private:
    void attack(EnemyList& enemylist, float aim);
};
