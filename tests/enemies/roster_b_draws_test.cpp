// The random numbers the later stages' enemies, the final bosses and the challenge enemies
// draw, class by class: as they are made, and over their first ticks in play. Each expected
// count is what the class's rules name (a spark's random angle or colour is one number, and
// every effect takes its own as it is made).
#include <gtest/gtest.h>

#include <memory>

#include "draw_count.h"
#include "enemies/arena_crossers.h"
#include "enemies/boss15c.h"
#include "enemies/boss6b.h"
#include "enemies/box13a.h"
#include "enemies/caveboss.h"
#include "enemies/challenge5abomb.h"
#include "enemies/crveg.h"
#include "enemies/dragon.h"
#include "enemies/drifting_rocks.h"
#include "enemies/elecbullet.h"
#include "enemies/electoorbiter.h"
#include "enemies/enemymissile.h"
#include "enemies/homing_chasers.h"
#include "enemies/invader5b.h"
#include "enemies/lasergit12b.h"
#include "enemies/level14_gunners.h"
#include "enemies/orbital_spinner.h"
#include "enemies/pulsers.h"
#include "enemies/redplayer.h"
#include "enemies/ring_spinner.h"
#include "enemies/spike_monster.h"
#include "enemies/steering_hunters.h"
#include "enemies/superbigheart.h"
#include "enemies/tanker.h"
#include "enemies/winged_zappers.h"
#include "session/props/msdbonus.h"
#include "session/props/pig.h"
#include "session/props/vegetable.h"

namespace {

using testsupport::multiplesAhead;

class RosterBDraws : public testsupport::DrawCountTest {};

TEST_F(RosterBDraws, PulsingFamilyDrawsItsPhaseAndItsSparks) {
    // Each member draws its pulse phase when made; a spark's random angle and, where named, its
    // random green are one number each.
    checkRows({
        {"tanker", [] { return tanker::Create(800, 600, "", 1.5f, 0, 0); }, 1, 8, {.own = 8, .glshraps = 8}},
        {"bulletemitter", [] { return bulletemitter::Create(800, 600, "", 3, 0, 0); }, 0, 8,
         {.own = 16, .glshraps = 8}},
        {"blobcage", [] { return blobcage::Create(800, 600, "", 1, 0, 0); }, 1, 8, {.own = 16, .glshraps = 8}},
        {"blobcage spiked", [] { return blobcage::Create(800, 600, "12c", 1, 0, 0); }, 1, 8,
         {.own = 16, .glshraps = 16}},
        {"spinner14a", [] { return spinner14a::Create(800, 600, "", 1, 0, 0); }, 1, 8, {.own = 4, .glshraps = 4}},
        {"bomb", [] { return bomb::Create(800, 600, "", 1, 0, 0); }, 1, 8, {.own = 8, .glshraps = 8}},
        {"wingzapper13c", [] { return wingzapper13c::Create(800, 600, "", 1, 0, 0); }, 1, 8,
         {.own = 16, .glshraps = 16}},
        {"bird", [] { return bird::Create(800, 600, "", 1, 0, 0); }, 1, 8, {.own = 16, .glshraps = 16}},
        {"driftbomb", [] { return driftbomb::Create(800, 600, "", 1, 0, 0); }, 1, 8, {.own = 8, .glshraps = 8}},
        {"challenge5abomb", [] { return challenge5abomb::Create(800, 600, "", 2.5f, 0, 0); }, 1, 8,
         {.own = 8, .glshraps = 8}},
    });
}

TEST_F(RosterBDraws, HuntersAndTurretsDrawTheirExhaustAndFire) {
    checkRows({
        // Two exhaust sparks a tick, each with a random green and a random spread.
        {"spikesmonster11b", [] { return spikesmonster11b::Create(800, 270, "grunt1", 4, 0, 0); }, 0, 8,
         {.own = 32, .glshraps = 16}},
        // Sparks on the even times from 102, then four sparks of two offsets each at time 200.
        {"dropmine", [] { return dropmine::Create(800, 600, "", 0, 0, 0); }, 0, 140, {.own = 57, .glshraps = 49}},
        {"lasergit12b", [] { return lasergit12b::Create(800, 600, "", 1, 0, 60); }, 1, 8, {.glshraps = 16}},
        {"spinner12a", [] { return spinner12a::Create(50, 0, "", 1, 0, 0); }, 0, 8, {.own = 2, .glshraps = 2}},
        {"spinner12a burster", [] { return spinner12a::Create(50, 0, "", 1, 0, 3); }, 0, 8, {}},
        // The model's turn is three random angles, drawn on the first tick.
        {"box13a", [] { return box13a::Create(800, 600, "", 1.8f, 45, 15); }, 0, 8, {.own = 3}},
        {"laser14a", [] { return laser14a::Create(800, 600, "", 0, 0, 40); }, 0, 8, {.own = 8, .glshraps = 4}},
        {"spinner14b", [] { return spinner14b::Create(300, 0, "", 1, 0, 5); }, 1, 8, {}},
        {"ship14b", [] { return ship14b::Create(800, 600, "", 1.2f, 0, 0); }, 0, 8, {.glshraps = 2}},
        {"ship14b yellow", [] { return ship14b::Create(800, 600, "y", 1.4f, 0, 0); }, 0, 8, {.own = 2, .glshraps = 2}},
        {"snake2", [] { return snake2::Create(800, 600, "", 1, 0, 0); }, 0, 8, {.glshraps = 6}},
        // Three sparks of two offsets and a heading on every even attack tick.
        {"elecbullet", [] { return elecbullet::Create(800, 600, "", 3.5f, 90, 0); }, 0, 8, {.own = 36}},
        {"electoorbiter", [] { return electoorbiter::Create(300, 0, "", 1, 0, 0); }, 1, 8, {.own = 4}},
        {"pulser2", [] { return pulser2::Create(800, 600, "", 0, 0, 90); }, 0, 8, {.own = 2, .glshraps = 2}},
        {"orbitalspinner", [] { return orbitalspinner::Create(0, 0, "grunt12", 1.2f, 0, 2); }, 0, 8, {}},
        {"miniswooper", [] { return miniswooper::Create(800, 600, "rocket", 0.8f, 90, 0); }, 0, 8,
         {.own = 16, .glshraps = 16}},
        {"watercarrier", [] { return watercarrier::Create(800, 600, "", 1, 0, 0); }, 0, 8, {}},
        {"crveg", [] { return crveg::Create(650, 345, "", 0, 0, 0); }, 1, 8, {.own = 4, .glshraps = 2}},
    });
}

TEST_F(RosterBDraws, RocksAndInvadersDrawTheirLooksAndPhases) {
    checkRows({
        {"vortexasteroid", [] { return vortexasteroid::Create(500, 4, "rocket", 1.5f, 30, 0); }, 0, 8, {}},
        // Its tumble when made, the three parts of its scale on the first tick.
        {"asteroid11a", [] { return asteroid11a::Create(800, 600, "", 1, 0, 20); }, 1, 8, {.own = 3}},
        {"flamingcauli", [] { return flamingcauli::Create(800, 600, "", 1, 0, 13); }, 1, 8, {.flames = 2}},
        // The swing phase and the bolt timer, drawn again for the plain and the "grunt2" kinds.
        {"invader5b", [] { return invader5b::Create(800, 400, "", 1, 0, 0); }, 3, 8, {}},
        {"invader5b grunt1", [] { return invader5b::Create(800, 400, "grunt1", 1, 0, 0); }, 2, 8, {}},
        {"invader5b grunt2", [] { return invader5b::Create(800, 400, "grunt2", 1, 0, 0); }, 3, 8, {}},
    });
}

TEST_F(RosterBDraws, FinalAndChallengeBossesDrawTheirPhasesAndShowers) {
    checkRows({
        {"dragon", [] { return dragon::Create(5000, 600, "", 1, 0, 0); }, 0, 8, {.own = 32, .glshraps = 32}},
        {"boss15c", [] { return boss15c::Create(5000, -200, "", 0, 0, 0); }, 1, 8, {}},
        {"caveboss", [] { return caveboss::Create(5000, -200, "", 0, 0, 0); }, 1, 8, {.own = 4, .glshraps = 4}},
        {"boss6b2", [] { return boss6b2::Create(0, 0, "", 0, 0, 0); }, 1, 8, {.glshraps = 8},
         [](const enemybase& e) { return multiplesAhead(e.attacktimer, 8, 5); }},
        {"superbigheart", [] { return superbigheart::Create(800, 450, "", 0, 0, 0); }, 1, 8,
         {.own = 2, .glshraps = 2}},
        {"redplayer", [] { return redplayer::Create(800, 200, "", 5, 0, 0); }, 0, 8, {.glshraps = 8}},
        {"enemymissile", [] { return enemymissile::Create(800, 600, "", 7, 0, 0); }, 0, 8, {}},
    });
}

}  // namespace

namespace {

using testsupport::deathEffects;
using testsupport::hitFor;

TEST_F(RosterBDraws, HitsAndDeathsDrawTheirChildrenShotsAndBlasts) {
    checkEvents({
        // The next generation draws its swing phase and bolt timers.
        {"invader5b shot down", [] { return invader5b::Create(800, 400, "", 1, 0, 0); }, hitFor(1), {.own = 3}},
        {"invader5b death effects", [] { return invader5b::Create(800, 400, "", 1, 0, 0); }, deathEffects,
         {.own = 1, .flames = 1}},
        // Fragments: orbit, speed and heading each; bullets: two offsets, speed and heading each.
        {"vortexasteroid rock", [] { return vortexasteroid::Create(700, 1, "rocket", 1.5f, 30, 0); }, hitFor(10),
         {.own = 18, .bigexplosions = 1}},
        {"vortexasteroid spiked", [] { return vortexasteroid::Create(700, 3, "rocket", 1.5f, 30, 0); }, hitFor(10),
         {.own = 24, .bigexplosions = 1}},
        {"vortexasteroid mine", [] { return vortexasteroid::Create(500, 4, "rocket", 1.5f, 30, 0); }, hitFor(10),
         {.own = 40, .bigexplosions = 1}},
        {"vortexasteroid fragment", [] { return vortexasteroid::Create(500, 2, "", 1.5f, 30, 0); }, hitFor(10),
         {.bigexplosions = 1}},
        // Six rocks, each with two offsets, a speed and a heading, and its own tumble.
        {"asteroid11a split", [] { return asteroid11a::Create(800, 600, "", 1, 0, 20); }, hitFor(5),
         {.own = 30, .bigexplosions = 1}},
        {"asteroid11a small death effects", [] { return asteroid11a::Create(800, 600, "", 1, 0, 10); }, deathEffects,
         {.own = 1}},
        // Each shot draws its angle offset, then its y offset, then its x offset.
        {"spinner12a single shot", [] { return spinner12a::Create(50, 0, "", 1, 0, 0); }, hitFor(1), {.own = 3}},
        {"spinner12a six shots", [] { return spinner12a::Create(50, 0, "", 1, 0, 2); }, hitFor(1), {.own = 18}},
        {"spinner12a ten shots", [] { return spinner12a::Create(50, 0, "", 1, 0, 3); }, hitFor(1), {.own = 30}},
        // Fifty drops, each with an angle, a scale and a speed.
        {"watercarrier splash", [] { return watercarrier::Create(800, 600, "", 1, 0, 0); }, hitFor(1),
         {.own = 150, .glshraps = 50}},
        {"redplayer shot down", [] { return redplayer::Create(800, 200, "", 5, 0, 0); }, hitFor(100),
         {.bossexplosions = 1}},
        {"miniswooper shot down", [] { return miniswooper::Create(800, 600, "rocket", 0.8f, 90, 0); }, hitFor(8),
         {.bigexplosions = 1}},
        {"flamingcauli shot down", [] { return flamingcauli::Create(800, 600, "", 1, 0, 13); }, hitFor(1),
         {.bigexplosions = 1}},
        {"tanker leaves its emitter", [] { return tanker::Create(800, 600, "", 1.5f, 0, 0); }, hitFor(3), {}},
    });
}

// The props: a vegetable draws its kind, its drift twice and its spin as it is made and its drift
// again in Create; a fruit its spin, and two speeds at its one bounce; a pig its phase, and on
// its first tick a burst of forty sparks with a random angle, scale and speed each, and a ring.
TEST_F(RosterBDraws, PropsDrawTheirLooksAndBursts) {
    EXPECT_EQ(testsupport::drawsMadeBy([] { vegetable::Create(800, 600); }), 6);

    std::shared_ptr<msdbonus> fruit;
    EXPECT_EQ(testsupport::drawsMadeBy([&] { fruit = msdbonus::Create(800, 270, 3, 1); }), 1);
    // It falls from 270 and first reaches 950 on its 165th update.
    EXPECT_EQ(testsupport::drawsMadeBy([&] {
                  for (int i = 0; i < 164; ++i) fruit->Update();
              }),
              0);
    EXPECT_EQ(testsupport::drawsMadeBy([&] { fruit->Update(); }), 2);
    fruit->Free();

    std::shared_ptr<pig> piggy;
    EXPECT_EQ(testsupport::drawsMadeBy([&] { piggy = pig::Create(800, 600, 0); }), 1);
    const int firstTick = testsupport::drawsMadeBy([&] {
        piggy->createent();
        piggy->Update();
        piggy->addeffects(glshraps);
    });
    EXPECT_EQ(firstTick, (testsupport::Draws{.own = 120, .glshraps = 40, .flames = 1}).total(cost));
    piggy->Free();
}

}  // namespace

namespace {

// The values drawn as a class is made land in the fields its rules name, in their order and
// from their ranges.
TEST_F(RosterBDraws, MakingDrawsLandInTheNamedFieldsInOrder) {
    using platform::Rand;
    using platform::Rnd;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // The swing phase, then the bolt timer, drawn again by the plain and the "grunt2" kinds.
        platform::seedRnd(seed);
        auto inv = invader5b::Create(800, 400, "", 1, 0, 0);
        platform::seedRnd(seed);
        EXPECT_EQ(inv->Angle, static_cast<float>(Rand(0, 359)));
        Rand(0, 700);
        EXPECT_EQ(inv->attacktimer, Rand(0, 700));

        // Made: the kind, the drift on each axis and the spin; then Create draws the drift again.
        platform::seedRnd(seed);
        auto veg = vegetable::Create(800, 600);
        platform::seedRnd(seed);
        EXPECT_EQ(veg->vegtype, Rand(0, 4));
        Rnd(-1, 1);
        Rnd(-1, 1);
        EXPECT_EQ(veg->ang, static_cast<float>(Rand(0, 359)));
        EXPECT_EQ(veg->xvel, Rnd(-1, 1));
        EXPECT_EQ(veg->yvel, Rnd(-1, 1));

        platform::seedRnd(seed);
        auto blade = spinner14b::Create(300, 0, "", 1, 0, 5);
        platform::seedRnd(seed);
        EXPECT_EQ(blade->attacktimer, Rand(0, 120));

        platform::seedRnd(seed);
        auto orb = electoorbiter::Create(300, 0, "", 1, 0, 0);
        platform::seedRnd(seed);
        EXPECT_EQ(orb->attacktimer, Rand(0, 120));

        platform::seedRnd(seed);
        auto rock = asteroid11a::Create(800, 600, "", 1, 0, 20);
        platform::seedRnd(seed);
        EXPECT_EQ(rock->orbit, Rand(0, 359));

        platform::seedRnd(seed);
        auto t = tanker::Create(800, 600, "", 1.5f, 0, 0);
        platform::seedRnd(seed);
        EXPECT_EQ(t->orbit, Rand(0, 359));

        platform::seedRnd(seed);
        auto veg2 = crveg::Create(650, 345, "", 0, 0, 2);
        platform::seedRnd(seed);
        EXPECT_EQ(veg2->ang, static_cast<float>(Rand(0, 359)));
    }
}

}  // namespace
