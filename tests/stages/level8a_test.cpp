// level8a: the insects from the two arcs by window, the flower at 1200, the judgement at 2400
// and the bonus run; the challenge's ring and flower head (deadly, absorbing shots), the water
// carriers that make the flower spray and the spray's end at 2400, the win by surviving, the
// record, and setting up and freeing in every version.
#include "stages/level8a.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "app/challenge_texts.h"
#include "app/geometry.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/arena_crossers.h"
#include "enemies/enemybullet.h"
#include "enemies/flower.h"
#include "enemies/insects.h"
#include "enemies/woodlouse.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/player.h"
#include "session/shots/bullet.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "stage_set_up_and_free.h"
#include "exit_judgement.h"

namespace {

class Level8a : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(8);
        levelProfiles[7][0].misc = 0;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[7][0].misc = 0;
    }
    template <class E>
    static int countOf(const std::vector<std::shared_ptr<enemyspawnpoint>>& markers) {
        int n = 0;
        for (const auto& m : markers)
            if (std::dynamic_pointer_cast<E>(m->enemy)) ++n;
        return n;
    }
    void challenge() {
        stage.practicemode = 1;
        stage.createent();
    }

    testsupport::TemplateModels templates{&border7amesh, &mesh7abg, &bordermeshes[2], &bordermeshes[9], &newflowerheadmesh,
                                          &petalmesh};
    level8a stage;
    testsupport::WaveProbe wave{stage};
};

TEST_F(Level8a, EveryCallStoresTheParameters) {
    levelEnemyFactor = 3.5f;
    EXPECT_EQ(wave.call(-1), 0);
    EXPECT_EQ(leveltitle, "Flower Power!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 500);
    EXPECT_EQ(exit3combo, 700);
    EXPECT_EQ(stage.medaltarget, 1500);
    EXPECT_FLOAT_EQ(camspeed, 0.5f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 3.5f) << "left as the last stage set it";
    stage.practicemode = 1;
    wave.call(-1);
    EXPECT_FLOAT_EQ(camspeed, 0.05f);
}

// Every row draws its own angle on the arcs: the upper arc lies above arena y 430, the lower
// one below 740.
TEST_F(Level8a, TheInsectsComeFromBothArcsByWindow) {
    struct Case {
        int t;
        int upperBugs, lowerBugs, woodlice;
    };
    const std::vector<Case> cases = {
        {30, 1, 1, 0},  {600, 0, 0, 0}, {630, 1, 0, 0},  {660, 1, 0, 1},  {1200, 0, 0, 0},
        {1215, 1, 1, 0}, {1260, 1, 1, 1}, {1800, 0, 0, 0}, {1815, 1, 1, 0}, {1920, 1, 1, 2},
        {2400, 0, 0, 0}, {31, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const auto markers = wave.markersAt(c.t);
        int upper = 0, lower = 0;
        for (const auto& m : markers) {
            EXPECT_EQ(m->length, 120);
            if (std::dynamic_pointer_cast<ladybug>(m->enemy)) (m->y <= 430 ? upper : lower) += 1;
            if (std::dynamic_pointer_cast<woodlouse>(m->enemy)) {
                EXPECT_TRUE(m->y <= 430 || m->y >= 740) << m->y;
            }
        }
        EXPECT_EQ(upper, c.upperBugs);
        EXPECT_EQ(lower, c.lowerBugs);
        EXPECT_EQ(countOf<woodlouse>(markers), c.woodlice);
    }
    // Woodlice first come at 660, the first multiple of 60 inside 600 < t < 1200.
    for (int t = 1; t < 660; ++t) EXPECT_EQ(countOf<woodlouse>(wave.markersAt(t)), 0) << t;
}

TEST_F(Level8a, TheFlowerGrowsAt1200At800And400StraightIntoTheList) {
    wave.call(1199);
    EXPECT_EQ(wave.enemies.count(), 0u);
    wave.call(1200);
    ASSERT_EQ(wave.enemies.count(), 1u);
    auto f = std::dynamic_pointer_cast<flower>(wave.enemies.first());
    ASSERT_NE(f, nullptr);
    EXPECT_FLOAT_EQ(f->x, 800);
    EXPECT_FLOAT_EQ(f->y, 400);
    EXPECT_FLOAT_EQ(f->energy, 200);
    wave.call(1201);
    EXPECT_EQ(wave.enemies.count(), 1u);
}

TEST_F(Level8a, TheJudgementAt2400AndTheBonusRun) {
    testsupport::expectExitJudgement<level8a>({.exit2 = 500, .exit3 = 700});
    exitsunlocked = 1;
    const auto markers = wave.markersAt(2520);  // every 8th and every 180th tick
    EXPECT_EQ(countOf<ladybug>(markers), 2);
    EXPECT_EQ(countOf<woodlouse>(markers), 2);
    EXPECT_EQ(wave.markersAt(3000).size(), 0u);
    EXPECT_EQ(wave.call(3000), 1);
}

TEST_F(Level8a, WithoutExitsTheBonusEndDoesNotEndTheWave) {
    // Nothing earned at the deadline, the combo back at 500 later: the wave goes on past 3000
    // and ends, without a text, on the first tick the combo is below 500 again.
    wave.call(-1);  // the set-up call stores the parameters
    exitsunlocked = 0;
    EXPECT_EQ(wave.call(3000, 500), 0);
    EXPECT_EQ(wave.call(3001, 500), 0);
    EXPECT_EQ(wave.call(3002, 499), 1);
    EXPECT_EQ(wave.texts.count(), 0u);
}

TEST_F(Level8a, ChallengeLeavingTheRingOrTouchingTheHeadKillsAtOnce) {
    challenge();
    stage.backgrounds(0, 0, 0);
    auto ship = player::Create(800, -999);
    ship->collrect = rect{790, 989, 20, 20};
    EXPECT_EQ(stage.checktrapcollisions(*ship), 0) << "inside the ring";
    ship->y = -1001;
    ship->collrect = rect{790, 991, 20, 20};
    EXPECT_EQ(stage.checktrapcollisions(*ship), 1) << "the centre left the ring";
    ship->x = stage.headX();
    ship->y = -stage.headY();
    ship->collrect = rect{stage.headX() - 10, stage.headY() + 55, 20, 20};
    EXPECT_EQ(stage.checktrapcollisions(*ship), 1) << "on the head";
    stage.bordershidden = 1;
    EXPECT_EQ(stage.checktrapcollisions(*ship), 0) << "nothing once the exits are up";
    stage.Free();
}

TEST_F(Level8a, ChallengeTheHeadAbsorbsShotsOnlyWhileItStands) {
    challenge();
    stage.backgrounds(0, 0, 0);
    auto shot = bullet::Create(800, -600, 0, 0, 1);
    shot->collrect = rect{stage.headX() + 60, stage.headY(), 5, 5};
    EXPECT_EQ(stage.checkshootables(*shot), 1);
    shot->collrect = rect{stage.headX() + 80, stage.headY(), 5, 5};
    EXPECT_EQ(stage.checkshootables(*shot), 0);
    shot->collrect = rect{stage.headX(), stage.headY(), 5, 5};
    stage.bordershidden = 1;
    EXPECT_EQ(stage.checkshootables(*shot), 0);
    stage.Free();

    level8a normal;
    normal.createent();
    EXPECT_EQ(normal.checkshootables(*shot), 0) << "the normal stage has no head";
    normal.Free();
}

// A carrier reaching the calm head starts 100 ticks of spray, another adds 60; bullets and
// enemies away from the head are left alone; a restart calms the flower.
TEST_F(Level8a, ChallengeCarriersOnTheHeadMakeItSpray) {
    challenge();
    auto carrier = watercarrier::Create(800, 600, "", 2.8f, 0, 10);
    carrier->collrect = rect{stage.headX() - 10, stage.headY() - 10, 20, 20};
    EXPECT_EQ(stage.checkenemytrapcollisions(*carrier), 1);
    EXPECT_EQ(stage.flowertime, 100);
    EXPECT_EQ(stage.checkenemytrapcollisions(*carrier), 1);
    EXPECT_EQ(stage.flowertime, 160);
    auto ball = enemybullet::Create(800, 600, "ball", 2, 0, 20);
    ball->collrect = carrier->collrect;
    EXPECT_EQ(stage.checkenemytrapcollisions(*ball), 0);
    carrier->collrect = rect{500, 500, 20, 20};
    EXPECT_EQ(stage.checkenemytrapcollisions(*carrier), 0);
    EXPECT_EQ(stage.flowertime, 160);
    stage.practicereset(wave.enemies);
    EXPECT_EQ(stage.flowertime, 0);
    stage.flowertime = -40;
    carrier->collrect = rect{stage.headX() - 10, stage.headY() - 10, 20, 20};
    stage.checkenemytrapcollisions(*carrier);
    EXPECT_EQ(stage.flowertime, 100) << "a flower calmed below 0 starts at 100";
    stage.Free();
}

TEST_F(Level8a, ChallengeTheSprayFiresEightBallsEverySixthTickAndStopsAt2400) {
    challenge();
    stage.backgrounds(0, 0, 0);
    stage.flowertime = 100;
    EXPECT_EQ(wave.call(600), 0);  // a multiple of 6, and the slow carriers' last window tick is 580
    EXPECT_EQ(stage.flowertime, 99);
    ASSERT_EQ(wave.enemies.count(), 8u);
    for (const auto& e : wave.enemies) {
        auto b = std::dynamic_pointer_cast<enemybullet>(e);
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->x, stage.headX());
        EXPECT_FLOAT_EQ(b->speed, 2);
        EXPECT_LT(std::abs(b->anglemod), 0.1f + 1e-6f);
    }
    wave.enemies.clear();
    wave.call(601);
    EXPECT_EQ(wave.enemies.count(), 0u) << "only every 6th tick";
    stage.flowertime = 1;
    wave.call(606);
    EXPECT_EQ(wave.enemies.count(), 0u) << "calm once the count reaches 0";
    EXPECT_EQ(stage.flowertime, 0);
    wave.call(607);
    EXPECT_EQ(stage.flowertime, -1) << "the count goes on falling";

    stage.flowertime = 500;
    wave.call(2394);
    EXPECT_EQ(wave.enemies.count(), 8u);
    wave.enemies.clear();
    wave.call(2400);
    EXPECT_EQ(wave.enemies.count(), 0u) << "no spray from 2400 on";
    EXPECT_EQ(stage.flowertime, 499);
    EXPECT_EQ(wave.call(2400), 0);
    EXPECT_EQ(wave.call(2401), 1) << "a ship alive after 2400 ends the wave";
    EXPECT_EQ(stage.getchallenge(0, 0, 42, 0, 0), 1);
    EXPECT_EQ(levelProfiles[7][0].misc, 42);
    stage.Free();
}

TEST_F(Level8a, ChallengeCarriersStreamInFromTheCircleOf450) {
    stage.practicemode = 1;
    struct Case {
        int t;
        std::size_t count;
        float speed;
    };
    for (const Case& c : std::vector<Case>{{20, 1, 1.8f}, {600, 0, 0}, {610, 1, 2.8f}, {1205, 1, 2.8f}, {2400, 0, 0}}) {
        SCOPED_TRACE(c.t);
        const auto markers = wave.markersAt(c.t);
        ASSERT_EQ(markers.size(), c.count);
        for (const auto& m : markers) {
            auto carrier = std::dynamic_pointer_cast<watercarrier>(m->enemy);
            ASSERT_NE(carrier, nullptr);
            EXPECT_FLOAT_EQ(carrier->speed, c.speed);
            EXPECT_NEAR(std::hypot(m->x - 800, m->y - 600), 450, 0.01f);
        }
    }
}

TEST(Level8aChallengeText, TheMapTellsTheCarriersThatMakeTheFlowerCross) {
    // All eight lines the level map shows for this challenge: its story is the carriers'.
    constexpr std::string_view kLines[] = {
        "Watering Worries!", "Enemies have discovered that", "watering the flower makes it cross!", "Watch out!",
        "To win this challenge, You need to", "beat the level. Enemies are carrying", "water, and if they hit the flower,",
        "you'd better be ready!"};
    const ChallengeText* found = nullptr;
    for (const ChallengeText& text : challengeTexts())
        if (text.level == 7 && text.variant == 0) found = &text;
    ASSERT_NE(found, nullptr);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(found->lines[i], kLines[i]) << "line " << i + 1;
}

TEST_F(Level8a, TheNormalStageKeepsItsRecordButWinsNothing) {
    EXPECT_EQ(stage.getchallenge(0, 0, 300, 0, 0), 0);
    EXPECT_EQ(levelProfiles[7][0].misc, 300);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    EXPECT_EQ(stage.checkbordercollisions(800, -1049), 1);
    EXPECT_EQ(stage.checkbordercollisions(800, -1050), 0);
    EXPECT_EQ(stage.getbonus(), 0);
}

// Setting up and freeing leaves the engine's entity count where it was, in both versions, with
// and without the backdrop, across the exit phase; a second Free is harmless.
TEST_F(Level8a, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level8a>([](int practicemode, int setting) -> std::size_t {
        return 3 + (practicemode == 1 ? 9 : 0) + (setting == 1 ? 3 + 50 : 0);
    });
}

}  // namespace
