// The session and its effects: the cues around the ship and what a frame opens.
#include <gtest/gtest.h>

#include <memory>

#include "headless_session.h"
#include "session/effects/glshrap.h"
#include "session/newgame.h"
#include "session/quad_batch.h"
#include "session/ship_cues.h"

namespace {

using testsupport::HeadlessSession;

struct Pieces {
    int all = 0;
    int big = 0;
};

Pieces countPieces(newgame& g) {
    Pieces p;
    for (std::shared_ptr<glshrap> piece : g.glshriplist) {
        ++p.all;
        if (piece->isbigex == 1) ++p.big;
    }
    return p;
}

TEST(ShipCues, ALostShipBlowsEightBigExplosionsTwoFlashesAndTheDoubleRing) {
    HeadlessSession s;
    s.tickUntilWave();
    newgame& g = s.game();
    g.glshriplist.clear();
    g.deathtimer = 1;
    runLostShipCue(g);
    const Pieces p = countPieces(g);
    EXPECT_EQ(p.big, 8);
    EXPECT_EQ(p.all, 8 + 2 + 16);
}

TEST(ShipCues, TheFirstArrivalMakesItsRingAndARespawnOnlyItsBurst) {
    HeadlessSession s;
    s.tickUntilWave();
    newgame& g = s.game();
    EXPECT_EQ(g.donerespawnpop, 1) << "the first arrival has popped";

    g.playerdying = 1;
    g.setupwave();
    EXPECT_EQ(g.dodeathexplosions, 1);
    // Through the respawn's start window the arrival adds nothing but its sound; the burst's
    // ring comes once, at count 10.
    int ringTicks = 0;
    for (int t = 0; t < 130; ++t) {
        g.glshriplist.clear();
        s.tick();
        int innerRing = 0;
        for (std::shared_ptr<glshrap> piece : g.glshriplist)
            if (piece->shrink == 1 && piece->moving == 0) ++innerRing;
        if (innerRing > 0) ++ringTicks;
    }
    EXPECT_EQ(ringTicks, 1);
    EXPECT_EQ(g.dodeathexplosions, 0) << "the burst ends after 120 counts";
}

}  // namespace

namespace {

// A frame opens exactly one additive and one alpha-blended quad batch and binds the atlas once,
// whatever the lists hold.
TEST(SessionFrame, DrawsOneAdditiveAndOneAlphaBatchWithTheAtlasBoundOnce) {
    HeadlessSession s;
    s.tickUntilWave();
    newgame& g = s.game();
    g.deathtimer = 1;
    runLostShipCue(g);  // glow pieces, big explosions and a ring in the lists
    quadbatch::resetCounters();
    g.draw();
    const quadbatch::Counters& c = quadbatch::counters();
    EXPECT_EQ(c.additiveBatches, 1u);
    EXPECT_EQ(c.alphaBatches, 1u);
    EXPECT_EQ(c.batches, 2u);
    EXPECT_EQ(c.textureBinds, 1u);
    EXPECT_GT(c.quads, 26u) << "the pieces and the ship's ring were emitted";
}

}  // namespace
