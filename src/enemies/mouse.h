#pragma once
// mouse: the small chaser of "You Are The Cheese!" (level3b). Its model moves as a collision
// object of type 1, so the stage's walls (type 2) stop it, and it leaves a short yellow light
// trail. Most mice wander towards the ship on a jittery heading; a direct-chase mouse
// (nowobble 1, the challenge's) heads straight for it. One hit kills it; it fires nothing.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class tstreak;

class mouse : public enemybase {
public:
    int behaviour = 1;  // reserved
    // The rocking phase of the model in degrees, +6 a tick. The mouse's own: it hides
    // enemybase::orbit, which stays as it is.
    float orbit = 0;
    std::shared_ptr<tstreak> trail;  // yellow, its last 10 points
    int nowobble = 0;                // 0: wandering chase; 1: direct chase
    int m = 0;                       // reserved

    // Create(x, y, look, speed, a4, a5): look, a4 and a5 are not read.
    static std::shared_ptr<mouse> Create(float x, float y, const std::string& look, float speed, float a4, float a5);

    const char* className() const override { return "mouse"; }
    // Wandering: the stored position steps along the heading and is never read back from the
    // model, so against a wall it runs on while the model stays. Direct chase: the stored
    // position follows the model. Always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // A brown burst of size 8 at the stored position.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
    int drawlines(ShrapList& shraplist) override;  // the trail
};
