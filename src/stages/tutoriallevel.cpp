/*
 * Runs the tutorial as a chain of steps kept in phase and phasetimer. GetData adds one to
 * phasetimer on each moving tick, runs the step's WaveRule table, and moves on when the step's end
 * test passes. Update drives the step's page through handlePage, which holds phasetimer at 300
 * until the page is dismissed and then jumps it to the step's start tick. Step 5 judges the combo
 * at tick 3000, then either unlocks exits and runs a frenzy until 3600 or ends at once. resettime
 * and resetproperties rewind the step after a death, and Free releases what createent and
 * buildRocks made.
 */
#include "stages/tutoriallevel.h"

#include <algorithm>
#include <cmath>

#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/homing_craft.h"
#include "engine3d/commands.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "stages/exit_phase.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[2] is the ring border; scaled 55 it frames the circle of radius 400.
const BorderLook kTutoriallevelArena = {.mesh = 2, .scale = {55, 55, 55}, .shineShrink = 0.1f, .blend = 3};
// Equal radii make this a circle of radius 400, used by checkbordercollisions.
constexpr ArenaEllipse kTutoriallevelBulletArea = {.rx = 400, .ry = 400};

constexpr int kTutoriallevelFloorSegments = 32;
constexpr float kTutoriallevelFloorRadius = 400;
constexpr float kTutoriallevelFloorZ = 10;
constexpr float kTutoriallevelFloorAlpha = 0.99f;
// The floor is built at 0.99 alpha, and each tick of play sets it back to this value along with
// the ripple texture.
constexpr float kFloorRippleAlpha = 0.89f;

const SkyLook kTutoriallevelSky1 = {.texture = &sky1tex, .scale = 200, .alpha = 0.25f};
const SkyLook kTutoriallevelSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.6f};
const SkyLook kTutoriallevelSky3 = {.texture = &spacesky1tex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
const SkyMotion kTutoriallevelSky1Motion = {.baseAlpha = 0.8f, .turn = {0.05f, 0.05f, 0}};
const SkyMotion kTutoriallevelSky2Motion = {.baseAlpha = 0.6f, .turn = {0, 0.05f, 0.05f}};
constexpr std::array<float, 3> kTutoriallevelSky3Turn = {0.05f, 0.05f, 0};

// 50 rocks at 8 degrees apart span 392 degrees, so the last few rocks wrap past the first ones.
constexpr float kTutoriallevelRockRingStep = 8;  // degrees between neighbouring rocks round the backdrop

// The play camera rocks with the standard sway; the background camera with its own constants.
const CameraSway kTutoriallevelSway = {
    .play = {.pitch = {.a = 0.15f, .A = 3}, .yaw = {.a = 0.15f, .A = 3}, .roll = {.a = 0.1f, .A = 3, .trig = Trig::Sin}},
    .background = {.pitch = {.a = 0.15f, .A = 2}, .yaw = {.a = 0.15f, .A = 3}, .roll = {.a = 0.15f, .A = -4, .trig = Trig::Sin}},
};

constexpr float kCamXOffset = 150;
constexpr float kCamZoom2d = 0.0017f;

// ---------------------------------------------------------------------------------------------
// The script.

const StageParams kTutoriallevelParams = {.leveltitle = "how to!", .exitchecktime = 7400, .midwavetime = 1200,
                             .bonusendtime = 8000, .exit2combo = 50, .exit3combo = 100, .camspeed = 0.05f,
                             .leveltuning = 1.0f, .levelEnemyFactor = 2.0f};

constexpr int kShowPageAt = 10;      // step tick on which the step's page slides in
constexpr int kHeldAt = 300;         // a page waiting to be dismissed holds the step here
constexpr int kInputGrace = 30;      // input up to this step tick does not dismiss
constexpr int kTutoriallevelJoyGate = 30;         // gamepad: ticks between two accepted presses
// Where the step tick jumps on dismissal, by step 1 .. 5.
constexpr std::array<int, 5> kStartAfterDismiss = {300, 760, 850, 700, 700};
constexpr int kStep3Bonusrate = 1000;

constexpr float kTutoriallevelRingRadius = 370;
constexpr int kTutoriallevelMarkerTicks = 120;

constexpr int kStep1End = 1500;
constexpr int kStep2End = 2000;
// Step 3 resumes at 850 on dismissal, already past 200, so it advances on the next moving tick.
constexpr int kStep3End = 200;
constexpr int kStep4End = 1500;
constexpr int kJudgeAt = 3000;
constexpr int kFrenzyEnd = 3600;
// A death in step 5 sets the count back to at most 2900, so the tick-3000 combo judgement comes
// round again.
constexpr int kDeathCapStep5 = 2900;
constexpr int kAsideAt = 350;  // step 6: the last page moves aside

// 36 bullets placed 10 degrees apart close a full circle.
constexpr int kBulletsPerRing = 36;
constexpr float kBulletRingRadius = 385;

// Rows over phasetimer: a window a < t < b is written from a + 1 to b - 1.
constexpr WaveRule<tutoriallevel> kStep1[] = {
    {351, 849, 10, &tutoriallevel::sweepGrunt},
    {951, 1499, 10, &tutoriallevel::sweepGruntBack},
};
constexpr WaveRule<tutoriallevel> kStep2[] = {{801, 1999, 8, &tutoriallevel::surgingGrunt}};
constexpr WaveRule<tutoriallevel> kStep4[] = {{751, 1499, 120, &tutoriallevel::bulletRing}};
constexpr WaveRule<tutoriallevel> kStep5[] = {
    {701, 1399, 12, &tutoriallevel::randomGrunt},
    {1401, 1999, 12, &tutoriallevel::randomSurgingGrunt},
    {2001, 2999, 12, &tutoriallevel::fastRandomGrunt},
    {2001, 2999, 90, &tutoriallevel::randomGunner},
};
// Step 5's count carries on into the frenzy, which runs only from tick 3001 to 3599, so only that
// part of these windows is ever used.
constexpr WaveRule<tutoriallevel> kFrenzy[] = {
    {1, kFrenzyEnd - 1, 10, &tutoriallevel::frenzyGrunt},
    {1, kFrenzyEnd - 1, 120, &tutoriallevel::randomGunner},
};

// A point of the spawn ring at angle a (degrees), each coordinate truncated.
std::array<float, 2> tutoriallevelRingPoint(float a, float r = kTutoriallevelRingRadius) {
    // The ring is centred on (800, 600). At angle 0 with radius 370 this gives (800, 970).
    return {std::trunc(800 + r * sinDeg(a)), std::trunc(600 + r * cosDeg(a))};
}

float randomRingAngle() { return static_cast<float>(Rand(0, 359)); }

std::shared_ptr<grunt> tutoriallevelSpawnGrunt(WaveLists& w, std::array<float, 2> at, const char* look, float speed) {
    // The grunt is made through spawnWithMarker with the 120-tick marker and returned, so callers
    // can change its behaviour.
    return spawnWithMarker(w.spawnpointlist, [&] { return grunt::Create(at[0], at[1], look, speed, 0, 0); }, at[0], at[1], kTutoriallevelMarkerTicks);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int tutoriallevel::createent() {
    // The close range attack starts disabled. Only a mouse dismissal in handlePage clears this
    // flag, and advance sets it again.
    tut_disableCRA = 1;
    allowcountdown = 0;
    phase = 1;
    panel1 = tutorialbox::Create();
    panel2 = tutorialbox2::Create();
    panel3 = tutorialbox3::Create();
    panel4 = tutorialbox4::Create();
    panel5 = tutorialbox5::Create();
    panel6 = tutorialbox6::Create();
    // The pages start hidden; handlePage resets the current one at step tick 10.
    for (int k = 1; k <= 6; ++k) page(k)->hide();
    istutorialstage = 1;
    aspectcorrector = 0.0002f;

    buildBorder(kTutoriallevelArena, ent1, shineent1);
    // Scaling z to 0 flattens the sphere into a disc of radius 400, and FlipMesh turns its faces
    // round.
    bgmesh = CreateSphere(kTutoriallevelFloorSegments);
    ScaleEntity(bgmesh, kTutoriallevelFloorRadius, kTutoriallevelFloorRadius, 0);
    EntityAlpha(bgmesh, kTutoriallevelFloorAlpha);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, kTutoriallevelFloorZ);
    FlipMesh(bgmesh);
    RotateEntity(bgmesh, 0, 0, 10);
    EntityColor(bgmesh, 0, 0, 0);

    // The skies and rocks exist only with backgrounds on. backgrounds() returns early without
    // them, and its loop skips null rocks.
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kTutoriallevelSky1);
        skysphere2 = makeSkySphere(kTutoriallevelSky2);
        skysphere3 = makeSkySphere(kTutoriallevelSky3);
        buildRocks();
    }
    camxoffset = kCamXOffset;
    camzoom2d = kCamZoom2d;
    return 0;
}

void tutoriallevel::buildRocks() {
    for (std::size_t i = 0; i < kRocks; ++i) {
        spr[i] = makeBackdropSprite({.texture = &blobtex, .colour = {255, 255, 0}});
        rocks[i] = CopyMesh(mesh12aspikering);
        int z = Rand(-180, 180);
        // Depths between -10 and 10 are pushed out tenfold: 7 becomes 70 and -9 becomes -90, while
        // 0 stays 0.
        if (z > -10 && z < 10) z *= 10;
        rockz[i] = static_cast<float>(z);
        const float s = Rnd(0.1f, 0.5f);
        rockspd[i] = s;
        // The radius is truncated to a whole number before it places the rock.
        const auto r = static_cast<float>(static_cast<int>(Rnd(10, 150)));
        // The same factor sizes the rock and its glow: s = 0.1 gives 2.35 and 3.45, and s = 0.5
        // gives 3.75 and 13.25.
        ScaleEntity(rocks[i], 2 + 3.5f * s, 2 + 3.5f * s, 2 + 3.5f * s);
        ScaleSprite(spr[i], 1 + 24.5f * s, 1 + 24.5f * s);
        const float a = kTutoriallevelRockRingStep * static_cast<float>(i);
        // The ring of rocks is centred at x = -1000, with a slightly larger x offset than y
        // offset.
        PositionEntity(rocks[i], -1000 + (r + 8) * sinDeg(a), (r + 5) * cosDeg(a), rockz[i]);
        const auto pitch = static_cast<float>(Rand(0, 360));
        const auto yaw = static_cast<float>(Rand(0, 360));
        const auto roll = static_cast<float>(Rand(0, 360));
        RotateEntity(rocks[i], pitch, yaw, roll);
        EntityAlpha(rocks[i], 1);
        EntityTexture(rocks[i], metaltex);
    }
}

tutorialpage* tutoriallevel::page(int k) const {
    switch (k) {
        case 1: return panel1.get();
        case 2: return panel2.get();
        case 3: return panel3.get();
        case 4: return panel4.get();
        case 5: return panel5.get();
        case 6: return panel6.get();
        default: return nullptr;
    }
}

int tutoriallevel::Update(const std::shared_ptr<TTexture>& cubeTex, int, float, int showWarpPoints) {
    // joytimer counts Update ticks since the last accepted gamepad press, for the gate in
    // handlePage.
    joytimer += 1;
    for (int k = 1; k <= 6; ++k)
        if (tutorialpage* p = page(k)) p->Update();
    // Only steps 1 to 5 wait on a page. Step 6's page is driven by the exit callback and by
    // GetData.
    if (phase >= 1 && phase <= 5) handlePage();
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        stepRippleFrame(index, camtimer);
        if (bgmesh != nullptr) {
            // index, advanced by stepRippleFrame, picks the floor's ripple texture.
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            EntityAlpha(bgmesh, kFloorRippleAlpha);
        }
        // During play the exit sequence is not run.
        return 0;
    }
    exitSequence(showWarpPoints);
    return 0;
}

// The current step's page: shown at step tick 10, holding the step until dismissed by the
// control mode's input, then moved aside.
void tutoriallevel::handlePage() {
    tutorialpage* p = page(phase);
    if (p == nullptr) return;
    // After a dismissal jump phasetimer is already past 10, so the page is not reset a second
    // time.
    if (phasetimer == kShowPageAt) p->Reset();
    if (donecontinueclick == 0) {
        // GetData keeps adding 1, but this clamp holds the count at 300. Rule windows that open
        // after 300, such as step 1's at 351, stay out of reach until the page goes.
        phasetimer = std::min(phasetimer, kHeldAt);
        bool dismissed = false;
        // A press is accepted only more than 30 ticks after the last accepted one. A press at step
        // tick 30 or earlier restarts the gate without dismissing.
        if (usejoy == 1 && (platform::joyDown(jFireDownButton, joystickport) || platform::joyDown(0, joystickport)) &&
            joytimer > kTutoriallevelJoyGate) {
            joytimer = 0;
            if (phasetimer > kInputGrace) dismissed = true;
        }
        // A hit is consumed even while it is too early to count.
        if (keysonly == 1 && platform::keyHit(platform::vk::kReturn) > 0 && phasetimer > kInputGrace) dismissed = true;
        // The mouse counts only when neither keys-only nor gamepad mode is on, and it also
        // re-enables the close range attack.
        if (keysonly == 0 && usejoy == 0 && platform::mouseHit(1) > 0 && phasetimer > kInputGrace) {
            dismissed = true;
            tut_disableCRA = 0;
        }
        if (dismissed) {
            donecontinueclick = 1;
            p->reset2();
            // phase is 1 to 5 here, so phase - 1 indexes the five start ticks.
            phasetimer = kStartAfterDismiss[static_cast<std::size_t>(phase - 1)];
        }
    }
    // The bonus rate is forced on every tick of step 3.
    if (phase == 3) bonusrate = kStep3Bonusrate;
}

void tutoriallevel::exitSequence(int showWarpPoints) {
    // When the exit phase calls the lambda, the player may move, the third sky shows, the closing
    // page resets, and phasetimer restarts so step 6 can count toward 350.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, kTutoriallevelFloorAlpha, 0}}, nullptr,
                   [this] {
                       playerallowmove = 1;
                       if (skysphere3 != nullptr) ShowEntity(skysphere3);
                       panel6->Reset();
                       phasetimer = 0;
                   });
}

int tutoriallevel::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds != 1) return 0;
    animateSky(skysphere1, kTutoriallevelSky1Motion, overlayfade + bgfade);
    animateSky(skysphere2, kTutoriallevelSky2Motion, overlayfade + bgfade);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kTutoriallevelSky3Turn[0], kTutoriallevelSky3Turn[1], kTutoriallevelSky3Turn[2]);
    // The zoom is forced to 1 here and again in camera().
    camzoom = 1.0f;
    for (std::size_t i = 0; i < kRocks; ++i) {
        if (rocks[i] == nullptr) continue;
        EntityColor(spr[i], 255, static_cast<float>(Rand(200, 255)), 0);
        // The rock keeps its stored depth, and its glow is moved onto it each tick.
        PositionEntity(rocks[i], EntityX(rocks[i]), EntityY(rocks[i]), rockz[i]);
        PositionEntity(spr[i], EntityX(rocks[i]), EntityY(rocks[i]), EntityZ(rocks[i]));
        const float spin = 0.25f * rockspd[i];
        // A spin scaled by the rock's speed factor is added to a fixed turn shared by all rocks.
        TurnEntity(rocks[i], spin, spin, spin);
        TurnEntity(rocks[i], 0.1f, 0.1f, 0.05f);
    }
    return 0;
}

int tutoriallevel::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithSway(*this, kTutoriallevelSway, cam, bgcam); }

int tutoriallevel::resetproperties() {
    // The base reset runs first. The page must then be dismissed again, and steps 1 to 5 restart
    // their count while step 6 keeps its own.
    borderbase::resetproperties();
    donecontinueclick = 0;
    if (phase >= 1 && phase <= 5) phasetimer = 0;
    return 0;
}

int tutoriallevel::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                          float& camy, float& bgcamx, float& bgcamy) {
    camzoom = 1.0f;
    borderbase::camera(gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
    // The play camera is shifted right by camxoffset (150) after the base camera has placed it.
    if (cam != nullptr) PositionEntity(cam, EntityX(cam) + camxoffset, EntityY(cam), EntityZ(cam));
    // Once ready, the floor moves back from depth 10 to depth 150.
    if (ready == 1 && bgmesh != nullptr) PositionEntity(bgmesh, 800, -600, 150);
    return 0;
}

int tutoriallevel::checkbordercollisions(float x, float y) { return kTutoriallevelBulletArea.containsWorld(x, y); }

int tutoriallevel::addtutorialpanels(PanelList&, int, BurstList&) {
    for (int k = 1; k <= 6; ++k)
        if (const tutorialpage* p = page(k)) p->draw();
    return 0;
}

int tutoriallevel::boostpowerradius() { return 0; }

int tutoriallevel::drawExitText(float x, float y, int, int, int practice, int, int) {
    practicemode = practice;
    const float c = camyoffset;
    // Label rows are offset by camyoffset and scaled by screenScaleY; with offset 0 and scale 1
    // the first label sits at y + 430.
    const auto rowY = [&](float k) { return y + (k + c) * screenScaleY; };
    drawText("Finish", -x - 100, rowY(430), 1);
    drawText("Retry:", -x - 100, rowY(750), 1);
    // The extra Finish labels appear as one or two more exits are unlocked.
    if (exitsunlocked >= 1) drawText("Finish", -x - 275, rowY(585), 1);
    if (exitsunlocked >= 2) drawText("Finish", -x, rowY(585), 1);
    return 0;
}

// After a death the step starts again: steps 1 to 4 from their page, step 5 where it was (its
// page stays dismissed) but never past 2900, so the combo is judged again.
int tutoriallevel::resettime(int gametimer, int deadtime) {
    donecontinueclick = 0;
    if (phase >= 1 && phase <= 4) phasetimer = 0;
    if (phase == 5) {
        donecontinueclick = 1;
        phasetimer = std::min(phasetimer, kDeathCapStep5);
    }
    // The tutorial's fields are set before the base resettime runs, and its result is returned.
    return borderbase::resettime(gametimer, deadtime);
}

int tutoriallevel::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    for (TMesh*& rock : rocks) freeEntityRef(rock);
    for (TSprite*& glow : spr) freeEntityRef(glow);
    return 0;
}

void tutoriallevel::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("phase", phase);
    out.emplace_back("phasetimer", phasetimer);
    out.emplace_back("donecontinueclick", donecontinueclick);
    out.emplace_back("exitsunlocked", exitsunlocked);
}

// ---------------------------------------------------------------------------------------------
// The script.

int tutoriallevel::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                           TextList& textlist, int combo, GlBulletList&) {
    storeStageParams(*this, kTutoriallevelParams);
    // Before movement is allowed, or while gametimer is 0 or below, phasetimer does not advance.
    if (gametimer <= 0 || canmove != 1) return 0;
    // The count is raised before the rules run, so the first moving tick of a step sees 1.
    phasetimer += 1;
    WaveLists w{spawnpointlist, enemylist, textlist};
    switch (phase) {
        case 1:
            runWaveRules<tutoriallevel>(kStep1, *this, w, phasetimer);
            // Step 1 ends after tick 1500, but only once no enemies and no pending spawn markers
            // remain.
            if (phasetimer > kStep1End && enemylist.empty() && spawnpointlist.empty()) advance();
            break;
        case 2:
            runWaveRules<tutoriallevel>(kStep2, *this, w, phasetimer);
            if (phasetimer > kStep2End && enemylist.empty() && spawnpointlist.empty()) advance();
            break;
        case 3:
            // Step 3 spawns nothing and waits only for its page.
            if (phasetimer > kStep3End && donecontinueclick == 1) advance();
            break;
        case 4:
            runWaveRules<tutoriallevel>(kStep4, *this, w, phasetimer);
            // Step 4's bullets go straight into enemylist, so only that list is checked.
            if (phasetimer >= kStep4End && enemylist.empty()) advance();
            break;
        case 5:
            runWaveRules<tutoriallevel>(kStep5, *this, w, phasetimer);
            // judgeStepFive returns 1 on the call that finishes the step.
            return judgeStepFive(combo, textlist, w);
        case 6:
            // On entering step 6 the count still holds step 5's value (3001 or more). This test
            // matches only after the exit callback sets it back to 0.
            if (phasetimer == kAsideAt) panel6->reset2();
            break;
        default: break;
    }
    return 0;
}

void tutoriallevel::advance() {
    // advance is called only from steps 1 to 4, so the current page exists.
    page(phase)->hide();
    phasetimer = 0;
    phase += 1;
    playSound(incorrectsnd, 1, 1.0f);
    donecontinueclick = 0;
    tut_disableCRA = 1;
}

// The combo at step tick 3000 opens the frenzy (one or two extra exits counted) or misses the
// target; either way every exit of the tutorial opens.
int tutoriallevel::judgeStepFive(int combo, TextList& textlist, WaveLists& w) {
    const auto finish = [this] {
        panel5->hide();
        phase = 6;
        return 1;
    };
    // Once exits are unlocked, the frenzy runs until tick 3599 and tick 3600 finishes the step.
    if (exitsunlocked > 0) {
        if (phasetimer < kFrenzyEnd) {
            runWaveRules<tutoriallevel>(kFrenzy, *this, w, phasetimer);
            return 0;
        }
        return finish();
    }
    // If the stored thresholds are the table's 50 and 100, then at tick 3000 a combo of 120
    // unlocks two exits and a combo of 70 unlocks one. A combo of 30 reaches the miss branch at
    // tick 3001.
    if (phasetimer == kJudgeAt && combo >= exit3combo) {
        openexit2 = openexit3 = 1;
        unlockExits(2);
    } else if (phasetimer == kJudgeAt && combo >= exit2combo) {
        openexit2 = openexit3 = 1;
        unlockExits(1);
    } else if (phasetimer > kJudgeAt && combo < exit2combo) {
        openexit2 = openexit3 = 1;
        // The miss is announced only at tick 3001; finish moves to step 6 on the same call, so it
        // is not repeated.
        if (phasetimer == kJudgeAt + 1) announceMissedTarget(textlist);
        return finish();
    }
    return 0;
}

void tutoriallevel::sweepGrunt(WaveLists& w) {
    // The angle is the step tick, so each spawn 10 ticks later sits 10 degrees further round; tick
    // 360 lands where angle 0 does, at (800, 970).
    tutoriallevelSpawnGrunt(w, tutoriallevelRingPoint(static_cast<float>(phasetimer)), "grunt1", 0.5f);
}

void tutoriallevel::sweepGruntBack(WaveLists& w) {
    // 60 - phasetimer goes negative, for example -900 degrees at tick 960, and each later spawn
    // steps back 10 degrees.
    tutoriallevelSpawnGrunt(w, tutoriallevelRingPoint(static_cast<float>(60 - phasetimer)), "grunt1", 0.5f);
}

void tutoriallevel::surgingGrunt(WaveLists& w) {
    const auto t = static_cast<float>(phasetimer);
    // The radius swings between 320 and 380. At t = 810, 12t is 9720, a whole number of turns, so
    // the radius is 350.
    auto g = tutoriallevelSpawnGrunt(w, tutoriallevelRingPoint(t, 350 + 30 * sinDeg(12 * t)), "grunt2", 0.6f);
    g->behaviour = 2;
    g->orbitrad = 10;
}

void tutoriallevel::bulletRing(WaveLists& w) {
    // Rings alternate spin 1 and -1. shotdir survives deaths, so a restarted step 4 continues the
    // alternation.
    const float spin = shotdir == 0 ? 1.0f : -1.0f;
    shotdir = shotdir == 0 ? 1 : 0;
    for (int i = 0; i < kBulletsPerRing; ++i) {
        const auto a = static_cast<float>(10 * i);
        // The ring is placed at radius 385, just inside the 400 arena circle.
        auto bullet = enemybullet::Create(800 + kBulletRingRadius * sinDeg(a), 600 + kBulletRingRadius * cosDeg(a), "",
                                          3.0f, 180 - a, 20);
        bullet->anglemod = spin;
        w.enemylist.addLast(bullet);
    }
}

void tutoriallevel::randomGrunt(WaveLists& w) { tutoriallevelSpawnGrunt(w, tutoriallevelRingPoint(randomRingAngle()), "grunt1", 0.6f); }

void tutoriallevel::randomSurgingGrunt(WaveLists& w) {
    auto g = tutoriallevelSpawnGrunt(w, tutoriallevelRingPoint(randomRingAngle()), "grunt2", 0.6f);
    g->behaviour = 2;
    g->orbitrad = 10;
}

void tutoriallevel::fastRandomGrunt(WaveLists& w) { tutoriallevelSpawnGrunt(w, tutoriallevelRingPoint(randomRingAngle()), "grunt1", 0.8f); }

void tutoriallevel::randomGunner(WaveLists& w) {
    const auto at = tutoriallevelRingPoint(randomRingAngle());
    auto gunner = spawnWithMarker(w.spawnpointlist, [&] { return gunner10c::Create(at[0], at[1], "grunt2", 0.5f, 0, 5.0f); }, at[0],
                                  at[1], kTutoriallevelMarkerTicks, 2);
    // The shot type is set on the returned gunner after it is created.
    gunner->shottype = 0;
}

void tutoriallevel::frenzyGrunt(WaveLists& w) {
    // The angle advances 2 degrees per tick, 20 degrees between spawns 10 ticks apart.
    tutoriallevelSpawnGrunt(w, tutoriallevelRingPoint(2 * static_cast<float>(phasetimer)), "grunt6", 1.0f);
}
