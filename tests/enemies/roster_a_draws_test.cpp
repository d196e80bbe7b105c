// The random numbers the early and middle stages' enemies draw, class by class: as they are
// made, and over their first ticks in play. Each expected count is what the class's rules name
// (a spark's random angle or colour is one number, and every effect takes its own as it is
// made), so an extra, missing or moved draw fails here before it changes every seed's game.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "draw_count.h"
#include "enemies/bigheart.h"
#include "enemies/boss1.h"
#include "enemies/boss6a.h"
#include "enemies/boss6b.h"
#include "enemies/boss6c.h"
#include "enemies/bouncers.h"
#include "enemies/circling_gunners.h"
#include "enemies/comet_firefly.h"
#include "enemies/dnastrand.h"
#include "enemies/electrode.h"
#include "enemies/enemybullet.h"
#include "enemies/evilrescuable.h"
#include "enemies/falcon_sun.h"
#include "enemies/flamebullet.h"
#include "enemies/flamer.h"
#include "enemies/flower.h"
#include "enemies/grunt.h"
#include "enemies/gunners.h"
#include "enemies/harvester.h"
#include "enemies/homing_craft.h"
#include "enemies/insects.h"
#include "enemies/invaders.h"
#include "enemies/invincibleenemy.h"
#include "enemies/lane_enemies.h"
#include "enemies/laser_beams.h"
#include "enemies/lasercannon.h"
#include "enemies/lightning_trailers.h"
#include "enemies/mouse.h"
#include "enemies/ring_orbiters.h"
#include "enemies/shuriken_generator.h"
#include "enemies/snake.h"
#include "enemies/spiker.h"
#include "enemies/spinner2.h"
#include "enemies/splitter.h"
#include "enemies/spreader.h"
#include "enemies/square_dropper.h"
#include "enemies/steering_craft.h"
#include "enemies/straight_bouncers.h"
#include "enemies/swooper_ufo.h"
#include "enemies/timed_spinner.h"
#include "enemies/woodlouse.h"
#include "session/pickups/rescuable.h"

namespace {

using testsupport::madeAnd;
using testsupport::multiplesAhead;

class RosterADraws : public testsupport::DrawCountTest {};

TEST_F(RosterADraws, GruntsDrawTheirPhaseAndEachTrailSparksHeadingAndColour) {
    // The trail leaves on the ticks whose time is a multiple of 4: times 64 and 68 of the first
    // eight. A spark draws its heading's spread, then a random colour part where its look has one.
    checkRows({
        {"grunt1", [] { return grunt::Create(800, 600, "grunt1", 1, 0, 1); }, 1, 8, {.own = 4, .glshraps = 2}},
        {"grunt5", [] { return grunt::Create(800, 600, "grunt5", 1, 0, 1); }, 1, 8, {.own = 10, .glshraps = 6}},
        {"grunt6", [] { return grunt::Create(800, 600, "grunt6", 1, 0, 1); }, 1, 8, {.own = 4, .glshraps = 2}},
        {"grunt8", [] { return grunt::Create(800, 600, "grunt8", 1, 0, 1); }, 1, 8, {.own = 4, .glshraps = 4}},
        {"grunt2 quiet", [] { return grunt::Create(800, 600, "grunt2", 1, 0, 0); }, 1, 8, {}},
        {"g", [] { return grunt::Create(800, 600, "g", 1, 0, 1); }, 1, 8, {}},
    });
}

TEST_F(RosterADraws, GunnersDrawOnlyForTheirGlowsAndTheTanksSpread) {
    checkRows({
        {"minigunner", [] { return minigunner::Create(800, 600, "", 0.5f, 0, 15); }, 0, 8, {.own = 2, .glshraps = 2}},
        // Volleys on ticks 35 and 40, each with one spread; a glow every fourth tick.
        {"tank", [] { return tank::Create(800, 600, "", 0, 0, 5); }, 0, 40, {.own = 12, .glshraps = 10}},
        {"threeway swaying",
         [] { return madeAnd(threeway::Create(800, 600, "", 0, 0, 15), [](threeway& t) { t.useamod = 1; }); }, 0, 8,
         {.own = 8, .glshraps = 8}},
        // Sparks at times 64, 68 and 72 (heading and green each), the glow at 72.
        {"ringshot", [] { return ringshot::Create(800, 600, "", 0, 0, 15); }, 0, 12, {.own = 7, .glshraps = 4}},
        {"evillauncher", [] { return evillauncher::Create(800, 600, "", 0, 0, 50); }, 0, 8, {.glshraps = 2}},
        {"triplering", [] { return triplering::Create(800, 600, "", 0, 0, 15); }, 0, 8, {}},
        {"spinner", [] { return spinner::Create(800, 600, "", 0, 0, 15); }, 0, 8, {}},
        {"fourway", [] { return fourway::Create(800, 600, "", 0, 0, 10); }, 0, 8, {}},
        {"spreader", [] { return spreader::Create(800, 600, "", 0, 0, 0); }, 0, 8, {.own = 2, .glshraps = 2}},
        {"timedSpinner", [] { return timedSpinner::Create(800, 600, "", 0, 0, 5); }, 0, 8, {.own = 2, .glshraps = 2}},
        {"invincibleenemy", [] { return invincibleenemy::Create(1700, 600, "", 0, 0, 0); }, 0, 8, {}},
    });
}

TEST_F(RosterADraws, ChasersDrawTheirJitterAndTheirExhaust) {
    checkRows({
        {"mouse", [] { return mouse::Create(800, 600, "", 1, 0, 0); }, 1, 8, {.own = 8}},
        {"ladybug", [] { return ladybug::Create(800, 430, "", 1.7f, 0, 0); }, 1, 8, {.own = 9, .glshraps = 1}},
        {"bug8a", [] { return bug8a::Create(800, 600, "", 2, 0, 0); }, 1, 8, {.glshraps = 16}},
        {"firefly chasing", [] { return firefly::Create(800, 600, "", 1.5f, 0, 0); }, 1, 8, {.own = 8, .flames = 1}},
        {"firefly circling",
         [] { return madeAnd(firefly::Create(100, 600, "", 1.5f, 0, 0), [](firefly& f) { f.behaviour = 2; }); }, 1, 8,
         {.own = 8, .flames = 1}},
        {"comet", [] { return comet::Create(0, 0, "grunt1", 1.5f, 45, 0); }, 1, 8, {.flames = 4}},
        {"electrode", [] { return electrode::Create(800, 600, "", 1, 0, 0); }, 0, 8, {.own = 36}},
        {"enemybullet2", [] { return enemybullet2::Create(800, 600, "", 5, 0, 0); }, 0, 8, {}},
        {"spiker", [] { return spiker::Create(800, 600, "", 1, 0, 0); }, 1, 8, {.own = 8, .glshraps = 8}},
        {"snake", [] { return snake::Create(800, 600, "", 1.5f, 0, 6); }, 0, 8, {.glshraps = 2}},
        {"woodlouse", [] { return woodlouse::Create(800, 740, "", 0.5f, -90, 10); }, 0, 8, {.own = 4, .glshraps = 4}},
        {"bluefalcon", [] { return bluefalcon::Create(800, 600, "grunt12", 0.6f, 265, 0); }, 3, 8,
         {.own = 8, .glshraps = 8}},
        {"sun8b", [] { return sun8b::Create(800, 600, "", 1.9f, 0, 0); }, 1, 8, {.own = 16, .glshraps = 8}},
        {"wotsit10c", [] { return wotsit10c::Create(800, 600, "grunt13", 3, 0, 5); }, 0, 8, {.own = 4, .glshraps = 4}},
        {"jet9a", [] { return jet9a::Create(800, 600, "", 1.5f, 0, 0); }, 3, 8, {.own = 8, .glshraps = 8}},
        {"ship9c", [] { return ship9c::Create(800, 600, "grunt12", 1.5f, 0, 0); }, 3, 8, {.own = 2, .glshraps = 2}},
        {"gunner10c", [] { return gunner10c::Create(800, 600, "grunt2", 0.5f, 0, 5); }, 0, 8, {.own = 8, .glshraps = 8}},
    });
}

TEST_F(RosterADraws, SteeringEnemiesDrawTheirPiecesAndExhaust) {
    // Their own tick counters start at 1, so a rule on a multiple of n first holds on tick n - 1.
    checkRows({
        {"spinner2 atom", [] { return spinner2::Create(800, 600, "", 2, 0, 0); }, 0, 8, {.own = 4, .glshraps = 4}},
        {"spinner2 rocket", [] { return spinner2::Create(800, 600, "rocket", 2, 0, 0); }, 0, 8,
         {.own = 4, .glshraps = 4}},
        {"spinner2 spiked", [] { return spinner2::Create(800, 600, "13b", 2, 0, 0); }, 0, 8, {.own = 16, .glshraps = 8}},
        {"splitter atom", [] { return splitter::Create(800, 600, "", 1.3f, 0, 0); }, 1, 8, {}},
        {"splitter rocket", [] { return splitter::Create(800, 600, "rocket", 1.3f, 0, 0); }, 1, 8,
         {.own = 2, .glshraps = 1}},
        {"splitter tanker", [] { return splitter::Create(800, 600, "12b", 1.3f, 0, 0); }, 1, 8,
         {.own = 3, .glshraps = 3}},
        {"splitsphere atom", [] { return splitsphere::Create(800, 600, "r", 1, 0, 0); }, 0, 8, {}},
        {"splitsphere rocket", [] { return splitsphere::Create(800, 600, "rocket", 1.2f, 0, 0); }, 0, 8,
         {.own = 10, .glshraps = 2}},
        {"splitsphere tanker", [] { return splitsphere::Create(800, 600, "12b", 1, 0, 0); }, 0, 8,
         {.own = 3, .glshraps = 3}},
        {"dnastrand", [] { return dnastrand::Create(800, 600, "grunt12", 1.3f, 0, 0); }, 0, 8, {}},
        {"thingy8b", [] { return thingy8b::Create(457, 510, "grunt12", 1.3f, 25, 0); }, 0, 8,
         {.own = 24, .glshraps = 24}},
        {"ship8c", [] { return ship8c::Create(457, 510, "", 1.3f, 25, 0); }, 0, 8, {.own = 4, .glshraps = 4}},
        {"norita8c", [] { return norita8c::Create(457, 510, "", 1, 25, 0); }, 0, 8, {.own = 16, .glshraps = 8}},
    });
}

TEST_F(RosterADraws, HeavyWeaponsAndBouncersDrawTheirSparks) {
    checkRows({
        {"lasercannonbullet", [] { return lasercannonbullet::Create(800, 600, "", 0, 0, 0); }, 0, 8,
         {.own = 2, .glshraps = 2}},
        {"lasercannonbullet2", [] { return lasercannonbullet2::Create(800, 600, "", 0, 0, 0); }, 0, 8,
         {.own = 8, .glshraps = 8}},
        {"flamebullet", [] { return flamebullet::Create(800, 600, "", 2, 0, 0); }, 0, 8, {.flames = 8}},
        {"flamer", [] { return flamer::Create(800, 600, "grunt1", 0.2f, 0, 60); }, 0, 8,
         {.own = 4, .glshraps = 2, .flames = 1}},
        {"lasercannon", [] { return lasercannon::Create(800, 600, "rocket", 2, 0, 70); }, 0, 8,
         {.own = 16, .glshraps = 16}},
        {"swooper", [] { return swooper::Create(800, 600, "grunt12", 2, 90, 40); }, 0, 8, {.own = 16, .glshraps = 16}},
        {"ufo", [] { return ufo::Create(800, 600, "", 400, 0, 90); }, 0, 8, {}},
        {"lightningInv", [] { return lightningInv::Create(800, 600, "grunt1", 1.5f, 0, 0); }, 0, 8,
         {.own = 4, .glshraps = 2}},
        {"lightninginv2", [] { return lightninginv2::Create(800, 600, "grunt1", 3.5f, 0, 0); }, 0, 8,
         {.own = 4, .glshraps = 2}},
        {"shuriken", [] { return shuriken::Create(800, 600, "", 4, 0, 0); }, 2, 8, {}},
        {"mine", [] { return mine::Create(800, 600, "", 1.8f, 0, 0); }, 2, 8, {}},
        {"bouncer", [] { return bouncer::Create(800, 600, "grunt12", 4, 90, 0); }, 2, 8, {.own = 8, .glshraps = 8}},
        {"asteroid1", [] { return asteroid1::Create(800, 600, "grunt3", -2.5f, 270, 0); }, 1, 8, {}},
        {"asteroid2", [] { return asteroid2::Create(800, 300, "r", 2, 0, 0); }, 1, 8, {}},
        {"invader1", [] { return invader1::Create(800, 300, "", 1, 90, 0); }, 1, 8, {}},
        {"invader1 grunt1", [] { return invader1::Create(800, 300, "grunt1", 1, 90, 0); }, 1, 8, {}},
        {"invader1 grunt2", [] { return invader1::Create(800, 300, "grunt2", 1, 90, 0); }, 2, 8, {}},
        {"invaderBullet", [] { return invaderBullet::Create(800, 300, "", 0, 0, 0); }, 0, 8, {}},
        {"paddle", [] { return paddle::Create(1500, 600, "", 50, 0, 0); }, 0, 8, {.own = 8, .glshraps = 8}},
        {"l6cspinner", [] { return l6cspinner::Create(1500, 600, "", 50, 0, 0); }, 0, 8, {.own = 4, .glshraps = 4}},
    });
}

TEST_F(RosterADraws, PodHuntersAndOrbitersDrawTheirChoicesAndPhases) {
    rescuables.addLast(rescuable::Create2(600, 600, 0, 0, 0));
    rescuables.addLast(rescuable::Create2(1000, 600, 0, 0, 0));
    checkRows({
        // Made with a fresh pod of its own as its target, whose spin is drawn; the first tick
        // picks a pod of the list.
        {"harvester", [] { return harvester::Create(800, 300, "", 1, 0, 0); }, 1, 8, {.own = 1}},
        {"evilrescuable", [] { return evilrescuable::Create(800, 600, "", 1, 0, 0); }, 0, 10, {.shrapnels = 1}},
        {"straight", [] { return straight::Create(0, 0, "grunt3", 2, 0, 60); }, 6, 8, {}},
        // Random balls on attack ticks 10 and 20; two sparks a tick, the second with a random red.
        {"orbiter2", [] { return orbiter2::Create(0, 0, "", 0, 0, 10); }, 2, 20, {.own = 22, .glshraps = 40}},
        // skippause draws the time; two sparks a tick while it may not fire.
        {"orbiter10a", [] { return orbiter10a::Create(300, 0, "", 1, 0, 30); }, 2, 8, {.own = 9, .glshraps = 16}},
        {"laser10b", [] { return laser10b::Create(442, 0, "", 0.1f, 0, 0); }, 0, 8, {}},
        // Nine sets of three sparks at time 64: a random green, two offsets, two more and a green.
        {"newGenerator", [] { return newGenerator::Create(800, 600, "", 0.5f, 0, 0); }, 1, 8,
         {.own = 54, .glshraps = 27}},
    });
}

TEST_F(RosterADraws, BossesDrawTheirTimersAndTheirShowers) {
    checkRows({
        {"boss1", [] { return boss1::Create(1, 400, "grunt8", 0, 270, 20); }, 1, 8, {.own = 1, .shrapnels = 1}},
        // A rocket with a random heading at time 64; a spark with a random angle every tick.
        {"boss6a", [] { return boss6a::Create(0, 0, "", 0, 0, 0); }, 0, 8, {.own = 9, .glshraps = 8}},
        {"boss6b", [] { return boss6b::Create(0, 0, "", 0, 0, 0); }, 2, 8, {.glshraps = 8},
         [](const enemybase& e) { return multiplesAhead(e.attacktimer, 8, 5); }},
        // The laser of time 80: its side, its x, its two starting velocities and its new xvel.
        {"boss6c", [] { return boss6c::Create(0, 0, "", 0, 0, 0); }, 0, 20, {.own = 5}},
        {"bouncelaser", [] { return bouncelaser::Create(1400, 670, "", 8, 0, 0); }, 2, 8, {.glshraps = 4}},
        {"bigheart", [] { return bigheart::Create(800, 600, "", 0, 0, 0); }, 1, 8, {.own = 2, .glshraps = 2}},
        // The opening head throws 21 sparks, each at a random x offset and angle, on every tick
        // from the stalk's full growth (tick 359) until the head reaches half size (tick 458).
        {"flower", [] { return flower::Create(0, 0, "", 0, 0, 200); }, 0, 460, {.own = 4200, .glshraps = 2100}},
        {"petalshot", [] { return petalshot::Create(800, 400, "", 1.5f, 0, 0); }, 0, 8, {}},
        {"squaredropper", [] { return squaredropper::Create(425, 880, "", 550, 180, 4); }, 0, 8, {}},
        {"dropsquare", [] { return dropsquare::Create(425, 880, "", 0, 0, 0); }, 0, 8, {}},
        {"enemybullet ring", [] { return enemybullet::Create(800, 600, "ring", 2, 0, 20); }, 0, 8, {}},
    });
}

}  // namespace

namespace {

using testsupport::deathEffects;
using testsupport::hitFor;

TEST_F(RosterADraws, HitsAndDeathsDrawTheirSparksPiecesAndBlasts) {
    checkEvents({
        // Five green sparks of a random angle come with every hit, the fatal one included.
        {"splitter rocket hit", [] { return splitter::Create(800, 600, "rocket", 1.3f, 0, 0); }, hitFor(1),
         {.own = 5, .glshraps = 5}},
        {"splitter atom split", [] { return splitter::Create(800, 600, "", 1.3f, 0, 0); }, hitFor(1),
         {.own = 5, .glshraps = 5}},
        // Three big blasts, two of them with a random height.
        {"swooper shot down", [] { return swooper::Create(800, 600, "grunt12", 2, 90, 40); }, hitFor(100),
         {.own = 2, .bigexplosions = 3}},
        // Six pieces, each with a heading, two offsets and a speed of its own and its own random
        // vertical speed, then the blast.
        {"asteroid1 split", [] { return asteroid1::Create(800, 600, "grunt3", -2.5f, 270, 0); }, hitFor(5),
         {.own = 30, .bigexplosions = 1}},
        {"asteroid2 shot down", [] { return asteroid2::Create(800, 300, "r", 2, 0, 0); }, hitFor(2),
         {.bigexplosions = 1}},
        {"grunt death effects", [] { return grunt::Create(800, 600, "grunt1", 1, 0, 1); }, deathEffects, {.flames = 1}},
        {"boss6a death effects", [] { return boss6a::Create(0, 0, "", 0, 0, 0); }, deathEffects,
         {.bossexplosions = 1}},
        {"boss6c death effects", [] { return boss6c::Create(0, 0, "", 0, 0, 0); }, deathEffects,
         {.bossexplosions = 5}},
        {"bigheart death effects", [] { return bigheart::Create(800, 600, "", 0, 0, 0); }, deathEffects,
         {.bossexplosions = 1}},
        {"flamer death effects", [] { return flamer::Create(800, 600, "grunt1", 0.2f, 0, 60); }, deathEffects,
         {.bigexplosions = 1}},
        {"laser10b death effects", [] { return laser10b::Create(442, 0, "", 0.1f, 0, 0); }, deathEffects,
         {.bigexplosions = 1}},
    });
}

// A circling firefly whose model could not be built still draws its roll's jitter every tick.
TEST_F(RosterADraws, CirclingFireflyDrawsItsJitterWithoutAModel) {
    TMesh* const kept = newfirebugmesh;
    newfirebugmesh = nullptr;
    auto f = firefly::Create(100, 600, "", 1.5f, 0, 0);
    f->behaviour = 2;
    EXPECT_EQ(drawsOfTicks(*f, 8), 8);
    EXPECT_EQ(f->getEntity(), 0);
    newfirebugmesh = kept;
}

}  // namespace

namespace {

using platform::Rand;
using platform::Rnd;

// The values a class draws as it is made land in the fields its rules name, in their order and
// from their ranges: the same seed drawn by hand gives the same fields.
TEST_F(RosterADraws, MakingDrawsLandInTheNamedFieldsInOrder) {
    // A velocity part slower than the push-up limit either way is replaced by the full speed
    // (shurikens) or by 1 (bouncing lasers).
    auto pushed = [](float v, float speed) { return v > 0 && v < 0.3f ? speed : v < 0 && v > -0.3f ? -speed : v; };
    auto atLeastOne = [](float v) { return v > -1 && v < 1 ? 1.0f : v; };
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        platform::seedRnd(seed);
        auto s = straight::Create(0, 0, "grunt3", 2, 0, 60);
        platform::seedRnd(seed);
        EXPECT_EQ(s->x, static_cast<float>(Rand(430, 1170)));
        EXPECT_EQ(s->y, static_cast<float>(Rand(330, 450)));
        EXPECT_EQ(s->Angle, static_cast<float>(Rand(0, 359)));
        EXPECT_EQ(s->radius, static_cast<float>(Rand(10, 30)));
        EXPECT_EQ(s->speed, static_cast<float>(Rand(2, 10)));
        EXPECT_EQ(s->attacktimer, Rand(0, 120));

        platform::seedRnd(seed);
        auto o = orbiter2::Create(0, 0, "", 0, 0, 15);
        platform::seedRnd(seed);
        EXPECT_EQ(o->radius, 400 + static_cast<float>(Rand(-30, 30)));
        EXPECT_EQ(o->speed, Rnd(0.6f, 2));

        platform::seedRnd(seed);
        auto f = bluefalcon::Create(800, 600, "grunt12", 0.6f, 265, 0);
        platform::seedRnd(seed);
        EXPECT_EQ(f->orbit, Rand(0, 359));
        EXPECT_EQ(f->radius, 110 + static_cast<float>(Rand(-40, 15)));
        EXPECT_EQ(f->radius2, 350 + static_cast<float>(Rand(-10, 10)));

        platform::seedRnd(seed);
        auto ring = orbiter10a::Create(300, 0, "", 1, 0, 30);
        platform::seedRnd(seed);
        EXPECT_EQ(ring->attacktimer, Rand(0, 120));
        EXPECT_EQ(ring->time, Rand(0, 359));

        platform::seedRnd(seed);
        auto boss = boss6b::Create(0, 0, "", 0, 0, 0);
        platform::seedRnd(seed);
        EXPECT_EQ(boss->radius, static_cast<float>(Rand(0, 70)));
        EXPECT_EQ(boss->attacktimer, Rand(0, 120));

        // The fire rate of the fast kind is drawn a second time, from its own range.
        platform::seedRnd(seed);
        auto inv = invader1::Create(800, 300, "grunt2", 1, 90, 0);
        platform::seedRnd(seed);
        Rand(200, 300);
        EXPECT_EQ(inv->firerate, static_cast<float>(Rand(40, 90)));

        platform::seedRnd(seed);
        auto blade = shuriken::Create(800, 600, "", 4, 0, 0);
        platform::seedRnd(seed);
        EXPECT_EQ(blade->xVel, pushed(Rnd(-4, 4), 4));
        EXPECT_EQ(blade->yvel, pushed(Rnd(-4, 4), 4));

        platform::seedRnd(seed);
        auto laser = bouncelaser::Create(1400, 670, "", 8, 0, 0);
        platform::seedRnd(seed);
        EXPECT_EQ(laser->xvel, atLeastOne(Rnd(-8, 8)));
        EXPECT_EQ(laser->yvel, atLeastOne(Rnd(-8, 8)));

        platform::seedRnd(seed);
        auto sp = spiker::Create(800, 600, "", 1, 0, 0);
        platform::seedRnd(seed);
        const int axis = Rand(0, 1);
        EXPECT_EQ(sp->seekx, axis == 1 ? 1 : 0);
        EXPECT_EQ(sp->seeky, axis == 0 ? 1 : 0);

        platform::seedRnd(seed);
        auto jet = jet9a::Create(800, 600, "", 1.5f, 0, 0);
        platform::seedRnd(seed);
        EXPECT_EQ(jet->r, static_cast<float>(Rand(0, 255)));
        EXPECT_EQ(jet->g, static_cast<float>(Rand(0, 255)));
        EXPECT_EQ(jet->b, static_cast<float>(Rand(0, 255)));

        platform::seedRnd(seed);
        auto c = comet::Create(0, 0, "grunt1", 1.5f, 45, 0);
        platform::seedRnd(seed);
        EXPECT_EQ(c->attacktimer, Rand(0, 120));

        platform::seedRnd(seed);
        auto split = splitter::Create(800, 600, "rocket", 1.3f, 0, 0);
        platform::seedRnd(seed);
        EXPECT_EQ(split->spin, static_cast<float>(Rand(0, 359)));
    }
}

}  // namespace
