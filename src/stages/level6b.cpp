#include "stages/level6b.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/template_meshes.h"
#include "enemies/comet_firefly.h"
#include "enemies/flamer.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/props/hair.h"
#include "session/props/msdbonus.h"
#include "session/props/puck.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene (world coordinates).

// bordermeshes[2] is the disc's border, bordermeshes[1] the face's frame; the ring is a mesh
// of its own round the disc.
const BorderLook kDisc = {.mesh = 2, .scale = {55, 55, 55}, .shineShrink = 0.1f, .blend = 3};
const BorderLook kLevel6bFrame = {.mesh = 1, .scale = {90, 90, 70}, .shineShrink = 0.1f, .blend = 3};
constexpr float kLevel6bRingScale = 100, kRingShineScale = 99.9f;
constexpr ArenaEllipse kLevel6bBulletArea = {.rx = 400, .ry = 400};

constexpr float kBackdropZ = 150;  // where the floor goes once the opening swing has settled
constexpr float kLevel6bFloorAlpha = 0.8f, kLevel6bFloorFadeDivisor = 8;

struct Level6bPartLook {
    TMesh* const* mesh;
    std::array<float, 3> scale;
    std::array<float, 3> at;
};
const Level6bPartLook kLevel6bFace = {&msdface2mesh, {200, 250, 250}, {800, -600, 250}};
const Level6bPartLook kLeftEye = {&msdeye2mesh, {250, 250, 250}, {732, -562, 200}};
const Level6bPartLook kRightEye = {&msdeye2mesh, {250, 250, 250}, {868, -562, 200}};
const Level6bPartLook kTopLip = {&msdliptopmesh, {200, 250, 250}, {800, -710, 150}};
const Level6bPartLook kBottomLip = {&msdlipbottommesh, {200, 250, 250}, {800, -750, 145}};
// The mouth: the bottom lip swings 10 either way about -740.
constexpr float kMouthY = -740, kMouthSwing = 10, kBottomLipZ = 145;

// The hearts float up through the background region (y is their height).
constexpr float kHeartAlpha = 0.3f, kHeartFadeIn = 0.05f, kHeartFadeOut = 0.02f;
constexpr float kHeartRise = 0.25f, kHeartLow = -150, kHeartRestart = 250;

const SkyLook kFaceSky1 = {.texture = &sky2tex, .scale = 200, .alpha = 0.25f};
const SkyLook kFaceSky2 = {.texture = &sky2tex, .scale = 100, .alpha = 0.6f};
const SkyLook kFaceSky3 = {.texture = &spacesky1tex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0},
                           .hidden = true};
const SkyLook kFireSky1 = {.texture = &sky2tex, .scale = 300, .alpha = 0.25f, .colour = {255, 50, 0}};
const SkyLook kFireSky2 = {.texture = &sky2tex, .scale = 200, .alpha = 0.6f, .colour = {255, 50, 0}};
const SkyLook kFireSky3 = {.texture = &sky5tex, .scale = 160, .alpha = 0.9f, .colour = {255, 25, 0},
                           .rotation = {0, 90, 0}, .hidden = true};
const SkyMotion kLevel6bSky1Motion = {.baseAlpha = 0.8f, .turn = {0.05f, 0.05f, 0}};
const SkyMotion kLevel6bSky2Motion = {.baseAlpha = 0.6f, .turn = {0, 0.05f, 0.05f}};
constexpr std::array<float, 3> kLevel6bSky3Turn = {0.05f, 0.05f, 0};

// The play camera stands still; the background camera sways.
const CameraSway kLevel6bSway = {
    .play = {},
    .background = {.pitch = {.a = 0.5f, .A = 2}, .yaw = {.a = 0.5f, .A = 3}, .roll = {.a = 0.5f, .A = 4, .trig = Trig::Sin, .tSign = -1}},
};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel6bParams = {.leveltitle = "Ring Of Fire!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1700, .exit2combo = 550, .exit3combo = 900,
                             .camspeed = 0.5f, .levelEnemyFactor = 6.0f};

// From .. to, every, spawn; rows due on the same tick spawn in table order.
constexpr WaveRule<level6b> kLevel6bWave[] = {
    {1, 1199, 10, &level6b::gateFirefly},
    {1, 1199, 200, &level6b::ringComet},
    {1201, 2399, 121, &level6b::centreFlamer},
    {1201, 2399, 8, &level6b::circlingFirefly},
};
constexpr int kLevel6bMarkerTicks = 120;
constexpr int kBonusFireflyMarkerTicks = 6;
constexpr int kBonusFireflyEvery = 4, kBonusCometEvery = 150;
constexpr float kLevel6bChaseSpeed = 1.2f, kFastSpeed = 1.5f, kCometSpeed = 1.5f;
constexpr float kFlamerSpeed = 0.2f, kFlamerFirerate = 60;
constexpr int kFlamerMarkerSize = 2;
constexpr ArenaEllipse kCentreSpot = {.rx = 40, .ry = 40};  // the flamer waits while the ship is here
constexpr float kLevel6bRing = 300;
constexpr int kOffsetReach = 30;  // a circling firefly's circle is 300 plus up to 30 either way

// Gate point by Rand(0, 3): G0 .. G3 (arena), and the circling fireflies' headings likewise.
constexpr std::array<std::array<float, 2>, 4> kLevel6bGates = {{{1100, 600}, {800, 300}, {800, 900}, {500, 600}}};
constexpr std::array<float, 4> kGateHeadings = {0, 270, 90, 180};

int ringCoord(float centre, float r, float trig) { return static_cast<int>(centre + r * trig); }

// ---------------------------------------------------------------------------------------------
// The challenge.

constexpr int kLevel6bChallengeEnd = 2400;

// The hairs as runs of strands 10 apart along a row (world).
struct HairRun {
    float y, x;
    int count;
};
constexpr HairRun kTuftAndSideburns[] = {
    // the tuft on the crown
    {-369, 750, 12}, {-379, 735, 14}, {-389, 730, 15}, {-399, 715, 18},
    {-409, 760, 9}, {-409, 710, 1}, {-409, 890, 1},
    {-419, 775, 6}, {-429, 780, 5}, {-439, 795, 2},
    // the sideburns
    {-600, 662, 2}, {-600, 923, 2}, {-609, 667, 2}, {-609, 918, 2},
    {-619, 662, 3}, {-619, 913, 3}, {-629, 667, 3}, {-629, 908, 3},
    {-639, 662, 5}, {-639, 893, 5}, {-649, 667, 5}, {-649, 888, 5},
    {-659, 662, 6}, {-659, 883, 6},
    // the beard's first row
    {-669, 667, 30},
};
// The rest of the beard: rows of 30 from -679 down to -819, alternately from 652 and 657.
constexpr float kBeardTop = -679, kBeardBottom = -819, kBeardStartA = 652, kBeardStartB = 657;
constexpr int kBeardRun = 30;
constexpr float kHairSpacing = 10, kRowSpacing = 10;

// The fruit schedule: on tick `at` the cursor goes to `cursor`; rows drop on the ticks strictly
// between `after` and `before` that are multiples of 10.
enum class Drop { Row, Wave, Random };
struct FruitRow {
    int at, cursor;  // at 0: no cursor setting
    int after, before;
    Drop drop;
    int step;  // cursor step after each fruit
};
constexpr FruitRow kFruitRows[] = {
    {250, 550, 250, 350, Drop::Row, 50},     {500, 1000, 500, 600, Drop::Row, -50},
    {750, 550, 750, 850, Drop::Wave, 50},    {1000, 530, 1000, 1100, Drop::Row, 50},
    {0, 0, 1250, 1350, Drop::Random, 0},     {1500, 550, 1500, 1600, Drop::Row, 50},
    {0, 0, 1750, 1850, Drop::Random, 0},     {2000, 550, 2000, 2100, Drop::Wave, 50},
};
constexpr int kFruitEvery = 10;
constexpr float kFruitY = 270, kWaveY = 250, kWaveHeight = 50, kWaveStep = 3.6f;
constexpr int kRandomLeft = 590, kRandomRight = 1030;
constexpr int kShowerTick = 2250, kShowerCount = 11;
constexpr float kShowerLeft = 530, kShowerSpacing = 50;

// Puck against the face: the top lip's box and the eyes' circles, about each part's centre.
constexpr float kLipLeft = 30, kLipUp = 10, kLipW = 60, kLipH = 40;
constexpr float kEyeRadius = 30;
constexpr int kBloodSparks = 11;

void dropFruit(MsdBonusList& list, float x, float y, int kind) { list.addLast(msdbonus::Create(x, y, kind, 1)); }

TMesh* level6bPlacedCopy(const Level6bPartLook& look) {
    if (*look.mesh == nullptr) return nullptr;
    auto* part = CopyMesh(*look.mesh);
    ScaleEntity(part, look.scale[0], look.scale[1], look.scale[2]);
    PositionEntity(part, look.at[0], look.at[1], look.at[2]);
    return part;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level6b::createent() {
    camdiv = 8;
    camz = 0;
    camzoom = 0.1f;
    if (practicemode == 1) {
        practiceusepuck = 1;
        practicepuckbehaviour = 1;
        camzoom = 0.8f;
        camzoom2d = 0.002f;
        buildBorder(kLevel6bFrame, ent1, shineent1);
        EntityShininess(shineent1, 1);
        bgmesh = CreateCube();
        ScaleEntity(bgmesh, 260, -360, 0.1f);
        EntityAlpha(bgmesh, 0.99f);
        EntityColor(bgmesh, 50, 50, 200);
        EntityFX(bgmesh, 1);
        PositionEntity(bgmesh, 800, -600, 1);
        FlipMesh(bgmesh);
        HideEntity(bgmesh);
        buildFace();
        buildHearts();
    } else {
        buildBorder(kDisc, ent1, shineent1);
        EntityShininess(shineent1, 1);
        buildRing();
        bgmesh = CreateSphere(32);
        ScaleEntity(bgmesh, 400, 400, 0);
        EntityAlpha(bgmesh, 0.99f);
        EntityFX(bgmesh, 1);
        PositionEntity(bgmesh, 800, -600, 1);
        FlipMesh(bgmesh);
        RotateEntity(bgmesh, 0, 0, 135);
        EntityColor(bgmesh, 0, 0, 0);
    }
    if (::backgrounds == 1) buildBackdrop();
    return 0;
}

void level6b::buildRing() {
    if (orbiterbordmesh == nullptr) return;
    ent2 = CopyMesh(orbiterbordmesh);
    ScaleEntity(ent2, kLevel6bRingScale, kLevel6bRingScale, kLevel6bRingScale);
    PositionEntity(ent2, 800, -600, 0);
    // The ring is scenery, not a wall: the generated ring stands 120 from the centre with a ball
    // in it, round the ship's start point and the flamer's spot; as a wall it would cage the
    // ship and stop every shot, and no wave could be won.
    EntityBlend(ent2, 3);
    EntityTexture(ent2, metaltex);
    shineent2 = CopyMesh(orbiterbordmesh);
    ScaleEntity(shineent2, kRingShineScale, kRingShineScale, kRingShineScale);
    PositionEntity(shineent2, 800, -600, -1);
    EntityShininess(shineent2, 1);
    EntityAlpha(shineent2, 0.8f);
    EntityFX(shineent2, 33);
}

void level6b::buildFace() {
    face = level6bPlacedCopy(kLevel6bFace);
    lefteye = level6bPlacedCopy(kLeftEye);
    righteye = level6bPlacedCopy(kRightEye);
    toplip = level6bPlacedCopy(kTopLip);
    bottomlip = level6bPlacedCopy(kBottomLip);
}

void level6b::buildHearts() {
    for (int i = 0; i < kHearts; ++i) {
        const auto k = static_cast<std::size_t>(i);
        TMesh* heart = bigheartmesh != nullptr ? CopyMesh(bigheartmesh) : CreateSphere(8);
        cubespeed[k] = Rnd(1, 3);
        cubez[k] = Rnd(0, 350);
        cubealpha[k] = kHeartAlpha;
        EntityAlpha(heart, kHeartAlpha);
        const float size = Rnd(5, 8);
        ScaleEntity(heart, size, size, size);
        EntityBlend(heart, 3);
        EntityColor(heart, 200, 150, 255);
        const auto x = static_cast<float>(i % 2 == 0 ? -970 + Rand(0, 120) : -1030 - Rand(0, 120));
        const auto z = static_cast<float>(Rand(0, 150));
        PositionEntity(heart, x, cubez[k], z);
        cubes[k] = heart;
    }
}

void level6b::buildBackdrop() {
    const bool challenge = practicemode == 1;
    skysphere1 = makeSkySphere(challenge ? kFaceSky1 : kFireSky1);
    skysphere2 = makeSkySphere(challenge ? kFaceSky2 : kFireSky2);
    skysphere3 = makeSkySphere(challenge ? kFaceSky3 : kFireSky3);
}

int level6b::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    stepRippleFrame(index, camtimer);
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        if (shineent2 != nullptr) EntityTexture(shineent2, cubeTex);
        if (bgmesh != nullptr) EntityAlpha(bgmesh, kLevel6bFloorAlpha - fade / kLevel6bFloorFadeDivisor);
        return 0;
    }
    stageExitPhase(*this, showWarpPoints,
                   {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {ent2, 0, 1}, {shineent2, 0.8f, -1}, {bgmesh, 0.5f, -1}},
                   nullptr, [this] {
                       if (practicemode == 1) throwHearts();
                       if (skysphere3 != nullptr) ShowEntity(skysphere3);
                   });
    return 0;
}

// When the border goes the hearts scatter through the background region, some sinking.
void level6b::throwHearts() {
    for (std::size_t k = 0; k < cubes.size(); ++k) {
        if (cubes[k] == nullptr) continue;
        const auto x = static_cast<float>(-1000 + Rand(-250, 250));
        const auto y = static_cast<float>(Rand(-250, 250));
        const auto z = static_cast<float>(Rand(50, 950));
        PositionEntity(cubes[k], x, y, z);
        cubez[k] = y;
        cubespeed[k] = Rnd(-1, 1);
    }
}

int level6b::backgrounds(float overlayfade, float bgfade, int) {
    if (practicemode == 1 && bottomlip != nullptr)
        PositionEntity(bottomlip, 800, kMouthY + kMouthSwing * sinDeg(2 * camtimer), kBottomLipZ);
    if (::backgrounds != 1) return 0;
    if (practicemode == 1) driftHearts();
    const float fade = overlayfade + bgfade;
    animateSky(skysphere1, kLevel6bSky1Motion, fade);
    animateSky(skysphere2, kLevel6bSky2Motion, fade);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel6bSky3Turn[0], kLevel6bSky3Turn[1], kLevel6bSky3Turn[2]);
    return 0;
}

void level6b::driftHearts() {
    for (std::size_t k = 0; k < cubes.size(); ++k) {
        TMesh* heart = cubes[k];
        if (heart == nullptr) continue;
        float& height = cubez[k];
        float& alpha = cubealpha[k];
        height -= kHeartRise * cubespeed[k];
        if (height > kHeartLow && alpha < kHeartAlpha) alpha += kHeartFadeIn;
        PositionEntity(heart, EntityX(heart), height, EntityZ(heart));
        if (height < kHeartLow) {
            alpha -= kHeartFadeOut;
            if (alpha <= 0) height = kHeartRestart;
        }
        EntityAlpha(heart, alpha);
    }
}

int level6b::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithSway(*this, kLevel6bSway, cam, bgcam); }

int level6b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    borderbase::camera(gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
    if (ready == 1 && bgmesh != nullptr) PositionEntity(bgmesh, 800, -600, kBackdropZ);
    return 0;
}

int level6b::checkbordercollisions(float x, float y) { return kLevel6bBulletArea.containsWorld(x, y); }

int level6b::getbonus() { return drawBonus(kBonusLevel6b, practicemode); }

int level6b::getp1(player& p1) {
    borderbase::getp1(p1);
    if (practicemode == 1 && p1.entity != nullptr) {
        if (lefteye != nullptr) PointEntity(lefteye, p1.entity);
        if (righteye != nullptr) PointEntity(righteye, p1.entity);
    }
    return 0;
}

int level6b::Free() {
    freeStageKit(*this);
    for (TMesh** part : {&skysphere1, &skysphere2, &skysphere3, &face, &lefteye, &righteye, &toplip, &bottomlip})
        freeEntityRef(*part);
    for (TMesh*& heart : cubes) freeEntityRef(heart);
    return 0;
}

void level6b::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    if (practicemode == 1) {
        out.emplace_back("haircount", haircount);
        out.emplace_back("fruitspawnpos", fruitspawnpos);
    } else {
        out.emplace_back("flamecounter", flamecounter);
    }
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level6b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    storeStageParams(*this, kLevel6bParams);
    if (practicemode == 1) return gametimer > kLevel6bChallengeEnd || haircount == 0 ? 1 : 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    if (canmove == 1 && gametimer > 0) {
        runWaveRules<level6b>(kLevel6bWave, *this, w, gametimer);
        // The bonus run ends on the bonus end tick, before its spawns.
        if (exitsunlocked > 0 && gametimer < kLevel6bParams.bonusendtime) bonusRun(w, gametimer);
    }
    // Without extra exits the bonus end ends nothing: a combo kept at the exit 2 target after
    // the deadline lets the wave go on until it drops.
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

void level6b::gateFirefly(WaveLists& w) {
    const auto& g = kLevel6bGates[static_cast<std::size_t>(Rand(0, 3))];
    spawnWithMarker(w.spawnpointlist, [&] { return firefly::Create(g[0], g[1], "grunt1", kLevel6bChaseSpeed, 0, 0); }, g[0], g[1],
                    kLevel6bMarkerTicks);
}

void level6b::ringComet(WaveLists& w) {
    const auto a = static_cast<float>(Rand(0, 359));
    const auto x = static_cast<float>(ringCoord(800, kLevel6bRing, cosDeg(a)));
    const auto y = static_cast<float>(ringCoord(600, kLevel6bRing, sinDeg(a)));
    spawnWithMarker(w.spawnpointlist, [&] { return comet::Create(x, y, "grunt1", kCometSpeed, a, 0); }, x, y, kLevel6bMarkerTicks);
}

// A flamer in the centre unless one lives or the ship stands on the centre spot.
void level6b::centreFlamer(WaveLists& w) {
    flamecounter = 0;
    for (const auto& enemy : w.enemylist)
        if (enemy->isFlamer == 1) ++flamecounter;
    if (flamecounter != 0 || kCentreSpot.containsWorld(playerx, playery) == 1) return;
    spawnWithMarker(w.spawnpointlist, [&] { return flamer::Create(800, 600, "grunt1", kFlamerSpeed, 0, kFlamerFirerate); }, 800,
                    600, kLevel6bMarkerTicks, kFlamerMarkerSize);
}

// The firefly appears at its marker on the circle of 300 + r and circles there: its Create
// takes the offset r as x.
void level6b::circlingFirefly(WaveLists& w) {
    const int r = Rand(-kOffsetReach, kOffsetReach);
    const float h = kGateHeadings[static_cast<std::size_t>(Rand(0, 3))];
    const auto px = static_cast<float>(ringCoord(800, kLevel6bRing + static_cast<float>(r), cosDeg(h)));
    const auto py = static_cast<float>(ringCoord(600, kLevel6bRing + static_cast<float>(r), sinDeg(h)));
    const auto way = static_cast<float>(Rand(0, 1));
    auto f = spawnWithMarker(w.spawnpointlist, [&] { return firefly::Create(static_cast<float>(r), py, "grunt1", kFastSpeed, h, way); },
                             px, py, kLevel6bMarkerTicks);
    f->behaviour = 2;
}

void level6b::bonusRun(WaveLists& w, int t) {
    if (t % kBonusFireflyEvery == 0) {
        const auto& g = kLevel6bGates[static_cast<std::size_t>(Rand(0, 3))];
        spawnWithMarker(w.spawnpointlist, [&] { return firefly::Create(g[0], g[1], "grunt1", kFastSpeed, 0, 0); }, g[0], g[1],
                        kBonusFireflyMarkerTicks);
    }
    if (t % kBonusCometEvery == 0) ringComet(w);
}

// ---------------------------------------------------------------------------------------------
// The challenge.

int level6b::addhair(HairList& hairlist) {
    if (practicemode != 1) return 0;
    auto run = [&hairlist](float y, float x0, int count) {
        for (int i = 0; i < count; ++i) hairlist.addLast(hair::Create(x0 + kHairSpacing * static_cast<float>(i), y));
    };
    for (const HairRun& r : kTuftAndSideburns) run(r.y, r.x, r.count);
    int row = 0;
    for (float y = kBeardTop; y >= kBeardBottom; y -= kRowSpacing, ++row)
        run(y, row % 2 == 0 ? kBeardStartA : kBeardStartB, kBeardRun);
    return 0;
}

int level6b::getpuck(puck& thepuck) {
    if (practicemode != 1 || bordershidden != 0) return 0;
    puckx = thepuck.entity != nullptr ? EntityX(thepuck.entity, 1) : thepuck.x;
    pucky = thepuck.entity != nullptr ? EntityY(thepuck.entity, 1) : -thepuck.y;
    auto hit = [](int& flag, bool touching) {
        flag = touching ? 1 : 0;
        if (touching) playSound(nick2snd, 1, 1.0f);
    };
    if (toplip != nullptr) {
        const rect lip{EntityX(toplip) - kLipLeft, -EntityY(toplip) - kLipUp, kLipW, kLipH};
        hit(addlipblood, rectOverlapsRect(thepuck.collrect, lip) == 1);
    }
    if (lefteye != nullptr)
        hit(addlefteyeblood, rectOverlapsCircle(thepuck.collrect, EntityX(lefteye), -EntityY(lefteye), kEyeRadius) == 1);
    if (righteye != nullptr)
        hit(addrighteyeblood,
            rectOverlapsCircle(thepuck.collrect, EntityX(righteye), -EntityY(righteye), kEyeRadius) == 1);
    return 0;
}

// Blood at the puck on the tick after a hit. The flags are used up here: once the puck stops
// being tested (the wave is over, or the border has gone) a last hit does not bleed for ever.
int level6b::addeffects(GlShrapList& glshriplist, FlameRingList&, ExplosionList&) {
    if (addlipblood == 0 && addlefteyeblood == 0 && addrighteyeblood == 0) return 0;
    for (int i = 0; i < kBloodSparks; ++i) {
        const auto dx = static_cast<float>(Rand(-10, 10));
        const auto dy = static_cast<float>(Rand(-10, 10));
        const auto angle = static_cast<float>(Rand(260, 280));
        const float scale = Rnd(1, 3);
        auto drop = glshrap::Create(puckx + dx, pucky + dy, angle, 1, 0, 0, scale, 0, 0.4f, 0.9f);
        drop->Alpha *= 2;
        drop->isblood = 1;
        drop->texwidth = 0.1f;
        drop->texheight = 0.1f;
        glshriplist.addLast(drop);
    }
    addlipblood = 0;
    addlefteyeblood = 0;
    addrighteyeblood = 0;
    return 0;
}

int level6b::addmsdbonuses(MsdBonusList& msdbonuslist, int t) {
    if (practicemode != 1) return 0;
    for (const FruitRow& row : kFruitRows) {
        if (row.at != 0 && t == row.at) fruitspawnpos = row.cursor;
        if (t <= row.after || t >= row.before || t % kFruitEvery != 0) continue;
        const int kind = Rand(0, 9);
        if (row.drop == Drop::Random) {
            dropFruit(msdbonuslist, static_cast<float>(Rand(kRandomLeft, kRandomRight)), kFruitY, kind);
            continue;
        }
        const float y = row.drop == Drop::Wave ? kWaveY + kWaveHeight * sinDeg(kWaveStep * static_cast<float>(t)) : kFruitY;
        dropFruit(msdbonuslist, static_cast<float>(fruitspawnpos), y, kind);
        fruitspawnpos += row.step;
    }
    if (t == kShowerTick)
        for (int i = 0; i < kShowerCount; ++i)
            dropFruit(msdbonuslist, kShowerLeft + kShowerSpacing * static_cast<float>(i), kFruitY, Rand(0, 9));
    return 0;
}

// The challenge record: the best points gained, kept in the record of level 6, variant b; the
// goal is a clean shave.
int level6b::getchallenge(int, std::int64_t scoregained, int, int, int) {
    if (practicemode != 1) return 0;
    storeBetterRecord(stageRecord(6, 1), scoregained, true, gotnewchallengescore);
    return haircount == 0 ? 1 : 0;
}
