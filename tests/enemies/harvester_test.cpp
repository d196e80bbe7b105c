// The harvester: its row, the pod it picks, the strict capture window and the time it waits,
// the evil pod it releases in the pod's place (which drops no trail while an extra exit is
// open), and the chase of the ship once no pod is left.
#include "enemies/harvester.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/template_meshes.h"
#include "enemies/evilrescuable.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/shrapnel.h"
#include "session/pickups/rescuable.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "template_models.h"

namespace {

// Each test starts from fixed stage values: the random generator is seeded so runs repeat, and
// evilrescuablespeed and exitsunlocked are shared stage values that the destructor hands back to
// resetStageParams.
class HarvesterTest : public ::testing::Test {
protected:
    HarvesterTest() {
        platform::seedRnd(3);
        ship->x = 400;
        // y is stored negated, so the ship stands at arena (400, 300), the point the chase test
        // aims at.
        ship->y = -300;
        evilrescuablespeed = 2;
        exitsunlocked = 0;
    }
    ~HarvesterTest() override { resetStageParams(); }

    // The harvester's model is built and skippause runs before it is returned, so the first tick
    // already moves it and tests can read its entity.
    std::shared_ptr<harvester> spawn(float x, float y, float speed) {
        auto h = harvester::Create(x, y, "", speed, 0, 0);
        h->createEnt();
        h->skippause();
        return h;
    }
    // The pod goes into pods, the list the harvester searches, so a capture shows as the pod
    // leaving that list.
    std::shared_ptr<rescuable> podAt(float x, float y) {
        auto pod = rescuable::Create2(x, y, 0, 0, 0);
        pod->createent();
        pods.addLast(pod);
        return pod;
    }
    int tick(harvester& h) { return h.Update(*ship, enemies, 7, pods); }
    // The harvester adds one evilrescuable to enemies for each pod it takes, so this count is the
    // number of captures.
    int evilPods() {
        int n = 0;
        for (auto& e : enemies)
            if (dynamic_cast<evilrescuable*>(e.get()) != nullptr) ++n;
        return n;
    }

    // Keeps the harvester, pod and rocket template meshes set up for the fixture's life, so
    // createEnt and createent can build models.
    testsupport::TemplateModels templates_{&harvestermesh, &rescuablemesh, &newrocketmesh};
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList pods;
    ShrapList shraps;
    GlShrapList sparks;
    ExplosionList explosions;
};

// The collision box is read after one tick at speed 1.5, yet it is centred on the start point: 100
// - 30 / 2 = 85.
TEST_F(HarvesterTest, IsATwoEnergyGreyThiefWithASmallFireBurst) {
    auto h = harvester::Create(100, 200, "", 1.5f, 0, 0);
    EXPECT_FLOAT_EQ(h->energy, 2);
    EXPECT_EQ(h->value, 20);
    EXPECT_FLOAT_EQ(h->speed, 1.5f);
    ASSERT_NE(h->thisrescuable, nullptr) << "a fresh pod of no list";
    h->createEnt();
    ASSERT_NE(h->entity, nullptr);
    EXPECT_FLOAT_EQ(EntityScaleX(h->entity), 13);
    EXPECT_NEAR(GetEntityBrush(h->entity)->red, 150 / 255.0f, 1e-6);
    EXPECT_EQ(GetEntityBrush(h->entity)->fx, 0);
    h->skippause();
    EXPECT_EQ(tick(*h), 0);
    EXPECT_FLOAT_EQ(h->collrect.w, 30);
    EXPECT_FLOAT_EQ(h->collrect.x, 85) << "the box is set round the point it stepped from";
    // makeExplosions adds one fire explosion of size 14.
    h->makeExplosions(explosions, shraps, sparks);
    ASSERT_EQ(explosions.count(), 1u);
    EXPECT_FLOAT_EQ(explosions.first()->size, 14);
    h->Free();
}

// The window is per axis and strict: (9.9, -9.9) lies about 14 away and is taken, while (10, 0)
// and (10.5, 3) never are.
TEST_F(HarvesterTest, TakesAPodStrictlyWithinTenUnitsOnlyOnceTimeIsAboveNinety) {
    struct Case {
        float dx, dy;
        // Every pod in range goes on tick 32, because the capture waits until the harvester's time
        // is above 90.
        int takenOn;  // the harvester's tick that takes the pod; 0 never (within 60 ticks)
    };
    const std::vector<Case> cases = {
        {0, 0, 32}, {9.9f, -9.9f, 32}, {-9.5f, 9.5f, 32},
        {10, 0, 0}, {-10, 0, 0}, {0, 10, 0}, {0, -10, 0}, {10.5f, 3, 0},
    };
    // Both lists are cleared each case, so evilPods counts only this case's capture.
    for (const Case& c : cases) {
        enemies.clear();
        pods.clear();
        auto h = spawn(500, 500, 0);  // a harvester that stands still
        auto pod = podAt(500 + c.dx, 500 + c.dy);
        int takenOn = 0;
        // The loop stops on the first tick where the pod has left the list.
        for (int t = 1; t <= 60 && takenOn == 0; ++t) {
            tick(*h);
            if (!pods.contains(pod)) takenOn = t;
        }
        EXPECT_EQ(takenOn, c.takenOn) << "pod at (" << c.dx << ", " << c.dy << ")";
        EXPECT_EQ(evilPods(), c.takenOn != 0 ? 1 : 0) << c.dx << ", " << c.dy;
        if (c.takenOn != 0) {
            EXPECT_EQ(pod->entity, nullptr) << "the pod's models are freed";
            EXPECT_EQ(pod->e, nullptr);
            EXPECT_EQ(pod->spr, nullptr);
            // The harvester never joins enemies, so the only entry is the evil pod.
            const auto& evil = static_cast<evilrescuable&>(*enemies.first());
            // The evil pod appears at the harvester's point (500, 500), not at the pod's offset.
            EXPECT_FLOAT_EQ(evil.x, 500);
            EXPECT_FLOAT_EQ(evil.y, 500);
            EXPECT_FLOAT_EQ(evil.speed, 2) << "the stage's evilrescuablespeed";
        }
        h->Free();
        // Only a pod that was not taken is freed here, because taking it already freed its models.
        if (pods.contains(pod)) pod->Free();
    }
}

// Picking and taking happen on separate ticks. A pod that appears under a long-waiting harvester
// is first set as thisrescuable and is removed only on the next tick.
TEST_F(HarvesterTest, APodUnderItOnThePickingTickIsNotTakenThen) {
    auto h = spawn(500, 500, 0);
    for (int t = 0; t < 40; ++t) tick(*h);  // time is well above 90
    auto pod = podAt(500, 500);
    tick(*h);
    EXPECT_TRUE(pods.contains(pod)) << "the first tick with the pod only picks it";
    EXPECT_EQ(h->thisrescuable, pod);
    tick(*h);
    EXPECT_FALSE(pods.contains(pod));
    h->Free();
}

// At speed 2 the harvester steps from 500 to 502 towards the pod at 600. After the capture its
// Angle is the bearing to the ship, and the entity's roll is its negation.
TEST_F(HarvesterTest, FliesToItsPodThenAtTheShipOnceNoneIsLeft) {
    auto h = spawn(500, 500, 2);
    auto pod = podAt(600, 500);
    tick(*h);
    EXPECT_NEAR(h->x, 502, 1e-4) << "moves from the first tick, towards the pod";
    for (int t = 0; t < 60 && pods.contains(pod); ++t) tick(*h);
    ASSERT_FALSE(pods.contains(pod));
    const float xTaken = h->x;
    // Capture needs the pod within 10 on each axis, so x is above 590.
    EXPECT_GT(xTaken, 590);
    tick(*h);
    // the ship stands at arena (400, 300)
    EXPECT_NEAR(h->Angle, std::atan2(300 - 500.0f, 400 - xTaken) * 180 / 3.14159265f, 0.1f);
    EXPECT_NEAR(EntityRoll(h->entity), -h->Angle, 1e-3);
    h->Free();
}

// The evil pod's trail drops 2 shrapnel in 20 ticks only when exitsunlocked is 0, and none at 1 or
// 2.
TEST_F(HarvesterTest, ItsEvilPodDropsNoTrailWhileAnExtraExitIsOpen) {
    for (int open : {0, 1, 2}) {
        enemies.clear();
        pods.clear();
        shraps.clear();
        exitsunlocked = open;
        auto h = spawn(500, 500, 0);
        podAt(500, 500);
        // 32 ticks is the capture tick found above.
        for (int t = 0; t < 32; ++t) tick(*h);
        ASSERT_EQ(evilPods(), 1);
        enemybase& evil = *enemies.first();
        for (int t = 0; t < 20; ++t) {
            // The evil pod is updated by hand, since nothing else in this test runs it.
            evil.Update(*ship, enemies, 7, pods);
            evil.addeffects(shraps, sparks);
        }
        EXPECT_EQ(shraps.count(), open == 0 ? 2u : 0u) << "exitsunlocked " << open;
        h->Free();
    }
}

}  // namespace
