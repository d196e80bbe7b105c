// level1a: the wave's schedule (what spawns where, on which ticks, with which fields), the bonus
// stream's alternation, the challenge's bursting grunts and its record, the scene it builds and
// frees, the bullet circle, the jet sparks, and the diamond wall of the generated assets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/grunt.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/glshrap.h"
#include "stages/level1a.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "session/newgame.h"
#include "stages/stage_table.h"
#include "template_models.h"
#include "wave_probe.h"

namespace {

// An expected spawn point in arena coordinates, compared exactly with a marker's x and y.
struct Spawn {
    float x, y;
};

// Each test starts from reset stage globals, backgrounds on and the random generator seeded with
// 7, so the side the script draws repeats from run to run. Level 1 variant a's challenge record is
// saved and restored because the challenge tests overwrite it.
class Level1a : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        savedRecord = levelProfiles[0][0].misc;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[0][0].misc = savedRecord;
    }
    // A gametimer of -1 with canmove 0 is the set-up call that writes the stage's parameters; a
    // call with a wave tick runs that tick's schedule, and canmove defaults to 1 so that spawns
    // are allowed.
    int getData(int gametimer, int combo = 0, int canmove = 1) { return lists.call(gametimer, combo, canmove); }
    // The markers one call of the script at gametimer adds.
    std::vector<std::shared_ptr<enemyspawnpoint>> markersAt(int gametimer) { return lists.markersAt(gametimer); }
    // The cast does no check; the tests apply it only to markers added by level1a's script.
    static grunt& gruntOf(const enemyspawnpoint& marker) { return static_cast<grunt&>(*marker.enemy); }

    // Declared before stage, so it is constructed before the stage and destroyed after it.
    testsupport::TemplateModels templates{&bordermeshes[0], &mesh1ajet, &asteroid1mesh};
    level1a stage;
    testsupport::WaveProbe lists{stage};  // the lists the script fills
    int savedRecord = 0;
};

// createent sets camdiv to 180, and the set-up call then overwrites it with 20. That call returns
// 0, writes the titles, times and combos, and leaves levelEnemyFactor at the 3 set here.
TEST_F(Level1a, SetUpCallStoresTheParametersSpawnsNothingAndLeavesTheEnemyFactor) {
    levelEnemyFactor = 3;
    stage.createent();
    EXPECT_EQ(stage.camdiv, 180);
    EXPECT_EQ(getData(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Easy Peasy!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 150);
    EXPECT_EQ(exit3combo, 180);
    EXPECT_EQ(stage.medaltarget, 600);
    EXPECT_EQ(stage.camdiv, 20) << "the script's camdiv replaces createent's after the set-up call";
    EXPECT_FLOAT_EQ(stage.camzoom2d, 0.002f);
    EXPECT_EQ(levelEnemyFactor, 3);
    EXPECT_TRUE(lists.spawns.empty());
    stage.Free();
}

// resetStageParams zeroes levelEnemyFactor; neither the set-up call nor the call at tick 30 writes
// it.
TEST_F(Level1a, BeforeAnyStageStoresItTheEnemyFactorIsZeroAnd1aLeavesItSo) {
    resetStageParams();
    EXPECT_EQ(levelEnemyFactor, 0) << "no stage has stored one yet";
    getData(-1, 0, 0);
    getData(30);
    EXPECT_EQ(levelEnemyFactor, 0);
}

TEST_F(Level1a, TheScheduleSpawnsItsGruntsWhereAndWhenItSays) {
    // The lines: seven points 75 apart, coordinates truncated.
    const std::vector<Spawn> l1 = {{470, 600}, {523, 546}, {576, 493}, {629, 440}, {682, 387}, {735, 334}, {788, 281}};
    // Each line steps about 53.03 in x and 53.03 in y, which is 75 along the diagonal. For
    // example, 470 + 53.03 truncates to 523, and 470 + 2 × 53.03 = 576.07 truncates to 576.
    const std::vector<Spawn> l2 = {{1120, 600}, {1066, 546}, {1013, 493}, {960, 440}, {907, 387}, {854, 334}, {801, 281}};
    const std::vector<Spawn> l3 = {{470, 600}, {523, 653}, {576, 706}, {629, 759}, {682, 812}, {735, 865}, {788, 918}};
    // The fourteen markers of the double line come in this order: l3's seven first, then l2's.
    std::vector<Spawn> l3l2 = l3;
    l3l2.insert(l3l2.end(), l2.begin(), l2.end());
    // count is how many markers one call at tick adds; the zero-count rows check that the ticks
    // between groups stay quiet.
    struct Case {
        int tick;
        std::vector<Spawn> at;  // empty: the side's lead point (and wings), see sidePoints
        std::size_t count;
        int look;  // the grunt's look number: 2 "grunt1", 3 "grunt2"
        float speed;
        int behaviour, dolines;
    };
    // Rows sample the first and last tick of each group. At tick 30 there is one marker at the
    // side's lead point, and from 520 there are three, the lead and its two wings. Only the double
    // line at 2160 to 2340 turns its lines off.
    const std::vector<Case> cases = {
        {29, {}, 0, 0, 0, 0, 0},        {30, {}, 1, 2, 1.5f, 0, 1},    {480, {}, 1, 2, 1.5f, 0, 1},
        {500, {}, 0, 0, 0, 0, 0},       {520, {}, 3, 2, 1.5f, 0, 1},   {1160, {}, 3, 2, 1.5f, 0, 1},
        {1200, {}, 0, 0, 0, 0, 0},      {1250, l1, 7, 3, 1, 2, 1},     {1450, l1, 7, 3, 1, 2, 1},
        {1500, {}, 0, 0, 0, 0, 0},      {1520, l2, 7, 3, 1, 2, 1},     {1840, l3, 7, 3, 1, 2, 1},
        {2100, {}, 0, 0, 0, 0, 0},      {2160, l3l2, 14, 3, 1, 2, 0},  {2340, l3l2, 14, 3, 1, 2, 0},
        {2400, {}, 0, 0, 0, 0, 0},
    };
    // Lead, then wings, by side: top, bottom, left, right.
    const std::vector<std::vector<Spawn>> sidePoints = {{{800, 280}, {770, 310}, {830, 310}},
                                                        {{780, 910}, {750, 880}, {810, 880}},
                                                        {{480, 610}, {510, 640}, {510, 580}},
                                                        {{1100, 590}, {1070, 620}, {1070, 560}}};
    // at is chosen after markersAt, because each call of the script draws stage.side anew, and the
    // markers follow the side drawn in that same call.
    for (const Case& c : cases) {
        const auto added = markersAt(c.tick);
        ASSERT_EQ(added.size(), c.count) << "tick " << c.tick;
        // stage.side indexes the four rows, so it must lie in 0..3.
        const std::vector<Spawn>& at = c.at.empty() ? sidePoints[static_cast<std::size_t>(stage.side)] : c.at;
        for (std::size_t k = 0; k < added.size(); ++k) {
            const enemyspawnpoint& marker = *added[k];
            const grunt& g = gruntOf(marker);
            EXPECT_FLOAT_EQ(marker.x, at[k].x) << "tick " << c.tick << " #" << k;
            EXPECT_FLOAT_EQ(marker.y, at[k].y) << "tick " << c.tick << " #" << k;
            EXPECT_FLOAT_EQ(g.x, marker.x);
            EXPECT_FLOAT_EQ(g.y, marker.y);
            EXPECT_EQ(marker.length, 120);
            EXPECT_EQ(marker.dolines, c.dolines) << "tick " << c.tick;
            EXPECT_EQ(g.m, c.look) << "tick " << c.tick;
            EXPECT_FLOAT_EQ(g.speed, c.speed);
            EXPECT_FLOAT_EQ(g.Angle, 0);
            EXPECT_EQ(g.behaviour, c.behaviour);
            EXPECT_EQ(g.burst, 0) << "grunts burst only in the challenge";
            // orbitrad is checked only for the line grunts, whose behaviour is 2.
            if (c.behaviour == 2) {
                EXPECT_EQ(g.orbitrad, 10);
            }
        }
    }
    // The script hands every grunt to its marker instead of the enemy list.
    EXPECT_TRUE(lists.enemies.empty()) << "every grunt waits behind its marker";
}

// Over 200 calls, each of the four sides must come up at least once. The second half expects the
// set-up call's side to equal the first Rand(0, 3) after seeding 7.
TEST_F(Level1a, TheSideIsDrawnAnewOnEveryCall) {
    std::vector<int> sides;
    for (int tick = 1; tick <= 200; ++tick) {
        getData(tick);
        sides.push_back(stage.side);
    }
    for (int side = 0; side < 4; ++side) EXPECT_NE(std::count(sides.begin(), sides.end(), side), 0) << side;
    getData(-1, 0, 0);  // the set-up call draws too
    platform::seedRnd(7);
    const int first = platform::Rand(0, 3);
    platform::seedRnd(7);
    getData(-1, 0, 0);
    EXPECT_EQ(stage.side, first);
}

// These are the first ticks of each spawning group, called with canmove 0.
TEST_F(Level1a, NothingSpawnsWhileTheShipCannotMove) {
    for (int tick : {30, 520, 1250, 2160}) getData(tick, 0, 0);
    EXPECT_TRUE(lists.spawns.empty());
}

TEST_F(Level1a, TheBonusStreamAlternatesEdgesAndKeepsItsTurnAcrossWaves) {
    exitsunlocked = 1;
    // A lower-right point has x + y = 1730. For example, (900, 830) gives (900 - 800) + (830 -
    // 930) = 0. An upper-left point has x + y = 1070.
    auto onLowerRight = [](const enemyspawnpoint& m) { return std::abs((m.x - 800) + (m.y - 930)) < 0.01f; };
    auto onUpperLeft = [](const enemyspawnpoint& m) { return std::abs((m.x - 470) + (m.y - 600)) < 0.01f; };
    std::vector<bool> lowerRight;
    // Markers come only on multiples of 4, here 2404 to 2420, which is five markers, and they
    // alternate starting from the lower-right edge. The x bounds keep each marker on its own
    // edge's stretch.
    for (int tick = 2401; tick <= 2420; ++tick) {
        for (const auto& m : markersAt(tick)) {
            EXPECT_EQ(tick % 4, 0);
            EXPECT_EQ(m->length, 80);
            EXPECT_EQ(m->dolines, 0);
            EXPECT_FLOAT_EQ(gruntOf(*m).speed, 1.2f);
            EXPECT_EQ(gruntOf(*m).m, 2) << "\"grunt1\"";
            EXPECT_TRUE(onLowerRight(*m) || onUpperLeft(*m)) << m->x << "," << m->y;
            EXPECT_GE(m->x, onLowerRight(*m) ? 800 : 470);
            EXPECT_LE(m->x, onLowerRight(*m) ? 1118.3f : 788.3f);
            lowerRight.push_back(onLowerRight(*m));
        }
    }
    EXPECT_EQ(lowerRight, (std::vector<bool>{true, false, true, false, true}));
    // A retry rebuilds the stage but the turn goes on where it was.
    stage.createent();
    stage.Free();
    ASSERT_EQ(markersAt(2424).size(), 1u);
    EXPECT_TRUE(onUpperLeft(*lists.spawns.last()));
    EXPECT_TRUE(markersAt(3000).empty()) << "the stream stops at the bonus end";
    exitsunlocked = 0;
    EXPECT_TRUE(markersAt(2428).empty()) << "no stream without a met target";
}

// practicemode 1 runs the challenge. Each sampled tick is the first of its group, so the count is
// the groups' sizes plus the stream's single grunt.
TEST_F(Level1a, InTheChallengeEveryGruntBursts) {
    stage.practicemode = 1;
    std::size_t seen = 0;
    for (int tick : {30, 520, 1250, 1520, 1840, 2160, 2404}) {
        // The stream spawns only with exitsunlocked set, so it is set only for the tick past 2400.
        exitsunlocked = tick > 2400 ? 1 : 0;  // the stream's grunt at 2404
        for (const auto& m : markersAt(tick)) {
            EXPECT_EQ(gruntOf(*m).burst, 1) << "tick " << tick;
            ++seen;
        }
    }
    EXPECT_EQ(seen, 1u + 3 + 7 + 7 + 7 + 14 + 1);
}

// The challenge is complete when the combo is at least 2500. The record keeps the larger of the
// stored best and the combo, and a tie is not a new record. For example, a best of 0 with a combo
// of 2499 fails, yet 2499 is stored and flagged as new.
TEST_F(Level1a, TheChallengeNeedsAComboOf2500AndKeepsTheBestInLevelOnesRecord) {
    struct Case {
        int best, combo;
        int complete, stored, newRecord;
    };
    for (const Case& c : {Case{0, 2499, 0, 2499, 1}, Case{0, 2500, 1, 2500, 1}, Case{3000, 2600, 1, 3000, 0},
                          Case{2500, 2499, 0, 2500, 0}, Case{2500, 2500, 1, 2500, 0}, Case{100, 0, 0, 100, 0}}) {
        levelProfiles[0][0].misc = c.best;
        level1a cell;  // any of the three cells: all keep the record of level 1, variant a
        EXPECT_EQ(cell.getchallenge(0, 0, c.combo, 10, 0), c.complete) << c.best << " vs " << c.combo;
        EXPECT_EQ(levelProfiles[0][0].misc, c.stored) << c.best << " vs " << c.combo;
        EXPECT_EQ(cell.gotnewchallengescore, c.newRecord) << c.best << " vs " << c.combo;
    }
}

// Beyond ent1, shineent1, one more entity and the eight jets, 60 entities come with the backdrop,
// as the test without backgrounds shows. Freeing must return entity_list to its size before
// createent, and a second Free must change nothing.
TEST_F(Level1a, BuildsTheDiamondJetsAndBackdropAndFreesThemTwiceHarmlessly) {
    const auto before = TEntity::entity_list.size();
    stage.createent();
    ASSERT_NE(stage.ent1, nullptr);
    EXPECT_EQ(GetEntityType(stage.ent1), 2);
    EXPECT_FLOAT_EQ(EntityX(stage.ent1), 795);
    EXPECT_FLOAT_EQ(EntityY(stage.ent1), -610);
    EXPECT_FLOAT_EQ(EntityX(stage.shineent1), 800);
    const float corners[4][2] = {{800, -210}, {1180, -590}, {400, -609}, {787, -990}};
    for (std::size_t k = 0; k < 8; ++k) {
        ASSERT_NE(stage.jets[k], nullptr);
        EXPECT_FLOAT_EQ(EntityX(stage.jets[k]), corners[k % 4][0]);
        EXPECT_FLOAT_EQ(EntityY(stage.jets[k]), corners[k % 4][1]);
        // The first four jets, one per corner in the order of corners, are stretched 90 in z, and
        // the second four are stretched 50.
        EXPECT_FLOAT_EQ(EntityScaleZ(stage.jets[k]), k < 4 ? 90 : 50);
    }
    EXPECT_EQ(stage.rocks.size(), 30u);
    for (TMesh* tile : stage.flr) EXPECT_NE(tile, nullptr);
    EXPECT_EQ(TEntity::entity_list.size(), before + 3 + 8 + 30 + 30);
    for (int i = 0; i < 50; ++i) stage.backgrounds(0, 0, 0);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
    EXPECT_EQ(stage.rocks.size(), 0u);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

// With backgrounds 0 neither rocks nor floor tiles are built, and the backdrop update is still
// called with none present.
TEST_F(Level1a, WithoutBackgroundsTheArenaStandsAlone) {
    backgrounds = 0;
    const auto before = TEntity::entity_list.size();
    stage.createent();
    EXPECT_EQ(stage.rocks.size(), 0u);
    EXPECT_EQ(stage.flr[0], nullptr);
    EXPECT_EQ(TEntity::entity_list.size(), before + 3 + 8);
    stage.backgrounds(0, 0, 0);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

// Each call adds one spark per corner four times over, cycling through the corners in the order
// listed, with zmod in [15, 30). Once bordershidden is set, a call adds none.
TEST_F(Level1a, EachCornerShedsFourSparksATickUntilTheBorderGoes) {
    GlShrapList sparks;
    FlameRingList rings;
    ExplosionList explosions;
    stage.addeffects(sparks, rings, explosions);
    ASSERT_EQ(sparks.count(), 16u);
    const float corners[4][2] = {{800, -210}, {1180, -590}, {400, -609}, {787, -990}};
    std::size_t i = 0;
    for (const auto& spark : sparks) {
        EXPECT_FLOAT_EQ(spark->x, corners[i % 4][0]);
        EXPECT_FLOAT_EQ(spark->y, corners[i % 4][1]);
        EXPECT_EQ(spark->grow, 1);
        EXPECT_GE(spark->zmod, 15);
        EXPECT_LT(spark->zmod, 30);
        ++i;
    }
    stage.bordershidden = 1;
    stage.addeffects(sparks, rings, explosions);
    EXPECT_EQ(sparks.count(), 16u);
}

// With bordershidden already set, a single Update hides all eight jets.
TEST_F(Level1a, JetsHideWithTheBorder) {
    stage.createent();
    stage.bordershidden = 1;
    stage.Update(nullptr, 3000, 0, 1);
    for (TMesh* jet : stage.jets) EXPECT_EQ(jet->Hidden(), 1);
    stage.Free();
}

// The exit phase fades the border out; the jets burn on until the tick the border hides and the
// exits appear, and go on that very tick.
TEST_F(Level1a, TheJetsGoOnTheTickTheExitsAppear) {
    // Gives the exit phase bordermeshes[2] as a template for the whole test, so stage.warp can be
    // created.
    testsupport::ExtraTemplates exitArea{{&bordermeshes[2]}};
    stage.createent();
    int calls = 0;
    // The cap of 100 calls ends the loop if the warp never comes. The jets are checked before each
    // Update, so any call before the exit must leave them shown.
    for (; calls < 100 && stage.warp == nullptr; ++calls) {
        for (TMesh* jet : stage.jets) ASSERT_EQ(jet->Hidden(), 0) << "exit tick " << calls;
        stage.Update(nullptr, 3000, 0, 1);
    }
    ASSERT_NE(stage.warp, nullptr);
    EXPECT_EQ(stage.bordershidden, 1);
    EXPECT_EQ(calls, 20) << "the border fades from 1 by 0.05 a tick (in floats, below 0 on the 20th)";
    for (TMesh* jet : stage.jets) EXPECT_EQ(jet->Hidden(), 1);
    stage.Free();
}

TEST_F(Level1a, EnemyBulletsLiveInsideTheCircleOfRadius400) {
    struct Case {
        float x, y;
        int inside;
    };
    // The circle is centred on (800, -600) and its edge is exclusive. At 1199 the distance is 399,
    // inside; at 1200 it is exactly 400, outside. For (1100, -900) the distance is √(300² + 300²)
    // ≈ 424, outside.
    for (const Case& c : {Case{800, -600, 1}, Case{800, 600, 0}, Case{1199, -600, 1}, Case{1200, -600, 0},
                          Case{800, -1001, 0}, Case{1100, -900, 0}}) {
        EXPECT_EQ(stage.checkbordercollisions(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

TEST(Level1aArena, TheDiamondWallKeepsTheShipInsideTheBulletCircle) {
    // The generated wall: where it meets the ship (z 0) its inner side is a diamond whose
    // corners, scaled 100 round (795, -610), stay inside the circle of radius 400 round the
    // arena centre, so the ship's own bullets and the enemies' never vanish in front of it.
    const std::string file = std::string(BLORPTIDE_BUILD_DIR) + "/res/" + borderMeshFile(0);
    TMesh* wall = LoadMesh(file);
    ASSERT_NE(wall, nullptr) << file;
    float inner = 1e9f;  // smallest |x| + |y|: the diamond's inner side
    for (int s = 1; s <= CountSurfaces(wall); ++s) {
        TSurface* surface = GetSurface(wall, s);
        for (int v = 0; v < CountVertices(surface); ++v) {
            // Only vertices in the plane z = 0, where the ship flies, form the diamond that is
            // measured.
            if (std::abs(VertexZ(surface, v)) > 0.01f) continue;
            inner = std::min(inner, std::abs(VertexX(surface, v)) + std::abs(VertexY(surface, v)));
        }
    }
    EXPECT_NEAR(inner * 100, 385, 3);
    for (const auto& corner : {std::array<float, 2>{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
        // The corners fall near (795, -225), (1180, -610), (795, -995) and (410, -610). The bottom
        // one lies closest to the rim: √(5² + 385²) ≈ 395 < 400.
        const float x = 795 + corner[0] * inner * 100, y = -610 + corner[1] * inner * 100;
        EXPECT_LT(std::hypot(x - 800, y + 600), 400) << corner[0] << "," << corner[1];
    }
    FreeEntity(wall);
}

TEST(Level1aArena, TheJetsBurnFromTheirBaseTowardsThePlayCamera) {
    // Placed at z -5 and stretched 90 in z, a jet's flame rises out of the arena (towards -z,
    // where the play camera stands) from a base at the corner.
    const std::string file = std::string(BLORPTIDE_BUILD_DIR) + "/res/models/1ajet.b3d";
    TMesh* jet = LoadMesh(file);
    ASSERT_NE(jet, nullptr) << file;
    float nearest = 1e9f, farthest = -1e9f;
    for (int s = 1; s <= CountSurfaces(jet); ++s) {
        TSurface* surface = GetSurface(jet, s);
        for (int v = 0; v < CountVertices(surface); ++v) {
            // Scaled 90 in z and placed at z -5, the tip at -1 lands near z -95, and the base
            // stays below about z 17.5.
            nearest = std::min(nearest, VertexZ(surface, v));
            farthest = std::max(farthest, VertexZ(surface, v));
        }
    }
    EXPECT_NEAR(nearest, -1, 0.01f) << "the tip";
    EXPECT_LT(farthest, 0.25f) << "the base";
    FreeEntity(jet);
}

TEST(Level1aSession, LevelOnesThreeCellsAreSeparateStagesAndTheFirstGruntComesBehindAMarker) {
    // Each call of makeStageForCell builds a fresh stage object, so two calls never return the
    // same pointer.
    for (int column = 0; column < 3; ++column) EXPECT_STREQ(makeStageForCell(0, column)->className(), "level1a");
    EXPECT_NE(makeStageForCell(0, 1), makeStageForCell(0, 1));

    // A headless session over level 1, variant 0, with the real stages loading their assets from
    // the build's res folder.
    auto s = testsupport::HeadlessSession::withRealStages(1, 0, BLORPTIDE_BUILD_DIR "/res");
    newgame& g = s->game();
    auto& stage = static_cast<level1a&>(*g.currentStage());
    s->tickUntilWave();
    while (g.gametimer < 29) s->tick();
    // No marker may exist before wave tick 30.
    EXPECT_EQ(g.spawnpointlist.count(), 0u);
    s->tick();
    ASSERT_EQ(g.gametimer, 30);
    ASSERT_EQ(g.spawnpointlist.count(), 1u) << "the first marker at wave tick 30";
    const enemyspawnpoint& marker = **g.spawnpointlist.begin();
    const float leads[4][2] = {{800, 280}, {780, 910}, {480, 610}, {1100, 590}};
    // The lead points are the same as the lead points of the schedule test's sidePoints.
    EXPECT_FLOAT_EQ(marker.x, leads[stage.side][0]);
    EXPECT_FLOAT_EQ(marker.y, leads[stage.side][1]);
    const auto gruntsIn = [&g] {
        int n = 0;
        for (const auto& e : g.enemylist) n += std::string(e->className()) == "grunt" ? 1 : 0;
        return n;
    };
    // The session counts markers down after the script on every tick, the first one too: the
    // marker's 120th count falls on wave tick 149.
    while (g.gametimer < 148) s->tick();
    EXPECT_EQ(gruntsIn(), 0) << "the grunt waits out its marker";
    s->tick();
    EXPECT_EQ(gruntsIn(), 1);
}

}  // namespace
