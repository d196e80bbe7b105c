/*
 * Builds and runs a round snake arena: the scene, the tilt-in camera, the timed wave script, and
 * the challenge's kill count and record. createent makes the border, a flat floor disc and, with
 * backdrops on, three sky spheres; Update and backgrounds then animate them each frame, and Free
 * releases them. GetData draws one random entry point per call and hands it, through the schedule
 * tables, to the spawn members. In the challenge, newaddtext copies the HUD's kill count into
 * enemieskilled, which Update shows and getchallenge judges against the goal.
 */
#include "stages/level6a.h"

#include <string>

#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "enemies/lightning_trailers.h"
#include "enemies/snake.h"
#include "enemies/steering_hunters.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/stage_record.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/bonus_tables.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[10] is the round border.
const BorderLook kLevel6aArena = {.mesh = 10, .scale = {100, 100, 100}, .shineShrink = 0.1f, .blend = 3};
// Equal radii, so checkbordercollisions tests against a circle of radius 500.
constexpr ArenaEllipse kLevel6aBulletCircle = {.rx = 500, .ry = 500};

constexpr int kLevel6aFloorSegments = 32;
constexpr float kLevel6aFloorRadius = 460, kLevel6aFloorZ = 150;
// The floor is made at 0.99 alpha, but each play frame of Update sets 0.8 - fade / 12; for
// example, fade 1.2 gives 0.8 - 0.1 = 0.7.
constexpr float kLevel6aFloorAlpha = 0.99f, kFloorWaveAlpha = 0.8f, kLevel6aFloorFadeDivisor = 12;

const SkyLook kLevel6aSky1 = {.texture = &sky6tex, .scale = 200, .alpha = 0.25f, .colour = {0, 0, 255}};
const SkyLook kLevel6aSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.6f};
const SkyLook kLevel6aSky3 = {.texture = &sky6tex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
// backgrounds applies these alphas on every call while backdrops are on, whatever the sky looks
// set at creation.
constexpr float kLevel6aSky1Alpha = 0.8f, kLevel6aSky2Alpha = 0.6f;
// Turn per backgrounds call: skies 1 and 3 turn on pitch and yaw, sky 2 on yaw only.
constexpr float kLevel6aSkyTurn = 0.05f;

// The ship starts in the centre, and lower left of it once the wave is past 1200.
constexpr float kStartX = 800, kLevel6aStartY = -600;
constexpr float kLateStartX = 650, kLateStartY = -700;
// Update picks the start point on each play frame: at tick 1200 the ship still starts at (800,
// -600), and from 1201 at (650, -700).
constexpr int kLateStartAfter = 1200;

// ---------------------------------------------------------------------------------------------
// The camera: the tilt-in camera with the arena spinning into place about its horizontal axis.
const CameraSway kLevel6aSway = {
    .play = {.pitch = {.A = 3, .tSign = -1}, .yaw = {.A = 3}, .roll = {.A = 3, .trig = Trig::Sin}},
    .background = {.pitch = {.A = 2}, .yaw = {.A = 3}, .roll = {.a = -0.5f, .A = 4, .trig = Trig::Sin, .tSign = -1}},
    .Z = 0.0001f,
};
constexpr float kLevel6aBackgroundZoomFactor = 650;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel6aParams = {.leveltitle = "Great Snakes!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 750, .exit2combo = 150, .exit3combo = 250,
                             .camspeed = 0.5f, .leveltuning = 2.0f};

// clang-format off
const std::array<level6a::Entry, 4> kEntries = {{
    {800, 160, 90}, {1240, 600, 180}, {800, 1040, 270}, {360, 600, 0},
}};
// clang-format on

constexpr int kLevel6aWarning = 120;
constexpr float kLevel6aCentreX = 800, kLevel6aCentreY = 600;
constexpr int kShortSnakeMin = 4, kShortSnakeMax = 8, kLongSnake = 10;
constexpr float kShortSnakeSpeed = 1.5f, kLongSnakeSpeed = 1.0f, kChallengeSnakeSpeed = 2.0f;
constexpr float kLightningSpeed = 1.5f, kFastLightningSpeed = 3.5f, kSnake2Speed = 2.0f;
constexpr int kSnake2Spread = 20;

// Rows are first tick, last tick, spacing and spawn member. Tick 1200 is in neither range, so the
// short and long snakes never share a tick.
constexpr WaveRule<level6a> kLevel6aWave[] = {
    {1, 1199, 50, &level6a::shortSnake},
    {1201, 2399, 50, &level6a::longSnake},
    {1201, 2399, 100, &level6a::lightningEntry},
};
// The bonus run, while extra exits were earned, below the bonus end.
constexpr WaveRule<level6a> kLevel6aBonusRun[] = {
    {1, 2999, 5, &level6a::centreSnake2},
    {1, 2999, 200, &level6a::fastLightningEntry},
};
// The challenge uses only challengeSnake, at spacing 50 until 1199 and 30 from 1201.
constexpr WaveRule<level6a> kLevel6aChallenge[] = {
    {1, 1199, 50, &level6a::challengeSnake},
    {1201, 2399, 30, &level6a::challengeSnake},
};
// Past this tick, every call in the challenge gives each listed enemy autokill 1 with autokilltime
// 1 and returns 1.
constexpr int kLevel6aChallengeEnd = 2400;
// The HUD text in Update writes "/50" literally, so changing the goal here leaves that text stale.
constexpr int kLevel6aKillGoal = 50;

// Every snake gets a marker with warning 120 and allowdodge set to 1; count goes to snake::Create
// as its last argument, and the entry's heading points it at the centre.
void dodging(WaveLists& w, const level6a::Entry& at, float speed, const char* look, float count) {
    auto s = spawnWithMarker(w.spawnpointlist, [&] { return snake::Create(at.x, at.y, look, speed, at.heading, count); }, at.x, at.y,
                             kLevel6aWarning, 1);
    s->allowdodge = 1;
}

}  // namespace

const std::array<level6a::Entry, 4>& level6a::entries() { return kEntries; }

// ---------------------------------------------------------------------------------------------
// Scene.

int level6a::createent() {
    aspectcorrector = 0.0001f;
    p1startx = kStartX;
    p1starty = kLevel6aStartY;
    camzoom2d = 0;
    buildBorder(kLevel6aArena, ent1, shineent1);
    EntityShininess(shineent1, 1);
    // A 32-segment sphere scaled 460 by 460 by 0.1 lies as a flat disc under the round border,
    // centred at the ship's start point.
    bgmesh = CreateSphere(kLevel6aFloorSegments);
    ScaleEntity(bgmesh, kLevel6aFloorRadius, kLevel6aFloorRadius, 0.1f);
    EntityAlpha(bgmesh, kLevel6aFloorAlpha);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, kLevel6aFloorZ);
    EntityColor(bgmesh, 25, 210, 255);
    // Without the backdrop setting the sky pointers stay null, which is why backgrounds tests each
    // one.
    if (::backgrounds == 1) buildBackdrop();
    return 0;
}

void level6a::buildBackdrop() {
    skysphere1 = makeSkySphere(kLevel6aSky1);
    skysphere2 = makeSkySphere(kLevel6aSky2);
    skysphere3 = makeSkySphere(kLevel6aSky3);
}

int level6a::backgrounds(float, float, int) {
    if (::backgrounds != 1) return 0;
    if (skysphere1 != nullptr) EntityAlpha(skysphere1, kLevel6aSky1Alpha);
    if (skysphere2 != nullptr) EntityAlpha(skysphere2, kLevel6aSky2Alpha);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel6aSkyTurn, kLevel6aSkyTurn, 0);
    if (skysphere1 != nullptr) TurnEntity(skysphere1, kLevel6aSkyTurn, kLevel6aSkyTurn, 0);
    if (skysphere2 != nullptr) TurnEntity(skysphere2, 0, kLevel6aSkyTurn, 0);
    // The hidden third sky appears once the borders are hidden.
    if (bordershidden == 1 && skysphere3 != nullptr) ShowEntity(skysphere3);
    return 0;
}

int level6a::Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) {
    // Both HUD lines are cleared on every call, so outside the challenge they stay empty.
    hudextraline1.clear();
    hudextraline2.clear();
    if (practicemode == 1) {
        hudextraline1 = "snakes killed: ";
        hudextraline2 = std::to_string(enemieskilled) + "/50";
    }
    // While play runs, the ripple frame advances from camtimer and picks the floor's texture;
    // otherwise the exit phase runs on the border, shine and floor, and shows the third sky.
    if (showWarpPoints == 0) {
        const bool late = gametimer > kLateStartAfter;
        p1startx = late ? kLateStartX : kStartX;
        p1starty = late ? kLateStartY : kLevel6aStartY;
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        stepRippleFrame(index, camtimer);
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            EntityAlpha(bgmesh, kFloorWaveAlpha - fade / kLevel6aFloorFadeDivisor);
        }
        return 0;
    }
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr, [this] {
        if (::backgrounds == 1 && skysphere3 != nullptr) ShowEntity(skysphere3);
    });
    return 0;
}

int level6a::Free() {
    // freeStageKit first, then the skies, which only buildBackdrop makes.
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    return 0;
}

int level6a::getbonus() { return drawBonus(kBonusLevel10c, practicemode); }

int level6a::rotatecam(TCamera* cam, TCamera* bgcam) {
    rotatecamWithSway(*this, kLevel6aSway, cam, bgcam);
    // The border, its shine and the floor are tilted together, so a new scene mesh must join this
    // list to turn with the arena.
    tiltInArena(*this, bgcam, kLevel6aBackgroundZoomFactor, 0, {ent1, shineent1, bgmesh});
    return 0;
}

int level6a::camera(int, TCamera* cam, TCamera* bgcam, int, player& p1, float& camx, float& camy, float& bgcamx,
                    float& bgcamy) {
    return tiltInCamera(*this, kTiltInLevel6a, cam, bgcam, p1, camx, camy, bgcamx, bgcamy);
}

int level6a::checkbordercollisions(float x, float y) { return kLevel6aBulletCircle.containsWorld(x, y); }

void level6a::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    // lang is always reported, the kill count only in the challenge.
    out.emplace_back("lang", lang);
    if (practicemode == 1) out.emplace_back("enemieskilled", enemieskilled);
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level6a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // The stage parameters are stored on every call, even while the ship cannot move.
    storeStageParams(*this, kLevel6aParams);
    if (canmove != 1) return 0;
    // One draw per call: every row that spawns on this call uses the same entry point.
    entry = Rand(0, 3);
    WaveLists w{spawnpointlist, enemylist, textlist};
    if (practicemode == 1) {
        if (gametimer <= 0) return 0;
        runWaveRules<level6a>(kLevel6aChallenge, *this, w, gametimer);
        if (gametimer <= kLevel6aChallengeEnd) return 0;
        for (const auto& enemy : enemylist) {
            enemy->autokill = 1;
            enemy->autokilltime = 1;
        }
        return 1;
    }
    if (gametimer > 0) {
        runWaveRules<level6a>(kLevel6aWave, *this, w, gametimer);
        // The bonus rows run alongside the normal ones, only while some exit is unlocked and the
        // tick is below bonusendtime.
        if (exitsunlocked != 0 && gametimer < bonusendtime) runWaveRules<level6a>(kLevel6aBonusRun, *this, w, gametimer);
    }
    // Without extra exits the bonus end ends nothing: a combo kept at the exit 2 target after
    // the deadline lets the wave go on until it drops.
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

const level6a::Entry& level6a::nextLightningEntry() {
    // The four points are used in turn; for example, lang 3 returns (360, 600, heading 0) and
    // wraps lang to 0. The cycle carries on across restarts.
    const Entry& at = kEntries[static_cast<std::size_t>(lang)];
    lang = (lang + 1) % 4;
    return at;
}

void level6a::shortSnake(WaveLists& w) {
    // Short snakes are between 4 and 8 long, drawn anew for each snake.
    const auto count = static_cast<float>(Rand(kShortSnakeMin, kShortSnakeMax));
    dodging(w, kEntries[static_cast<std::size_t>(entry)], kShortSnakeSpeed, "grunt1", count);
}

void level6a::longSnake(WaveLists& w) {
    dodging(w, kEntries[static_cast<std::size_t>(entry)], kLongSnakeSpeed, "grunt2", kLongSnake);
}

void level6a::challengeSnake(WaveLists& w) {
    const auto count = static_cast<float>(Rand(kShortSnakeMin, kShortSnakeMax));
    dodging(w, kEntries[static_cast<std::size_t>(entry)], kChallengeSnakeSpeed, "grunt1", count);
}

void level6a::lightningEntry(WaveLists& w) {
    const Entry& at = nextLightningEntry();
    spawnWithMarker(w.spawnpointlist, [&] { return lightningInv::Create(at.x, at.y, "grunt1", kLightningSpeed, at.heading, 0); }, at.x,
                    at.y, kLevel6aWarning, 1);
}

void level6a::fastLightningEntry(WaveLists& w) {
    const Entry& at = nextLightningEntry();
    spawnWithMarker(w.spawnpointlist,
                    [&] { return lightninginv2::Create(at.x, at.y, "grunt1", kFastLightningSpeed, at.heading, 0); }, at.x, at.y,
                    kLevel6aWarning, 1);
}

void level6a::centreSnake2(WaveLists& w) {
    // The snake2 leaves the centre within 20 degrees of the drawn entry's heading; for entry 1
    // (heading 180) that is 160 to 200.
    const float heading =
        kEntries[static_cast<std::size_t>(entry)].heading + static_cast<float>(Rand(-kSnake2Spread, kSnake2Spread));
    spawnWithMarker(w.spawnpointlist, [&] { return snake2::Create(kLevel6aCentreX, kLevel6aCentreY, "rocket", kSnake2Speed, heading, 0); }, kLevel6aCentreX,
                    kLevel6aCentreY, kLevel6aWarning, 1);
}

// ---------------------------------------------------------------------------------------------
// The challenge: the kill count, kept from the HUD, and its record in level 6, variant a.

int level6a::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                        int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    // Copied before the base HUD runs, so the next Update and getchallenge read this count.
    enemieskilled = enemiesshot;
    return borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives, multiplier,
                                  enemiesshot, multipliercounter);
}

int level6a::resetproperties() {
    // The base reset first, then the challenge's count goes back to 0; practicereset zeroes only
    // the count.
    borderbase::resetproperties();
    enemieskilled = 0;
    return 0;
}

int level6a::practicereset(EnemyList&) {
    enemieskilled = 0;
    return 0;
}

int level6a::getchallenge(int, std::int64_t, int, int, int) {
    if (practicemode != 1) return 0;
    // The count is offered as the record of stage 6, variant 0 on every call in the challenge,
    // whether or not the goal is met.
    storeBetterRecord(stageRecord(6, 0), enemieskilled, true, gotnewchallengescore);
    return enemieskilled >= kLevel6aKillGoal ? 1 : 0;
}
