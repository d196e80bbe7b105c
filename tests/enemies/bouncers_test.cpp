// The bouncing movers: the velocity they start with, the bouncer's box, the model they follow,
// and the rock that breaks into pieces flying back against its motion.
#include "enemies/bouncers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// Each test loads the two template meshes the movers copy, makes two 4×4 textures, and fixes the
// random seed at 3.
class BouncersTest : public ::testing::Test {
protected:
    BouncersTest() : templates_({&newmirror2mesh, &asteroid1mesh}) {
        // metaltex and astex are not fixture members. They are set here and released in the
        // destructor, so no texture outlives the test.
        metaltex = CreateTexture(4, 4);
        astex = CreateTexture(4, 4);
        platform::seedRnd(3);
    }
    ~BouncersTest() override {
        metaltex.reset();
        astex.reset();
    }
    int tick(enemybase& e) { return e.Update(*ship, enemies, 3.0f, rescuables); }

    testsupport::TemplateModels templates_;
    // The ship sits at arena x 800. Its world y of −600 is arena y 600.
    std::shared_ptr<player> ship = player::Create(800, -600);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
};

TEST_F(BouncersTest, AVelocityComponentBetweenMinusOneAndOneBecomesPlusOne) {
    for (int i = 0; i < 20; ++i) {
        // At speed 0.5 every draw falls between −1 and 1, so both parts become +1. The previous
        // position then sits one step behind: 800 − 1 = 799.
        auto slow = bouncer::Create(800, 600, "grunt12", 0.5f, 90, 0);
        EXPECT_FLOAT_EQ(slow->xvel, 1);
        EXPECT_FLOAT_EQ(slow->yvel, 1);
        EXPECT_FLOAT_EQ(slow->oldx, 799);
        EXPECT_FLOAT_EQ(slow->oldy, 599);
        auto fast = bouncer::Create(800, 600, "grunt12", 4, 90, 0);
        // At speed 4 each part is +1 or lies between 1 and 4 in size.
        for (float v : {fast->xvel, fast->yvel}) {
            EXPECT_TRUE(v == 1 || (v >= 1 && v <= 4) || (v <= -1 && v >= -4)) << v;
        }
    }
    auto rock = asteroid1::Create(300, 400, "grunt3", -2.5f, 270, 0);
    // A whole rock keeps the creation speed −2.5 as its xvel.
    EXPECT_FLOAT_EQ(rock->xvel, -2.5f);
    EXPECT_FLOAT_EQ(rock->energy, 5);
    EXPECT_EQ(rock->value, 50);
    auto piece = asteroid2::Create(300, 400, "r", 0.5f, 0, 0);
    EXPECT_FLOAT_EQ(piece->xvel, 1) << "-0.5 is raised to +1";
    EXPECT_FLOAT_EQ(piece->energy, 2);
    EXPECT_EQ(piece->value, 20);
}

TEST_F(BouncersTest, ABouncerOutsideItsBoxIsPutBackInsideWithThatComponentNegated) {
    struct Case {
        float x, y;
        float wantX, wantY;  // after the rebound, before the step
        bool flipsX;
    };
    const std::vector<Case> cases = {
        {400, 600, 476, 600, true},
        {1150, 600, 1099, 600, true},
        {800, 200, 800, 276, false},
        {800, 990, 800, 924, false},
    };
    for (const Case& c : cases) {
        auto b = bouncer::Create(c.x, c.y, "grunt12", 3, 90, 0);
        b->createEnt();
        // The velocity is saved before the tick, so the test can see which part changed sign.
        const float xv = b->xvel, yv = b->yvel;
        EXPECT_EQ(tick(*b), 0) << "a bouncer never leaves by itself";
        EXPECT_FLOAT_EQ(b->xvel, c.flipsX ? -xv : xv) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(b->yvel, c.flipsX ? yv : -yv) << c.x << "," << c.y;
        // After the rebound the same tick still takes a step. For example, x 400 is moved to 476
        // and then moved by the negated xvel.
        EXPECT_FLOAT_EQ(b->x, c.wantX + b->xvel);
        EXPECT_FLOAT_EQ(b->y, c.wantY + b->yvel);
        // The model follows the new position, with world y being arena y negated.
        EXPECT_FLOAT_EQ(EntityX(b->entity), b->x);
        EXPECT_FLOAT_EQ(-EntityY(b->entity), b->y);
    }
}

TEST_F(BouncersTest, TheMoverFollowsItsModelAndFacesTheWayItMoves) {
    auto b = bouncer::Create(800, 600, "grunt12", 3, 90, 0);
    b->createEnt();
    // The first tick sets oldx and oldy, the point the next heading is measured from.
    tick(*b);
    // a push of the model between ticks (as a collision response would) carries the enemy;
    // the heading runs from where the mover last put it
    PositionEntity(b->entity, 700, -500, 0);
    // The heading after the push is measured from these saved values, not from the pushed model
    // position.
    const float lastX = b->oldx, lastY = b->oldy;
    tick(*b);
    // The tick starts from the model's pushed position, (700, 500) in arena terms, and then adds
    // one step.
    EXPECT_FLOAT_EQ(b->x, 700 + b->xvel);
    EXPECT_FLOAT_EQ(b->y, 500 + b->yvel);
    EXPECT_FLOAT_EQ(b->Angle, angleBetween(b->x, b->y, lastX, lastY));
    EXPECT_FLOAT_EQ(b->collrect.w, 20);
    EXPECT_FLOAT_EQ(b->collrect.x, b->x - 10);
    // The tick leaves oldx equal to the new x for the following tick.
    EXPECT_FLOAT_EQ(b->oldx, b->x);

    tick(*b);  // time 3: no sparks on odd ticks
    b->addeffects(shraps, sparks);
    EXPECT_EQ(sparks.count(), 0u);
    tick(*b);
    b->addeffects(shraps, sparks);
    // An even tick throws two sparks: one with green 1, then one with red 1 and green 0.6.
    ASSERT_EQ(sparks.count(), 2u);
    EXPECT_FLOAT_EQ(sparks.at(0)->g, 1);
    EXPECT_FLOAT_EQ(sparks.at(1)->r, 1);
    EXPECT_FLOAT_EQ(sparks.at(1)->g, 0.6f);
}

TEST_F(BouncersTest, ABrokenRocksPiecesFlyBackAgainstItsMotion) {
    for (float rockSpeed : {-2.5f, 2.5f}) {
        EnemyList list;
        GlShrapList blasts;
        auto rock = asteroid1::Create(900, 500, "grunt3", rockSpeed, 270, 0);
        rock->createEnt();
        // The rock has 5 energy, so 4 damage neither breaks it nor adds any pieces.
        EXPECT_EQ(rock->damage(4, shraps, list, blasts), 0);
        EXPECT_EQ(list.count(), 0u);
        // The fifth point of damage breaks it into six asteroid2 pieces, all added to the enemy
        // list.
        EXPECT_EQ(rock->damage(1, shraps, list, blasts), 1);
        ASSERT_EQ(list.count(), 6u);
        for (std::size_t i = 0; i < list.count(); ++i) {
            auto piece = std::dynamic_pointer_cast<asteroid2>(list.at(i));
            ASSERT_TRUE(piece);
            EXPECT_GE(std::abs(piece->xvel), 1);
            EXPECT_LE(std::abs(piece->xvel), 4);
            // A negative product means each piece moves opposite to the rock: for a rock at +2.5
            // every piece has a negative xvel, and the reverse holds too.
            EXPECT_LT(piece->xvel * rockSpeed, 0) << "against the rock's motion";
            EXPECT_NEAR(piece->x, 900, 30);
            EXPECT_NEAR(piece->y, 500, 30);
        }
        ASSERT_EQ(blasts.count(), 1u);
        auto blast = std::dynamic_pointer_cast<bigexplosion>(blasts.at(0));
        ASSERT_TRUE(blast);
        // The big blast sits at the rock's centre, (900, 500).
        EXPECT_FLOAT_EQ(blast->x, 900);
        EXPECT_FLOAT_EQ(blast->y, 500);
        // Further damage still returns 1 but adds no second blast.
        EXPECT_EQ(rock->damage(1, shraps, list, blasts), 1);
        EXPECT_EQ(blasts.count(), 1u) << "the big blast comes once";
    }
}

// The scene engine stops the rock against a post; the rock takes its position from its model
// and mirrors its velocity on the contact's normal.
TEST_F(BouncersTest, ARockFollowsTheSceneryAndMirrorsItsVelocityOnTheContactNormal) {
    Collisions(1, 2, 1, 1);
    // The post is an invisible pivot of radius 20 at arena (400, 400), with type 2 so the rock's
    // type 1 collides with it.
    TPivot* post = CreatePivot();
    EntityType(post, 2);
    EntityRadius(post, 20);
    PositionEntity(post, 400, -400, 0);
    auto rock = asteroid1::Create(300, 400, "grunt3", 2.5f, 270, 0);
    // Zeroing yvel makes the rock move straight along y 400 into the post.
    rock->yvel = 0;
    rock->createEnt();
    ASSERT_EQ(GetEntityType(rock->entity), 1);
    // Each tick is followed by UpdateWorld so the engine can stop the model. The loop ends at the
    // first contact.
    for (int i = 0; i < 60 && CountCollisions(rock->entity) == 0; ++i) {
        tick(*rock);
        UpdateWorld();
    }
    ASSERT_GT(CountCollisions(rock->entity), 0);
    const float stoppedX = EntityX(rock->entity);
    EXPECT_LT(stoppedX, rock->x) << "the engine held the model back";
    tick(*rock);
    EXPECT_FLOAT_EQ(rock->xvel, -2.5f);
    // A head-on contact has a normal along x. Mirroring on it reverses xvel to −2.5 and keeps yvel
    // at about 0.
    EXPECT_NEAR(rock->yvel, 0, 1e-5f);
    // The rock takes its x from where the engine stopped the model and adds the new velocity.
    EXPECT_FLOAT_EQ(rock->x, stoppedX - 2.5f);
}

TEST_F(BouncersTest, RocksEndWhenTheyLeaveTheirBounds) {
    struct Case {
        bool piece;
        float x, y;
        int ends;
    };
    // the ship is at arena x 800: 600 to its left is x 200
    const std::vector<Case> cases = {
        {false, 900, 500, 0}, {false, 190, 500, 1}, {false, 900, 1210, 1}, {false, 2010, 500, 1},
        {true, 900, 500, 0},  {true, 900, 610, 1},  {true, 190, 500, 1},   {true, 1610, 500, 1},
    };
    for (const Case& c : cases) {
        std::shared_ptr<bouncingmover> rock;
        if (c.piece)
            rock = asteroid2::Create(c.x, c.y, "r", 1, 0, 0);
        else
            rock = asteroid1::Create(c.x, c.y, "grunt3", 1, 0, 0);
        // Setting yvel by hand fixes the one step taken before the bounds are checked.
        rock->yvel = 1;
        rock->createEnt();
        EXPECT_EQ(tick(*rock), c.ends) << (c.piece ? "piece at " : "rock at ") << c.x << "," << c.y;
    }
}

}  // namespace
