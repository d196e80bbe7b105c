// The arena crossers: the drift bomb's pulsing straight path, its quiet start, green bursts,
// single death burst and exact leaving tick; the water carrier's looping drift to the centre
// with its box on the drawn point, its flags and splash; the mini swooper's sinking flight
// point, its swinging wings, its one drop of six ring bullets, its one-tick flash and leaving.
#include "enemies/arena_crossers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// Each test gets a fresh ship, fresh lists and template copies of the four meshes the crossers
// build their models from. The random seed is fixed at 11, so random draws such as the splash
// sizes repeat from run to run.
class ArenaCrossersTest : public ::testing::Test {
protected:
    ArenaCrossersTest()
        : templates_({&mesh15bspikey, &watercarriermesh, &newswooperheadmesh, &newswooperwingmesh}) {
        platform::seedRnd(11);
    }
    // Every tick count in these tests starts after this call. The drift bomb's first burst on tick
    // 66 therefore falls at time 126.
    template <class E>
    std::shared_ptr<E> spawn(std::shared_ptr<E> made) {
        made->createEnt();
        made->skippause();  // time 60, as the session's first tick leaves it
        return made;
    }
    // Update returns 1 on the tick the enemy leaves. The tests record that tick and stop looping.
    int tick(enemybase& e) { return e.Update(*ship, enemies, 2, rescuables); }
    // Keeps only the enemybullet entries and then empties the list. Each call therefore sees only
    // what was fired since the previous call, and anything that is not a bullet is thrown away.
    std::vector<std::shared_ptr<enemybullet>> takeBullets() {
        std::vector<std::shared_ptr<enemybullet>> found;
        for (auto& e : enemies)
            if (auto b = std::dynamic_pointer_cast<enemybullet>(e)) found.push_back(b);
        enemies.clear();
        return found;
    }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
};

TEST_F(ArenaCrossersTest, EachIsCreatedWithItsToughnessPointsAndFlags) {
    struct Case {
        EnemyRef made;
        float energy;
        int value;
        int canNudge, canHitTraps, iswatercarrier;
    };
    // Each row gives the enemy, then the expected energy and value, then the canNudge, canHitTraps
    // and iswatercarrier flags.
    const std::vector<Case> cases = {
        {driftbomb::Create(100, 200, "", 5, 30, 7), 1, 60, 1, 0, 0},
        {watercarrier::Create(100, 200, "", 1.8f, 0, 10), 1, 10, 1, 1, 1},
        {miniswooper::Create(100, 200, "rocket", 0.8f, 120, 3), 8, 150, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Tags any failure inside the loop with the enemy's class name, so the failing case is
        // known.
        SCOPED_TRACE(c.made->className());
        EXPECT_FLOAT_EQ(c.made->energy, c.energy);
        EXPECT_EQ(c.made->value, c.value);
        EXPECT_EQ(c.made->canNudge, c.canNudge);
        EXPECT_EQ(c.made->canHitTraps, c.canHitTraps);
        EXPECT_EQ(c.made->iswatercarrier, c.iswatercarrier);
        EXPECT_EQ(c.made->isbullet, 0);
        EXPECT_FLOAT_EQ(c.made->x, 100);
        EXPECT_FLOAT_EQ(c.made->y, 200);
    }
    // The drift bomb takes its heading from the fifth creation argument. The water carrier takes
    // its firerate from the sixth.
    EXPECT_FLOAT_EQ(cases[0].made->Angle, 30);
    EXPECT_FLOAT_EQ(cases[1].made->firerate, 10);
}

TEST_F(ArenaCrossersTest, ADriftBombPulsesAlongItsHeadingBurstsGreenFromItsSixtyFirstTickAndLeavesOnIts290th) {
    auto bomb = spawn(driftbomb::Create(300, 600, "", 5, 0, 0));
    std::vector<int> burstTicks;
    float lastX = bomb->x;
    int leftOn = 0;
    // The cap of 400 ticks turns a bomb that never leaves into a failure instead of a hang.
    for (int tickNo = 1; tickNo <= 400 && leftOn == 0; ++tickNo) {
        if (tick(*bomb) == 1) leftOn = tickNo;
        // The speed is 5 but the step pulses, so each tick's move along x only has to fall between
        // 0 and 5.
        const float step = bomb->x - lastX;
        EXPECT_GE(step, -0.001f);
        EXPECT_LE(step, 5.001f) << "a step between 0 and the speed";
        EXPECT_NEAR(bomb->y, 600, 0.001f) << "heading 0: straight along x";
        EXPECT_FLOAT_EQ(bomb->collrect.w, 30);
        // The box is 30 wide and centred on x, so its left edge is x - 15.
        EXPECT_FLOAT_EQ(bomb->collrect.x, bomb->x - 15);
        lastX = bomb->x;
        const auto fired = takeBullets();
        if (fired.empty()) continue;
        // Bullets are taken every tick, so a non-empty batch marks exactly the ticks that had a
        // burst.
        burstTicks.push_back(tickNo);
        ASSERT_EQ(fired.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i) {
            // Bullet i flies at 45·i degrees, giving eight bullets at 0, 45, …, 315.
            EXPECT_FLOAT_EQ(fired[i]->Angle, 45 * static_cast<float>(i));
            EXPECT_FLOAT_EQ(fired[i]->speed, 2);
            EXPECT_FLOAT_EQ(fired[i]->rd, 0);
            EXPECT_FLOAT_EQ(fired[i]->bl, 0);
        }
    }
    EXPECT_EQ(leftOn, 290);
    ASSERT_FALSE(burstTicks.empty());
    EXPECT_GT(burstTicks.front(), 60) << "nothing in the first 60 ticks";
    EXPECT_EQ(burstTicks.front(), 66);  // time 126
    // A burst comes every 6 time units from 126 through 348: (348 − 126) / 6 + 1 = 38 bursts. Time
    // 348 is tick 288, the last burst before the bomb leaves on tick 290 (time 350).
    EXPECT_EQ(burstTicks.size(), static_cast<std::size_t>((348 - 126) / 6 + 1));
    // At an average of 2.5 per tick, 290 ticks carry the bomb 725 along x. The test allows 25
    // either way.
    EXPECT_NEAR(bomb->x - 300, 290 * 2.5f, 5 * 5.0f) << "on average half the speed";
}

TEST_F(ArenaCrossersTest, AShotDriftBombBurstsIntoEightBallsOnce) {
    auto bomb = spawn(driftbomb::Create(500, 500, "", 5, 90, 0));
    // The bomb's energy is 1, so a single point of damage kills it and the call returns 1.
    EXPECT_EQ(bomb->damage(1, shraps, enemies, sparks), 1);
    auto burst = takeBullets();
    ASSERT_EQ(burst.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(burst[i]->Angle, 45 * static_cast<float>(i)) << "from 0, whatever the heading";
        // The death burst flies at 3, faster than the bursts of 2 made in flight.
        EXPECT_FLOAT_EQ(burst[i]->speed, 3);
    }
    // Damage to a dead bomb still returns 1 but adds nothing to the enemy list.
    EXPECT_EQ(bomb->damage(1, shraps, enemies, sparks), 1);
    EXPECT_TRUE(enemies.empty()) << "no second burst";
    // After the kill, addeffects yields exactly one effect, and it does not move (speedmod 0).
    bomb->addeffects(shraps, sparks);
    ASSERT_EQ(sparks.count(), 1u);
    EXPECT_FLOAT_EQ(sparks.last()->speedmod, 0);
    EXPECT_FLOAT_EQ(sparks.last()->scale, 3);
}

TEST_F(ArenaCrossersTest, AWaterCarrierLoopsTowardsTheCentreWithItsBoxAndGlowOnTheDrawnPoint) {
    auto carrier = spawn(watercarrier::Create(200, 600, "", 1.8f, 0, 10));
    float closest = 1e9f;
    for (int i = 0; i < 400; ++i) {
        // The heading to the centre (800, 600) is worked out from the position before the tick,
        // and the tick must turn the carrier to exactly that heading.
        const float headingToCentre = headingTo(carrier->x, carrier->y, 800, 600);
        EXPECT_EQ(tick(*carrier), 0);
        EXPECT_NEAR(carrier->Angle, headingToCentre, 0.001f) << "it heads for the centre";
        // The box is centred on the drawn point (x2, y2), 10 to each side.
        EXPECT_FLOAT_EQ(carrier->collrect.x, carrier->x2 - 10);
        EXPECT_FLOAT_EQ(carrier->collrect.y, carrier->y2 - 10);
        EXPECT_FLOAT_EQ(carrier->wx2, carrier->x2);
        EXPECT_FLOAT_EQ(carrier->x, carrier->x2) << "the drawn point becomes the position";
        EXPECT_NEAR(EntityX(carrier->entity), carrier->x2, 0.001f);
        // World y is arena y negated, so an arena y of 600 sits at −600.
        EXPECT_NEAR(EntityY(carrier->e), -carrier->y2, 0.001f);
        // Keeps the nearest approach to the centre over all 400 ticks.
        closest = std::min(closest, std::hypot(carrier->x - 800, carrier->y - 600));
    }
    EXPECT_LT(closest, 150) << "the loops drift in on the centre";
}

TEST_F(ArenaCrossersTest, AShotWaterCarrierSplashesBlue) {
    auto carrier = spawn(watercarrier::Create(200, 600, "", 1.8f, 0, 10));
    // One tick first, so the carrier has a drawn point x2 for the splash to start from.
    tick(*carrier);
    EXPECT_EQ(carrier->damage(1, shraps, enemies, sparks), 1);
    // The splash is 50 sparks and nothing else; the enemy list stays empty.
    ASSERT_EQ(sparks.count(), 50u);
    for (const auto& s : sparks) {
        EXPECT_FLOAT_EQ(s->x, carrier->x2);
        EXPECT_FLOAT_EQ(s->b, 1);
        EXPECT_FLOAT_EQ(s->r, 0.3f);
        EXPECT_FLOAT_EQ(s->Alpha, 4);
        // Spark sizes are random draws in [0.5, 4).
        EXPECT_GE(s->scale, 0.5f);
        EXPECT_LT(s->scale, 4);
    }
    EXPECT_TRUE(enemies.empty());
}

TEST_F(ArenaCrossersTest, AMiniSwooperSinksSwingsDropsSixRingsOnceAndLeavesOnIts260thTick) {
    // The flight point starts at (800, 300) with heading 180. The tests below check that it then
    // sinks 1.75 each tick.
    auto swooper = spawn(miniswooper::Create(800, 300, "rocket", 0.8f, 180, 0));
    std::vector<int> dropTicks;
    int leftOn = 0;
    float widest = 0;
    for (int tickNo = 1; tickNo <= 400 && leftOn == 0; ++tickNo) {
        if (tick(*swooper) == 1) leftOn = tickNo;
        EXPECT_FLOAT_EQ(swooper->x, 800);
        // Worked example: after tick 10, y is 300 + 17.5 = 317.5, while x stays at 800.
        EXPECT_NEAR(swooper->y, 300 + 1.75f * static_cast<float>(tickNo), 0.01f);
        // The box is tied to the flight point x = 800 (800 − 20 = 780), not to the swinging drawn
        // point x2.
        EXPECT_FLOAT_EQ(swooper->collrect.x, 780) << "the box stays on the flight point";
        EXPECT_NEAR(EntityX(swooper->wing1), swooper->x2, 0.001f);
        EXPECT_NEAR(EntityZ(swooper->wing2), -15, 0.001f);
        EXPECT_EQ(swooper->entity->Hidden(), 1) << "only the wings show";
        // Records the widest swing of the drawn point away from 800. It is expected to reach 50.
        widest = std::max(widest, std::abs(swooper->x2 - 800));
        // Each bullet taken records the tick it appeared on. The expected ticks are 42 to 57, one
        // every 3 ticks, six in all.
        for (const auto& b : takeBullets()) {
            dropTicks.push_back(tickNo);
            EXPECT_FLOAT_EQ(b->Angle, 90);
            EXPECT_FLOAT_EQ(b->speed, 4);
            // Bullets start from the swinging drawn point x2 and fly straight down (angle 90).
            EXPECT_FLOAT_EQ(b->x, swooper->x2);
        }
    }
    EXPECT_EQ(dropTicks, (std::vector<int>{42, 45, 48, 51, 54, 57}));
    EXPECT_EQ(leftOn, 260);
    EXPECT_NEAR(widest, 50, 0.01f);
}

TEST_F(ArenaCrossersTest, AHitMiniSwooperShowsRedForOneTickWingsIncludedAndDiesAtEightDamage) {
    // Zero speed and heading keep the swooper in place, so only the flash is under test.
    auto swooper = spawn(miniswooper::Create(800, 300, "", 0, 0, 0));
    tick(*swooper);
    // The swooper has 8 energy, so 3 damage leaves it alive and the call returns 0.
    EXPECT_EQ(swooper->damage(3, shraps, enemies, sparks), 0);
    tick(*swooper);
    // The flash shows on the next tick: green is 0 on the body and both wings.
    for (TMesh* m : {swooper->entity, swooper->wing1, swooper->wing2}) EXPECT_FLOAT_EQ(m->brush.green, 0);
    tick(*swooper);
    // One tick later green is back to 1 on all three meshes.
    for (TMesh* m : {swooper->entity, swooper->wing1, swooper->wing2}) EXPECT_FLOAT_EQ(m->brush.green, 1);
    EXPECT_TRUE(sparks.empty());
    // 3 + 5 damage reaches its 8 energy, so this call kills it.
    EXPECT_EQ(swooper->damage(5, shraps, enemies, sparks), 1);
    ASSERT_EQ(sparks.count(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<bigexplosion>(sparks.last()), nullptr);
    ExplosionList explosions;
    swooper->makeExplosions(explosions, shraps, sparks);
    EXPECT_EQ(explosions.count(), 1u);
    // Free must remove the body and both wings, three entries in all, from the global entity list.
    const auto before = TEntity::entity_list.size();
    swooper->Free();
    EXPECT_EQ(TEntity::entity_list.size(), before - 3) << "the body and both wings";
}

}  // namespace
