/*
 * Runs the Asteroid Belt stage, a corridor between slanted walls. In the normal wave four
 * invincible emitters make up an advancing wall and the respawn point p1startx moves right with
 * it; wave rules spawn grunts, spreaders, asteroids and laser cannons through members that read
 * the tick from wavetick. At tick 2800 the boss arrives with two guards, the wall stops and its
 * front emitters go, and the wave ends after tick 3000 once the boss is gone. In practice mode
 * ballangle slides four balls along the walls; the beams between the pairs trap the ship, and
 * rocks and mines spawn beside whichever pair is leading.
 */
#include "stages/level5a.h"

#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/boss6a.h"
#include "enemies/bouncers.h"
#include "enemies/challenge5abomb.h"
#include "enemies/grunt.h"
#include "enemies/invincibleenemy.h"
#include "enemies/lasercannon.h"
#include "enemies/spreader.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/camera_rows.h"
#include "stages/segment_walls.h"
#include "stages/single_exit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[8] is the corridor; stretched it reaches from x -297 to 1897.
const BorderLook kLevel5aCorridor = {.mesh = 8, .scale = {170, 70, 140}, .shineShrink = 0.1f, .blend = 3};
// Arena coordinates; the mount is placed at world y -600, and the exit and the explosion ring use
// the same point.
constexpr float kLevel5aBossPostX = 1700, kLevel5aBossPostY = 600;  // arena
// The shine copy is slightly larger than the mount.
constexpr float kMountScale = 65, kMountShineScale = 67;

constexpr int kLevel5aBallSegments = 8;
constexpr float kLevel5aBallScale = 10;

const SkyLook kLevel5aSky1 = {.texture = &starstex, .scale = 150, .alpha = 0.5f, .position = {-925, 0, 0}, .blend = 0,
                       .hidden = true};
const SkyLook kLevel5aSky2 = {.texture = &sky5tex, .scale = 200, .alpha = 0.3f, .position = {-925, 0, 50}, .blend = 0};
const SkyLook kLevel5aSky3 = {.texture = &spacesky1tex, .scale = 210, .alpha = 0.3f, .hidden = true};
// Each frame a sky's alpha is its base here minus the two fades: sky 2 with fades 0.1 and 0.2 gets
// 0.2.
constexpr std::array<float, 3> kLevel5aSkyAlphas = {0.8f, 0.5f, 0.5f};

// The backdrop rocks drift along x through the background region, hanging from turning pivots.
constexpr int kLevel5aRocks = 30;
struct Level5aRockDrift {
    // A rock's pivot stands at x originX + z, and z falls by the rock's speed every tick.
    float originX = -1000;
    float turnFactor = 0.5f;   // the rock turns by this times its speed on every axis
    // While z is above 100 the alpha grows by 0.04 a tick; a restarted rock reaches 1 after 25
    // ticks.
    float fadeInAbove = 100, fadeInStep = 0.04f;
    // Below -205 a rock jumps back to z 200 with alpha 0; at speed 1 one pass from 200 takes about
    // 405 ticks.
    float wrapBelow = -205, restartZ = 200;
};
constexpr Level5aRockDrift kLevel5aRockDrift{};

// The hidden planets: (texture, halo) three times.
const std::array<const TextureRef*, 6> kPlanetTextures = {&sky8tex, &winbackdroptex, &sky6tex,
                                                          &winbackdroptex, &sky4tex, &winbackdroptex};

// The sway: the play camera rocks gently, the background camera more.
const CameraSway kLevel5aSway = {
    .play = {.pitch = {.a = 0.15f, .A = 2, .tSign = -1},
             .yaw = {.A = 2},
             .roll = {.a = 0.1f, .A = 2, .trig = Trig::Sin}},
    .background = {.pitch = {.A = 4}, .yaw = {.a = -0.2f, .A = 4}, .roll = {.A = 4, .trig = Trig::Sin, .tSign = -1}},
    .Z = 0.0001f,
};

// Reset to 0.85 every frame and lowered to 0.2 on frames where the exit phase reports 1.
constexpr float kLevel5aFloorAlpha = 0.85f, kFloorAlphaAtExit = 0.2f;
constexpr SingleExitPlace kLevel5aExit = {kLevel5aBossPostX, kLevel5aBossPostY};

// ---------------------------------------------------------------------------------------------
// The walls (world): the two ends and the two slanted walls; bullets within 6 are removed, as
// are those 400 behind the ship in the normal stage.
constexpr std::array<WallSegment, 4> kWalls = {{
    {-297, -894, -297, -306},
    {1897, -741.47f, 1897, -458.53f},
    {-297, -894, 1897, -761.47f},
    {-297, -305.9f, 1897, -438.53f},
}};
// A point within 6 of any wall counts as touching it.
constexpr float kLevel5aWallReach = 6;
// In the normal stage a vertical segment 400 left of the ship, spanning the corridor's height,
// also counts as a wall.
constexpr float kTrailBehind = 400;
constexpr float kTrailTop = -306, kTrailBottom = -894;

// ---------------------------------------------------------------------------------------------
// The challenge's balls slide along two lines parallel to the walls, 897 units each way of
// their centres, one sweep each way in 1600 ticks; each pair is joined by a beam.
constexpr float kLevel5aBallStep = 0.225f;
constexpr float kBallReach = 897;
struct BallCentre {
    float x, y;
};
// World coordinates; each pair shares an x, one ball low and one high.
constexpr BallCentre kBall1 = {950, -802}, kBall2 = {950, -398}, kBall3 = {650, -812}, kBall4 = {650, -388};
const float kBallAngle1 = angleBetween(-297, -306, 1897, -458.53f);
const float kBallAngle2 = angleBetween(-297, -894, 1897, -741.47f);
// The ship counts as caught within 3 of a beam.
constexpr float kLevel5aBeamReach = 3;
// A red pass 10 wide at alpha 0.6, then a pass 6 wide with the default colour.
constexpr GlowPass kLevel5aBeamPasses[] = {{.r = 1, .g = 0, .b = 0, .a = 0.6f, .width = 10}, {.width = 6}};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel5aParams = {.leveltitle = "Asteroid Belt!", .exitchecktime = 2800, .midwavetime = 1200,
                             .bonusendtime = 100000, .medaltarget = 2500, .exit2combo = 1000, .exit3combo = 1500,
                             .camspeed = 1.0f, .leveltuning = 2.0f, .camdiv = 20, .levelEnemyFactor = 5.0f};

constexpr int kLevel5aSmallWarning = 30;

// From .. to, every, spawn. Rows due on the same tick spawn in table order.
constexpr WaveRule<level5a> kLevel5aWave[] = {
    {101, 199, 2, &level5a::gruntColumn},
    {200, 800, 200, &level5a::gruntSwarm},
    {201, 799, 120, &level5a::spreaderFan},
    {901, 1499, 18, &level5a::asteroidDrift},
    {1501, 2699, 25, &level5a::asteroidDrift},
    {1501, 2699, 120, &level5a::laserCannon},
};
// The same tick as the stage's exit check time.
constexpr int kLevel5aBossTick = 2800;
constexpr int kLevel5aBossWarning = 120, kLevel5aBossMarkerSize = 3;
// The two guards start here, facing 90 and 180, with an energy of one million.
constexpr float kGuardX = 1800, kGuardY = 600;
constexpr std::array<float, 2> kGuardAngles = {90, 180};
constexpr float kGuardEnergy = 1000000;
// Later ticks end the wave only when no boss is alive.
constexpr int kLevel5aWaveEndAfter = 3000;
// What resettime returns from the boss tick on, ten ticks earlier than the boss tick.
constexpr int kRespawnAfterBoss = 2790;

// The four emitters of the advancing wall; the front two leave when the boss arrives.
struct Emitter {
    float x, y;
    bool front;
};
// The front two sit at x 150; their kill flag lets bossArrives find and remove them.
constexpr std::array<Emitter, 4> kEmitters = {
    {{-251, 345, false}, {-251, 856, false}, {150, 370, true}, {150, 826, true}}};
// Over ticks 1 .. 2799 this adds at most 1399.5, counted only on ticks when the player can move.
constexpr float kWallAdvance = 0.5f;  // the respawn point, per tick, with the wall

// The challenge: rows of (after, before, every) strictly between, with the rock speed in phase
// A (phase B is always 2.5).
struct Level5aRockRow {
    // Exclusive bounds, as in level5aDue.
    int after, before, every;
    float speedA;
};
// Rocks are due at 75 .. 1185 every 15, at 1208 .. 1992 every 8 and at 2005 .. 2995 every 5; only
// the last row turns phase A's speed positive.
constexpr Level5aRockRow kRockRows[] = {{60, 1200, 15, -2.5f}, {1200, 2000, 8, -2.5f}, {2000, 3000, 5, 2.5f}};
// Mines are due every 40 ticks from 640 to 2960, and they use this 2.5 in both phases.
constexpr Level5aRockRow kMineRow = {600, 3000, 40, 2.5f};
constexpr float kRockSpeedB = 2.5f;
// Rocks spawn 200 beyond the leading ball, mines 40 beyond the trailing one.
constexpr float kRockAhead = 200, kMineAhead = 40;
// No challenge spawn happens while the leading ball is past these.
constexpr float kBallLimitRight = 1700, kBallLimitLeft = 100;
// Keeps each spawn at least 30 away from both balls of its pair.
constexpr float kLaneMargin = 30;
// GetData reports the challenge over once the timer is past 3000.
constexpr int kLevel5aChallengeEnd = 3000;
constexpr int kComboGoal = 5000;

// Due when t is strictly between after and before and a multiple of every.
bool level5aDue(const Level5aRockRow& row, int t) { return t > row.after && t < row.before && t % row.every == 0; }

template <typename Enemy>
void freeAndRemoveIf(EnemyList& enemylist, bool (*which)(const Enemy&)) {
    for (const auto& enemy : enemylist) {
        auto* found = dynamic_cast<Enemy*>(enemy.get());
        if (found == nullptr || !which(*found)) continue;
        enemy->Free();
        enemylist.remove(enemy);
    }
}

// The two beams (world): ball1-ball2 and ball3-ball4.
std::array<WallSegment, 2> beams(TMesh* b1, TMesh* b2, TMesh* b3, TMesh* b4) {
    // Read from the balls' current positions, so the beams always follow the slide.
    return {{{EntityX(b1), EntityY(b1), EntityX(b2), EntityY(b2)},
             {EntityX(b3), EntityY(b3), EntityX(b4), EntityY(b4)}}};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level5a::createent() {
    targettype = 1;
    bonusrate = 500;
    canaddfaries = 0;
    // The balls exist only in practice mode; the boss mount only outside it.
    if (practicemode == 1) buildBalls();
    buildBorder(kLevel5aCorridor, ent1, shineent1);
    EntityShininess(shineent1, 1);
    if (practicemode != 1) buildBossMount();
    buildFloor();
    if (::backgrounds == 1) buildBackdrop();
    // The camera offset is set only for the normal wave.
    if (practicemode != 1) camxoffset = 200;
    // The respawn point starts at x 0 and is moved by Update.
    p1startx = 0;
    explRingX = static_cast<int>(kLevel5aBossPostX);
    return 0;
}

void level5a::buildBalls() {
    // The four balls get one look, and placeBalls sets their first positions from ballangle.
    for (TMesh** ball : {&ball1, &ball2, &ball3, &ball4}) {
        *ball = CreateSphere(kLevel5aBallSegments);
        ScaleEntity(*ball, kLevel5aBallScale, kLevel5aBallScale, kLevel5aBallScale);
        EntityTexture(*ball, metaltex);
    }
    placeBalls();
}

void level5a::buildBossMount() {
    // Without the spikes template there is no mount and ent2 and shineent2 stay unset.
    if (boss6aspikesmesh == nullptr) return;
    ent2 = CopyMesh(boss6aspikesmesh);
    ScaleEntity(ent2, kMountScale, kMountScale, kMountScale);
    PositionEntity(ent2, kLevel5aBossPostX, -kLevel5aBossPostY, 0);
    EntityTexture(ent2, metaltex);
    shineent2 = CopyMesh(boss6aspikesmesh);
    ScaleEntity(shineent2, kMountShineScale, kMountShineScale, kMountShineScale);
    EntityShininess(shineent2, 1);
    EntityAlpha(shineent2, 0.8f);
    EntityFX(shineent2, 33);
    PositionEntity(shineent2, kLevel5aBossPostX, -kLevel5aBossPostY, 0);
}

void level5a::buildFloor() {
    // Without the long template no floor is built, and Update checks bgmesh before using it.
    if (longbgmesh == nullptr) return;
    bgmesh = CopyMesh(longbgmesh);
    ScaleEntity(bgmesh, 170, 70, 0);
    EntityAlpha(bgmesh, 0.99f);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, 10);
    FlipMesh(bgmesh);
    EntityColor(bgmesh, 0, 0, 0);
}

void level5a::buildBackdrop() {
    skysphere1 = makeSkySphere(kLevel5aSky1);
    skysphere2 = makeSkySphere(kLevel5aSky2);
    skysphere3 = makeSkySphere(kLevel5aSky3);
    for (int i = 0; i < kLevel5aRocks; ++i) {
        // This random z serves both as the pivot's x offset and as the rock's stored drift value,
        // so backgrounds carries on from where the rock was placed.
        const auto z = static_cast<float>(Rand(-200, 200));
        pivrot.push_back(static_cast<float>(Rand(0, 359)));
        TPivot* pivot = CreatePivot();
        const auto py = static_cast<float>(Rand(-40, 40));
        const auto pz = static_cast<float>(Rand(0, 60));
        PositionEntity(pivot, kLevel5aRockDrift.originX + z, py, pz);
        const auto pp = static_cast<float>(Rand(0, 359));
        const auto pyaw = static_cast<float>(Rand(0, 359));
        const auto pr = static_cast<float>(Rand(0, 359));
        RotateEntity(pivot, pp, pyaw, pr);
        pivs.push_back(pivot);
        // Without its template (some tests) a rock is a plain sphere.
        TMesh* rock = asteroid1mesh != nullptr ? CopyMesh(asteroid1mesh, pivot)
                                               : CreateSphere(8, pivot);
        const auto rx = static_cast<float>(Rand(-20, 20));
        const auto ry = static_cast<float>(Rand(-20, 20));
        PositionEntity(rock, rx, ry, 0);
        // Speed 0.05 .. 1.4 also sets the size 1 + 5 speed: speed 1 gives size 6, so faster rocks
        // are larger.
        const float speed = Rnd(0.05f, 1.4f);
        const float size = 1 + 5 * speed;
        ScaleEntity(rock, size, size, size);
        const auto a = static_cast<float>(Rand(0, 360));
        const auto b = static_cast<float>(Rand(0, 360));
        const auto c = static_cast<float>(Rand(0, 360));
        RotateEntity(rock, a, b, c);
        EntityTexture(rock, astex);
        rocks.add(rock, z, speed);
    }
    for (std::size_t i = 0; i < planets.size(); ++i) {
        // Built and hidden here; nothing in this stage shows them.
        planets[i] = CreateSphere(16);
        EntityTexture(planets[i], *kPlanetTextures[i]);
        HideEntity(planets[i]);
    }
}

int level5a::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds != 1) return 0;
    const std::array<TMesh*, 3> skies = {skysphere1, skysphere2, skysphere3};
    for (std::size_t i = 0; i < skies.size(); ++i)
        if (skies[i] != nullptr) EntityAlpha(skies[i], kLevel5aSkyAlphas[i] - (overlayfade + bgfade));
    const Level5aRockDrift& d = kLevel5aRockDrift;
    // Each rock keeps its own z, alpha and speed in the drift field, at the same index as its
    // pivot.
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        TMesh* rock = rocks.objects[i];
        float& z = rocks.z[i];
        float& alpha = rocks.alpha[i];
        const float speed = rocks.speed[i];
        // The alpha set here is the one from the end of the previous frame.
        EntityAlpha(rock, alpha);
        TurnEntity(rock, d.turnFactor * speed, d.turnFactor * speed, d.turnFactor * speed);
        z -= speed;
        TPivot* pivot = pivs[i];
        // Only the pivot's x follows z; its y and z stay where buildBackdrop put them.
        PositionEntity(pivot, d.originX + z, EntityY(pivot), EntityZ(pivot));
        // The pivot pitches by 1 degree a tick, swinging the rock round it.
        TurnEntity(pivot, 1, 0, 0);
        if (z > d.fadeInAbove) alpha += d.fadeInStep;
        if (z < d.wrapBelow) {
            z = d.restartZ;
            alpha = 0;
        }
    }
    return 0;
}

int level5a::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithSway(*this, kLevel5aSway, cam, bgcam); }

int level5a::camera(int, TCamera* cam, TCamera* bgcam, int, player& p1, float& camx, float& camy, float& bgcamx,
                    float& bgcamy) {
    return sidewaysCamera(*this, cam, bgcam, p1, camx, camy, bgcamx, bgcamy);
}

void level5a::placeBalls() {
    // s = sin(ballangle + 270) = -cos(ballangle): ballangle 0 puts every ball 897 to one side of
    // its centre, 180 puts it 897 to the other, 90 and 270 on the centre.
    const float s = sinDeg(ballangle + 270);
    // Balls 1 and 3 slide along the line of kBallAngle1, balls 2 and 4 along kBallAngle2.
    const float dx1 = kBallReach * s * sinDeg(kBallAngle1), dy1 = kBallReach * s * cosDeg(kBallAngle1);
    const float dx2 = kBallReach * s * sinDeg(kBallAngle2), dy2 = kBallReach * s * cosDeg(kBallAngle2);
    if (ball1 != nullptr) PositionEntity(ball1, kBall1.x + dx1, kBall1.y + dy1, 0);
    if (ball2 != nullptr) PositionEntity(ball2, kBall2.x + dx2, kBall2.y + dy2, 0);
    if (ball3 != nullptr) PositionEntity(ball3, kBall3.x + dx1, kBall3.y + dy1, 0);
    if (ball4 != nullptr) PositionEntity(ball4, kBall4.x + dx2, kBall4.y + dy2, 0);
}

int level5a::Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float, int showWarpPoints) {
    // The slide runs only in practice mode and only once the timer has started; ballangle wraps to
    // stay in 0 .. 360.
    if (practicemode == 1 && gametimer > 0) {
        ballangle += kLevel5aBallStep;
        if (ballangle >= 360) ballangle -= 360;
    }
    // Called on every frame; each ball is checked for null.
    placeBalls();
    // Before the boss tick the respawn point advances with the wall on each tick the player can
    // move.
    if (practicemode != 1 && gametimer > 0 && gametimer < kLevel5aBossTick && p1canmove == 1) p1startx += kWallAdvance;
    if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
    if (shineent2 != nullptr) EntityTexture(shineent2, cubeTex);
    stepRippleFrame(index, camtimer);
    if (bgmesh != nullptr) EntityAlpha(bgmesh, kLevel5aFloorAlpha);
    // The border stays: the exit is raised where the boss stood.
    if (singleExitPhase(*this, warp, kLevel5aExit, showWarpPoints) == 1 && bgmesh != nullptr)
        EntityAlpha(bgmesh, kFloorAlphaAtExit);
    return 0;
}

int level5a::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    // The rocks hang from the pivots: free them before their parents.
    freeDriftField(rocks);
    for (TPivot*& pivot : pivs) freeEntityRef(pivot);
    pivs.clear();
    pivrot.clear();
    for (TMesh*& planet : planets) freeEntityRef(planet);
    for (TMesh** ball : {&ball1, &ball2, &ball3, &ball4}) freeEntityRef(*ball);
    return 0;
}

int level5a::drawExitText(float x, float y, int, int, int practicemodeNow, int, int) {
    const float centreX = 700 * screenScaleX - x;
    // In practice mode the exit leads nowhere: the stage is put in practice mode and the text
    // reads finish.
    if (practicemodeNow == 1) {
        practicemode = 1;
        drawText("finish", centreX, y + 515 * screenScaleY, 1);
        return 0;
    }
    const levelprofiledata* next = stageRecord(6, 0);
    drawText(next != nullptr ? next->Name : "???", centreX, y + 515 * screenScaleY, 1);
    drawText("easy", centreX, y + 545 * screenScaleY, 1);
    return 0;
}

// From the boss tick on the dead time is ignored.
int level5a::resettime(int gametimer, int deadtime) { return gametimer >= kLevel5aBossTick ? kRespawnAfterBoss : deadtime; }

int level5a::getbonus() { return drawBonus(kBonusLevel10c, practicemode); }

// ---------------------------------------------------------------------------------------------
// Walls, beams and sparks.

int level5a::checkbordercollisions(float x, float y) {
    // Returns 0 when the point is within 6 of a wall or of the trail behind the ship, 1 otherwise.
    if (touchesAnySegment(kWalls, x, y, kLevel5aWallReach) == 1) return 0;
    if (practicemode != 1) {
        // The trail line sits 400 left of playerx across the corridor, normal stage only.
        const WallSegment trail[] = {{playerx - kTrailBehind, kTrailBottom, playerx - kTrailBehind, kTrailTop}};
        if (touchesAnySegment(trail, x, y, kLevel5aWallReach) == 1) return 0;
    }
    return 1;
}

int level5a::checktrapcollisions(player& p1) {
    // Beams exist only in practice mode, while the border shows and once the balls are built.
    if (practicemode != 1 || bordershidden != 0 || ball1 == nullptr) return 0;
    const float sx = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
    const float sy = p1.entity != nullptr ? EntityY(p1.entity) : p1.y;
    return touchesAnySegment(beams(ball1, ball2, ball3, ball4), sx, sy, kLevel5aBeamReach);
}

int level5a::drawlines() {
    if (practicemode != 1 || bordershidden != 0 || ball1 == nullptr) return 0;
    // Drawn under the same conditions that let checktrapcollisions report a hit.
    drawGlowSegments(beams(ball1, ball2, ball3, ball4), 0, kLevel5aBeamPasses);
    return 0;
}

// The emitters' beam sparks end at the walls.
int level5a::addeffects(GlShrapList& glshriplist, FlameRingList&, ExplosionList&) {
    for (const auto& spark : glshriplist) {
        // Only sparks flagged for this stage are checked; those that checkbordercollisions reports
        // within reach of a wall are freed and removed.
        if (spark->boundscheck5a != 1 || checkbordercollisions(spark->x, spark->y) != 0) continue;
        spark->Free();
        glshriplist.remove(spark);
    }
    return 0;
}

int level5a::addinitialenemies(EnemyList& enemylist) {
    if (practicemode == 1) return 0;
    for (const Emitter& at : kEmitters) {
        auto emitter = invincibleenemy::Create(at.x, at.y, "", 0, 0, 0);
        // The front emitters are flagged with kill and leadinv.
        if (at.front) {
            emitter->kill = 1;
            emitter->leadinv = 1;
        }
        enemylist.addLast(emitter);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level5a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    storeStageParams(*this, kLevel5aParams);
    // Exits are unlocked by combo on every call, before the timer guard.
    unlockExitsByCombo(combo);
    if (gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    if (practicemode == 1) {
        // Challenge spawns need canmove, but the end is judged every tick.
        if (canmove == 1) runChallenge(w, gametimer);
        return gametimer > kLevel5aChallengeEnd ? 1 : 0;
    }
    if (canmove == 1) {
        // The spawn members take only the lists, so the tick reaches them through wavetick.
        wavetick = gametimer;
        runWaveRules<level5a>(kLevel5aWave, *this, w, gametimer);
        if (gametimer == kLevel5aBossTick) bossArrives(w);
    }
    // Returns 0 up to tick 3000 and while a boss lives; after that the wave is cleared and ended.
    if (gametimer <= kLevel5aWaveEndAfter || bossAlive(enemylist)) return 0;
    // Every emitter goes, front or not.
    freeAndRemoveIf<invincibleenemy>(enemylist, [](const invincibleenemy&) { return true; });
    // Both the guards and the wave's cannons are set to autokill after one tick.
    for (const auto& enemy : enemylist) {
        if (dynamic_cast<lasercannon*>(enemy.get()) == nullptr) continue;
        enemy->autokill = 1;
        enemy->autokilltime = 1;
    }
    return 1;
}

void level5a::gruntColumn(WaveLists& w) {
    // The column climbs by 4 per tick: at tick 150 the grunt appears at (180, 600).
    const auto y = static_cast<float>(4 * wavetick);
    spawnWithMarker(w.spawnpointlist, [&] { return grunt::Create(180, y, "grunt1", 1.0f, 0, 0); }, 180, y, kLevel5aSmallWarning, 1);
}

void level5a::gruntSwarm(WaveLists& w) {
    // 31 grunts; the warning grows by one per grunt, from 30 to 60, so the markers finish one
    // after another.
    for (int i = 0; i < 31; ++i) {
        enemyspawnpoint& marker = addSpawnMarker(w.spawnpointlist);
        const auto gx = static_cast<float>(800 + Rand(-200, 200));
        const auto gy = static_cast<float>(600 + Rand(-200, 200));
        auto g = grunt::Create(gx, gy, "grunt4", 1.5f, 0, 0);
        // The marker stands at a point of its own in the same square, drawn after the grunt.
        const auto mx = static_cast<float>(800 + Rand(-200, 200));
        const auto my = static_cast<float>(600 + Rand(-200, 200));
        marker.Create(mx, my, kLevel5aSmallWarning + i, g, 1);
    }
}

void level5a::spreaderFan(WaveLists& w) {
    // x moves right with the tick: at tick 440 it is 650 within 50.
    const float x = static_cast<float>(250 + Rand(-50, 50)) + static_cast<float>(wavetick) / 1.1f;
    const auto y = static_cast<float>(600 + Rand(-150, 150));
    auto s = spawnWithMarker(w.spawnpointlist, [&] { return spreader::Create(x, y, "grunt12", 0, 90, 8); }, x, y, 120, 1);
    // These fields are set on the spreader after spawnWithMarker returns it.
    s->spinspeed = 0;
    s->ang = 180;
    s->time = 90;
    s->attacktimer = 60;
    s->energy = 25;
    s->autokill = 1;
    s->autokilltime = 60;
}

void level5a::asteroidDrift(WaveLists& w) {
    // At tick 950 x is 250 + 500 = 750.
    const float x = 250 + static_cast<float>(wavetick) / 1.9f;
    const auto y = static_cast<float>(600 + Rand(-100, 100));
    spawnWithMarker(w.spawnpointlist, [&] { return asteroid1::Create(x, y, "grunt3", -2.5f, 270, 0); }, x, y, kLevel5aSmallWarning, 1);
}

void level5a::laserCannon(WaveLists& w) {
    // At tick 1500 x is 250 + 1000 = 1250.
    const float x = 250 + static_cast<float>(wavetick) / 1.5f;
    const auto y = static_cast<float>(600 + Rand(-180, 180));
    spawnWithMarker(w.spawnpointlist, [&] { return lasercannon::Create(x, y, "grunt3", 3.0f, 270, 90); }, x, y, kLevel5aSmallWarning, 1);
}

// The boss behind its marker, the two guards straight in, the wall halted and its front gone.
void level5a::bossArrives(WaveLists& w) {
    // The boss is created at (0, 0); only its marker stands at the boss post, for 120 ticks and at
    // size 3.
    spawnWithMarker(w.spawnpointlist, [&] { return boss6a::Create(0, 0, "", 0, 0, 0); }, kLevel5aBossPostX, kLevel5aBossPostY, kLevel5aBossWarning,
                    kLevel5aBossMarkerSize);
    for (float a : kGuardAngles) {
        // The guards go straight into the enemy list with no marker.
        auto guard = lasercannon::Create(kGuardX, kGuardY, "", 0, a, 100);
        guard->behaviour = 1;
        guard->Angle = a;
        guard->energy = kGuardEnergy;
        w.enemylist.addLast(guard);
    }
    // Every emitter is stopped first, which halts the wall; then only the front ones, flagged
    // kill, are freed and removed.
    for (const auto& enemy : w.enemylist)
        if (auto* emitter = dynamic_cast<invincibleenemy*>(enemy.get())) emitter->Stop = 1;
    freeAndRemoveIf<invincibleenemy>(w.enemylist, [](const invincibleenemy& e) { return e.kill == 1; });
}

// ---------------------------------------------------------------------------------------------
// The challenge script: rocks ahead of one pair and mines behind the other, sides swapping
// with the balls' slide.

void level5a::runChallenge(WaveLists& w, int t) {
    // Phase A holds while ballangle is above 330 or below 150; ball1 and ball3 must already be
    // built.
    const bool phaseA = ballangle > 330 || ballangle < 150;
    // The whole tick is skipped while the leading ball is past its limit, so no rock or mine is
    // spawned.
    if (phaseA ? EntityX(ball1) >= kBallLimitRight : EntityX(ball3) <= kBallLimitLeft) return;
    // A lane between a pair's balls, as an arena y (the balls' world y negated).
    auto lane = [](TMesh* low, TMesh* high) {
        // With a pair at world y -802 and -398 this draws from -772 .. -428, giving an arena y of
        // 428 .. 772.
        const int r = Rand(static_cast<int>(EntityY(low) + kLaneMargin), static_cast<int>(EntityY(high) - kLaneMargin));
        return static_cast<float>(-r);
    };
    for (const Level5aRockRow& row : kRockRows) {
        if (!level5aDue(row, t)) continue;
        const float y = phaseA ? lane(ball1, ball2) : lane(ball3, ball4);
        // In phase A rocks spawn 200 right of ball1, in phase B 200 left of ball3.
        const float x = phaseA ? EntityX(ball1) + kRockAhead : EntityX(ball3) - kRockAhead;
        const float speed = phaseA ? row.speedA : kRockSpeedB;
        spawnWithMarker(w.spawnpointlist, [&] { return asteroid1::Create(x, y, "grunt3", speed, 270, 0); }, x, y, kLevel5aSmallWarning, 1);
    }
    if (level5aDue(kMineRow, t)) {
        // The mine takes the other pair's lane, on the trailing side of that pair.
        const float y = phaseA ? lane(ball3, ball4) : lane(ball1, ball2);
        const float x = phaseA ? EntityX(ball3) - kMineAhead : EntityX(ball1) + kMineAhead;
        spawnWithMarker(w.spawnpointlist, [&] { return challenge5abomb::Create(x, y, "grunt3", kMineRow.speedA, 270, 0); }, x, y,
                        kLevel5aSmallWarning, 1);
    }
}

int level5a::practicereset(EnemyList&) {
    // Resetting ballangle to 0 restarts the slide from the same end.
    ballrad1 = 0;
    ballrad2 = 0;
    ballangle = 0;
    return 0;
}

int level5a::resetproperties() {
    // The base reset runs first, then the ball state is cleared as in practicereset.
    borderbase::resetproperties();
    ballrad1 = 0;
    ballrad2 = 0;
    ballangle = 0;
    return 0;
}

// The challenge record: the best combo at the wave's end, kept in the record of level 5, variant a.
int level5a::getchallenge(int, std::int64_t, int combo, int, int) {
    if (practicemode != 1) return 0;
    // Level 5, variant a, is the record at index 0; the challenge is won with a combo of at least
    // 5000.
    storeBetterRecord(stageRecord(5, 0), combo, true, gotnewchallengescore);
    return combo >= kComboGoal ? 1 : 0;
}

void level5a::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    // Practice mode reports the slide angle, the normal wave the respawn point.
    if (practicemode == 1) {
        out.emplace_back("ballangle", ballangle);
    } else {
        out.emplace_back("p1startx", p1startx);
    }
}
