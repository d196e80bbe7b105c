/*
 * Runs the "Shoot The Core!" wave: it builds the round arena, the layered core and two rings of
 * six crawlers, turns them each frame, fires the crawlers' ball volleys and the orbiter waves, and
 * decides whether the wave is won or failed. The crawler angles in crawlangle1 and crawlangle2 are
 * shared state: placeCrawlers advances them, crawlerBullets fires from them and resetCrawlerAngles
 * puts them back to 60 i + offset. Shots and the close-range attack drain coreenergy through
 * coreCell. When it runs out, Update sets destroyPhase1 and addeffects grows lastrad through
 * growBlast. GetData then spawns the heart at kHeartArrivesAt and ends the wave once the enemy
 * list is empty.
 */
#include "stages/level10a.h"

#include <algorithm>
#include <climits>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/bigheart.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/shots/bulletbase.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/camera_rows.h"
#include "stages/challenge_timeout.h"
#include "stages/exit_phase.h"
#include "stages/respawn_rules.h"
#include "stages/segment_walls.h"
#include "stages/single_exit.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/stage_targets.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[9] is the round wall, rolled a quarter turn.
const BorderLook kLevel10aArena = {.mesh = 9, .scale = {70, 70, 70}, .shineShrink = 0.1f};
// Applied by createent to both the wall and its shine copy, so the two stay aligned.
constexpr float kLevel10aArenaRoll = 90;
constexpr float kLevel10aFloorScale = 510, kLevel10aFloorDepth = 1;
// Used by copyCore for all four core layers, so they share one size and differ only in mesh and
// depth.
constexpr float kCoreScale = 70;

// The crawler rings: radius, depth at start and while turning, start angle 60 i + offset.
struct CrawlerRing {
    // startZ is the depth createent places a crawler at; from the first placeCrawlers call on it
    // sits at z instead, so the outer ring moves from 100 to 70 while the inner stays at 50.
    float radius, startZ, z, offset, turn;  // turn: degrees per tick (times the speed factor)
};
// Inner ring: crawlers start at 15, 75, 135 ... degrees and the angle falls by 0.25 per tick, or
// 1.5 at the challenge's speed factor of 6.
constexpr CrawlerRing kLevel10aInner = {135, 50, 50, 15, -0.25f};
// Outer ring: starts at 45, 105 ... and turns the other way at the same rate, 10 units further
// out.
constexpr CrawlerRing kLevel10aOuter = {145, 100, 70, 45, 0.25f};
constexpr std::array<float, 3> kCrawlerScale = {30, 20, 20};

// Update writes this into practicespeedmod in the challenge, scaling ring turn, core spin, blade
// positions, bullet speed and orbiter waves.
constexpr float kChallengeSpeed = 6;
constexpr float kLevel10aBlastZoom = 1;

// The core: the shots' and the close-range attack's one target. It never counts as destroyed
// for the hit tests: shots keep landing on it until the arena is cleared.
constexpr int kCoreEnergy = 300;
// Arena coordinates have y pointing down: the row at (800, 600) is the core drawn at world (800,
// -600). Energy 300 matches coreenergy's reset value.
const std::array<StageTargetRow, 1> kLevel10aCore = {
    StageTargetRow{.x = 800, .y = 600, .radius = 158, .energy = kCoreEnergy, .drain = 5, .death = TargetDeath::Never}};

// Enemy bullets live inside the circle of 500; while the blast is small the six blades, each two
// segments on the circle of 335, stop them too.
constexpr ArenaEllipse kLevel10aBulletCircle = {.rx = 500, .ry = 500};
constexpr int kLevel10aBlades = 6;
// Each blade spans 2 x 15 = 30 degrees of the circle; a bullet within 3 units of either of its two
// chords is stopped.
constexpr float kBladeCircle = 335, kBladeHalf = 15, kBladeReach = 3;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel10aParams = {.leveltitle = "Shoot The Core!", .exitchecktime = 2400, .midwavetime = 120000,
                             .bonusendtime = 300000, .medaltarget = 1000, .exit2combo = 500, .exit3combo = 700,
                             .camspeed = 0.5f, .leveltuning = 1, .levelEnemyFactor = 3};
// Both the end of crawler volleys and orbiter waves and the tick from which a blast that never
// started fails the wave.
constexpr int kLevel10aDeadline = 2400;
// A volley every 15 ticks, or every 4 in the challenge.
constexpr int kLevel10aBulletEvery = 15, kChallengeBulletEvery = 4;
constexpr float kLevel10aBulletSpeed = 3;
constexpr float kLevel10aBulletStart = 20, kBulletDistance = 40;
constexpr int kLevel10aOrbiterEvery = 200;
// Orbiter waves need the combo strictly above 100.
constexpr int kOrbitersAboveCombo = 100;
constexpr std::initializer_list<float> kLevel10aOrbiterRadii = {380, 450};
// Compared for equality in getchallenge, so 27999 and 28001 both lose.
constexpr std::int64_t kChallengeScore = 28000;

// Copies a template mesh into a core layer centred on the arena middle; world y is the negated
// arena y, hence -600, and z only separates the layers.
TMesh* copyCore(TMesh* source, float z) {
    TMesh* piece = CopyMesh(source);
    ScaleEntity(piece, kCoreScale, kCoreScale, kCoreScale);
    PositionEntity(piece, 800, -600, z);
    return piece;
}

// Start angle of crawler i: for the inner ring i = 2 gives 60 x 2 + 15 = 135 degrees.
float angleOf(int i, float offset) { return 60 * static_cast<float>(i) + offset; }

}  // namespace

// The angles must be set before createent, which reads them to place the meshes.
level10a::level10a() { resetCrawlerAngles(); }

// Places each crawler 60 degrees from its neighbour at its ring's offset; resetproperties calls
// this so a restart puts the crawlers back where createent first drew them.
void level10a::resetCrawlerAngles() {
    for (int i = 0; i < kCrawlers; ++i) {
        crawlangle1[static_cast<std::size_t>(i)] = angleOf(i, kLevel10aInner.offset);
        crawlangle2[static_cast<std::size_t>(i)] = angleOf(i, kLevel10aOuter.offset);
    }
}

void level10a::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("coreenergy", coreenergy);
    out.emplace_back("lastrad", lastrad);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level10a::createent() {
    targettype = 1;
    buildBorder(kLevel10aArena, ent1, shineent1);
    // The wall and its shine copy are rolled by the same 90 degrees.
    RotateEntity(ent1, 0, 0, kLevel10aArenaRoll);
    RotateEntity(shineent1, 0, 0, kLevel10aArenaRoll);
    EntityShininess(shineent1, 1);
    // Update animates this floor each frame through rippleFloor with index and camtimer.
    bgmesh = buildRippleFloor(kLevel10aFloorScale, kLevel10aFloorScale, kLevel10aFloorDepth, 0);

    // Four core layers come from two template meshes. ent2 and shineent2 spin one way in
    // backgrounds, ent3 and shineent3 the other, and only ent2 and ent3 get entity type 2.
    ent2 = copyCore(border112mesh, 0);
    EntityType(ent2, 2);
    EntityTexture(ent2, metaltex);
    ent3 = copyCore(border113mesh, 0);
    EntityType(ent3, 2);
    EntityFX(ent3, 1);
    EntityAlpha(ent3, 0.7f);
    EntityShininess(ent3, 1);
    EntityTexture(ent3, metaltex);
    shineent2 = copyCore(border112mesh, -1);
    EntityShininess(shineent2, 1);
    EntityAlpha(shineent2, 0.8f);
    EntityFX(shineent2, 33);
    shineent3 = copyCore(border113mesh, -10);
    EntityAlpha(shineent3, 0.6f);
    EntityShininess(shineent3, 1);
    EntityFX(shineent3, 1);
    EntityColor(shineent3, 0, 255, 0);

    // The same ring, angle and look triples as placeCrawlers; the pointers let one loop fill both
    // rings in place.
    for (const auto& [ring, angles, look] :
         {std::tuple{&crawlerring1, &crawlangle1, &kLevel10aInner}, std::tuple{&crawlerRing2, &crawlangle2, &kLevel10aOuter}}) {
        for (std::size_t i = 0; i < ring->size(); ++i) {
            const float a = (*angles)[i];
            TMesh* crawler = CopyMesh(newcrawler2mesh);
            ScaleEntity(crawler, kCrawlerScale[0], kCrawlerScale[1], kCrawlerScale[2]);
            EntityColor(crawler, 150, 150, 150);
            // The ring centre (800, -600) plus r (cos a, sin a), at the ring's start depth.
            PositionEntity(crawler, 800 + look->radius * cosDeg(a), -600 + look->radius * sinDeg(a), look->startZ);
            EntityShininess(crawler, 1);
            EntityFX(crawler, 1);
            // Rolled by -a, the rotation placeCrawlers keeps applying as a changes.
            RotateEntity(crawler, 0, 0, -a);
            EntityTexture(crawler, metaltex2tex);
            (*ring)[i] = crawler;
        }
    }
    buildSkyTrio(skies);
    camzoom2d = 0.0021f;
    p1starty = -1010;
    return 0;
}

// Each angle advances by turn x speed factor before the null check, so the angles keep moving, and
// crawlerBullets keeps firing from them, even where a mesh is missing.
void level10a::placeCrawlers() {
    for (const auto& [ring, angles, look] :
         {std::tuple{&crawlerring1, &crawlangle1, &kLevel10aInner}, std::tuple{&crawlerRing2, &crawlangle2, &kLevel10aOuter}}) {
        for (std::size_t i = 0; i < ring->size(); ++i) {
            float& a = (*angles)[i];
            a += look->turn * practicespeedmod;
            TMesh* crawler = (*ring)[i];
            if (crawler == nullptr) continue;
            RotateEntity(crawler, 0, 0, -a);
            // Uses the ring's running depth z, not startZ.
            PositionEntity(crawler, 800 + look->radius * cosDeg(a), -600 + look->radius * sinDeg(a), look->z);
        }
    }
}

int level10a::backgrounds(float overlayfade, float bgfade, int bglevelover) {
    // alldone freezes the core and the rings once the wave is over.
    if (alldone == 0) {
        // The core turns by a quarter of roll and the ring by minus an eighth.
        // checkbordercollisions rebuilds the blades from the same camtimer x speed / 8, so the
        // bullet-stopping chords follow ent3.
        const float roll = camtimer * practicespeedmod;
        for (TMesh* core : {ent2, shineent2})
            if (core != nullptr) RotateEntity(core, 0, 0, roll / 4);
        for (TMesh* ring : {ent3, shineent3})
            if (ring != nullptr) RotateEntity(ring, 0, 0, -roll / 8);
        placeCrawlers();
    }
    // The sky and zoom work only runs with the backgrounds setting on.
    if (::backgrounds != 1) return 0;
    animateSkyTrio(skies, overlayfade + bgfade);
    stepBackdropZoom(*this, zmtm, lastrad, bglevelover, kLevel10aBlastZoom);
    if (bordershidden == 1 && skies[2] != nullptr) ShowEntity(skies[2]);
    return 0;
}

int level10a::Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) {
    hudextraline1.clear();
    hudextraline2.clear();
    // The timeout HUD only runs while the arena stands and the heart has not come.
    if (bordershidden == 0 && killcrawlers == 0) timeoutLines(*this, gametimer);
    ++timer;
    // Set on every Update, so GetData and backgrounds see the factor 6 in the challenge once
    // Update has run.
    if (practicemode == 1) practicespeedmod = kChallengeSpeed;
    if (showWarpPoints == 0) {
        // destroyPhase1 makes addeffects grow the blast. The core stays drawn until the blast
        // reaches kHeartArrivesAt, the radius at which GetData brings the heart.
        if (coreenergy <= 0) {
            destroyPhase1 = 1;
            if (lastrad >= kHeartArrivesAt) hideCore();
        } else {
            // takeTargetFlash gives 1 on the tick after a hit, which drops green and blue to 0 so
            // the core shows red; otherwise it is white and only then gets EntityFX 1.
            const float gb = takeTargetFlash(coreCell()) == 1 ? 0.0f : 255.0f;
            for (TMesh* core : {ent2, shineent2})
                if (core != nullptr) EntityColor(core, 255, gb, gb);
            if (ent2 != nullptr && gb > 0) EntityFX(ent2, 1);
        }
        // The three shine layers take the current cube-map texture every frame.
        for (TMesh* shine : {shineent1, shineent2, shineent3})
            if (shine != nullptr) EntityTexture(shine, cubeTex);
        rippleFloor(bgmesh, index, camtimer, fade);
        return 0;
    }
    // The exit phase fades the wall, its shine and the floor by the given amounts and hides the
    // core and crawlers through the callback.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.7f, -1}}, nullptr,
                   [this] { hideCore(); }, kExitAreaScaleUsual, kExitsFromHiding);
    return 0;
}

// Only hides the entities; Free releases them.
void level10a::hideCore() {
    for (TMesh* piece : {ent2, ent3, shineent2, shineent3})
        if (piece != nullptr) HideEntity(piece);
    for (const auto& ring : {crawlerring1, crawlerRing2})
        for (TMesh* crawler : ring)
            if (crawler != nullptr) HideEntity(crawler);
}

// A green spark leaves the centre every fourth camtimer tick while the arena stands and the
// crawlers live; once the core is gone, growBlast widens lastrad on each call, using timer.
int level10a::addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList&) {
    if (killcrawlers == 0 && bordershidden == 0 && static_cast<int>(camtimer) % 4 == 0) {
        auto spark = glshrap::Create(800, -600, static_cast<float>(Rand(0, 359)), 0, 255, 0, 20, 1, 0, 0);
        spark->z = 50;
        glshriplist.addLast(spark);
    }
    if (destroyPhase1 == 1) growBlast(lastrad, timer, flameringlist);
    return 0;
}

int level10a::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleGentle, cam, bgcam); }

int level10a::camera(int, TCamera* cam, TCamera* bgcam, int, player& p1, float& camx, float& camy, float& bgcamx,
                     float& bgcamy) {
    return centreAnchoredCamera(*this, kCentreLevel10a, shineent3, cam, bgcam, p1, camx, camy, bgcamx, bgcamy);
}

int level10a::getcamcoords() { return holdCamCoords(*this, kCamPointLevel10a); }
// After a death the clock keeps running.
int level10a::resettime(int, int deadtime) { return restartTick(ClockRestart::Continue, deadtime); }
int level10a::getbonus() { return drawBonus(kBonusLevel10a, practicemode); }
int level10a::addcombo() { return 1; }

// Binds the single target row to the stage's live energy and flash flag, for the hit tests and for
// Update's flash check.
StageTargetCell level10a::coreCell() { return {.wholeEnergy = &coreenergy, .flash = &flashmiddle}; }

// A shot costs the core its damage, kept whole (a half-damage split shot still takes one):
// 300 plain hits or 150 laser hits bring it down.
int level10a::checkshootables(bulletbase& shot) {
    // Once the heart has spawned, the core takes no more shots.
    if (killcrawlers != 0) return 0;
    const std::array<StageTargetCell, 1> cells = {coreCell()};
    return shootTargets(kLevel10aCore, cells, shot.collrect, shot.damage).spent;
}

int level10a::checkCRAtrapcollisions(player& p1, int powerradiustime) {
    // Only while the close-range attack is powered and the core is still in play.
    if (killcrawlers != 0 || powerradiustime <= 0) return 0;
    const std::array<StageTargetCell, 1> cells = {coreCell()};
    // The player's world y is negated into arena coordinates, where the core row sits at (800,
    // 600).
    return drainTargets(kLevel10aCore, cells, p1.x, -p1.y);
}

// Returns 0 where an enemy bullet at world (x, y) is stopped, 1 where it flies on.
int level10a::checkbordercollisions(float x, float y) {
    if (kLevel10aBulletCircle.containsWorld(x, y) != 1) return 0;
    // Once the blast is wide enough, the blades stop nothing more.
    if (lastrad >= kBlastCoversCentreFrom) return 1;
    const float turn = camtimer * practicespeedmod / 8;
    std::array<WallSegment, 2 * kLevel10aBlades> blades{};
    const auto on = [](float a) { return std::array<float, 2>{800 + kBladeCircle * cosDeg(a), -600 + kBladeCircle * sinDeg(a)}; };
    for (int k = 0; k < kLevel10aBlades; ++k) {
        // For k = 1 with turn 0, phi gives tip 60, mid 45 and tail 30 degrees; the chords mid-tip
        // and mid-tail stand in for the arc from 30 to 60.
        const float phi = 60 * static_cast<float>(k) - turn;
        const auto mid = on(phi - kBladeHalf);
        const auto tip = on(phi);
        const auto tail = on(phi - 2 * kBladeHalf);
        blades[static_cast<std::size_t>(2 * k)] = {mid[0], mid[1], tip[0], tip[1]};
        blades[static_cast<std::size_t>(2 * k + 1)] = {mid[0], mid[1], tail[0], tail[1]};
    }
    // The blades are rebuilt on every call, so no blade state is kept between frames.
    return touchesAnySegment(blades, x, y, kBladeReach) == 1 ? 0 : 1;
}

// Puts the wave back to its start; the crawler meshes follow the reset angles on the next
// placeCrawlers call.
int level10a::resetproperties() {
    borderbase::resetproperties();
    lastrad = 0;
    destroyPhase1 = 0;
    orbiterDir = 0;
    timer = 0;
    killcrawlers = 0;
    alldone = 0;
    coreenergy = kCoreEnergy;
    resetCrawlerAngles();
    return 0;
}

// Releases the shared stage entities, then each crawler slot, passed by reference to
// freeEntityRef, then the skies.
int level10a::Free() {
    freeStageKit(*this);
    for (auto* ring : {&crawlerring1, &crawlerRing2})
        for (TMesh*& crawler : *ring) freeEntityRef(crawler);
    freeSkyTrio(skies);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

void level10a::crawlerBullets(EnemyList& enemylist, float speed) {
    // One ball per crawler, 12 per volley, each aimed outward along its crawler's angle.
    for (const auto& [angles, look] : {std::pair{&crawlangle1, &kLevel10aInner}, std::pair{&crawlangle2, &kLevel10aOuter}}) {
        for (const float a : *angles) {
            // Arena (800 + r cos a, 600 + r sin a): the crawlers stand at world (.., -600 + r sin a),
            // so the bullets leave from the crawler mirrored across the centre line.
            auto ball = enemybullet::Create(800 + look->radius * cosDeg(a), 600 + look->radius * sinDeg(a), "ball",
                                            speed, a, kLevel10aBulletStart);
            enemylist.addLast(ball);
            ball->radius = kBulletDistance;
            ball->bl = 0;
            ball->rd = 0;
        }
    }
}

int level10a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList&,
                      int combo, GlBulletList&) {
    // Stored on every call, even while the ship cannot move.
    storeStageParams(*this, kLevel10aParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    const bool challenge = practicemode == 1;
    const int every = challenge ? kChallengeBulletEvery : kLevel10aBulletEvery;
    // In the challenge the speed is 3 x 6 x 0.25 = 4.5 instead of 3.
    const float speed = challenge ? kLevel10aBulletSpeed * practicespeedmod * 0.25f : kLevel10aBulletSpeed;
    // Volleys stop at tick 2400 or once the core's energy is gone.
    if (gametimer < kLevel10aDeadline && gametimer % every == 0 && coreenergy > 0) crawlerBullets(enemylist, speed);
    // This needs coreenergy above 1, not above 0, so a core at 1 energy no longer brings orbiters.
    if (gametimer < kLevel10aDeadline && gametimer % kLevel10aOrbiterEvery == 0 && combo > kOrbitersAboveCombo && coreenergy > 1)
        orbiterWave(spawnpointlist, orbiterDir, playerx, playery, kLevel10aOrbiterRadii, practicespeedmod);
    // killcrawlers is set first, so the heart is created only once.
    if (lastrad >= kHeartArrivesAt && killcrawlers == 0) {
        killcrawlers = 1;
        heartArrives(enemylist, bigheart::Create(0, 0, "", 1, 0, 0));
    }
    unlockExitsByCombo(combo, ComboTest::Exceeds);
    // Fails only if the blast never began by tick 2400, since lastrad stays 0 until the core is
    // destroyed.
    if (gametimer >= kLevel10aDeadline && lastrad == 0) {
        wavefailed = 1;
        return 1;
    }
    // Won once the heart has spawned, the blast is past kHeartArrivesAt and no enemies are left,
    // the heart included.
    if (killcrawlers == 1 && lastrad >= kHeartArrivesAt && enemylist.count() == 0) {
        alldone = 1;
        wavefailed = 0;
        return 1;
    }
    return 0;
}

// Exactly 28000 points wins. The record holds the last wave score, won or not, so a miss after
// a win shows the miss ("imperfect score").
int level10a::getchallenge(int, std::int64_t scoregained, int, int, int) {
    // The score is clamped to int range before narrowing, so a score above INT_MAX is stored as
    // INT_MAX.
    levelprofiledata* record = stageRecord(10, 0);
    if (record != nullptr) record->misc = static_cast<int>(std::clamp<std::int64_t>(scoregained, INT_MIN, INT_MAX));
    if (scoregained != kChallengeScore) return 0;
    gotnewchallengescore = 1;
    return 1;
}
