/*
 * Builds the map scene over records the test sets up (stage profiles, achievement flags, score
 * tables) and checks what the scene holds. Each test calls MenuTest::build only after preparing
 * the records, since createent reads them. Several tests then release the scene with freeall and
 * build it again with rebuildScene, to show that the pair keeps the entity count, the marker
 * geometry and the score figures consistent. The parameterised suite keeps a second connection
 * holding the database lock while the scene is rebuilt and a run is saved, then releases it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "app/kept_writes.h"
#include "app/kept_writes_notice.h"
#include "app/level_data.h"
#include "app/score_tables.h"
#include "app/settings_store.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "menu_fixture.h"
#include "platform/database.h"

namespace {

class MapScene : public MenuTest {};

// All entities live in the global TEntity::entity_list, so its size measures what a build adds and
// what freeall removes.
std::size_t entityCount() { return TEntity::entity_list.size(); }

TEST_F(MapScene, FreeallThenCreateentLeavesTheSameEntityCount) {
    visitUpTo(3);
    levelProfiles[1][1].exits = 3;
    levelProfiles[1][2].medal = 1;
    achievementFlags[12] = 1;
    achievementFlags[18] = 1;
    // Taken before build, so freeall must remove every entity the scene added and nothing the
    // fixture made.
    const std::size_t before = entityCount();
    newmenu& m = build();
    const std::size_t first = entityCount();
    for (int round = 0; round < 3; ++round) {
        m.freeall();
        EXPECT_EQ(entityCount(), before) << "nothing of the scene is left";
        m.rebuildScene();
        EXPECT_EQ(entityCount(), first);
    }
    // After the loop's last rebuild, freeall returns 0 on the built scene and again on the
    // released one.
    EXPECT_EQ(m.freeall(), 0);
    EXPECT_EQ(m.freeall(), 0) << "a released scene frees nothing more";
}

TEST_F(MapScene, TheVisitedCountPrintedMatchesTheRecords) {
    struct Case {
        int last;  // visited up to this level index, −1 none
        const char* printed;
        int unlocked;
    };
    // Level 0 has one stage and later levels three, so the printed count is 1 + 3·last: last 4
    // gives 13 and last 14 gives 43, which is also the case that unlocks expert mode.
    for (const Case& c : {Case{-1, "0\n", 0}, Case{0, "1\n", 0}, Case{4, "13\n", 0}, Case{14, "43\n", 1}}) {
        // visitUpTo only sets flags, so without this reset a case would inherit the visits of the
        // one before.
        resetLevelProfiles();
        if (c.last >= 0) visitUpTo(c.last);
        // build prints the visited count on stdout, so capture starts before it.
        testing::internal::CaptureStdout();
        newmenu& m = build();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_EQ(m.expertmodeunlocked, c.unlocked);
        EXPECT_EQ(m.levelIcons[54] != nullptr, c.unlocked == 1) << "the expert switch comes with the unlock";
        EXPECT_EQ(m.startmesh != nullptr, c.last < 0) << "the start marker shows until 1a is visited";
        if (c.last >= 0) {
            EXPECT_EQ(m.furthestlevel, c.last);
        }
        // Releases this case's scene before the next build replaces the menu.
        m.freeall();
    }
}

TEST_F(MapScene, EveryStageSlotHoldsAQuestionMarkWhileNothingIsVisited) {
    newmenu& m = build();
    // With nothing visited, slots 42 and 44 stay empty. Up to level 13 a stage's slot is 1 +
    // 3·(level − 1) + stage, so (13, 2) gives 39, but level 14's stage 2 sits at 43 rather than
    // 42.
    for (std::size_t k = 0; k < 45; ++k)
        EXPECT_EQ(m.levelIcons[k] != nullptr, k != 42 && k != 44) << "slot " << k;
    EXPECT_EQ(stageIconSlot(0, 0), 0);
    EXPECT_EQ(stageIconSlot(1, 2), 3);
    EXPECT_EQ(stageIconSlot(13, 2), 39);
    EXPECT_EQ(stageIconSlot(14, 1), 41);
    EXPECT_EQ(stageIconSlot(14, 2), 43);
    EXPECT_TRUE(m.traillist.empty());
}

TEST_F(MapScene, TheStartMarkerIsTurnedOnceWhateverTheRebuilds) {
    // Compares the first vertex of surface 1, which is enough to tell whether the mesh was turned.
    const auto firstVertex = [](TMesh* mesh) {
        TSurface* surf = GetSurface(mesh, 1);
        return std::array<float, 3>{VertexX(surf, 0), VertexY(surf, 0), VertexZ(surf, 0)};
    };
    // Read from the template before build; the scene's copy must differ from it once, and rebuilds
    // must not turn it again.
    const std::array<float, 3> loaded = firstVertex(startheremesh);
    newmenu& m = build();
    const std::array<float, 3> built = firstVertex(m.startmesh);
    EXPECT_NE(built, loaded) << "the marker's vertices are turned";
    for (int round = 0; round < 3; ++round) {
        m.freeall();
        m.rebuildScene();
        EXPECT_EQ(firstVertex(m.startmesh), built) << "rebuild " << round + 1;
    }
}

TEST_F(MapScene, MarkersFollowTheRecords) {
    // Stage 2/0 has all exits and gets a white marker. Stage 2/1 also completes the challenge,
    // which turns its marker yellow. Stage 3/2 has both medals, which replace the marker
    // altogether.
    levelProfiles[2][0].exits = 3;
    levelProfiles[2][1].exits = 3;
    levelProfiles[2][1].challenge = 1;
    levelProfiles[3][2].medal = 1;
    levelProfiles[3][2].expertmedal = 1;
    newmenu& m = build();
    ASSERT_NE(m.challengesprites[2][0], nullptr);
    EXPECT_FLOAT_EQ(m.challengesprites[2][0]->brush.blue, 1) << "white: all three exits found";
    ASSERT_NE(m.challengesprites[2][1], nullptr);
    EXPECT_FLOAT_EQ(m.challengesprites[2][1]->brush.blue, 0) << "yellow: the challenge is done";
    EXPECT_EQ(m.challengesprites[3][2], nullptr);
    EXPECT_NE(m.medalsprites[3][2], nullptr);
    EXPECT_NE(m.medalsprites2[3][2], nullptr);
    EXPECT_FLOAT_EQ(EntityX(m.medalsprites2[3][2]), 69 + 0.9f);
}

TEST_F(MapScene, StatisticsOfTheScoreTables) {
    insertScore(10, 2, 0);
    insertScore(15, 5, 1);
    // A score past 32 bits checks that the maximum and the average keep 64-bit values; the average
    // uses integer division over the three normal rows, while the expert row is counted apart.
    insertScore(1234567890123LL, 1, 0);
    insertExpertScore(900, 9, 0);
    newmenu& m = build();
    EXPECT_EQ(m.highestScore, 1234567890123LL);
    EXPECT_EQ(m.averagescore, (10 + 15 + 1234567890123LL) / 3);
    EXPECT_EQ(m.gamesplayed, 3);
    EXPECT_EQ(m.highestexpertscore, 900);
    EXPECT_EQ(m.expertaverage, 900);
    m.freeall();
    // With the tables empty, every figure falls to 0 rather than keeping the old values.
    clearScoreTables();
    m.rebuildScene();
    EXPECT_EQ(m.highestScore, 0);
    EXPECT_EQ(m.averagescore, 0);
    EXPECT_EQ(m.expertaverage, 0);
}

struct Hold {
    const char* what;
    // SQL run on the holder connection to take the lock.
    const char* begin;  // how the other program holds the file
    bool readable;      // whether the score tables can still be read
};

// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const Hold& h, std::ostream* os) { *os << h.what; }

class MapSceneHeldFile : public MapScene, public ::testing::WithParamInterface<Hold> {
protected:
    // The map rebuilt after a run, the run's row written and the progress and settings saved,
    // then the map rebuilt and the settings saved once more.
    static void rebuildAndSaveARun(newmenu& m) {
        // The same sequence runs twice in the test, so the wait count can be checked for a first
        // hold and for a later one.
        m.freeall();
        m.rebuildScene();
        insertScore(50, 3, 0);
        saveLevelData();
        saveSettings();
        m.freeall();
        m.rebuildScene();
        saveSettings();
    }
};

// Another program holds the file while the map is rebuilt and a run is saved: one wait for its
// lock, whether a read or a write meets it first, and no screen after it waits again. Boards
// that cannot be read keep the figures read before and say so. Once it lets go, the tables are
// read again, the kept run goes in, and a new hold is waited for once more.
TEST_P(MapSceneHeldFile, CostsOneBusyWaitAndTheBoardsKeepTheirFigures) {
    insertScore(10, 2, 0);
    insertScore(30, 5, 1);
    insertExpertScore(900, 9, 0);
    newmenu& m = build();
    // A second connection on the game database; its open transaction is what the map's reads and
    // writes meet.
    auto holder = inspect();
    ASSERT_TRUE(holder->execute(GetParam().begin));
    // The counter is cumulative, so only the difference across the rebuild and save is checked.
    const std::uint64_t before = platform::Database::busyWaitsRunOut();
    rebuildAndSaveARun(m);
    EXPECT_EQ(platform::Database::busyWaitsRunOut() - before, 1u);
    EXPECT_TRUE(writesKept());
    // The figures are those from before the hold: the highest is 30 and the average is (10 + 30) /
    // 2 = 20, because the run's 50 was kept back, not written.
    EXPECT_EQ(m.highestScore, 30);
    EXPECT_EQ(m.averagescore, 20);
    EXPECT_EQ(m.toplevel, 5);
    EXPECT_EQ(m.gamesplayed, 2);
    EXPECT_EQ(m.highestexpertscore, 900);
    EXPECT_EQ(m.expertaverage, 900);
    // Only the exclusive hold blocks reads, so only then does the unread-scores notice show.
    EXPECT_EQ(unreadScoresNoticeShowing(), !GetParam().readable);

    ASSERT_TRUE(holder->execute("ROLLBACK"));
    // Clears the notice so the next check sees only what the fresh rebuild sets.
    resetKeptWritesNotice();
    m.freeall();
    m.rebuildScene();
    EXPECT_FALSE(unreadScoresNoticeShowing()) << "the tables are read again";
    saveSettings();
    EXPECT_FALSE(writesKept());
    m.freeall();
    m.rebuildScene();
    // The kept row has gone in once the lock was free: three games, and 50 is now the highest.
    EXPECT_EQ(m.gamesplayed, 3);
    EXPECT_EQ(m.highestScore, 50);

    // A second hold after a release must again cost exactly one wait.
    ASSERT_TRUE(holder->execute(GetParam().begin));
    const std::uint64_t again = platform::Database::busyWaitsRunOut();
    rebuildAndSaveARun(m);
    EXPECT_EQ(platform::Database::busyWaitsRunOut() - again, 1u);
    ASSERT_TRUE(holder->execute("ROLLBACK"));
}

// Each instance is named after its Hold's what string.
INSTANTIATE_TEST_SUITE_P(Holds, MapSceneHeldFile,
                         ::testing::Values(Hold{"shutting_out_readers", "BEGIN EXCLUSIVE", false},
                                           Hold{"writing", "BEGIN IMMEDIATE", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MapScene, ExpertModeTintsEveryFloorTileWithoutBlue) {
    // Set before build, because the scene reads the expert flag when it is created.
    expert = 1;
    newmenu& m = build();
    EXPECT_EQ(m.expertmode, 1);
    for (TMesh* tile : m.flr) EXPECT_EQ(tile->brush.blue, 0.0f);
}

}  // namespace
