#pragma once
// An enemy whose behaviour a test scripts. It records every slot the session calls, in order
// (in `calls`, and in a journal shared by several enemies when one is given), runs the base
// body of each, and returns from Update, damage and checkautokill what the test says.
// createEnt makes a cube as its model unless `makeModel` is false.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "enemies/enemybase.h"

namespace testsupport {

class TestEnemy : public enemybase {
public:
    std::string name = "testenemy";  // className()
    bool makeModel = true;
    int updateResult = 0;            // Update returns this unless onUpdate is set
    std::function<int(TestEnemy&, player&, EnemyList&)> onUpdate;
    std::function<int(TestEnemy&)> onCheckautokill;  // else the base rule
    std::vector<std::string> calls;
    std::vector<std::string>* journal = nullptr;  // "name:slot" entries, shared by a test

    // A test enemy at arena (x, y) with a box of the given size centred on it.
    static std::shared_ptr<TestEnemy> Create(float x, float y, float box = 20);

    int count(const std::string& slot) const;

    const char* className() const override { return name.c_str(); }

    int Free() override;
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int setoriginalenergy() override;
    int checkselfcollisions(EnemyList& enemylist) override;
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int keepinbounds() override;
    int nudge() override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
    int skippause() override;
    int gettex(const std::shared_ptr<TTexture>& tex) override;
    int checkautokill() override;
    int repelCRA(player& p1, int powerradiusactive) override;
    int redplayerattack(GlShrapList& glshriplist, GlSpriteList& glspritelist) override;
    int checkbullets(BulletList& bulletlist, MissileList& missilelist) override;

private:
    void note(const char* slot);
};

}  // namespace testsupport
