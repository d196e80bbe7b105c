// newgame::Update: one logic tick of a session, every rule of play in a fixed order. Later
// steps see what earlier steps of the same tick changed (a kill in the enemy walk raises the
// combo the exit phase reads; the combo decay runs before the shots), so the order below is
// the contract stages, enemies and effects rely on. Each step is one function named after
// what it does; the steps of shots, scoring, pick-ups, the close-range attack and the wave
// end live in their own files (session_tick.h).
#include <memory>

#include "app/challenge_logo.h"
#include "app/display_toggle.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "engine3d/camera.h"
#include "engine3d/commands.h"
#include "engine3d/mesh.h"
#include "enemies/enemybase.h"
#include "enemies/separation_grid.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "app/fonts.h"
#include "app/geometry.h"
#include "session/effects/ctext.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/explosion.h"
#include "session/effects/flamering.h"
#include "session/effects/glshrap.h"
#include "session/effects/lightning.h"
#include "session/effects/shrapnel.h"
#include "session/effects/spawnripples.h"
#include "session/effects/tailpoint.h"
#include "session/newgame.h"
#include "session/stage_record.h"
#include "app/level_profiles.h"
#include "session/player.h"
#include "session/screen_point.h"
#include "session/session_globals.h"
#include "session/session_music.h"
#include "session/session_tick.h"
#include "session/ship_cues.h"
#include "session/ship_loss.h"
#include "stages/borderbase.h"
#include "stages/stage_params.h"

namespace {

using Tick = SessionTick;

// 1
void toggleDisplay(Tick&) { displayToggle(); }

// 2
void noteChallengeRecord(Tick& t) {
    if (t.stage.gotnewchallengescore == 1) t.g.challenge_hasSetHighScore = 1;
}

// 3
void updateChallengeLogos(Tick& t) {
    for (std::shared_ptr<challengeLogo> logo : t.g.challengeLogoList)
        if (logo->update() == 1) t.g.challengeLogoList.remove(logo);
}

// 6: with a gamepad the pointer jumps to a random spot every 100 wave ticks (step 54 puts it
// back in the window centre in the same tick).
void jumpPointerWithGamepad(Tick& t) {
    if (usejoy != 1 || t.g.gametimer % 100 != 0) return;
    const int x = platform::Rand(0, 100);
    const int y = platform::Rand(0, 100);
    platform::moveMouse(x, y);
}

// 7
void startTickCounters(Tick& t) {
    bulletsoundplayed = 0;
    missilesoundplayed = 0;
    for (float& step : t.g.powerarray) step += 1.0f;
}

// 8
void advanceStageClock(Tick& t) {
    newgame& g = t.g;
    if (g.gametimer <= 0) return;
    if (g.stopsecs == 0 && t.ship.canmove == 1) g.tick += 1;
    if (g.gametimer % 60 == 0 && g.stopsecs == 0) {
        g.secs += 1;
        g.tick = 0;
    }
}

// 9
void handStageClock(Tick& t) {
    t.stage.getsecs(t.g.secs, t.g.tick);
    t.g.powerradius += static_cast<float>(t.stage.boostpowerradius());
}

// 10: the targets stay met once met before the deadline.
void checkExitTargets(Tick& t) {
    if (t.g.gametimer > exitchecktime) return;
    if (t.g.combo >= exit2combo) t.stage.openexit2 = 1;
    if (t.g.combo >= exit3combo) t.stage.openexit3 = 1;
}

// 11
void handOffToStage(Tick& t) {
    newgame& g = t.g;
    t.stage.challengeenemiesmissed = g.autokilledenemies;
    t.stage.addpigs(g.piglist, g.pigscollected, g.gametimer);
    if (t.stage.practicedofruitgrid == 1 && g.practicemode == 1) t.stage.addmsdbonuses(g.msdbonuslist, g.gametimer);
    t.stage.vegcount = g.vegcollected;
    if (t.stage.practicekillplayer == 1) {
        t.stage.practicekillplayer = 0;
        loseShip(g, ShipLossCause::StageRequest);
    }
}

// 12
void advanceRunClock(Tick& t) {
    newgame& g = t.g;
    g.timeticker += 1;
    if (g.timeticker == 60) {
        g.timeticker = 0;
        g.Seconds += 1;
    }
    if (g.Seconds == 60) {
        g.Seconds = 0;
        g.Minutes += 1;
    }
}

// 13
void holdChallengeLives(Tick& t) {
    if (t.g.practicemode != 1) return;
    t.stage.practicemode = 1;
    if (t.g.lives > 0) t.g.lives = 0;
}

// 14
void startTickCamera(Tick& t) {
    newgame& g = t.g;
    g.lastcamx = g.camx;
    g.lastcamy = g.camy;
    g.leveldisplaytimer += 1;
    g.exitdelaytimer += 1;
}

// 15
void rotateMusic(Tick& t) { rotateSessionMusic(t.g); }

// 16
void computeShipScreenPoint(Tick& t) {
    const ScreenPoint at = screenPointOf(t.g, t.stage, EntityX(t.ship.entity, 1), -EntityY(t.ship.entity, 1));
    t.shipScreenX = at.x;
    t.shipScreenY = at.y;
}

// 17: the wave starts 100 ticks after the opening camera swing has settled.
void countWaveStart(Tick& t) {
    newgame& g = t.g;
    if (t.stage.ready == 1) {
        g.canspawn += 1;
        if (g.canspawn > 100) g.gametimer += 1;
    } else {
        t.ship.palpha = 0;
    }
}

// 18 and 19: the arrival and the respawn burst.
void runArrivalVisuals(Tick& t) { runArrivalCue(t.g); }
void runDeathBurstVisuals(Tick& t) { runRespawnBurstCue(t.g); }

// 20: after a death, clearable enemies explode (at most 10 a tick), then script bullets
// (at most 11 a tick).
void clearAfterDeath(Tick& t) {
    newgame& g = t.g;
    if (g.deathtimer <= 20 || g.playerdying != 1) return;
    int cleared = 0;
    for (std::shared_ptr<enemybase> enemy : g.enemylist) {
        if (cleared >= 10) break;
        if (enemy->clearable != 1) continue;
        enemy->makeExplosions(g.explosionlist, g.shraplist, g.glshriplist);
        enemy->Free();
        g.enemylist.remove(enemy);
        ++cleared;
    }
}

// 21
void moveCamerasAndStage(Tick& t) {
    newgame& g = t.g;
    g.updatecamera();
    g.animateborders();
    t.stage.getp1(t.ship);
    t.stage.addeffects(g.glshriplist, g.flameringlist, g.explosionlist);
    t.stage.Update(g.cube_tex, g.gametimer, g.overlayfade + g.bgfade, g.showWarpPoints);
}

// 22
void checkTraps(Tick& t) {
    newgame& g = t.g;
    if (g.playerdying == 0 && g.bglevelover == 0 && t.stage.checktrapcollisions(t.ship) == 1)
        loseShip(g, ShipLossCause::Trap);
}

// 23
void runWaveScript(Tick& t) {
    newgame& g = t.g;
    if (g.playerdying != 0) return;
    if (t.stage.camtimer == 1.0f) t.stage.addinitialenemies(g.enemylist);
    if (g.canspawn > 100) {
        const int ended = t.stage.GetData(t.ship.canmove, g.gametimer, g.spawnpointlist, g.enemylist, g.textlist,
                                          g.combo, g.glbulletlist);
        if (ended == 1) {
            g.canexit = 1;
            g.destroypuck = 1;
        }
    }
}

// 24: spawn markers push the ship away and release their enemies.
void updateSpawnMarkers(Tick& t) {
    newgame& g = t.g;
    player& ship = t.ship;
    for (std::shared_ptr<enemyspawnpoint> marker : g.spawnpointlist) {
        if (rectOverlapsCircle(rect{ship.x, -ship.y, 1, 1}, marker->x, marker->y, 40) != 0) {
            ship.reboundxvel = (marker->x - ship.x) * 0.1f;
            ship.reboundyvel = (marker->y - -ship.y) * 0.1f;
        }
        if (marker->Update(g.enemylist, g.glshriplist, g.gametimer) == 1) {
            marker->Free();
            g.spawnpointlist.remove(marker);
        }
    }
}

// 26: "Wave N", the stage title and "Let's Go!" while the wave has not begun. They stand on
// their screen spot while the opening camera swings.
void addWaveText(newgame& g, float x, float y, float size, const std::string& message) {
    auto text = cText::Create(x, y, 1, size, message, fontLarge);
    text->moving = 0;
    text->life *= 1.5f;
    g.textlist.addLast(text);
}

void showWaveTexts(Tick& t) {
    newgame& g = t.g;
    if (g.gametimer >= 100) return;
    if (g.leveldisplaytimer == 350 && t.stage.istutorialstage != 1)
        addWaveText(g, 400, 250, 1.2f, "Wave " + std::to_string(g.level));
    if (g.leveldisplaytimer == 400) {
        std::string title = leveltitle;
        if (g.practicemode == 1) {
            const levelprofiledata* record = stageRecord(g.level, g.sublevel);
            title = record ? record->challenge_desc1 : std::string();
        }
        addWaveText(g, 400, 300, 2, title);
    }
    if (g.leveldisplaytimer == 550) addWaveText(g, 400, 300, 1.8f, "Let's Go!");
}

// 27
void playMidWaveSounds(Tick& t) {
    if (t.g.gametimer != midwavetime) return;
    playSound(speedupnoisesnd, 1, 1.0f);
    playSound(speedupsnd, 1, 1.0f);
}

// 29: the ship's trail sparks.
void runShipTrailSparks(Tick& t) { runTrailCue(t.g); }

// 32
void grantMovement(Tick& t) {
    newgame& g = t.g;
    player& ship = t.ship;
    if (ship.canmove == 0) {
        ship.xvel = 0;
        ship.yvel = 0;
    }
    if (g.canspawn > 60 && g.exittimer < 160) {
        ship.canmove = 1;
        EntityType(ship.entity, 1);
    }
    if (g.canspawn < 60) ship.canmove = 0;
    if (g.showWarpPoints == 1) ship.canmove = 1;
}

// 34
void holdShipAfterLeavingArena(Tick& t) {
    if (t.g.diedoutsideexit != 1) return;
    if (t.stage.bordershidden == 1) t.ship.canmove = 1;
    if (t.ship.spinout == 1) t.ship.canmove = 0;
}

// 35: the ship steers to the aim marker with the mouse, to the pointer's point otherwise; while
// it is dying the death sequence (wave_flow.cpp) runs instead.

void moveShip(Tick& t) {
    newgame& g = t.g;
    if (g.playerdying != 0) {
        runDeathSequence(t);
        return;
    }
    float aimx = 0;
    float aimy = 0;
    if (usejoy == 0 && keysonly == 0) {
        aimx = EntityX(g.mousesphere);
        aimy = EntityY(g.mousesphere);
    } else {
        aimx = static_cast<float>(platform::mouseX()) + EntityX(g.cam, 1) - 400;
        aimy = -static_cast<float>(platform::mouseY()) + EntityY(g.cam, 1) + 300;
    }
    t.ship.Update(aimx, aimy, 100);
}

// 36
void countHair(Tick& t) { t.stage.haircount = static_cast<int>(t.g.hairlist.count()); }

// 41: the enemy walk. Enemies and enemy bullets alike, front to back; what is appended during
// the walk is visited by it, and an enemy removed in one of its steps takes no further step.
void drawBoltToAnchor(Tick& t, enemybase& en) {
    t.g.lightninglist.addLast(lightning::Create(en.origX, -en.origY, en.getentityx(), en.getentityy()));
}
void explodeAutoKilled(Tick& t, enemybase& en) {
    t.g.explosionlist.addLast(explosion::Create(en.x, en.y, 255, 0, 0, 16, 7, 1, 0, 0));
}

// Removes the enemy from the walk's list; the walk then skips its remaining steps.
void removeEnemy(Tick& t, const std::shared_ptr<enemybase>& enemy) {
    enemy->Free();
    t.g.enemylist.remove(enemy);
}

// Returns false once the enemy has left the list (walk stands on it: asking it is O(1)).
bool stepEnemy(Tick& t, const std::shared_ptr<enemybase>& enemy, EnemyList::iterator& walk) {
    newgame& g = t.g;
    borderbase& stage = t.stage;
    enemybase& en = *enemy;

    if (en.getEntity() == 0) {
        en.createEnt();
        en.skippause();
        en.setoriginalenergy();
    }
    if (stage.sendEnemyTexture == 1) en.gettex(g.cube_tex);
    if (en.getstopped() == 1) {
        drawBoltToAnchor(t, en);
        playSound(electricsnd, 1, 1.0f);
    }
    if (en.isbullet == 1 && en.countedIfBullet == 0) {
        en.countedIfBullet = 1;
        bulletsSpawned += 1;
    }
    if (en.isinv == 1 && en.getentityx() > g.backinv) g.backinv = en.getentityx();
    en.repelCRA(t.ship, g.powerradiusactive);
    if (en.leadinv == 1) g.backinv = en.getentityx();

    if (g.gametimer > 0) {
        if (en.isinv == 1 || en.bulletinv == 1) {
            if (g.playerdying == 0 && en.Update(t.ship, g.enemylist, levelEnemyFactor, g.rescuablelist) == 1) {
                removeEnemy(t, enemy);
                return false;
            }
        } else if (en.Update(t.ship, g.enemylist, levelEnemyFactor, g.rescuablelist) == 1) {
            if (en.isbullet != 1) en.makeExplosions(g.explosionlist, g.shraplist, g.glshriplist);
            removeEnemy(t, enemy);
            return false;
        }
    }

    if (en.checkautokill() == 1) {
        explodeAutoKilled(t, en);
        removeEnemy(t, enemy);
        g.autokilledenemies += 1;
        return false;
    }
    if (en.isbullet == 1 && en.doboundscheck == 1 &&
        stage.checkbordercollisions(en.getentityx(), en.getentityy()) == 0) {
        removeEnemy(t, enemy);
        return false;
    }
    if (en.isbullet != 1) g.levelOver = 0;

    en.addeffects(g.shraplist, g.glshriplist);
    en.redplayerattack(g.glshriplist, g.glspritelist);
    if (en.isredplayer == 1) en.checkbullets(g.bulletlist, g.missilelist);
    en.checkselfcollisions(g.enemylist);
    en.keepinbounds();

    if (en.canHitTraps == 1 && stage.checkenemytrapcollisions(en) == 1) {
        killByTrap(t, enemy);
        if (walk.removed()) return false;
    }
    dropBigHeartHearts(t, enemy);
    hitByPodBombs(t, enemy);
    if (walk.removed()) return false;
    hitByCloseRangeAttack(t, enemy);
    if (walk.removed()) return false;
    hitByShots(t, enemy);
    if (walk.removed()) return false;

    // Contact with the ship, outside the close-range attack's blast window; the enemy stays.
    if (en.checkplayercollisions(t.ship.collrect) == 1 && g.playerdying == 0 && en.iscrveg == 0 &&
        g.powerradiusblasttime <= 0)
        loseShip(g, ShipLossCause::EnemyContact);
    return true;
}

void walkEnemies(Tick& t) {
    newgame& g = t.g;
    g.levelOver = 1;
    g.backinv = -10000000.0f;
    // The pushes of the walk look for overlapping boxes through a grid kept for the walk; it
    // is told of every enemy's box after the enemy's steps. Kept between ticks for its storage.
    static SeparationGrid grid;
    SeparationGrid::Scope broadPhase(grid, g.enemylist);
    for (auto walk = g.enemylist.begin(); walk != g.enemylist.end(); ++walk) {
        // A copy of the reference: appends during the walk may move the list's storage.
        const std::shared_ptr<enemybase> enemy = *walk;
        if (stepEnemy(t, enemy, walk)) broadPhase.moved(walk.slot());
    }
}

// 42 to 51: death-wave bombs, combo areas, vegetables, explosions, shots, debris, pigs and
// hearts, sparks and flame rings and ripples, hair and pods, the tail. The steps of shots and
// pick-ups are in shooting.cpp and pickups.cpp.
void updateExplosions(Tick& t) {
    newgame& g = t.g;
    blowExplosionsAway(t);
    for (std::shared_ptr<explosion> blast : g.explosionlist)
        if (blast->Update(g.glshriplist) == 1) g.explosionlist.remove(blast);
}
void updateDebris(Tick& t) {
    newgame& g = t.g;
    for (std::shared_ptr<shrapnelbase> piece : g.shraplist) {
        if (piece->getEntity() == 0) piece->createent();
        if (piece->Update() == 1) {
            piece->Free();
            g.shraplist.remove(piece);
        }
    }
}
void updateSparksRingsRipples(Tick& t) {
    newgame& g = t.g;
    for (std::shared_ptr<glshrap> spark : g.glshriplist)
        if (spark->updateTimers() == 1) g.glshriplist.remove(spark);
    for (std::shared_ptr<flamering> ring : g.flameringlist)
        if (ring->updatetimers() == 1) g.flameringlist.remove(ring);
    for (std::shared_ptr<spawnripples> ripples : g.spawnripplelist) {
        if (ripples->rings[0] == nullptr) ripples->createent();
        if (ripples->Update() == 1) {
            ripples->Free();
            g.spawnripplelist.remove(ripples);
        }
    }
}
// 51: each tail point follows the one before it, the head the ship.
void updateTail(Tick& t) {
    float leaderx = t.ship.x;
    float leadery = t.ship.y;
    int index = 0;
    for (std::shared_ptr<TailPoint> point : t.g.playertail) {
        if (point->entity == nullptr) point->createent();
        point->Update(leaderx, leadery, index, 1.0f);
        leaderx = point->x;
        leadery = point->y;
        ++index;
    }
}

// 53: collisions resolve the ship's move against the walls. ClearCollisions forgets the
// results of the step and keeps the registered pairs.
void advanceCollisionWorld(Tick& t) {
    if (t.g.canspawn > 60) {
        UpdateWorld(1.0f);
        EntityType(t.ship.entity, 1);
    }
    ClearCollisions();
}

// 54: the aim marker follows the mouse's motion since the last tick; the pointer goes back to
// the window centre every tick.
void moveAimMarker(Tick& t) {
    newgame& g = t.g;
    const int mx = platform::mouseX();
    const int my = platform::mouseY();
    if (usejoy == 0 && keysonly == 0) {
        ShowEntity(g.mousesphere);
        g.cursorxpos += static_cast<int>(static_cast<float>(mx) - 400 * screenScaleX);
        g.cursorypos -= static_cast<int>(static_cast<float>(my) - 300 * screenScaleY);
        if (g.cursorxpos < -500) g.cursorxpos = -500;
        if (g.cursorxpos > 500) g.cursorxpos = 500;
        if (g.cursorypos < -400) g.cursorypos = -400;
        if (g.cursorypos > 400) g.cursorypos = 400;
        if (t.stage.ready == 1) g.mousealpha += 0.025f;
        EntityAlpha(g.mousesphere, g.mousealpha);
        PositionEntity(g.mousesphere, EntityX(g.cam, 1) + static_cast<float>(g.cursorxpos),
                       EntityY(g.cam, 1) + static_cast<float>(g.cursorypos), -250);
    } else {
        HideEntity(g.mousesphere);
    }
    platform::moveMouse(static_cast<int>(400 * screenScaleX), static_cast<int>(300 * screenScaleY));
}

}  // namespace

int newgame::Update() {
    Tick t{*this, *currentStage(), *p1};
    toggleDisplay(t);
    noteChallengeRecord(t);
    updateChallengeLogos(t);
    checkRunAchievements(t);
    checkLeavingArena(t);
    jumpPointerWithGamepad(t);
    startTickCounters(t);
    advanceStageClock(t);
    handStageClock(t);
    checkExitTargets(t);
    handOffToStage(t);
    advanceRunClock(t);
    holdChallengeLives(t);
    startTickCamera(t);
    rotateMusic(t);
    computeShipScreenPoint(t);
    countWaveStart(t);
    runArrivalVisuals(t);
    runDeathBurstVisuals(t);
    clearAfterDeath(t);
    moveCamerasAndStage(t);
    checkTraps(t);
    runWaveScript(t);
    updateSpawnMarkers(t);
    checkSecondStageLife(t);
    showWaveTexts(t);
    playMidWaveSounds(t);
    runBonusPhase(t);
    runShipTrailSparks(t);
    runScoring(t);
    announceShotModes(t);
    grantMovement(t);
    countDownShotModes(t);
    holdShipAfterLeavingArena(t);
    moveShip(t);
    countHair(t);
    runPuck(t);
    runCloseRangeAttack(t);
    fireShots(t);
    walkMissiles(t);
    walkEnemies(t);
    updateBombs(t);
    updateComboAreas(t);
    updateVegetables(t);
    updateExplosions(t);
    updateShots(t);
    updateDebris(t);
    updatePigsAndHearts(t);
    updateSparksRingsRipples(t);
    updateHairAndPods(t);
    updateTail(t);
    if (runExitPhase(t) == 1) return 1;
    // The warp may have moved the session on to the next stage, releasing the old stage object
    // with its cell: the last steps run on the stage that is current now.
    Tick rest{*this, *currentStage(), *p1, t.shipScreenX, t.shipScreenY};
    advanceCollisionWorld(rest);
    moveAimMarker(rest);
    return 0;
}
