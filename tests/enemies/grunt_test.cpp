// The grunt: its look table (model, scale, texture, roll offset, trails), the chase, the surge
// and the fixed heading, the separation of a swarm, and the bullets it leaves when it dies.
#include "enemies/grunt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "enemies/enemybullet.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// Each test gets fresh templates stretched so a model's width names its template, its own pair of
// metal textures, empty lists and a ship at the origin. The random seed is fixed, so random values
// such as orbit and spark colours repeat from run to run.
class GruntTest : public ::testing::Test {
protected:
    // The grunt templates are cubes, each stretched on x by its look number, so a model's width
    // tells which template it copies.
    GruntTest() : templates_(testsupport::gruntTemplates()) {
        // Template i is stretched to i + 1 on x, so a cube two wide becomes 2 * m wide for look
        // number m. The first test reads that width back to tell which template a grunt copied.
        const std::vector<TMesh**> looks = testsupport::gruntTemplates();
        for (std::size_t i = 0; i < looks.size(); ++i) ScaleMesh(*looks[i], static_cast<float>(i + 1), 1, 1);
        // The look table hands out these two textures, so they must exist before any createEnt and
        // are compared by identity. The destructor drops them so no test sees another's.
        metaltex = CreateTexture(4, 4);
        metaltex2tex = CreateTexture(4, 4);
        platform::seedRnd(11);
    }
    ~GruntTest() override {
        metaltex.reset();
        metaltex2tex.reset();
    }

    // The ship at an arena position.
    void shipAt(float x, float y) {
        // The ship keeps world coordinates, whose y is the arena y negated; in the same way a
        // grunt at arena y 80 puts its model at world y -80.
        ship->x = x;
        ship->y = -y;
    }
    // A grunt as the session gets it on its first tick: with its model.
    std::shared_ptr<grunt> spawn(float x, float y, const std::string& look, float speed, float angle = 0) {
        // Create leaves entity null. createEnt builds the model and skippause sets time to 60, so
        // Update can run straight away.
        auto g = grunt::Create(x, y, look, speed, angle, 0);
        g->createEnt();
        g->skippause();
        return g;
    }
    // Every tick passes a levelEnemyFactor of 2 and the fixture's own lists, which stay empty
    // unless a test fills them.
    void tick(grunt& g) { g.Update(*ship, enemies, 2.0f, rescuables); }

    // Declared first, so it is built before the constructor body scales the templates it holds.
    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
};

float distance(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

TEST_F(GruntTest, EachLookBuildsItsRowAndAnUnknownLookBuildsGruntOneAndIsLogged) {
    struct Case {
        const char* look;
        int m;
        float sx, sy, sz;
        const TextureRef* texture;
        int fx, blend, angleoffset, triple;
    };
    // m is both template and look number: "g" is 1 and "grunt1" to "grunt14" are 2 to 15. An
    // unknown look such as "grunt15" or the empty string takes grunt1's whole row. Only "g" is
    // triple, which also sets isgen and starts its time at 60.
    const std::vector<Case> cases = {
        {"g", 1, 12, 9, 12, nullptr, 0, 0, 90, 1},
        {"grunt1", 2, 18, 14, 15, &metaltex2tex, 1, 0, 90, 0},
        {"grunt2", 3, 18, 18, 18, &metaltex, 0, 0, 90, 0},
        {"grunt3", 4, 14, 14, 14, &metaltex, 1, 0, 180, 0},
        {"grunt4", 5, 20, 20, 20, &metaltex2tex, 0, 0, 180, 0},
        {"grunt5", 6, 18, 18, 18, &metaltex, 1, 3, 0, 0},
        {"grunt6", 7, 14, 14, 14, &metaltex2tex, 1, 0, 0, 0},
        {"grunt7", 8, 10, 13, 13, &metaltex2tex, 1, 0, 0, 0},
        {"grunt8", 9, 11, 11, 11, &metaltex2tex, 1, 3, 0, 0},
        {"grunt9", 10, 14, 14, 14, nullptr, 0, 0, 0, 0},
        {"grunt10", 11, 10, 10, 10, &metaltex, 0, 0, 0, 0},
        {"grunt11", 12, 14, 14, 14, nullptr, 0, 0, 0, 0},
        {"grunt12", 13, 14, 14, 14, &metaltex2tex, 0, 0, 0, 0},
        {"grunt13", 14, 14, 14, 14, &metaltex, 0, 0, 0, 0},
        {"grunt14", 15, 25, 25, 25, &metaltex, 0, 0, 0, 0},
        {"grunt15", 2, 18, 14, 15, &metaltex2tex, 1, 0, 90, 0},
        {"", 2, 18, 14, 15, &metaltex2tex, 1, 0, 90, 0},
    };
    std::vector<std::string> logged;
    // The handler captures the local vector by reference, so it is cleared again at the end,
    // before the vector goes out of scope.
    platform::setDebugLogHandler([&](std::string_view line) { logged.emplace_back(line); });
    for (const Case& c : cases) {
        const std::size_t linesBefore = logged.size();
        auto g = grunt::Create(120, 80, c.look, 1.5f, 33, 0);
        // A fallback look writes exactly one log line and a known look none. "grunt1" also has m 2
        // but is no fallback, hence the name check.
        EXPECT_EQ(logged.size() - linesBefore, c.m == 2 && std::string(c.look) != "grunt1" ? 1u : 0u) << c.look;
        EXPECT_EQ(g->m, c.m) << c.look;
        EXPECT_EQ(g->angleoffset, c.angleoffset) << c.look;
        EXPECT_EQ(g->tripleval(), c.triple) << c.look;
        EXPECT_EQ(g->isgen, c.triple) << c.look;
        EXPECT_EQ(g->time, c.triple == 1 ? 60 : 0) << c.look;
        g->createEnt();
        ASSERT_NE(g->entity, nullptr) << c.look;
        EXPECT_FLOAT_EQ(MeshWidth(g->entity), 2.0f * static_cast<float>(c.m)) << c.look << ": template";
        EXPECT_FLOAT_EQ(EntityScaleX(g->entity), c.sx) << c.look;
        EXPECT_FLOAT_EQ(EntityScaleY(g->entity), c.sy) << c.look;
        EXPECT_FLOAT_EQ(EntityScaleZ(g->entity), c.sz) << c.look;
        // The model is placed at (x, -y), the world position of arena point 120, 80.
        EXPECT_FLOAT_EQ(EntityX(g->entity, 1), 120) << c.look;
        EXPECT_FLOAT_EQ(EntityY(g->entity, 1), -80) << c.look;
        const std::shared_ptr<TBrush> brush = GetEntityBrush(g->entity);
        // A null texture pointer in the table, used for "g", "grunt9" and "grunt11", means the
        // brush carries no texture.
        EXPECT_EQ(brush->tex[0], c.texture ? *c.texture : nullptr) << c.look;
        EXPECT_EQ(brush->fx, c.fx) << c.look;
        EXPECT_EQ(brush->blend, c.blend) << c.look;
        EXPECT_FLOAT_EQ(brush->shine, 1) << c.look;
    }
    platform::setDebugLogHandler({});
    // grunt14 also tints its brush with the colour 100, 200, 255, stored as fractions of 255.
    auto cyan = grunt::Create(0, 0, "grunt14", 1, 0, 0);
    cyan->createEnt();
    const std::shared_ptr<TBrush> brush = GetEntityBrush(cyan->entity);
    EXPECT_NEAR(brush->red, 100 / 255.0f, 1e-6);
    EXPECT_NEAR(brush->green, 200 / 255.0f, 1e-6);
    EXPECT_NEAR(brush->blue, 1, 1e-6);
}

TEST_F(GruntTest, CreateSetsAOneHitTenPointDroneWithTheModeAsBehaviour) {
    // The mode argument 2.9 becomes behaviour 2, and -1.5 becomes -1, not -2, so it is cut toward
    // zero rather than floored.
    auto g = grunt::Create(5, 6, "grunt3", 1.8f, 77, 2.9f);
    EXPECT_EQ(g->behaviour, 2) << "truncated toward zero";
    EXPECT_EQ(grunt::Create(5, 6, "grunt3", 1.8f, 77, -1.5f)->behaviour, -1);
    EXPECT_FLOAT_EQ(g->energy, 1);
    EXPECT_EQ(g->value, 10);
    EXPECT_FLOAT_EQ(g->speed, 1.8f);
    EXPECT_FLOAT_EQ(g->Angle, 77);
    // orbit is drawn at random, so only its range of 0 to 359 is checked.
    EXPECT_GE(g->orbit, 0);
    EXPECT_LE(g->orbit, 359);
    EXPECT_EQ(g->canNudge, 1);
    EXPECT_EQ(g->clearable, 1);
    EXPECT_EQ(g->entity, nullptr) << "no model before its first tick";
}

TEST_F(GruntTest, ChasesTheShipAndStaysOnIt) {
    // With the ship straight right on the same row, the heading is 0. The first step is therefore
    // the full speed of 2 along x, and y stays put.
    shipAt(400, 300);
    auto g = spawn(100, 300, "grunt1", 2);
    tick(*g);
    EXPECT_FLOAT_EQ(g->Angle, 0);
    EXPECT_NEAR(g->x, 102, 1e-4) << "along x the nose's wobble costs nothing";
    EXPECT_NEAR(g->y, 300, 1e-4);
    // Two hundred more ticks bring it within 2.5 of the ship. For the next hundred it never drifts
    // further out and never lifts its model off z 0.
    for (int t = 0; t < 200; ++t) tick(*g);
    EXPECT_LT(distance(g->x, g->y, 400, 300), 2.5f);
    for (int t = 0; t < 100; ++t) {
        tick(*g);
        ASSERT_LT(distance(g->x, g->y, 400, 300), 2.5f) << "it hovers on the ship";
        ASSERT_FLOAT_EQ(EntityZ(g->entity), 0);
    }
    // Its box follows it, 20 x 20.
    EXPECT_FLOAT_EQ(g->collrect.x, g->x - 10);
    EXPECT_FLOAT_EQ(g->collrect.h, 20);
}

TEST_F(GruntTest, ChasingDownTheScreenItsModelStaysInThePlane) {
    // The ship is straight below, a heading of 90. remainder folds the angle, so 90 and -270 both
    // pass.
    shipAt(300, 600);
    auto g = spawn(300, 100, "grunt5", 1.5f);
    for (int t = 1; t <= 50; ++t) {
        const float y0 = g->y;
        tick(*g);
        ASSERT_NEAR(std::remainder(g->Angle - 90.0f, 360.0f), 0, 1e-3);
        ASSERT_NEAR(g->x, 300, 1e-3) << "tick " << t;
        // Each step lies between 1.4 and the full speed of 1.5, while x stays at 300 and the model
        // stays at z 0.
        ASSERT_GT(g->y - y0, 1.4f) << "the nose's pitch shortens the step a little, tick " << t;
        ASSERT_LE(g->y - y0, 1.5f + 1e-4f);
        ASSERT_FLOAT_EQ(EntityZ(g->entity), 0);
        ASSERT_FLOAT_EQ(g->y, -EntityY(g->entity, 1)) << "the position follows the model";
    }
}

TEST_F(GruntTest, GruntThirteenAcceleratesWithoutLimit) {
    // The ship is far off along x, so the grunt never arrives. Its step grows by 0.01 a tick: 1 +
    // 0.01 on the first tick, and 1 + 0.01 * 100 = 2 on the hundredth.
    shipAt(5000, 300);
    auto g = spawn(100, 300, "grunt13", 1);
    float x0 = g->x;
    tick(*g);
    EXPECT_NEAR(g->x - x0, 1.01f, 1e-4);
    for (int t = 2; t < 100; ++t) tick(*g);
    x0 = g->x;
    tick(*g);
    EXPECT_NEAR(g->x - x0, 2.0f, 1e-3) << "its 100th step";
}

TEST_F(GruntTest, AConstantDirectionGruntFliesItsCreationHeadingWhateverTheShipDoes) {
    shipAt(100, 100);
    // constantdirection is set after spawn. The ship then jumps to a random place each tick, yet
    // Angle stays at the creation heading of 30 throughout.
    auto g = spawn(400, 300, "grunt2", 2, 30);
    g->constantdirection = 1;
    for (int t = 1; t <= 60; ++t) {
        shipAt(static_cast<float>(platform::Rand(0, 800)), static_cast<float>(platform::Rand(0, 600)));
        tick(*g);
        ASSERT_FLOAT_EQ(g->Angle, 30);
    }
    // The nose's pitch tilts the model's x axis out of the plane a little, and putting it back
    // in the plane bends the track by half a degree towards the x axis.
    const float heading = atan2Deg(g->y - 300, g->x - 400);
    // The heading is measured from the start point in arena coordinates. The 1-degree allowance
    // covers the half-degree bend, and the distance check shows it really travelled.
    EXPECT_NEAR(heading, 30, 1);
    EXPECT_GT(distance(400, 300, g->x, g->y), 100);
}

TEST_F(GruntTest, ASurgingGruntStepsBetweenNothingAndTwiceItsSpeed) {
    // With behaviour 2 the step is speed + speed * sin(orbit), using the orbit read after the
    // tick. At speed 2 it ranges from 0 to 4.
    shipAt(5000, 300);
    auto g = spawn(100, 300, "grunt4", 2);
    g->behaviour = 2;
    for (int t = 1; t <= 60; ++t) {
        const float x0 = g->x;
        tick(*g);
        const float expected = 2 + 2 * sinDeg(static_cast<float>(g->orbit));
        ASSERT_NEAR(g->x - x0, expected, 1e-4) << "tick " << t;
        ASSERT_FLOAT_EQ(EntityX(g->entity, 1), g->x) << "the model follows the position";
        // grunt4's box is 30 wide and centred. Its roll is 180 because its angleoffset is 180 and
        // the heading stays 0.
        ASSERT_FLOAT_EQ(g->collrect.w, 30);
        ASSERT_FLOAT_EQ(g->collrect.x, g->x - 15);
        ASSERT_NEAR(EntityRoll(g->entity), 180, 1e-3) << "angleoffset - Angle";
    }
}

TEST_F(GruntTest, TwoGruntsOnOneSpotSeparate) {
    // Both runs start from the same spot; behaviour 0 is the plain chase and 2 is the surge.
    for (int behaviour : {0, 2}) {
        shipAt(700, 500);
        auto a = spawn(200, 200, "grunt1", 1);
        auto b = spawn(200, 200, "grunt1", 1);
        a->behaviour = b->behaviour = behaviour;
        EnemyList swarm;
        swarm.addLast(a);
        swarm.addLast(b);
        // Each grunt runs Update, then checkselfcollisions, against the one list holding both, so
        // each sees the other. After sixty ticks they must be more than 1 apart.
        for (int t = 0; t < 60; ++t)
            for (auto g : {a, b}) {
                g->Update(*ship, swarm, 2.0f, rescuables);
                g->checkselfcollisions(swarm);
            }
        EXPECT_GT(distance(a->x, a->y, b->x, b->y), 1.0f) << "behaviour " << behaviour;
    }
}

TEST_F(GruntTest, DeathReleasesTheBurstRingAndTheGruntFourteenSpreadOnce) {
    struct Case {
        const char* look;
        int burst;
        std::vector<float> offsets;  // from the heading, in creation order
    };
    // The burst ring is eight bullets 45 degrees apart, measured from the heading. When both are
    // released, grunt14's spread of -5, 0, 5 follows the ring.
    const std::vector<float> ring = {0, 45, 90, 135, 180, 225, 270, 315};
    std::vector<float> both = ring;
    both.insert(both.end(), {-5, 0, 5});
    for (const Case& c :
         {Case{"grunt1", 0, {}}, Case{"grunt1", 1, ring}, Case{"grunt14", 0, {-5, 0, 5}}, Case{"grunt14", 1, both}}) {
        auto g = spawn(250, 150, c.look, 1, 17.3f);
        g->burst = c.burst;
        EnemyList list;
        // Energy 2 means the first hit of 1 is survived (damage returns 0) and the second kills
        // (it returns 1).
        g->energy = 2;
        EXPECT_EQ(g->damage(1, shraps, list, sparks), 0);
        EXPECT_EQ(list.count(), 0u) << "a survived hit releases nothing";
        EXPECT_EQ(g->damage(1, shraps, list, sparks), 1);
        ASSERT_EQ(list.count(), c.offsets.size()) << c.look << " burst " << c.burst;
        std::size_t i = 0;
        for (const std::shared_ptr<enemybase>& e : list) {
            const auto* b = dynamic_cast<const enemybullet*>(e.get());
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->m, 0) << "plain";
            EXPECT_FLOAT_EQ(b->Angle, 17.3f + c.offsets[i]) << c.look << " bullet " << i;
            EXPECT_FLOAT_EQ(b->speed, 2.5f);
            EXPECT_FLOAT_EQ(b->radius, 20);
            // Every bullet starts at the grunt's position of 250, 150, with speed 2.5 and radius
            // 20.
            EXPECT_FLOAT_EQ(b->oldx, 250);
            EXPECT_FLOAT_EQ(b->oldy, 150);
            ++i;
        }
        // Death clears burst, and a further hit on the dead grunt releases nothing more, grunt14's
        // spread included.
        EXPECT_EQ(g->burst, 0);
        EXPECT_EQ(g->damage(1, shraps, list, sparks), 1);
        EXPECT_EQ(list.count(), c.offsets.size()) << "a second death releases nothing";
    }
}

TEST_F(GruntTest, TrailsLeaveEveryFourthTickWithEachLooksSparks) {
    struct Case {
        const char* look;
        int behaviour;
        int sparksPerEmission;
    };
    // "g" with behaviour 1 and grunt2 in its plain chase leave no sparks. grunt2 surging leaves
    // one per emission, grunt5 three, and grunt8 and grunt11 two.
    for (const Case& c : {Case{"g", 1, 0}, Case{"grunt1", 0, 1}, Case{"grunt2", 0, 0}, Case{"grunt2", 2, 1},
                          Case{"grunt5", 0, 3}, Case{"grunt8", 0, 2}, Case{"grunt11", 0, 2}, Case{"grunt14", 0, 1}}) {
        shipAt(600, 300);
        auto g = spawn(100, 300, c.look, 1);
        g->behaviour = c.behaviour;
        GlShrapList trail;
        std::vector<std::size_t> counts;
        for (int t = 0; t < 8; ++t) {
            tick(*g);
            g->addeffects(shraps, trail);
            counts.push_back(trail.count());
        }
        // time starts at 60 (skippause) and the first Update makes it 61: sparks on 64 and 68.
        const auto n = static_cast<std::size_t>(c.sparksPerEmission);
        // Counts are cumulative: the fourth tick (time 64) adds n, and the eighth (time 68) adds n
        // more.
        EXPECT_EQ(counts, (std::vector<std::size_t>{0, 0, 0, n, n, n, n, 2 * n})) << c.look;
    }
    auto quiet = spawn(100, 300, "grunt1", 1);
    // drawtrails 0 silences even time 64, a time that otherwise emits, with no Update involved.
    quiet->drawtrails = 0;
    quiet->time = 64;
    GlShrapList trail;
    quiet->addeffects(shraps, trail);
    EXPECT_EQ(trail.count(), 0u);
}

TEST_F(GruntTest, TrailSparksPointBackwardsFromTheirPlaceOnTheHull) {
    shipAt(600, 200);
    auto g = spawn(100, 200, "grunt7", 1);
    // Angle and time are set by hand, so a single call to addeffects emits once with a known
    // heading.
    g->Angle = 0;
    g->time = 64;
    GlShrapList trail;
    g->addeffects(shraps, trail);
    ASSERT_EQ(trail.count(), 1u);
    const glshrap& s = **trail.begin();
    // grunt7's spark sits at (-10, 10, 90): ten units behind the centre on a heading of 0.
    EXPECT_NEAR(s.x, 90, 1e-4);
    EXPECT_NEAR(s.y, -200, 1e-4);
    // The spark's angle is the heading turned back by 180 and off by at most 5 either way.
    EXPECT_GE(s.Angle, -185);
    EXPECT_LE(s.Angle, -175);
    // Green is fixed at 255, while red is a whole random number up to 250.
    EXPECT_FLOAT_EQ(s.g, 255);
    EXPECT_GE(s.r, 0);
    EXPECT_LE(s.r, 250);
    EXPECT_FLOAT_EQ(s.r, std::floor(s.r)) << "a whole random number";
    EXPECT_FLOAT_EQ(s.scale, 2);
    EXPECT_GE(s.speed, -1);
    EXPECT_LT(s.speed, 1) << "its own speed between speed - 2 and speed";
}

}  // namespace
