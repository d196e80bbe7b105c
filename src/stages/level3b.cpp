/*
 * Builds and runs "You Are The Cheese!" in one of two forms, chosen by practicemode. The normal
 * wave uses a large border with a blue floor; the challenge uses a maze with a rotated wall, a
 * round black floor and a spinning cheese mesh in ent2. GetData stores the parameters on every
 * call and draws a corner for mice. It then runs either the timed spawn tables, the bonus run and
 * exit judging, or the one-mouse challenge, which ends 120 ticks after a mouse reaches the cheese
 * zone. The maze walls are rebuilt from armrot only when it changes, and drawlines, the ship's
 * trap test and the enemies' trap test all share them. newaddtext adds cheers and the challenge
 * clock to the HUD, and getchallenge keeps the best time.
 */
#include "stages/level3b.h"

#include <array>
#include <string>

#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/gunners.h"
#include "enemies/mouse.h"
#include "engine3d/commands.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_state.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/effects/trail3d.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/camera_rows.h"
#include "stages/challenge_timeout.h"
#include "stages/exit_phase.h"
#include "stages/level3b_maze.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[11] is the arena of the normal wave; the challenge's wall is bordermeshes[9],
// turned a quarter.
const BorderLook kLevel3bArena = {.mesh = 11, .scale = {100, 100, 100}, .shineShrink = 0.1f, .blend = 3};
const BorderLook kMazeArena = {.mesh = 9, .scale = {70, 70, 70}, .shineShrink = 0.1f, .blend = 3};
// createent rolls both the maze wall and its shiny copy by this many degrees about z.
constexpr float kMazeRoll = 90;

constexpr float kLevel3bFloorZ = 10;
constexpr float kLevel3bFloorAlpha = 0.99f;
// The normal wave's floor is a copy of border12basemesh, flattened to a thin slab.
constexpr std::array<float, 3> kLevel3bFloorScale = {105, 105, 0.1f};
// In the challenge, the floor is a sphere of 32 segments with zero z scale, which makes a flat
// disc of radius 500.
constexpr float kMazeFloorRadius = 500;
constexpr int kMazeFloorSegments = 32;
// This is the anchor z handed to cameraWithSteps through kLevel3bCameraSteps.
constexpr float kLevel3bFloorSettledZ = 150;

// The cheese sits in the middle of the cheese zone.
constexpr float kCheeseScale = 20;
// On each Update call of normal play in the challenge, the cheese turns by this much on every
// axis.
constexpr float kCheeseSpin = 0.2f;

const SkyLook kLevel3bSky1 = {.texture = &sky2tex, .scale = 300, .alpha = 0.25f, .colour = {255, 50, 0}};
const SkyLook kLevel3bSky2 = {.texture = &sky2tex, .scale = 200, .alpha = 0.6f, .colour = {255, 50, 0}};
const SkyLook kLevel3bSky3 = {.texture = &sky5tex, .scale = 160, .alpha = 0.9f, .colour = {255, 25, 0},
                       .rotation = {0, 90, 0}, .hidden = true};
// These turn steps are applied on every backgrounds call; the third sphere turns even while
// hidden.
constexpr std::array<float, 3> kLevel3bSky1Turn = {0, 0.05f, 0.05f};
constexpr std::array<float, 3> kLevel3bSky2Turn = {0, 0.1f, 0.05f};
constexpr std::array<float, 3> kLevel3bSky3Turn = {0, 0.05f, 0};

// Each backdrop trail is created with this many sections.
constexpr int kLevel3bTrailSections = 50;

// rotatecam and camera pass these to the shared wobble and camera-step helpers on every call.
const WobbleConstants kLevel3bWobble = {.Kp = 2, .B = -0.5f};
const CameraSteps kLevel3bCameraSteps = {.anchorZ = kLevel3bFloorSettledZ};

// ---------------------------------------------------------------------------------------------
// The enemy-bullet lines boxing in the centre, world; the bottom one is 100 units longer.
constexpr std::array<WallSegment, 4> kBulletLines = {{
    {550, -350, 1050, -350},
    {500, -850, 1100, -850},
    {550, -350, 550, -850},
    {1050, -350, 1050, -850},
}};
// checkbordercollisions returns 0 for a bullet within this many units of any of the four lines.
constexpr float kLevel3bBulletReach = 3;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel3bParams = {.leveltitle = "You Are The Cheese!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1500, .exit2combo = 200, .exit3combo = 320,
                             .camspeed = 0.1f, .leveltuning = 2, .levelEnemyFactor = 2};
// The challenge copy differs only in camspeed.
const StageParams kLevel3bChallengeParams = [] {
    StageParams params = kLevel3bParams;
    params.camspeed = 0.9f;
    return params;
}();

struct Level3bPoint {
    float x, y;
};
// By Rand(0, 3): the corners round the centre the mice come from.
constexpr std::array<Level3bPoint, 4> kLevel3bCorners = {{{616, 431}, {985, 431}, {616, 775}, {985, 775}}};
// Tanks appear at these two points, either side of the centre.
constexpr Level3bPoint kTankLeft = {580, 600};
constexpr Level3bPoint kTankRight = {1020, 600};

// Every marker in this stage, including the challenge mouse's, warns for 120 ticks.
constexpr int kLevel3bWarning = 120;
constexpr int kLevel3bTankMarkerSize = 2;
constexpr float kMouseSpeed = 1.2f;
constexpr float kBonusMouseSpeed = 1.5f;
// This is passed as the last argument of tank::Create.
constexpr float kTankFireRate = 5;

// From .. to, every, spawn; ticks 600 and 1200 bring no mouse.
constexpr WaveRule<level3b> kLevel3bWave[] = {
    {1, 599, 20, &level3b::cornerMouse},
    {601, 1199, 8, &level3b::cornerMouse},
    {1201, 2399, 8, &level3b::fastCornerMouse},
    {1200, 1200, 1, &level3b::tankLeft},
    {1800, 1800, 1, &level3b::tankLeft},
    {1500, 1500, 1, &level3b::tankRight},
    {2000, 2000, 1, &level3b::tankRight},
};
// The bonus run, while exits are unlocked, until the bonus end.
constexpr WaveRule<level3b> kLevel3bBonusRun[] = {
    {1, 2999, 4, &level3b::bonusMouse},
};

// ---------------------------------------------------------------------------------------------
// The challenge: one mouse at a time, from beside the ship's start, that heads straight for
// the ship and dies on the maze's walls.
constexpr Level3bPoint kChallengeMouse = {750, 230};
// The challenge tries to spawn only on ticks that are a multiple of 10, and only when the field is
// empty.
constexpr int kChallengeEvery = 10;
constexpr int kChallengeMarkerSize = 2;
// finishtimer counts moving GetData calls after the cheese is reached; GetData returns 1 on the
// call where it reaches 120.
constexpr int kFinishTicks = 120;  // from the cheese to the wave's end

// The cheers after the cheese, one every fifth tick of the finish timer.
constexpr std::array<const char*, 4> kLevel3bCheers = {"yay!", "huzzah!!", "yippie!", "whoop!"};
// Cheers come when finishtimer is 0, 5, 10, and so on. Several drawn frames can share one value,
// and each of them adds a cheer.
constexpr int kCheerEvery = 5;
constexpr float kCheerSize = 1.5f;

// getbonus draws from this table, passing practicemode.
constexpr BonusTable kLevel3bBonus = kBonusWaveOrChain;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level3b::createent() {
    aspectcorrector = 0.0002f;
    // The challenge builds a different border and floor and adds the cheese. Both branches leave
    // ent1, shineent1 and bgmesh set.
    if (practicemode == 1) {
        buildBorder(kMazeArena, ent1, shineent1);
        RotateEntity(ent1, 0, 0, kMazeRoll);
        RotateEntity(shineent1, 0, 0, kMazeRoll);
        EntityShininess(shineent1, 1);
        bgmesh = CreateSphere(kMazeFloorSegments);
        ScaleEntity(bgmesh, kMazeFloorRadius, kMazeFloorRadius, 0);
        EntityAlpha(bgmesh, kLevel3bFloorAlpha);
        EntityFX(bgmesh, 1);
        PositionEntity(bgmesh, 800, -600, kLevel3bFloorZ);
        FlipMesh(bgmesh);
        // The disc is turned 135 degrees and coloured black.
        RotateEntity(bgmesh, 0, 0, 135);
        EntityColor(bgmesh, 0, 0, 0);
        ent2 = CopyMesh(cheesemesh);
        ScaleEntity(ent2, kCheeseScale, kCheeseScale, kCheeseScale);
        // The maze's y runs opposite to world y, so the cheese's y is negated here, as insideRing
        // negates the ship's y.
        PositionEntity(ent2, level3bmaze::kCheeseX, -level3bmaze::kCheeseY, 0);
    } else {
        buildBorder(kLevel3bArena, ent1, shineent1);
        bgmesh = CopyMesh(border12basemesh);
        ScaleEntity(bgmesh, kLevel3bFloorScale[0], kLevel3bFloorScale[1], kLevel3bFloorScale[2]);
        EntityAlpha(bgmesh, kLevel3bFloorAlpha);
        EntityFX(bgmesh, 1);
        PositionEntity(bgmesh, 800, -600, kLevel3bFloorZ);
        // Both branches place the floor at z 10. backgrounds later recolours it black on every
        // call.
        EntityColor(bgmesh, 0, 0, 200);
    }
    if (::backgrounds == 1) buildBackdrop();
    camz = 0;
    camzoom = 0.5f;
    camzoom2d = 0.0022f;
    movecam = 0;
    // These camera values are set once here; the camera helpers read them afterwards.
    camdiv = 80;
    p1startx = 800;
    // In the challenge, the ship starts at y -230, across from the challenge mouse's spawn at
    // (750, 230) in the maze's opposite y.
    p1starty = practicemode == 1 ? -230.0f : -600.0f;
    return 0;
}

void level3b::buildBackdrop() {
    skysphere1 = makeSkySphere(kLevel3bSky1);
    skysphere2 = makeSkySphere(kLevel3bSky2);
    skysphere3 = makeSkySphere(kLevel3bSky3);
    for (int i = 0; i < kTrails; ++i) {
        // Drawn in this order: the colour, then the ribbon's own draws, then its motion.
        const int r = Rand(0, 255);
        const int g = Rand(0, 255);
        const int b = Rand(0, 255);
        // The new trail goes to the back of traillist right after creation, and its motion fields
        // are set after that.
        auto trail = trail3d::Create(kLevel3bTrailSections, r, g, b);
        traillist.addLast(trail);
        // Each trail gets a random start angle, an angle change of -0.25 to 0.25, and a radius of
        // 3 to 12. Its ball is created later, in backgrounds.
        trail->a = static_cast<float>(Rand(0, 359));
        trail->showball = 1;
        trail->spd = 0.25f;
        trail->amod = Rnd(-0.25f, 0.25f);
        trail->rad = Rnd(3, 12);
    }
}

// While no warp points show, the cheese spins, armrot steps, the shine copy takes cubeTex, and the
// floor takes the current ripple frame with alpha 0.9 - fade/8.
int level3b::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (practicemode == 1 && ent2 != nullptr) TurnEntity(ent2, kCheeseSpin, kCheeseSpin, kCheeseSpin);
        // armrot changes on every such call, so mazeWalls rebuilds the walls once per frame and
        // every later query in that frame reuses them.
        armrot += 1;
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        stepRippleFrame(index, camtimer);
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            EntityAlpha(bgmesh, 0.9f - fade / 8);
        }
        return 0;
    }
    // The red sky is shown on every exit-phase call.
    if (skysphere3 != nullptr) ShowEntity(skysphere3);
    // Comparing bordershidden before and after stageExitPhase catches the single call where the
    // border disappears. Only on that call are the cheese hidden and the zoom set to 1.
    const int wasHidden = bordershidden;
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}});
    if (wasHidden == 0 && bordershidden == 1) {
        if (ent2 != nullptr) HideEntity(ent2);
        camzoom = 1;
    }
    return 0;
}

int level3b::backgrounds(float overlayfade, float bgfade, int) {
    // The floor is recoloured black on every call, before the backgrounds check, replacing the
    // colour createent gave it.
    if (bgmesh != nullptr) EntityColor(bgmesh, 0, 0, 0);
    if (::backgrounds != 1) return 0;
    const float fade = overlayfade + bgfade;
    // The two spheres fade from base alphas 0.4 and 0.2 by the summed fade.
    animateSky(skysphere1, {.baseAlpha = 0.4f, .turn = kLevel3bSky1Turn}, fade);
    animateSky(skysphere2, {.baseAlpha = 0.2f, .turn = kLevel3bSky2Turn}, fade);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel3bSky3Turn[0], kLevel3bSky3Turn[1], kLevel3bSky3Turn[2]);
    for (auto& trail : traillist) {
        // Each trail's ball is built on first use here. Trails move only while the borders show,
        // and then stay still.
        if (trail->ball == nullptr) trail->createent();
        if (bordershidden == 0) trail->update();
    }
    return 0;
}

int level3b::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kLevel3bWobble, cam, bgcam); }

int level3b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kLevel3bCameraSteps, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

// The challenge has no bullet border. In the normal wave, a bullet touching any line returns 0,
// and anything else returns 1.
int level3b::checkbordercollisions(float x, float y) {
    if (practicemode == 1) return 1;
    return touchesAnySegment(kBulletLines, x, y, kLevel3bBulletReach) == 1 ? 0 : 1;
}

int level3b::getbonus() { return drawBonus(kLevel3bBonus, practicemode); }

// The shared kit is freed first, then each trail (freed and removed from traillist), then the
// three spheres.
int level3b::Free() {
    freeStageKit(*this);
    for (auto& trail : traillist) {
        trail->Free();
        traillist.remove(trail);
    }
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    return 0;
}

// Both counters of the cheese finish are reported.
void level3b::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("gotcheese", gotcheese);
    out.emplace_back("finishtimer", finishtimer);
}

// ---------------------------------------------------------------------------------------------
// The maze.

const std::vector<WallSegment>& level3b::mazeWalls() {
    // The walls are rebuilt only on first use or when armrot has changed since the last build.
    // Drawing and both trap tests within one frame therefore see identical walls.
    if (!mazeBuilt_ || mazeBuiltFor_ != armrot) {
        level3bmaze::buildWalls(armrot, maze_);
        mazeBuiltFor_ = armrot;
        mazeBuilt_ = true;
    }
    return maze_;
}

int level3b::drawlines() {
    // The maze is drawn only in the challenge and only while the borders show.
    if (practicemode != 1 || bordershidden != 0) return 0;
    level3bmaze::drawMaze(mazeWalls());
    return 0;
}

int level3b::checktrapcollisions(player& p1) {
    if (practicemode != 1 || bordershidden != 0) return 0;
    // A ship outside the ring counts as a hit straight away, before any wall test.
    if (level3bmaze::insideRing(p1.x, -p1.y) == 0) return 1;
    // The walls meet the ship's model where it stands, not its collision box.
    const float sx = p1.entity != nullptr ? EntityX(p1.entity, 1) : p1.x;
    // Without a model, these fall back to the ship's own x and y.
    const float sy = p1.entity != nullptr ? EntityY(p1.entity, 1) : p1.y;
    // This returns touchesAnySegment's result: 1 when the ship is within kWallReach of any maze
    // wall.
    return touchesAnySegment(mazeWalls(), sx, sy, level3bmaze::kWallReach);
}

int level3b::checkenemytrapcollisions(enemybase& enemy) {
    // Outside the challenge, enemies never hit traps.
    if (practicemode != 1) return 0;
    // The zone first: a mouse that reaches it on the tick it touches a wall still counts.
    if (level3bmaze::inCheeseZone(enemy.x, enemy.y) == 1) {
        // Reaching the zone sets gotcheese, which starts the finish count in GetData and the
        // cheers in newaddtext.
        gotcheese = 1;
        return 1;
    }
    // The walls are tested against the enemy's entity position, not its x and y.
    return touchesAnySegment(mazeWalls(), enemy.getentityx(), enemy.getentityy(), level3bmaze::kWallReach);
}

// ---------------------------------------------------------------------------------------------
// The HUD: the cheers are made here, once per drawn frame, so their rate follows the frames.

int level3b::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                        int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    // Cheers stop once the borders are hidden, even if finishtimer is still counting.
    if (gotcheese == 1 && bordershidden == 0 && finishtimer % kCheerEvery == 0) {
        const char* cheer = kLevel3bCheers[static_cast<std::size_t>(Rand(0, 3))];
        const auto cx = static_cast<float>(Rand(50, 750));
        // Each cheer gets one of four words at random and a random point from 50 to 750 across and
        // 50 to 550 down.
        const auto cy = static_cast<float>(Rand(50, 550));
        textlist.addLast(cText::Create(cx, cy, 1, kCheerSize, cheer));
    }
    // The base HUD draws after the cheers have been queued.
    borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives, multiplier,
                           enemiesshot, multipliercounter);
    if (practicemode == 1) {
        platform::setScale(screenScaleX, screenScaleY);
        platform::drawText("time:", 350 * screenScaleX, 20 * screenScaleY);
        // The ticks are padded to two digits; for example, secs 12 and thistick 7 show as "12:07".
        const std::string time = std::to_string(secs) + ":" + (thistick < 10 ? "0" : "") + std::to_string(thistick);
        platform::drawText(time, 430 * screenScaleX, 20 * screenScaleY);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level3b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // The parameters are stored on every call, waiting ones included, so the challenge's camspeed
    // applies whenever practicemode is 1.
    storeStageParams(*this, practicemode == 1 ? kLevel3bChallengeParams : kLevel3bParams);
    if (canmove != 1) return 0;
    // Drawn on every moving call, the waiting ones too, so every later draw depends on it.
    corner = Rand(0, 3);
    // The corner draw above has already happened before this check.
    if (gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    if (practicemode == 1) {
        runChallenge(w, gametimer);
        // Until a mouse reaches the cheese zone, the challenge never ends from here.
        if (gotcheese != 1) return 0;
        finishtimer += 1;
        // This returns 1 only on the exact call where finishtimer reaches 120.
        return finishtimer == kFinishTicks ? 1 : 0;
    }
    // In the normal wave, the bonus run adds to the main table until the bonus end, and judgeExits
    // decides the exits at AtBonusEndWithExits.
    runWaveRules<level3b>(kLevel3bWave, *this, w, gametimer);
    if (exitsunlocked > 0) runWaveRules<level3b>(kLevel3bBonusRun, *this, w, gametimer);
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

void level3b::spawnCornerMouse(WaveLists& w, const char* look, float speed) {
    // All three corner spawns share this one corner per GetData call.
    const Level3bPoint at = kLevel3bCorners[static_cast<std::size_t>(corner)];
    spawnWithMarker(w.spawnpointlist, [&] { return mouse::Create(at.x, at.y, look, speed, 0, 0); }, at.x, at.y, kLevel3bWarning, 1);
}

void level3b::cornerMouse(WaveLists& w) { spawnCornerMouse(w, "grunt2", kMouseSpeed); }
// The fast mouse differs from cornerMouse only in its look; both use kMouseSpeed.
void level3b::fastCornerMouse(WaveLists& w) { spawnCornerMouse(w, "grunt3", kMouseSpeed); }
void level3b::bonusMouse(WaveLists& w) { spawnCornerMouse(w, "grunt3", kBonusMouseSpeed); }

void level3b::spawnTank(WaveLists& w, float x, float y) {
    auto turret = spawnWithMarker(w.spawnpointlist, [&] { return tank::Create(x, y, "", 0, 0, kTankFireRate); }, x, y, kLevel3bWarning,
                                  kLevel3bTankMarkerSize);
    // The tank is marked so it cannot be nudged.
    turret->canNudge = 0;
}

void level3b::tankLeft(WaveLists& w) { spawnTank(w, kTankLeft.x, kTankLeft.y); }
void level3b::tankRight(WaveLists& w) { spawnTank(w, kTankRight.x, kTankRight.y); }

// One mouse at a time: a new one only once no enemy and no marker is left, on every tenth
// tick, until the cheese is reached.
void level3b::runChallenge(WaveLists& w, int t) {
    // Once the cheese is reached, no more mice spawn.
    if (t % kChallengeEvery != 0 || gotcheese != 0) return;
    // A new mouse comes only when both the enemy list and the marker list are empty, so at most
    // one is ever on its way.
    if (!w.enemylist.empty() || !w.spawnpointlist.empty()) return;
    auto chaser = spawnWithMarker(w.spawnpointlist,
                                  [&] { return mouse::Create(kChallengeMouse.x, kChallengeMouse.y, "grunt1", kMouseSpeed, 0, 60); },
                                  kChallengeMouse.x, kChallengeMouse.y, kLevel3bWarning, kChallengeMarkerSize);
    // canHitTraps lets checkenemytrapcollisions apply to this mouse, so it dies on walls or wins
    // in the cheese zone.
    chaser->canHitTraps = 1;
    chaser->nowobble = 1;
}

// A practice reset clears only the cheese flag and the finish count.
int level3b::practicereset(EnemyList&) {
    gotcheese = 0;
    finishtimer = 0;
    return 0;
}

int level3b::resetproperties() {
    // The base properties are reset first, then the cheese state.
    borderbase::resetproperties();
    gotcheese = 0;
    finishtimer = 0;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The challenge record: the fastest time to the cheese, kept in the record of level 3,
// variant b, as whole seconds and ticks.

int level3b::getchallenge(int, std::int64_t, int, int seconds, int tick) {
    // storeBetterTime is offered the time in whole seconds and ticks on every call, and sets
    // gotnewchallengescore. The return is 1 only in practice mode with the cheese reached.
    storeBetterTime(stageRecord(3, 1), seconds, tick, gotnewchallengescore);
    return practicemode == 1 && gotcheese == 1 ? 1 : 0;
}
