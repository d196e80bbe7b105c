// The looping stars (star8b, spinner9c, lasergit8c), the steering craft (thingy8b, ship8c,
// norita8c), the flower and its petals: the star's loop of radius about 115 every 360 ticks and
// its drift, the tints, the laser craft's bursts; the craft's harmless first ten ticks and
// straight first thirty; the flower's growth, hittable head and volley timeline, and the
// petals' speed caps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/falcon_sun.h"
#include "enemies/flower.h"
#include "enemies/homing_craft.h"
#include "enemies/looping_star.h"
#include "enemies/steering_craft.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "draw_count.h"
#include "template_models.h"

namespace {

// Every test gets the ten template meshes, a ship at the origin, empty lists and a generator
// reseeded to 11. Because of the reseed, the tints and other numbers that Create draws come out
// the same on every run.
class StarCraftFlower : public ::testing::Test {
protected:
    StarCraftFlower() {
        // The two texture globals are made 4 by 4 here and reset in the destructor, so none
        // outlives a test.
        metaltex = CreateTexture(4, 4);
        metaltex2tex = CreateTexture(4, 4);
        platform::seedRnd(11);
    }
    ~StarCraftFlower() override {
        metaltex.reset();
        metaltex2tex.reset();
        // screenScaleX is a global that the petal test sets to 8, so it goes back to 1 before the
        // next test.
        screenScaleX = 1;
    }
    // Takes screen coordinates, with y growing downward, and stores y negated on the ship;
    // shipAt(800, 100) leaves ship->y at -100.
    void shipAt(float x, float y) {
        ship->x = x;
        ship->y = -y;
    }
    // One Update with the fixed value 2.0f; anything the enemy spawns is added to the fixture's
    // enemies list.
    void tick(enemybase& e) { e.Update(*ship, enemies, 2.0f, rescuables); }

    // These are the template meshes that createEnt copies for the stars, the craft and the flower;
    // the shininess test adds three more through ExtraTemplates.
    testsupport::TemplateModels templates{&mesh8bstar,         &new9cspinnermesh,   &new8clasergitmesh,
                                          &new8bthingmesh,     &new8cshipmesh,      &newnorita8cmesh,
                                          &petalmesh,          &newflowerrootsmesh, &newflowerheadmesh,
                                          &newflowerstalkmesh};
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
};

using StarMaker = std::function<std::shared_ptr<loopingstar>(float x, float y, float speed)>;
struct StarKind {
    const char* name;
    StarMaker make;
};
// The table lets one test run all three stars. Only lasergit8c gets a last argument of 60, which
// the laser test treats as its firerate.
const std::vector<StarKind>& starKinds() {
    static const std::vector<StarKind> kinds = {
        {"star8b", [](float x, float y, float s) { return star8b::Create(x, y, "grunt12", s, 0, 0); }},
        {"spinner9c", [](float x, float y, float s) { return spinner9c::Create(x, y, "grunt12", s, 0, 0); }},
        {"lasergit8c", [](float x, float y, float s) { return lasergit8c::Create(x, y, "", s, 0, 60); }},
    };
    return kinds;
}

// Standing still (speed 0) a star runs a circle of radius 2 x 180 / pi once every 360 ticks;
// with a speed it drifts that much a tick toward the ship on top of the loop.
TEST_F(StarCraftFlower, AStarLoopsWithRadiusAbout115Every360TicksAndDriftsAtTheShip) {
    for (const StarKind& kind : starKinds()) {
        // With speed 0, only the loop moves it, so the path's bounding box is the loop itself.
        auto e = kind.make(800, 600, 0);
        EXPECT_STREQ(e->className(), kind.name);
        EXPECT_EQ(e->energy, 1);
        EXPECT_EQ(e->value, 10);
        e->createEnt();
        e->skippause();
        shipAt(800, 100);
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (int t = 0; t < 360; ++t) {
            tick(*e);
            minX = std::min(minX, e->x), maxX = std::max(maxX, e->x);
            minY = std::min(minY, e->y), maxY = std::max(maxY, e->y);
            // The 20-wide collision box is re-centred on x on every tick.
            EXPECT_FLOAT_EQ(e->collrect.x, e->x - 10);
            EXPECT_FLOAT_EQ(e->collrect.w, 20);
        }
        // 2 × 2 × 180 / pi is about 229.18. The circumference is then 720, which is 2 units of arc
        // on each of the 360 one-degree ticks.
        const float diameter = 2 * 2 * 180 / std::numbers::pi_v<float>;
        EXPECT_NEAR(maxX - minX, diameter, 0.1f) << kind.name;
        EXPECT_NEAR(maxY - minY, diameter, 0.1f) << kind.name;
        // A whole turn closes the loop, so the star ends within 0.05 of (800, 600).
        EXPECT_NEAR(e->x, 800, 0.05f) << kind.name << ": back where it started after 360 ticks";
        EXPECT_NEAR(e->y, 600, 0.05f) << kind.name;
        // The entity follows the star with y negated into world space.
        EXPECT_FLOAT_EQ(EntityX(e->entity), e->x);
        EXPECT_FLOAT_EQ(EntityY(e->entity), -e->y);

        // The same with speed 1 and the ship far below: the loop comes back 360 units lower.
        auto d = kind.make(800, 600, 1);
        // d never gets an entity, so its position maths has to run without one.
        d->skippause();
        shipAt(800, 100000);
        for (int t = 0; t < 360; ++t) tick(*d);
        // The ship lies straight below at x 800. A drift of 1 a tick for 360 ticks adds 360 to y
        // (600 to 960), and the closed loop leaves x at 800.
        EXPECT_NEAR(d->x, 800, 0.5f) << kind.name;
        EXPECT_NEAR(d->y, 960, 0.5f) << kind.name;
    }
}

TEST_F(StarCraftFlower, StarsAreTintedAtRandomAndOnlyTheStarShowsItsTint) {
    auto a = star8b::Create(0, 0, "", 1, 0, 0);
    auto b = star8b::Create(0, 0, "", 1, 0, 0);
    // Two Creates in a row draw fresh numbers, so at least one of the three channels differs.
    EXPECT_TRUE(a->r != b->r || a->g != b->g || a->b != b->b);
    a->createEnt();
    ASSERT_NE(a->entity, nullptr);
    // The brush channels are the tint scaled to 0..1; a tint of 255 gives 1.
    EXPECT_FLOAT_EQ(a->entity->brush.red, static_cast<float>(a->r) / 255);
    EXPECT_FLOAT_EQ(a->entity->brush.green, static_cast<float>(a->g) / 255);
    auto s = spinner9c::Create(0, 0, "", 1, 0, 0);
    s->createEnt();
    EXPECT_FLOAT_EQ(s->entity->brush.red, 1) << "the spinner keeps its model's colour";
}

// Every look draws its tint r, g, b as it is made (three numbers, in that order) though only
// the star shows it; a tick of the drift draws nothing. Each trail spark draws the three
// numbers every spark draws as it is made, and a flame spark of the spinner its green first.
TEST_F(StarCraftFlower, EveryLookDrawsItsTintAsItIsMadeThenOnlyItsTrailDraws) {
    // The star and the laser craft make three trail sparks of 3 draws each, which is 9. The
    // spinner makes two flame sparks of 1 + 3 draws each, which is 8.
    const std::map<std::string, int> trailDraws = {{"star8b", 3 * 3}, {"spinner9c", 2 * (1 + 3)}, {"lasergit8c", 3 * 3}};
    for (const StarKind& kind : starKinds()) {
        std::shared_ptr<loopingstar> e;
        EXPECT_EQ(testsupport::drawsMadeBy([&] { e = kind.make(800, 600, 1); }, 5), 3) << kind.name;
        // Reseeding with the same 5 handed to drawsMadeBy and drawing again must give back the
        // tint. So the tint is exactly the first three draws, in r, g, b order.
        platform::seedRnd(5);
        const int r = platform::Rand(0, 255), g = platform::Rand(0, 255), b = platform::Rand(0, 255);
        EXPECT_EQ(std::vector<int>({e->r, e->g, e->b}), std::vector<int>({r, g, b})) << kind.name;
        e->createEnt();
        e->skippause();
        shipAt(800, 100);
        // The tick itself must draw no random numbers at all.
        EXPECT_EQ(testsupport::drawsMadeBy([&] { tick(*e); }), 0) << kind.name;
        EXPECT_EQ(testsupport::drawsMadeBy([&] { e->addeffects(shraps, sparks); }), trailDraws.at(kind.name))
            << kind.name;
    }
}

TEST_F(StarCraftFlower, TheLaserCraftFlashesAFanOfSparksEveryFirerateTicksAndNeverWithoutOne) {
    // Rate 60 should burst on ticks 60, 120 and 180; rates 0 and -5 should never burst.
    for (const float rate : {60.0f, 0.0f, -5.0f}) {
        auto e = lasergit8c::Create(800, 600, "", 1.2f, 0, rate);
        e->skippause();
        shipAt(800, 900);
        std::vector<int> bursts;
        for (int t = 1; t <= 180; ++t) {
            tick(*e);
            // Clearing before each addeffects means the count is only this tick's sparks.
            sparks.clear();
            e->addeffects(shraps, sparks);
            // 3 trail sparks plus a fan of 21 makes 24; every other tick must show exactly the 3
            // trail sparks.
            if (sparks.count() == 3 + 21) bursts.push_back(t);
            else ASSERT_EQ(sparks.count(), 3u) << t;
        }
        if (rate > 0) {
            EXPECT_EQ(bursts, (std::vector<int>{60, 120, 180}));
        } else {
            EXPECT_TRUE(bursts.empty()) << rate;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The steering craft.

using CraftMaker = std::function<std::shared_ptr<steeringcraft>(float x, float y, float speed, float heading)>;
struct CraftKind {
    const char* name;
    CraftMaker make;
    float energy;
    int value;
};
// Each row carries the energy and value its Create must give: thingy8b gets 1 and 10, the other
// two get 2 and 20.
const std::vector<CraftKind>& craftKinds() {
    static const std::vector<CraftKind> kinds = {
        {"thingy8b", [](float x, float y, float s, float h) { return thingy8b::Create(x, y, "grunt12", s, h, 0); }, 1,
         10},
        {"ship8c", [](float x, float y, float s, float h) { return ship8c::Create(x, y, "", s, h, 0); }, 2, 20},
        {"norita8c", [](float x, float y, float s, float h) { return norita8c::Create(x, y, "", s, h, 0); }, 2, 20},
    };
    return kinds;
}

TEST_F(StarCraftFlower, ACraftIsOutOfCollisionsForTenTicksAndFliesStraightForThirty) {
    for (const CraftKind& kind : craftKinds()) {
        // Speed 1.3 and heading 25 are shared by all three kinds.
        auto c = kind.make(400, 500, 1.3f, 25);
        EXPECT_STREQ(c->className(), kind.name);
        EXPECT_EQ(c->energy, kind.energy);
        EXPECT_EQ(c->value, kind.value);
        EXPECT_FLOAT_EQ(c->TurnAcceleration, 0.8f);
        c->createEnt();
        ASSERT_NE(c->entity, nullptr);
        shipAt(400, 100);  // far off its heading: it wants to turn at once
        for (int t = 1; t <= 40; ++t) {
            tick(*c);
            const rect on = c->collrect;
            // Its own count starts at 1 and is 11 after the tenth tick.
            EXPECT_EQ(c->checkcollisions(on), t >= 10 ? 1 : 0) << kind.name << " tick " << t;
            EXPECT_EQ(c->checkplayercollisions(on), t >= 10 ? 1 : 0) << kind.name << " tick " << t;
            if (t < 30) {
                EXPECT_FLOAT_EQ(c->direction, 25) << kind.name << " holds its heading, tick " << t;
                // TurnSpeed builds by -0.8 a tick and is capped at -3: -0.8, -1.6, -2.4, then -3
                // from tick 4. Even so, direction stays at 25 until tick 30.
                EXPECT_NEAR(c->TurnSpeed, std::max(-0.8f * static_cast<float>(t), -3.0f), 1e-5)
                    << "while the turn builds, tick " << t;
            } else {
                EXPECT_NE(c->direction, 25) << kind.name << " turns from tick 30 (count 31), tick " << t;
            }
            // The 30-wide box is re-centred on x every tick.
            EXPECT_FLOAT_EQ(c->collrect.w, 30);
            EXPECT_FLOAT_EQ(c->collrect.x, c->x - 15);
        }
        // Straight out along 25 degrees for the first thirty ticks.
        auto s = kind.make(400, 500, 1.3f, 25);
        for (int t = 0; t < 30; ++t) tick(*s);
        // The heading is measured from the start point in screen coordinates, y down, so its path
        // must lie along 25 degrees within 1e-3.
        EXPECT_NEAR(atan2Deg(s->y - 500, s->x - 400), 25, 1e-3) << kind.name;
    }
}

TEST_F(StarCraftFlower, CraftExhaustFollowsItsLook) {
    struct Case {
        const char* name;
        std::vector<std::size_t> perTick;  // sparks on ticks 1, 2 (own count 2, 3)
    };
    // This table is indexed in parallel with craftKinds(), so its rows must keep the same order.
    // thingy8b makes 3 sparks on both ticks, ship8c makes 1 then 0, and norita8c makes 2 then 0.
    const std::vector<Case> cases = {{"thingy8b", {3, 3}}, {"ship8c", {1, 0}}, {"norita8c", {2, 0}}};
    for (std::size_t k = 0; k < cases.size(); ++k) {
        auto c = craftKinds()[k].make(400, 500, 1.3f, 0);
        // The ship lies straight ahead along heading 0.
        shipAt(800, 500);
        for (std::size_t t = 0; t < cases[k].perTick.size(); ++t) {
            tick(*c);
            sparks.clear();
            c->addeffects(shraps, sparks);
            EXPECT_EQ(sparks.count(), cases[k].perTick[t]) << cases[k].name << " tick " << t + 1;
        }
    }
}

// Only the looks whose set-up gives a shininess get 1; the stars, the laser craft, the weaving
// ship and the pulsing seeker are left without one (a copy's own is 0), so no highlight.
TEST_F(StarCraftFlower, OnlyTheLooksGivenAShininessGetOneTheOthersNone) {
    // ExtraTemplates adds the meshes for ship9c, jet9a and wotsit10c on top of the fixture's ten,
    // for this test only.
    testsupport::ExtraTemplates more({&new9cshipmesh, &new9ajetmesh, &new10cwotsitmesh});
    struct Case {
        std::shared_ptr<enemybase> made;
        float shine;
    };
    // Each row pairs a made enemy with the shine expected on its entity's brush; only jet9a and
    // thingy8b expect 1.
    const std::vector<Case> cases = {
        {star8b::Create(0, 0, "grunt12", 1, 0, 0), 0},
        {spinner9c::Create(0, 0, "grunt12", 1, 0, 0), 0},
        {lasergit8c::Create(0, 0, "", 1, 0, 60), 0},
        {ship9c::Create(0, 0, "grunt12", 1, 0, 0), 0},
        {wotsit10c::Create(0, 0, "grunt13", 3, 0, 5), 0},
        {jet9a::Create(0, 0, "", 1, 0, 0), 1},
        {thingy8b::Create(0, 0, "grunt12", 1, 0, 0), 1},
    };
    for (const Case& c : cases) {
        c.made->createEnt();
        ASSERT_NE(c.made->entity, nullptr) << c.made->className();
        EXPECT_FLOAT_EQ(GetEntityBrush(c.made->entity)->shine, c.shine) << c.made->className();
        // Each model is freed inside the loop, so none is left when the next one is checked.
        c.made->Free();
    }
}

// ---------------------------------------------------------------------------------------------
// The flower and its petals.

TEST_F(StarCraftFlower, TheFlowerIsHittableFromTick558AndThrowsItsFirstVolleyOn810To880) {
    // The last argument, 200, shows up as the energy; the idle flower below passes 0 there and
    // never throws.
    auto f = flower::Create(0, 0, "", 0, 0, 200);
    EXPECT_EQ(f->Position, 0);
    EXPECT_EQ(f->isflower, 1);
    EXPECT_EQ(f->energy, 200);
    EXPECT_EQ(f->value, 2000);
    f->createEnt();
    shipAt(800, 800);
    std::vector<int> thrown;
    std::vector<float> headings;
    for (int t = 1; t <= 1000; ++t) {
        // The list's size is taken before the tick, so any growth marks a petal thrown on this
        // tick.
        const auto before = enemies.count();
        tick(*f);
        const rect box = f->collrect;
        // Both collision checks return 0 until tick 558 and 1 from then on.
        ASSERT_EQ(f->checkcollisions(box), t >= 558 ? 1 : 0) << "tick " << t;
        ASSERT_EQ(f->checkplayercollisions(box), t >= 558 ? 1 : 0) << "tick " << t;
        if (enemies.count() > before) {
            thrown.push_back(t);
            auto p = std::dynamic_pointer_cast<petalshot>(enemies.last());
            ASSERT_TRUE(p);
            headings.push_back(p->direction);
            EXPECT_FLOAT_EQ(p->x, f->x);
            // Each petal starts at the flower's x with its speed capped at 1.5.
            EXPECT_FLOAT_EQ(p->maxspeed, 1.5f);
        }
        if (t == 160) {
            EXPECT_FLOAT_EQ(f->rootsize, 40);
        }
        // ready must be 0 on tick 713 and 1 on tick 714.
        if (t == 714) {
            EXPECT_EQ(f->ready, 1) << "the last petal is full";
        }
        if (t == 713) {
            EXPECT_EQ(f->ready, 0);
        }
    }
    // Eight petals are thrown, one every 10 ticks from tick 810 to tick 880.
    EXPECT_EQ(thrown, (std::vector<int>{810, 820, 830, 840, 850, 860, 870, 880}));
    for (std::size_t n = 0; n < headings.size(); ++n)
        EXPECT_FLOAT_EQ(headings[n], -static_cast<float>(thrown[n]) + 45 * static_cast<float>(n));
    // A flower with Position 0 settles with its head near y 350.
    EXPECT_NEAR(f->y, 350, 5) << "the head hangs from the top";

    // A flower with Position 1 sits near y 850 after one tick.
    auto low = flower::Create(1, 0, "", 0, 0, 200);
    tick(*low);
    EXPECT_EQ(low->Position, 1);
    EXPECT_NEAR(low->y, 850, 5);

    auto idle = flower::Create(0, 0, "", 0, 0, 0);
    EnemyList none;
    // Updates go to a list of its own, so it stays empty unless the idle flower throws.
    for (int t = 0; t < 1200; ++t) idle->Update(*ship, none, 2, rescuables);
    EXPECT_TRUE(none.empty()) << "a firerate of 0 never throws";

    // One point of 200 does not kill it (returns 0) but sets flash.
    EXPECT_EQ(f->damage(1, shraps, enemies, sparks), 0);
    EXPECT_EQ(f->flash, 1);
    // Free must remove 11 entities from the global entity list.
    const auto before = TEntity::entity_list.size();
    f->Free();
    EXPECT_EQ(TEntity::entity_list.size(), before - 11) << "stalk, head, roots and eight petals";
}

TEST_F(StarCraftFlower, PetalsAreCappedAt1Point5OnTheirFirstTickThen3) {
    screenScaleX = 8;  // a thrust of 4 a tick reaches any cap at once
    // Heading 0 from (400, 500) with a cap of 1.5.
    auto p = petalshot::Create(400, 500, "", 1.5f, 0, 0);
    EXPECT_EQ(p->energy, 2);
    EXPECT_EQ(p->value, 20);
    // The ship lies far out along heading 0, so each step is all in x.
    shipAt(100000, 500);
    std::vector<float> steps;
    for (int t = 0; t < 3; ++t) {
        const float before = p->x;
        tick(*p);
        steps.push_back(p->x - before);
    }
    // The first step is held to 1.5; from the second tick the cap is 3.
    EXPECT_NEAR(steps[0], 1.5f, 1e-4);
    EXPECT_NEAR(steps[1], 3, 1e-4);
    EXPECT_NEAR(steps[2], 3, 1e-4);

    // Out of the collision tests for ten ticks, straight for thirty.
    screenScaleX = 1;
    // The name "r" gives r 255 and g 0.
    auto q = petalshot::Create(400, 500, "r", 1.5f, 90, 0);
    EXPECT_EQ(q->r, 255);
    EXPECT_EQ(q->g, 0);
    // The ship lies to the right while the heading is 90, so the petal wants to turn but must hold
    // 90 for its first 29 ticks.
    shipAt(900, 500);
    for (int t = 1; t <= 31; ++t) {
        tick(*q);
        EXPECT_EQ(q->checkcollisions(q->collrect), t >= 10 ? 1 : 0) << t;
        if (t < 30) {
            EXPECT_FLOAT_EQ(q->direction, 90) << t;
        }
    }
    // After tick 31 the heading must have changed.
    EXPECT_NE(q->direction, 90);
    EXPECT_FLOAT_EQ(q->Angle, 0) << "the chase does not aim a petal";
}

}  // namespace
