// superbigheart: quiet for its first 40 updates, the ring bursts of pattern 1 (six bursts of 35
// rings in every 60 ticks, the first on tick 60), the pattern changes on ticks 401, 1001, 1601
// and 2201, the cross of pattern 2 from the arena centre and that of pattern 4 from the heart,
// the aimed pairs, the counter-turning fans of the last pattern, the one-tick red flash and
// the kill at exactly 0 energy.
#include "enemies/superbigheart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "app/degree_trig.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// The random generator is reseeded to 13. The heart is made at (800, 450) and given its entity.
// The ship sits at world y -900, which is screen y 900, below the heart. The destructor frees the
// heart's entities.
class SuperBigHeart : public ::testing::Test {
protected:
    SuperBigHeart() {
        platform::seedRnd(13);
        heart = superbigheart::Create(800, 450, "grunt1", 3, 0, 0);
        heart->createEnt();
        heart->skippause();
    }
    ~SuperBigHeart() override { heart->Free(); }

    // The bullets one Update adds.
    std::vector<std::shared_ptr<enemybullet>> tick() {
        // Since the list is cleared at the end of every call, before is normally 0 and everything
        // in the list is this tick's.
        const auto before = enemies.count();
        heart->Update(*ship, enemies, 3, rescuables);
        std::vector<std::shared_ptr<enemybullet>> added;
        std::size_t i = 0;
        for (const auto& made : enemies)
            if (i++ >= before) added.push_back(std::dynamic_pointer_cast<enemybullet>(made));
        // Clearing keeps the list from growing across thousands of ticks.
        enemies.clear();
        return added;
    }

    testsupport::TemplateModels templates_{&bigheartmesh};
    std::shared_ptr<player> ship = player::Create(800, -900);
    std::shared_ptr<superbigheart> heart;
    EnemyList enemies;
    RescuableList rescuables;
};

TEST_F(SuperBigHeart, CreateSetsTheBossAndItCirclesASmallEllipse) {
    // The energy is 600, so a 599 hit after a 1 hit leaves exactly 0.
    EXPECT_FLOAT_EQ(heart->energy, 600);
    EXPECT_EQ(heart->value, 5000);
    EXPECT_EQ(heart->isbigheart, 1);
    EXPECT_EQ(heart->canHitTraps, 1);
    EXPECT_FLOAT_EQ(heart->radius, 50);
    EXPECT_FLOAT_EQ(heart->radius2, 20);
    EXPECT_EQ(heart->time, 60);
    tick();
    // One tick moves the heart 3 degrees round an ellipse of 50 across and 20 down about (800,
    // 450).
    EXPECT_NEAR(heart->x, 800 + 50 * cosDeg(3), 1e-3);
    EXPECT_NEAR(heart->y, 450 + 20 * sinDeg(3), 1e-3);
    EXPECT_FLOAT_EQ(heart->collrect.x, heart->x - 35);
    EXPECT_FLOAT_EQ(heart->collrect.w, 70);
    EXPECT_FLOAT_EQ(EntityZ(heart->entity), -80);
    // After 30 ticks it has gone 90 degrees: x = 800 + 50cos90 = 800 and y = 450 + 20 = 470.
    for (int k = 2; k <= 30; ++k) tick();
    EXPECT_NEAR(heart->x, 800, 1e-3);
    EXPECT_NEAR(heart->y, 470, 1e-3);
}

TEST_F(SuperBigHeart, PatternOneFiresSixBurstsOf35RingsEverySixtyTicksFromTick60) {
    std::vector<int> bursts;
    for (int k = 1; k <= 400; ++k) {
        const auto added = tick();
        // The first 40 updates add nothing.
        if (k <= 40) {
            EXPECT_TRUE(added.empty()) << "quiet at " << k;
        }
        if (added.empty()) continue;
        bursts.push_back(k);
        ASSERT_EQ(added.size(), 35u) << k;
        // Ring i is at swing + 18i. On tick 60, swing = 33sin120 ≈ 28.58; 35 rings at 18 degrees
        // cover 630 degrees, which wraps past a full circle.
        const float swing = 33 * sinDeg(2 * static_cast<float>(k));
        for (std::size_t i = 0; i < added.size(); ++i) {
            EXPECT_EQ(added[i]->m, 2);
            EXPECT_FLOAT_EQ(added[i]->speed, 6);
            EXPECT_EQ(added[i]->thedist, 0);
            EXPECT_FLOAT_EQ(added[i]->y, heart->y + 10);
            EXPECT_FLOAT_EQ(added[i]->Angle, swing + 18 * static_cast<float>(i));
        }
    }
    // The expected ticks are 60, 65, … 85, then 120, … 145, and so on up to 360, … 385: 36 bursts
    // in all.
    std::vector<int> expected;
    for (int start = 60; start < 400; start += 60)
        for (int k = start; k < start + 30; k += 5) expected.push_back(k);
    EXPECT_EQ(bursts, expected);
    EXPECT_EQ(heart->attackpattern, 2);
}

TEST_F(SuperBigHeart, ThePatternsChangeOn401_1001_1601_2201AndTheLastIsKept) {
    std::map<int, int> firstTickOf;
    for (int k = 1; k <= 3000; ++k) {
        const int before = heart->attackpattern;
        tick();
        // The change shows up after tick k, so tick k + 1 is the first one run under the new
        // pattern; 400 ticks of pattern 1 give 401.
        if (heart->attackpattern != before) firstTickOf[heart->attackpattern] = k + 1;
    }
    EXPECT_EQ(firstTickOf, (std::map<int, int>{{2, 401}, {3, 1001}, {4, 1601}, {5, 2201}}));
    EXPECT_EQ(heart->attackpattern, 5);
}

TEST_F(SuperBigHeart, EachPatternFiresItsOwnVolleys) {
    struct Seen {
        int crossFromCentre = 0, crossFromHeart = 0, pairs = 0, wild = 0, rosettes = 0, fans = 0;
    };
    std::map<int, Seen> seen;
    for (int k = 1; k <= 2400; ++k) {
        // The pattern is read before the tick, so each volley counts toward the pattern it was
        // fired under.
        const int pattern = heart->attackpattern;
        const auto added = tick();
        Seen& s = seen[pattern];
        // Bullets are counted by their m value only.
        std::size_t plain = 0, balls = 0, rings = 0;
        for (const auto& b : added) {
            if (b->m == 0) ++plain;
            if (b->m == 3) ++balls;
            if (b->m == 2) ++rings;
        }
        if (pattern == 2 && k > 400) {
            ASSERT_GE(plain, 4u) << k;
            // The first four plain bullets form the cross, each 90 degrees past the one before it.
            EXPECT_FLOAT_EQ(added[0]->x, 800) << "the cross of pattern 2 comes from the arena centre";
            EXPECT_FLOAT_EQ(added[0]->y, 450);
            EXPECT_FLOAT_EQ(added[0]->radius, 40);
            EXPECT_FLOAT_EQ(added[0]->speed, 4);
            EXPECT_FLOAT_EQ(added[1]->Angle, added[0]->Angle + 90);
            s.crossFromCentre += 1;
            if (balls == 2) {
                EXPECT_EQ(heart->time % 60, 0);
                // The heading is from the heart to the ship in screen coordinates, with the ship's
                // y negated back. The two balls at indices 4 and 5 must lie within 20 degrees of a
                // + 5 and a - 5.
                const float a = headingTo(heart->x, heart->y, ship->x, -ship->y);
                EXPECT_NEAR(added[4]->Angle, a + 5, 20.001f);
                EXPECT_NEAR(added[5]->Angle, a - 5, 20.001f);
                EXPECT_FLOAT_EQ(added[4]->radius, 50);
                EXPECT_EQ(added[4]->thedist, 0);
                s.pairs += 1;
            }
        }
        if (pattern == 3 && balls > 0) {
            EXPECT_EQ(balls, 4u);
            EXPECT_EQ(heart->attacktimer % 2, 0);
            EXPECT_FLOAT_EQ(added[0]->speed, 5);
            // The four balls come on even attacktimer values, aimed at 360 × sin(time).
            EXPECT_NEAR(added[0]->Angle, 360 * sinDeg(static_cast<float>(heart->time)), 1e-3);
            s.wild += 1;
        }
        if (pattern == 4) {
            ASSERT_GE(plain, 4u) << k;
            // When a rosette of 32 is due it comes first, so added[balls] is the first bullet of
            // the cross.
            const auto& first = added[balls];  // the rosette (when due) comes first
            EXPECT_FLOAT_EQ(first->x, heart->x) << "the cross of pattern 4 comes from the heart";
            EXPECT_FLOAT_EQ(first->speed, 3);
            s.crossFromHeart += 1;
            if (balls > 0) {
                EXPECT_EQ(balls, 32u);
                EXPECT_EQ(heart->time % 20, 0);
                s.rosettes += 1;
            }
        }
        if (pattern == 5 && rings > 0) {
            EXPECT_EQ(rings, 18u);
            EXPECT_EQ(heart->attacktimer % 4, 0);
            // For example, attacktimer 8 gives added[0] at 31.2, added[1] at -31.2 and added[17]
            // at 32.8.
            const float a = 3.9f * static_cast<float>(heart->attacktimer);
            EXPECT_FLOAT_EQ(added[0]->Angle, a);
            EXPECT_FLOAT_EQ(added[1]->Angle, -a);
            EXPECT_FLOAT_EQ(added[17]->Angle, -a + 64);
            EXPECT_FLOAT_EQ(added[0]->speed, 3);
            s.fans += 1;
        }
        if (pattern == 5 && balls > 0) {
            EXPECT_EQ(balls, 2u);
            EXPECT_EQ(heart->time % 30, 0);
            s.pairs += 1;
        }
    }
    // Pattern 2 runs for 600 ticks: a cross every tick and 600 / 60 = 10 pairs. Pattern 3 has 600
    // / 2 = 300 volleys. Pattern 4 has 600 crosses and 600 / 20 = 30 rosettes. Ticks 2201 to 2400
    // give 200 / 4 = 50 fans and 7 pairs, one every 30 of time.
    EXPECT_EQ(seen[2].crossFromCentre, 600);
    EXPECT_EQ(seen[2].pairs, 10);
    EXPECT_EQ(seen[3].wild, 300);
    EXPECT_EQ(seen[4].crossFromHeart, 600);
    EXPECT_EQ(seen[4].rosettes, 30);
    EXPECT_EQ(seen[5].fans, 50);
    EXPECT_EQ(seen[5].pairs, 7);
}

TEST_F(SuperBigHeart, AHitShowsRedForOneTickAndExactlyZeroEnergyKills) {
    ShrapList shraps;
    GlShrapList sparks;
    // One point returns 0; the red shows on the next tick and is gone on the tick after.
    EXPECT_EQ(heart->damage(1, shraps, enemies, sparks), 0);
    tick();
    EXPECT_FLOAT_EQ(heart->entity->brush.red, 1);
    tick();
    EXPECT_FLOAT_EQ(heart->entity->brush.red, 0);
    // 1 + 599 takes the 600 energy to exactly 0, and damage reports the kill with 1.
    EXPECT_EQ(heart->damage(599, shraps, enemies, sparks), 1);
    ExplosionList explosions;
    heart->makeExplosions(explosions, shraps, sparks);
    EXPECT_EQ(explosions.count(), 1u);
    EXPECT_EQ(sparks.count(), 1u);
    // With Kill set, Update returns 1.
    heart->Kill = 1;
    EXPECT_EQ(heart->Update(*ship, enemies, 3, rescuables), 1);
}

TEST_F(SuperBigHeart, AMagentaSparkEveryFourthTick) {
    ShrapList shraps;
    GlShrapList sparks;
    int made = 0;
    // A spark should come only when time is a multiple of 4, which over 40 ticks is 10.
    for (int k = 1; k <= 40; ++k) {
        tick();
        const auto before = sparks.count();
        heart->addeffects(shraps, sparks);
        if (sparks.count() > before) {
            ++made;
            EXPECT_EQ(heart->time % 4, 0);
        }
    }
    EXPECT_EQ(made, 10);
}

}  // namespace
