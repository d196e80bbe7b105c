// The pick-up objects on their own: the pod's creation, the death wave's band and rays, the
// heart's homing and the pixel burst's life.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/geometry.h"
#include "null_platform.h"
#include "session/effects/glshrap.h"
#include "session/effects/pixelburst2d.h"
#include "session/pickups/love_heart.h"
#include "session/pickups/pod_bomb.h"
#include "session/pickups/rescuable.h"
#include "session/player.h"

namespace {

TEST(Rescuable, Create2TakesTheAbsoluteYAndMakesARedPodYellowInExpertRuns) {
    struct Case {
        float y;
        int podtype, expert;
        float wantY;
        int wantType;
    };
    const Case cases[] = {
        {-100, 2, 0, 100, 2},
        {250, 1, 0, 250, 1},
        {250, 1, 1, 250, 0},
        {250, 3, 1, 250, 3},
    };
    for (const Case& c : cases) {
        auto pod = rescuable::Create2(40, c.y, c.podtype, c.expert, 1);
        EXPECT_EQ(pod->y, c.wantY);
        EXPECT_EQ(pod->podtype, c.wantType) << c.podtype << " expert " << c.expert;
        EXPECT_EQ(pod->tutor, 1);
        EXPECT_EQ(pod->behaviour, 1);
    }
}

TEST(Rescuable, HomesOneUnitATickOnTheShip) {
    auto ship = player::Create(0, 0);
    ship->x = 300;
    ship->y = -200;  // world: arena (300, 200)
    auto pod = rescuable::Create2(100, 200, 0, 0, 0);
    for (int i = 0; i < 10; ++i) pod->Update(*ship);
    EXPECT_NEAR(pod->x, 110, 1e-3f);
    EXPECT_NEAR(pod->y, 200, 1e-3f);
    EXPECT_EQ(pod->tm, 10);
    EXPECT_EQ(pod->collrect.w, 40);
}

// A box of 10 x 10 centred on arena (x, y).
rect boxAt(float x, float y) { return rect{x - 5, y - 5, 10, 10}; }

TEST(PodBomb, ItsBandHasAHoleOnlyWhileFiftyExceedsItsReach) {
    struct Case {
        float size;
        float distance;  // of the box's centre from the bomb's centre, to the right
        int hit;
    };
    const Case cases[] = {
        {20, 0, 0},    // reach 36, hole 14: the centre is in the hole
        {20, 25, 1},   // in the band
        {20, 45, 0},   // beyond the reach
        {27, 0, 0},    // hole 1.4 still covers the centre
        {30, 0, 1},    // reach 54: the hole is gone
        {100, 170, 1},
        {100, 190, 0},
    };
    auto bomb = podBomb::Create(800, -600);
    for (const Case& c : cases) {
        bomb->size = c.size;
        // The band test reads the box with its y negated; the box stays level with the centre.
        EXPECT_EQ(bomb->checkcollisions(boxAt(800 + c.distance, 600)), c.hit) << c.size << " " << c.distance;
    }
}

TEST(PodBomb, GrowsForSixtyThreeTicksAndShedsRaysOnEvenTicksOnceWiderThanSixty) {
    for (int particles : {0, 1}) {
        auto bomb = podBomb::Create(0, 0);
        bomb->doparticles = particles;
        GlShrapList sparks;
        int firstRays = 0;
        int ticks = 0;
        int ended = 0;
        while (ended == 0 && ticks < 100) {
            const std::size_t before = sparks.count();
            const int timeAtDraw = bomb->time;
            bomb->drawgl(sparks);
            ended = bomb->Update();
            ++ticks;
            if (sparks.count() > before && firstRays == 0) {
                firstRays = timeAtDraw;
                EXPECT_EQ(sparks.count() - before, 72u);
            }
        }
        EXPECT_EQ(ticks, 63);
        EXPECT_EQ(firstRays, particles == 1 ? 8 : 0);
    }
}

TEST(LoveHeart, HomesThreeUnitsATickOnTheShipWithA40Box) {
    auto ship = player::Create(0, 0);
    ship->x = 100;
    ship->y = -500;
    auto heart = loveHeart::Create(100, -200);
    EXPECT_EQ(heart->y, 200);
    heart->Update(*ship);
    EXPECT_NEAR(heart->x, 100, 1e-3f);
    EXPECT_NEAR(heart->y, 203, 1e-3f);
    EXPECT_EQ(heart->ang2, 5);
    EXPECT_NEAR(heart->collrect.x, 80, 1e-3f);
    EXPECT_EQ(heart->collrect.w, 40);
}

TEST(Pixelburst2d, FiftyOnePixelsFadeOutOverAHundredAndFiftyOneUpdates) {
    testsupport::NullPlatform platform;
    auto burst = Pixelburst2d::Create(400, 300);
    EXPECT_EQ(burst->pointlist.count(), 51u);
    int updates = 1;
    while (burst->Update() == 0 && updates < 500) ++updates;
    EXPECT_EQ(updates, 151);
}

}  // namespace
