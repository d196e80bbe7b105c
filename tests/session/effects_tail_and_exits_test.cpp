// Tail links following their leader, and the exits' colour codes, boxes and arrows.
#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "engine3d/commands.h"
#include "session/effects/tailpoint.h"
#include "session/effects/warppoint.h"

namespace {

class TailLinks : public effectstest::EffectsTest {};

TEST_F(TailLinks, ALinkIsPulledOrPushedToExactlyItsLengthBehindTheLeader) {
    struct Case {
        float leaderX, leaderY;
        float wantX, wantY;
    };
    // The link starts at the origin and ends 20 units from the leader, on the line from the leader
    // through the link's old spot. For a leader at (100, 0) it lands at 80; for one at (5, 0) it
    // lands at -15.
    const Case cases[] = {
        {20, 0, 0, 0},      // standing leader at distance 20: the link stays
        {100, 0, 80, 0},    // a far jump pulls it along the new line
        {5, 0, -15, 0},     // a leader that comes closer pushes it back
        {0, 0, -20, 0},     // a leader on the link: ATan2(0, 0) = 0, the link goes to -x
        {0, 100, 0, 80},
    };
    for (const Case& c : cases) {
        auto link = TailPoint::Create(0, 0, 255, 255, 255);
        link->Update(c.leaderX, c.leaderY, 0, 0);
        EXPECT_NEAR(link->x, c.wantX, 1e-4) << c.leaderX << ", " << c.leaderY;
        EXPECT_NEAR(link->y, c.wantY, 1e-4) << c.leaderX << ", " << c.leaderY;
    }
}

TEST_F(TailLinks, AHeadLinkNeverGetsAModelButTakesTheVariantsDistance) {
    auto head = TailPoint::Create(0, 0, 0, 0, 0);
    head->head = 1;
    // On a head link, createent2 gives no entity but still sets length to 15 and t to 1.
    head->createent2();
    EXPECT_EQ(head->entity, nullptr);
    EXPECT_EQ(head->length, 15);
    EXPECT_EQ(head->t, 1);
    head->Update(50, 0, 0, 0);
    // The head is marked with orbit 0 once it has followed.
    EXPECT_EQ(head->orbit, 0) << "a head link stops after following";
}

class Exits : public effectstest::SceneEffectsTest {};

TEST_F(Exits, ColourCodesPickTheShownColourAndTheRetryExitShowsNothingButItsDisc) {
    struct Case {
        int r, g, b;
        std::array<int, 3> shown;
        int drawstuff, drawparticles;
    };
    // Red shows green, green shows yellow and blue shows red. White shows black and turns
    // drawstuff and drawparticles off. Any other code shows black but keeps both on.
    const Case cases[] = {
        {255, 0, 0, {0, 255, 0}, 1, 1},
        {0, 255, 0, {255, 255, 0}, 1, 1},
        {0, 0, 255, {255, 0, 0}, 1, 1},
        {255, 255, 255, {0, 0, 0}, 0, 0},
        {10, 20, 30, {0, 0, 0}, 1, 1},
    };
    for (const Case& c : cases) {
        auto w = warppoint::Create(800, 350, c.r, c.g, c.b, 1);
        EXPECT_EQ((std::array<int, 3>{w->r, w->g, w->b}), c.shown) << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(w->drawstuff, c.drawstuff);
        EXPECT_EQ(w->drawparticles, c.drawparticles);
        // The box is 100 by 100 and centred on the exit: 800 - 50 = 750 and 350 - 50 = 300.
        EXPECT_EQ(w->collrect.x, 750);
        EXPECT_EQ(w->collrect.y, 300);
        EXPECT_EQ(w->collrect.w, 100);
        EXPECT_EQ(w->collrect.h, 100);
    }
}

TEST_F(Exits, ArrowsTravelOutTo180ReappearAt60AndNeverPass06Alpha) {
    auto w = warppoint::Create(550, 600, 0, 255, 0, 1);
    w->createent();
    bool wrapped = false;
    for (int i = 0; i < 400; ++i) {
        const float before = w->arrowrad[0];
        w->Update();
        // The radius only ever drops when it wraps, from above 179 back to 60. Over 400 updates
        // every arrow's alpha stays between 0 and 0.6.
        if (w->arrowrad[0] < before) {
            wrapped = true;
            EXPECT_EQ(w->arrowrad[0], 60);
            EXPECT_GT(before, 179);
        }
        for (float a : w->arrowalpha) {
            EXPECT_GE(a, 0);
            EXPECT_LE(a, 0.6f);
        }
    }
    EXPECT_TRUE(wrapped);
    // Free must clear bgspr.
    w->Free();
    EXPECT_EQ(w->bgspr, nullptr);
}

TEST_F(Exits, AClosedExitDrawsNoMotesOrSparkles) {
    // A last argument of 0 makes a closed exit. Even after createent and setupexitstars, four
    // updates and draws add no quads and no sparkles.
    auto w = warppoint::Create(550, 600, 0, 255, 0, 0);
    w->createent();
    w->setupexitstars();
    GlShrapList sparkles;
    quadbatch::begin(quadbatch::Blend::Additive, 1);
    for (int frame = 0; frame < 4; ++frame) {
        w->Update();
        w->drawglparticles(sparkles);
    }
    quadbatch::end();
    EXPECT_EQ(quadbatch::counters().quads, 0u);
    EXPECT_EQ(sparkles.count(), 0u);
    w->Free();
}

}  // namespace
