/*
 * Drives a turret that stays where Create puts it and turns on the spot. Update adds spinspeed to
 * the aim each tick and rocks the model against that aim. When volleyDue allows, it fires a
 * five-bullet fan through fireHeadings, then refreshes a 40-unit box. Pushing and nudging are
 * turned off, and addeffects reads the time counter that Update advances.
 */
#include "enemies/spreader.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"

namespace {
const ModelLook kSpreaderLook = {.mesh = &newspreadermesh, .scale = {12, 12, 12}, .texture = &metaltex2tex, .fx = 1};
constexpr float kSpreaderNodK = 10;
constexpr float kSpreaderBox = 40;
constexpr float kSpreaderExplosionSize = 12;
}  // namespace

std::shared_ptr<spreader> spreader::Create(float x, float y, const std::string&, float speed, float, float rate) {
    auto s = std::make_shared<spreader>();
    // The box stays empty until the first Update sets it.
    s->collrect = rect{0, 0, 0, 0};
    s->energy = 7;
    s->value = 70;
    s->firerate = rate;
    s->speed = speed;
    s->x = x;
    s->y = y;
    s->spinspeed = speed;  // the speed argument is the turn rate
    return s;
}

int spreader::Update(player&, EnemyList& enemylist, float levelEnemyFactor, RescuableList&) {
    attacktimer += 1;
    time += 1;
    ang += spinspeed;
    // The model nods against the aim, with -ang.
    nodModel(*this, kSpreaderNodK, -ang);
    if (volleyDue(*this)) {
        if (wibble == 0) {
            // The fan is the centre plus offsets of 15 and 30 either side, e.g. ang 90 gives 90,
            // 75, 60, 105 and 120.
            fireHeadings(enemylist, x, y, "", levelEnemyFactor, 20, {ang, ang - 15, ang - 30, ang + 15, ang + 30});
        } else {
            // the side bullets sweep across the centre one, which stays almost still
            const float s = sinDeg(6 * static_cast<float>(attacktimer));
            fireHeadings(enemylist, x, y, "", levelEnemyFactor, 20,
                         {ang + 0.5f * s, ang - 15 + 15 * s, ang - 30 + 15 * s, ang + 15 + 15 * s, ang + 30 + 15 * s});
        }
    }
    collrect = centredBox(x, y, kSpreaderBox);
    return 0;
}

int spreader::checkselfcollisions(EnemyList&) { return 0; }

int spreader::nudge() { return 0; }

int spreader::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, kSpreaderExplosionSize, 0, 0, 0));
    return 0;
}

int spreader::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // One glow on each tick whose time is a multiple of 4.
    if (time % 4 == 0) glshriplist.addLast(swellingGlow(*this, 1.5f));
    return 0;
}

int spreader::createEnt() {
    entity = buildModel(kSpreaderLook, x, y);
    return 0;
}
