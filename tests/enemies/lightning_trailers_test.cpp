// The lightning trailers: lightningInv stops after 300 units or in the arena's middle, asks for
// its bolt exactly once and shrinks away in 60 ticks, its line box deadly only once stopped;
// lightninginv2 drags its own bolt, deadly from the start, and ends after 880 units; neither can
// be shot down nor adds to the combo; the trailer's bolt throws its sparks into the spark list.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/template_meshes.h"
#include "enemies/lightning_trailers.h"
#include "platform/random.h"
#include "session/effects/lightning.h"
#include "session/player.h"
#include "template_models.h"

namespace {

class LightningTrailers : public ::testing::Test {
protected:
    LightningTrailers() { platform::seedRnd(4); }

    int tick(enemybase& e) { return e.Update(*ship, enemies, 2.0f, rescuables); }

    testsupport::TemplateModels templates{&ringbullet3mesh};
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
};

TEST_F(LightningTrailers, LightningInvStopsAt300OrInTheMiddleAndStrikesOnce) {
    struct Case {
        float x, y, heading;
        int stopTick;  // the Update on which it stops
        float stopX, stopY;
    };
    const std::vector<Case> cases = {
        {800, 160, 90, 201, 800, 461.5f},   // entry 0: 300 units down, short of the middle
        {1240, 600, 180, 201, 938.5f, 600},  // entry 1
        {360, 600, 0, 201, 661.5f, 600},     // entry 3
        {700, 600, 0, 57, 785.5f, 600},      // reaches the middle box first
        {800, 600, 90, 1, 800, 601.5f},      // starts inside the middle: stops on its first tick
    };
    for (const Case& c : cases) {
        auto l = lightningInv::Create(c.x, c.y, "grunt1", 1.5f, c.heading, 0);
        l->createEnt();
        int stoppedOn = 0, strikes = 0, endedOn = 0;
        for (int t = 1; t <= 400 && endedOn == 0; ++t) {
            if (tick(*l) == 1) endedOn = t;
            if (l->Stopped == 1 && stoppedOn == 0) {
                stoppedOn = t;
                EXPECT_NEAR(l->x, c.stopX, 0.01f) << c.x << "," << c.y;
                EXPECT_NEAR(l->y, c.stopY, 0.01f);
            }
            strikes += l->getstopped();
        }
        EXPECT_EQ(stoppedOn, c.stopTick) << c.x << "," << c.y;
        EXPECT_EQ(strikes, 1) << "the bolt is asked for once";
        EXPECT_EQ(endedOn, c.stopTick + 60) << "60 ticks of shrinking";
        EXPECT_NEAR(l->stopscale, 2.8f, 1e-3);
        l->Free();
    }
}

TEST_F(LightningTrailers, OnlyTheSphereIsDeadlyUntilTheLineStops) {
    auto l = lightningInv::Create(800, 160, "grunt1", 1.5f, 90, 0);
    for (int i = 0; i < 100; ++i) tick(*l);
    const rect nearAnchor = {795, 170, 10, 10};
    EXPECT_EQ(l->checkplayercollisions(nearAnchor), 0);
    EXPECT_EQ(l->checkplayercollisions(rect{795, l->y - 5, 10, 10}), 1);
    for (int i = 0; i < 110; ++i) tick(*l);
    ASSERT_EQ(l->Stopped, 1);
    EXPECT_EQ(l->checkplayercollisions(nearAnchor), 1) << "the line from the anchor, once stopped";
}

TEST_F(LightningTrailers, LightningInv2IsDeadlyAlongItsLineFromTheStartAndEndsAfter880Units) {
    auto l = lightninginv2::Create(360, 600, "grunt1", 3.5f, 0, 0);
    l->createEnt();
    tick(*l);
    EXPECT_EQ(l->checkplayercollisions(rect{355, 595, 6, 6}), 1) << "the anchor end";
    int endedOn = 0;
    for (int t = 2; t <= 300 && endedOn == 0; ++t)
        if (tick(*l) == 1) endedOn = t;
    EXPECT_EQ(endedOn, 252);
    EXPECT_FLOAT_EQ(l->l->toX, l->x) << "the bolt's far end follows the sphere";
    l->Free();
}

TEST_F(LightningTrailers, ShotsNeitherDestroyThemNorCountForTheCombo) {
    const std::vector<std::shared_ptr<enemybase>> both = {lightningInv::Create(800, 160, "grunt1", 1.5f, 90, 0),
                                                          lightninginv2::Create(800, 160, "grunt1", 3.5f, 90, 0)};
    for (const auto& e : both) {
        for (int i = 0; i < 50; ++i) EXPECT_EQ(e->damage(4, shraps, enemies, sparks), 0);
        EXPECT_EQ(e->energy, 10000);
        EXPECT_EQ(e->chinkDamage, 0);
        EXPECT_EQ(e->value, 0);
        EXPECT_EQ(e->canNudge, 0);
    }
}

TEST_F(LightningTrailers, TheTrailersBoltThrowsItsSparksIntoTheSparkList) {
    auto l = lightninginv2::Create(360, 600, "grunt1", 3.5f, 0, 0);
    for (int i = 0; i < 40; ++i) tick(*l);  // the bolt's own timer at 40, a multiple of 4
    l->drawlines(shraps);
    l->drawbolts(sparks);
    EXPECT_GT(sparks.count(), 0u);
    EXPECT_EQ(shraps.count(), 0u) << "nothing lands in the debris list";
}

}  // namespace
