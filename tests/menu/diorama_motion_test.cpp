// The stage dioramas' animation and line-art state: fading and returning rocks, lightning
// flashes, the 15a turret, what runs only near the camera and what runs whenever visited.
#include <gtest/gtest.h>

#include <cmath>

#include "engine3d/entity.h"
#include "menu_fixture.h"
#include "session/effects/trail3d.h"

namespace {

class DioramaMotion : public MenuTest {
protected:
    // One frame of the animation at the next value of the map clock.
    static void frame(newmenu& m) {
        // The clock is advanced before animating because the timed effects test bgtimer. For
        // example, setting 89 and then calling frame runs the animation at 90.
        m.bgtimer += 1;
        m.animateDioramas();
    }
    static void near(newmenu& m, int slot) {
        // Marks only this slot as near. Slot numbers are the menu's own: these tests use 0 for 1a,
        // 9 for 4c, 24 for 9c, 39 for 14c and 40 for 15a.
        m.nearlevelcheck.fill(0);
        m.nearlevelcheck[static_cast<std::size_t>(slot)] = 1;
    }
};

TEST_F(DioramaMotion, ARockOfOneAFadesBelowMinusTwelveAndJumpsBackOnlyOnceInvisible) {
    visitUpTo(0);
    newmenu& m = build();
    near(m, 0);
    TEntity* rock = m.levelextras[118];
    // From -11.95 at speed -0.1, one frame ends at -12.05, below -12, and the alpha reads 0.95.
    // Eighteen more frames of 0.05 each leave 0.05, and the nineteenth reaches 0, which triggers
    // the jump back.
    PositionEntity(rock, 0, 0, -11.95f);
    m.rockspd1a[0] = -0.1f;
    frame(m);
    EXPECT_NEAR(EntityZ(rock), -12.05f, 1e-4);
    EXPECT_NEAR(m.rockalpha1a[0], 0.95f, 1e-5);
    for (int i = 0; i < 18; ++i) frame(m);
    EXPECT_LT(EntityZ(rock), -12) << "still fading, not yet moved back";
    EXPECT_GT(m.rockalpha1a[0], 0);
    frame(m);
    EXPECT_GT(EntityZ(rock), 0) << "alpha reached 0: 44 units back";
    EXPECT_NEAR(m.rockalpha1a[0], 0.1f, 0.06f) << "and fading in again at once";
}

TEST_F(DioramaMotion, LightningOfFourCFlashesEveryHundredFramesAndHidesOnceFaded) {
    levelProfiles[3][2].visited = 1;
    newmenu& m = build();
    near(m, 9);
    m.boltstime.fill(0);
    // At 99 the next frame completes the count of a hundred, so bolt 2 resets to 0 and flashes at
    // alpha 0.8.
    m.boltstime[2] = 99;
    TEntity* bolt = m.levelextras[187];
    frame(m);
    EXPECT_EQ(m.boltstime[2], 0);
    EXPECT_FLOAT_EQ(m.boltsalpha[2], 0.8f);
    EXPECT_EQ(bolt->hide, 0);
    EXPECT_EQ(m.levelextras[185]->hide, 1) << "the others wait for their own count";
    int shownFor = 1;
    // The cap of 20 frames keeps the loop finite if the bolt never hides.
    while (bolt->hide == 0 && shownFor < 20) {
        frame(m);
        shownFor += bolt->hide == 0;
    }
    EXPECT_GE(shownFor, 8);
    EXPECT_LE(shownFor, 9);
}

TEST_F(DioramaMotion, TheTurretOfFifteenATurnsByQuartersAndRestsBetweenMoves) {
    levelProfiles[14][0].visited = 1;
    newmenu& m = build();
    near(m, 40);
    float last = m.lasertarget;
    // Starting lastMove at -1000 lets the first move pass the 120-frame rest check.
    int lastMove = -1000, moves = 0;
    for (int f = 0; f < 3000; ++f) {
        frame(m);
        EXPECT_EQ(std::fmod(m.lasertarget, 90.0f), 0.0f);
        if (m.lasertarget != last) {
            EXPECT_GE(f - lastMove, 120) << "frame " << f;
            lastMove = f;
            last = m.lasertarget;
            ++moves;
        }
    }
    EXPECT_GT(moves, 3);
}

// A new menu's turrets take their first target on the first frame and start turning at once.
TEST_F(DioramaMotion, TheTurretOfFifteenAStartsTurningOnTheFirstFrame) {
    levelProfiles[14][0].visited = 1;
    newmenu& m = build();
    // The pause count of 120 matches the rest the previous test expects between moves.
    EXPECT_EQ(m.pauselasers, 120);
    EXPECT_EQ(m.canpause, 1);
    EXPECT_FLOAT_EQ(m.laserangle, 0);
    EXPECT_FLOAT_EQ(m.lasertarget, 90);
    near(m, 40);
    const float startX = EntityX(m.levelextras[91]);
    frame(m);
    // The angle moves a tenth of the remaining gap per frame, so 0 + (90 - 0) / 10 = 9.
    EXPECT_FLOAT_EQ(m.laserangle, 9);  // a tenth of the way to 90
    EXPECT_EQ(m.canpause, 1);          // a new target was taken
    EXPECT_NE(EntityX(m.levelextras[91]), startX);
}

TEST_F(DioramaMotion, FarStagesPauseButTheSixABoltStillCycles) {
    levelProfiles[5][0].visited = 1;
    levelProfiles[13][2].visited = 1;
    newmenu& m = build();
    m.nearlevelcheck.fill(0);
    // lightningdir steps once every 90 frames, so 360 frames bring it back to the same value
    // modulo 4. Both the animation and the line drawing run each frame, so the check holds
    // whichever of them advances it.
    const int dir = m.lightningdir;
    for (int f = 0; f < 360; ++f) {
        frame(m);
        m.drawDioramaLines();
    }
    EXPECT_EQ(m.lightningdir, dir) << "four steps of 90 frames come round";
    // The next frame runs at 90, a multiple of 90, so exactly one step follows.
    m.bgtimer = 89;
    frame(m);
    m.drawDioramaLines();
    EXPECT_EQ(m.lightningdir, (dir + 1) % 4);
    EXPECT_EQ(m.ringangle, 0) << "14c is far: its ring stands still";
    near(m, 39);
    frame(m);
    // Once slot 39 is near, the ring turns 0.5 per frame.
    EXPECT_FLOAT_EQ(m.ringangle, 0.5f);
}

TEST_F(DioramaMotion, RibbonsOfTwoAMoveOnlyWhileNineCIsNear) {
    levelProfiles[1][0].visited = 1;
    newmenu& m = build();
    ASSERT_EQ(m.traillist.count(), 10);
    near(m, 1);
    frame(m);
    // While only slot 1 is near, no ribbon has a ball. Once slot 24 is near, every ribbon gets
    // one.
    for (const auto& ribbon : m.traillist) EXPECT_EQ(ribbon->ball, nullptr);
    near(m, 24);
    frame(m);
    for (const auto& ribbon : m.traillist) EXPECT_NE(ribbon->ball, nullptr);
    // freeall also empties the ribbon list.
    m.freeall();
    EXPECT_TRUE(m.traillist.empty());
}

}  // namespace
