// level12a: the lasers' point drawn on every call, the stream and splitters until 1200, the
// first laser at 1230, the bonus grunts, the judgement and the end at 3001, the power zone's
// rule for shots and the close-range attack, the challenge's win and record, and setting up
// and freeing.
#include "stages/level12a.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/lasergit12b.h"
#include "enemies/splitter.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "stage_set_up_and_free.h"
#include "exit_judgement.h"

namespace {

// Tests level12a through a WaveProbe that calls its wave function at chosen ticks and collects the
// markers and enemies each call makes. The tests check what spawns when, the parameters each call
// stores, the practice zone's shot and close-range flags, the bullet border, the bonus kinds and
// that setting up and freeing keeps the entity count. The fixture resets the shared stage
// parameters and the record slot levelProfiles[11][0].misc before and after each test, and seeds
// the generator with 7, so each test starts from the same globals and draws. Members are built in
// declaration order, so the template models exist before the stage is constructed.
class Level12a : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        levelProfiles[11][0].misc = 0;
    }
    void TearDown() override {
        resetStageParams();
        levelProfiles[11][0].misc = 0;
    }
    template <typename Enemy>
    int markersOf(int t, int combo = 0) {
        int n = 0;
        for (const auto& m : wave.markersAt(t, combo))
            if (std::dynamic_pointer_cast<Enemy>(m->enemy) != nullptr) ++n;
        return n;
    }
    testsupport::TemplateModels templates{&bordermeshes[2], &mesh12btanker, &newatommesh, &newfly2mesh,
                                          &newflypodmesh, &new12blasermesh, &newg2mesh, &grunt1mesh};
    level12a stage;
    testsupport::WaveProbe wave{stage};
};

TEST_F(Level12a, TheLasersPointIsDrawnOnEveryCallThePrimingOneToo) {
    // The number of draws is checked by replay: after reseeding with 11, one Rand(0, 3) must leave
    // the generator where wave.call(-1) left it, so the priming call draws once.
    platform::seedRnd(11);
    wave.call(-1);
    const int next = platform::Rand(0, 1000);
    platform::seedRnd(11);
    platform::Rand(0, 3);
    EXPECT_EQ(platform::Rand(0, 1000), next);
    EXPECT_EQ(leveltitle, "Another Soup?!");
    EXPECT_EQ(exit2combo, 350);
    EXPECT_EQ(exit3combo, 600);
}

TEST_F(Level12a, StreamAndSplittersUntil1200AndTheFirstLaserAt1230) {
    // At tick 4 a single enemybullet goes straight into the enemy list, with no marker in between.
    wave.call(4);
    ASSERT_EQ(wave.enemies.count(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<enemybullet>(wave.enemies.first()), nullptr);
    EXPECT_EQ(markersOf<splitter>(20), 1);
    EXPECT_EQ(markersOf<splitter>(1200), 0);
    const auto before = wave.enemies.count();
    // Tick 1200 adds no enemy, so the bullet stream has stopped by then.
    wave.call(1200);
    EXPECT_EQ(wave.enemies.count(), before);
    EXPECT_EQ(markersOf<lasergit12b>(1200), 0);
    int first = 0;
    // Scans forward from 1201 for the first tick that makes a laser marker; the loop stops as soon
    // as one is found.
    for (int t = 1201; t < 1300 && first == 0; ++t)
        if (markersOf<lasergit12b>(t) > 0) first = t;
    EXPECT_EQ(first, 1230);
    EXPECT_EQ(markersOf<lasergit12b>(2400), 0);
    // The laser stands on one of the four points.
    const auto m = wave.markersAt(1260);
    ASSERT_EQ(m.size(), 1u);
    const float x = m[0]->enemy->x, y = m[0]->enemy->y;
    const bool onPoint = (x == 800 && (y == 270 || y == 930)) || (y == 600 && (x == 470 || x == 1120));
    EXPECT_TRUE(onPoint) << x << "," << y;
    // Frees the enemies the calls put in the list, so their entities do not outlive the test.
    for (const auto& e : wave.enemies) e->Free();
}

TEST_F(Level12a, TheBonusGruntsSurgeAndTheWaveEndsAt3001) {
    // The bonus end only ends the wave with an exit unlocked; with one, the grunt at 2402 has
    // behaviour 2 and orbit radius 10, and the wave ends on 3001, not 3000.
    exitsunlocked = 1;
    const auto m = wave.markersAt(2402);
    ASSERT_EQ(m.size(), 1u);
    const auto g = std::dynamic_pointer_cast<grunt>(m[0]->enemy);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->behaviour, 2);
    EXPECT_FLOAT_EQ(g->orbitrad, 10);
    EXPECT_EQ(wave.call(3000), 0);
    EXPECT_EQ(wave.call(3001), 1);
}

TEST_F(Level12a, TheJudgementAt2400AndTheChallengeWonOnlyByTheProTarget) {
    // The shared judgement helper checks the combo thresholds 350 and 600, with practicemode set
    // to 1 before it runs.
    testsupport::expectExitJudgement<level12a>({.exit2 = 350, .exit3 = 600}, [](level12a& s) { s.practicemode = 1; });
    stage.practicemode = 1;
    // getchallenge returns a win only when exitsunlocked is 2; 0 and 1 both lose with the same 10
    // points.
    for (const auto& [unlocked, won] : {std::pair{0, 0}, {1, 0}, {2, 1}}) {
        exitsunlocked = unlocked;
        EXPECT_EQ(stage.getchallenge(0, 10, 0, 0, 0), won) << "exits " << unlocked;
    }
    EXPECT_EQ(levelProfiles[11][0].misc, 10) << "the record is the points";
}

TEST_F(Level12a, WithoutExitsTheBonusEndDoesNotEndTheWave) {
    testsupport::expectBonusEndNeedsExits<level12a>({.exit2 = 350, .exit3 = 600});
}

TEST_F(Level12a, ShotsAndTheAttackOnlyInsideTheZoneUntil2400) {
    stage.practicemode = 1;
    stage.createent();
    player p1;
    p1.collrect = rect::Create(0, 0, 10, 10);
    // Runs one update at tick t, centres the 10 by 10 player box on arena point (ax, ay), passes
    // it through getp1 and reads both practice flags.
    auto at = [&](int t, float ax, float ay) {
        stage.gt = t;
        stage.Update(nullptr, t, 0, 0);
        p1.collrect.x = ax - 5;
        p1.collrect.y = ay - 5;
        stage.getp1(p1);
        return std::make_pair(stage.practiceallowshots, stage.practiceallowcloserange);
    };
    // At t = 30 the zone stands at angle 90: world (920, -600), arena (920, 600).
    EXPECT_EQ(at(30, 920, 600), std::make_pair(1, 1));
    EXPECT_EQ(at(30, 600, 600), std::make_pair(0, 0));
    // The previous call left both flags at 0. At 1200 the ship is back on the zone's point, yet
    // the flags stay 0 because this tick does not recompute them.
    EXPECT_EQ(at(1200, 920, 600), std::make_pair(0, 0)) << "1200 keeps the flags";
    EXPECT_EQ(at(1201, 600, 600).first, 0);
    EXPECT_EQ(at(2400, 600, 600).first, 0);
    EXPECT_EQ(at(2401, 600, 600), std::make_pair(1, 1)) << "the zone is gone: shots anywhere";
    // Once the zone is gone, its entity ent2 is hidden.
    EXPECT_EQ(stage.ent2->Hidden(), 1);
    stage.Free();
}

TEST_F(Level12a, BulletsLiveInside430AndPodsAreMostlyLaserShots) {
    // Bullets are kept only below a distance of 430 above the centre: 429 keeps and 430 loses.
    EXPECT_EQ(stage.checkbordercollisions(800, -600 + 429), 1);
    EXPECT_EQ(stage.checkbordercollisions(800, -600 + 430), 0);
    for (int i = 0; i < 30; ++i) {
        // getbonus returns only kinds 0 and 2 over 30 draws.
        const int kind = stage.getbonus();
        EXPECT_TRUE(kind == 0 || kind == 2) << kind;
    }
}

TEST(Level12aScene, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::TemplateModels templates{&bordermeshes[2], &mesh12btanker};
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level12a>(
        [](int practicemode, int setting) -> std::size_t {
            // The expected entity count is 3, plus 1 when practicemode is 1, plus 103 (3 + 50 +
            // 50) when the setting is 1. For example, practice with setting 1 gives 3 + 1 + 103 =
            // 107.
            return 3 + static_cast<std::size_t>(practicemode) + (setting == 1 ? 3 + 50 + 50 : 0);
        });
}

}  // namespace
