// The stage-target kernel: whole and exact energies under shots of each damage, the first live
// target taking a shot and dead ones letting it through, targets that let shots pass, the death
// rules, the close-range drain (first only or all, circles and boxes), flashes, explosions and
// the restore.
#include "stages/stage_targets.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// This makes a 4 × 4 shot box centred on (x, y).
rect boxAt(float x, float y) { return rect::Create(x - 2, y - 2, 4, 4); }

struct ShotCase {
    float energy;
    float damage;
    // With whole energy, each shot keeps the integer part of energy minus damage. At 0.5 damage,
    // 60 becomes 59, so it still takes 60 shots. At 2 damage, 75 runs 73, ..., 1, -1, which takes
    // 38 shots.
    int hits;  // shots until the target is destroyed
};

class WholeEnergyShots : public ::testing::TestWithParam<ShotCase> {};

TEST_P(WholeEnergyShots, TakeTheIntegerPartOfEachSubtraction) {
    const ShotCase c = GetParam();
    const std::array<StageTargetRow, 1> rows = {StageTargetRow{.x = 400, .y = 300, .radius = 50, .energy = c.energy}};
    int energy = static_cast<int>(c.energy), flash = 0, dead = 0, ex = 0;
    const std::array<StageTargetCell, 1> cells = {
        StageTargetCell{.wholeEnergy = &energy, .flash = &flash, .dead = &dead, .ex = &ex}};
    int shots = 0;
    while (dead == 0 && shots < 1000) {
        // Each hit on a live target spends the shot and raises the flash. The flash is cleared
        // each loop, so every hit must raise it again.
        EXPECT_EQ(shootTargets(rows, cells, boxAt(420, 300), c.damage).spent, 1);
        EXPECT_EQ(flash, 1);
        flash = 0;
        ++shots;
    }
    EXPECT_EQ(shots, c.hits);
    // The explosion flag is raised once, on the killing shot.
    EXPECT_EQ(ex, 1);
    // Once dead the target lets shots through.
    EXPECT_EQ(shootTargets(rows, cells, boxAt(420, 300), c.damage).spent, 0);
}

// Plain shots (1), split shots (0.5) and laser shots (2) on 60, 75 and 300 energy.
INSTANTIATE_TEST_SUITE_P(Damages, WholeEnergyShots,
                         ::testing::Values(ShotCase{60, 1, 60}, ShotCase{60, 0.5f, 60}, ShotCase{60, 2, 30},
                                           ShotCase{75, 1, 75}, ShotCase{75, 2, 38}, ShotCase{300, 2, 150}));

// Two circles of radius 50 at (100, 100) and (150, 100) overlap, and the third at (800, 800) is
// out of reach. cells() points at these arrays, so a Trio must outlive the cells taken from it.
struct Trio {
    std::array<StageTargetRow, 3> rows = {StageTargetRow{.x = 100, .y = 100, .radius = 50},
                                          StageTargetRow{.x = 150, .y = 100, .radius = 50},
                                          StageTargetRow{.x = 800, .y = 800, .radius = 50}};
    std::array<int, 3> energy = {60, 60, 60}, flash{}, dead{}, ex{};
    std::array<StageTargetCell, 3> cells() {
        std::array<StageTargetCell, 3> out{};
        for (std::size_t i = 0; i < 3; ++i) out[i] = {.wholeEnergy = &energy[i], .flash = &flash[i], .dead = &dead[i], .ex = &ex[i]};
        return out;
    }
};

TEST(StageTargets, TheFirstLiveTargetInOrderTakesTheShotAndDeadOnesLetItThrough) {
    Trio t;
    // The shot box overlaps the first two circles: only the first is hit.
    auto cells = t.cells();
    // A box at (125, 100) overlaps both near circles. Only the first in row order loses energy,
    // dropping from 60 to 59.
    auto hit = shootTargets(t.rows, cells, boxAt(125, 100), 1);
    EXPECT_EQ(hit.hits, 1u);
    EXPECT_EQ(t.energy[0], 59);
    EXPECT_EQ(t.energy[1], 60);
    t.dead[0] = 1;
    hit = shootTargets(t.rows, cells, boxAt(125, 100), 1);
    EXPECT_EQ(hit.hits, 2u);
    EXPECT_EQ(hit.spent, 1);
    EXPECT_EQ(t.energy[1], 59);
    EXPECT_EQ(shootTargets(t.rows, cells, boxAt(500, 500), 1).spent, 0);
    EXPECT_EQ(targetsGone(t.rows, cells), 1);
}

TEST(StageTargets, TargetsThatLetShotsPassAreAllHitAndTheShotIsNotSpent) {
    Trio t;
    // With spendsShot false, every overlapped target takes the damage and the shot continues.
    for (auto& row : t.rows) row.spendsShot = false;
    auto cells = t.cells();
    const auto hit = shootTargets(t.rows, cells, boxAt(125, 100), 1);
    EXPECT_EQ(hit.hits, 3u);
    EXPECT_EQ(hit.spent, 0);
    EXPECT_EQ(t.energy[0], 59);
    EXPECT_EQ(t.energy[1], 59);
}

// AtZero is the default, so energy 1 hit by 1 dies. BelowZero with exact energy goes 1 → 0.5 → 0,
// still standing at 0, and dies at -0.5. Never lets energy fall to -2 after three hits, and the
// target still counts as live.
TEST(StageTargets, DeathRulesDecideWhetherZeroStillStands) {
    const StageTargetRow atZero{.x = 0, .y = 0, .boxW = 40, .boxH = 40, .energy = 1};
    StageTargetRow belowZero = atZero;
    belowZero.death = TargetDeath::BelowZero;
    belowZero.kind = TargetEnergy::Exact;
    StageTargetRow never = atZero;
    never.death = TargetDeath::Never;

    int whole = 1, dead = 0;
    EXPECT_EQ(damageTarget(atZero, {.wholeEnergy = &whole, .dead = &dead}, 1), 1);
    EXPECT_EQ(dead, 1);

    float exact = 1;
    int exactDead = 0;
    const StageTargetCell exactCell{.exactEnergy = &exact, .dead = &exactDead};
    EXPECT_EQ(damageTarget(belowZero, exactCell, 0.5f), 0);
    EXPECT_FLOAT_EQ(exact, 0.5f);
    EXPECT_EQ(damageTarget(belowZero, exactCell, 0.5f), 0);
    EXPECT_EQ(targetLive(belowZero, exactCell), 1);  // exactly 0 still stands
    EXPECT_EQ(damageTarget(belowZero, exactCell, 0.5f), 1);
    EXPECT_EQ(exactDead, 1);

    int core = 1;
    const StageTargetCell coreCell{.wholeEnergy = &core};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(damageTarget(never, coreCell, 1), 0);
    EXPECT_EQ(core, -2);
    EXPECT_EQ(targetLive(never, coreCell), 1);
}

TEST(StageTargets, CloseRangeDrainsTheFirstTargetInReachOrAllOfThem) {
    Trio t;
    auto cells = t.cells();
    // The ship's circle of 120 at (125, 220) reaches both near circles (distance < 170).
    EXPECT_EQ(drainTargets(t.rows, cells, 125, 220), 1);
    EXPECT_EQ(t.energy[0], 55);
    EXPECT_EQ(t.energy[1], 60);
    EXPECT_EQ(drainTargets(t.rows, cells, 125, 220, {.reach = 120, .firstOnly = false}), 1);
    EXPECT_EQ(t.energy[0], 50);
    EXPECT_EQ(t.energy[1], 55);
    EXPECT_EQ(drainTargets(t.rows, cells, 500, 500), 0);
    // Twelve ticks of the attack destroy a full battery.
    int ticks = 1;
    while (t.dead[1] == 0 && ticks < 100) {
        drainTargets(t.rows, cells, 150, 220, {.reach = 120, .firstOnly = false});
        ++ticks;
    }
    // Target 1 had already been drained from 60 to 55. Eleven more calls of 5 bring it to 0, and
    // the loop count, starting at 1, ends at 12.
    EXPECT_EQ(ticks, 12);
}

TEST(StageTargets, BoxTargetsTestShotsAndTheCloseRangeCircleAgainstTheirBox) {
    const std::array<StageTargetRow, 1> rows = {
        StageTargetRow{.x = 400, .y = 400, .boxW = 40, .boxH = 40, .energy = 50, .kind = TargetEnergy::Exact}};
    float energy = 50;
    const std::array<StageTargetCell, 1> cells = {StageTargetCell{.exactEnergy = &energy}};
    // The box's edge is at x = 420. The shot box at 423 spans 421..425 and misses. The one at 421
    // spans 419..423 and overlaps, taking 0.5 exact energy.
    EXPECT_EQ(shootTargets(rows, cells, boxAt(423, 400), 0.5f).hits, 0u);  // just outside the box
    EXPECT_EQ(shootTargets(rows, cells, boxAt(421, 400), 0.5f).hits, 1u);
    EXPECT_FLOAT_EQ(energy, 49.5f);
    // Against a box target, the ship's reach of 120 is measured to the box edge at y = 420: 539 is
    // 119 away and drains, while 541 is 121 away and does not.
    EXPECT_EQ(drainTargets(rows, cells, 400, 539), 1);  // box edge at 420, reach 120
    EXPECT_EQ(drainTargets(rows, cells, 400, 541), 0);
}

TEST(StageTargets, FlashLastsOneTakeExplosionsComeOnceAndRestoreClearsEverything) {
    Trio t;
    auto cells = t.cells();
    t.energy[0] = 1;
    shootTargets(t.rows, cells, boxAt(100, 100), 1);
    // Taking the flash clears it, so a second take returns 0. Explosions behave the same way.
    EXPECT_EQ(takeTargetFlash(cells[0]), 1);
    EXPECT_EQ(takeTargetFlash(cells[0]), 0);
    EXPECT_EQ(takeTargetExplosion(cells[0]), 1);
    EXPECT_EQ(takeTargetExplosion(cells[0]), 0);
    // restoreTarget brings the energy back to 60 and clears the dead flag, so the target is live
    // again.
    restoreTarget(t.rows[0], cells[0]);
    EXPECT_EQ(t.energy[0], 60);
    EXPECT_EQ(t.dead[0], 0);
    EXPECT_EQ(targetLive(t.rows[0], cells[0]), 1);
}

}  // namespace
