/*
 * Gathers the level-10 helpers the stages call each tick: the blast's ring growth, the enemy
 * clean-up for the heart, the backdrop zoom, the orbiter waves, and the sky spheres and ripple
 * floor. Each helper works on state the stage passes in (lastrad, zmtm, orbiterDir, the sky array,
 * the frame index), so a stage keeps one copy of each and calls the helpers in its own order.
 */
#include "stages/level10_kit.h"

#include <algorithm>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "enemies/bigheart.h"
#include "enemies/ring_orbiters.h"
#include "engine3d/commands.h"
#include "session/effects/flamering.h"
#include "stages/borderbase.h"
#include "stages/stage_kit.h"
#include "stages/wave_script.h"

namespace {

constexpr float kWorldCentreX = 800, kWorldCentreY = -600;

constexpr float kPulseStep = 0.05f, kPulseDepth = 0.5f, kPulseFloor = 0.4f;

constexpr float kOrbiterTurn = 0.7f;
constexpr int kOrbitersPerRadius = 5;
constexpr float kOrbiterSpacing = 7;
constexpr int kLevel10KitOrbiterWarning = 1;

const std::array<SkyLook, 3> kLevel10KitSkies = {{
    {.texture = &sky1tex, .scale = 100, .alpha = 0.5f},
    {.texture = &sky1tex, .scale = 120, .alpha = 0.3f},
    {.texture = &sky1tex, .scale = 160, .alpha = 0.3f},
}};
constexpr float kLevel10KitSkyAlpha = 0.5f, kSkyYaw = 0.1f;

}  // namespace

void growBlast(int& lastrad, int timer, FlameRingList& flameringlist, float centreX, float centreY) {
    if (lastrad >= kBlastEnd) return;
    if (timer % kBlastRingEvery == 0) {
        // The ring takes the radius from before this tick's step; if timer and lastrad both start
        // at 0 and advance together, rings come at radii 0, 60, 120 and so on, and growth stops
        // after 50 ticks at 600.
        flameringlist.addLast(flamering::Create(centreX, centreY, static_cast<float>(lastrad)));
        playSound(explosionchorussnd, 1, 1.0f);
    }
    lastrad += kBlastStep;
}

void freeAllEnemies(EnemyList& enemylist) {
    for (const auto& enemy : enemylist) {
        enemy->Free();
        enemylist.remove(enemy);
    }
}

void heartArrives(EnemyList& enemylist, const std::shared_ptr<bigheart>& heart) {
    freeAllEnemies(enemylist);
    enemylist.addLast(heart);
}

bool anyEnemyWith(EnemyList& enemylist, int enemybase::*flag) {
    for (const auto& enemy : enemylist)
        if ((*enemy).*flag == 1) return true;
    return false;
}

bool stepBackdropZoom(borderbase& stage, float& zmtm, int lastrad, int levelover, float blastZoom) {
    if (stage.bordershidden == 0) {
        // Returns false and leaves camzoom alone until lastrad passes 60, which happens on its
        // sixth step (72).
        if (levelover != 0 || lastrad <= kBlastCoversCentreFrom) return false;
        stage.camzoom = blastZoom;
        return true;
    }
    zmtm += kPulseStep;
    // sinDeg takes degrees, so at 0.05 a tick one full pulse takes 7200 ticks; at zmtm 90 camzoom
    // is 0.5.
    stage.camzoom = std::max(1 - kPulseDepth * sinDeg(zmtm), kPulseFloor);
    return false;
}

void orbiterWave(SpawnList& spawnpointlist, int& orbiterDir, float playerx, float playery,
                 std::initializer_list<float> radii, float speedFactor) {
    const float d = orbiterDir == 0 ? kOrbiterTurn : -kOrbiterTurn;
    orbiterDir = orbiterDir == 0 ? 1 : 0;
    // playery is negated to turn the ship's world position into arena coordinates before its
    // bearing from the centre is taken.
    const float a0 = angleBetween(playerx, -playery, 800, 600) + 270;
    for (int k = 0; k < kOrbitersPerRadius; ++k) {
        const float a = a0 + kOrbiterSpacing * static_cast<float>(k);
        // Radii vary fastest: with two radii, the wave spawns both orbiters at one angle before
        // moving 7 degrees on.
        for (const float r : radii)
            spawnWithMarker(spawnpointlist, [&] { return orbiter10a::Create(r, 0, "grunt12", d * speedFactor, a, 0); }, 0, 0,
                            kLevel10KitOrbiterWarning, 1);
    }
}

void buildSkyTrio(SkyTrio& skies) {
    if (::backgrounds != 1) return;
    for (std::size_t i = 0; i < skies.size(); ++i) skies[i] = makeSkySphere(kLevel10KitSkies[i]);
}

void animateSkyTrio(const SkyTrio& skies, float fade) {
    for (std::size_t i = 0; i < skies.size(); ++i) {
        if (skies[i] == nullptr) continue;
        // Every sky reads alpha 0.5 from the first tick, whatever alpha it was built with; only
        // the third one fades with fade.
        EntityAlpha(skies[i], i == 2 ? kLevel10KitSkyAlpha - fade : kLevel10KitSkyAlpha);
        TurnEntity(skies[i], 0, kSkyYaw, 0);
    }
}

void freeSkyTrio(SkyTrio& skies) {
    for (TMesh*& sky : skies) freeEntityRef(sky);
}

TMesh* buildRippleFloor(float rx, float ry, float rz, float z) {
    TMesh* floor = CreateSphere(32);
    ScaleEntity(floor, rx, ry, rz);
    EntityAlpha(floor, 0.99f);
    EntityFX(floor, 1);
    PositionEntity(floor, kWorldCentreX, kWorldCentreY, z);
    FlipMesh(floor);
    EntityColor(floor, 0, 0, 255);
    RotateEntity(floor, 0, 0, 135);
    return floor;
}

void rippleFloor(TMesh* floor, int& index, float camtimer, float fade) {
    // The frame index advances even without a floor, so it stays in step with camtimer.
    stepRippleFrame(index, camtimer);
    if (floor == nullptr) return;
    EntityTexture(floor, ripplebgtex[static_cast<std::size_t>(index)]);
    // fade 0.4 gives alpha 0.3; fade 1 makes the floor invisible.
    EntityAlpha(floor, 0.5f - fade / 2);
}
