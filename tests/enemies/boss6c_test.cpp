// The crusher stage's boss and its bouncing laser: the boss's weapon beat in both timings and
// its own departure, the cannon sparks, the death effects made once, the hit flash and the
// stage's head colouring; the laser's starting speeds, its flight, its bounce off a wall found
// by the scene engine, and that shots never touch it.
#include "enemies/boss6c.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "enemies/laser_beams.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/tstreak.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// No template meshes are loaded here. The seed is fixed at 11, so the lasers' random speeds and
// heights repeat from run to run.
class Boss6cTest : public ::testing::Test {
protected:
    Boss6cTest() : templates_({}) { platform::seedRnd(11); }

    template <class E>
    std::shared_ptr<E> spawn(std::shared_ptr<E> made) {
        made->createEnt();
        made->skippause();
        return made;
    }
    // Unlike the crossers' fixture, this one passes 6 to Update.
    int tick(enemybase& e) { return e.Update(*ship, enemies, 6, rescuables); }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ExplosionList explosions;
    ShrapList shraps;
    GlShrapList sparks;
};

TEST_F(Boss6cTest, LeftAloneItFiresOnItsBeatAndLeavesOnIts741stUpdate) {
    struct Case {
        int practice;
        int lasers, cannonShots;
        int firstLaser, laserEvery;
        int firstCannon, cannonEvery;
        float laserSpeed;  // the creation speed: the laser's speed field
        int sparkTicks;    // updates after which addeffects throws a cannon spark
    };
    // Sparks: attacktimer above 100 on calls 101..149, 251..299, 401..449, 551..599, 701..740.
    for (const Case& c : {Case{0, 19, 4, 20, 40, 150, 150, 8, 4 * 49 + 40}, Case{1, 37, 9, 20, 20, 75, 75, 16, 0}}) {
        // Clears the list between the two timings, so enemies.count() starts at zero for each
        // case.
        enemies.clear();
        auto boss = spawn(boss6c::Create(1300, 620, "", 0, 0, 0));
        // The practice flag is set after spawn and before the first tick, and it picks which beat
        // the boss uses.
        boss->practice = c.practice;
        std::vector<int> laserCalls, cannonCalls;
        int sparkTicks = 0;
        int left = -1;
        for (int call = 1; call <= 800 && left < 0; ++call) {
            // The count taken before the call lets the loop look only at enemies this call added.
            const std::size_t before = enemies.count();
            if (tick(*boss) == 1) left = call;
            for (std::size_t i = before; i < enemies.count(); ++i) {
                const EnemyRef made = enemies.at(i);
                if (auto laser = std::dynamic_pointer_cast<bouncelaser>(made)) {
                    laserCalls.push_back(call);
                    EXPECT_FLOAT_EQ(laser->speed, c.laserSpeed);
                    // A laser starts moving left, with xvel in [-4, -1).
                    EXPECT_TRUE(laser->xvel >= -4 && laser->xvel < -1) << laser->xvel;
                    // A laser either starts at 670 moving down at 5 or starts at 580 moving up at
                    // 5.
                    EXPECT_TRUE((laser->y == 670 && laser->yvel == 5) || (laser->y == 580 && laser->yvel == -5))
                        << "down from 670 or up from 580, not " << laser->y << " " << laser->yvel;
                    EXPECT_TRUE(laser->x >= 1400 && laser->x < 1450);
                } else if (auto beam = std::dynamic_pointer_cast<lasercannonbullet>(made)) {
                    cannonCalls.push_back(call);
                    EXPECT_EQ(beam->btype, 0) << "the wide beam";
                    // The wide beam starts at (1320, 620) whatever else is going on.
                    EXPECT_FLOAT_EQ(beam->x, 1320);
                    EXPECT_FLOAT_EQ(beam->y, 620);
                } else {
                    // The boss should make nothing but lasers and cannon beams, so anything else
                    // fails the test.
                    ADD_FAILURE() << "made a " << made->className();
                }
            }
            // The sparks list is cleared before each addeffects call, so a non-empty list counts
            // one spark tick. Sparks stop being counted once the boss has left.
            if (left < 0) {
                sparks.clear();
                boss->addeffects(shraps, sparks);
                sparkTicks += sparks.empty() ? 0 : 1;
            }
        }
        EXPECT_EQ(left, 741) << "practice " << c.practice;
        ASSERT_EQ(static_cast<int>(laserCalls.size()), c.lasers) << "practice " << c.practice;
        ASSERT_EQ(static_cast<int>(cannonCalls.size()), c.cannonShots);
        // With practice 0, lasers come on calls 20, 60, …, 740 (20 + 18·40 = 740). With practice 1
        // they come every 20 calls, from 20 up to 740.
        for (int i = 0; i < c.lasers; ++i) EXPECT_EQ(laserCalls[i], c.firstLaser + i * c.laserEvery);
        // With practice 0, the cannon fires on calls 150, 300, 450 and 600. The next shot, at 750,
        // would come after the boss leaves on call 741.
        for (int i = 0; i < c.cannonShots; ++i) EXPECT_EQ(cannonCalls[i], c.firstCannon + i * c.cannonEvery);
        EXPECT_EQ(sparkTicks, c.sparkTicks);
        // The box stays at 1300..1400 × 570..670 through the whole run.
        EXPECT_EQ(boss->collrect.x, 1300);
        EXPECT_EQ(boss->collrect.y, 570);
        EXPECT_EQ(boss->collrect.w, 100);
        EXPECT_EQ(boss->collrect.h, 100);
        boss->Free();
    }
}

TEST_F(Boss6cTest, ItsEntityIsAHiddenCubeAndItsBoxIsFixedAtTheRightEnd) {
    auto boss = spawn(boss6c::Create(50, 50, "", 0, 0, 0));
    EXPECT_EQ(boss->isboss, 1);
    EXPECT_EQ(boss->canNudge, 0);
    EXPECT_EQ(boss->value, 30000);
    EXPECT_FLOAT_EQ(boss->energy, 400);
    EXPECT_EQ(boss->entity->Hidden(), 1);
    // The second argument asks for global coordinates. A boss created at (50, 50) still sits at
    // (1350, −620).
    EXPECT_FLOAT_EQ(EntityX(boss->entity, 1), 1350);
    EXPECT_FLOAT_EQ(EntityY(boss->entity, 1), -620);
    tick(*boss);
    // This 10×10 box spans 1395..1405 × 665..675, so it overlaps the boss box's far corner.
    EXPECT_EQ(boss->checkcollisions(rect{1395, 665, 10, 10}), 1) << "the box's corner at (1400, 670)";
    // This box ends at x 1290, left of the boss box's edge at 1300, so it misses.
    EXPECT_EQ(boss->checkcollisions(rect{1250, 600, 40, 10}), 0);
    boss->Free();
    // After Free the enemy no longer holds its entity.
    EXPECT_EQ(boss->entity, nullptr);
}

TEST_F(Boss6cTest, AHitFlashesItAndTheStagesWalkColoursTheHeadByTheLastEnemy) {
    auto boss = spawn(boss6c::Create(0, 0, "", 0, 0, 0));
    // 400 − 150 leaves 250 energy and sets the flash flag.
    EXPECT_EQ(boss->damage(150, shraps, enemies, sparks), 0);
    EXPECT_EQ(boss->flashdamage, 1);
    EXPECT_FLOAT_EQ(boss->energy, 250);
    EXPECT_EQ(boss->damage(250, shraps, enemies, sparks), 1) << "a kill at exactly 0";

    struct Case {
        std::vector<int> flags;  // flashdamage of each enemy, in list order
        int shown;
    };
    // For an empty list bossHeadFlash returns −1. Otherwise it returns the flag of the last enemy
    // in the list, whatever the earlier flags were.
    for (const Case& c : {Case{{}, -1}, Case{{1}, 1}, Case{{0}, 0}, Case{{0, 1}, 1}, Case{{1, 0}, 0}}) {
        EnemyList list;
        for (int f : c.flags) {
            // These bosses are never spawned; they only carry flags.
            auto e = boss6c::Create(0, 0, "", 0, 0, 0);
            e->flashdamage = f;
            list.addLast(e);
        }
        EXPECT_EQ(bossHeadFlash(list), c.shown) << c.flags.size();
        for (const EnemyRef& e : list) EXPECT_EQ(e->flashdamage, 0) << "every flag is read and cleared";
    }
    boss->Free();
}

TEST_F(Boss6cTest, ItsDeathEffectsAreMadeOnce) {
    auto boss = spawn(boss6c::Create(0, 0, "", 0, 0, 0));
    boss->makeExplosions(explosions, shraps, sparks);
    ASSERT_EQ(explosions.count(), 5u);
    ASSERT_EQ(sparks.count(), 5u);
    // The five blasts form a row along y 600 (x 1300, 1500 and 1700) and a column through x 1500
    // (y 400 and 800). Each has size 60.
    const std::vector<std::array<float, 2>> blasts = {{1300, 600}, {1500, 600}, {1700, 600}, {1500, 400}, {1500, 800}};
    int i = 0;
    for (const auto& ex : explosions) {
        EXPECT_FLOAT_EQ(ex->x, blasts[i][0]);
        EXPECT_FLOAT_EQ(ex->y, blasts[i][1]);
        EXPECT_FLOAT_EQ(ex->size, 60);
        ++i;
    }
    // Every spark is a bossexplosion, and the last one made sits at the column's bottom, y 800.
    for (const auto& s : sparks) EXPECT_NE(std::dynamic_pointer_cast<bossexplosion>(s), nullptr);
    EXPECT_FLOAT_EQ(sparks.last()->y, 800);
    boss->makeExplosions(explosions, shraps, sparks);
    EXPECT_EQ(explosions.count(), 5u) << "a second call makes nothing";
    EXPECT_EQ(sparks.count(), 5u);
    boss->Free();
}

TEST_F(Boss6cTest, ALasersStartingSpeedsAreNeverSlowerThanOne) {
    int replaced = 0;
    for (int i = 0; i < 300; ++i) {
        // At speed 1.5 each velocity part is drawn from [-1.5, 1.5). Any draw between −1 and 1 is
        // replaced by +1.
        auto laser = bouncelaser::Create(1000, 600, "", 1.5f, 0, 0);
        for (float v : {laser->xvel, laser->yvel}) {
            EXPECT_TRUE(v == 1 || (v >= 1 && v < 1.5f) || (v >= -1.5f && v <= -1)) << v;
            replaced += v == 1 ? 1 : 0;
        }
        // The previous position is set one step behind the start, so the first heading and bounce
        // have a point to look back to.
        EXPECT_FLOAT_EQ(laser->oldx, 1000 - laser->xvel);
        EXPECT_FLOAT_EQ(laser->oldy, 600 - laser->yvel);
    }
    EXPECT_GT(replaced, 300) << "two thirds of the draws fall between -1 and 1";
}

TEST_F(Boss6cTest, ALaserFliesByItsVelocityUntouchableAndEndsLeftOf400) {
    auto laser = spawn(bouncelaser::Create(1420, 600, "", 8, 0, 0));
    // The velocity is set by hand after creation, so the flight path is exact.
    laser->xvel = -3;
    laser->yvel = 0.5f;
    // The laser's entity is type 1, the type that the wall test below collides with type 2.
    EXPECT_EQ(GetEntityType(laser->entity), 1);
    int t = 0;
    int glows = 0;
    while (tick(*laser) == 0 && t < 1000) {
        ++t;
        // Worked example: after t ticks x is 1420 − 3t. Tick 340 reaches exactly 400, and the
        // 341st call moves it to 397, where Update returns nonzero.
        EXPECT_FLOAT_EQ(laser->x, 1420 - 3.0f * static_cast<float>(t));
        EXPECT_FLOAT_EQ(laser->collrect.x, laser->x - 2);
        EXPECT_FLOAT_EQ(laser->collrect.w, 4);
        EXPECT_FLOAT_EQ(EntityX(laser->entity, 1), laser->x) << "the cube follows";
        sparks.clear();
        laser->addeffects(shraps, sparks);
        glows += static_cast<int>(sparks.count());
    }
    EXPECT_EQ(t + 1, 341) << "x 397 is the first left of 400";
    // Over the 340 ticks it lived, a glow came on every second tick: 340 / 2 = 170.
    EXPECT_EQ(glows, 170) << "a glow on every even time";
    EXPECT_GE(laser->tail->PointList.count(), 29u) << "the trail fills up to its 30 points";
    EXPECT_LE(laser->tail->PointList.count(), 30u);
    EXPECT_FLOAT_EQ(laser->tail2->size, 10);
    // The laser is untouchable: even its own box reports no hit, and 1000 damage neither kills it
    // nor returns 1.
    EXPECT_EQ(laser->checkcollisions(laser->collrect), 0);
    EXPECT_EQ(laser->damage(1000, shraps, enemies, sparks), 0);
    EXPECT_EQ(laser->isbullet, 1);
    EXPECT_EQ(laser->bulletinv, 1);
    // Its death effect is a single explosion at the laser's x.
    laser->makeExplosions(explosions, shraps, sparks);
    ASSERT_EQ(explosions.count(), 1u);
    EXPECT_FLOAT_EQ(explosions.first()->x, laser->x);
    laser->Free();
}

TEST_F(Boss6cTest, ALaserTurnsOverOnlyItsVerticalSpeedAtAWall) {
    // Turns on collision handling between entity type 1 (the laser) and type 2 (the wall).
    Collisions(1, 2, 2, 2);
    // A floor along arena y 700 (world -700) and beyond.
    TMesh* wall = CreateCube();
    ScaleEntity(wall, 2000, 50, 50);
    PositionEntity(wall, 1000, -750, 0);
    EntityType(wall, 2);
    auto laser = spawn(bouncelaser::Create(1200, 600, "", 8, 0, 0));
    laser->xvel = -2;
    laser->yvel = 5;
    int bounced = -1;
    float heightBefore = 0;
    // From y 600 at 5 per tick, the laser reaches 700 in about 20 ticks, well inside the cap of
    // 40.
    for (int t = 1; t <= 40 && bounced < 0; ++t) {
        const float xBefore = laser->x;
        // oldy before the tick is the height the laser is put back to when it bounces.
        heightBefore = laser->oldy;
        tick(*laser);
        if (laser->yvel < 0) {
            bounced = t;
            // On the bounce tick the laser goes back to its previous height and then takes one
            // upward step of 5.
            EXPECT_FLOAT_EQ(laser->y, heightBefore - 5) << "back at its previous height, then up";
            EXPECT_NEAR(laser->x, xBefore - 2, 0.01f);
        }
        // UpdateWorld after each tick lets the engine find the contact that the next tick then
        // reads.
        UpdateWorld(1.0f);
    }
    ASSERT_GT(bounced, 0) << "the wall turned it";
    EXPECT_FLOAT_EQ(laser->xvel, -2) << "its horizontal speed never changes";
    EXPECT_FLOAT_EQ(laser->yvel, -5);
    EXPECT_LT(laser->y, 700);
    // Five more ticks check that the laser does not turn again on its way up.
    for (int t = 0; t < 5; ++t) {
        tick(*laser);
        UpdateWorld(1.0f);
    }
    EXPECT_FLOAT_EQ(laser->yvel, -5) << "it flies away from the wall";
    laser->Free();
}

}  // namespace
