// How many random numbers each effect takes as it is made and on each of its steps, counted
// from the generator itself: the counts keep every seeded run drawing the sequence its rules
// give. A spark takes three as it is made (its speed and spin as constructed, then its speed
// within the range its creator gives), and every count below that makes sparks includes them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "draw_count.h"
#include "effects_fixture.h"
#include "headless_session.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/glsprite.h"
#include "session/effects/lightning.h"
#include "session/effects/particle.h"
#include "session/effects/pixelburst2d.h"
#include "session/effects/trail3d.h"
#include "session/effects/warppoint.h"
#include "session/pickups/pod_bomb.h"
#include "session/newgame.h"
#include "session/pickups/rescuable.h"
#include "session/player.h"
#include "session/ship_cues.h"
#include "session/shots/player_missile.h"

namespace {

using Step = std::function<void()>;

struct DrawCase {
    std::string what;
    std::function<Step()> prepare;  // makes what the step needs (untimed), returns the step
    int draws;
};

constexpr int kSpark = 3;

class EffectDraws : public effectstest::SceneEffectsTest {
protected:
    void expectCounts(const std::vector<DrawCase>& cases) {
        for (const DrawCase& c : cases) {
            const Step step = c.prepare();
            EXPECT_EQ(testsupport::drawsMadeBy(step), c.draws) << c.what;
        }
    }
    ExplosionList explosions;
    GlShrapList sparks;
    EnemyList enemies;
};

TEST_F(EffectDraws, SparksFlamesAndEmitters) {
    expectCounts({
        {"spark made", [] { return [] { glshrap::Create(0, 0, 0, 1, 1, 1, 1, 3, 0, 0); }; }, kSpark},
        // Its two constructed numbers, its ring's growth, then its ring size and turn.
        {"flame made", [] { return [] { flameexplosion::Create(0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }; }, 5},
        {"flame frame with its ring",
         [this] {
             auto f = flameexplosion::Create(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
             f->doring = 1;
             return [this, f] { f->Update(explosions); };
         },
         1},
        {"flame frame without a ring",
         [this] {
             auto f = flameexplosion::Create(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
             return [this, f] { f->Update(explosions); };
         },
         0},
        {"big explosion made", [] { return [] { bigexplosion::Create(0, 0, 0, 1, 1, 1, 10, 0, 0, 0); }; }, 2},
        // Updates 5, 10 and 15 add an explosion: two offsets and a green; the others none.
        {"big explosion's 5th update",
         [this] {
             auto e = bigexplosion::Create(0, 0, 0, 1, 1, 1, 10, 0, 0, 0);
             e->time = 4;
             return [this, e] { e->Update(explosions); };
         },
         3},
        {"big explosion's 6th update",
         [this] {
             auto e = bigexplosion::Create(0, 0, 0, 1, 1, 1, 10, 0, 0, 0);
             e->time = 5;
             return [this, e] { e->Update(explosions); };
         },
         0},
        {"boss explosion made", [] { return [] { bossexplosion::Create(0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }; }, 2},
        {"boss explosion update",
         [this] {
             auto e = bossexplosion::Create(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
             return [this, e] { e->Update(explosions); };
         },
         3},
    });
}

// An explosion's first update: its flash (a green and a spark), its ring (a spark), its burst
// (a bearing, a distance, a scale and three sparks) and, unless small, three more sparks (a
// bearing and a distance each). Later updates leave out the flash and the ring.
TEST_F(EffectDraws, ExplosionsDrawByTheirUpdate) {
    const auto update = [this](float size, int mini, int doring, int time) -> Step {
        auto e = explosion::Create(0, 0, 255, 255, 255, 16, size, mini, 0, 0);
        e->doring = doring;
        e->time = time;
        return [this, e] { e->Update(sparks); };
    };
    constexpr int kFlash = 1 + kSpark, kRing = kSpark, kBurst = 3 + 3 * kSpark, kMore = 3 * (2 + kSpark);
    expectCounts({
        {"explosion made", [] { return [] { explosion::Create(0, 0, 1, 1, 1, 16, 7, 0, 0, 0); }; }, 0},
        {"first update", [&] { return update(7, 0, 1, 0); }, kFlash + kRing + kBurst + kMore},
        {"first update without a ring", [&] { return update(7, 0, 0, 0); }, kFlash + kBurst + kMore},
        {"later update", [&] { return update(7, 0, 1, 4); }, kBurst + kMore},
        {"small, first update", [&] { return update(7, 1, 1, 0); }, kFlash + kBurst},
        {"small, later update", [&] { return update(7, 1, 1, 1); }, kBurst},
        // Size 1 leaves the scale's range empty; the scale is still drawn.
        {"size 1, later update", [&] { return update(1, 0, 1, 4); }, kBurst + kMore},
    });
}

TEST_F(EffectDraws, SpritesMotesBoltsAndTrails) {
    const auto sprite = [](int canbudge, int isthump) -> Step {
        auto s = glsprite::Create(0, 0, 0, 0, 5, 20, 0, 0);
        s->canbudge = canbudge;
        s->isthump = isthump;
        return [s] { s->Update(); };
    };
    const auto boltFrame = [this](float timer) -> Step {
        // 100 long: segments of 22 + 12 = 34, so two whole segments.
        auto l = lightning::Create(0, 0, 100, 0);
        l->Update(0, 0);
        l->timer = timer;
        return [this, l] { l->Draw(sparks); };
    };
    expectCounts({
        {"glow sprite made", [] { return [] { glsprite::Create(0, 0, 0, 0, 5, 20, 0, 0); }; }, 1},
        {"glow sprite set to spiral",
         [] {
             auto s = glsprite::Create(0, 0, 0, 0, 5, 20, 0, 0);
             return [s] { s->setup(); };
         },
         2},
        {"steady sprite frame", [&] { return sprite(1, 0); }, 0},
        {"flickering sprite frame", [&] { return sprite(0, 0); }, 1},
        {"blue thump frame", [&] { return sprite(1, 1); }, 2},
        {"flickering blue thump frame", [&] { return sprite(0, 1); }, 3},
        {"mote made", [] { return [] { particle::Create(0, 0, 0, 10, 2, 1); }; }, 2},
        {"bolt frame", [&] { return boltFrame(1); }, 2 * 2},
        {"bolt frame with sparks", [&] { return boltFrame(4); }, 2 * (2 + 2 * kSpark)},
        {"trail made", [] { return [] { trail3d::Create(10, 255, 0, 0); }; }, 3},
        {"trail's models",
         [] {
             auto t = trail3d::Create(10, 255, 0, 0);
             return [t] { t->createent(); };
         },
         1 + 3},
        {"pixel burst made", [] { return [] { Pixelburst2d::Create(400, 300); }; }, 51 * 2},
        {"pixel burst frame",
         [] {
             auto p = Pixelburst2d::Create(400, 300);
             return [p] { p->Update(); };
         },
         51 * (3 + 2)},
    });
}

TEST_F(EffectDraws, ExitsPodsBombsAndMissiles) {
    const auto podSparkle = [this](float tm) -> Step {
        auto pod = rescuable::Create2(100, 200, 0, 0, 0);
        pod->tm = tm;
        return [this, pod] { pod->addeffects(sparks); };
    };
    const auto bombRays = [this](int time) -> Step {
        auto bomb = podBomb::Create(0, 0);
        bomb->doparticles = 1;
        bomb->time = time;
        bomb->size = 100;
        return [this, bomb] { bomb->drawgl(sparks); };
    };
    expectCounts({
        {"exit made", [] { return [] { warppoint::Create(800, 350, 0, 255, 0, 1); }; }, 1},
        {"exit's models and motes",
         [] {
             auto w = warppoint::Create(800, 350, 0, 255, 0, 1);
             return [w] { w->createent(); };
         },
         50 * 2},
        {"closed exit's models",
         [] {
             auto w = warppoint::Create(800, 350, 0, 255, 0, 0);
             return [w] { w->createent(); };
         },
         0},
        {"pod made", [] { return [] { rescuable::Create2(100, 200, 0, 0, 0); }; }, 1},
        {"pod sparkles on its 8th update", [&] { return podSparkle(8); }, 2 * (2 + kSpark)},
        {"pod sparkles on its 4th update", [&] { return podSparkle(4); }, 2 + kSpark},
        {"pod sparkles on its 2nd update", [&] { return podSparkle(2); }, 0},
        {"death wave rays", [&] { return bombRays(2); }, 36 * (1 + 2 * kSpark)},
        {"death wave between rays", [&] { return bombRays(3); }, 0},
        {"missile of a high combo made", [] { return [] { playerMissile::Create(0, 0, 0, 0, 0); }; }, 1},
        {"missile of the pick-up made", [] { return [] { playerMissile::Create(0, 0, 0, -20, 1); }; }, 2},
    });
}

// The marker: its swell and fade as it is made; one sound at the release; a big marker's five
// pairs of sparks a tick from 4 ticks before it (a bearing, a distance, a scale each) and its
// flash; two motes every 12 ticks (a spin and a turning direction each) and, for a big marker,
// two more at drawn angles.
TEST_F(EffectDraws, SpawnMarkers) {
    const auto markerTick = [this](int size, int length, int time) -> Step {
        auto m = std::make_shared<enemyspawnpoint>();
        m->Create(800, 600, 120, std::make_shared<effectstest::HeldEnemy>(), size);
        m->length = length;
        m->time = time;
        return [this, m] { m->Update(enemies, sparks, 1); };
    };
    constexpr int kPairs = 5 * (3 + 2 * kSpark);
    expectCounts({
        {"marker made", [] { return [] { std::make_shared<enemyspawnpoint>(); }; }, 2},
        {"quiet tick", [&] { return markerTick(1, 50, 4); }, 0},
        {"mote tick", [&] { return markerTick(1, 50, 11); }, 2 * 2},
        {"big marker's mote tick", [&] { return markerTick(2, 50, 11); }, 2 * 2 + 2 * (1 + 2)},
        {"release", [&] { return markerTick(1, 1, 100); }, 1},
        {"big marker before the release", [&] { return markerTick(2, 4, 100); }, kPairs},
        {"big marker's release", [&] { return markerTick(2, 1, 100); }, 1 + kPairs + kSpark},
    });
}

// The cues round the ship (a running session on a test stage): a lost ship's blast of eight
// big explosions (two each as made), two flashes and a double ring of sixteen sparks; its
// death groups (a bearing, a distance, a scale and four sparks); the respawn burst's mote (an
// angle and the mote's two), still spark, ring and arrival groups (three numbers and three
// sparks); the trail's two sparks.
TEST(ShipCueDraws, EachCueTakesTheNumbersOfWhatItMakes) {
    testsupport::HeadlessSession s;
    s.tickUntilWave();
    newgame& g = s.game();
    constexpr int kBlastRing = 8 * 2, kFlashes = 2 * kSpark, kDoubleRing = 16 * kSpark;
    constexpr int kDeathGroups = 6 * (3 + 4 * kSpark), kArrivalGroups = 6 * (3 + 3 * kSpark);
    constexpr int kMote = 1 + 2;
    struct CueCase {
        const char* what;
        std::function<void()> prepare;
        void (*cue)(newgame&);
        int draws;
    };
    const CueCase cases[] = {
        {"lost ship, 1st tick", [&] { g.deathtimer = 1; }, runLostShipCue, kBlastRing + kFlashes + kDoubleRing},
        {"lost ship, 11th tick", [&] { g.deathtimer = 11; }, runLostShipCue, kDeathGroups},
        {"lost ship, 12th tick", [&] { g.deathtimer = 12; }, runLostShipCue, kDeathGroups + kSpark},
        {"lost ship, 15th tick", [&] { g.deathtimer = 15; }, runLostShipCue, kDeathGroups + kBlastRing},
        {"respawn burst, 10th tick", [&] { g.dodeathexplosions = 1, g.deathexcount = 9; }, runRespawnBurstCue,
         kMote + kSpark + kDoubleRing},
        {"respawn burst, 11th tick", [&] { g.dodeathexplosions = 1, g.deathexcount = 10; }, runRespawnBurstCue,
         kArrivalGroups},
        {"respawn burst, 12th tick", [&] { g.dodeathexplosions = 1, g.deathexcount = 11; }, runRespawnBurstCue,
         kMote + kArrivalGroups + kSpark},
        {"trail of a moving ship", [&] { g.gametimer = 2, g.p1->xvel = 1; }, runTrailCue, 2 * kSpark},
        {"trail of a ship standing still", [&] { g.gametimer = 2, g.p1->xvel = 0, g.p1->yvel = 0; }, runTrailCue, 0},
    };
    for (const CueCase& c : cases) {
        c.prepare();
        EXPECT_EQ(testsupport::drawsMadeBy([&] { c.cue(g); }), c.draws) << c.what;
    }
    g.dodeathexplosions = 0;
    g.deathexcount = 0;
    g.deathtimer = 0;
}

}  // namespace
