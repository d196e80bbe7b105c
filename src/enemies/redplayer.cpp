/*
 * Drives the rival ship. Update runs a small state machine on pausemode. In flight it steers to
 * targetx, targety; on arrival it stops for pausetime ticks, facing the ship and firing, then
 * draws a fresh random target. A spin-out (spinouttime, set by pushRival) suspends both.
 * checkbullets is the shield: it swallows the ship's shots and starts a pulse by setting
 * powerradiustime and doCRA, which checkplayercollisions and redplayerattack then read. The hull
 * mesh leads the position: Update moves it, moves the other parts onto it and reads x and y back
 * from it.
 */
#include "enemies/redplayer.h"

#include <array>
#include <cmath>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/enemymissile.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/shots/bullet.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/glsprite.h"
#include "session/player.h"
#include "session/shots/player_missile.h"
#include "session/quad_batch.h"
#include "session/session_lists.h"

using platform::Rand;
using platform::Rnd;

namespace {

constexpr float kFlightSpeed = 6;
constexpr float kArrivalReach = 10;
constexpr int kStopTicks = 120;
constexpr float kRedplayerArenaX = 800, kRedplayerArenaY = 600, kArenaRadius = 490;
constexpr int kTargetRadiusMax = 350;
constexpr float kRedplayerReboundDecay = 0.25f;
constexpr float kRedplayerBox = 20;
constexpr float kPulseReach = 90;
constexpr float kShieldReach = 80;
constexpr int kShieldRestTicks = 5;
constexpr int kPulseTicks = 10;
constexpr int kMissileEvery = 8;
constexpr float kMissileSpeed = 7;
constexpr float kRedplayerBulletSpeed = 16, kRedplayerBulletStart = 20;
constexpr int kRingMissiles = 30;
constexpr float kRedplayerRingStep = 12, kRedplayerRingSpeed = 5;
constexpr float kSpinRoll = 9;
constexpr float kBobSwing = 10;

// Returns null when the template mesh is absent, so callers check the copy before touching it.
TMesh* copyHull(TMesh* source, float sx, float sy, float sz, float x, float y) {
    if (source == nullptr) return nullptr;
    TMesh* m = CopyMesh(source);
    ScaleEntity(m, sx, sy, sz);
    PositionEntity(m, x, -y, 0);
    EntityShininess(m, 1);
    return m;
}

// 0.3 becomes 0.05, and 0.05 becomes 0 on the next tick.
float redplayerDecayRebound(float v) {
    if (v > kRedplayerReboundDecay) return v - kRedplayerReboundDecay;
    if (v < -kRedplayerReboundDecay) return v + kRedplayerReboundDecay;
    return 0;
}

// 30 missiles, 12 degrees apart (0, -12, ..., -348), cover the full circle at speed 5.
void fireMissileRing(EnemyList& enemylist, float x, float y) {
    for (int i = 0; i < kRingMissiles; ++i)
        enemylist.addLast(enemymissile::Create(x, y, "", kRedplayerRingSpeed, -kRedplayerRingStep * static_cast<float>(i), 0));
}

}  // namespace

std::shared_ptr<redplayer> redplayer::Create(float x, float y, const std::string&, float speed, float, float rate) {
    auto r = std::make_shared<redplayer>();
    r->collrect = rect{0, 0, 0, 0};
    r->energy = 100;
    r->firerate = rate;
    r->value = 10;
    r->isredplayer = 1;
    r->speed = speed;
    r->x = x;
    r->y = y;
    r->targetx = 900;
    r->targety = 600;
    r->canNudge = 0;
    return r;
}

int redplayer::createEnt() {
    entity = copyHull(newplayerbody2mesh, 10, 10, 10, x, y);
    if (entity != nullptr) {
        EntityFX(entity, 1);
        EntityColor(entity, 255, 0, 0);
        EntityTexture(entity, brushedtex);
    }
    shineent = copyHull(newplayerbody2mesh, 9.5f, 11, 11, x, y);
    if (shineent != nullptr) {
        EntityAlpha(shineent, 0.2f);
        EntityTexture(shineent, metaltex2tex);
    }
    entity2 = copyHull(newplayerspikes3mesh, 10, 10, 10, x, y);
    if (entity2 != nullptr) {
        EntityFX(entity2, 1);
        EntityTexture(entity2, metaltex2tex);
    }
    e = CreateSphere(16);
    EntityColor(e, 255, 50, 50);
    EntityAlpha(e, 0.5f);
    PositionEntity(e, x, -y, 5);
    spr = CreateSprite();
    EntityTexture(spr, blobtex);
    ScaleSprite(spr, 100, 100);
    EntityBlend(spr, 3);
    EntityAlpha(spr, 0.4f);
    EntityColor(spr, 255, 0, 0);
    ring = CreateSprite();
    EntityTexture(ring, exitringtex);
    ScaleSprite(ring, 100, 100);
    PositionEntity(ring, x, -y, 1);
    EntityBlend(ring, 3);
    EntityAlpha(ring, 0.2f);
    MeshCullRadius(ring, 200);
    return 0;
}

int redplayer::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    // The position at the start of the tick, restored below if the tick would leave the arena.
    const float x0 = x, y0 = y;
    time += 1;
    pausetime -= 1;
    spinouttime -= 1;
    if (pausemode == 0) {
        // In flight Angle is taken toward the target point; while stopped, the branch below takes
        // it toward the ship.
        Angle = 180 - angleBetween(x, y, targetx, targety);
    } else {
        const float px = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
        // The ship's position comes from its engine entity when there is one; either source has
        // its y negated before the angle is taken.
        const float py = p1.entity != nullptr ? -EntityY(p1.entity) : -p1.y;
        Angle = 180 - angleBetween(x, y, px, py);
    }
    // During a spin-out neither the flight step nor the end-of-stop check runs, so the rival moves
    // only by its rebound.
    if (spinouttime <= 0) {
        if (pausemode == 0) {
            x += kFlightSpeed * sinDeg(Angle);
            y += kFlightSpeed * cosDeg(Angle);
            // Arrival is a box 10 either side of the target rather than an exact hit, since 6-unit
            // steps rarely land on the point.
            if (x > targetx - kArrivalReach && x < targetx + kArrivalReach && y > targety - kArrivalReach &&
                y < targety + kArrivalReach) {
                pausetime = kStopTicks;
                pausemode = 1;
                firemissiles = firemissiles == 0 ? 1 : 0;
            }
        }
        // pausetime counts down from 120, so the stop ends 120 ticks after arrival and a new
        // target is drawn.
        if (pausetime == 0 && pausemode == 1) {
            pausemode = 0;
            const auto r = static_cast<float>(Rand(0, kTargetRadiusMax));
            const auto a = static_cast<float>(Rand(0, 359));
            // The target lies within 350 of the arena centre: r 200 and a 90 give (1000, 600).
            targetx = kRedplayerArenaX + r * sinDeg(a);
            targety = kRedplayerArenaY + r * cosDeg(a);
        }
    }
    // The rebound decays before it is applied: a push of 8 moves the rival 7.75, then 7.5 and so
    // on, over 31 ticks.
    reboundxvel = redplayerDecayRebound(reboundxvel);
    reboundyvel = redplayerDecayRebound(reboundyvel);
    // Subtracting moves the rival away from the ship, because pushRival stores ship minus rival.
    x -= reboundxvel;
    y -= reboundyvel;
    // Leaving the radius-490 disc undoes the whole tick's movement, flight step included, and
    // cancels the rebound.
    if (pointDistance(kRedplayerArenaX, kRedplayerArenaY, x, y) > kArenaRadius) {
        x = x0;
        y = y0;
        reboundxvel = 0;
        reboundyvel = 0;
    }
    const auto t = static_cast<float>(time);
    // During a spin-out the roll winds down from 540 degrees (9 x 60) as spinouttime falls;
    // otherwise the hull rolls to its heading.
    const float roll = spinouttime > 0 ? kSpinRoll * static_cast<float>(spinouttime) : Angle;
    for (TMesh* m : {entity, entity2, shineent})
        if (m != nullptr) RotateEntity(m, kBobSwing * sinDeg(t / 2), kBobSwing * cosDeg(t / 2), roll);
    if (entity != nullptr) {
        PositionEntity(entity, x, -y, 0);
        // The engine position is read back so the shell, spikes, sphere, glow and ring sit exactly
        // on the hull, and x and y are taken from it.
        const float wx = EntityX(entity), wy = EntityY(entity), wz = EntityZ(entity);
        for (TMesh* m : {entity2, shineent, e})
            if (m != nullptr) PositionEntity(m, wx, wy, wz);
        if (spr != nullptr) PositionEntity(spr, wx, wy, wz);
        if (ring != nullptr) {
            // The ring sits 5 units behind the hull and turns one degree every four ticks.
            PositionEntity(ring, wx, wy, wz - 5);
            EntityAlpha(ring, 0.2f);
            RotateSprite(ring, t / 4);
        }
        x = wx;
        y = -wy;
    }
    collrect = rect{x - kRedplayerBox / 2, y - kRedplayerBox / 2, kRedplayerBox, kRedplayerBox};
    // powerradiustime keeps falling below 0 between pulses; checkbullets reads the negative value
    // as no pulse running.
    powerradiustime -= 1;
    powerradiuswaittime += 1;
    attacktimer += 1;
    if (pausemode == 1) {
        if (firemissiles == 1) {
            // Missiles come every 8th attacktimer tick and bullets every second tick, each as
            // three directions round 90 - Angle: the missiles 20 degrees apart, the bullets 30.
            if (attacktimer % kMissileEvery == 0)
                for (const float d : {90 - Angle, 70 - Angle, 110 - Angle})
                    enemylist.addLast(enemymissile::Create(x, y, "", kMissileSpeed, d, 0));
        } else if (time % 2 == 0) {
            for (const float d : {90 - Angle, 120 - Angle, 60 - Angle})
                enemylist.addLast(enemybullet::Create(x, y, "", kRedplayerBulletSpeed, d, kRedplayerBulletStart));
        }
    }
    // spinouttime falls by one a tick and equals 1 on the spin-out's last tick, so the ring fires
    // once per spin-out.
    if (spinouttime == 1) fireMissileRing(enemylist, x, y);
    // doex is 0 only on the first Update, which fires the opening ring.
    if (doex == 0) {
        doex = 1;
        fireMissileRing(enemylist, x, y);
    }
    return 0;
}

int redplayer::checkplayercollisions(const rect& r) {
    if (rectOverlapsRect(collrect, r) == 1) return 1;
    // The pulse's reach counts only while powerradiustime is above 0, which is its 10 ticks.
    if (powerradiustime > 0 && rectOverlapsCircle(r, x, y, kPulseReach) == 1) return 1;
    return 0;
}

int redplayer::damage(float amount, ShrapList&, EnemyList&, GlShrapList& glshriplist) {
    energy -= amount;
    if (energy > 0) return 0;
    glshriplist.addLast(bossexplosion::Create(x, y, 0, 255, 255, 255, 1, 8, 0, 0));
    return 1;
}

int redplayer::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 0, 0, 16, 40, 0, 0, 0));
    return 0;
}

int redplayer::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // On every second tick, a shrinking core and a stationary glow are placed at the engine
    // position.
    if (time % 2 != 0) return 0;
    auto core = glshrap::Create(x, -y, 0, 255, 0, 0, 1.8f, 0, 0, 0.8f);
    core->speedmod = 0;
    core->shrink = 1;
    core->moving = 0;
    glshriplist.addLast(core);
    auto glow = glshrap::Create(x, -y, 0, 255, 0, 0, 1.5f, 0, 0, 0);
    glow->speedmod = 0;
    glow->moving = 0;
    glshriplist.addLast(glow);
    return 0;
}

int redplayer::redplayerattack(GlShrapList& glshriplist, GlSpriteList& glspritelist) {
    // No pulse effects are drawn during a spin-out.
    if (spinouttime > 0) return 0;
    const float ex = entity != nullptr ? EntityX(entity) : x;
    const float ey = entity != nullptr ? EntityY(entity) : -y;
    // doCRA is a one-shot request, cleared here: 36 sparks every 10 degrees on a circle of radius
    // 45 round the hull, plus one growing white wave.
    if (doCRA == 1) {
        doCRA = 0;
        for (int i = 0; i < 36; ++i) {
            const auto a = static_cast<float>(10 * i);
            auto spark = glsprite::Create(ex + 45 * cosDeg(a), ey + 45 * sinDeg(a), particletexid, a, 5 + Rnd(0, 2),
                                          20, 0, 0);
            spark->life = 0.7f;
            spark->isthump = 1;
            glspritelist.addLast(spark);
        }
        auto wave = glshrap::Create(ex, ey, 0, 255, 255, 255, 5, 8, 0.4f, 0);
        wave->moving = 0;
        wave->grow = 1;
        wave->growmod = 1.5f;
        wave->Alpha *= 0.75f;
        glshriplist.addLast(wave);
    }
    // The pulse ring shrinks with the time left: reach 30 at powerradiustime 10 and 12 at 4, with
    // no ring from 3 down. Spark speed is 12 - powerradiustime plus 1 to 6, so 3 to 8 at 10.
    if (powerradiustime > 3) {
        const auto reach = static_cast<float>(3 * powerradiustime);
        for (int i = 0; i < 36; ++i) {
            const auto a = static_cast<float>(10 * i);
            const auto speedNow = static_cast<float>(12 - powerradiustime + Rand(1, 6));
            auto spark = glsprite::Create(ex + reach * cosDeg(a), ey + reach * sinDeg(a), particletexid, a, speedNow,
                                          4, 0, 0);
            spark->canbudge = 0;
            glspritelist.addLast(spark);
        }
    }
    return 0;
}

int redplayer::checkbullets(BulletList& bulletlist, MissileList& missilelist) {
    // The shield is up only once a spin-out has fully ended (spinouttime below 0) and more than 5
    // ticks after the last pulse began.
    if (spinouttime >= 0 || powerradiuswaittime <= kShieldRestTicks) return 0;
    const auto swallow = [this](auto& list) {
        for (auto shot : list) {
            if (rectOverlapsCircle(shot->collrect, x, y, kShieldReach) != 1) continue;
            if (shot->entity != nullptr) FreeEntity(shot->entity);
            shot->entity = nullptr;
            list.remove(shot);
            // Only a shot arriving after the previous pulse has run out starts a new one.
            // Resetting powerradiuswaittime drops the shield for the next few ticks.
            if (powerradiustime < 0) {
                doCRA = 1;
                powerradiuswaittime = 0;
                powerradiustime = kPulseTicks;
            }
        }
    };
    swallow(bulletlist);
    swallow(missilelist);
    return 0;
}

int redplayer::drawGL() {
    // s swings between 7 and 9 over 360 ticks, so the quad's size swings between 17.5 and 22.5.
    const float s = 8 + sinDeg(static_cast<float>(time));
    quadbatch::colour(255, 255, 255, 0.5f);
    quadbatch::quad(x, -y, 2.5f * s, 0, quadbatch::cellUV(0.4f, 0, 0.2f, 0.2f));
    return 0;
}

int redplayer::dodgebullets(const rect&, player&, int) { return 0; }
int redplayer::drawlines(ShrapList&) { return 0; }

int redplayer::Free() {
    enemybase::Free();
    // Each pointer is nulled after it is freed, so a second Free finds nothing left to free in
    // these four fields.
    for (TMesh** m : {&entity2, &shineent}) {
        if (*m != nullptr) FreeEntity(*m);
        *m = nullptr;
    }
    for (TSprite** s : {&spr, &ring}) {
        if (*s != nullptr) FreeEntity(*s);
        *s = nullptr;
    }
    return 0;
}

void pushRival(enemybase& rival, float& shipReboundX, float& shipReboundY, float shipx, float shipy) {
    const auto spinOut = [&rival] {
        rival.spinouttime = 60;
        rival.pausemode = 0;
        rival.pausetime = -1;
    };
    // First case: a pulse is running and the ship's 100-radius circle touches the 200 x 200 box
    // round the rival.
    if (rival.powerradiustime > 0 &&
        circleOverlapsRect(rival.x - 100, rival.y - 100, 200, 200, shipx, shipy, 100) == 1) {
        shipReboundX = 0.08f * (rival.x - shipx);
        shipReboundY = 0.08f * (rival.y - shipy);
        rival.reboundxvel = 0.08f * (shipx - rival.x);
        rival.reboundyvel = 0.08f * (shipy - rival.y);
        spinOut();
    }
    // Second case: the ship's 110-radius circle touches the 60 x 60 hull box, which also asks for
    // the burst effect. When both cases hold, this one's 0.04 ship push replaces the first's 0.08.
    if (circleOverlapsRect(rival.x - 30, rival.y - 30, 60, 60, shipx, shipy, 110) == 1) {
        rival.doCRA = 1;
        shipReboundX = 0.04f * (rival.x - shipx);
        shipReboundY = 0.04f * (rival.y - shipy);
        // With the ship 100 to the right, the rival's rebound is 8, which Update subtracts to move
        // the rival left.
        rival.reboundxvel = 0.08f * (shipx - rival.x);
        rival.reboundyvel = 0.08f * (shipy - rival.y);
        spinOut();
    }
}
