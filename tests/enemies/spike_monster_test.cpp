// The spike monster and its mines: the wheel's steering limits (turn, cap, thrust), its mines
// and four-way bursts only while its box touches the play box, the challenge's grunts and
// circling bullets, its harmless first ticks; the mine's life of 140 updates and its burst.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/electrode.h"
#include "enemies/enemybullet.h"
#include "enemies/spike_monster.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/session_lists.h"
#include "template_models.h"

namespace {

// The ship starts at arena (800, 600). screenScaleX is a global, so the destructor restores it
// after the thrust test changes it.
class SpikeMonsterTest : public ::testing::Test {
protected:
    SpikeMonsterTest() {
        platform::seedRnd(11);
        screenScaleX = 1;
        ship->x = 800;
        ship->y = -600;
    }
    ~SpikeMonsterTest() override { screenScaleX = 1; }
    // Update's result is returned so tests can see when an enemy ends. A mine returns 1 on its
    // last update.
    int tick(enemybase& e) { return e.Update(*ship, enemies, 2, rescuables); }
    // Returns the class names of the enemies added from index from onward, in the order they were
    // made.
    std::vector<std::string> classesFrom(std::size_t from) {
        std::vector<std::string> found;
        for (std::size_t i = from; i < enemies.count(); ++i) found.emplace_back(enemies.at(i)->className());
        return found;
    }
    // A wheel that stays where it is (the ship on it, no thrust) so the box test alone decides.
    std::shared_ptr<spikesmonster11b> parkedWheel(float x, float y, int givehat = 0) {
        auto w = spikesmonster11b::Create(x, y, "grunt1", 4, 0, 0);
        w->givehat = givehat;
        w->acceleration = 0;
        ship->x = x;
        ship->y = -y;
        return w;
    }
    // Speed and thrust are cleared before every tick, because an Update changes acceleration. The
    // thrust test shows 0.5 becoming 0.2.
    void park(spikesmonster11b& w) {
        w.XS = w.YS = 0;
        w.acceleration = 0;
    }

    testsupport::TemplateModels templates_{&new12aspikesmiddlemesh, &mesh12aspikering, &bowlerhatmesh,
                                           &mesh11bmine};
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
};

// Heading 359 plus 6 becomes 365 and wraps to 5. Heading 0 minus 6 wraps to 354. A ship straight
// down at bearing 90 with heading 90 stops the turn.
TEST_F(SpikeMonsterTest, TheWheelTurnsAtMostSixDegreesATickTheShorterWay) {
    struct Case {
        float heading, turnRate, shipX, shipY, expectHeading;
    };
    // The ship straight ahead (+x) and far: the rate stops; ship at bearing 30 from heading 359
    // turns +6 through 0 to 5; at bearing 300 from heading 0 the turn goes negative.
    const Case cases[] = {
        {359, 6, 800 + 1000 * std::cos(30 * 3.14159265f / 180), 600 + 1000 * std::sin(30 * 3.14159265f / 180), 5},
        {0, -6, 800 + 1000 * std::cos(-60 * 3.14159265f / 180), 600 + 1000 * std::sin(-60 * 3.14159265f / 180), 354},
        {90, 2, 800, 1600, 90},  // within a degree of the bearing: the rate drops to 0
    };
    for (const Case& c : cases) {
        auto w = spikesmonster11b::Create(800, 600, "grunt1", 4, c.heading, 0);
        // The turn rate is preset, so this one tick shows the clamp and the wrap.
        w->TurnSpeed = c.turnRate;
        w->acceleration = 0;
        ship->x = c.shipX;
        ship->y = -c.shipY;
        tick(*w);
        EXPECT_NEAR(w->direction, c.expectHeading, 1e-3f) << c.heading;
        EXPECT_LE(std::fabs(w->TurnSpeed), 6.0f);
    }
}

TEST_F(SpikeMonsterTest, TheCapIsTheCreateSpeedOnTheFirstTickThenTwiceIt) {
    auto w = spikesmonster11b::Create(800, 600, "grunt1", 4, 0, 0);
    ship->x = 1800;
    ship->y = -600;
    w->XS = 20;
    // The first tick clamps XS from 20 down to 4, the create speed. The second allows a total
    // speed of 8.
    tick(*w);
    EXPECT_FLOAT_EQ(w->XS, 4);
    w->XS = 20;
    tick(*w);
    EXPECT_FLOAT_EQ(std::hypot(w->XS, w->YS), 8);
}

TEST_F(SpikeMonsterTest, TheThrustFollowsTheWindowWidth) {
    for (const float scale : {1.0f, 2.0f}) {
        screenScaleX = scale;
        auto w = spikesmonster11b::Create(800, 600, "grunt1", 4, 0, 0);
        EXPECT_FLOAT_EQ(w->acceleration, 0.5f * scale);
        ship->x = 1800;
        ship->y = -600;
        tick(*w);
        // The first tick adds the full 0.5 times scale of thrust. After that the thrust is 0.2
        // times scale, so XS reaches 0.7 times scale.
        EXPECT_FLOAT_EQ(w->XS, 0.5f * scale) << "the first tick's thrust";
        EXPECT_FLOAT_EQ(w->acceleration, 0.2f * scale);  // 0.4 at 1600 wide
        tick(*w);
        EXPECT_FLOAT_EQ(w->XS, 0.7f * scale);
    }
}

// Own time reads 2 after the first tick. At own time 20 both rules fire, and classesFrom expects
// the mine before the four bullets.
TEST_F(SpikeMonsterTest, InsideThePlayBoxItLaysAMineEveryFifthTickAndFiresFourEveryFourth) {
    auto w = parkedWheel(800, 600);
    for (int own = 2; own <= 20; ++own) {
        const std::size_t before = enemies.count();
        park(*w);
        EXPECT_EQ(tick(*w), 0);
        ASSERT_EQ(w->time, own);
        std::vector<std::string> expected;
        if (own % 5 == 0) expected.emplace_back("dropmine");
        if (own % 4 == 0) expected.insert(expected.end(), 4, "enemybullet");
        EXPECT_EQ(classesFrom(before), expected) << own;
    }
    // The last burst: four axes, 60 out, living 240 ticks, flying straight.
    std::vector<float> headings;
    // The last four enemies are the bullets from own time 20.
    for (std::size_t i = enemies.count() - 4; i < enemies.count(); ++i) {
        auto b = std::dynamic_pointer_cast<enemybullet>(enemies.at(i));
        ASSERT_TRUE(b);
        headings.push_back(b->Angle);
        EXPECT_FLOAT_EQ(b->radius, 60);
        EXPECT_EQ(b->life, 240);
        EXPECT_FLOAT_EQ(b->anglemod, 0);
        EXPECT_FLOAT_EQ(b->speed, 4);
    }
    EXPECT_EQ(headings, (std::vector<float>{0, 90, 180, 270}));
}

TEST_F(SpikeMonsterTest, OutsideThePlayBoxOnlyTheChallengesGruntsCome) {
    struct Case {
        float x, y;
        int givehat;
        std::size_t expect;  // made over 20 own ticks
    };
    // Over own times 2..20 there are mines at 5, 10, 15 and 20 and bursts at 4, 8, 12, 16 and 20,
    // giving 4 + 5 * 4. With the hat there are no mines or four-way bursts, only two grunts and,
    // inside the box, 5 bursts of 8.
    const Case cases[] = {
        {300, 600, 0, 0},            // box 265..335: wholly left of 396
        {396 - 35, 600, 0, 4 + 5 * 4},  // box right edge on 396: touching counts as inside
        {300, 600, 1, 2},            // hat: grunts at 10 and 20, no bullets
        {800, 600, 1, 2 + 5 * 8},    // hat inside: grunts and eight circling bullets every 4
    };
    for (const Case& c : cases) {
        // Each case counts from an empty list.
        enemies.clear();
        auto w = parkedWheel(c.x, c.y, c.givehat);
        for (int i = 0; i < 19; ++i) {
            park(*w);
            tick(*w);
        }
        EXPECT_EQ(enemies.count(), c.expect) << c.x << " hat " << c.givehat;
    }
}

TEST_F(SpikeMonsterTest, TheChallengesBulletsCircleFromTheCentre) {
    auto w = parkedWheel(800, 600, 1);
    for (int i = 0; i < 3; ++i) tick(*w);  // own time 4
    // Each pair of bullets takes one circling rate and its opposite-signed partner. The first four
    // bullets fly at 5 and the last four at 4, headed 0, 0, 180 and 180 in each group.
    const float mods[] = {0.9f, -2, 0.9f, -2, 1.9f, -3, 1.9f, -3};
    ASSERT_EQ(enemies.count(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        auto b = std::dynamic_pointer_cast<enemybullet>(enemies.at(i));
        ASSERT_TRUE(b);
        EXPECT_FLOAT_EQ(b->anglemod, mods[i]);
        EXPECT_FLOAT_EQ(b->speed, i < 4 ? 5 : 4);
        EXPECT_FLOAT_EQ(b->Angle, (i % 4) < 2 ? 0 : 180);
    }
}

TEST_F(SpikeMonsterTest, ShotsNeverEndItAndItIsHarmlessForItsFirstTenTicks) {
    auto w = spikesmonster11b::Create(800, 600, "grunt1", 4, 0, 0);
    // Energy 1e9 and isinv keep shots from ending the wheel. None of the 400 updates returns
    // nonzero.
    EXPECT_EQ(w->isinv, 1);
    EXPECT_FLOAT_EQ(w->energy, 1e9f);
    for (int own = 2; own <= 400; ++own) {
        EXPECT_EQ(tick(*w), 0);
        if (own == 10) {
            // The ship is moved onto the wheel at own tick 10 and stays there, so the check at
            // tick 11 meets it as well.
            ship->x = w->x;
            ship->y = -w->y;
            const rect at{w->x - 5, w->y - 5, 10, 10};
            EXPECT_EQ(w->checkcollisions(at), 0);
            EXPECT_EQ(w->checkplayercollisions(at), 0);
        }
        if (own == 11) {
            const rect at{w->x - 5, w->y - 5, 10, 10};
            EXPECT_EQ(w->checkcollisions(at), 1);
            EXPECT_EQ(w->checkplayercollisions(at), 1);
        }
    }
    const float x = w->x, y = w->y;
    // nudge leaves the wheel's position unchanged.
    w->nudge();
    EXPECT_FLOAT_EQ(w->x, x);
    EXPECT_FLOAT_EQ(w->y, y);
}

TEST_F(SpikeMonsterTest, TheHatExistsOnlyWhenAskedForAtSetUp) {
    for (const int givehat : {0, 1}) {
        auto w = spikesmonster11b::Create(800, 270, "grunt1", 4, 0, 0);
        w->givehat = givehat;
        // The hat depends on givehat only when createEnt runs, and Free clears it again.
        w->createEnt();
        EXPECT_EQ(w->hat != nullptr, givehat == 1);
        // The hat is matte: its set-up gives it no shininess, unlike the hub and the ring.
        if (w->hat != nullptr) {
            EXPECT_FLOAT_EQ(GetEntityBrush(w->hat)->shine, 0);
        }
        tick(*w);
        w->Free();
        EXPECT_EQ(w->hat, nullptr);
    }
}

// ---------------------------------------------------------------------------------------------

TEST_F(SpikeMonsterTest, AMineIsAShootableBulletThatBurstsIntoFourSparksOnItsHundredFortiethUpdate) {
    auto m = dropmine::Create(500, 400, "", 0, 0, 0);
    EXPECT_EQ(m->isbullet, 1);
    EXPECT_FLOAT_EQ(m->energy, 3);
    EXPECT_EQ(m->value, 30);
    EXPECT_EQ(m->nomissiles, 1);
    EXPECT_EQ(m->canNudge, 0);
    m->createEnt();
    m->skippause();
    // The mine returns 1 only on its 140th update. Its own time reaches 100 on the 40th, and it
    // makes nothing before the end.
    for (int update = 1; update <= 140; ++update) {
        const int ended = tick(*m);
        EXPECT_EQ(ended, update == 140 ? 1 : 0) << update;
        if (update == 40) {
            EXPECT_EQ(m->time, 100) << "armed, with its sound";
        }
        if (update < 140) {
            EXPECT_EQ(enemies.count(), 0u);
        }
    }
    // The burst is four enemybullet2 shots within 5 of the mine, headed 0, 90, 180 and 270.
    ASSERT_EQ(enemies.count(), 4u);
    const float headings[] = {0, 90, 180, 270};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& s = enemies.at(i);
        EXPECT_STREQ(s->className(), "enemybullet2");
        EXPECT_FLOAT_EQ(s->Angle, headings[i]);
        EXPECT_LE(std::fabs(s->x - 500), 5.0f);
        EXPECT_LE(std::fabs(s->y - 400), 5.0f);
    }
    m->Free();
}

TEST_F(SpikeMonsterTest, AMineSparksOnlyOnEvenTicksAfterArming) {
    auto m = dropmine::Create(500, 400, "", 0, 0, 0);
    m->skippause();
    ShrapList shraps;
    GlShrapList glshraps;
    // No model is made here. A spark is expected only when own time is past 100 and even.
    for (int update = 1; update < 140; ++update) {
        tick(*m);
        const std::size_t before = glshraps.count();
        m->addeffects(shraps, glshraps);
        EXPECT_EQ(glshraps.count() - before, (m->time > 100 && m->time % 2 == 0) ? 1u : 0u) << update;
    }
}

}  // namespace
