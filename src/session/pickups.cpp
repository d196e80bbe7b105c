// The pick-ups of the tick: the timed shot modes, the puck of the puck challenges, death-wave
// bombs, vegetables, pigs, hearts, hair, fruit tokens and pods, and what each pod grants.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "app/degree_trig.h"
#include "app/fonts.h"
#include "app/geometry.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "engine3d/commands.h"
#include "engine3d/sprite.h"
#include "enemies/enemybase.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/effects/glshrap.h"
#include "session/kill_award.h"
#include "session/newgame.h"
#include "session/pickup_shot_hooks.h"
#include "session/pickups/love_heart.h"
#include "session/pickups/pod_bomb.h"
#include "session/pickups/rescuable.h"
#include "session/player.h"
#include "session/props/hair.h"
#include "session/props/msdbonus.h"
#include "session/props/pig.h"
#include "session/props/puck.h"
#include "session/props/vegetable.h"
#include "session/session_tick.h"
#include "session/ship_loss.h"
#include "stages/borderbase.h"
#include "stages/stage_params.h"

namespace {

// Laser and chain pods set their timer to this. countDownShotModes takes one off each tick, so a
// granted mode lasts about 180 ticks.
constexpr int kTimedModeTicks = 180;
// A heart's "+points" text is added only while textlist holds fewer than 40 texts of any kind. The
// points are scored either way.
constexpr int kMaxHeartTexts = 40;
// Radius around the ship's world point inside which an active close-range blast pushes or repels
// the puck.
constexpr float kPuckPushRadius = 100;
// On the vortex stage, a pod whose box touches this circle at (800, 600) is removed without being
// granted or counted.
constexpr float kVortexCatchRadius = 70;

// A collected or finished object leaves its list with its models freed.
template <typename T>
void freeAndRemove(ObjectList<T>& list, const std::shared_ptr<T>& object) {
    // Free runs before remove. The caller's shared_ptr keeps the object alive through both calls
    // and after them.
    object->Free();
    list.remove(object);
}

// Twelve yellow sparks around the ship: the cue of every pick-up the ship collects.
void addPickupSparks(newgame& g, const player& ship, float scale) {
    for (int i = 0; i < 12; ++i) {
        // The base angles run 0, 90, …, 990 for i = 0..11, and each is moved by a random amount
        // from Rand(-25, 25).
        const float angle = static_cast<float>(90 * i + platform::Rand(-25, 25));
        g.glshriplist.addLast(glshrap::Create(ship.x, ship.y, angle, 255, 255, 0, scale, 1, 0, 0));
    }
}

// A timed shot mode: its counter falls by one a tick and the mode is on while it is above 0.
void pickupsCountDown(int& timer, int& mode) {
    timer -= 1;
    // Trace from 1: the timer becomes 0 and neither branch runs, so the mode keeps its value. On
    // the next call the timer reaches -1, is clamped to 0, and the mode turns off.
    if (timer < 0) {
        timer = 0;
        mode = 0;
    }
    // The mode is recomputed from the timer on each call. Granting a mode only sets the timer, and
    // the flag follows on the next step-33 countdown.
    if (timer > 0) mode = 1;
}

// ---- Pod grants --------------------------------------------------------------------------

struct SoundAt {
    // Null in the unused slots of a grant's five-slot array. grantPod skips those slots.
    const TBassChannel* channel;
    float gain;
};

struct PodGrant {
    const char* text;
    std::array<SoundAt, 5> sounds;  // unused entries have no channel
};

// Indexed by podtype. The order must match grantPod's switch: 0 laser, 1 death wave, 2 chain, 3
// chaser. Sound slots left out of an initializer are value-initialized to a null channel and 0
// gain.
const std::array<PodGrant, 4> kPodGrants = {{
    {"LASER SHOTS!", {{{&lasersnd, 1}, {&multisnd, 1}}}},
    {"Death Wave!",
     {{{&deathwavesnd, 1}, {&smartbombsnd, 0.2f}, {&endnoisesnd, 0.5f}, {&flamethrowersnd, 0.5f}, {&crasnd, 0.2f}}}},
    {"chain shots!", {{{&combolaserssnd, 1}, {&multisnd, 1}}}},
    {"Enemy Chaser!", {{{&smartbombsnd, 0.2f}, {&endnoisesnd, 0.5f}, {&flamethrowersnd, 0.5f}}}},
}};

void grantPod(SessionTick& t, int podtype) {
    // For a podtype outside 0..3, no text, effect or sound happens. updatePods still counts the
    // pod and removes it.
    if (podtype < 0 || podtype >= static_cast<int>(kPodGrants.size())) return;
    newgame& g = t.g;
    const PodGrant& grant = kPodGrants[podtype];
    // The screen point of the ship is the one step 16 computed earlier in this tick.
    g.textlist.addLast(cText::Create(t.shipScreenX, t.shipScreenY, 1, 1, grant.text));
    switch (podtype) {
        case 0:
            // Laser and chain shots exclude each other. Zeroing the other timer makes its next
            // countdown drop it to -1, clamp it and switch that mode off.
            g.lasertime = kTimedModeTicks;
            g.chaintimer = 0;
            break;
        case 1: {
            auto bomb = podBomb::Create(t.ship.x, t.ship.y);
            bomb->doparticles = 1;
            g.podbomblist.addLast(bomb);
            break;
        }
        case 2:
            g.chaintimer = kTimedModeTicks;
            g.lasertime = 0;
            break;
        default:
            fireChaserFan(g, t.ship.x, t.ship.y);
            break;
    }
    // Sounds play after the effect, in array order. The laser grant plays two, the death wave
    // five, the chain grant two and the chaser three.
    for (const SoundAt& sound : grant.sounds)
        if (sound.channel) playSound(*sound.channel, 1, sound.gain);
}

// ---- Pods --------------------------------------------------------------------------------

// The vortex stage draws every pod into its vortex.
void spiralIntoVortex(borderbase& stage, rescuable& pod) {
    // The behaviour is set to 2 on every vortex tick, even when the vortex or the pod's entity is
    // missing and the pod is not moved.
    pod.behaviour = 2;
    if (!stage.vort || !pod.entity) return;
    // d is measured to the vortex entity. The new position lies on a circle about the fixed point
    // (800, 600) in y-down terms, which is (800, -600) in world terms. Its radius is d less 0.75
    // and its angle is the pod's bearing shifted by 92 degrees.
    const float d = EntityDistance(pod.entity, stage.vort);
    const float a = angleBetween(EntityX(pod.entity, 1), EntityY(pod.entity, 1), 800, -600);
    pod.x = 800 + cosDeg(-(a + 92)) * (d - 0.75f);
    pod.y = 600 + sinDeg(-(a + 92)) * (d - 0.75f);
    // Every part that exists is moved to the same world point, with pod.y negated. A null part is
    // skipped.
    for (TEntity* part : {static_cast<TEntity*>(pod.e), static_cast<TEntity*>(pod.entity),
                          static_cast<TEntity*>(pod.spr)})
        if (part) PositionEntity(part, pod.x, -pod.y, 0);
}

void updatePods(SessionTick& t) {
    newgame& g = t.g;
    for (std::shared_ptr<rescuable> pod : g.rescuablelist) {
        if (!pod->entity) pod->createent();
        pod->Update(t.ship);
        pod->addeffects(g.glshriplist);
        if (t.stage.isVortex == 1) spiralIntoVortex(t.stage, *pod);
        pod->checkselfcollisions(g.rescuablelist);
        // podtype is read before freeAndRemove. The loop's copy of the pointer keeps the pod alive
        // until the sparks are added.
        if (pod->checkcollisions(t.ship.collrect) == 1) {
            g.totalpodcount += 1;
            grantPod(t, pod->podtype);
            freeAndRemove(g.rescuablelist, pod);
            g.podcount += 1;
            addPickupSparks(g, t.ship, 2);
            // Skips the vortex check for a pod that was just removed.
            continue;
        }
        if (t.stage.isVortex == 1 && rectOverlapsCircle(pod->collrect, 800, 600, kVortexCatchRadius) == 1)
            freeAndRemove(g.rescuablelist, pod);
    }
}

// ---- Hair and fruit tokens ---------------------------------------------------------------

void cutHair(SessionTick& t) {
    newgame& g = t.g;
    // Only in puck challenges with a puck present. The puck's box cuts hair, not the ship.
    if (t.stage.practiceusepuck != 1 || !g.puck5b) return;
    for (std::shared_ptr<hair> strand : g.hairlist) {
        if (strand->checkcollisions(g.puck5b->collrect) != 1) continue;
        const float angle = static_cast<float>(platform::Rand(260, 280));
        auto spark = glshrap::Create(strand->x, strand->y, angle, 1, 1, 1, 2.2f, 1, 0.2f, 0.9f);
        spark->Alpha *= 2;
        spark->isblood = 1;
        spark->texwidth = 0.1f;
        spark->texheight = 0.1f;
        g.glshriplist.addLast(spark);
        // The loop goes on after a cut, so one puck can cut several strands in a tick.
        freeAndRemove(g.hairlist, strand);
        g.score += 10;
        g.haircut += 1;
        playSound(hair2snd, 1, 1.0f);
        // On every 30th cut (30, 60, …) a fruit token drops at a random x from 590 to 1030, at y
        // 270, with a kind from Rand(0, 9).
        if (g.haircut % 30 == 0) {
            const float x = static_cast<float>(platform::Rand(590, 1030));
            const int kind = platform::Rand(0, 9);
            g.msdbonuslist.addLast(msdbonus::Create(x, 270, kind, 1));
        }
    }
}

// Eight sounds. Rand(2, 9) - 2 in updateTokens picks the index.
const std::array<const TBassChannel*, 8> kTokenSounds = {&scoreasnd, &scorebsnd, &scorecsnd, &scoredsnd,
                                                         &scoreesnd, &scorefsnd, &scoregsnd, &scorehsnd};

void updateTokens(SessionTick& t) {
    newgame& g = t.g;
    for (std::shared_ptr<msdbonus> token : g.msdbonuslist) {
        if (!token->entity) token->createent();
        const bool fallenOut = token->Update() == 1;
        // A token that fell out is not tested for a catch. It is only removed, with no score.
        if (!fallenOut && token->checkcollisions(t.ship.collrect) != 1) continue;
        if (!fallenOut) {
            // A caught token is worth 100 points, plays one of the eight sounds and shows sparks
            // at scale 3.
            g.score += 100;
            playSound(*kTokenSounds[platform::Rand(2, 9) - 2], 1, 1.0f);
            addPickupSparks(g, t.ship, 3);
        }
        freeAndRemove(g.msdbonuslist, token);
    }
}

// ---- The puck ----------------------------------------------------------------------------

float puckWorldX(const puck& p) { return p.entity ? EntityX(p.entity, 1) : p.x; }
// Both functions return world coordinates with y pointing up. Without an entity, the y-down field
// p.y is negated.
float puckWorldY(const puck& p) { return p.entity ? EntityY(p.entity, 1) : -p.y; }

// The ball flies off the ship's blast: fast along the larger of the two offsets. An offset of
// 0 along the chosen axis gives no push.
void pushBall(puck& ball, const player& ship) {
    const float dx = puckWorldX(ball) - ship.x;
    const float dy = ship.y - puckWorldY(ball);
    // Example: dx 50 and dy 20 give a divisor of 11 and k ≈ 0.0909. With the ball to the right,
    // xvel = 50·k ≈ 4.55 and yvel = |20·k| ≈ 1.82. The chosen offset always comes out at 1/0.22 ≈
    // 4.55.
    const float divisor = dx > dy ? dx * 0.22f : dy * 0.22f;
    // With a zero divisor the ball keeps its old velocity.
    if (divisor == 0) return;
    const float k = 1 / divisor;
    ball.xvel = puckWorldX(ball) >= ship.x ? dx * k : -dx * k;
    ball.yvel = std::fabs(dy * k);
}

void pushPuckByBlast(SessionTick& t, puck& thepuck) {
    newgame& g = t.g;
    // A push sets pucktime to 0 and runLivePuck adds 1 before each call. The next push therefore
    // needs pucktime of 11 or more, at least 11 ticks later.
    if (g.powerradiusactive != 1 || g.pucktime <= 10) return;
    if (rectOverlapsCircle(thepuck.collrect, t.ship.x, -t.ship.y, kPuckPushRadius) == 0) return;
    // Only behaviour 0 is knocked away and resets pucktime. Any other behaviour gets a repeltime
    // of 30 and leaves pucktime running.
    if (thepuck.behaviour == 0) {
        g.pucktime = 0;
        pushBall(thepuck, t.ship);
    } else {
        thepuck.repeltime = 30;
    }
}

void addPuckKillSparks(newgame& g, const enemybase& en) {
    for (int i = 0; i < 15; ++i) {
        const float x = en.x + static_cast<float>(platform::Rand(-20, 20));
        // Spark points are scattered up to 20 around the enemy. en.y is negated to world y.
        const float y = -en.y + static_cast<float>(platform::Rand(-20, 20));
        const float angle = static_cast<float>(platform::Rand(0, 359));
        const float speed = platform::Rnd(0.0f, 8.0f);
        auto spark = glshrap::Create(x, y, angle, 255, 255, 0, 1, speed, 0.6f, 0.6f);
        spark->grow = 1;
        g.glshriplist.addLast(spark);
    }
}

void crushEnemiesWithPuck(newgame& g, const puck& thepuck) {
    for (std::shared_ptr<enemybase> enemy : g.enemylist) {
        if (enemy->checkcollisions(thepuck.collrect) != 1) continue;
        // Each enemy touching the puck takes 100 damage on every tick of contact. Only a damage
        // call that returns 1 kills it.
        if (enemy->damage(100.0f, g.shraplist, g.enemylist, g.glshriplist) != 1) continue;
        enemy->makeExplosions(g.explosionlist, g.shraplist, g.glshriplist);
        enemy->Free();
        g.enemylist.remove(enemy);
        playSound(expl1snd, 1, 1.0f);
        // The sparks and the award read the enemy after Free and remove. The loop's shared_ptr
        // copy still holds it.
        addPuckKillSparks(g, *enemy);
        awardKill(g, *enemy, KillPath::Puck);
    }
}

void runLivePuck(SessionTick& t, puck& thepuck) {
    newgame& g = t.g;
    t.stage.addmsdbonuses(g.msdbonuslist, g.gametimer);
    t.stage.getpuck(thepuck);
    // In behaviour 1 both sprites are shown, and the puck dodges every bullet in bulletlist.
    if (thepuck.behaviour == 1) {
        if (t.ship.spr) ShowEntity(t.ship.spr);
        if (thepuck.spr) ShowEntity(thepuck.spr);
        dodgeShotsWithPuck(g, thepuck, t.ship);
    }
    // The puck can move exactly when the ship can, so it freezes through the arrival and the exit.
    thepuck.canmove = t.ship.canmove;
    if (thepuck.Update(t.ship) == 1) {
        // puckdeathtime counts consecutive ticks on which Update returned 1. The ship is lost only
        // while it is not dying and the level is not over.
        g.puckdeathtime += 1;
        if (g.playerdying == 0 && g.bglevelover == 0) loseShip(g, ShipLossCause::Puck);
    } else {
        g.puckdeathtime = 0;
    }
    thepuck.addeffects(g.glshriplist);
    g.pucktime += 1;
    pushPuckByBlast(t, thepuck);
    crushEnemiesWithPuck(g, thepuck);
}

// Once the wave is over the puck bursts: a big explosion at it on every tick, the puck hidden.
void burstPuck(newgame& g, puck& thepuck) {
    const float x = puckWorldX(thepuck);
    // The world y is negated back to y-down for bigexplosion, which receives (en.x, en.y)
    // elsewhere.
    const float y = -puckWorldY(thepuck);
    g.glshriplist.addLast(bigexplosion::Create(x, y, 0, 1, 1, 0, 10, 0, 0, 0));
    if (thepuck.entity) HideEntity(thepuck.entity);
    if (thepuck.spr) HideEntity(thepuck.spr);
}

}  // namespace

// Tick step 33.
void countDownShotModes(SessionTick& t) {
    // Lasers count down before chain shots. Each call reads and writes only its own pair.
    pickupsCountDown(t.g.lasertime, t.g.lasers);
    pickupsCountDown(t.g.chaintimer, t.g.chainshots);
}

// Tick step 37.
void runPuck(SessionTick& t) {
    newgame& g = t.g;
    // Only in practice mode, on a stage that uses the puck, with a puck present.
    if (g.practicemode != 1 || t.stage.practiceusepuck != 1 || !g.puck5b) return;
    // destroypuck 0 keeps the puck live and 1 bursts it. Any other value leaves the puck
    // untouched.
    if (g.destroypuck == 0)
        runLivePuck(t, *g.puck5b);
    else if (g.destroypuck == 1)
        burstPuck(g, *g.puck5b);
}

// Tick step 42.
void updateBombs(SessionTick& t) {
    newgame& g = t.g;
    for (std::shared_ptr<podBomb> bomb : g.podbomblist) {
        if (!bomb->entity) bomb->createent();
        // The bomb draws before its Update, so a finishing bomb still draws on its last tick.
        bomb->drawgl(g.glshriplist);
        if (bomb->Update() == 1) {
            g.podbomblist.remove(bomb);
            // The bomb leaves the list first and then loses its entity. Its pointer is nulled
            // rather than passed to Free.
            if (bomb->entity) FreeEntity(bomb->entity);
            bomb->entity = nullptr;
        }
    }
}

// Tick step 44.
void updateVegetables(SessionTick& t) {
    newgame& g = t.g;
    for (std::shared_ptr<vegetable> veg : g.vegetablelist) {
        if (!veg->entity) veg->createent();
        veg->Update();
        if (veg->checkcollisions(t.ship.collrect) == 1) {
            // vegcollected reaches the stage as vegcount in the next tick's hand-off step.
            g.vegcollected += 1;
            freeAndRemove(g.vegetablelist, veg);
        }
    }
}

// Tick step 48: pigs, then hearts.
void updatePigsAndHearts(SessionTick& t) {
    newgame& g = t.g;
    for (std::shared_ptr<pig> p : g.piglist) {
        if (!p->entity) p->createent();
        p->Update();
        p->addeffects(g.glshriplist);
        if (p->checkcollisions(t.ship.collrect) != 1) continue;
        // pigscollected reaches the stage through addpigs in the next tick's hand-off step. Each
        // pig adds 2 to powerradius.
        g.pigscollected += 1;
        playSound(yes3snd, 1, 1.0f);
        addPickupSparks(g, t.ship, 3);
        freeAndRemove(g.piglist, p);
        // Not capped here: the attack's regrowth caps it on the next tick.
        g.powerradius += 2.0f;
    }
    for (std::shared_ptr<loveHeart> heart : g.heartlist) {
        heart->Update(t.ship);
        if (rectOverlapsRect(t.ship.collrect, heart->collrect) != 1) continue;
        playSound(heartsnd, 1, 1.0f);
        g.heartscollected += 1;
        g.totalheartscollected += 1;
        // The cast makes the multiply 64-bit. Example: the 5th heart at multiplier 8 scores 40.
        const std::int64_t points = static_cast<std::int64_t>(g.heartscollected) * g.multiplier;
        g.score += points;
        if (g.heartscollected % 20 == 0) playSound(ohhhsnd2, 1, 1.0f);
        if (g.textlist.count() < kMaxHeartTexts) {
            // The text appears at the left edge (x 50) or the right edge (x 750), at a random
            // height from 100 to 600.
            const float x = platform::Rand(0, 1) == 0 ? 50.0f : 750.0f;
            const float y = static_cast<float>(platform::Rand(100, 600));
            const float size = 1.5f + platform::Rnd(-0.7f, 0.7f);
            auto text = cText::Create(x, y, 1, size, "+" + std::to_string(points));
            text->moving = 0;
            text->life *= 0.8f;
            g.textlist.addLast(text);
        }
        // A collected heart is removed without a Free call.
        g.heartlist.remove(heart);
    }
}

// Tick step 50: hair and fruit tokens, then pods.
void updateHairAndPods(SessionTick& t) {
    cutHair(t);
    updateTokens(t);
    updatePods(t);
}

// Enemy walk step 12: a wounded big heart sheds a heart every tick once every exit is earned.
void dropBigHeartHearts(SessionTick& t, const std::shared_ptr<enemybase>& enemy) {
    const enemybase& en = *enemy;
    // Only a big heart below 150 energy, and only while exitsunlocked is 2. It sheds one heart a
    // tick, within 250 either way of its x and y.
    if (en.isbigheart != 1 || en.energy >= 150 || exitsunlocked != 2) return;
    const float x = en.x + static_cast<float>(platform::Rand(-250, 250));
    const float y = en.y + static_cast<float>(platform::Rand(-250, 250));
    t.g.heartlist.addLast(loveHeart::Create(x, y));
}

// Enemy walk step 13: the band of a death wave destroys what it touches.
void hitByPodBombs(SessionTick& t, const std::shared_ptr<enemybase>& enemy) {
    newgame& g = t.g;
    enemybase& en = *enemy;
    // Invincible enemies, bullet-invincible ones, crveg enemies, pulsers and non-clearable enemies
    // cannot be hit by a bomb.
    if (en.isinv != 0 || en.bulletinv != 0 || en.iscrveg != 0 || en.clearable != 1 || en.ispulser != 0) return;
    for (const std::shared_ptr<podBomb>& bomb : g.podbomblist) {
        if (bomb->checkcollisions(en.collrect) != 1) continue;
        // A bullet explodes through its own makeExplosions. Any other enemy gets a big explosion
        // and a revenge volley.
        if (en.isbullet == 1) {
            en.makeExplosions(g.explosionlist, g.shraplist, g.glshriplist);
        } else {
            g.glshriplist.addLast(bigexplosion::Create(en.x, en.y, 0, 1, 1, 0, 10, 0, 0, 0));
            fireRevengeVolley(g, en);
        }
        en.Free();
        // After this removal the walk's walk.removed() check stops the enemy's remaining steps.
        g.enemylist.remove(enemy);
        playSound(zap2snd, 1, 1.0f);
        awardKill(g, en, KillPath::Bomb);
        // The first bomb that touches the enemy kills it, so an enemy is awarded at most once.
        return;
    }
}
