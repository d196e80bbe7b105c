// The close-range attack: the ship's short blast. Its energy (`powerradius`, 0 to 100) regrows
// slowly and pays 1.5 a tick during a 5-tick burst; running dry overheats the attack for 90
// ticks. A burst's 15-tick blast window clears enemy bullets and hurts enemies within 120 of
// the ship and blows explosions within 200 away.
#include <array>
#include <memory>

#include "app/degree_trig.h"
#include "app/fonts.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "enemies/enemybase.h"
#include "platform/audio.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/glsprite.h"
#include "session/kill_award.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/session_tick.h"
#include "stages/borderbase.h"

namespace {

constexpr int kBurstTicks = 5;
constexpr int kBlastTicks = 15;
constexpr int kOverheatTicks = 90;
constexpr float kBurstCost = 1.5f;
constexpr float kRegrowth = 0.05f;
constexpr float kFullEnergy = 100;
// Energy given back when the overheat countdown runs out at -1.
constexpr float kRefill = 30;
// If energy rises above this during an overheat, the overheat ends at once.
constexpr float kChillEnergy = 50;
constexpr float kEnemyReach = 120;
constexpr float kExplosionReach = 200;
constexpr int kRingSprites = 36;
constexpr int kGamepadButtons = 16;

// The ship's point in the arena (y down).
struct ArenaPoint {
    float x, y;
};
// Negates y, because the ship's y runs the other way from the arena's. Enemy rectangles and
// explosion positions are tested against this point.
ArenaPoint shipInArena(const player& ship) { return {ship.x, -ship.y}; }

// ---- Cues ----------------------------------------------------------------------------------

std::shared_ptr<glsprite> addRingSprite(newgame& g, const player& ship, int i, float radius, float speed,
                                        float scale) {
    // i steps by 10 degrees, so the 36 sprites make a full circle. The angle both places each
    // sprite on the circle and sets its heading.
    const float angle = static_cast<float>(10 * i);
    auto sprite = glsprite::Create(ship.x + cosDeg(angle) * radius, ship.y + sinDeg(angle) * radius, particletexid,
                                   angle, speed, scale, 0, 0);
    g.glspritelist.addLast(sprite);
    return sprite;
}

void addStartRing(newgame& g, const player& ship) {
    for (int i = 0; i < kRingSprites; ++i) {
        auto sprite = addRingSprite(g, ship, i, 45, 5 + platform::Rnd(0.0f, 1.0f), 20);
        sprite->life = 0.7f;
        sprite->isthump = 1;
        // thumpcol marks the start ring when the energy is 45 or less.
        if (g.powerradius <= 45) sprite->thumpcol = 1;
    }
    auto flash = glshrap::Create(ship.x, ship.y, 0, 255, 255, 255, 5, 8, 0.4f, 0);
    flash->moving = 0;
    flash->grow = 1;
    flash->growmod = 1.5f;
    flash->Alpha *= 0.75f;
    flash->locked = 1;
    g.glshriplist.addLast(flash);
}

void addBurstRing(newgame& g, const player& ship) {
    // addBurstRing is called just after the countdown is decremented. A burst started at 5
    // therefore draws rings of radius 80, 60, 40, 20 and 0.
    const float radius = 20.0f * static_cast<float>(g.powerradiustime);
    for (int i = 0; i < kRingSprites; ++i) {
        const float speed = static_cast<float>(8 - g.powerradiustime + platform::Rand(1, 6));
        addRingSprite(g, ship, i, radius, speed, 5)->canbudge = 0;
    }
}

// One spark off the ship at a random heading: orange-yellow for low energy, red when overheated.
void addWarningSpark(newgame& g, const player& ship, bool overheated) {
    const float angle = static_cast<float>(platform::Rand(0, 359));
    const float green = overheated ? 0.0f : platform::Rnd(0.5f, 1.0f);
    const float speed = overheated ? 2.5f : 2.0f;
    g.glshriplist.addLast(glshrap::Create(ship.x, ship.y, angle, 1, green, 0, 5, speed, 0, 0));
}

// ---- Trigger -------------------------------------------------------------------------------

// The gamepad's analogue trigger (Z axis) must come back inside the dead zone between bursts.
void readGamepadTrigger(newgame& g) {
    const float z = platform::joyAxis(platform::JoyAxis::Z, joystickport);
    // The trigger re-arms only after Z comes back inside ±jThreshhold. triggerreleased is cleared
    // only in readBurstControls, which is skipped during a burst, so triggerdocra stays set for as
    // long as the trigger is held past the threshold.
    if (g.triggerreleased == 0 && xbox == 1 && z > -jThreshhold && z < jThreshhold) g.triggerreleased = 1;
    g.triggerdocra = 0;
    if (xbox == 1 && g.triggerreleased == 1 && (z > jThreshhold || z < -jThreshhold)) g.triggerdocra = 1;
}

// A press of one of these buttons shows the energy ring but never starts a burst.
bool closeRangeAttackIsFireOrPauseButton(int button) {
    return button == jFireUpButton || button == jFireDownButton || button == jfireLeftButton ||
           button == jFireRightButton || button == jsuicideButton;
}

void startBurst(SessionTick& t) {
    newgame& g = t.g;
    playSound(cra2snd, 1, 1.0f);
    playSound(explosion2snd, 1, 1.0f);
    g.powerradiustime = kBurstTicks;
    g.powerradiusblasttime = kBlastTicks;
    // Energy below 0 is raised to 0 before the burst starts.
    if (g.powerradius < 0) g.powerradius = 0;
    addStartRing(g, t.ship);
}

// Every control that asks for a burst starts one (while not overheated); each press also
// shows the energy ring. Hits are read from every control, so none is left over for later.
int readBurstControls(SessionTick& t) {
    newgame& g = t.g;
    // overheattime counts up from -90 while overheated. Any value of 0 or more means the attack
    // can fire.
    const bool cool = g.overheattime >= 0;
    int starts = 0;
    // Every press sets the ring display alpha to 0.9, but only a press that asks for a burst
    // starts one, and only while cool.
    auto ask = [&](bool startsBurst) {
        g.CRAdisplayalpha = 0.9f;
        if (startsBurst && cool) {
            startBurst(t);
            ++starts;
        }
    };
    if (usejoy == 1) {
        if (g.triggerdocra == 1) {
            g.triggerreleased = 0;
            if (cool) {
                startBurst(t);
                ++starts;
            }
        }
        for (int button = 0; button < kGamepadButtons; ++button) {
            if (platform::joyHit(button, joystickport) == 0) continue;
            // Buttons 8 and 9 of an xbox pad are read, so their hits are used up, and then
            // ignored.
            if (xbox == 1 && (button == 8 || button == 9)) continue;
            ask(!closeRangeAttackIsFireOrPauseButton(button));
        }
    }
    if (keysonly == 0) {
        if (t.stage.tut_disableCRA == 0) {
            // mousetype 0 uses mouse button 2 and mousetype 1 uses button 1. Any other type uses
            // 0, which means no mouse button, so only the key counts.
            const int mouseButton = mousetype == 0 ? 2 : mousetype == 1 ? 1 : 0;
            const int clicks = mouseButton != 0 ? platform::mouseHit(mouseButton) : 0;
            const int keys = platform::keyHit(closerangekey);
            // A click and a key hit in the same tick still make only one request.
            if (clicks > 0 || keys > 0) ask(true);
        }
    } else if (platform::keyHit(closerangekey) > 0) {
        ask(true);
    }
    // Several controls can each start a burst in one tick. Each start resets the timers and adds a
    // start ring; the caller only checks that the count is above 0.
    return starts;
}

// ---- Energy --------------------------------------------------------------------------------

void setAlarmVolumes(const newgame& g) {
    // Alarm 3 plays at 0.75 of the sound volume for energy between 10 and 25 (both excluded). It
    // plays at full volume for energy above 0 up to 10. At exactly 0 or at 25 and above it is
    // silent.
    float low = 0;
    if (g.powerradius > 10 && g.powerradius < 25)
        low = sound * 0.75f;
    else if (g.powerradius > 0 && g.powerradius <= 10)
        low = sound * 1.0f;
    platform::audioChannelSetVolume(cockpitalarm3snd, low);
    // Alarm 4 sounds for the whole overheat.
    platform::audioChannelSetVolume(cockpitalarm4snd, g.overheattime <= -1 ? sound * 0.8f : 0.0f);
}

void coolDown(SessionTick& t) {
    newgame& g = t.g;
    if (g.overheattime >= 0) return;
    // A red spark is added on every other tick of the countdown.
    if (g.overheattime % 2 == 0) addWarningSpark(g, t.ship, true);
    if (g.powerradius > kChillEnergy) {
        g.overheattime = 0;
        playSound(powerup2snd, 1, 1.0f);
        auto text = cText::Create(400, 500, 1, 2, "Chill!", fontLarge);
        text->moving = 0;
        g.textlist.addLast(text);
    }
    // Otherwise the overheat ends when the countdown reaches -1, and energy is set to kRefill.
    if (g.overheattime == -1) {
        g.powerradius = kRefill;
        playSound(powerup2snd, 1, 1.0f);
        g.CRAdisplayalpha = 0.9f;
        g.overheattime = 0;
    }
}

void setWarningFlash(newgame& g) {
    const float timer = static_cast<float>(g.gametimer);
    // Overheated gives a fixed 0.3. Energy below 16 pulses between 0.15 and 0.45, energy below 21
    // pulses more slowly between 0.1 and 0.3. Otherwise the flash fades by 0.025 a tick.
    if (g.overheattime < 0)
        g.closerangealpha = 0.3f;
    else if (g.powerradius < 16)
        g.closerangealpha = 0.3f + 0.15f * sinDeg(24 * timer);
    else if (g.powerradius < 21)
        g.closerangealpha = 0.2f + 0.1f * sinDeg(12 * timer);
    else if (g.closerangealpha > 0)
        g.closerangealpha -= 0.025f;
}

void runBurstTick(SessionTick& t) {
    newgame& g = t.g;
    if (g.powerradiustime <= 0) {
        g.powerradiustime = 0;
        g.powerradiusactive = 0;
        return;
    }
    g.powerradiustime -= 1;
    // In practice-puck mode a burst costs no energy.
    if (t.stage.practiceusepuck != 1) {
        g.powerradius -= kBurstCost;
        if (g.powerradius <= 0) {
            g.powerradius = 0;
            // Running dry starts the 90-tick countdown, so the next tick's coolDown sees -89.
            g.overheattime = -kOverheatTicks;
        }
    }
    addBurstRing(g, t.ship);
    g.powerradiusactive = 1;
}

void runEnergy(SessionTick& t) {
    newgame& g = t.g;
    // Ticks while cool count upward here too. The parity check that follows uses this count.
    g.overheattime += 1;
    // With energy below 25 and the attack cool, an orange-yellow spark appears every other tick.
    if (g.powerradius < 25 && g.overheattime > 0 && g.overheattime % 2 == 0) addWarningSpark(g, t.ship, false);
    setAlarmVolumes(g);
    coolDown(t);
    setWarningFlash(g);
    // coolDown runs before runBurstTick. An overheat that starts this tick is first handled on the
    // next tick.
    runBurstTick(t);
    // Energy regrows only while no burst is active, and is capped at 100. Going from 30 to 100
    // takes 1400 ticks at 0.05 a tick.
    if (g.powerradiusactive == 0) {
        g.powerradius += kRegrowth;
        if (g.powerradius > kFullEnergy) g.powerradius = kFullEnergy;
    }
    // Traps are checked with the burst ticks that remain.
    if (g.powerradiustime > 0) t.stage.checkCRAtrapcollisions(t.ship, g.powerradiustime);
}

}  // namespace

// Tick step 38.
void runCloseRangeAttack(SessionTick& t) {
    newgame& g = t.g;
    if (usejoy == 1) readGamepadTrigger(g);
    // The blast window counts down every tick and goes below 0; only values above 0 count.
    g.powerradiusblasttime -= 1;
    // A new burst cannot start while one is active. readBurstControls is skipped then, so its hits
    // stay unread.
    if (t.stage.practiceallowcloserange == 1 && t.ship.canmove == 1 && g.playerdying == 0 &&
        g.powerradiusactive == 0 && readBurstControls(t) > 0)
        g.powerradiusactive = 1;
    runEnergy(t);
}

// Enemy walk step 14.
void hitByCloseRangeAttack(SessionTick& t, const std::shared_ptr<enemybase>& enemy) {
    newgame& g = t.g;
    enemybase& en = *enemy;
    // Enemies with iscrveg set are never touched by the blast.
    if (t.stage.practiceallowcloserange != 1 || g.powerradiusblasttime <= 0 || en.iscrveg != 0) return;
    const ArenaPoint ship = shipInArena(t.ship);
    if (rectOverlapsCircle(en.collrect, ship.x, ship.y, kEnemyReach) == 0) return;
    // Clearable bullets are removed outright, without taking damage.
    if (en.isbullet == 1 && en.clearable == 1) {
        en.makeExplosions(g.explosionlist, g.shraplist, g.glshriplist);
        en.Free();
        g.enemylist.remove(enemy);
        playSound(zap2snd, 1, 1.0f);
        playSound(ahhhsnd, 1, 1.0f);
        awardKill(g, en, KillPath::CloseRange);
        return;
    }
    // An enemy takes 2 damage on each tick of the 15-tick window, up to 30 in all. A pulser is not
    // removed even when damage returns 1; it goes on to the chink below.
    if (en.damage(2.0f, g.shraplist, g.enemylist, g.glshriplist) == 1 && en.ispulser == 0) {
        en.makeExplosions(g.explosionlist, g.shraplist, g.glshriplist);
        en.Free();
        g.enemylist.remove(enemy);
        playSound(zap2snd, 1, 1.0f);
        awardKill(g, en, KillPath::CloseRange);
        return;
    }
    // An enemy that survives adds its chinkDamage to the combo, and the combo timer is set to 40.
    playSound(chinksnd, 1, 1.0f);
    g.combo += en.chinkDamage;
    g.combotime = 40;
}

// Tick step 45.
void blowExplosionsAway(SessionTick& t) {
    newgame& g = t.g;
    if (g.powerradiusblasttime <= 0) return;
    const ArenaPoint ship = shipInArena(t.ship);
    for (const std::shared_ptr<explosion>& blast : g.explosionlist) {
        // The explosion's point is tested as a 1 by 1 rectangle. An explosion that has already
        // been blown is not blown again.
        if (blast->blown != 0 || rectOverlapsCircle(rect{blast->x, blast->y, 1, 1}, ship.x, ship.y, kExplosionReach) == 0)
            continue;
        // The new heading is at right angles to the line from the explosion to the ship, with 2
        // degrees of jitter either way. The explosion also jumps 30 along it at once.
        blast->angle = angleBetween(blast->x, blast->y, ship.x, ship.y) + 90 + static_cast<float>(platform::Rand(-2, 2));
        blast->blown = 1;
        blast->speed = 3;
        blast->x += cosDeg(blast->angle) * 30;
        blast->y += sinDeg(blast->angle) * 30;
    }
}
