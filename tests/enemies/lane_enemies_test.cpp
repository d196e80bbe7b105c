// The crusher stage's lane enemies: the paddle's slide, its easing up or down and when it
// leaves; the spinner's creep, its stand and cross fire, the exact travel test that lets an
// odd, negative or too long distance never stop it; both are hit on their un-bobbed box.
#include "enemies/lane_enemies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// Every tick passes 6 as the third Update argument, and the bob phases and tick counts below are
// for that value.
class LaneEnemiesTest : public ::testing::Test {
protected:
    LaneEnemiesTest() : templates_({&newpaddleswitch2mesh, &new6cspinnermesh}) {
        metaltex2tex = CreateTexture(4, 4);
        platform::seedRnd(4);
    }
    ~LaneEnemiesTest() override { metaltex2tex.reset(); }

    // Builds the model and calls skippause before any tick, so the expected tick counts start from
    // that state.
    template <class E>
    std::shared_ptr<E> spawn(std::shared_ptr<E> made) {
        made->createEnt();
        made->skippause();
        return made;
    }
    // Returns Update's result; 1 means the enemy leaves, and the loops stop on it.
    int tick(enemybase& e) { return e.Update(*ship, enemies, 6, rescuables); }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
};

// Every tick the paddle moves 5.5 left. Angle 0 moves it down, 180 up, and 90 keeps it level. Its
// vertical speed rises 0.15 a tick until braking starts, then falls 0.15 a tick and stays at 0.
// Vertical paddles leave on tick 400, the level one on 600.
TEST_F(LaneEnemiesTest, APaddleSlidesLeftEasesByItsDistanceAndLeavesByItsProgress) {
    struct Case {
        float distance, angle;
        int leaves;
        float direction;  // +1 down the arena, -1 up, 0 level
        int brakesFrom;   // the first tick on which yvel falls (0: never moves vertically)
    };
    // Moving vertically its progress grows by 3 a tick and it brakes once that reaches
    // distance / 2.5: 160 on tick 54, 100 on tick 34.
    const std::vector<Case> cases = {{400, 0, 400, 1, 55}, {400, 180, 400, -1, 55}, {250, 0, 400, 1, 35},
                                     {250, 180, 400, -1, 35}, {400, 90, 600, 0, 0}};
    for (const Case& c : cases) {
        auto p = spawn(paddle::Create(1500, 600, "rocket", c.distance, c.angle, 0));
        float lastVel = 0;
        int left = -1;
        // The loop stops on the tick the paddle leaves, or after 700 ticks.
        for (int t = 1; t <= 700 && left < 0; ++t) {
            const float y0 = p->y;
            if (tick(*p) == 1) left = t;
            EXPECT_FLOAT_EQ(p->x, 1500 - 5.5f * static_cast<float>(t)) << "angle " << c.angle << " tick " << t;
            if (c.direction == 0) {
                EXPECT_FLOAT_EQ(p->y, 600) << "a level paddle keeps its height";
            } else if (c.brakesFrom == 0 || t < c.brakesFrom) {
                EXPECT_NEAR(p->yvel - lastVel, 0.15f, 1e-4f) << "speeding up on tick " << t;
            } else {
                // Braking stops at zero rather than going negative, and Stop is set for every
                // braking tick.
                EXPECT_NEAR(p->yvel, std::max(0.0f, lastVel - 0.15f), 1e-4f) << "braking on tick " << t;
                EXPECT_EQ(p->Stop, 1);
            }
            // direction only sets the sign: y moves by exactly ±yvel each tick.
            EXPECT_NEAR(p->y - y0, c.direction * p->yvel, 1e-3f) << "tick " << t;
            lastVel = p->yvel;
        }
        EXPECT_EQ(left, c.leaves) << "distance " << c.distance << " angle " << c.angle;
        if (c.direction != 0) {
            EXPECT_FLOAT_EQ(p->yvel, 0) << "braked to a stop and stays there";
        }
        p->Free();
    }
}

// A paddle is worth 50, has 5 energy, and cannot be nudged. The model bobs by 15 sin(6t degrees);
// on tick 1 that is about 1.568, so the model sits at -601.568. The glow sits on the model, while
// the box stays at y 590 (600 - 10).
TEST_F(LaneEnemiesTest, APaddleIsHitOnItsUnbobbedBoxAndTrailsAGreenGlowEveryTick) {
    auto p = spawn(paddle::Create(1500, 600, "rocket", 400, 90, 0));
    EXPECT_EQ(p->value, 50);
    EXPECT_FLOAT_EQ(p->energy, 5);
    EXPECT_EQ(p->canNudge, 0);
    for (int t = 1; t <= 3; ++t) {
        tick(*p);
        sparks.clear();
        p->addeffects(shraps, sparks);
        ASSERT_EQ(sparks.count(), 1u);
        // Converts degrees to radians by hand, so the expected bob matches sin(6t°).
        const float bob = 15 * std::sin(static_cast<float>(6 * t) * 3.14159265f / 180);
        EXPECT_NEAR(EntityY(p->entity, 1), -(600 + bob), 1e-3f) << "the model bobs";
        EXPECT_NEAR(sparks.first()->y, -(600 + bob), 1e-3f) << "the glow sits on the model";
        EXPECT_FLOAT_EQ(sparks.first()->g, 255);
        EXPECT_FLOAT_EQ(sparks.first()->speedmod, 0.05f);
        EXPECT_FLOAT_EQ(p->collrect.y, 590) << "the box does not bob";
        EXPECT_FLOAT_EQ(p->collrect.x, p->x - 10);
        EXPECT_FLOAT_EQ(p->radius, 2.5f);
    }
    p->Free();
}

// Travel grows by 2 a tick, and the spinner stands only if the travel lands exactly on its
// distance. For distance 50 it stands from tick 26 to 386. It then needs 575 more ticks to reach
// 1200 and leaves on 961. Without a stand, 600 ticks of 2 reach 1200, so it leaves on 600. Crosses
// every 10 ticks from 30 give 30 to 380, which is 36 crosses. In practice mode crosses every 5
// from 25 reach 385, which is 73.
TEST_F(LaneEnemiesTest, ASpinnerStandsOnlyWhereItsTravelHitsItsDistanceExactly) {
    struct Case {
        float distance;
        int practice;
        int crosses;
        int firstCross, every;  // ticks
        int standsFrom, standsTo;  // 0: never stands
        int leaves;
        float turn;  // degrees between successive crosses
    };
    const std::vector<Case> cases = {
        {50, 0, 36, 30, 10, 26, 386, 961, 30},
        {50, 1, 73, 25, 5, 26, 386, 961, 40},
        {2, 0, 36, 10, 10, 2, 362, 961, 30},
        {51, 0, 0, 0, 0, 0, 0, 600, 0},    // odd: the steps of 2 pass it by
        {0, 0, 0, 0, 0, 0, 0, 600, 0},     // the first step is already 2
        {-4, 0, 0, 0, 0, 0, 0, 600, 0},
        {1202, 0, 0, 0, 0, 0, 0, 600, 0},  // it leaves at 1200 first
    };
    for (const Case& c : cases) {
        // Clearing the list keeps each case's bullet count and the casts below to its own crosses.
        enemies.clear();
        auto s = spawn(l6cspinner::Create(1500, 600, "", c.distance, 0, 0));
        s->practice = c.practice;
        std::vector<int> crossTicks;
        std::vector<int> standing;
        int left = -1;
        for (int t = 1; t <= 1000 && left < 0; ++t) {
            const float x0 = s->x;
            const std::size_t before = enemies.count();
            if (tick(*s) == 1) left = t;
            // A tick that leaves x unchanged counts as standing.
            if (s->x == x0) standing.push_back(t);
            if (enemies.count() > before) {
                ASSERT_EQ(enemies.count() - before, 4u) << "a cross of four";
                crossTicks.push_back(t);
            }
        }
        const std::string name = "distance " + std::to_string(c.distance) + " practice " + std::to_string(c.practice);
        EXPECT_EQ(left, c.leaves) << name;
        ASSERT_EQ(static_cast<int>(crossTicks.size()), c.crosses) << name;
        for (int i = 0; i < c.crosses; ++i) EXPECT_EQ(crossTicks[i], c.firstCross + i * c.every) << name;
        if (c.standsFrom == 0) {
            EXPECT_TRUE(standing.empty()) << name;
        } else {
            ASSERT_FALSE(standing.empty()) << name;
            EXPECT_EQ(standing.front(), c.standsFrom) << name;
            EXPECT_EQ(standing.back(), c.standsTo) << name;
            EXPECT_EQ(static_cast<int>(standing.size()), c.standsTo - c.standsFrom + 1) << name;
        }
        // Balls 0 to 3 come from the first cross and ball 4 opens the second. Their speed is 6 in
        // practice mode and 3 otherwise.
        if (c.crosses >= 2) {
            std::vector<std::shared_ptr<enemybullet>> balls;
            // The cast relies on the list holding only the spinner's bullets, which the clear at
            // the start of each case ensures.
            for (const EnemyRef& e : enemies) balls.push_back(std::static_pointer_cast<enemybullet>(e));
            const float expectSpeed = c.practice == 1 ? 6 : 3;
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(balls[i]->m, 3) << "a ball";
                EXPECT_FLOAT_EQ(balls[i]->speed, expectSpeed);
                EXPECT_FLOAT_EQ(balls[i]->radius, 30);
                EXPECT_FLOAT_EQ(balls[i]->bl, 0);
                EXPECT_FLOAT_EQ(balls[i]->rd, 1);
            }
            // A cross: +45, +315, +225, +135 from the phase; the next one turned back by `turn`.
            const float first = balls[0]->Angle;
            EXPECT_FLOAT_EQ(balls[1]->Angle - first, 270);
            EXPECT_FLOAT_EQ(balls[2]->Angle - first, 180);
            EXPECT_FLOAT_EQ(balls[3]->Angle - first, 90);
            // Each new cross is turned back from the last by 30, or by 40 in practice mode.
            EXPECT_FLOAT_EQ(first - balls[4]->Angle, c.turn) << name;
        }
        s->Free();
    }
}

// The created last argument becomes firerate 40. The spinner is worth 600 and has 5 energy. Its
// box stays at y 410 (420 - 10) while the model bobs on y2.
TEST_F(LaneEnemiesTest, ASpinnerIsHitOnItsUnbobbedBoxAndGlowsEveryOtherTick) {
    auto s = spawn(l6cspinner::Create(1500, 420, "rocket", 50, 0, 40));
    EXPECT_EQ(s->value, 600);
    EXPECT_FLOAT_EQ(s->energy, 5);
    EXPECT_FLOAT_EQ(s->firerate, 40);
    int glows = 0;
    for (int t = 1; t <= 10; ++t) {
        tick(*s);
        sparks.clear();
        s->addeffects(shraps, sparks);
        glows += static_cast<int>(sparks.count());
        EXPECT_FLOAT_EQ(s->collrect.y, 410);
        // On tick 1, y2 = 420 + 10 sin(1°), about 420.1745; the model shows the negated y2.
        EXPECT_FLOAT_EQ(s->y2, 420 + 10 * std::sin(static_cast<float>(t) * 3.14159265f / 180));
        EXPECT_FLOAT_EQ(EntityY(s->entity, 1), -s->y2) << "the model bobs";
    }
    // It glows every other tick, so 10 ticks give 5 glows.
    EXPECT_EQ(glows, 5);
    s->Free();
}

}  // namespace
