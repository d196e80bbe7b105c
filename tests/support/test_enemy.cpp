/*
 * Every overridden slot first appends its name to the log and then runs the enemybase body, with
 * three exceptions. Update returns the test's hook result or updateResult instead of the base
 * body. createEnt makes only the optional cube. checkautokill runs the base rule only when no hook
 * is set. The log is the `calls` vector, plus the optional shared journal.
 */
#include "test_enemy.h"

#include <algorithm>

#include "engine3d/commands.h"

namespace testsupport {

std::shared_ptr<TestEnemy> TestEnemy::Create(float x, float y, float box) {
    auto enemy = std::make_shared<TestEnemy>();
    enemy->x = x;
    enemy->y = y;
    // The box is centred on the point: a box of 20 at (100, 50) gives a rect at (90, 40) that is
    // 20 by 20.
    enemy->collrect = rect::Create(x - box / 2, y - box / 2, box, box);
    return enemy;
}

int TestEnemy::count(const std::string& slot) const {
    // Exact matches only. After three ticks, count("Update") is 3.
    return static_cast<int>(std::count(calls.begin(), calls.end(), slot));
}

void TestEnemy::note(const char* slot) {
    calls.emplace_back(slot);
    // Entries such as "a:Update" let a test read the order of calls across several enemies.
    if (journal != nullptr) journal->push_back(name + ":" + slot);
}

int TestEnemy::Free() {
    note("Free");
    return enemybase::Free();
}

int TestEnemy::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    note("Update");
    // onUpdate takes precedence over updateResult when it is set.
    return onUpdate ? onUpdate(*this, p1, enemylist) : updateResult;
}

int TestEnemy::setoriginalenergy() {
    note("setoriginalenergy");
    return enemybase::setoriginalenergy();
}

int TestEnemy::checkselfcollisions(EnemyList& enemylist) {
    note("checkselfcollisions");
    return enemybase::checkselfcollisions(enemylist);
}

int TestEnemy::damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) {
    note("damage");
    return enemybase::damage(amount, shraplist, enemylist, glshriplist);
}

int TestEnemy::keepinbounds() {
    note("keepinbounds");
    return enemybase::keepinbounds();
}

int TestEnemy::nudge() {
    note("nudge");
    return enemybase::nudge();
}

int TestEnemy::makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) {
    note("makeExplosions");
    return enemybase::makeExplosions(explosionlist, shraplist, glshriplist);
}

int TestEnemy::addeffects(ShrapList& shraplist, GlShrapList& glshriplist) {
    note("addeffects");
    return enemybase::addeffects(shraplist, glshriplist);
}

int TestEnemy::createEnt() {
    note("createEnt");
    if (makeModel) {
        entity = CreateCube();
        // The cube is placed at x and the negated y.
        PositionEntity(entity, x, -y, 0);
    }
    // The base createEnt is not run, and 0 is returned whether or not a model was made.
    return 0;
}

int TestEnemy::skippause() {
    note("skippause");
    return enemybase::skippause();
}

int TestEnemy::gettex(const std::shared_ptr<TTexture>& tex) {
    note("gettex");
    return enemybase::gettex(tex);
}

int TestEnemy::checkautokill() {
    note("checkautokill");
    // The hook replaces the base rule entirely rather than adding to it.
    return onCheckautokill ? onCheckautokill(*this) : enemybase::checkautokill();
}

int TestEnemy::repelCRA(player& p1, int powerradiusactive) {
    note("repelCRA");
    return enemybase::repelCRA(p1, powerradiusactive);
}

int TestEnemy::redplayerattack(GlShrapList& glshriplist, GlSpriteList& glspritelist) {
    note("redplayerattack");
    return enemybase::redplayerattack(glshriplist, glspritelist);
}

int TestEnemy::checkbullets(BulletList& bulletlist, MissileList& missilelist) {
    note("checkbullets");
    return enemybase::checkbullets(bulletlist, missilelist);
}

}  // namespace testsupport
