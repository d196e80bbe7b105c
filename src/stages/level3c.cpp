/*
 * Stage "Spinners!": its normal wave spawns grunts and launchers at eight points round the arena
 * and one large spinner at the centre. The challenge turns the stage into a shredder game: four
 * vegetable kinds (crveg) keep respawning at their resting points, and one shown kind is wanted.
 * Pushing the wanted kind into the shredder raises the streak; any other kind resets it to 0.
 * createent builds the scene, with the shredder and kind models only in the challenge. Update
 * animates it each tick and advances the timeout. GetData drives the wave or runChallenge, and
 * getchallenge stores the streak as the record.
 */
#include "stages/level3c.h"

#include <array>
#include <string>

#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/template_meshes.h"
#include "enemies/crveg.h"
#include "enemies/grunt.h"
#include "enemies/gunners.h"
#include "enemies/timed_spinner.h"
#include "engine3d/commands.h"
#include "platform/draw2d_state.h"
#include "platform/random.h"
#include "platform/window.h"
#include "session/effects/ctext.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[4] is the round arena; the challenge's border is bordermeshes[2].
const BorderLook kLevel3cArena = {.mesh = 4, .scale = {150, 150, 150}, .shineShrink = 0.1f, .blend = 3};
// The challenge swaps in a smaller border mesh, scaled 55 instead of the arena's 150.
const BorderLook kLevel3cChallengeArena = {.mesh = 2, .scale = {55, 55, 55}, .shineShrink = 0.1f, .blend = 3};

// The floor: a flattened, flipped sphere rippling behind the arena.
struct Level3cFloorLook {
    // Sphere detail for CreateSphere. The scale applies on x and y only; a z scale of 0 flattens
    // the sphere into a disc.
    int segments = 32;
    float scale = 400, alpha = 0.99f, roll = 135;
    float z = 1, challengeZ = 150;
    float settledZ = 100;      // where the camera anchors it once the wave runs
    float rippleAlpha = 0.2f;  // alpha 0.2 - fade / 2 while the wave runs
};
constexpr Level3cFloorLook kLevel3cFloor{};

// The shredder and the wanted kind inside it, world.
constexpr float kShredderX = 1100, kShredderY = -600;
constexpr float kShredderScale = 50;
constexpr float kShredderSpin = 6;  // roll per tick
// Keeps a pointer to the global mesh pointer, so the mesh is read when buildShredder runs and not
// when this table is initialised.
struct KindLook {
    TMesh* const* mesh;
    float scale;
};
// Index k is vegtype k and also vegofchoice. The order matches crrt, cbbg, onin and may wherever
// the four models are listed together.
const std::array<KindLook, 4> kKindLooks = {{{&carrotmesh, 30}, {&caulimesh, 19}, {&onionmesh, 19}, {&mayomesh, 19}}};
constexpr float kDishScale = 80;

const SkyLook kLevel3cSky1 = {.texture = &sky7tex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel3cSky2 = {.texture = &sky7tex, .scale = 100, .alpha = 0.6f, .position = {-100, 0, 0}};
const SkyLook kLevel3cSky3 = {.texture = &sky7tex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
// Degrees per tick on each axis; sky 3 turns at the same rate as sky 1.
constexpr std::array<float, 3> kLevel3cSkyTurn = {0.05f, 0.05f, 0};
constexpr std::array<float, 3> kLevel3cSky2Turn = {0, 0.05f, 0.05f};

const CameraSway kLevel3cSway = {
    .play = {.pitch = {.a = 0.5f, .A = 2},
             .yaw = {.A = 3},
             .roll = {.A = 3, .trig = Trig::Sin}},
    .background = {.pitch = {.a = -0.4f, .A = 2},
                   .yaw = {.a = -0.5f, .A = 3},
                   .roll = {.a = -0.5f, .A = 4, .trig = Trig::Sin, .tSign = -1}},
    .backgroundWhileBordersShownOnly = true,
};
// Re-added on every camera call; it is also stored in camyoffset.
constexpr float kCamYOffset = 40;
constexpr float kCamZoom = 0.002f;
constexpr float kLevel3cChallengeStartX = 550;
// Shifts the challenge view sideways, toward the shredder side of the arena.
constexpr float kChallengeCamXOffset = 250;

// The ship's border: a circle of radius 390 round the arena centre.
const ArenaEllipse kBorder = {.rx = 390, .ry = 390};

// ---------------------------------------------------------------------------------------------
// The wall arc: an ellipse round (1000, 600), radii 390 and 410, in 36 segments of 10 degrees;
// the point at angle a is arena (1000 + 390 sin a, 600 - 410 cos a). The ship is tested
// against all 36; only 20 .. 33, the part inside the arena, are drawn.
constexpr int kArcSegments = 36;
// The drawn span is inclusive: segments 20 to 33, 14 chords covering bearings 200 to 340.
constexpr int kArcDrawnFrom = 20, kArcDrawnTo = 33;
constexpr float kArcReach = 3;
constexpr GlowPass kArcPasses[] = {{.r = 0.2f, .g = 0, .b = 1, .a = 0.8f, .width = 10}, {.width = 5}};

using Arc = std::array<WallSegment, kArcSegments>;
// Built directly in world units. Segment 0 runs from (1000, -190) to about (1067.7, -196.2): sin
// 10 x 390 is about 67.7 and cos 10 x 410 is about 403.8.
Arc arcWalls() {
    Arc walls{};
    for (int i = 0; i < kArcSegments; ++i) {
        const auto a = static_cast<float>(10 * i), b = static_cast<float>(10 * (i + 1));
        walls[static_cast<std::size_t>(i)] = {1000 + 390 * sinDeg(a), -600 + 410 * cosDeg(a),
                                              1000 + 390 * sinDeg(b), -600 + 410 * cosDeg(b)};
    }
    return walls;
}
// Built once on the first call; later calls return the same array.
const Arc& arc() {
    static const Arc walls = arcWalls();
    return walls;
}

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel3cParams = {.leveltitle = "Spinners!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1800, .exit2combo = 800, .exit3combo = 1100,
                             .camspeed = 0.5f, .leveltuning = 2.0f, .levelEnemyFactor = 4.0f,
                             .evilrescuablespeed = 2.5f};

struct Level3cPoint {
    float x, y;
};
// P, by Rand(0, 7) on every call of the running wave.
constexpr std::array<Level3cPoint, 8> kLevel3cPoints = {
    {{935, 275}, {1120, 470}, {1120, 735}, {935, 920}, {665, 920}, {490, 735}, {490, 470}, {665, 275}}};
// The big spinner's spawn point.
constexpr Level3cPoint kLevel3cCentre = {800, 600};

// Marker warning lengths in ticks, passed to spawnWithMarker before the enemy appears.
constexpr int kSlowWarning = 120;
constexpr int kQuickWarning = 60;
constexpr float kLevel3cGruntSpeed = 1.8f;
constexpr float kBonusGruntSpeed = 2.2f;
// Passed as firerate to evillauncher::Create.
constexpr float kEarlyLauncherRate = 50;
constexpr float kLateLauncherRate = 120;
constexpr float kLevel3cSpinnerRate = 5;
constexpr float kLevel3cSpinnerSpin = 0.7f;
constexpr float kLevel3cSpinnerEnergy = 60;
constexpr int kLevel3cSpinnerMarkerSize = 2;

// From .. to, every, spawn. Rows due on the same tick spawn in table order.
constexpr WaveRule<level3c> kLevel3cWave[] = {
    {1, 599, 6, &level3c::gruntSlowWarning},
    {651, 1199, 60, &level3c::earlyLauncher},
    {651, 1199, 6, &level3c::gruntSlowWarning},
    {1200, 1200, 1, &level3c::bigSpinner},
    {1201, 2399, 180, &level3c::lateLauncher},
    {1201, 2399, 6, &level3c::gruntQuickWarning},
};
// The bonus run while exits are earned, until the bonus end.
constexpr WaveRule<level3c> kLevel3cBonusRun[] = {{1, 2999, 3, &level3c::bonusGrunt}};

// The challenge: each kind's resting point, and how long its marker warns.
constexpr std::array<Level3cPoint, 4> kVegPoints = {{{650, 345}, {576, 500}, {576, 700}, {650, 855}}};
// Warning ticks before a respawned kind appears at its point.
constexpr int kVegWarning = 60;
// Radius of the circle round the shredder that an enemy's collrect must overlap.
constexpr float kShredderReach = 80;
// Handed to timeout.tick each challenge tick.
constexpr int kDeathTick = 120;

// The cheers after a timeout with kCheerFrom or more shredded, by Rand(0, 6) (0: none).
constexpr std::array<const char*, 7> kLevel3cCheers = {nullptr,    "yay!",        "yummy!", "i love coleslaw!",
                                                "mega!",    "great work!", "donkey!"};
// Cheer sounds play only on ticks where gametimer is a multiple of 4, while the text may appear on
// any frame.
constexpr int kCheerSoundEvery = 4;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level3c::createent() {
    // practicemode 1 means the challenge throughout this stage.
    const bool challenge = practicemode == 1;
    buildBorder(challenge ? kLevel3cChallengeArena : kLevel3cArena, ent1, shineent1);
    EntityShininess(shineent1, 1);
    buildFloor();
    if (challenge) buildShredder();
    skysphere1 = makeSkySphere(kLevel3cSky1);
    skysphere2 = makeSkySphere(kLevel3cSky2);
    skysphere3 = makeSkySphere(kLevel3cSky3);
    camyoffset = kCamYOffset;
    camzoom2d = kCamZoom;
    if (challenge) {
        // In the challenge the ship starts at x 550 and the camera is shifted to match.
        p1startx = kLevel3cChallengeStartX;
        camxoffset = kChallengeCamXOffset;
    }
    return 0;
}

void level3c::buildFloor() {
    // The floor is tinted green and hidden in the challenge; Update still textures it each tick.
    bgmesh = CreateSphere(kLevel3cFloor.segments);
    ScaleEntity(bgmesh, kLevel3cFloor.scale, kLevel3cFloor.scale, 0);
    EntityAlpha(bgmesh, kLevel3cFloor.alpha);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, practicemode == 1 ? kLevel3cFloor.challengeZ : kLevel3cFloor.z);
    FlipMesh(bgmesh);
    RotateEntity(bgmesh, 0, 0, kLevel3cFloor.roll);
    if (practicemode == 1) {
        EntityColor(bgmesh, 0, 255, 0);
        HideEntity(bgmesh);
    }
}

void level3c::buildShredder() {
    // The shine copy is 0.1 smaller than the shredder, like shineShrink in the border looks.
    vort = CopyMesh(vortexmesh);
    ScaleEntity(vort, kShredderScale, kShredderScale, kShredderScale);
    PositionEntity(vort, kShredderX, kShredderY, 0);
    EntityBlend(vort, 3);
    EntityTexture(vort, metaltex);
    shinevort = CopyMesh(vortexmesh);
    const float shine = kShredderScale - 0.1f;
    ScaleEntity(shinevort, shine, shine, shine);
    PositionEntity(shinevort, kShredderX, kShredderY, 0);
    EntityShininess(shinevort, 1);
    EntityAlpha(shinevort, 0.8f);
    EntityFX(shinevort, 33);
    // Pointers to the members let the loop store each copied model in its member.
    std::array<TMesh**, 4> kinds = {&crrt, &cbbg, &onin, &may};
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        TMesh* model = CopyMesh(*kKindLooks[k].mesh);
        const float s = kKindLooks[k].scale;
        ScaleEntity(model, s, s, s);
        PositionEntity(model, kShredderX, kShredderY, 0);
        RotateEntity(model, vegang, vegang, vegang);
        EntityTexture(model, brushedtex);
        *kinds[k] = model;
    }
    // The dish stays hidden until runChallenge finds the goal met.
    cole = CopyMesh(coleslawmesh);
    ScaleEntity(cole, kDishScale, kDishScale, kDishScale);
    PositionEntity(cole, 800, -600, 0);
    EntityTexture(cole, brushedtex);
    HideEntity(cole);
    // Draws the first wanted kind (0 to 3) before any vegetable reaches the shredder.
    vegofchoice = Rand(0, 3);
    showWantedKind();
}

// Hides the four kinds and shows the wanted one.
void level3c::showWantedKind() {
    // Null checks allow calls before the models exist. The index is always 0 to 3, because
    // vegofchoice only ever comes from Rand(0, 3).
    const std::array<TMesh*, 4> kinds = {crrt, cbbg, onin, may};
    for (TMesh* model : kinds)
        if (model != nullptr) HideEntity(model);
    TMesh* wanted = kinds[static_cast<std::size_t>(vegofchoice)];
    if (wanted != nullptr) ShowEntity(wanted);
}

// showWarpPoints 0 is normal play; any other value runs the exit phase instead.
int level3c::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        stepRippleFrame(index, camtimer);
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            EntityAlpha(bgmesh, kLevel3cFloor.rippleAlpha - fade / 2);
        }
        // Outside the challenge only the floor animates.
        if (practicemode != 1) return 0;
        if (shinevort != nullptr) EntityTexture(shinevort, cubeTex);
        for (TMesh* spinning : {vort, shinevort})
            if (spinning != nullptr) TurnEntity(spinning, 0, 0, kShredderSpin);
        // All four kinds share one angle, so a newly shown kind matches the pose of the one it
        // replaces.
        vegang += 1;
        for (TMesh* model : {crrt, cbbg, onin, may})
            if (model != nullptr) RotateEntity(model, vegang, vegang, vegang);
        if (cole != nullptr) RotateEntity(cole, 30, 3 * vegang, 0);
        timeout.tick(*this, kDeathTick);
        return 0;
    }
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}});
    // Once the borders are hidden, the shredder props vanish and the third sky, built hidden,
    // appears.
    if (bordershidden == 1) {
        if (practicemode == 1)
            for (TMesh* prop : {vort, shinevort, crrt, cbbg, onin, may, cole})
                if (prop != nullptr) HideEntity(prop);
        if (skysphere3 != nullptr) ShowEntity(skysphere3);
    }
    return 0;
}

int level3c::backgrounds(float, float, int) {
    // ::backgrounds is the global setting, not this member function.
    if (::backgrounds != 1) return 0;
    animateSky(skysphere1, {.baseAlpha = 0.8f, .turn = kLevel3cSkyTurn}, 0);
    animateSky(skysphere2, {.baseAlpha = 0.6f, .turn = kLevel3cSky2Turn}, 0);
    // Sky 3 only turns; it gets no alpha animation.
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel3cSkyTurn[0], kLevel3cSkyTurn[1], kLevel3cSkyTurn[2]);
    return 0;
}

int level3c::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithSway(*this, kLevel3cSway, cam, bgcam); }

int level3c::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    // The base camera runs first; the offsets are then added to the position it set.
    borderbase::camera(gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
    if (cam != nullptr) PositionEntity(cam, EntityX(cam) + camxoffset, EntityY(cam) + kCamYOffset, EntityZ(cam));
    // Once the wave runs, the floor moves back to z 100 on every camera call.
    if (ready == 1 && bgmesh != nullptr) PositionEntity(bgmesh, 800, -600, kLevel3cFloor.settledZ);
    return 0;
}

int level3c::checkbordercollisions(float x, float y) { return kBorder.containsWorld(x, y); }

int level3c::getbonus() { return drawBonus(kBonusLaserMostly, practicemode); }

int level3c::Free() {
    freeStageKit(*this);
    // The sky meshes plus the six challenge props; the props stay null outside the challenge.
    for (TMesh** own : {&skysphere1, &skysphere2, &skysphere3, &vort, &shinevort, &crrt, &cbbg, &onin, &may, &cole})
        freeEntityRef(*own);
    return 0;
}

void level3c::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("vegcollected", vegcollected);
    out.emplace_back("vegofchoice", vegofchoice);
}

// ---------------------------------------------------------------------------------------------
// The challenge's wall arc and shredder.

int level3c::drawlines() {
    // Draws only in the challenge while the borders are shown.
    if (practicemode != 1 || bordershidden != 0) return 0;
    const Arc& walls = arc();
    // subspan(20, 14): the 14 drawn segments.
    drawGlowSegments(std::span(walls).subspan(kArcDrawnFrom, kArcDrawnTo - kArcDrawnFrom + 1), 0, kArcPasses);
    return 0;
}

int level3c::checktrapcollisions(player& p1) {
    if (practicemode != 1 || bordershidden != 0 || p1.entity == nullptr) return 0;
    // All 36 segments are tested, including the undrawn ones, using the ship's global position.
    return touchesAnySegment(arc(), EntityX(p1.entity, 1), EntityY(p1.entity, 1), kArcReach);
}

// Only crveg enemies count. Any vegetable inside the reach returns 1, right kind or wrong. A hit
// can draw the same kind again, since Rand may repeat. A wrong kind drops the count to 0, so the
// record is a streak.
int level3c::checkenemytrapcollisions(enemybase& enemy) {
    if (practicemode != 1) return 0;
    auto* veg = dynamic_cast<crveg*>(&enemy);
    if (veg == nullptr || rectOverlapsCircle(veg->collrect, kShredderX, -kShredderY, kShredderReach) == 0) return 0;
    if (veg->vegtype == vegofchoice) {
        vegcollected += 1;
        vegofchoice = Rand(0, 3);
        showWantedKind();
        playSound(yes3snd, 1, 1.0f);
    } else {
        vegcollected = 0;
        playSound(errorbuzzsnd, 1, 1.0f);
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// The HUD: the count and the timeout, then after a timeout with plenty shredded the cheering,
// once per drawn frame.

int level3c::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                        int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    // Cleared every frame so that no extra HUD line lingers.
    hudextraline1.clear();
    hudextraline2.clear();
    if (practicemode == 1 && bordershidden == 0) {
        platform::setScale(screenScaleX, screenScaleY);
        drawText("veg shredded:" + std::to_string(vegcollected) + "/" + std::to_string(kGoal),
                 static_cast<float>(platform::graphicsWidth()) / 2, 80 * screenScaleY, 1);
        timedChallengeHud(*this, textlist, gametimer, vegcollected < kCheerFrom);
    }
    // Not limited to the challenge: it needs only the time limit passed, kCheerFrom or more
    // shredded, and visible borders.
    if (gametimer > kChallengeTimeLimit && vegcollected >= kCheerFrom && bordershidden == 0) cheer(textlist, gametimer);
    return borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives,
                                  multiplier, enemiesshot, multipliercounter);
}

void level3c::cheer(TextList& textlist, int gametimer) {
    // Seven entries, so Rand(0, 6) covers each one. Entry 0 shows no text, but a sound may still
    // play.
    const char* cheer = kLevel3cCheers[static_cast<std::size_t>(Rand(0, 6))];
    if (cheer != nullptr) {
        // The text lands at x 50 to 750 and y 50 to 550.
        const auto x = static_cast<float>(Rand(50, 750));
        const auto y = static_cast<float>(Rand(50, 550));
        textlist.addLast(cText::Create(x, y, 1, 1.5f, cheer));
    }
    if (gametimer % kCheerSoundEvery != 0) return;
    const std::array<TBassChannel*, 3> voices = {&ahhhsnd, &ohhhsnd, &yes3snd};
    playSound(*voices[static_cast<std::size_t>(Rand(0, 2))], 1, 1.0f);
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level3c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Stored before the canmove check, so the stage's limits are set even on ticks that spawn
    // nothing.
    storeStageParams(*this, kLevel3cParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    if (practicemode == 1) return runChallenge(w, gametimer);
    // Drawn once per call, so every row due on the same tick spawns at the same point.
    spawnpoint = Rand(0, 7);
    runWaveRules<level3c>(kLevel3cWave, *this, w, gametimer);
    if (exitsunlocked > 0) {
        // With exits earned, the wave ends at the bonus end; before that, the bonus grunts run
        // beside the wave.
        if (gametimer >= bonusendtime) return 1;
        runWaveRules<level3c>(kLevel3cBonusRun, *this, w, gametimer);
    }
    // Without extra exits the bonus end ends nothing: a combo kept at the exit 2 target after
    // the deadline lets the wave go on until it drops.
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

void level3c::spawnGrunt(WaveLists& w, const char* look, float speed, int warning) {
    // Uses the point GetData drew for this tick.
    const Level3cPoint at = kLevel3cPoints[static_cast<std::size_t>(spawnpoint)];
    spawnWithMarker(w.spawnpointlist, [&] { return grunt::Create(at.x, at.y, look, speed, 0, 0); }, at.x, at.y, warning);
}

void level3c::spawnLauncher(WaveLists& w, float firerate) {
    const Level3cPoint at = kLevel3cPoints[static_cast<std::size_t>(spawnpoint)];
    // spawnWithMarker returns the created enemy, so its fields can be changed after creation.
    auto launcher = spawnWithMarker(w.spawnpointlist, [&] { return evillauncher::Create(at.x, at.y, "", 0, 0, firerate); }, at.x,
                                    at.y, kSlowWarning);
    launcher->canNudge = 0;
}

void level3c::gruntSlowWarning(WaveLists& w) { spawnGrunt(w, "grunt12", kLevel3cGruntSpeed, kSlowWarning); }
void level3c::gruntQuickWarning(WaveLists& w) { spawnGrunt(w, "grunt12", kLevel3cGruntSpeed, kQuickWarning); }
void level3c::bonusGrunt(WaveLists& w) { spawnGrunt(w, "grunt5", kBonusGruntSpeed, kQuickWarning); }
void level3c::earlyLauncher(WaveLists& w) { spawnLauncher(w, kEarlyLauncherRate); }
void level3c::lateLauncher(WaveLists& w) { spawnLauncher(w, kLateLauncherRate); }

void level3c::bigSpinner(WaveLists& w) {
    // Runs once, at tick 1200, at the centre with a marker of size 2.
    auto spinner = spawnWithMarker(w.spawnpointlist, [&] { return timedSpinner::Create(kLevel3cCentre.x, kLevel3cCentre.y, "", 0, 0, kLevel3cSpinnerRate); },
                                   kLevel3cCentre.x, kLevel3cCentre.y, kSlowWarning, kLevel3cSpinnerMarkerSize);
    spinner->spinspeed = kLevel3cSpinnerSpin;
    spinner->energy = kLevel3cSpinnerEnergy;
    spinner->canNudge = 0;
}

// Before the time limit: while no marker waits, every kind missing from the field comes back
// at its point. At the limit: 16 or more win (the dish shows); fewer clear the field and start
// the countdown to the ship's death.
int level3c::runChallenge(WaveLists& w, int gametimer) {
    // Respawns wait until no marker is pending, so a kind whose marker is still counting is not
    // spawned again.
    if (gametimer < kChallengeTimeLimit) {
        if (!w.spawnpointlist.empty()) return 0;
        std::array<bool, kVegPoints.size()> present{};
        for (const std::shared_ptr<enemybase>& e : w.enemylist) {
            const auto* veg = dynamic_cast<const crveg*>(e.get());
            // Kinds outside 0 to 3 are ignored rather than indexed.
            if (veg != nullptr && veg->vegtype >= 0 && veg->vegtype < static_cast<int>(present.size()))
                present[static_cast<std::size_t>(veg->vegtype)] = true;
        }
        for (std::size_t kind = 0; kind < kVegPoints.size(); ++kind) {
            if (present[kind]) continue;
            const Level3cPoint at = kVegPoints[kind];
            // The kind is passed as crveg::Create's last, float, argument.
            spawnWithMarker(w.spawnpointlist, [&] { return crveg::Create(at.x, at.y, "grunt5", 0, 0, static_cast<float>(kind)); }, at.x,
                            at.y, kVegWarning);
        }
        return 0;
    }
    // Meeting the goal at the time limit returns 1 and shows the dish unless the borders are
    // hidden.
    if (vegcollected >= kGoal) {
        if (bordershidden == 0 && cole != nullptr) ShowEntity(cole);
        return 1;
    }
    for (std::shared_ptr<enemybase> e : w.enemylist) {
        e->Free();
        w.enemylist.remove(e);
    }
    // Fewer than the goal: the field is cleared and the death countdown starts, which timeout.tick
    // then advances in Update.
    timeout.startdeathcounter = 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Retries and the record.

int level3c::resetproperties() {
    // A retry resets the base stage and then clears the streak and the timeout.
    borderbase::resetproperties();
    vegcollected = 0;
    timeout.clear(*this);
    return 0;
}

// Leaves the enemy list untouched and clears only the streak and the timeout.
int level3c::practicereset(EnemyList&) {
    vegcollected = 0;
    timeout.clear(*this);
    return 0;
}

// The most shredded in a row, kept in the record of level 3, variant c.
int level3c::getchallenge(int, std::int64_t, int, int, int) {
    // The streak is stored whatever the mode. The return is 1 only when the challenge was played
    // and the goal met.
    storeBetterRecord(stageRecord(3, 2), vegcollected, true, gotnewchallengescore);
    return practicemode == 1 && vegcollected >= kGoal ? 1 : 0;
}
