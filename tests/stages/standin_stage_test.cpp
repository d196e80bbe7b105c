// The stand-in stage and the stage table: an arena inside its bullet circle, a
// script that stores the parameters, spawns nothing and ends the wave at tick 600, and a
// table of 46 independent objects.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "app/settings.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "stage_templates.h"
#include "stages/stage_params.h"
#include "stages/stage_table.h"
#include "stages/standin_stage.h"

namespace {

// These are the four lists GetData fills. They are kept together so each test can check that none
// of them grows.
struct WaveLists {
    SpawnList spawns;
    EnemyList enemies;
    TextList texts;
    GlBulletList glbullets;
};

class StandIn : public ::testing::Test {
protected:
    // The stage parameters and the global `backgrounds` are shared with other stages. They are
    // reset on both sides of every test.
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
    }
    int getData(int canmove, int gametimer) {
        return stage.GetData(canmove, gametimer, lists.spawns, lists.enemies, lists.texts, 0, lists.glbullets);
    }
    testsupport::StageTemplates world;
    StandInStage stage;
    WaveLists lists;
};

TEST_F(StandIn, SetUpCallStoresTheParametersAndSpawnsNothing) {
    levelEnemyFactor = 0;  // left alone: the last stage that stored it keeps it
    // Setting exitsunlocked beforehand shows the set-up call does not reset it.
    exitsunlocked = 1;
    // A gametimer of -1 is the set-up call. It returns 0 and stores the wave's timings and camera
    // values instead of running a tick.
    EXPECT_EQ(getData(0, -1), 0);
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(midwavetime, 1200);
    EXPECT_EQ(exit2combo, 150);
    EXPECT_EQ(exit3combo, 180);
    EXPECT_FLOAT_EQ(camspeed, 0.25f);
    EXPECT_EQ(leveltitle, "Stand-in");
    EXPECT_EQ(stage.medaltarget, 600);
    EXPECT_EQ(stage.camdiv, 20);
    EXPECT_EQ(stage.camzoom, 1);
    EXPECT_EQ(levelEnemyFactor, 0);
    EXPECT_EQ(exitsunlocked, 1);
    EXPECT_TRUE(lists.spawns.empty());
    EXPECT_TRUE(lists.enemies.empty());
    EXPECT_TRUE(lists.texts.empty());
}

// The wave ends from tick 600 on, but only while canmove is 1. With canmove 0 at tick 700 it still
// reports 0, and tick 0 reports 0.
TEST_F(StandIn, EndsItsWaveFromTick600On) {
    struct Case {
        int canmove, gametimer, over;
    };
    for (const Case& c : {Case{1, 1, 0}, Case{1, 599, 0}, Case{1, 600, 1}, Case{1, 601, 1}, Case{1, 5000, 1},
                          Case{0, 700, 0}, Case{1, 0, 0}}) {
        EXPECT_EQ(getData(c.canmove, c.gametimer), c.over) << c.canmove << " at " << c.gametimer;
    }
    EXPECT_TRUE(lists.enemies.empty());
}

TEST_F(StandIn, BuildsItsArenaAndFreesItTwiceHarmlessly) {
    const auto before = TEntity::entity_list.size();
    // createent builds the arena entity, of type 2, at world (800, -600) scaled by 100, along with
    // its shine, backdrop plane and sky.
    stage.createent();
    ASSERT_NE(stage.ent1, nullptr);
    EXPECT_EQ(GetEntityType(stage.ent1), 2);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.ent1), 100);
    EXPECT_FLOAT_EQ(EntityX(stage.ent1), 800);
    EXPECT_FLOAT_EQ(EntityY(stage.ent1), -600);
    EXPECT_NE(stage.shineent1, nullptr);
    EXPECT_NE(stage.bgmesh, nullptr);
    EXPECT_NE(stage.skysphere1, nullptr);
    // Free releases every entity createent made and nulls the pointers. That is why the second
    // Free changes nothing and the entity count returns to its earlier value.
    stage.Free();
    EXPECT_EQ(stage.ent1, nullptr);
    EXPECT_EQ(stage.skysphere1, nullptr);
    EXPECT_EQ(TEntity::entity_list.size(), before);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

TEST_F(StandIn, WithoutBackgroundsThereIsNoSky) {
    backgrounds = 0;
    stage.createent();
    EXPECT_EQ(stage.skysphere1, nullptr);
    // backgrounds() and Free must both run while skysphere1 is null.
    stage.backgrounds(0, 0, 0);
    stage.Free();
}

// The stage checks world coordinates with y negative, which is why (800, 600) falls outside.
// (1199, -600) and (400.5, -600) are inside, while (800, -1001) and (1100, -900), about 424 from
// the centre, are outside.
TEST_F(StandIn, BulletsGetWorldCoordinatesAndStayInsideTheCircle) {
    struct Case {
        float x, y;
        int inside;
    };
    for (const Case& c : {Case{800, -600, 1}, Case{800, 600, 0}, Case{1199, -600, 1}, Case{800, -1001, 0},
                          Case{400.5f, -600, 1}, Case{1100, -900, 0}}) {
        EXPECT_EQ(stage.checkbordercollisions(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

// The class of each cell whose stage is built; the stand-in fills the others.
std::string builtClassOf(int row, int column) {
    // Row 0 returns level1a for every column, before the map is consulted.
    if (row == 0) return "level1a";
    const std::map<std::pair<int, int>, std::string> built = {
        {{1, 0}, "level2a"}, {{1, 1}, "level2b"}, {{1, 2}, "level2c"}, {{2, 0}, "level3a"}, {{2, 1}, "level3b"}, {{2, 2}, "level3c"}, {{3, 0}, "level4a"}, {{3, 1}, "level4b"}, {{3, 2}, "level4c"}, {{4, 0}, "level5a"}, {{4, 1}, "level5b"}, {{4, 2}, "level5c"}, {{5, 0}, "level6a"}, {{5, 1}, "level6b"}, {{5, 2}, "level6c"}, {{6, 0}, "level7a"}, {{6, 1}, "level7b"}, {{6, 2}, "level7c"}, {{7, 0}, "level8a"}, {{7, 1}, "level8b"}, {{7, 2}, "level8c"}, {{8, 0}, "level9a"}, {{8, 1}, "level9b"}, {{8, 2}, "level9c"}, {{9, 0}, "level10a"}, {{9, 1}, "level10b"}, {{9, 2}, "level10c"}, {{10, 0}, "level11a"}, {{10, 1}, "level11b"}, {{10, 2}, "level11c"}, {{11, 0}, "level12a"}, {{11, 1}, "level12b"}, {{11, 2}, "level12c"}, {{12, 0}, "level13a"}, {{12, 1}, "level13b"}, {{12, 2}, "level13c"}, {{13, 0}, "level14a"}, {{13, 1}, "level14b"}, {{13, 2}, "level14c"}, {{14, 0}, "level15a"}, {{14, 1}, "level15b"}, {{14, 2}, "level15c"}, {{15, 0}, "tutoriallevel"}};
    const auto it = built.find({row, column});
    return it != built.end() ? it->second : "standin";
}

TEST(StageTable, FillsRowsZeroToFifteenAndLeavesTheRestEmpty) {
    // Level 1's three cells and the cells below hold their classes; the rest the stand-in.
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto stage = makeStageForCell(row, column);
            // The filled cells are the 45 cells of rows 0..14 plus the tutorial cell, 46 in all.
            const bool filled = row < 15 || (row == 15 && column == 0);  // row 15: the tutorial
            EXPECT_EQ(stage != nullptr, filled) << row << "," << column;
            if (stage) {
                EXPECT_EQ(stage->className(), builtClassOf(row, column)) << row << "," << column;
            }
        }
    }
    EXPECT_EQ(makeStageForCell(-1, 0), nullptr);
    EXPECT_EQ(makeStageForCell(0, 3), nullptr);
    EXPECT_EQ(makeStageForCell(20, 0), nullptr);
}

TEST(StageTable, MakesFortySixObjectsAndLevelOnesThreeDoNotShareState) {
    std::vector<std::shared_ptr<borderbase>> all;
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 3; ++column)
            if (auto stage = makeStageForCell(row, column)) all.push_back(stage);
    EXPECT_EQ(all.size(), 46u);
    std::set<borderbase*> distinct;
    for (auto& s : all) distinct.insert(s.get());
    EXPECT_EQ(distinct.size(), 46u);

    // The loops run row by row, so all[0..2] are row 0's three objects. Changing the first must
    // leave the second's ready at 0 and the third's camstartrad at 1000.
    all[0]->ready = 1;
    all[0]->camstartrad = 5;
    EXPECT_EQ(all[1]->ready, 0);
    EXPECT_EQ(all[2]->camstartrad, 1000);
}

}  // namespace
