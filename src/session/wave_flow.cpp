// The wave's way to its end and on: leaving the arena while the exits are shown, the bonus phase
// after a met combo target, the death sequence of a lost ship, and the exit phase with its warp.
// The exit phase's timeline by exittimer (texts, bonuses, medals, rank) is exit_timeline.cpp.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "app/degree_trig.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/warp_stars.h"
#include "engine3d/commands.h"
#include "engine3d/mesh.h"
#include "enemies/enemybase.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "session/drops.h"
#include "session/effects/ctext.h"
#include "session/effects/explosion.h"
#include "session/effects/tailpoint.h"
#include "session/effects/warppoint.h"
#include "session/exit_timeline.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/session_globals.h"
#include "session/session_music.h"
#include "session/session_tick.h"
#include "session/ship_cues.h"
#include "session/ship_loss.h"
#include "stages/borderbase.h"
#include "stages/stage_params.h"

namespace {

// Leaving the arena: the ring round the arena centre and the ticks the ship may spend beyond it.
constexpr float kWaveFlowArenaCentreX = 800;
constexpr float kWaveFlowArenaCentreY = 600;
constexpr float kOutsideRadius = 630;
constexpr int kOutsideTicks = 180;

// The exit phase's own timing.
constexpr int kExitDelay = 160;        // exitdelaytimer before the phase may start
constexpr int kStartCountNeeded = 200; // canspawn above this
constexpr int kWarpFrom = 370;         // exittimer from which the exits take the ship
constexpr int kLeftoversPerTick = 3;
constexpr int kNoExit = -2;
constexpr int kRetryExit = -1;

// A centred text of the bonus phase: large, climbing as it fades, fixed on the screen.
void addBonusText(newgame& g, float y, float size, const std::string& message,
                  platform::ImageRef image = nullptr) {
    auto text = cText::Create(400, y, 1, size, message, fontLarge, std::move(image));
    text->moving = 0;
    g.textlist.addLast(text);
}

// The factor of the bonus payments: 1 exit earned pays every 60 ticks, 2 every 30.
void payBonus(SessionTick& t) {
    newgame& g = t.g;
    const std::int64_t points = static_cast<std::int64_t>(g.combo) * g.multiplier * exitsunlocked;
    g.score += points;
    if (g.gametimer < 3000) {
        addBonusText(g, 500, 0.175f, "- Bonus! -", bonusimg);
        addBonusText(g, 570, 1.5f, "+" + std::to_string(points));
    }
    const TBassChannel cheers[] = {yes3snd, ohhhsnd, ahhhsnd};
    playSound(cheers[platform::Rand(0, 2)], 1, 1.0f);
}

// The exit phase runs on ticks where the wave is over and the field is clear; it pauses while
// any of these fails (a lost ship, a late spawn marker).
bool exitPhaseRuns(const newgame& g) {
    return g.exitdelaytimer >= kExitDelay && g.levelOver == 1 && g.canexit == 1 && g.canspawn > kStartCountNeeded &&
           g.spawnpointlist.empty() && g.playerdying == 0;
}

// Every 5th exit tick the last point of the tail explodes, the head too: the head the session
// made goes on exit tick 5 of the first stage cleared, in a small white burst at the ship, and
// the tail stays empty for the rest of the session.
void shortenTail(newgame& g) {
    if (g.exittimer % 5 != 0 || g.playertail.empty()) return;
    std::shared_ptr<TailPoint> point = g.playertail.last();
    g.explosionlist.addLast(explosion::Create(point->x, -point->y, static_cast<float>(point->r),
                                              static_cast<float>(point->g), static_cast<float>(point->b), 16, 7, 0, 0,
                                              0));
    if (point->entity != nullptr) FreeEntity(point->entity);
    point->entity = nullptr;
    g.playertail.remove(point);
}

// Stages with hearts scatter eight round (5000, 600) every 4th tick early in the phase.
void scatterExitHearts(SessionTick& t) {
    newgame& g = t.g;
    if (t.stage.addhearts != 1 || g.exittimer >= 400 || g.gametimer % 4 != 0) return;
    const auto base = static_cast<float>(g.gametimer);
    for (int i = 0; i < 4; ++i) {
        const float a = base + 90.0f * static_cast<float>(i);
        dropHeart(g, 5000 + sinDeg(a) * 400, 600 + cosDeg(a) * 400);
        dropHeart(g, 5000 + sinDeg(a + 45) * 500, 600 + cosDeg(a + 45) * 500);
    }
}

// Up to 3 enemies left on the field explode each exit tick; the ones that are not bullets pay.
void clearLeftoverEnemies(SessionTick& t) {
    newgame& g = t.g;
    int cleared = 0;
    for (std::shared_ptr<enemybase> enemy : g.enemylist) {
        if (cleared >= kLeftoversPerTick) break;
        if (enemy->isinv != 0) continue;
        enemy->makeExplosions(g.explosionlist, g.shraplist, g.glshriplist);
        enemy->Free();
        g.enemylist.remove(enemy);
        ++cleared;
        if (enemy->isbullet == 1) continue;
        const std::int64_t points = static_cast<std::int64_t>(enemy->value) * g.multiplier;
        g.score += points;
        g.textlist.addLast(cText::Create(t.shipScreenX, t.shipScreenY, 1, 1, "+ " + std::to_string(points)));
    }
}

void addToRunTotals(newgame& g) {
    g.totalenemiesshot += g.enemiesshot;
    g.totalliveslost += g.liveslost;
}

// The ship has shrunk away and the screen is white: the exit taken decides what comes next.
// 1 ends the session.
int finishWarp(newgame& g, borderbase& stage) {
    if (music > 0) platform::audioChannelSlideVolume(gameTrack(g.currenttrack), music, 2000);
    if (g.practicemode == 1) {
        if (g.exitID == kRetryExit) {
            g.setupwave();
            return 0;
        }
        if (stage.gotnewchallengescore == 1) g.challenge_hasSetHighScore = 1;
        return 1;
    }
    // The last level and the tutorial have no next level: their exits end the run.
    if (g.level < 15 || g.exitID == kRetryExit) {
        g.setupwave();
        return 0;
    }
    g.gamecompleted = 1;
    g.levelsCompleted += 1;
    g.totallevelscompleted += 1;
    addToRunTotals(g);
    return 1;
}

// From exit tick 370: the exits take the ship; it spins and shrinks while the screen fades to
// white, then the warp completes. 1 ends the session.
int runWarp(SessionTick& t) {
    newgame& g = t.g;
    player& ship = t.ship;
    if (g.beginwarp == 0) {
        g.exitID = t.stage.checkwarpcollisions(ship.collrect);
        if (g.exitID > kNoExit) {
            g.beginwarp = 1;
            g.showWarpPoints = 0;
            ship.canmove = 0;
            ship.spinout = 1;
            playSound(teleport3snd, 1, 1.0f);
        }
    }
    if (g.beginwarp != 1) return 0;
    if (ship.Scale < 2.0f) warpfade = std::min(warpfade + 0.05f, 1.0f);
    if (ship.Scale <= 3.0f && warpstarcounter != 0) {
        resetWarpStars();
        platform::audioChannelPause(bleepssnd);
    }
    // 0.05 steps in single precision overshoot 1.0, so the fade counts as full from 1.0 on.
    if (ship.Scale == 0.0f && warpfade >= 1.0f) return finishWarp(g, t.stage);
    return 0;
}

}  // namespace

// Tick step 5: on a stage with a hidden exit (not levels 5 and 15), a ship that stays 180 ticks
// at least 630 units from the arena centre while the exits are shown is lost, without a life.
void checkLeavingArena(SessionTick& t) {
    newgame& g = t.g;
    if (g.showWarpPoints != 1 || t.stage.exitent == nullptr || g.level == 5 || g.level == 15) return;
    const float dx = EntityX(t.ship.entity, 1) - kWaveFlowArenaCentreX;
    const float dy = -EntityY(t.ship.entity, 1) - kWaveFlowArenaCentreY;
    if (std::sqrt(dx * dx + dy * dy) < kOutsideRadius) return;
    g.outsideexittime += 1;
    if (g.outsideexittime == kOutsideTicks) loseShip(g, ShipLossCause::OutsideArena);
}

// Tick step 28: with the combo target met (exitsunlocked 1 or 2) the wave is extended and pays
// combo x multiplier x exitsunlocked every 60 / exitsunlocked ticks.
void runBonusPhase(SessionTick& t) {
    newgame& g = t.g;
    if (exitsunlocked != 1 && exitsunlocked != 2) return;
    if (g.gametimer == bonusendtime - 100 && exitsunlocked == 2) playSound(iloveyousnd, 1, 1.0f);
    const bool bordersShown = t.stage.bordershidden == 0;
    if (bordersShown) {
        if (g.gametimer == exitchecktime + 1) {
            addBonusText(g, 500, 2.5f, "- TARGET MET :) -");
            playSound(fruitjack2snd, 1, 1.0f);
        }
        if (g.gametimer == exitchecktime + 25 && exitsunlocked == 2) {
            addBonusText(g, 500, 0.175f, "- WAVE EXTENDED! -", superimg);
            playSound(iloveyousnd, 1, 1.0f);
        }
        if (g.gametimer == exitchecktime + 50) {
            addBonusText(g, 500, 0.175f, "- WAVE EXTENDED! -", frenzyimg);
            playSound(reznoise2snd, 1, 1.0f);
            playSound(yes3snd, 1, 1.0f);
        }
    }
    const bool inWindow = g.gametimer > exitchecktime + 100 && g.gametimer < bonusendtime + 200;
    if (inWindow && bordersShown && g.playerdying == 0 && g.gametimer % (60 / exitsunlocked) == 0) payBonus(t);
}

// Tick step 35 while the ship is lost: it vanishes and explodes; after 100 ticks it respawns,
// or with no life left the screen fades out and the run ends once the fade is full.
void runDeathSequence(SessionTick& t) {
    newgame& g = t.g;
    player& ship = t.ship;
    EntityAlpha(ship.entity, 0);
    EntityAlpha(ship.entity2, 0);
    EntityAlpha(ship.shineent, 0);
    ship.palpha = 0;
    g.deathtimer += 1;
    ship.canmove = 0;
    runLostShipCue(g);
    if (g.deathtimer <= 100) return;
    if (g.lives < 0) {
        g.fadeoutscreen = 1;
        if (g.fadeoutscreenalpha >= 2.0f && g.gameover == 0) {
            g.gameover = 1;
            addToRunTotals(g);
        }
    } else if (g.fadeoutscreen == 0) {
        g.setupwave();
    }
}

// Tick step 52. 1 once the session has ended: a game over found by the death sequence in this
// tick, or the warp's end.
int runExitPhase(SessionTick& t) {
    newgame& g = t.g;
    if (g.gameover == 1) return 1;
    if (!exitPhaseRuns(g)) return 0;
    g.exittimer += 1;
    g.bglevelover = 1;
    shortenTail(g);
    scatterExitHearts(t);
    runExitTimeline(t);
    clearLeftoverEnemies(t);
    if (g.exittimer >= kWarpFrom) return runWarp(t);
    return 0;
}
