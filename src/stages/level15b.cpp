/*
 * Runs the "Vortex!" stage, in two phases. In phase 1 a vortex at the world point (800, -600)
 * drags the ship round and inwards while asteroid waves spawn. From tick 2000, on ticks when only
 * bullets are left, the boss turns over, the vortex vanishes and phase 2 begins. In phase 2 the
 * boss fights with four swaying beams and two orbs that fire three attack patterns in turn, until
 * its 500 health is gone or 5000 ticks pass. GetData drives the script each tick and raises
 * one-shot flags (doex, dobossex, the exlist queue) that addeffects consumes. Practice mode
 * instead runs an endless asteroid challenge.
 */
#include "stages/level15b.h"

#include <cmath>
#include <string>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/fonts.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/template_meshes.h"
#include "enemies/drifting_rocks.h"
#include "enemies/elecbullet.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/glsprite.h"
#include "session/player.h"
#include "session/shots/bulletbase.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/final_exit_text.h"
#include "stages/level11_kit.h"
#include "stages/respawn_rules.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene (world coordinates; the arena centre is (800, -600)).

const BorderLook kLevel15bArena = {.mesh = 2, .scale = {75, 75, 75}, .shineShrink = 0.1f, .blend = 3};
// The arena point the exits stand round: the next exit above it, the retry exit below, no others.
constexpr float kLevel15bArenaCentreX = 800, kLevel15bArenaCentreY = 600;
// The backdrop disc is a sphere flattened to zero depth. It is built at z 10 and moved to z 450 by
// camera() once play is ready.
constexpr float kLevel15bDiscScale = 570, kLevel15bDiscZ = 10, kLevel15bDiscAlpha = 0.25f, kDiscPlayZ = 450;
constexpr float kLevel15bBossX = 800, kLevel15bBossY = -90, kBossScale = 100, kBossShineScale = 99.9f;
constexpr float kVortexScale = 50, kVortexShineScale = 49.9f, kVortexRoll = 5;
constexpr float kLevel15bOrbScale = 12;
// Orb start points in world coordinates. The orbs stay hidden there until turnOver shows them at
// the start of phase 2.
constexpr std::array<float, 2> kOrbAt = {518, -267}, kOrb2At = {1078, -267};
// In phase 2 each orb circles its own point at radius 10, orb2 in the opposite sense. At
// camtimer/4 degrees a lap takes 1440 ticks.
constexpr float kOrbCircleX = 368, kOrbCircle2X = 1232, kOrbCircleY = -464, kLevel15bOrbWobble = 10;
constexpr float kLevel15bZoom = 0.002f, kLevel15bAspect = 0.0002f, kLevel15bStartY = -900;
const SkyMotion kLevel15bSkyMotion = {.baseAlpha = 0.5f, .turn = {0.1f, 0.1f, 0}};
const SkyMotion kLevel15bSky3Motion = {.baseAlpha = 0.5f, .turn = {0.05f, 0, 0}};
constexpr int kStreakEvery = 20, kLevel15bGlowEvery = 5;

// The vortex: the ship dies within 70 of the centre, enemies within 80; the pull.
constexpr float kCoreShip = 70, kCoreEnemy = 80;
// Each pulled tick the ship's distance to the centre shrinks by 3.5, or by 1.5 once inside 200.
// Without steering, a ship at 600 reaches 200 in about 115 ticks and the 70 core about 87 ticks
// later.
constexpr float kPullFar = 3.5f, kPullNear = 1.5f, kPullNearWithin = 200;
// The core and the pull both stop once bossrot reaches 90, the same angle at which turnOver hides
// the vortex.
constexpr float kPullStopsAt = 90;

// The boss's beams and its close-range target.
constexpr float kLevel15bBeamReach = 3;
// The beams are drawn by drawGlowSegments in these two passes.
constexpr GlowPass kLevel15bBeamPasses[] = {{1, 0, 0, 0.4f, 10}, {1, 1, 1, 0.6f, 5}};
// Close-range hits compare a 120 circle round the ship with a 200 circle 400 below the boss in
// arena y. Each overlapping tick takes 5 from the boss's health.
constexpr float kCraShip = 120, kCraTarget = 200, kCraBelow = 400, kLevel15bCraDamage = 5;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel15bParams = {.leveltitle = "Vortex!", .exitchecktime = 3000, .midwavetime = 1800,
                             .bonusendtime = 3000, .medaltarget = 2800, .exit2combo = 200, .exit3combo = 400,
                             .camspeed = 0.5f, .leveltuning = 2};
// turnOver runs every phase-1 tick from here, but it only advances on ticks when no non-bullet
// enemy remains.
constexpr int kTurnOverFrom = 2000;
// Asteroids come one every 20 ticks before clock 600 and two every 40 ticks after it. Clock 600
// itself spawns nothing, since both tests are strict.
constexpr int kAsteroidWindow = 600, kSpeedUpAt = 1800;
constexpr float kAsteroidOrbit = 700, kAsteroidSpeed = 1.5f;
// bossrot rises 0.5 a qualifying tick from 0. The vortex goes after 180 such ticks, the burst
// starts after 300, and phase 2 starts after 360.
constexpr float kLevel15bBurstAt = 150, kVortexGoesAt = 90, kTurnedOver = 180, kLevel15bTurnStep = 0.5f;
// The fight fails after 5000 ticks. The HUD shows what is left as (5000 - timeout) / 60.
constexpr int kTimeout = 5000;
// Each attack pattern fires while attackphasetimer runs from 1 to 499. Resetting it to -180 gives
// a quiet gap before the next pattern.
constexpr int kPatternTicks = 500, kPatternRest = -180;
constexpr float kBallsFromX = 800, kBallsFromY = 450;
constexpr float kLevel15bGruntRing = 520;
// Pattern 2 calls eleven grunts at a time, each shown by a 60-tick marker first.
constexpr int kLevel15bGruntWarning = 60, kGrunts = 11;
// The challenge counts a wave every 3000 ticks, and reaching wave 3 completes it.
constexpr int kLevel15bChallengeWave = 3000, kChallengeDone = 3;

// The keys under which the challenge completion and the best score are stored.
constexpr int kLevel15bLevel = 15, kLevel15bSublevel = 1;

// Accepts null, so meshes that were never built can be hidden without checks.
void hide(TMesh* m) {
    if (m != nullptr) HideEntity(m);
}

// Arena position of an orb.
std::array<float, 2> orbAt(TMesh* orb) {
    // Returns the orb's arena position: world x with world y negated. A missing orb gives (0, 0).
    if (orb == nullptr) return {0, 0};
    return {EntityX(orb), -EntityY(orb)};
}

// Fires seven balls from the arena point (800, 450), 20 degrees apart around 90 + s. The sway s
// follows 30·sin(4t), a 90-tick cycle; at t = 0 the directions run from 30 to 150.
void fireBalls(EnemyList& enemylist, int t, float speed) {
    const float s = 30 * sinDeg(4 * static_cast<float>(t));
    for (int k = -3; k <= 3; ++k)
        enemylist.addLast(
            enemybullet::Create(kBallsFromX, kBallsFromY, "ball", speed, s + 90 + 20 * static_cast<float>(k), 20));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The streaks.

std::shared_ptr<vortexpoint> vortexpoint::Create() {
    // A streak starts at a random angle on a ring of radius 100 to 800 round the world centre
    // (800, -600).
    auto p = std::make_shared<vortexpoint>();
    p->angle = static_cast<float>(Rand(0, 359));
    p->radius = static_cast<float>(Rand(100, 800));
    p->x = 800 + p->radius * cosDeg(p->angle);
    p->y = -600 + p->radius * sinDeg(p->angle);
    p->strak = tstreak::Create(p->x, p->y, 255, 255, 255);
    // Only the last 10 points are kept, so each streak is a short tail.
    p->strak->maxpoints = 10;
    p->strak->Alpha = 0.5f;
    return p;
}

// Each tick the point turns 5 degrees and closes 5 units. Once the radius is under 30 it counts
// endtime, and it reports done after 121 such ticks. A start radius of 800 reaches 25 after 155
// ticks.
int vortexpoint::Update() {
    angle += 5;
    if (radius > 0) radius -= 5;
    if (radius < 30) endtime += 1;
    x = 800 + radius * cosDeg(angle);
    y = -600 + radius * sinDeg(angle);
    strak->add(x, y);
    return endtime > 120 ? 1 : 0;
}

void vortexpoint::drawlines() { strak->draw(); }

// ---------------------------------------------------------------------------------------------
// Scene.

level15b::level15b() { shotsEndOnStageMeshes = 1; }

// Exposes six fight and challenge counters as named doubles.
void level15b::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("phase", phase);
    out.emplace_back("bossrot", bossrot);
    out.emplace_back("bosshealth", bosshealth);
    out.emplace_back("timeout", timeout);
    out.emplace_back("practicelevel", practicelevel);
    out.emplace_back("attackphase", attackphase);
}

int level15b::createent() {
    targettype = 1;
    allowcountdown = 0;
    aspectcorrector = kLevel15bAspect;
    isVortex = 1;
    // The boss is built only when its template mesh exists. A textured copy sits at scale 100 and
    // a shine copy at 99.9 carries the cube texture that Update sets. Entity type 2 is what
    // checkshootables matches shot collisions against.
    if (boss15bmesh != nullptr) {
        boss1 = CopyMesh(boss15bmesh);
        ScaleEntity(boss1, kBossScale, kBossScale, kBossScale);
        PositionEntity(boss1, kLevel15bBossX, kLevel15bBossY, 0);
        EntityTexture(boss1, metaltex);
        EntityShininess(boss1, 1);
        EntityType(boss1, 2);
        RotateEntity(boss1, 0, 0, 90);
        shineboss = CopyMesh(boss15bmesh);
        ScaleEntity(shineboss, kBossShineScale, kBossShineScale, kBossShineScale);
        PositionEntity(shineboss, kLevel15bBossX, kLevel15bBossY, 0);
        EntityShininess(shineboss, 1);
        EntityAlpha(shineboss, 0.8f);
        EntityFX(shineboss, 33);
        RotateEntity(shineboss, 0, 0, 90);
    }
    buildBorder(kLevel15bArena, ent1, shineent1);
    EntityShininess(shineent1, 1);
    // The ring turns 90 degrees about z, matching the boss's base roll.
    for (TMesh* ring : {ent1, shineent1})
        if (ring != nullptr) RotateEntity(ring, 0, 0, 90);
    // The disc gets a new ripple texture every second tick in Update.
    bgmesh = CreateSphere(32);
    ScaleEntity(bgmesh, kLevel15bDiscScale, kLevel15bDiscScale, 0);
    EntityAlpha(bgmesh, kLevel15bDiscAlpha);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, kLevel15bDiscZ);
    EntityColor(bgmesh, 0, 0, 255);
    // The three sky layers exist only when backgrounds are on, and backgrounds() animates them
    // under the same test.
    if (::backgrounds == 1) buildSkyTrio(skies);
    // The vortex and its shine copy spin 5 degrees a frame in backgrounds(). Both are hidden in
    // turnOver at bossrot 90.
    if (vortexmesh != nullptr) {
        vort = CopyMesh(vortexmesh);
        ScaleEntity(vort, kVortexScale, kVortexScale, kVortexScale);
        PositionEntity(vort, 800, -600, 0);
        EntityType(vort, 2);
        EntityBlend(vort, 3);
        EntityTexture(vort, metaltex);
        shinevort = CopyMesh(vortexmesh);
        ScaleEntity(shinevort, kVortexShineScale, kVortexShineScale, kVortexShineScale);
        PositionEntity(shinevort, 800, -600, 0);
        EntityType(shinevort, 2);
        EntityShininess(shinevort, 1);
        EntityAlpha(shinevort, 0.8f);
        EntityFX(shinevort, 33);
    }
    if (mesh14cbomb != nullptr) {
        // The two orbs share one setup and differ only in their start point.
        for (auto [m, at] : {std::pair{&orb, kOrbAt}, std::pair{&orb2, kOrb2At}}) {
            *m = CopyMesh(mesh14cbomb);
            ScaleEntity(*m, kLevel15bOrbScale, kLevel15bOrbScale, kLevel15bOrbScale);
            EntityTexture(*m, metaltex);
            EntityColor(*m, 255, 100, 100);
            EntityShininess(*m, 1);
            PositionEntity(*m, at[0], at[1], 0);
            HideEntity(*m);
        }
    }
    camzoom2d = kLevel15bZoom;
    p1starty = kLevel15bStartY;
    return 0;
}

// Puts the fight back to its start for a new attempt: phase 1, 500 boss health, the pull at its
// base speed. attackphasetimer at -100 holds off the first phase-2 pattern for 100 ticks.
int level15b::resetproperties() {
    borderbase::resetproperties();
    orbturn = 1;
    timeout = 0;
    lastrad = 0;
    destroyphase = 0;
    bossrot = 0;
    attackphase = 1;
    attackphasetimer = -100;
    phase = 1;
    leveldone = 0;
    bossyrot = 0;
    bosshealth = 500;
    dobossex = 0;
    doex = 0;
    speed = 0;
    speedup = 0;
    return 0;
}

int level15b::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        // isVortex follows the phase, so it drops once the boss fight starts.
        if (phase == 1) {
            isVortex = 1;
        } else {
            isVortex = 0;
            if (boss1 != nullptr) {
                // hitBoss sets flashboss, and this frame paints the boss red. Clearing the flag
                // right after makes each hit flash for one Update only.
                if (flashboss == 1) EntityColor(boss1, 255, 0, 0);
                else EntityColor(boss1, 255, 255, 255);
            }
            flashboss = 0;
        }
        for (TMesh* shine : {shineent1, shinevort, shineboss})
            if (shine != nullptr) EntityTexture(shine, cubeTex);
        // Every second camtimer tick the ripple frame steps back, wrapping from 0 to 11, so the
        // disc cycles through 12 textures.
        if (static_cast<int>(camtimer) % 2 == 0) {
            index -= 1;
            if (index < 0) index = 11;
        }
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            // The disc fades with the screen fade: alpha 0.5 at fade 0, down to 0 at fade 1.
            EntityAlpha(bgmesh, 0.5f - fade / 2);
        }
        return 0;
    }
    // During the exit phase the arena pieces go to stageExitPhaseAround with the exit point. The
    // callback also hides the vortex and drops the streaks.
    stageExitPhaseAround(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}},
                         kLevel15bArenaCentreX, kLevel15bArenaCentreY, [this] {
                             hide(vort);
                             hide(shinevort);
                             streaks.clear();
                         });
    return 0;
}

int level15b::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds == 1) {
        animateSky(skies[0], kLevel15bSkyMotion, 0);
        animateSky(skies[1], kLevel15bSkyMotion, 0);
        animateSky(skies[2], kLevel15bSky3Motion, overlayfade + bgfade);
    }
    for (TMesh* v : {vort, shinevort})
        if (v != nullptr) TurnEntity(v, 0, 0, kVortexRoll);
    if (phase == 1) {
        // A new streak is added every 20 camtimer ticks while the border is shown. Finished
        // streaks are dropped.
        if (static_cast<int>(camtimer) % kStreakEvery == 0 && bordershidden == 0) streaks.addLast(vortexpoint::Create());
        for (const auto& streak : streaks)
            if (streak->Update() == 1) streaks.remove(streak);
    }
    if (phase == 2) {
        const float c = camtimer;
        if (orb != nullptr) {
            // The orb paths use camtimer, so they keep moving between game ticks.
            PositionEntity(orb, kOrbCircleX + kLevel15bOrbWobble * sinDeg(c / 4), kOrbCircleY + kLevel15bOrbWobble * cosDeg(c / 4), 0);
            RotateEntity(orb, c, c, c);
        }
        if (orb2 != nullptr) {
            PositionEntity(orb2, kOrbCircle2X + kLevel15bOrbWobble * sinDeg(-c / 4), kOrbCircleY + kLevel15bOrbWobble * cosDeg(-c / 4),
                           0);
            RotateEntity(orb2, c, c, c);
        }
    }
    // The orbs vanish with the boss, whether it was beaten or timed out.
    if (bosshealth <= 0) {
        hide(orb);
        hide(orb2);
    }
    return 0;
}

int level15b::addglsprites(GlSpriteList& glspritelist) {
    // In phase 1, every fifth camtimer tick with the border shown, one glow sprite is added.
    if (bordershidden != 0 || phase != 1 || static_cast<int>(camtimer) % kLevel15bGlowEvery != 0) return 0;
    auto glow = glsprite::Create(400, -300, 0, 0, 6, 10, 0, 0);
    glspritelist.addLast(glow);
    glow->setup();
    return 0;
}

int level15b::addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) {
    // Explosions queued by turnOver move here into the shared explosion list each frame.
    for (const auto& burst : exlist) {
        explosionlist.addLast(burst);
        exlist.remove(burst);
    }
    // Two sparks a frame, one red and one white, leave the vortex centre while it is live.
    if (bordershidden == 0 && phase == 1) {
        glshriplist.addLast(glshrap::Create(800, -600, static_cast<float>(Rand(0, 359)), 255, 0, 0, 6, 2, 0, 0));
        glshriplist.addLast(glshrap::Create(800, -600, static_cast<float>(Rand(0, 359)), 255, 255, 255, 6, 1, 0, 0));
    }
    // doex is raised when the vortex goes, and dobossex when the boss dies or times out. Each flag
    // is cleared as it is used, so each gives exactly one explosion.
    if (doex == 1) {
        doex = 0;
        glshriplist.addLast(bossexplosion::Create(800, 600, 0, 0, 0, 0, 1, 8, 0, 0));
    }
    if (dobossex == 1) {
        dobossex = 0;
        glshriplist.addLast(bossexplosion::Create(800, 450, 0, 0, 0, 0, 1, 8, 0, 0));
    }
    // While the boss lives, each orb gives off a static spark (speedmod 0) every frame.
    if (phase == 2 && bosshealth > 0) {
        for (TMesh* o : {orb, orb2}) {
            if (o == nullptr) continue;
            auto spark = glshrap::Create(EntityX(o), EntityY(o), static_cast<float>(Rand(0, 359)), 255, 100, 0, 3, 0, 0, 0);
            spark->speedmod = 0;
            glshriplist.addLast(spark);
        }
    }
    // From bossrot 150 the flame-ring burst grows lastrad every frame.
    if (destroyphase == 1) growBlast(lastrad, static_cast<int>(camtimer), flameringlist);
    return 0;
}

// Two beams start at x 654 and two at x 955. All four take bossyrot as their second value, so they
// sway together as fightBoss moves it between -414 and -374.
std::array<WallSegment, 4> level15b::beams() const {
    return {{{654, bossyrot, 316, -377}, {654, bossyrot, 266, -592}, {955, bossyrot, 1283, -377},
             {955, bossyrot, 1333, -592}}};
}

int level15b::drawlines() {
    for (const auto& streak : streaks) streak->drawlines();
    // Beams are drawn only while they can kill, the same test checktrapcollisions uses.
    if (phase == 2 && bosshealth > 0) drawGlowSegments(beams(), 0, kLevel15bBeamPasses);
    return 0;
}

int level15b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    if (ready == 0) {
        // The opening swing circles in on (p1startx, 750), not on the start point.
        const float startY = p1starty;
        // p1starty is swapped for the opening swing only and put back afterwards, so the ship
        // still starts at -900.
        p1starty = -750;
        borderbase::camera(gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
        p1starty = startY;
        return 0;
    }
    // The background camera stays fixed at (-1000, 0) during play.
    if (camtimer > 0) {
        bgcamx = -1000;
        bgcamy = 0;
    }
    // The ship mesh is preferred over the stored position where it exists.
    const float sx = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
    const float sy = p1.entity != nullptr ? EntityY(p1.entity) : p1.y;
    // The camera sits at half the ship's distance from the arena centre, along an angle taken from
    // the ship. A ship 400 away puts the camera 200 from the centre. camy is in arena y, so the
    // camera is placed at -camy.
    const float d = pointDistance(sx, sy, 800, -600);
    const float a = angleBetween(sx, sy, 800, -600) + 90;
    camx = 800 + d / 2 * cosDeg(a);
    camy = 600 + d / 2 * sinDeg(a + 180);
    if (cam != nullptr) PositionEntity(cam, camx, -camy, -400);
    if (::backgrounds == 1 && bgcam != nullptr) PositionEntity(bgcam, bgcamx, bgcamy, camz);
    // During play the disc moves to z 450, behind the arena.
    if (bgmesh != nullptr) PositionEntity(bgmesh, 800, -600, kDiscPlayZ);
    return 0;
}

int level15b::rotatecam(TCamera* cam, TCamera* bgcam) {
    return rotatecamWithWobble(*this, kWobbleGentle, cam, bgcam, kZoomSinkLevel15b, phase);
}

int level15b::getcamcoords() { return holdCamCoords(*this, kCamPointLevel15b); }
int level15b::getbonus() { return drawBonus(kBonusLaserMostly, practicemode); }
// Only the boss fight feeds the combo.
int level15b::addcombo() { return phase == 2 ? 1 : 0; }
int level15b::checkbordercollisions(float x, float y) { return kBorderLevel15b.keeps(practicemode, x, y); }

int level15b::drawExitText(float x, float y, int level, int sublevel, int practicemodeNow, int, int thisrank) {
    return drawFinalExitText(*this, x, y, level, sublevel, practicemodeNow, thisrank);
}

int level15b::Free() {
    freeStageKit(*this);
    freeSkyTrio(skies);
    for (TMesh** m : {&vort, &shinevort, &boss1, &shineboss, &orb, &orb2}) freeEntityRef(*m);
    streaks.clear();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The vortex, the beams and the boss's wounds.

int level15b::checkenemytrapcollisions(enemybase& enemy) {
    // Only the vortex core kills enemies, and only in phase 1. It is tested in arena coordinates,
    // with y at +600.
    if (phase != 1) return 0;
    return rectOverlapsCircle(enemy.collrect, 800, 600, kCoreEnemy);
}

int level15b::checktrapcollisions(player& p1) {
    // The core and the pull end together when bossrot reaches 90.
    if (phase == 1 && bossrot < kPullStopsAt) {
        if (rectOverlapsCircle(p1.collrect, 800, 600, kCoreShip) == 1) return 1;
        if (p1.canmove == 1 && p1.entity != nullptr) {
            const float sx = EntityX(p1.entity), sy = EntityY(p1.entity);
            float d = pointDistance(sx, sy, 800, -600);
            // The ship closes 3.5 a tick, or 1.5 inside 200, so it creeps in near the core instead
            // of lunging.
            d -= d < kPullNearWithin ? kPullNear : kPullFar;
            float a = angleBetween(sx, sy, 800, -600) + 90;
            // The swirl turns the ship 1 degree a tick at base speed, 2 after the first speed-up
            // and 2.5 after any later one.
            if (speedup == 0) a += 1;
            else if (speedup == 1) a += static_cast<float>(speedup + 1);
            else a += 2.5f;
            // The previous position is kept in lastx and lasty before the ship is placed on the
            // new spiral point.
            p1.lastx = p1.x;
            p1.lasty = p1.y;
            p1.x = 800 + d * cosDeg(a);
            p1.y = -600 + d * sinDeg(a);
            PositionEntity(p1.entity, p1.x, p1.y, EntityZ(p1.entity));
        }
        return 0;
    }
    // In phase 2 touching any beam within 3 kills, but only while the boss lives.
    if (phase == 2 && bosshealth > 0 && p1.entity != nullptr)
        return touchesAnySegment(beams(), EntityX(p1.entity), EntityY(p1.entity), kLevel15bBeamReach);
    return 0;
}

// Shared by shots and close-range contact. When health reaches zero or below, the boss hides,
// explodes once via dobossex, and the level ends as a win.
void level15b::hitBoss(float amount) {
    bosshealth -= amount;
    flashboss = 1;
    if (bosshealth > 0) return;
    hide(boss1);
    hide(shineboss);
    dobossex = 1;
    leveldone = 1;
    wavefailed = 0;
}

int level15b::checkshootables(bulletbase& shot) {
    if (phase != 2 || bosshealth <= 0 || boss1 == nullptr) return 0;
    TEntity* shotEntity = shot.getentity();
    // A shot counts only if its entity collided with the boss mesh through type 2 collisions. It
    // then returns 1 and deals its damage.
    if (shotEntity == nullptr || EntityCollided(shotEntity, 2) != boss1) return 0;
    hitBoss(shot.damage);
    return 1;
}

int level15b::checkCRAtrapcollisions(player& p1, int) {
    if (phase != 2 || bosshealth <= 0 || boss1 == nullptr) return 0;
    // The target is in arena y: the boss's negated world y plus 400. The ship's y is negated to
    // match.
    const float targetX = EntityX(boss1), targetY = -EntityY(boss1) + kCraBelow;
    if (circlesOverlap(p1.x, -p1.y, kCraShip, targetX, targetY, kCraTarget) != 1) return 0;
    // Contact alone takes 5 a tick, so 100 ticks of it beat a full-health boss.
    hitBoss(kLevel15bCraDamage);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

void level15b::addAsteroids(EnemyList& enemylist, int clock, float rockSpeed) {
    // For example, clock 580 adds one asteroid (kind 1), 600 adds none, and 640 adds two (kinds 3
    // and 1).
    if (clock < kAsteroidWindow && clock % 20 == 0)
        enemylist.addLast(vortexasteroid::Create(kAsteroidOrbit, 1, "rocket", rockSpeed, static_cast<float>(Rand(0, 359)), 0));
    if (clock > kAsteroidWindow && clock % 40 == 0) {
        enemylist.addLast(vortexasteroid::Create(kAsteroidOrbit, 3, "rocket", rockSpeed, static_cast<float>(Rand(0, 359)), 0));
        enemylist.addLast(vortexasteroid::Create(kAsteroidOrbit, 1, "rocket", rockSpeed, static_cast<float>(Rand(0, 359)), 0));
    }
}

int level15b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList&,
                      int combo, GlBulletList&) {
    // The stage parameters are stored on every call, even on ticks that spawn nothing.
    storeStageParams(*this, kLevel15bParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    const int t = gametimer;
    // Practice mode never reaches the boss. It runs only the endless asteroid challenge.
    if (practicemode == 1) return challengeWave(t, enemylist);
    if (phase == 1) {
        if (t < kTurnOverFrom) {
            addAsteroids(enemylist, t, kAsteroidSpeed);
            // The pull speeds up exactly once, at tick 1800 of phase 1.
            if (t == kSpeedUpAt) speedup += 1;
        } else {
            turnOver(enemylist);
        }
    }
    // The fight runs only while the boss lives and the border is shown.
    if (phase == 2 && bosshealth > 0 && bordershidden == 0) fightBoss(t, spawnpointlist, enemylist, combo);
    // Returns 1 once the boss is beaten or timed out.
    return leveldone == 1 ? 1 : 0;
}

// From tick 2000, on ticks with nothing but bullets left: the enemy bullets burst, then the boss
// turns over by half a degree a tick; at 90 the vortex goes, at 150 the burst starts, at 180 the
// fight begins.
void level15b::turnOver(EnemyList& enemylist) {
    // Any non-bullet enemy left, such as an asteroid, stops the whole turn-over for this tick.
    for (const auto& enemy : enemylist)
        if (enemy->isbullet == 0) return;
    // Each enemy bullet becomes a queued explosion at its arena position, and the bullet is freed.
    // After the first qualifying tick there are none left to burst.
    for (const auto& enemy : enemylist) {
        if (!std::dynamic_pointer_cast<enemybullet>(enemy)) continue;
        const float ex = enemy->entity != nullptr ? EntityX(enemy->entity) : enemy->x;
        const float ey = enemy->entity != nullptr ? -EntityY(enemy->entity) : enemy->y;
        exlist.addLast(explosion::Create(ex, ey, 200, 0, 100, 16, 7, 1, 0, 0));
        enemy->Free();
        enemylist.remove(enemy);
    }
    // Exact comparisons work because bossrot moves in steps of 0.5 from 0.
    if (bossrot == kLevel15bBurstAt) destroyphase = 1;
    if (bossrot == kVortexGoesAt) {
        doex = 1;
        hide(vort);
        hide(shinevort);
    }
    if (bossrot <= kTurnedOver) bossrot += kLevel15bTurnStep;
    for (TMesh* b : {boss1, shineboss})
        if (b != nullptr) RotateEntity(b, bossrot, 0, 90);
    // The tick that brings bossrot to 180 switches to phase 2 and shows the orbs. turnOver is not
    // called again after that.
    if (bossrot >= kTurnedOver) {
        phase = 2;
        for (TMesh* o : {orb, orb2})
            if (o != nullptr) ShowEntity(o);
    }
}

void level15b::fightBoss(int t, SpawnList& spawnpointlist, EnemyList& enemylist, int combo) {
    // Exits unlock by combo: above 200 gives 1, above 400 gives 2.
    exitsunlocked = combo > 400 ? 2 : combo > 200 ? 1 : 0;
    timeout += 1;
    // wavefailed is cleared on every fight tick and set only by the timeout below.
    wavefailed = 0;
    if (timeout >= kTimeout) {
        // Health -1 stops the fight and hides the orbs, and wavefailed 1 marks the loss.
        bosshealth = -1;
        wavefailed = 1;
        hide(boss1);
        hide(shineboss);
        dobossex = 1;
        leveldone = 1;
    }
    const auto tf = static_cast<float>(t);
    // The boss rocks ±15 degrees about its turned-over angle on a 180-tick cycle.
    for (TMesh* b : {boss1, shineboss})
        if (b != nullptr) RotateEntity(b, bossrot + 15 * sinDeg(2 * tf), 0, 90);
    bossyrot = -394 + 20 * sinDeg(2 * tf + 180);
    attackphasetimer += 1;
    // The patterns cycle 1, 2, 3, then back to 1.
    if (attackphasetimer == kPatternTicks) {
        attackphasetimer = kPatternRest;
        attackphase = attackphase % 3 + 1;
    }
    if (attackphasetimer > 0) firePattern(t, spawnpointlist, enemylist);
}

void level15b::firePattern(int t, SpawnList& spawnpointlist, EnemyList& enemylist) {
    const std::array<float, 2> o1 = orbAt(orb), o2 = orbAt(orb2);
    // The ship is in world coordinates while the orbs are in arena coordinates. towardsShip
    // negates the orb's y before measuring the angle.
    const float shipX = playerx, shipY = playery;  // world
    const auto towardsShip = [&](const std::array<float, 2>& o) {
        return -(angleBetween(o[0], -o[1], shipX, shipY) - 90);
    };
    const auto tf = static_cast<float>(t);
    if (attackphase == 1) {
        // Pattern 1: every 5 ticks each orb fires three speed-6 shots, one aimed at the ship and
        // two 33 degrees either side. From timer 200 ball fans join every 30 ticks.
        if (t % 5 == 0)
            for (const auto& o : {o1, o2}) {
                const float d = towardsShip(o);
                for (const float off : {0.0f, 33.0f, -33.0f})
                    enemylist.addLast(enemybullet::Create(o[0], o[1], "", 6, d + off, 20));
            }
        if (attackphasetimer > 200 && t % 30 == 0) fireBalls(enemylist, t, 2.5f);
        return;
    }
    if (attackphase == 2) {
        // Pattern 2: every 90 ticks the orbs take turns firing an elec bullet. Eleven grunts are
        // marked at random angles from 45 to 135 on a ring of 520 round arena (800, 600).
        if (t % 90 == 0) {
            const auto& o = orbturn == 1 ? o1 : o2;
            enemylist.addLast(elecbullet::Create(o[0], o[1], "", 3.5f, 90, 0));
            orbturn = orbturn == 1 ? 2 : 1;
            for (int k = 0; k < kGrunts; ++k) {
                const auto a = static_cast<float>(Rand(45, 135));
                const float x = std::round(800 + kLevel15bGruntRing * cosDeg(a));
                const float y = std::round(600 + kLevel15bGruntRing * sinDeg(a));
                spawnWithMarker(spawnpointlist, [&] { return grunt::Create(x, y, "grunt13", 1, 0, 0); }, x, y, kLevel15bGruntWarning, 1);
            }
        }
        // Just before the pattern ends, both orbs fire at once.
        if (attackphasetimer == 490)
            for (const auto& o : {o1, o2}) enemylist.addLast(elecbullet::Create(o[0], o[1], "", 3.5f, 90, 0));
        if (t % 60 == 0) fireBalls(enemylist, t, 2);
        return;
    }
    // Pattern 3: every 12 ticks a fan of 36 directions 10 degrees apart, shifted by 180·sin(t).
    // Only directions in (0, 180) or above 360 are fired; at t = 180 the shift is 0 and 17 shots
    // go out, from 10 to 170.
    if (t % 12 == 0) {
        for (int i = 0; i < 36; ++i) {
            const float d = 10 * static_cast<float>(i) + 180 * sinDeg(tf);
            if ((d > 0 && d < 180) || d > 360) enemylist.addLast(enemybullet::Create(800, 500, "", 4, d, 20));
        }
    }
    // Every 30 ticks each orb fires a green ball, aimed at the ship within ±20 degrees at random.
    if (t % 30 == 0) {
        for (const auto& o : {o1, o2}) {
            const float d = towardsShip(o) + static_cast<float>(Rand(-20, 20));
            auto ball = enemybullet::Create(o[0], o[1], "ball", 3, d, 20);
            ball->multicol = 1;
            ball->rd = 100.0f / 255;
            ball->gr = 1;
            ball->bl = 100.0f / 255;
            enemylist.addLast(ball);
        }
    }
}

// The challenge: the vortex for good, in waves of 3000 ticks that speed up 1800 ticks in; it
// never ends the wave itself. Wave 3 completes it.
int level15b::challengeWave(int t, EnemyList& enemylist) {
    // practimer is the asteroid clock. Each multiple of 3000 game ticks zeroes it and starts the
    // next wave.
    practimer += 1;
    if (t % kLevel15bChallengeWave == 0) {
        practimer = 0;
        practicelevel += 1;
    }
    // Asteroids get faster by 1 with each speed-up.
    addAsteroids(enemylist, practimer, kAsteroidSpeed + static_cast<float>(speedup));
    if (practimer == kSpeedUpAt) {
        speedup += 1;
        // The speed-up banner appears only after the first wave has passed.
        if (t > kLevel15bChallengeWave) dospeedup = 1;
    }
    // Wave 3 records completion once, and drawmessage then triggers the HUD message.
    if (practicelevel == kChallengeDone && drawmessage == 0) {
        completeEndlessChallenge(kLevel15bLevel, kLevel15bSublevel);
        drawmessage = 1;
    }
    return 0;
}

// A death in the challenge puts the wave count and the speed back to the start. The spawn clock
// `practimer` is left running: the asteroid windows and the next speed-up carry on from where it
// stood until the restarted wave clock reaches the next wave boundary and zeroes it.
int level15b::practicereset(EnemyList&) {
    speedup = 0;
    practicelevel = 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// HUD.

int level15b::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                         int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    // The extra HUD lines are cleared every frame and filled only while the border is shown.
    hudextraline1.clear();
    hudextraline2.clear();
    if (bordershidden == 0) {
        if (phase == 2) {
            hudextraline1 = "Timeout:";
            // For example, timeout 2000 shows 50 seconds left.
            hudextraline2 = std::to_string((kTimeout - timeout) / 60);
        }
        if (practicemode == 1) {
            // The banner and its two sounds play once for each speed-up raised in challengeWave.
            if (dospeedup == 1) {
                dospeedup = 0;
                auto text = cText::Create(400, 550, 1, 2.5f, "- SPEED UP! -", fontLarge);
                text->moving = 0;
                textlist.addLast(text);
                playSound(speedupnoisesnd, 1, 1.0f);
                playSound(speedupsnd, 1, 1.0f);
            }
            // donemessage keeps the completion message to one showing, and its life is doubled.
            if (drawmessage == 1 && donemessage == 0) {
                drawmessage = 0;
                donemessage = 1;
                textlist.addLast(cText::Create(400, 500, 1, 2, "Challenge Complete!", fontLarge));
                textlist.last()->life *= 2;
            }
            // In practice the wave count replaces the timeout line, and the stored best is shown,
            // or 0 when there is no record.
            hudextraline2 = "wave: " + std::to_string(practicelevel);
            keepEndlessChallengeScore(kLevel15bLevel, kLevel15bSublevel, score, this);
            const levelprofiledata* record = stageRecord(kLevel15bLevel, kLevel15bSublevel);
            hudextraline1 = "High:" + std::to_string(record != nullptr ? record->misc : 0);
        }
    }
    return borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives,
                                  multiplier, enemiesshot, multipliercounter);
}
