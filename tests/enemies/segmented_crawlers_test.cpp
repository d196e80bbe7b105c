// The segmented crawlers (snake, woodlouse) and their shared chain: a surviving hit cuts as many
// segments as it does damage and frees each cut model once, the chain stays inside its 50 slots
// (a half-point hit wears it down faster than the energy), the kill bursts the attached
// segments; the snake's dodge, flight from the close-range attack and turning away from other
// snakes; the steering hunters (snake2, ship14b): the slow turn build-up, ship14b's harmless
// start, and snake2's dodge switch staying off.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/snake.h"
#include "enemies/steering_hunters.h"
#include "enemies/woodlouse.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// Each test gets its own ship, lists and template models. The snake, woodlouse, snake2 and ship14b
// models are built from the meshes listed in templates.
class SegmentedCrawlers : public ::testing::Test {
protected:
    // A fixed seed keeps every random choice inside the enemies the same from run to run, so exact
    // counts and speeds can be asserted.
    SegmentedCrawlers() { platform::seedRnd(3); }

    // The ship stores y with the opposite sign to the arena coordinates the tests use. So
    // shipAt(440, 300) leaves ship->y at -300.
    void shipAt(float x, float y) {
        ship->x = x;
        ship->y = -y;
    }
    // Each tick is one Update with the fixed 2.0 argument, run against the fixture's enemy and
    // rescuable lists.
    void tick(enemybase& e, int n = 1) {
        for (int i = 0; i < n; ++i) e.Update(*ship, enemies, 2.0f, rescuables);
    }
    // Made and given its models, as on its first tick in a session.
    template <typename Enemy>
    std::shared_ptr<Enemy> placed(std::shared_ptr<Enemy> e) {
        // Models come first, so shownModels() has one per segment to count. The single Update then
        // places the chain before a test looks at it.
        e->createEnt();
        e->skippause();
        tick(*e);
        return e;
    }

    // This member is declared first, so its template models exist before the ship and lists are
    // built, and they are released after them.
    testsupport::TemplateModels templates{&snakeheadmesh,        &newg1mesh,           &newwoodlouseheadmesh,
                                          &newwoodlousebodymesh, &newwoodlousetailmesh, &snake2mesh,
                                          &mesh14bship};
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
    ExplosionList explosions;
};

// A test can run both kinds through the same cases. The name labels failures, make takes the
// segment count, and chain casts to the concrete type to reach its body, which only works on an
// enemy built by the same entry's make.
struct Crawler {
    const char* name;
    std::function<std::shared_ptr<enemybase>(float count)> make;
    std::function<SegmentChain&(enemybase&)> chain;
};

// The table is built once on the first call. Both kinds start at (400, 300) and differ in name and
// speed.
const std::vector<Crawler>& crawlers() {
    static const std::vector<Crawler> kinds = {
        {"snake", [](float n) { return snake::Create(400, 300, "grunt1", 1.5f, 0, n); },
         [](enemybase& e) -> SegmentChain& { return static_cast<snake&>(e).body; }},
        {"woodlouse", [](float n) { return woodlouse::Create(400, 300, "", 0.5f, 0, n); },
         [](enemybase& e) -> SegmentChain& { return static_cast<woodlouse&>(e).body; }},
    };
    return kinds;
}

TEST_F(SegmentedCrawlers, ASurvivingHitCutsAsManySegmentsAsItsDamageAndFreesEachCutModelOnce) {
    // count is both the segment count and the starting energy. hits are damage amounts applied in
    // order, and energy and segs are what should remain afterwards.
    struct Case {
        float count;
        std::vector<float> hits;
        float energy;
        int segs;
    };
    // Energy drops by the exact damage, while segments drop by whole ones. In the last case 8
    // becomes 7, then 6, then 2 for both energy and segments. In the half-point case energy is 7.5
    // but only 7 segments are left.
    const std::vector<Case> cases = {
        {5, {1}, 4, 4},        // a normal shot costs the last segment
        {10, {1}, 9, 9},
        {10, {4}, 6, 6},       // a laser hit takes four at once
        {8, {0.5f}, 7.5f, 7},  // half a point still takes a whole segment
        {8, {1, 1, 4}, 2, 2},
    };
    for (const Crawler& kind : crawlers()) {
        for (const Case& c : cases) {
            // The ship is parked far away so it does not steer or touch the crawler during the
            // check.
            shipAt(2000, 2000);
            auto e = placed(kind.make(c.count));
            SegmentChain& body = kind.chain(*e);
            // This is an ASSERT because the later model checks depend on one shown model per
            // segment.
            ASSERT_EQ(body.shownModels(), static_cast<int>(c.count)) << kind.name;
            // A hit that leaves the crawler alive returns 0.
            for (float hit : c.hits) EXPECT_EQ(e->damage(hit, shraps, enemies, sparks), 0);
            EXPECT_FLOAT_EQ(e->energy, c.energy) << kind.name;
            EXPECT_EQ(body.segs, c.segs) << kind.name;
            EXPECT_EQ(body.shownModels(), c.segs) << kind.name << ": the cut models are gone";
            // Each cut slot from segs up to totalsegs has had its model released, so its entity is
            // null.
            for (int i = c.segs; i < body.totalsegs; ++i) EXPECT_EQ(body.tail[static_cast<std::size_t>(i)]->entity, nullptr);
            // The attached segments still follow the head; the cut ones stay where they were.
            const float cutX = body.totalsegs > c.segs ? body.tail[static_cast<std::size_t>(c.segs)]->x : 0;
            tick(*e, 20);
            if (body.totalsegs > c.segs) {
                EXPECT_EQ(body.tail[static_cast<std::size_t>(c.segs)]->x, cutX);
            }
            const TailPoint& first = *body.tail[0];
            // Tail points keep y in the negated space, so first.y + e->y is their vertical gap
            // from the head.
            EXPECT_LT(std::hypot(first.x - e->x, first.y + e->y), 16) << kind.name << ": segment 0 behind the head";
            // Free releases this crawler's models before the next case makes a new one.
            e->Free();
        }
    }
}

// Eight half-point hits each remove a whole segment, so the body is gone while energy is only down
// to 4. A further hit must not move segs below slot 0.
TEST_F(SegmentedCrawlers, AChainWornToNothingByHalfPointHitsStaysInsideItsSlotsWhenHitAgain) {
    for (const Crawler& kind : crawlers()) {
        shipAt(2000, 2000);
        auto e = placed(kind.make(8));
        SegmentChain& body = kind.chain(*e);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(e->damage(0.5f, shraps, enemies, sparks), 0);
        EXPECT_EQ(body.segs, 0) << kind.name;
        EXPECT_FLOAT_EQ(e->energy, 4) << kind.name << ": the head lives on without a body";
        EXPECT_EQ(e->damage(1, shraps, enemies, sparks), 0);
        EXPECT_EQ(body.segs, 0) << kind.name << ": never below the first slot";
        tick(*e, 3);
        // With no segments attached, the kill makes one explosion.
        e->makeExplosions(explosions, shraps, sparks);
        EXPECT_EQ(explosions.count(), 1u) << kind.name << ": only the head's burst";
        e->Free();
        explosions.clear();
    }
    // More segments than slots are not made.
    auto big = snake::Create(400, 300, "grunt1", 1, 0, 80);
    // Asking for 80 segments is clamped to the chain's fixed slot count.
    EXPECT_EQ(big->body.totalsegs, SegmentChain::kSlots);
}

// A 2-point hit on a six-segment crawler leaves four attached segments. The kill then adds one
// explosion each and one for the head, for 5 in total, and all segment models are gone afterwards.
TEST_F(SegmentedCrawlers, TheKillBurstsEveryAttachedSegmentThenTheHead) {
    for (const Crawler& kind : crawlers()) {
        shipAt(2000, 2000);
        auto e = placed(kind.make(6));
        e->damage(2, shraps, enemies, sparks);
        e->makeExplosions(explosions, shraps, sparks);
        EXPECT_EQ(explosions.count(), 5u) << kind.name << ": four segments and the head";
        EXPECT_EQ(kind.chain(*e).shownModels(), 0);
        const TailPoint& first = *kind.chain(*e).tail[0];
        EXPECT_FLOAT_EQ(explosions.first()->x, first.x);
        // The explosion's y is the tail point's y negated back into arena space.
        EXPECT_FLOAT_EQ(explosions.first()->y, -first.y) << "at the segment's arena point";
        e->Free();
        explosions.clear();
    }
}

// No models are needed for this test. With direction 90 the knock-back is 7 against the heading: x
// stays at 400 and y drops from 300 to 293.
TEST_F(SegmentedCrawlers, ANonLethalHitKnocksTheHeadSevenBack) {
    for (const Crawler& kind : crawlers()) {
        auto e = kind.make(5);
        auto& chaser = static_cast<inertialchaser&>(*e);
        chaser.direction = 90;
        e->nudge();
        EXPECT_NEAR(e->x, 400, 1e-4) << kind.name;
        EXPECT_NEAR(e->y, 293, 1e-4) << kind.name;
    }
}

TEST_F(SegmentedCrawlers, TheWoodlousePuffsOnEverySecondTickNotTheFirst) {
    auto w = placed(woodlouse::Create(400, 300, "", 0.5f, 0, 10));
    std::vector<std::size_t> counts;
    for (int i = 0; i < 4; ++i) {
        w->addeffects(shraps, sparks);
        counts.push_back(sparks.count());
    }
    // These are running totals over four calls: a spark is added on the second and fourth calls
    // only.
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 1, 1, 2}));
    w->Free();
}

// ---------------------------------------------------------------------------------------------
// The snake's dodging.

TEST_F(SegmentedCrawlers, ADodgingSnakeJumpsAwayFromAShotNearItsHeadUnlessItTouchesTheShip) {
    // The head's box is (390, 290, 20, 20), so each shot box sits just beside it. turn is the
    // expected change of direction; xs and ys are the speeds the dodge should set.
    struct Case {
        float shotX, shotY;  // the shot box's corner, relative to the head
        float turn, xs, ys;
    };
    // A shot to the right gives XS of -3.5 and one to the left +3.5. A shot with its corner below
    // the head gives YS of -3.5 and one above gives +3.5. The sign of the 13-degree turn flips
    // with each axis.
    const std::vector<Case> cases = {
        {30, 10, -13, -3.5f, -3.5f},
        {30, -30, 13, -3.5f, 3.5f},
        {-30, 10, 13, 3.5f, -3.5f},
        {-30, -30, -13, 3.5f, 3.5f},
    };
    for (const Case& c : cases) {
        auto s = snake::Create(400, 300, "grunt1", 1.5f, 100, 5);
        s->allowdodge = 1;
        s->collrect = rect{390, 290, 20, 20};
        shipAt(900, 900);
        const rect shot = {400 + c.shotX, 300 + c.shotY, 10, 10};
        s->dodgebullets(shot, *ship, 0);
        EXPECT_FLOAT_EQ(s->direction, 100 + c.turn);
        EXPECT_FLOAT_EQ(s->XS, c.xs);
        EXPECT_FLOAT_EQ(s->YS, c.ys);

        // The ship's box spans 400..480 in x, which overlaps the snake's 390..410, so the
        // direction must stay where the first dodge left it.
        shipAt(440, 300);  // the 80 x 80 box round the ship reaches the snake's box
        s->dodgebullets(shot, *ship, 0);
        EXPECT_FLOAT_EQ(s->direction, 100 + c.turn) << "a snake touching the ship does not dodge";
        shipAt(900, 900);
        s->allowdodge = 0;
        s->dodgebullets(shot, *ship, 0);
        EXPECT_FLOAT_EQ(s->direction, 100 + c.turn) << "no dodging without allowdodge";
    }
    auto s = snake::Create(400, 300, "grunt1", 1.5f, 100, 5);
    s->allowdodge = 1;
    s->collrect = rect{390, 290, 20, 20};
    // The shot's corner is 200 to the right of the head, outside the box that spans 330..470.
    s->dodgebullets(rect{600, 300, 10, 10}, *ship, 0);
    EXPECT_FLOAT_EQ(s->direction, 100) << "a shot outside the 140 x 140 box is ignored";
}

TEST_F(SegmentedCrawlers, TheCloseRangeAttackMakesADodgingSnakeFleeFor29TicksAtSixTimesItsSpeed) {
    auto s = placed(snake::Create(400, 300, "grunt1", 1.5f, 0, 5));
    s->allowdodge = 1;
    shipAt(500, 300);
    // The second argument says whether the close-range attack is active. With 0, repeltime must
    // not be set.
    s->repelCRA(*ship, 0);
    EXPECT_LE(s->repeltime, 0) << "only while the attack is active";
    s->repelCRA(*ship, 1);
    // Over the 40 ticks, repel is 1 for 29 of them. During that time topSpeed is 9, six times the
    // 1.5 create speed, and otherwise it is 4.5.
    EXPECT_EQ(s->repeltime, 30);
    int fled = 0;
    for (int i = 0; i < 40; ++i) {
        tick(*s);
        if (s->repel == 1) {
            ++fled;
            EXPECT_FLOAT_EQ(s->topSpeed, 9);
        } else {
            EXPECT_FLOAT_EQ(s->topSpeed, 4.5f);
        }
    }
    EXPECT_EQ(fled, 29);
    // The ship is now 600 away, beyond the 180 reach.
    shipAt(1000, 300);  // out of the 180 reach
    s->repelCRA(*ship, 1);
    EXPECT_LE(s->repeltime, 0);
    s->allowdodge = 0;
    shipAt(500, 300);
    s->repelCRA(*ship, 1);
    EXPECT_LE(s->repeltime, 0) << "no fleeing without allowdodge";
    s->Free();
}

TEST_F(SegmentedCrawlers, TwoTouchingDodgingSnakesTurnApartBySixtyDegreesInAll) {
    auto a = snake::Create(400, 300, "grunt1", 1, 100, 5);
    auto b = snake::Create(405, 300, "grunt1", 1, 200, 5);
    a->collrect = rect{390, 290, 20, 20};
    b->collrect = rect{395, 290, 20, 20};
    // Both snakes must be in the list for each one's check to find the other. Their boxes overlap
    // by 15 in x.
    enemies.addLast(a);
    enemies.addLast(b);
    a->checkselfcollisions(enemies);
    b->checkselfcollisions(enemies);
    EXPECT_FLOAT_EQ(a->direction, 100) << "switched off";
    a->allowdodge = b->allowdodge = 1;
    a->checkselfcollisions(enemies);
    b->checkselfcollisions(enemies);
    EXPECT_FLOAT_EQ(a->direction, 100);  // +30 by its own check, -30 by the other's
    EXPECT_FLOAT_EQ(b->direction, 200);
    // One more check by a alone turns a by +30 and b by -30, leaving them 60 apart.
    a->checkselfcollisions(enemies);
    EXPECT_FLOAT_EQ(a->direction, 130);
    EXPECT_FLOAT_EQ(b->direction, 170);
}

// ---------------------------------------------------------------------------------------------
// The steering hunters.

TEST_F(SegmentedCrawlers, TheHuntersTurnRateBuildsByPointEightToThree) {
    // Both hunters start heading 0 with zero turn rate.
    const std::vector<std::shared_ptr<inertialchaser>> hunters = {
        snake2::Create(400, 300, "rocket", 2, 0, 0), ship14b::Create(400, 300, "", 1.2f, 0, 0)};
    for (const auto& h : hunters) {
        shipAt(400, 100000);  // straight down: bearing 90
        std::vector<float> rates;
        for (int i = 0; i < 5; ++i) {
            tick(*h);
            rates.push_back(h->TurnSpeed);
        }
        // The turn rate gains 0.8 each tick and is capped at 3: 0.8, 1.6, 2.4, then 3.2 clamped to
        // 3.
        EXPECT_NEAR(rates[0], 0.8f, 1e-5) << h->className();
        EXPECT_NEAR(rates[1], 1.6f, 1e-5);
        EXPECT_NEAR(rates[2], 2.4f, 1e-5);
        EXPECT_FLOAT_EQ(rates[3], 3);
        EXPECT_FLOAT_EQ(rates[4], 3);
    }
}

TEST_F(SegmentedCrawlers, Ship14bIsHarmlessAndUnhittableForItsFirstNineTicks) {
    auto s = ship14b::Create(400, 300, "", 1.2f, 0, 0);
    shipAt(2000, 2000);
    // The box covers the whole arena, so only ship14b's own rule decides the result.
    const rect everywhere = {-10000, -10000, 20000, 20000};
    for (int i = 1; i <= 9; ++i) {
        tick(*s);
        EXPECT_EQ(s->checkcollisions(everywhere), 0) << i;
        EXPECT_EQ(s->checkplayercollisions(everywhere), 0) << i;
    }
    // On the tenth tick both checks report a hit.
    tick(*s);
    EXPECT_EQ(s->checkcollisions(everywhere), 1);
    EXPECT_EQ(s->checkplayercollisions(everywhere), 1);
}

// Name "" gives a green spark and "y" a yellow one. snake2's dodge leaves its heading and speed
// untouched.
TEST_F(SegmentedCrawlers, Ship14bSparkColourByNameAndSnake2IgnoresShots) {
    auto green = ship14b::Create(400, 300, "", 1.2f, 0, 0);
    auto yellow = ship14b::Create(400, 300, "y", 1.4f, 0, 0);
    shipAt(2000, 2000);
    for (auto* s : {green.get(), yellow.get()}) {
        // Three ticks bring each ship to own time 4, when one spark appears.
        tick(*s, 3);  // own time 4
        s->addeffects(shraps, sparks);
    }
    ASSERT_EQ(sparks.count(), 2u);
    EXPECT_EQ(sparks.first()->g, 255);
    EXPECT_EQ(sparks.first()->r, 0);
    EXPECT_EQ(sparks.first()->Angle, 0);
    EXPECT_EQ(sparks.first()->moving, 0);
    EXPECT_EQ(sparks.last()->r, 255);
    EXPECT_EQ(sparks.last()->g, 255);

    auto s2 = snake2::Create(400, 300, "rocket", 2, 45, 0);
    s2->collrect = rect{385, 285, 30, 30};
    s2->dodgebullets(rect{400, 300, 10, 10}, *ship, 0);
    EXPECT_FLOAT_EQ(s2->direction, 45);
    EXPECT_FLOAT_EQ(s2->XS, 0);
    // Energy and value come from Create alone.
    EXPECT_EQ(s2->energy, 2);
    EXPECT_EQ(s2->value, 20);
}

}  // namespace
