// How long each effect lives, counted in the calls its owner makes (ticks or drawn frames).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "effects_fixture.h"
#include "app/settings.h"
#include "session/effects/ctext.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/glsprite.h"
#include "session/effects/lightning.h"
#include "session/effects/particle.h"
#include "session/effects/spawnripples.h"
#include "session/player.h"

namespace {

using effectstest::callsUntilDone;

// One row of the lifetime table: a label, a factory that builds a fresh effect and returns a
// callable advancing it once, and the expected end call.
struct Lifetime {
    std::string what;
    std::function<std::function<int()>()> make;  // builds the effect, returns its step
    // The 1-based call on which the step first returns 1, matched against callsUntilDone, which
    // gives 0 when the effect never ends within 2000 calls.
    int lastCall;
};

// One player built on first use and shared by every test here, since text updates need a player
// reference; whatever state it picks up carries across tests.
player& ship() {
    static player p;
    return p;
}

// The lambda holds the shared_ptr, so the text lives as long as the step does; all four numeric
// arguments stay 0 on every call.
std::function<int()> textStep(std::shared_ptr<cText> t) {
    return [t] { return t->Update(ship(), 0, 0, 0, 0); };
}

// Advances only the piece's timers, never draws it; the captured pointer keeps the piece alive.
std::function<int()> pieceTicks(std::shared_ptr<glshrap> p) {
    return [p] { return p->updateTimers(); };
}

// A 4 x 4 image from one blank pixmap; only its presence matters, and with it the text row below
// ends on call 51 instead of 61.
platform::ImageRef picture() {
    return platform::Image::fromPixmaps({platform::Pixmap::create(4, 4)});
}

class EffectLifetimes : public effectstest::EffectsTest {};

// Each row calls make() once, so effects never share a step, but the explosion rows all push their
// pieces into the same two lists, which nothing checks.
TEST_F(EffectLifetimes, EachEffectEndsOnTheCallItsRulesGive) {
    ExplosionList explosions;
    GlShrapList pieces;
    const std::vector<Lifetime> cases = {
        {"text, life 3.0", [] { return textStep(cText::Create(400, 300, 1, 1, "+ 10")); }, 61},
        {"picture text, life 2.5",
         [] { return textStep(cText::Create(400, 500, 1, 0.45f, "- Bonus! -", nullptr, picture())); }, 51},
        {"glow piece, defaults", [] { return pieceTicks(glshrap::Create(0, 0, 0, 1, 1, 1, 1, 3, 0, 0)); }, 20},
        {"shrinking piece, scale 1, step 0.025",
         [] {
             // With scale 1 shrinking by 0.025 a tick, 40 ticks bring it to about 0, and the row
             // expects the end on call 41.
             auto p = glshrap::Create(0, 0, 0, 1, 1, 1, 1, 3, 0, 0);
             p->shrink = 1;
             p->growmod = 0.025f;
             return pieceTicks(p);
         },
         41},
        {"flame explosion, mode 0",
         [] { return pieceTicks(flameexplosion::Create(0, 0, 0, 0, 0, 0, 0, 0, 0, 0)); }, 30},
        {"flame explosion, mode 1",
         [] { return pieceTicks(flameexplosion::Create(0, 0, 1, 0, 0, 0, 50, 0, 0, 0)); }, 30},
        {"explosion",
         [&] {
             // The eighth argument is 0 here and 1 in the next row, which ends on call 3 instead
             // of 10.
             auto e = explosion::Create(100, 100, 255, 255, 255, 16, 8, 0, 0, 0);
             return std::function<int()>([e, &pieces] { return e->Update(pieces); });
         },
         10},
        {"small explosion",
         [&] {
             auto e = explosion::Create(100, 100, 255, 255, 255, 16, 8, 1, 0, 0);
             return std::function<int()>([e, &pieces] { return e->Update(pieces); });
         },
         3},
        {"big explosion, drawn frames",
         [&] {
             // The lambda holds explosions by reference; this is sound only because callsUntilDone
             // runs it inside this test body.
             auto e = bigexplosion::Create(500, 300, 0, 255, 255, 255, 1, 4, 0, 0);
             return std::function<int()>([e, &explosions] { return e->Update(explosions); });
         },
         20},
        {"glow sprite, life 1.5",
         [] {
             auto s = glsprite::Create(0, 0, 0, 0, 5, 20, 0, 0);
             return std::function<int()>([s] { return s->Update(); });
         },
         38},
        {"glow sprite, life 0.7",
         [] {
             auto s = glsprite::Create(0, 0, 0, 0, 5, 20, 0, 0);
             // Setting life after Create, before the first update, moves the end from call 38 to
             // call 18.
             s->life = 0.7f;
             return std::function<int()>([s] { return s->Update(); });
         },
         18},
        {"mote",
         [] {
             // The 45 calls are the 34 rising and 11 fading frames checked in
             // AMoteFadesInFor34FramesThenOutFor11.
             auto m = particle::Create(400, 300, 45, 0, 1, 0);
             return std::function<int()>([m] { return m->update(); });
         },
         45},
        {"ripples",
         [] {
             auto r = spawnripples::Create(800, -600);
             return std::function<int()>([r] { return r->Update(); });
         },
         240},
        {"bolt aged with (0, 0)",
         [] {
             // Updating with (0, 0) keeps the end point at (100, 0), since a zero coordinate
             // leaves the old end in place.
             auto l = lightning::Create(0, 0, 100, 0);
             return std::function<int()>([l] { return l->Update(0, 0); });
         },
         61},
    };
    for (const Lifetime& c : cases) {
        EXPECT_EQ(callsUntilDone(c.make()), c.lastCall) << c.what;
    }
}

// One unpaused update first, so life and y hold their post-update values; then 500 paused updates
// with a first argument of 50 must return 0 and change neither life nor position.
TEST_F(EffectLifetimes, ATextKeepsItsLifeAndPlaceWhilePaused) {
    auto t = cText::Create(400, 300, 1, 1, "+ 10");
    t->Update(ship(), 0, 0, 0, 0);
    const float life = t->life, y = t->y;
    gamePaused = 1;
    for (int i = 0; i < 500; ++i) EXPECT_EQ(t->Update(ship(), 50, 0, 0, 0), 0);
    EXPECT_EQ(t->life, life);
    EXPECT_EQ(t->y, y);
    EXPECT_EQ(t->x, 400);
}

// A third argument of 1 raises the start 20 units (250 to 230) at each scale tried, and 0 leaves
// it at 250; the global is restored afterwards.
TEST_F(EffectLifetimes, ARisingTextStartsTwentyVirtualUnitsUpAtEveryWindowSize) {
    const float scaleBefore = screenScaleY;
    for (float scale : {1.0f, 1.28f, 2.0f}) {
        screenScaleY = scale;
        EXPECT_FLOAT_EQ(cText::Create(400, 250, 1, 1.2f, "Wave 1")->y, 230) << "screen scale " << scale;
        EXPECT_FLOAT_EQ(cText::Create(400, 250, 0, 1.2f, "Wave 1")->y, 250) << "screen scale " << scale;
    }
    screenScaleY = scaleBefore;
}

// With the arguments (110, 50, 100, 40) the first text shifts by (-10, -10) to (390, 290), while
// the second, differing in both its size argument and its string, stays at (400, 300).
TEST_F(EffectLifetimes, TextsFollowTheArenaExceptTheCentredVerdicts) {
    auto risen = cText::Create(400, 300, 1, 1, "+ 10");
    EXPECT_FLOAT_EQ(risen->y, 280);
    auto drifting = cText::Create(400, 300, 0, 2.4f, "x");
    auto verdict = cText::Create(400, 300, 0, 2.5f, "- TARGET MET :) -");
    drifting->Update(ship(), 110, 50, 100, 40);
    verdict->Update(ship(), 110, 50, 100, 40);
    EXPECT_FLOAT_EQ(drifting->x, 390);
    EXPECT_FLOAT_EQ(drifting->y, 290);
    EXPECT_FLOAT_EQ(verdict->x, 400);
    EXPECT_FLOAT_EQ(verdict->y, 300);
}

// While paused the timers return 0 and neither x nor Alpha changes, yet a scale pushed below 0
// still makes the next call return 1.
TEST_F(EffectLifetimes, PausedPiecesStandStillButSpentOnesStillEnd) {
    auto p = glshrap::Create(10, 20, 0, 1, 1, 1, 1, 3, 0, 0);
    gamePaused = 1;
    EXPECT_EQ(p->updateTimers(), 0);
    EXPECT_EQ(p->x, 10);
    EXPECT_EQ(p->Alpha, 1);
    p->scale = -0.1f;
    EXPECT_EQ(p->updateTimers(), 1);
}

// With moving 0 the first update places the piece once, at angle 90, so y = 20 + speed; the later
// speed change then moves it no more.
TEST_F(EffectLifetimes, AStationaryPieceIsPlacedOnceAtItsSpawnPoint) {
    auto p = glshrap::Create(10, 20, 90, 1, 1, 1, 1, 3, 0, 0);
    p->moving = 0;
    p->constantspeed = 1;  // radius = speed, so the one placement has an offset
    p->updateTimers();
    const float x = p->x, y = p->y;
    EXPECT_NEAR(y, 20 + p->speed, 1e-4);
    p->speed = 50;
    for (int i = 0; i < 5; ++i) p->updateTimers();
    EXPECT_EQ(p->x, x);
    EXPECT_EQ(p->y, y);
}

// Mode 0 gives size 170 and modes 1 and 2 give 80; after one tick only mode 1 has shrunk, by 1.5 %
// of 80, which is 1.2.
TEST_F(EffectLifetimes, FlameModesSetTheSizeAndWhetherItShrinks) {
    auto big = flameexplosion::Create(0, 0, 0, 0, 0, 0, 40, 0, 0, 0);
    auto shrinking = flameexplosion::Create(0, 0, 1, 0, 0, 0, 40, 0, 0, 0);
    auto steady = flameexplosion::Create(0, 0, 2, 0, 0, 0, 40, 0, 0, 0);
    EXPECT_EQ(big->size, 170);
    EXPECT_EQ(shrinking->size, 80);
    EXPECT_EQ(steady->size, 80);
    for (auto f : {big, shrinking, steady}) f->updateTimers();
    EXPECT_EQ(big->size, 170);
    EXPECT_NEAR(shrinking->size, 80 - 40 / 33.333332f, 1e-4);  // 1.5 % of its start per tick
    EXPECT_EQ(steady->size, 80);
}

// Exact white becomes g 0.4 and b 0.1 on a 0 to 1 scale, while yellow keeps its 0 to 255 values.
TEST_F(EffectLifetimes, OnlyExactWhiteExplosionsTurnOrange) {
    auto white = explosion::Create(0, 0, 255, 255, 255, 16, 8, 0, 0, 0);
    auto yellow = explosion::Create(0, 0, 255, 255, 0, 16, 8, 0, 0, 0);
    EXPECT_FLOAT_EQ(white->g, 0.4f);
    EXPECT_FLOAT_EQ(white->b, 0.1f);
    EXPECT_EQ(yellow->g, 255);
    EXPECT_EQ(yellow->b, 0);
}

// Arena (500, 300) gives world (500, -300); mini 0 adds 8 pieces on the first update and mini 1
// adds 4, the first of them being the flash.
TEST_F(EffectLifetimes, ExplosionsThrowTheirPiecesAroundTheArenaPointInWorldOrientation) {
    struct Case {
        int mini;
        std::size_t firstUpdate;  // flash (+ ring) + 3 burst pieces (+ 3 sparks)
    };
    for (const Case& c : {Case{0, 8}, Case{1, 4}}) {
        GlShrapList pieces;
        auto e = explosion::Create(500, 300, 255, 255, 255, 16, 8, c.mini, 0, 0);
        e->Update(pieces);
        EXPECT_EQ(pieces.count(), c.firstUpdate) << "mini " << c.mini;
        auto& flash = pieces.first();
        EXPECT_EQ(flash->x, 500);
        EXPECT_EQ(flash->y, -300);
    }
}

// The explosions spawned are checked against arena y 300, not world -300, each within 10 units and
// without a ring.
TEST_F(EffectLifetimes, ABigExplosionBurstsAroundItsArenaPointOnFrames5_10And15) {
    ExplosionList explosions;
    auto e = bigexplosion::Create(500, 300, 0, 255, 255, 255, 1, 4, 0, 0);
    EXPECT_EQ(e->size, 70);
    std::vector<int> frames;
    for (int frame = 1; frame <= 20; ++frame) {
        const std::size_t before = explosions.count();
        e->Update(explosions);
        if (explosions.count() > before) frames.push_back(frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{5, 10, 15}));
    for (auto& ex : explosions) {
        EXPECT_NEAR(ex->x, 500, 10);
        EXPECT_NEAR(ex->y, 300, 10);
        EXPECT_EQ(ex->doring, 0);
    }
}

// Of the first 44 updates Alpha rises on 34 and every one returns 0; the 45th returns 1.
TEST_F(EffectLifetimes, AMoteFadesInFor34FramesThenOutFor11) {
    auto m = particle::Create(400, 300, 45, 0, 1, 0);
    int rising = 0;
    float last = m->Alpha;
    for (int i = 0; i < 44; ++i) {
        EXPECT_EQ(m->update(), 0);
        if (m->Alpha > last) ++rising;
        last = m->Alpha;
    }
    EXPECT_EQ(rising, 34);
    EXPECT_EQ(m->update(), 1);
}

// Update draws, so a batch must be open; with radius 100 it ends on call 10, having drawn one quad
// on each of calls 1 to 9.
TEST_F(EffectLifetimes, ASpirallingSpriteEndsWithoutDrawingOnceItsRadiusIsBelow10) {
    auto s = glsprite::Create(0, 0, 0, 0, 0, 1, 0, 0);
    s->setup();
    s->radius = 100;
    quadbatch::begin(quadbatch::Blend::Additive, 1);
    EXPECT_EQ(callsUntilDone([&] { return s->Update(); }), 10);
    quadbatch::end();
    EXPECT_EQ(quadbatch::counters().quads, 9u);
}

// After one update size is 34 and steps is 100 / 34, about 2.94; Draw puts the last segment's end
// on (100, 0).
TEST_F(EffectLifetimes, ABoltOfLength100HasTwoSegmentsTheSecondEndingOnItsEnd) {
    auto l = lightning::Create(0, 0, 100, 0);
    l->Update(0, 0);
    EXPECT_FLOAT_EQ(l->size, 34);
    EXPECT_NEAR(l->steps, 2.94f, 0.01f);
    GlShrapList sparks;
    l->Draw(sparks);
    EXPECT_EQ(l->xx1, 100);
    EXPECT_EQ(l->yy1, 0);
    EXPECT_EQ(sparks.count(), 0u);  // timer 1: sparks come every fourth update
}

// A bolt starting and ending at (5, 5) has no length, so Draw throws no sparks, and it still ends
// on update 61.
TEST_F(EffectLifetimes, ABoltWithoutLengthDrawsNothingAndEndsAfter61Updates) {
    auto l = lightning::Create(5, 5, 5, 5);
    GlShrapList sparks;
    const int last = callsUntilDone([&] {
        l->Draw(sparks);
        return l->Update(0, 0);
    });
    EXPECT_EQ(last, 61);
    EXPECT_EQ(sparks.count(), 0u);
    l->Update(7, 0);  // a zero coordinate keeps the old end point
    EXPECT_EQ(l->toX, 5);
}

}  // namespace
