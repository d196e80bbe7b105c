/*
 * Tests menu particles and explosions: each update turns, moves, grows and fades a particle, and
 * Update returns 1 once it shrinks to nothing or its life runs out. It also checks the explosion's
 * frame cap, that a particle and an explosion each add one quad to a single open batch, and that
 * addPlayTime carries seconds into minutes and minutes into hours.
 */
#include "menu/menuparticle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/excoords.h"
#include "app/run_results_owed.h"
#include "app/settings.h"
#include "menu/newmenu.h"
#include "session/quad_batch.h"

namespace {

// Builds a particle at x 1 with the given size, speed, growth and life; the shrink test relies on
// x starting at 1.
std::shared_ptr<menuparticle> particle(float size, float speed, float grow, float life) {
    return menuparticle::Create(1, 2, 100, 0, 0, size, speed, grow, life, 0, 0, 0, 1, 1, 1);
}

TEST(MenuParticle, MovesTurnsGrowsAndFadesWithItsLife) {
    // The spin of 10 turns the angle from 90 to 100 before the step of 0.5 is taken along the new
    // angle. Alpha then follows the remaining life over 100: 49 / 100 = 0.49.
    auto p = menuparticle::Create(0, 0, 100, 90, 0, 1, 0.5f, 0.1f, 50, 10, 0, 0, 1, 1, 1);
    EXPECT_EQ(p->Update(), 0);
    EXPECT_FLOAT_EQ(p->angle, 100);
    EXPECT_FLOAT_EQ(p->size, 1.1f);
    EXPECT_NEAR(p->x, 0.5f * std::cos(100 * 3.14159265f / 180), 1e-5);
    EXPECT_NEAR(p->y, 0.5f * std::sin(100 * 3.14159265f / 180), 1e-5);
    EXPECT_FLOAT_EQ(p->life, 49);
    EXPECT_FLOAT_EQ(p->Alpha, 0.49f);
}

TEST(MenuParticle, EndsWhenItShrinksAwayOrItsLifeRunsOut) {
    auto shrunk = particle(0, 1, 0, 60);
    // A particle of size 0 finishes on its first update, before it moves, so x stays at 1.
    EXPECT_EQ(shrunk->Update(), 1);
    EXPECT_FLOAT_EQ(shrunk->x, 1) << "finished before it moves";
    auto brief = particle(1, 0, 0, 1);
    // With a life of 1, alpha is already 0 when the particle is created, and the first Update ends
    // it.
    EXPECT_FLOAT_EQ(brief->Alpha, 0) << "its first draw is invisible";
    EXPECT_EQ(brief->Update(), 1);
}

TEST(MenuParticle, ConstantAlphaAndTheTurnWithoutSpin) {
    auto p = particle(1, 0.1f, 0, 30);
    // constantalpha holds alpha at 0.9 while the life counts down, and rotmod sets rot to 90 even
    // without any spin. A life of 30 gives 29 updates that return 0, then a 30th that returns 1.
    p->constantalpha = 1;
    p->rotmod = 90;
    for (int i = 0; i < 29; ++i) {
        EXPECT_EQ(p->Update(), 0);
        EXPECT_FLOAT_EQ(p->Alpha, 0.9f);
        EXPECT_FLOAT_EQ(p->rot, 90);
    }
    EXPECT_EQ(p->Update(), 1);
}

TEST(MenuExplosion, ShowsFifteenFramesAtMost) {
    createExcoords();
    struct Case {
        float life;
        int updates;   // the update that ends it
        int lastFrame;  // the last frame drawn
    };
    // Frame is read before each Update, so n counts the updates up to and including the one that
    // ends the explosion. A life of 100 ends on update 30 with frame 14 as its last frame; a life
    // of 10 ends on update 10 with frame 4.
    for (const Case& c : {Case{100, 30, 14}, Case{10, 10, 4}}) {
        auto e = menuexplosion::Create(0, 0, 100, 0, 0, 1, 0, 0, c.life, 0, 0, 0, 1, 1, 1);
        int n = 0, lastFrame = 0;
        do {
            lastFrame = e->Frame;
            ++n;
        } while (e->Update() == 0);
        EXPECT_EQ(n, c.updates) << c.life;
        EXPECT_EQ(lastFrame, c.lastFrame) << c.life;
    }
}

TEST(MenuParticle, DrawsOneQuadIntoTheOpenBatch) {
    quadbatch::resetCounters();
    quadbatch::begin(quadbatch::Blend::Additive, 0);
    particle(1, 0, 0, 10)->draw();
    menuexplosion::Create(0, 0, 100, 0, 0, 1, 0, 0, 10, 0, 0, 0, 1, 1, 1)->draw();
    quadbatch::end();
    // Neither draw opens its own batch; both quads land in the one begun here.
    EXPECT_EQ(quadbatch::counters().quads, 2u);
    EXPECT_EQ(quadbatch::counters().batches, 1u);
}

TEST(PlayClock, CarriesFully) {
    struct Case {
        int h, m, s;       // before
        int addM, addS;    // the session's time
        int wantH, wantM, wantS;
    };
    // Seconds wrap at 60 into minutes and minutes wrap at 60 into hours. For example, 1:59:59 plus
    // 1 s gives 2:00:00, 50 s plus 190 s gives 4:00, and 10 min plus 125 min gives 2:15:00.
    const Case cases[] = {
        {0, 0, 0, 0, 59, 0, 0, 59},
        {0, 0, 30, 0, 45, 0, 1, 15},
        {1, 59, 59, 0, 1, 2, 0, 0},
        {0, 10, 0, 125, 0, 2, 15, 0},
        {0, 0, 50, 0, 190, 0, 4, 0},
    };
    for (const Case& c : cases) {
        hours = c.h, minutes = c.m, seconds = c.s;
        addPlayTime(c.addM, c.addS);
        EXPECT_EQ(hours, c.wantH);
        EXPECT_EQ(minutes, c.wantM);
        EXPECT_EQ(seconds, c.wantS);
        EXPECT_LT(minutes, 60);
        EXPECT_LT(seconds, 60);
    }
    // Clears the global clock so that no other test sees these values.
    hours = minutes = seconds = 0;
}

}  // namespace
