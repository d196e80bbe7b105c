// The props of the puck challenges on their own: the ball in its box, the chaser's hunt, flight
// and dodge, a strand's growth and quad, and a fruit token's fall, single bounce and look.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/props/hair.h"
#include "session/props/msdbonus.h"
#include "session/props/puck.h"
#include "session/quad_batch.h"
#include "template_models.h"

namespace {

// The fruit slots in order. The fruit test expects a token of kind k to be 2*(k+1) wide, and the
// constructor scales slot k by k+1, so a slot's position here must match the kind that uses it.
const std::vector<TMesh**> kFruit = {&msdwatermelonmesh, &msdlollipopmesh, &msdapplemesh,    &msdbananamesh,
                                     &msdburgermesh,     &msdcherriesmesh, &msdcrownmesh,    &msdmushroommesh,
                                     &msdpineapplemesh,  &msdumberellamesh};

// The fruit slots plus vortexmesh, which together form the list the fixture's templates_ member is
// built from.
std::vector<TMesh**> propTemplates() {
    std::vector<TMesh**> all = kFruit;
    all.push_back(&vortexmesh);
    return all;
}

class ChallengeProps : public ::testing::Test {
protected:
    // templates_ is built in the initializer list, so it exists before the body scales the fruit
    // meshes.
    ChallengeProps() : templates_(propTemplates()) {
        // Each fruit template stretched on x by its place, so a model's width tells its kind.
        for (std::size_t i = 0; i < kFruit.size(); ++i) ScaleMesh(*kFruit[i], static_cast<float>(i + 1), 1, 1);
        // The fruit test checks a token's brush against these two 4x4 textures by identity.
        metaltex2tex = CreateTexture(4, 4);
        brushedtex = CreateTexture(4, 4);
        screenScaleX = 1;
        // A fixed seed, so any random draw the props make is the same on every run.
        platform::seedRnd(5);
        // ship.y is in world coordinates, the negated arena y, so the ship is at arena (800, 600)
        // and its 20x20 box is centred there.
        ship.x = 800;
        ship.y = -600;
        ship.collrect = rect{790, 590, 20, 20};
    }
    // Drops the two textures at the end of each test so they do not outlive it.
    ~ChallengeProps() override {
        metaltex2tex.reset();
        brushedtex.reset();
    }

    // A ball at arena (x, y) with the given velocity, free to move.
    std::shared_ptr<puck> ball(float x, float y, float xvel, float yvel) {
        auto b = puck::Create(x, y);
        b->createent();
        b->xvel = xvel;
        b->yvel = yvel;
        // With canmove left at 0 the puck stands still, as the tick-counting test shows.
        b->canmove = 1;
        return b;
    }
    // A chaser at arena (x, y) heading along `direction`, free to move.
    std::shared_ptr<puck> chaser(float x, float y, float direction) {
        auto c = puck::Create(x, y);
        c->createent();
        // behaviour 1 makes the puck a chaser. The reset test shows it then returns to the top,
        // while 0 returns a ball to the centre.
        c->behaviour = 1;
        // World y is the negated arena y, so the entity goes to (x, -y).
        PositionEntity(c->entity, x, -y, 0);
        c->steering.direction = direction;
        c->canmove = 1;
        return c;
    }
    // p.y is in arena coordinates and ship.y is negative, so their sum is p.y - 600. A chaser at
    // (400, 200) starts hypot(400, 400), about 565.7, away.
    float distanceToShip(const puck& p) const { return std::hypot(p.x - ship.x, p.y + ship.y); }

    testsupport::TemplateModels templates_;
    player ship;
};

// ---- The ball ----------------------------------------------------------------------------

TEST_F(ChallengeProps, TheBallTurnsAtTheWallsAndTheCeilingFallsUnderGravityAndFailsOnTheFloor) {
    struct Case {
        const char* what;
        float x, y, xvel, yvel;
        int result;
        float nextX, nextY, nextXvel, nextYvel;  // after the tick (y arena, yvel upwards)
    };
    // The expected values fit friction taking 0.02 off |xvel| when it is above the slow case's
    // 0.05, gravity taking 0.05 off yvel, and the ball then moving by the new velocity. Free
    // flight gives 800 + 1.98 and 600 - 0.95. At the left wall, -3 turns to 2.98 and x becomes 541
    // + 2.98. The speed case fits caps of 9 and 10: 9 - 0.02 and 10 - 0.05.
    const std::vector<Case> cases = {
        {"free flight: friction and gravity", 800, 600, 2, 1, 0, 801.98f, 599.05f, 1.98f, 0.95f},
        {"slow sideways: no friction", 800, 600, 0.05f, 0, 0, 800.05f, 600.05f, 0.05f, -0.05f},
        {"left wall", 530, 600, -3, 0, 0, 543.98f, 600.05f, 2.98f, -0.05f},
        {"right wall", 1060, 600, 3, 0, 0, 1046.02f, 600.05f, -2.98f, -0.05f},
        {"ceiling", 800, 270, 0, 4, 0, 800, 284.05f, 0, -4.05f},
        {"speed limits", 800, 600, 20, 30, 0, 808.98f, 590.05f, 8.98f, 9.95f},
        {"floor: it stays where it fell", 800, 960, 1, -5, 1, 800, 960, 1, 0},
    };
    for (const Case& c : cases) {
        auto b = ball(c.x, c.y, c.xvel, c.yvel);
        // Update returns 1 only when the ball fails on the floor, and 0 otherwise.
        EXPECT_EQ(b->Update(ship), c.result) << c.what;
        EXPECT_NEAR(EntityX(b->entity, 1), c.nextX, 1e-3f) << c.what;
        // The entity's world y is negated to compare it with the arena values in the table.
        EXPECT_NEAR(-EntityY(b->entity, 1), c.nextY, 1e-3f) << c.what;
        EXPECT_NEAR(b->xvel, c.nextXvel, 1e-4f) << c.what;
        EXPECT_NEAR(b->yvel, c.nextYvel, 1e-4f) << c.what;
        // Each case builds its own ball, so each one is freed before the next.
        b->Free();
    }
}

TEST_F(ChallengeProps, TheBallKeepsFailingWhileItLiesOnTheFloorAndItsBoxFollowsItOtherwise) {
    // One tick takes yvel to -3.05 and y to 951.05, still above the floor. The next ticks reach
    // it.
    auto b = ball(800, 948, 0, -3);
    EXPECT_EQ(b->Update(ship), 0);
    // The box is 30 wide with its corner 15 left of and above the centre: 800 - 15 = 785.
    EXPECT_NEAR(b->collrect.x, 785, 1e-3f);
    EXPECT_NEAR(b->collrect.y, 951.05f - 15, 1e-3f);
    EXPECT_FLOAT_EQ(b->collrect.w, 30);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b->Update(ship), 1) << i;
    // Only the first, passing tick counted, so time stays at 1 through the five failing ticks.
    EXPECT_EQ(b->time, 1) << "a failing tick neither counts nor spins";
}

TEST_F(ChallengeProps, ASlowBallTurnedAtAWallComesBackInside) {
    // At 0.1 the ball is too slow for friction and starts 0.05 inside the wall. Twenty ticks must
    // see it turned and back at or beyond 540.
    auto b = ball(539.95f, 600, -0.1f, 5);
    for (int i = 0; i < 20; ++i) b->Update(ship);
    EXPECT_GE(b->x, 540);
    EXPECT_GT(b->xvel, 0);
}

TEST_F(ChallengeProps, WhileTheShipCannotMoveThePuckStandsButSpinsAndCountsItsTicks) {
    auto b = ball(700, 500, 3, 3);
    b->canmove = 0;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b->Update(ship), 0);
    EXPECT_EQ(b->time, 4);
    EXPECT_FLOAT_EQ(EntityX(b->entity, 1), 700);
    // Four standing ticks leave a roll of 24, which is 6 degrees per tick, even though the ball
    // does not move.
    EXPECT_NEAR(EntityRoll(b->entity), 24, 1e-3f);
}

TEST_F(ChallengeProps, AResetPutsTheBallAtTheCentreAndTheChaserAtTheTop) {
    for (int behaviour : {0, 1}) {
        auto p = puck::Create(300, 300);
        p->createent();
        p->behaviour = behaviour;
        p->xvel = 4;
        p->canmove = 1;
        p->Reset();
        EXPECT_FLOAT_EQ(EntityX(p->entity, 1), 800) << behaviour;
        // World y is negated: the ball returns to arena (800, 600) and the chaser to (800, 0).
        EXPECT_FLOAT_EQ(-EntityY(p->entity, 1), behaviour == 0 ? 600 : 0) << behaviour;
        EXPECT_FLOAT_EQ(p->xvel, 0);
        EXPECT_EQ(p->canmove, 0);
        // Free must clear both the entity and the sprite pointer.
        p->Free();
        EXPECT_EQ(p->entity, nullptr);
        EXPECT_EQ(p->spr, nullptr);
    }
}

TEST_F(ChallengeProps, ThePuckGlowsEveryOtherTickYellowAsABallAndRedAsAChaser) {
    for (int behaviour : {0, 1}) {
        auto p = puck::Create(800, 600);
        p->createent();
        p->behaviour = behaviour;
        GlShrapList glows;
        // Time runs 0 to 3, so glows come only on ticks 0 and 2. Two per even tick gives the four
        // expected.
        for (int tick = 0; tick < 4; ++tick) {
            p->addeffects(glows);
            p->time += 1;
        }
        ASSERT_EQ(glows.count(), 4u) << "two glows on each even tick";
        for (const auto& g : glows) {
            EXPECT_FLOAT_EQ(g->r, 1);
            // Red is always 1 and green is 1 only for the ball: yellow against red.
            EXPECT_FLOAT_EQ(g->g, behaviour == 0 ? 1 : 0);
            EXPECT_EQ(g->moving, 0);
            EXPECT_FLOAT_EQ(g->x, 800);
            EXPECT_FLOAT_EQ(g->y, -600);
        }
        EXPECT_EQ(glows.first()->shrink, 1);
        p->Free();
    }
}

// ---- The chaser --------------------------------------------------------------------------

TEST_F(ChallengeProps, TheChaserHuntsTheShipAndCatchesIt) {
    auto c = chaser(400, 200, 0);
    const float start = distanceToShip(*c);
    int caughtOn = 0;
    // The loop ends at the first tick on which Update reports a catch, or after 600 ticks.
    for (int tick = 1; tick <= 600 && caughtOn == 0; ++tick)
        if (c->Update(ship) == 1) caughtOn = tick;
    EXPECT_GT(caughtOn, 0) << "not caught from " << start;
    EXPECT_LT(distanceToShip(*c), 30);
    // The hunting speed must stay within 3.3 * 0.7, about 2.31.
    EXPECT_LE(std::hypot(c->steering.XS, c->steering.YS), 3.3f * 0.7f + 1e-4f);
}

TEST_F(ChallengeProps, APushedChaserFleesAtTheHigherCapAndSlowsToATenthOnItsLastFleeingTick) {
    auto c = chaser(300, 200, 45);
    // Twenty hunting ticks first, so the chase is under way when the push starts.
    for (int i = 0; i < 20; ++i) c->Update(ship);
    c->repeltime = 30;
    float before = distanceToShip(*c);
    // Each Update lowers repeltime by one, from 30 to 29 and down to 2, and repel stays 1 all the
    // while. The cap is 3 * 0.7 = 2.1. The first fleeing tick is skipped because the speed can
    // still be above 2.1 from the hunt, whose cap is higher.
    for (int left = 29; left >= 2; --left) {
        c->Update(ship);
        EXPECT_EQ(c->repel, 1) << left;
        if (left < 29) {
            EXPECT_LE(std::hypot(c->steering.XS, c->steering.YS), 3 * 0.7f + 1e-4f) << left;
        }
    }
    EXPECT_GT(distanceToShip(*c), before + 50) << "it flew away from the ship";
    EXPECT_NEAR(std::hypot(c->steering.XS, c->steering.YS), 2.1f, 1e-3f);
    c->Update(ship);
    // On the tick that brings repeltime to 1, the speed drops to a tenth: 2.1 becomes 0.21.
    EXPECT_EQ(c->repeltime, 1);
    EXPECT_NEAR(std::hypot(c->steering.XS, c->steering.YS), 0.21f, 1e-3f);
    c->Update(ship);
    // After fleeing, repel is 0 and turnmax is 2.7. The 300 ticks that follow must bring the
    // chaser closer again.
    EXPECT_EQ(c->repel, 0);
    EXPECT_NEAR(c->turnmax, 2.7f, 1e-6f);
    before = distanceToShip(*c);
    for (int i = 0; i < 300; ++i) c->Update(ship);
    EXPECT_LT(distanceToShip(*c), before) << "back on the hunt";
}

TEST_F(ChallengeProps, TheChaserStepsAwayFromEachShotInItsDodgeBox) {
    struct Case {
        float shotX, shotY;  // the shot box's corner (arena)
        float dDirection, dXS, dYS;
    };
    // The chaser sits at (800, 600). Shots within 70 of it on each axis make it step 2 away on XS
    // and YS and turn by 7. The turn is +7 when the shot is right and above or left and below, and
    // -7 otherwise. A corner at 950 lies outside, so nothing changes.
    const std::vector<Case> cases = {
        {850, 550, 7, -2, 2},    // right and above
        {850, 650, -7, -2, -2},  // right and below
        {750, 550, -7, 2, 2},    // left and above
        {750, 650, 7, 2, -2},    // left and below
        {950, 600, 0, 0, 0},     // outside the 140 x 140 box
    };
    for (const Case& k : cases) {
        auto c = chaser(800, 600, 90);
        c->dodgebullets(rect{k.shotX, k.shotY, 4, 4}, ship, 0);
        EXPECT_FLOAT_EQ(c->steering.direction, 90 + k.dDirection) << k.shotX << " " << k.shotY;
        EXPECT_FLOAT_EQ(c->steering.XS, k.dXS) << k.shotX << " " << k.shotY;
        EXPECT_FLOAT_EQ(c->steering.YS, k.dYS) << k.shotX << " " << k.shotY;
        c->Free();
    }
    auto still = chaser(800, 600, 90);
    // With allowdodge at 0 the same right-and-above shot must leave XS untouched.
    still->allowdodge = 0;
    still->dodgebullets(rect{850, 550, 4, 4}, ship, 0);
    EXPECT_FLOAT_EQ(still->steering.XS, 0) << "no dodging while allowdodge is 0";
}

// ---- Hair --------------------------------------------------------------------------------

TEST_F(ChallengeProps, AStrandGrowsLongAtOnceAndWideSlowlyEmittingOneQuadPerDraw) {
    auto strand = hair::Create(700, -400);
    // Create takes a world y of -400. The box corner lies 2 left of and 2 above the arena point
    // (700, 400).
    EXPECT_FLOAT_EQ(strand->collrect.x, 698);
    EXPECT_FLOAT_EQ(strand->collrect.y, 398);
    // A 9x9 box from 690 reaches 699, past the corner at 698, so it hits. A 7x7 box reaches only
    // 697 and misses.
    EXPECT_EQ(strand->checkcollisions(rect{690, 390, 9, 9}), 1);
    EXPECT_EQ(strand->checkcollisions(rect{690, 390, 7, 7}), 0);
    // Counters are reset and a batch opened so that every draw's quad is counted.
    quadbatch::resetCounters();
    quadbatch::begin(quadbatch::Blend::Alpha, 1);
    for (int i = 0; i < 6; ++i) strand->draw();
    // Length is fully grown, at 6, within six draws, while width grows by 0.1 per draw: 0.6 after
    // six.
    EXPECT_FLOAT_EQ(strand->yscale, 6);
    EXPECT_NEAR(strand->xscale, 0.6f, 1e-5f);
    for (int i = 0; i < 100; ++i) strand->draw();
    quadbatch::end();
    EXPECT_FLOAT_EQ(strand->yscale, 6);
    // At 0.1 per draw, 106 draws would give 10.6. The width instead stops just past 6.
    EXPECT_NEAR(strand->xscale, 6, 0.11f);
    EXPECT_LT(strand->xscale, 6.11f) << "growth stops";
    // One quad per draw: 6 + 100.
    EXPECT_EQ(quadbatch::counters().quads, 106u);
    strand->createent();
    ASSERT_NE(strand->sprite, nullptr);
    EXPECT_FLOAT_EQ(EntityY(strand->sprite, 1), -400);
    strand->Free();
    EXPECT_EQ(strand->sprite, nullptr);
}

// ---- Fruit tokens ------------------------------------------------------------------------

TEST_F(ChallengeProps, EachFruitHasItsModelTextureAndPulsingScale) {
    // The expected scale per kind is base + pulse * sin(rot). With rot at 90 after the tick, the
    // sine is 1, so kind 0 expects 35 + 5 = 40.
    const float base[] = {35, 30, 30, 30, 30, 10, 30, 30, 20, 40};
    const float pulse[] = {5, 5, 5, 5, 5, 2, 5, 5, 5, 5};
    for (int kind = 0; kind < 10; ++kind) {
        auto token = msdbonus::Create(800, 400, kind, 0);
        token->rot = 87;  // sin(90) after the tick's spin of 3
        token->createent();
        ASSERT_NE(token->entity, nullptr) << kind;
        // The template was stretched on x by kind + 1, so the width names which fruit model the
        // token picked.
        EXPECT_FLOAT_EQ(MeshWidth(token->entity), 2.0f * static_cast<float>(kind + 1)) << kind;
        // Only kinds 2 and 8 use brushedtex. Every other kind uses metaltex2tex.
        const bool brushed = kind == 2 || kind == 8;
        EXPECT_EQ(GetEntityBrush(token->entity)->tex[0], brushed ? brushedtex : metaltex2tex) << kind;
        EXPECT_EQ(GetEntityBrush(token->entity)->fx, 1) << kind;
        EXPECT_EQ(token->Update(), 0);
        EXPECT_NEAR(EntityScaleX(token->entity), base[kind] + pulse[kind], 1e-3f) << kind;
        EXPECT_FLOAT_EQ(EntityZ(token->entity, 1), 50) << kind;
        token->Free();
        EXPECT_EQ(token->entity, nullptr);
    }
}

TEST_F(ChallengeProps, AFallingTokenBouncesOnceInsideTheWallsAndIsGoneBelowAThousand) {
    auto token = msdbonus::Create(1040, 900, 3, 1);
    // Sends the token into the right wall. It must stay between 540 and 1050 as it falls.
    token->xvel = 20;
    int bounces = 0, ticks = 0, result = 0;
    float lastYvel = token->yvel;
    // The 2000-tick cap stops the loop if the token never reports that it is gone.
    while (result == 0 && ticks < 2000) {
        result = token->Update();
        ++ticks;
        // A bounce is counted when yvel changes from positive to negative. Exactly one must happen
        // before the token passes y 1000.
        if (lastYvel > 0 && token->yvel < 0) ++bounces;
        lastYvel = token->yvel;
        EXPECT_GE(token->x, 540);
        EXPECT_LE(token->x, 1050);
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(bounces, 1);
    EXPECT_EQ(token->bounced, 1);
    EXPECT_GT(token->y, 1000);
    // Created with 0 as the last argument, the token is not moving, and a hundred updates leave it
    // at y 500 and present.
    auto resting = msdbonus::Create(700, 500, 0, 0);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(resting->Update(), 0);
    EXPECT_FLOAT_EQ(resting->y, 500) << "a token that does not move stays";
}

// The token's "spawned" line is a console line: it goes to standard output (the headless driver
// sends such lines to standard error, keeping its standard output for its reports).
TEST_F(ChallengeProps, ATokensSpawnedLineGoesToStandardOutput) {
    // The capture spans both Create and createent, so the line is caught whichever of them prints
    // it.
    testing::internal::CaptureStdout();
    auto token = msdbonus::Create(800, 400, 1, 1);
    token->createent();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "spawned\n");
    token->Free();
}

}  // namespace
