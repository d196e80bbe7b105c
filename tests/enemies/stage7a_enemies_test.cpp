// The enemies of stage 7a and their family: the homing craft (the jet and its red look, the
// weaving ship, the gunner's bursts of five), the square dropper and its squares (the runs, the
// spacing, the quad), the pulser, the wave-sending pulser2 and the pulse wave's life.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/homing_craft.h"
#include "enemies/pulsers.h"
#include "enemies/square_dropper.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/quad_batch.h"
#include "draw_count.h"
#include "template_models.h"

namespace {

// Drives stage 7a's enemies one at a time outside a session: the fixture owns the template models,
// a player ship and the lists that an enemy's Update and addeffects write into. Each test makes an
// enemy, calls arrive to copy a session's first tick, then calls tick and checks positions,
// collision boxes, added enemies and sparks. The random generator is seeded with 11, so drawn
// values repeat from run to run. The ship stores y negated, so shipAt takes arena coordinates; the
// constructor puts it at (800, 600), the point the homing checks aim at. added<Enemy> filters the
// enemy list by dynamic type and keeps list order.
class Stage7aEnemies : public ::testing::Test {
protected:
    Stage7aEnemies()
        : templates_({&new9ajetmesh, &new9cshipmesh, &new10cgunnermesh, &newsquaredroppermesh, &pulsermesh,
                      &pulsewavemesh}) {
        platform::seedRnd(11);
        ship = player::Create(0, -600);
        // Arena (800, 600) is the target every homing expectation below is computed against.
        shipAt(800, 600);
    }
    void shipAt(float x, float y) {
        ship->x = x;
        // Ship y is held negated, the same way entity y is (a square at y 450 reports getentityy
        // -450).
        ship->y = -y;
    }
    // The session's first tick: the model, then skippause.
    template <typename Enemy>
    std::shared_ptr<Enemy> arrive(std::shared_ptr<Enemy> e) {
        // The model is built before skippause runs, the order a session uses on an enemy's first
        // tick.
        e->createEnt();
        e->skippause();
        return e;
    }
    int tick(enemybase& e, float levelEnemyFactor = 2) {
        // The loops below read the result as the end flag: 1 once the enemy reports it is done, 0
        // otherwise.
        const int r = e.Update(*ship, enemies, levelEnemyFactor, rescuables);
        // Sparks and shrapnel reach the fixture's lists only through addeffects, so every tick
        // collects them.
        e.addeffects(shraps, glshraps);
        return r;
    }
    template <typename Enemy>
    std::vector<std::shared_ptr<Enemy>> added() {
        std::vector<std::shared_ptr<Enemy>> found;
        for (const auto& e : enemies)
            if (auto typed = std::dynamic_pointer_cast<Enemy>(e)) found.push_back(typed);
        return found;
    }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship;
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList glshraps;
};

// ---------------------------------------------------------------------------------------------
// The homing craft.

TEST_F(Stage7aEnemies, AJetNamedRIsRedAndFasterLooksKeepTheTemplatesColours) {
    struct Case {
        const char* look;
        int col;
    };
    // Only the exact lower-case look "r" gives col 1; an empty look, another look name and
    // upper-case "R" keep col 0.
    for (const Case& c : {Case{"r", 1}, Case{"", 0}, Case{"grunt12", 0}, Case{"R", 0}}) {
        auto jet = arrive(jet9a::Create(490, 475, c.look, 1.7f, 0, 60));
        EXPECT_EQ(jet->col, c.col) << c.look;
        EXPECT_FLOAT_EQ(jet->energy, 1);
        EXPECT_EQ(jet->value, 10);
        const std::shared_ptr<TBrush> brush = GetEntityBrush(jet->entity);
        EXPECT_FLOAT_EQ(brush->red, 1) << c.look;
        // Col 1 zeroes green and blue, which leaves a red brush; otherwise the brush stays white.
        EXPECT_FLOAT_EQ(brush->green, c.col == 1 ? 0 : 1) << c.look;
        EXPECT_FLOAT_EQ(brush->blue, c.col == 1 ? 0 : 1) << c.look;
        EXPECT_EQ(brush->tex[0], metaltex2tex);
        EXPECT_FLOAT_EQ(EntityScaleX(jet->entity), 10);
        jet->Free();
    }
}

// The jet and the ship step speed towards the ship each tick; the ship's model weaves 10 degrees
// either side of the direct line, its box staying on the direct step.
TEST_F(Stage7aEnemies, TheCraftFlyStraightAtTheShipTheShipWeaving) {
    struct Case {
        const char* name;
        EnemyRef craft;
        float box;
        float weave;
    };
    // The jet's box is 20 wide with no weave; ship9c's box is 30 wide and weaves 10 degrees.
    for (Case c : {Case{"jet9a", jet9a::Create(500, 600, "", 2, 0, 60), 20, 0},
                   Case{"ship9c", ship9c::Create(500, 600, "", 2, 0, 0), 30, 10}}) {
        c.craft->createEnt();
        c.craft->skippause();
        float largestOff = 0;
        for (int t = 1; t <= 40; ++t) {
            const float x0 = c.craft->x, y0 = c.craft->y;
            // The weave uses the orbit value from before the update, so it is read first.
            const int orbitBefore = c.craft->orbit;
            tick(*c.craft);
            const float direct = headingTo(x0, y0, 800, 600);
            // Example: orbit 0 gives direct + 10 degrees, orbit 90 gives the direct heading, and
            // orbit 180 gives direct − 10.
            const float expected = direct + c.weave * cosDeg(static_cast<float>(orbitBefore));
            EXPECT_NEAR(c.craft->Angle, expected, 1e-3) << c.name << " tick " << t;
            EXPECT_NEAR(c.craft->x, x0 + 2 * cosDeg(expected), 1e-3) << c.name << " tick " << t;
            EXPECT_NEAR(c.craft->y, y0 + 2 * sinDeg(expected), 1e-3) << c.name << " tick " << t;
            // The collision box centre follows the direct step, not the weaved one.
            EXPECT_NEAR(c.craft->collrect.x + c.box / 2, x0 + 2 * cosDeg(direct), 1e-3) << c.name;
            EXPECT_FLOAT_EQ(c.craft->collrect.w, c.box) << c.name;
            largestOff = std::max(largestOff, std::fabs(c.craft->Angle - direct));
        }
        // Over 40 ticks the largest swing from the direct line comes within half a degree of the
        // full weave.
        EXPECT_NEAR(largestOff, c.weave, 0.5f) << c.name;
        c.craft->Free();
    }
}

TEST_F(Stage7aEnemies, AJetOnTheShipStepsStraightUpAndSparksEveryTickTheShipEveryFourth) {
    auto jet = arrive(jet9a::Create(800, 600, "", 1.5f, 0, 60));
    // Starting on the ship, the jet heads −90 degrees, so y drops by its speed: 600 − 1.5 = 598.5.
    tick(*jet);
    EXPECT_FLOAT_EQ(jet->Angle, -90);
    EXPECT_NEAR(jet->x, 800, 1e-4);
    EXPECT_NEAR(jet->y, 598.5f, 1e-4);
    for (int t = 0; t < 7; ++t) tick(*jet);
    // One tick above and seven here make eight sparks, one per tick.
    EXPECT_EQ(glshraps.count(), 8u);
    const auto& spark = *glshraps.last();
    EXPECT_FLOAT_EQ(spark.z, -5);
    EXPECT_FLOAT_EQ(spark.r, 255);
    EXPECT_FLOAT_EQ(spark.b, 0);
    glshraps.clear();
    auto ship9 = arrive(ship9c::Create(500, 600, "", 1.5f, 0, 0));
    for (int t = 0; t < 8; ++t) tick(*ship9);
    EXPECT_EQ(glshraps.count(), 2u) << "on time 64 and 68";
}

// With firerate 5 (stage 10c) a burst is five bullets 5 ticks apart from time 120, then the
// gunner waits until its time passes 120 again.
TEST_F(Stage7aEnemies, AGunnerFiresBurstsOfFiveAtTheStagesFactor) {
    struct Case {
        int shottype;
        float firerate;
        std::vector<int> ticks;
    };
    // Five shots five ticks apart, then 125 ticks until the next five.
    const std::vector<int> bursts = {65, 70, 75, 80, 85, 210, 215, 220, 225, 230};
    // Shottypes 1 and 0 share the timing; firerate 0 never fires in 240 ticks.
    for (const Case& c : {Case{1, 5, bursts}, Case{0, 5, bursts}, Case{1, 0, {}}}) {
        enemies.clear();
        auto gunner = arrive(gunner10c::Create(500, 300, "grunt2", 0.5f, 0, c.firerate));
        gunner->shottype = c.shottype;
        std::vector<int> fired;
        for (int t = 1; t <= 240; ++t) {
            const auto before = enemies.count();
            tick(*gunner, 3.5f);
            // A shot is detected as growth of the enemy list during that tick.
            if (enemies.count() > before) fired.push_back(t);
        }
        EXPECT_EQ(fired, c.ticks) << "shottype " << c.shottype << " firerate " << c.firerate;
        for (const auto& b : added<enemybullet>()) {
            // Bullet speed equals the level factor 3.5 passed to tick.
            EXPECT_FLOAT_EQ(b->speed, 3.5f) << "levelEnemyFactor";
            // Shottype 1 bullets have red and blue at 0; other shottypes leave them at 255.
            EXPECT_FLOAT_EQ(b->rd, c.shottype == 1 ? 0 : 255);
            EXPECT_FLOAT_EQ(b->bl, c.shottype == 1 ? 0 : 255);
        }
        EXPECT_NE(gunner->entity, nullptr);
        EXPECT_FLOAT_EQ(gunner->collrect.w, 60);
        EXPECT_FLOAT_EQ(gunner->x, EntityX(gunner->entity)) << "the model carries it";
        gunner->Free();
    }
}

// ---------------------------------------------------------------------------------------------
// The square dropper and its squares.

TEST_F(Stage7aEnemies, ADropperRunsItsLengthInItsDirectionLayingASquareEvery20Units) {
    struct Case {
        float angle;
        float dx, dy;  // per tick
        float distance;
        float rate;
        int ticks;    // until it reports its end
        int squares;
    };
    // Worked cases at 5 units a tick with a square every 5 × rate units: 469 needs 94 ticks (93.8
    // rounded up) and lays 23 squares (469 / 20); 350 gives 70 and 17; distance 0 ends after one
    // tick with one square; −3 ends after one tick with none; rate 0 runs 20 ticks and lays
    // nothing.
    for (const Case& c : {Case{0, 0, 5, 469, 4, 94, 23}, Case{90, 5, 0, 350, 4, 70, 17},
                          Case{180, 0, -5, 550, 4, 110, 27}, Case{270, -5, 0, 50, 4, 10, 2},
                          Case{0, 0, 5, 0, 1, 1, 1}, Case{0, 0, 5, -3, 4, 1, 0}, Case{90, 5, 0, 100, 0, 20, 0}}) {
        enemies.clear();
        auto d = arrive(squaredropper::Create(500, 400, "", c.distance, c.angle, c.rate));
        EXPECT_FLOAT_EQ(d->energy, 50);
        EXPECT_EQ(d->value, 500);
        int t = 0;
        int result = 0;
        // The 1000-tick cap keeps a dropper that never reports its end from hanging the test.
        while (result == 0 && t < 1000) {
            result = tick(*d);
            ++t;
        }
        const std::string what = "angle " + std::to_string(c.angle) + " distance " + std::to_string(c.distance);
        EXPECT_EQ(t, c.ticks) << what;
        EXPECT_NEAR(d->x, 500 + c.dx * static_cast<float>(t), 1e-3) << what;
        EXPECT_NEAR(d->y, 400 + c.dy * static_cast<float>(t), 1e-3) << what;
        const auto squares = added<dropsquare>();
        ASSERT_EQ(static_cast<int>(squares.size()), c.squares) << what;
        for (std::size_t i = 0; i < squares.size(); ++i) {
            // Square i lies (i + 1) × 5 × rate units along the run; dx / 5 turns the per-tick step
            // into a unit direction.
            const float along = 5 * c.rate * static_cast<float>(i + 1);
            EXPECT_NEAR(squares[i]->x, 500 + c.dx / 5 * along, 1e-3) << what << " square " << i;
            EXPECT_NEAR(squares[i]->y, 400 + c.dy / 5 * along, 1e-3) << what << " square " << i;
        }
        d->Free();
    }
}

TEST_F(Stage7aEnemies, ASquareHasNoModelAndIsOneWhiteQuadOnItsPoint) {
    auto s = dropsquare::Create(600, 450, "", 0, 0, 0);
    // getEntity answers 1 yet leaves entity null.
    EXPECT_EQ(s->getEntity(), 1) << "the session never builds a model for it";
    EXPECT_EQ(s->entity, nullptr);
    EXPECT_FLOAT_EQ(s->getentityx(), 600);
    EXPECT_FLOAT_EQ(s->getentityy(), -450);
    EXPECT_EQ(s->isbullet, 1);
    EXPECT_EQ(s->nomissiles, 1);
    EXPECT_FLOAT_EQ(s->energy, 1);
    EXPECT_EQ(s->value, 10);
    EXPECT_EQ(tick(*s), 0);
    // The box is 10 wide and centred on x: 600 − 5 = 595.
    EXPECT_FLOAT_EQ(s->collrect.x, 595);
    EXPECT_FLOAT_EQ(s->collrect.w, 10);
    // A ship box starting at (604, 454), inside the square's box around (600, 450).
    rect touching{604, 454, 20, 20};
    EXPECT_EQ(s->checkplayercollisions(touching), 1) << "the ship dies on contact";
    quadbatch::begin(quadbatch::Blend::Additive, 0);
    // Counters are reset after begin, so only the square's own quads are counted.
    quadbatch::resetCounters();
    s->drawGL();
    EXPECT_EQ(quadbatch::counters().quads, 1u);
    quadbatch::end();
    // Read after the one tick and the draw above: 2.5 + 0.5 × sin 6°, about 2.552.
    EXPECT_FLOAT_EQ(s->scale, 2.5f + 0.5f * sinDeg(6));
    const auto one = shraps.count();
    EXPECT_EQ(s->damage(1, shraps, enemies, glshraps), 1) << "one shot kills it";
    // The kill adds nothing to shraps.
    EXPECT_EQ(shraps.count(), one);
}

// ---------------------------------------------------------------------------------------------
// The pulsers and the wave.

TEST_F(Stage7aEnemies, APulserIsTheSessionsPulserAndThrobsBetween7And17) {
    // At x 793 the box starts at 783, so it is 20 wide.
    auto p = arrive(pulser::Create(793, 350, "", 469, 0, 180));
    EXPECT_EQ(p->ispulser, 1);
    EXPECT_EQ(p->nomissiles, 1);
    EXPECT_EQ(p->canNudge, 0);
    EXPECT_FLOAT_EQ(p->energy, 3);
    EXPECT_EQ(p->value, 30);
    float low = 100, high = 0;
    // Sixty ticks cover a whole throb, so the model's scale reaches both 7 and 17.
    for (int t = 0; t < 60; ++t) {
        EXPECT_EQ(tick(*p), 0);
        low = std::min(low, EntityScaleX(p->entity));
        high = std::max(high, EntityScaleX(p->entity));
    }
    EXPECT_NEAR(low, 7, 1e-4);
    EXPECT_NEAR(high, 17, 1e-4);
    EXPECT_FLOAT_EQ(p->collrect.x, 783);
    EXPECT_TRUE(enemies.empty()) << "it sends nothing";
    p->Free();

    auto p2 = arrive(pulser2::Create(460, 360, "", 469, 0, 90));
    EXPECT_EQ(p2->ispulser, 0) << "the challenge's pulsers are ordinary targets";
    EXPECT_EQ(p2->nomissiles, 1);
    p2->Free();
}

TEST_F(Stage7aEnemies, APulser2SendsAWaveEveryFirerateTicksWithABurst) {
    // Firerate 0 is checked to send no wave at all.
    for (const float rate : {90.0f, 0.0f}) {
        enemies.clear();
        auto p = arrive(pulser2::Create(460, 360, "", 469, 0, rate));
        std::vector<int> waves;
        for (int t = 1; t <= 300; ++t) {
            const auto before = enemies.count();
            // Sparks are cleared each tick, so a wave tick's count is its own burst alone.
            glshraps.clear();
            tick(*p);
            if (enemies.count() > before) {
                waves.push_back(t);
                auto wave = std::dynamic_pointer_cast<pulsewave>(enemies.last());
                ASSERT_TRUE(wave);
                EXPECT_FLOAT_EQ(wave->x, 460);
                EXPECT_FLOAT_EQ(wave->y, 360);
                EXPECT_GE(glshraps.count(), 80u) << "the burst of 40 pairs";
            }
        }
        // With firerate 90, waves come on ticks 90, 180 and 270.
        const std::vector<int> expected = rate > 0 ? std::vector<int>{90, 180, 270} : std::vector<int>{};
        EXPECT_EQ(waves, expected) << rate;
        p->Free();
    }
}

// A wave hurts a ship its disc covers through its 157th update (alpha still above 0.2) and ends
// on its 160th; shots pass it and it cannot be hurt. Its first ten ticks throw 100 red sparks,
// though the session runs skippause on its first tick: each draws its angle and size, then the
// three numbers every spark draws as it is made.
TEST_F(Stage7aEnemies, APulseWaveHurtsThroughIts157thUpdateAndEndsOnIts160th) {
    auto w = arrive(pulsewave::Create(800, 600, "", 0, 0, 0));
    EXPECT_EQ(w->isbullet, 1);
    const rect insideDisc{800, 600, 20, 20};  // the ship's box at the wave's centre
    int lastHurting = 0, ended = 0;
    std::vector<int> draws;
    for (int t = 1; t <= 200 && ended == 0; ++t) {
        // Random draws are counted over the first eleven ticks: 50 on each of the first ten (ten
        // sparks of five draws), none on the eleventh.
        if (t <= 11) {
            draws.push_back(testsupport::drawsMadeBy([&] { ended = tick(*w) == 1 ? t : 0; }));
        } else if (tick(*w) == 1) {
            ended = t;
        }
        if (w->checkplayercollisions(insideDisc) == 1) lastHurting = t;
        // By tick 20 the hundred sparks of the first ten ticks are all there, each with r 1.
        if (t == 20) {
            EXPECT_EQ(glshraps.count(), 100u) << "ten sparks a tick over the first ten ticks, skippause or not";
            for (const auto& spark : glshraps) EXPECT_EQ(spark->r, 1);
        }
    }
    EXPECT_EQ(draws, (std::vector<int>{50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 0}));
    EXPECT_EQ(lastHurting, 157);
    EXPECT_EQ(ended, 160);
    // The wave's scale on the tick it ends.
    EXPECT_FLOAT_EQ(w->scale, 320);
    // Shots pass through it, and damage never counts as a kill.
    EXPECT_EQ(w->checkcollisions(insideDisc), 0);
    EXPECT_EQ(w->damage(100, shraps, enemies, glshraps), 0);
    w->Free();
}

}  // namespace
