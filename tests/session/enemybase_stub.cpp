// Weak stand-ins for enemybase's base operations, so the session tests link while the enemy
// library is not there; the real definitions win as soon as they are linked in.
#include "enemies/enemybase.h"

// The weak attribute is GCC/Clang syntax. The linker keeps a strong definition over these whenever
// both exist.
#define WEAK __attribute__((weak))

// Every stub ignores its arguments and returns zero. An enemy relying on them finds no collisions,
// takes no damage, adds no effects and reports its entity at (0, 0).
WEAK int enemybase::Free() { return 0; }
WEAK int enemybase::setoriginalenergy() { return 0; }
WEAK int enemybase::checkplayercollisions(const rect&) { return 0; }
WEAK int enemybase::checkcollisions(const rect&) { return 0; }
WEAK int enemybase::checkselfcollisions(EnemyList&) { return 0; }
WEAK int enemybase::damage(float, ShrapList&, EnemyList&, GlShrapList&) { return 0; }
WEAK int enemybase::keepinbounds() { return 0; }
WEAK int enemybase::nudge() { return 0; }
WEAK int enemybase::makeExplosions(ExplosionList&, ShrapList&, GlShrapList&) { return 0; }
WEAK int enemybase::addeffects(ShrapList&, GlShrapList&) { return 0; }
WEAK int enemybase::shuffle() { return 0; }
WEAK int enemybase::createEnt() { return 0; }
// tripleval returns 0 here. A test that needs a triple value overrides it, as TripleEnemy does
// with 3.
WEAK int enemybase::tripleval() { return 0; }
WEAK int enemybase::skippause() { return 0; }
WEAK int enemybase::drawlines(ShrapList&) { return 0; }
WEAK int enemybase::getstopped() { return 0; }
WEAK int enemybase::getEntity() { return 0; }
WEAK float enemybase::getentityx() { return 0; }
WEAK float enemybase::getentityy() { return 0; }
WEAK int enemybase::gettex(const std::shared_ptr<TTexture>&) { return 0; }
WEAK int enemybase::drawGL() { return 0; }
WEAK int enemybase::checkautokill() { return 0; }
WEAK int enemybase::repelCRA(player&, int) { return 0; }
WEAK int enemybase::dodgebullets(const rect&, player&, int) { return 0; }
WEAK int enemybase::redplayerattack(GlShrapList&, GlSpriteList&) { return 0; }
WEAK int enemybase::checkbullets(BulletList&, MissileList&) { return 0; }
