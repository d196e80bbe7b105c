#pragma once
// tanker: a winged carrier that drifts at the ship at a pulsing pace and fires nothing while it
// lives; shot down, it leaves a bulletemitter where it died, aimed along its last heading.
// bulletemitter: an invisible, untouchable firing point that sends five fans of five bullets,
// one every 10 ticks, and then ends.
#include <memory>
#include <string>

#include "enemies/enemybase.h"
#include "enemies/tanker_family.h"

class tanker : public tankerfamily {
public:
    TMesh* e2 = nullptr;  // the second wing (e is the first)

    // At (x, y) with its top speed; look and the last two are not read.
    static std::shared_ptr<tanker> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "tanker"; }
    int Free() override;  // the base Free, then the second wing
    // The pulsing step (orbit + 2) of its hidden body, the wings flapping on it; always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // energy -= amount; at 0 or less it leaves a bulletemitter along Angle and gives 1.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a white spark a tick
    int createEnt() override;  // the hidden body and the two wings
};

class bulletemitter : public enemybase {
public:
    // At (x, y) aimed along angle; look, speed and the last argument are not used.
    static std::shared_ptr<bulletemitter> Create(float x, float y, const std::string& look, float speed, float angle,
                                                 float unused);

    const char* className() const override { return "bulletemitter"; }
    // At time 10, 20 .. 50 a fan of five bullets 15 degrees apart round Angle, at speed
    // time / 20 + 2 (2, 3, 3, 4, 4); 1 from time 50.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;  // 0: shots pass through
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;  // 0
    int skippause() override;  // nothing: its count starts at 0
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a fiery spark a tick
    int createEnt() override;  // a hidden cube; time 0
};
