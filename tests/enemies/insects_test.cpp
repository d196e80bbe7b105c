// The streaking insect and the ladybug: the turn with its dead band or jitter, the weave, the
// stored position drifting from the model, the streak starting at the world position, the
// sparks and puffs, and the brown death burst at the stored position.
#include "enemies/insects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/tstreak.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "template_models.h"

namespace {

class InsectsTest : public ::testing::Test {
protected:
    InsectsTest() {
        metaltex2tex = CreateTexture(4, 4);
        platform::seedRnd(11);
        shipAt(800, 300);
    }
    ~InsectsTest() override {
        metaltex2tex.reset();
        exitsunlocked = 0;
    }
    void shipAt(float x, float y) {
        ship->x = x;
        ship->y = -y;
    }
    template <class E>
    std::shared_ptr<E> spawn(std::shared_ptr<E> made) {
        made->createEnt();
        made->skippause();
        return made;
    }
    int tick(enemybase& e) { return e.Update(*ship, enemies, 2, rescuables); }

    testsupport::TemplateModels templates_{&newbug8amesh, &newladybugmesh};
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
    ExplosionList explosions;
};

TEST_F(InsectsTest, EachIsBuiltFromItsRowWithItsStreakAtItsWorldPosition) {
    struct Case {
        std::shared_ptr<crawlinginsect> made;
        float scale;
        int trailPoints;
        int collisionType;
        int blend;
    };
    const std::vector<Case> cases = {
        {bug8a::Create(720, 375, "grunt12", 1.2f, 0, 0), 7, 20, 0, 3},
        {ladybug::Create(600, 430, "", 1.7f, 30, 0), 8, 10, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made->className());
        EXPECT_FLOAT_EQ(c.made->energy, 1);
        EXPECT_EQ(c.made->value, 10);
        ASSERT_TRUE(c.made->trail);
        EXPECT_EQ(c.made->trail->maxpoints, c.trailPoints);
        EXPECT_EQ(c.made->trail->Red, 255);
        EXPECT_EQ(c.made->trail->Blue, 0);
        // The streak takes world points: its first point is (x, -y), not the arena point.
        const auto first = c.made->trail->PointList.first();
        EXPECT_FLOAT_EQ(first->x, c.made->x);
        EXPECT_FLOAT_EQ(first->y, -c.made->y);
        c.made->createEnt();
        ASSERT_NE(c.made->entity, nullptr);
        EXPECT_FLOAT_EQ(EntityScaleX(c.made->entity), c.scale);
        EXPECT_FLOAT_EQ(EntityZ(c.made->entity, 1), -1);
        EXPECT_EQ(GetEntityType(c.made->entity), c.collisionType);
        EXPECT_EQ(GetEntityBrush(c.made->entity)->blend, c.blend);
        c.made->Free();
    }
    EXPECT_FLOAT_EQ(ladybug::Create(0, 0, "", 1, 0, 0)->anglemod, 1);
    EXPECT_FLOAT_EQ(ladybug::Create(0, 0, "", 1, 0, 1)->anglemod, -1);
}

TEST_F(InsectsTest, ABugWithinTenDegreesOfTheShipOnlyWeavesFurtherOffItTurnsFive) {
    struct Case {
        float offset;  // heading minus the bearing to the ship
        float turn;
    };
    // The ship straight to the right: bearing 0. time starts at 60, so the weave of the first
    // tick is 5 sin(244).
    const float weave = 5 * sinDeg(4 * 61.0f);
    for (const Case c : {Case{0, 0}, Case{10, 0}, Case{-10, 0}, Case{10.5f, -5}, Case{-12, 5}, Case{40, -5}}) {
        auto bug = spawn(bug8a::Create(800, 300, "", 1.2f, c.offset, 0));
        shipAt(1100, 300);
        tick(*bug);
        EXPECT_NEAR(bug->Angle, c.offset + c.turn + weave, 1e-4) << c.offset;
        EXPECT_FLOAT_EQ(bug->radius, 1.2f);
        bug->Free();
    }
}

TEST_F(InsectsTest, ABugSwingsTheLongWayWhenTheShipCrossesBelowIt) {
    auto bug = spawn(bug8a::Create(800, 300, "", 0, -268, 0));
    // The ship just right of straight below: bearing 88; the bug points at -268 (just left of
    // straight below, a few degrees from it on screen).
    shipAt(810, 600);
    const float bearing = angleBetween(800, 300, 810, 600) - 90;
    ASSERT_GT(bearing, 80);
    int ticks = 0;
    while (std::fabs(bug->Angle - bearing) > 15 && ticks < 200) {
        tick(*bug);
        ++ticks;
    }
    EXPECT_GT(ticks, 60) << "about 340 degrees at 5 a tick, not the short way";
}

TEST_F(InsectsTest, ABugsStoredPositionStepsInTheArenaWhileItsModelCarriesTheBoxStreakAndSparks) {
    auto bug = spawn(bug8a::Create(720, 375, "grunt12", 1.2f, 0, 0));
    shipAt(800, 900);
    for (int n = 0; n < 120; ++n) {
        const float x0 = bug->x, y0 = bug->y;
        tick(*bug);
        ASSERT_NEAR(std::hypot(bug->x - x0, bug->y - y0), 1.2f, 1e-4);
        ASSERT_FLOAT_EQ(EntityZ(bug->entity, 1), -1);
        ASSERT_FLOAT_EQ(bug->collrect.x, EntityX(bug->entity, 1) - 5);
        ASSERT_FLOAT_EQ(bug->collrect.w, 10);
    }
    EXPECT_GT(bug->y, 375 + 60) << "it closes on the ship";
    sparks.clear();
    bug->addeffects(shraps, sparks);
    ASSERT_EQ(sparks.count(), 2u);
    for (const auto& s : sparks) {
        EXPECT_NEAR(std::hypot(s->x - EntityX(bug->entity, 1), s->y - EntityY(bug->entity, 1)), 15, 1e-3);
        EXPECT_FLOAT_EQ(s->Angle, 180 - bug->Angle);
        EXPECT_FLOAT_EQ(s->r, 248);
    }
    bug->makeExplosions(explosions, shraps, sparks);
    ASSERT_EQ(explosions.count(), 1u);
    const auto burst = explosions.first();
    EXPECT_FLOAT_EQ(burst->x, bug->x) << "at the stored position";
    EXPECT_FLOAT_EQ(burst->r, 100) << "brown, not the standard white";
    EXPECT_FLOAT_EQ(burst->g, 50);
    EXPECT_FLOAT_EQ(burst->size, 8);
    EXPECT_EQ(bug->damage(1, shraps, enemies, sparks), 1) << "one hit kills";
    bug->Free();
}

TEST_F(InsectsTest, ALadybugTurnsFiveATickJittersAndPuffsUntilAnExitIsEarned) {
    // Heading 3 below the bearing (0, the ship to the right): the turn keeps it (5 up, then 5
    // down); 6 below: 5 up.
    for (const float below : {3.0f, 6.0f}) {
        auto bug = spawn(ladybug::Create(800, 300, "", 1.7f, -below, 0));
        shipAt(1100, 300);
        platform::seedRnd(4);
        const auto jitter = static_cast<float>(platform::Rand(-20, 20));
        platform::seedRnd(4);
        tick(*bug);
        EXPECT_FLOAT_EQ(bug->Angle, -below + (below < 5 ? 0 : 5) + jitter) << below;
        bug->Free();
    }
    auto bug = spawn(ladybug::Create(800, 300, "", 1.7f, 90, 0));
    int puffs = 0;
    for (int n = 0; n < 64; ++n) {
        tick(*bug);
        sparks.clear();
        bug->addeffects(shraps, sparks);
        puffs += static_cast<int>(sparks.count());
        if (!sparks.empty()) {
            EXPECT_EQ(bug->time % 8, 0);
            EXPECT_FLOAT_EQ(sparks.first()->r, 150);
        }
    }
    EXPECT_EQ(puffs, 8);
    exitsunlocked = 1;
    for (int n = 0; n < 16; ++n) {
        tick(*bug);
        bug->addeffects(shraps, sparks);
    }
    EXPECT_EQ(sparks.count(), 0u) << "no puffs once an extra exit is earned";
    bug->Free();
}

TEST_F(InsectsTest, ALadybugHeldByAWallRunsOnInItsFieldsAndExplodesThere) {
    auto bug = spawn(ladybug::Create(800, 300, "", 1.7f, 0, 0));
    shipAt(1400, 300);
    // A wall holds the model: put it back where it was after each tick.
    for (int n = 0; n < 50; ++n) {
        tick(*bug);
        PositionEntity(bug->entity, 800, -300, -1);
    }
    EXPECT_GT(bug->x, 800 + 40) << "the fields keep going";
    bug->makeExplosions(explosions, shraps, sparks);
    EXPECT_FLOAT_EQ(explosions.first()->x, bug->x);
    EXPECT_GT(explosions.first()->x, 840) << "away from the drawn beetle";
    bug->Free();
}

}  // namespace
