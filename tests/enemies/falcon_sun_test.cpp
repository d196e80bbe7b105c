// The falcon, the sun and wotsit10c: their rows, the falcon's laps and backward trail, the
// sun's pulsing creep read back from its model, and the one-hit variant's faster pulse.
#include "enemies/falcon_sun.h"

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
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// The three templates the fixture stretches. Their order matters: the mesh at place i is scaled by
// i + 1 on x, and EachIsBuiltFromItsRow reads that width back to tell which template an enemy
// copied.
const std::vector<TMesh**> kFalconSunTemplates = {&newfalcmesh, &mesh8bsun, &new10cwotsitmesh};

class FalconSunTest : public ::testing::Test {
protected:
    // The templates are cubes stretched on x by their place in kFalconSunTemplates.
    FalconSunTest() : templates_(kFalconSunTemplates) {
        // A cube two units wide becomes 2, 4 and 6 units wide for the falcon, sun and wotsit
        // templates. That is the 2 * templ width checked in the row test.
        for (std::size_t i = 0; i < kFalconSunTemplates.size(); ++i) ScaleMesh(*kFalconSunTemplates[i], static_cast<float>(i + 1), 1, 1);
        // Textured enemies need metaltex2tex to exist when their model is built. The destructor
        // resets it so the texture does not outlive the fixture.
        metaltex2tex = CreateTexture(4, 4);
        // A fixed seed makes the random orbit, radius and radius2 draws repeat on every run.
        platform::seedRnd(5);
        shipAt(800, 300);
    }
    ~FalconSunTest() override { metaltex2tex.reset(); }
    // Callers pass arena coordinates with y growing downwards. The ship's y field stores that
    // value negated.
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
    // One Update at levelEnemyFactor 2. The result is 0 while the enemy lives, and the tests
    // expect that on every tick.
    int tick(enemybase& e) { return e.Update(*ship, enemies, 2, rescuables); }

    // Keeps the stretched template models alive for as long as the fixture lives.
    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
};

// Checks each row's stats, template width, scale, texture, collision type and blend, then checks
// the random ranges of the spawn fields.
TEST_F(FalconSunTest, EachIsBuiltFromItsRow) {
    struct Case {
        EnemyRef made;
        float energy;
        int value;
        int canHitTraps;
        int templ;  // place in kFalconSunTemplates from 1
        float scale;
        bool textured;
        int collisionType;
        int blend;
    };
    const std::vector<Case> cases = {
        {bluefalcon::Create(780, 270, "grunt12", 0.6f, 265, 0), 3, 30, 1, 1, 9, true, 0, 0},
        {sun8b::Create(400, 300, "grunt12", 1.9f, 45, 0), 3, 30, 0, 2, 12, false, 1, 3},
        {wotsit10c::Create(400, 300, "grunt13", 3, 0, 5), 1, 10, 0, 3, 13, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made->className());
        EXPECT_FLOAT_EQ(c.made->energy, c.energy);
        EXPECT_EQ(c.made->value, c.value);
        EXPECT_EQ(c.made->canHitTraps, c.canHitTraps);
        // The collision box is still empty before the model exists. It only gets its 30-wide size
        // once ticks run.
        EXPECT_FLOAT_EQ(c.made->collrect.w, 0);
        c.made->createEnt();
        ASSERT_NE(c.made->entity, nullptr);
        // A width of 2 * templ shows which of the three stretched templates the model was copied
        // from.
        EXPECT_FLOAT_EQ(MeshWidth(c.made->entity), 2.0f * static_cast<float>(c.templ));
        EXPECT_FLOAT_EQ(EntityScaleY(c.made->entity), c.scale);
        EXPECT_EQ(GetEntityBrush(c.made->entity)->tex[0] != nullptr, c.textured);
        EXPECT_EQ(GetEntityType(c.made->entity), c.collisionType) << "type 1: the border holds it";
        // Only the sun's row has a blend to check. A row with blend 0 skips the check.
        if (c.blend != 0) {
            EXPECT_EQ(GetEntityBrush(c.made->entity)->blend, c.blend);
        }
        // Freeing the model after each row stops one case's entity from affecting the next.
        c.made->Free();
    }
    // The sun starts its pulse at a random phase in 0..359, while wotsit10c always starts at 0.
    auto sun = sun8b::Create(400, 300, "", 1.9f, 45, 0);
    EXPECT_GE(sun->orbit, 0);
    EXPECT_LE(sun->orbit, 359);
    EXPECT_EQ(wotsit10c::Create(0, 0, "", 3, 0, 5)->orbit, 0) << "wotsit10c's pulse starts at 0";
    // The falcon draws its two ellipse radii at random, one in 70..125 and the other in 340..360.
    auto falcon = bluefalcon::Create(780, 270, "", 0.6f, 265, 0);
    EXPECT_GE(falcon->radius, 70);
    EXPECT_LE(falcon->radius, 125);
    EXPECT_GE(falcon->radius2, 340);
    EXPECT_LE(falcon->radius2, 360);
}

TEST_F(FalconSunTest, AFalconLapsItsEllipseInSixHundredOrThreeHundredTicksEitherWayTrailingBackwards) {
    struct Case {
        float speed;
        int lap;
    };
    // The angle moves speed degrees a tick, so a lap takes 360 / 0.6 = 600 ticks or 360 / 1.2 =
    // 300 ticks. A negative speed runs the lap the other way in the same time.
    for (const Case c : {Case{0.6f, 600}, Case{-0.6f, 600}, Case{1.2f, 300}, Case{-1.2f, 300}}) {
        SCOPED_TRACE(c.speed);
        auto f = spawn(bluefalcon::Create(780, 270, "grunt12", c.speed, 265, 0));
        // The first tick steps the angle from 265 to 265 + speed. The falcon then sits on the
        // ellipse centred at (800, 600), with radius on x and radius2 on y.
        tick(*f);
        const float x0 = f->x, y0 = f->y;
        EXPECT_NEAR(x0, 800 + f->radius * cosDeg(265 + c.speed), 1e-3);
        EXPECT_NEAR(y0, 600 + f->radius2 * sinDeg(265 + c.speed), 1e-3);
        // The remaining lap - 1 ticks. Together with the first tick they make a full lap less one
        // step.
        for (int n = 1; n < c.lap; ++n) {
            EXPECT_EQ(tick(*f), 0);
            // Take speed 0.6 and n = 300: the angle has moved 180 degrees since the first tick.
            // The point is then the first one reflected through the centre, so x becomes 1600 - x0
            // and y becomes 1200 - y0.
            if (n == c.lap / 2) {
                EXPECT_NEAR(f->x, 1600 - x0, 0.05) << "half a lap: the opposite point";
                EXPECT_NEAR(f->y, 1200 - y0, 0.05);
            }
            // addeffects must add exactly one trail spark per tick. Clearing first makes that
            // count exact.
            sparks.clear();
            f->addeffects(shraps, sparks);
            ASSERT_EQ(sparks.count(), 1u);
            const auto spark = sparks.first();
            // The spark's world heading against the falcon's world step (x, -y).
            const float along = cosDeg(spark->Angle) * (f->x - f->lastx) - sinDeg(spark->Angle) * (f->y - f->lasty);
            ASSERT_LT(along, 0) << "the trail points backwards along the path at tick " << n;
            // The spark has no speed of its own and is placed on the falcon, with y turned into
            // world space.
            ASSERT_FLOAT_EQ(spark->speedmod, 0);
            ASSERT_FLOAT_EQ(spark->x, f->x);
            ASSERT_FLOAT_EQ(spark->y, -f->y);
        }
        // The lap-th tick brings the angle to 265 + speed + 360, which is the starting point
        // again.
        tick(*f);
        EXPECT_NEAR(f->x, x0, 0.05) << "back where the lap started";
        EXPECT_NEAR(f->y, y0, 0.05);
        // After a full lap the model and the 30-wide box, centred on x, still follow the fields.
        EXPECT_FLOAT_EQ(EntityX(f->entity, 1), f->x);
        EXPECT_FLOAT_EQ(EntityY(f->entity, 1), -f->y);
        EXPECT_FLOAT_EQ(f->collrect.x, f->x - 15);
        EXPECT_FLOAT_EQ(f->collrect.w, 30);
        f->Free();
    }
}

TEST_F(FalconSunTest, ASunCreepsToTheShipInPulsesOfAtMostItsSpeedReadBackFromItsModel) {
    // With the ship moved to (1000, 300), on the sun's row and to its right, every step should
    // increase x only.
    auto sun = spawn(sun8b::Create(400, 300, "", 2.3f, 0, 0));
    shipAt(1000, 300);
    sun->orbit = 270;  // the bottom of the pulse: no step
    // With the phase at the bottom the step (radius) is 0, so x stays at 400. The phase then moves
    // 2 degrees a tick.
    tick(*sun);
    EXPECT_FLOAT_EQ(sun->radius, 0);
    EXPECT_EQ(sun->orbit, 272);
    EXPECT_NEAR(sun->x, 400, 1e-3);
    float longest = 0;
    // 180 ticks at 2 degrees a tick cover one full 360-degree pulse, so the loop is sure to see
    // the peak step.
    for (int n = 0; n < 180; ++n) {
        const float x0 = sun->x;
        EXPECT_EQ(tick(*sun), 0);
        longest = std::max(longest, sun->x - x0);
        ASSERT_GE(sun->x - x0, -1e-3) << "always towards the ship";
        // The fields are read back from the model every tick, with y negated. The model never
        // leaves z = 0.
        ASSERT_FLOAT_EQ(sun->x, EntityX(sun->entity, 1));
        ASSERT_FLOAT_EQ(sun->y, -EntityY(sun->entity, 1));
        ASSERT_FLOAT_EQ(EntityZ(sun->entity, 1), 0) << "held in the arena plane";
    }
    // The peak step stays within the speed of 2.3, and going above 2.2 shows the top of the pulse
    // was reached.
    EXPECT_LE(longest, 2.3f + 1e-3f);
    EXPECT_GT(longest, 2.2f);
    // A push of its model counts on the next tick.
    MoveEntity(sun->entity, 0, 5, 0);
    // Records where the push left the model, in arena y.
    const float pushedY = -EntityY(sun->entity, 1);
    // Setting the phase to the pulse bottom makes the next step zero, so the only change to y
    // comes from the push.
    sun->orbit = 270;
    tick(*sun);
    EXPECT_NEAR(sun->y, pushedY, 1e-3);
    // The box is 30 high and centred on the read-back y.
    EXPECT_FLOAT_EQ(sun->collrect.y, sun->y - 15);
    sparks.clear();
    sun->addeffects(shraps, sparks);
    ASSERT_EQ(sparks.count(), 1u);
    // The sun's glow is a still spark of scale 4.
    EXPECT_FLOAT_EQ(sparks.first()->scale, 4);
    EXPECT_FLOAT_EQ(sparks.first()->speedmod, 0);
    sun->Free();
}

// With the ship exactly on the sun there is no offset to aim along. The heading comes out as -90.
TEST_F(FalconSunTest, ASunOnTheShipHeadsStraightUpTheArena) {
    auto sun = spawn(sun8b::Create(500, 500, "", 2, 0, 0));
    shipAt(500, 500);
    tick(*sun);
    EXPECT_FLOAT_EQ(sun->Angle, -90);
    sun->Free();
}

TEST_F(FalconSunTest, TheFalconAndTheSunPushApartByTheirModelsAndWotsitByItsFields) {
    auto falcon = spawn(bluefalcon::Create(780, 270, "", 0.6f, 265, 0));
    auto sun = spawn(sun8b::Create(400, 300, "", 2, 0, 0));
    // The falcon and the sun each get a spawned sun stacked on the same spot with the same box, so
    // the push must fire.
    for (auto& e : std::vector<EnemyRef>{falcon, sun}) {
        SCOPED_TRACE(e->className());
        auto other = spawn(sun8b::Create(400, 300, "", 2, 0, 0));
        e->x = other->x = 400;
        e->y = other->y = 300;
        // The model is placed at the fields' spot in world space, with y negated, so any change
        // afterwards comes from the push.
        PositionEntity(e->entity, 400, -300, 0);
        e->collrect = other->collrect = rect{385, 285, 30, 30};
        enemies.clear();
        enemies.addLast(e);
        enemies.addLast(other);
        // These two push apart by moving the model, which the fields only pick up on the next
        // Update.
        e->checkselfcollisions(enemies);
        EXPECT_NE(EntityX(e->entity, 1), 400) << "the model moved";
        EXPECT_FLOAT_EQ(e->x, 400) << "the fields wait for the model";
        other->Free();
    }
    auto w = spawn(wotsit10c::Create(400, 300, "", 3, 0, 5));
    // The twin gets no model. Only its fields and box take part in the base push.
    auto twin = wotsit10c::Create(400, 300, "", 3, 0, 5);
    w->collrect = twin->collrect = rect{385, 285, 30, 30};
    enemies.clear();
    enemies.addLast(w);
    enemies.addLast(twin);
    // wotsit10c uses the base push, which moves x and y directly rather than the model.
    w->checkselfcollisions(enemies);
    EXPECT_NE(w->x, 400) << "the base push moves the fields";
    falcon->Free();
    sun->Free();
    w->Free();
}

TEST_F(FalconSunTest, WotsitPulsesEverySixtyTicksAndPuffsGreenEveryOtherTick) {
    auto w = spawn(wotsit10c::Create(400, 300, "grunt13", 3, 0, 5));
    // With the ship straight below at (400, 600), the creep runs down the arena, so y grows.
    shipAt(400, 600);
    int puffs = 0;
    for (int n = 1; n <= 60; ++n) {
        const float y0 = w->y;
        tick(*w);
        // The phase starts at 0 and gains 6 a tick, so 60 ticks make one full 360-degree pulse.
        ASSERT_EQ(w->orbit, 6 * n);
        // Each step is at most the speed of 3.
        ASSERT_LE(w->y - y0, 3 + 1e-3);
        sparks.clear();
        w->addeffects(shraps, sparks);
        // Only some ticks add a puff. Each puff is pure green and sits at the model's x.
        if (sparks.count() == 1) {
            ++puffs;
            EXPECT_FLOAT_EQ(sparks.first()->g, 255);
            EXPECT_FLOAT_EQ(sparks.first()->r, 0);
            EXPECT_FLOAT_EQ(sparks.first()->x, EntityX(w->entity, 1));
        }
    }
    // 30 puffs in 60 ticks means one every other tick.
    EXPECT_EQ(puffs, 30);
    // After tick 60 the phase is 360, but the last step was worked out at phase 354, before the
    // final +6. That gives 1.5 + 1.5 * sin(354), about 1.34.
    EXPECT_FLOAT_EQ(w->radius, 1.5f + 1.5f * sinDeg(354)) << "the step of the phase before the last +6";
    EXPECT_GT(w->y, 300);
    w->Free();
}

}  // namespace
