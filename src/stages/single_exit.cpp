/*
 * Runs the end of a single-exit stage. On the first call with showWarpPoints 1, singleExitPhase
 * creates the warppoint and the eight rings and sets bordershidden to 1. Every later call then
 * updates the exit, turns the rings and fades them in. The unlockExitsByCombo helpers recompute
 * exitsunlocked from the live combo each call, and bossAlive scans the enemy list for a boss.
 */
#include "stages/single_exit.h"

#include <algorithm>

#include "app/game_textures.h"
#include "enemies/enemybase.h"
#include "engine3d/commands.h"
#include "session/effects/warppoint.h"
#include "stages/borderbase.h"
#include "stages/stage_params.h"

namespace {

constexpr float kSingleExitRingCullRadius = 800;  // the rings stand far from the centre: never culled
constexpr int kSingleExitRingGrey = 150;
constexpr float kSingleExitRingTurnStep = 0.1f;
constexpr float kExitFadeStep = 0.1f;

// Any ring that already exists is freed before it is recreated, so calling this twice does not
// leave the old sprite behind.
void makeRings(borderbase& stage, SingleExitPlace place) {
    for (std::size_t i = 0; i < stage.rings.size(); ++i) {
        TSprite*& ring = stage.rings[i];
        if (ring != nullptr) FreeEntity(ring);
        ring = CreateSprite();
        EntityTexture(ring, exitringtex);
        EntityBlend(ring, 3);
        // Sizes grow with the square of i: ring 0 is 10, ring 1 is 20 and ring 7 is 500.
        const auto size = static_cast<float>(10 * i * i + 10);
        ScaleSprite(ring, size, size);
        // Arena y is negated to give the world position.
        PositionEntity(ring, place.x, -place.y, 0);
        EntityAlpha(ring, 0);
        EntityColor(ring, kSingleExitRingGrey, kSingleExitRingGrey, kSingleExitRingGrey);
        MeshCullRadius(ring, kSingleExitRingCullRadius);
    }
}

void turnRings(borderbase& stage) {
    for (std::size_t i = 0; i < stage.rings.size(); ++i) {
        TSprite* ring = stage.rings[i];
        if (ring == nullptr) continue;
        const auto index = static_cast<float>(i);
        // Each outer ring is 0.1 fainter than the one inside it; at exitalpha 1, ring 7 shows at
        // 0.3.
        EntityAlpha(ring, stage.exitalpha - index / 10);
        // Even rings turn one way and odd rings the other, with outer rings turning faster.
        RotateSprite(ring, i % 2 == 0 ? index * stage.ringangle : index * -stage.ringangle);
    }
}

}  // namespace

int singleExitPhase(borderbase& stage, std::shared_ptr<warppoint>& exit, SingleExitPlace place, int showWarpPoints) {
    // Setting bordershidden right after makes this block run only once, even though showWarpPoints
    // stays 1.
    if (showWarpPoints == 1 && stage.bordershidden == 0) {
        exit = warppoint::Create(place.x, place.y, 255, 0, 0, 1);
        exit->createent();
        stage.bordershidden = 1;
        makeRings(stage, place);
    }
    // Stages whose border was hidden some other way (a value other than 1) skip the exit update
    // entirely.
    if (stage.bordershidden != 1) return 0;
    if (exit) exit->Update();
    stage.ringangle += kSingleExitRingTurnStep;
    stage.exitalpha = std::min(stage.exitalpha + kExitFadeStep, 1.0f);
    turnRings(stage);
    return 1;
}

void unlockExitsByCombo(int combo, int target2, int target3, ComboTest test) {
    const auto meets = [&](int target) { return test == ComboTest::Exceeds ? combo > target : combo >= target; };
    // With targets 500 and 700, a combo of 700 gives 2 under Reaches but 1 under Exceeds.
    exitsunlocked = meets(target3) ? 2 : meets(target2) ? 1 : 0;
}

void unlockExitsByCombo(int combo, ComboTest test) { unlockExitsByCombo(combo, exit2combo, exit3combo, test); }

bool bossAlive(EnemyList& enemylist) {
    for (const auto& enemy : enemylist)
        if (enemy->isboss == 1) return true;
    return false;
}
