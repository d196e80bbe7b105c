/*
 * Default bodies for enemybase's virtual slots, which a subclass gets when it does not override
 * one. Most do nothing and return 0. The rest keep the shared rules: both collision tests compare
 * collrect with the given box, damage lowers energy and reports a kill, self-collision hands off
 * to separationPush, and shuffle, skippause and checkautokill work on the time and autokill
 * counters that the session and subclasses also read.
 */
#include "enemies/enemybase.h"

#include "app/entity_refs.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"

using platform::Rand;

int enemybase::Free() {
    freeEntityRef(e);
    freeEntityRef(entity);
    return 0;
}

// Worked: energy 7.9 stores 7, and energy -2.5 stores -2.
int enemybase::setoriginalenergy() {
    originalenergy = static_cast<int>(energy);  // truncates toward zero
    return 0;
}

int enemybase::checkplayercollisions(const rect& r) { return rectOverlapsRect(collrect, r); }

int enemybase::checkcollisions(const rect& r) { return rectOverlapsRect(collrect, r); }

int enemybase::checkselfcollisions(EnemyList& enemylist) {
    separationPush(*this, enemylist);
    return 0;
}

// A hit that takes energy to exactly 0 is a kill: energy 3 hit by 3 returns 1. The lists are not
// touched here.
int enemybase::damage(float amount, ShrapList&, EnemyList&, GlShrapList&) {
    energy -= amount;
    return energy <= 0 ? 1 : 0;
}

int enemybase::keepinbounds() { return 0; }

// With radius 10 the knock-back is 3 forward along Angle; with radius 4 it is 3 backwards.
int enemybase::nudge() {
    // radius is each class's distance value; a survived shot knocks the enemy by it less 7.
    stepAlong(*this, radius - 7);
    return 0;
}

// The death burst: a white explosion (the explosion turns exact white into orange) and a flame
// explosion with its ring and without its fireball.
int enemybase::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList& glshriplist) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 8, 0, 0, 0));
    // The explosion takes arena coordinates and the flame explosion takes world ones, so one gets
    // y and the other -y.
    auto flame = flameexplosion::Create(x, -y, 0, 255, 255, 0, 0.5f, 8, 0, 0);
    flame->domain = 0;
    flame->doring = 1;
    glshriplist.addLast(flame);
    return 0;
}

int enemybase::addeffects(ShrapList&, GlShrapList&) { return 0; }

int enemybase::shuffle() {
    // Resetting time restarts anything gated on it after the jump, such as aimAndCreep's step
    // above 60.
    time = 0;
    switch (Rand(1, 3)) {
        case 1:
            x = static_cast<float>(Rand(0, 266));
            y = static_cast<float>(Rand(0, 600));
            break;
        case 2:
            // The middle column keeps to its top or bottom third.
            x = static_cast<float>(Rand(266, 532));
            y = static_cast<float>(Rand(1, 2) == 1 ? Rand(0, 200) : Rand(400, 600));
            break;
        default:
            x = static_cast<float>(Rand(532, 800));
            y = static_cast<float>(Rand(0, 600));
            break;
    }
    return 0;
}

int enemybase::createEnt() { return 0; }

int enemybase::tripleval() { return 0; }

int enemybase::skippause() {
    time = 60;
    return 0;
}

int enemybase::drawlines(ShrapList&) { return 0; }
int enemybase::drawbolts(GlShrapList&) { return 0; }

int enemybase::getstopped() { return 0; }

int enemybase::getEntity() { return entity != nullptr ? 1 : 0; }

float enemybase::getentityx() { return entity != nullptr ? EntityX(entity, 1) : x; }

float enemybase::getentityy() { return entity != nullptr ? EntityY(entity, 1) : -y; }

int enemybase::gettex(const std::shared_ptr<TTexture>&) { return 0; }

int enemybase::drawGL() { return 0; }

int enemybase::checkautokill() {
    if (killnow == 1) return 1;
    // killnow is tested first, so it ends the enemy without using up autokilltime. The default 120
    // reports on the 120th call, while a count already at 0 or below only grows more negative and
    // never reports.
    if (autokill == 1) {
        autokilltime -= 1;
        return autokilltime == 0 ? 1 : 0;
    }
    return 0;
}

int enemybase::repelCRA(player&, int) { return 0; }

int enemybase::dodgebullets(const rect&, player&, int) { return 0; }

int enemybase::redplayerattack(GlShrapList&, GlSpriteList&) { return 0; }

int enemybase::checkbullets(BulletList&, MissileList&) { return 0; }
