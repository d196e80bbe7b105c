// The pick-ups in a running session: what each pod grants, the timed shot modes, hearts,
// vegetables, pigs, fruit tokens, the death-wave bombs against enemies, and the puck walk of
// the puck challenges, on the test stage with scripted props and enemies.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "engine3d/mesh.h"
#include "session/effects/ctext.h"
#include "session/effects/glshrap.h"
#include "session/newgame.h"
#include "session/pickups/love_heart.h"
#include "session/pickups/pod_bomb.h"
#include "session/pickups/rescuable.h"
#include "session/player.h"
#include "session/quad_batch.h"
#include "session/props/hair.h"
#include "stages/stage_params.h"
#include "running_session.h"
#include "test_enemy.h"
#include "test_props.h"

namespace {

using testsupport::TestEnemy;
using testsupport::TestPig;
using testsupport::TestPuck;
using testsupport::TestToken;
using testsupport::TestVegetable;

// Fixture for the pick-up tests on a running session; the optional practice mode is passed
// straight to RunningSession, which the puck fixture below uses to start a practice run.
class Pickups : public RunningSession {
protected:
    explicit Pickups(int practicemode = 0) : RunningSession(practicemode) {}
    // exitsunlocked is a global that the big-heart test sets per case; zeroing it here keeps later
    // tests from starting with exits already earned.
    void TearDown() override { exitsunlocked = 0; }

    // Creates the pod at the ship's arena position with expert and tutor off, so the very next
    // tick finds it touching the ship and collects it; the pod is returned so a test can check it
    // left the list.
    std::shared_ptr<rescuable> podAtShip(int podtype) {
        auto pod = rescuable::Create2(shipX(), shipY(), podtype, 0, 0);
        g().rescuablelist.addLast(pod);
        return pod;
    }
    // Counts the pieces whose dynamic type is T, so a test can tell big explosions apart from the
    // other shrapnel before and after a tick.
    template <typename T>
    int countOf(GlShrapList& list) {
        int n = 0;
        for (const auto& piece : list)
            if (dynamic_cast<const T*>(piece.get())) ++n;
        return n;
    }
};

TEST_F(Pickups, EachPodGrantsItsPowerUpWhenTheShipTouchesIt) {
    struct Case {
        int podtype;
        const char* text;
        int lasertime, chaintimer, bombs;
    };
    // Both timers start at 51 and fall to 50 before collection, so 50 in a row means the pod left
    // that timer alone: the laser pod sets lasertime to 180 and zeroes chaintimer, the chain pod
    // the reverse, and only the death wave adds a bomb.
    const Case cases[] = {
        {0, "LASER SHOTS!", 180, 0, 0},
        {1, "Death Wave!", 50, 50, 1},
        {2, "chain shots!", 0, 180, 0},
        {3, "Enemy Chaser!", 50, 50, 0},
    };
    for (const Case& c : cases) {
        g().lasertime = 51;
        g().chaintimer = 51;  // both fall by one before the pods are collected
        // Emptied per case so the bomb count reflects only the pod collected in this case.
        g().podbomblist.clear();
        // podcount keeps growing across the cases, so each case compares against its own starting
        // value.
        const int pods = g().podcount;
        auto pod = podAtShip(c.podtype);
        s.tick();
        EXPECT_FALSE(g().rescuablelist.contains(pod)) << c.text;
        EXPECT_TRUE(hasText(c.text)) << c.text;
        EXPECT_EQ(g().lasertime, c.lasertime) << c.text;
        EXPECT_EQ(g().chaintimer, c.chaintimer) << c.text;
        EXPECT_EQ(g().podcount, pods + 1) << c.text;
        EXPECT_EQ(static_cast<int>(g().podbomblist.count()), c.bombs) << c.text;
        for (const auto& bomb : g().podbomblist) EXPECT_EQ(bomb->doparticles, 1);
    }
    // One pod per case over four cases, so the running total must be 4.
    EXPECT_EQ(g().totalpodcount, 4);
}

// The order matters: the first tick turns chain shots on from chaintimer 100, the pod tick zeroes
// chaintimer while lasers is still 0, and only the tick after that switches the modes, by which
// time lasertime has already dropped once from 180 to 179.
TEST_F(Pickups, ALaserPodTurnsChainShotsOffOnTheNextTickAndLasersOn) {
    g().chaintimer = 100;
    s.tick();
    ASSERT_EQ(g().chainshots, 1);
    podAtShip(0);
    s.tick();
    EXPECT_EQ(g().chaintimer, 0);
    EXPECT_EQ(g().lasers, 0);
    s.tick();
    EXPECT_EQ(g().chainshots, 0);
    EXPECT_EQ(g().lasers, 1);
    EXPECT_EQ(g().lasertime, 179);
}

TEST_F(Pickups, ATimedModeStaysOnFor180TicksAfterItsPickUp) {
    // The first tick collects the pod; of the next 200 ticks chain shots must be on for exactly
    // 180, one per timer step.
    podAtShip(2);
    s.tick();
    int ticksOn = 0;
    for (int i = 0; i < 200; ++i) {
        s.tick();
        ticksOn += g().chainshots;
    }
    EXPECT_EQ(ticksOn, 180);
}

TEST_F(Pickups, TwoPodsAtOneSpotPartUntilTheirBoxesNoLongerOverlap) {
    // Both pods start 250 units right of the ship, far enough that the ship cannot collect them
    // within the 50 ticks below.
    auto a = rescuable::Create2(shipX() + 250, shipY(), 0, 0, 0);
    auto b = rescuable::Create2(shipX() + 250, shipY(), 0, 0, 0);
    g().rescuablelist.addLast(a);
    g().rescuablelist.addLast(b);
    s.tick(40);
    EXPECT_EQ(rectOverlapsRect(a->collrect, b->collrect), 0);
    const float apart = std::fabs(a->x - b->x);
    // The pods' boxes are 40 wide, so centres at least 40 apart means the boxes no longer overlap.
    EXPECT_GE(apart, 40.0f);
    s.tick(10);
    // Ten more ticks leave the gap within half a unit, showing the pods stop pushing each other
    // once their boxes are apart.
    EXPECT_NEAR(std::fabs(a->x - b->x), apart, 0.5f);
}

TEST_F(Pickups, OnTheVortexStagePodsCircleTheCentreAndTheVortexSwallowsThoseWithin70) {
    s.stage().isVortex = 1;
    s.stage().vort = testsupport::cubeAtArena(1100, 600);
    // This pod stands 60 units from the centre (800, 600), inside 70, so the first tick removes it
    // and releases its model; the other stands 400 away and switches to behaviour 2 instead.
    auto swallowed = rescuable::Create2(860, 600, 0, 0, 0);
    auto circling = rescuable::Create2(800, 200, 0, 0, 0);
    g().rescuablelist.addLast(swallowed);
    g().rescuablelist.addLast(circling);
    s.tick();
    EXPECT_FALSE(g().rescuablelist.contains(swallowed));
    EXPECT_EQ(swallowed->entity, nullptr);
    ASSERT_TRUE(g().rescuablelist.contains(circling));
    EXPECT_EQ(circling->behaviour, 2);
    // Its distance from the centre becomes its 3D distance from the vortex, less 0.75: it has
    // homed one unit (to y 201) and stands at depth -50.
    const float fromVortex = std::hypot(pointDistance(800, 201, 1100, 600), 50.0f);
    // The 0.1 tolerance covers float error in the 3D distance.
    EXPECT_NEAR(pointDistance(circling->x, circling->y, 800, 600), fromVortex - 0.75f, 0.1f);
}

// The score is the count after the pick-up times the multiplier: heartscollected goes 4 to 5 and 5
// × 3 = 15; with 40 texts already in the list the score is still added but no "+15" appears.
TEST_F(Pickups, AHeartScoresItsCountTimesTheMultiplierAndShowsNoTextOnceFortyAreAlive) {
    struct Case {
        int textsAlive;
        bool showsText;
    };
    for (const Case c : {Case{0, true}, Case{40, false}}) {
        g().textlist.clear();
        // Forty placeholder texts fill the list to the point where the heart stops adding its own.
        for (int i = 0; i < c.textsAlive; ++i) g().textlist.addLast(cText::Create(400, 300, 1, 1, "x"));
        g().multiplier = 3;
        g().heartscollected = 4;
        const auto score = g().score;
        auto heart = loveHeart::Create(shipX(), shipY());
        g().heartlist.addLast(heart);
        s.tick();
        EXPECT_FALSE(g().heartlist.contains(heart));
        EXPECT_EQ(g().heartscollected, 5);
        EXPECT_EQ(g().score - score, 15) << c.textsAlive;
        EXPECT_EQ(hasText("+15"), c.showsText) << c.textsAlive;
    }
    // One heart collected in each of the two cases.
    EXPECT_EQ(g().totalheartscollected, 2);
}

TEST_F(Pickups, AWoundedBigHeartShedsAHeartEveryTickOnceEveryExitIsEarned) {
    struct Case {
        int exits;
        float energy;
        int hearts;
    };
    // With two exits earned, energy 149 sheds one heart in a tick and 150 sheds none; with one
    // exit, even energy 100 sheds none.
    for (const Case c : {Case{2, 149, 1}, Case{2, 150, 0}, Case{1, 100, 0}}) {
        g().heartlist.clear();
        exitsunlocked = c.exits;
        auto big = TestEnemy::Create(shipX() - 300, shipY());
        big->isbigheart = 1;
        big->energy = c.energy;
        g().enemylist.addLast(big);
        s.tick();
        ASSERT_EQ(static_cast<int>(g().heartlist.count()), c.hearts) << c.exits << " " << c.energy;
        for (const auto& heart : g().heartlist) {
            // Each shed heart lands within 253 units of the big heart on both axes.
            EXPECT_LE(std::fabs(heart->x - big->x), 253.0f);
            EXPECT_LE(std::fabs(heart->y - big->y), 253.0f);
        }
        // Freed and removed so the next case starts with no big heart on the stage.
        big->Free();
        g().enemylist.remove(big);
    }
}

TEST_F(Pickups, VegetablesAndPigsAreCollectedOnContact) {
    auto veg = TestVegetable::Create(shipX(), shipY());
    // This vegetable sits 300 units from the ship and must survive the tick uncollected.
    auto far = TestVegetable::Create(shipX() + 300, shipY());
    auto piggy = TestPig::Create(shipX(), shipY());
    g().vegetablelist.addLast(veg);
    g().vegetablelist.addLast(far);
    g().piglist.addLast(piggy);
    // Set just below 100 so the pig's gain shows first as a value above 100 and then, one tick
    // later, as the cap.
    g().powerradius = 99.5f;
    s.tick();
    EXPECT_EQ(g().vegcollected, 1);
    EXPECT_FALSE(g().vegetablelist.contains(veg));
    EXPECT_TRUE(g().vegetablelist.contains(far));
    // The call logs fix the order of work per tick: a vegetable is created, updated and freed, and
    // a pig also adds its effects before it is freed.
    EXPECT_EQ(veg->calls, (std::vector<std::string>{"createent", "Update", "Free"}));
    EXPECT_EQ(piggy->calls, (std::vector<std::string>{"createent", "Update", "addeffects", "Free"}));
    EXPECT_EQ(g().pigscollected, 1);
    // A pig's energy is not capped at once; the regrowth caps it on the next tick.
    EXPECT_NEAR(g().powerradius, 101.55f, 1e-3f);
    s.tick();
    EXPECT_EQ(g().powerradius, 100.0f);
    // The far vegetable is updated over two ticks but its model is created only once.
    EXPECT_EQ(far->count("createent"), 1);
}

TEST_F(Pickups, AFruitTokenScoresAHundredUnlessItRanOutInTheSameTick) {
    struct Case {
        int updateResult;
        float offset;
        int points;
        bool stays;
    };
    // At the ship with an Update result of 0 the token scores 100 and is freed; a result of 1 at
    // the ship scores nothing yet is still removed and freed; 300 units away it scores nothing and
    // stays.
    for (const Case c : {Case{0, 0, 100, false}, Case{1, 0, 0, false}, Case{0, 300, 0, true}}) {
        auto token = TestToken::Create(shipX() + c.offset, shipY());
        token->updateResult = c.updateResult;
        g().msdbonuslist.addLast(token);
        const auto score = g().score;
        s.tick();
        EXPECT_EQ(g().score - score, c.points) << c.updateResult << " " << c.offset;
        EXPECT_EQ(g().msdbonuslist.contains(token), c.stays) << c.updateResult << " " << c.offset;
        EXPECT_EQ(token->count("Free"), c.stays ? 0 : 1);
        // Cleared so the next case's token is the only one in the list.
        g().msdbonuslist.clear();
    }
}

TEST_F(Pickups, ADeathWaveDestroysWhatItsBandTouchesUnlessItsFlagsProtectIt) {
    struct Case {
        const char* what;
        int isbullet, isinv, bulletinv, iscrveg, clearable, ispulser;
        bool destroyed;
        int explosions;  // a bullet explodes itself; an enemy leaves a big explosion
    };
    // Only an unprotected enemy and an unprotected bullet are destroyed; each of isinv, bulletinv,
    // iscrveg, clearable 0 and ispulser alone is enough to save the enemy.
    const Case cases[] = {
        {"enemy", 0, 0, 0, 0, 1, 0, true, 0},   {"bullet", 1, 0, 0, 0, 1, 0, true, 1},
        {"isinv", 0, 1, 0, 0, 1, 0, false, 0},  {"bulletinv", 0, 0, 1, 0, 1, 0, false, 0},
        {"iscrveg", 0, 0, 0, 1, 1, 0, false, 0}, {"not clearable", 0, 0, 0, 0, 0, 0, false, 0},
        {"ispulser", 0, 0, 0, 0, 1, 1, false, 0},
    };
    for (const Case& c : cases) {
        g().podbomblist.clear();
        // The bomb takes the ship's world position while the enemy takes arena coordinates; size
        // 100 reaches past 170 in the object test, so an enemy 150 units to the right lies in the
        // band.
        auto bomb = podBomb::Create(ship().x, ship().y);
        bomb->size = 100;
        g().podbomblist.addLast(bomb);
        auto enemy = TestEnemy::Create(shipX() + 150, shipY());
        enemy->isbullet = c.isbullet;
        enemy->isinv = c.isinv;
        enemy->bulletinv = c.bulletinv;
        enemy->iscrveg = c.iscrveg;
        enemy->clearable = c.clearable;
        enemy->ispulser = c.ispulser;
        g().enemylist.addLast(enemy);
        // Counted before the tick so only blasts made during this tick are seen.
        const int bigBlasts = countOf<bigexplosion>(g().glshriplist);
        s.tick();
        EXPECT_EQ(!g().enemylist.contains(enemy), c.destroyed) << c.what;
        EXPECT_EQ(enemy->count("makeExplosions"), c.explosions) << c.what;
        const bool leftBigBlast = countOf<bigexplosion>(g().glshriplist) > bigBlasts;
        // A big explosion is expected only for a destroyed enemy that is not a bullet; a destroyed
        // bullet makes its own explosions instead.
        EXPECT_EQ(leftBigBlast, c.destroyed && c.isbullet == 0) << c.what;
        // Survivors are freed and removed so they do not sit in the next case's band.
        if (g().enemylist.contains(enemy)) {
            enemy->Free();
            g().enemylist.remove(enemy);
        }
    }
}

TEST_F(Pickups, ABombEndsOnItsSixtyThirdTick) {
    auto bomb = podBomb::Create(ship().x, ship().y);
    g().podbomblist.addLast(bomb);
    // After 62 ticks the bomb is still listed; the 63rd removes it and releases its model, the
    // same length as in the object test.
    s.tick(62);
    EXPECT_TRUE(g().podbomblist.contains(bomb));
    s.tick();
    EXPECT_FALSE(g().podbomblist.contains(bomb));
    EXPECT_EQ(bomb->entity, nullptr);
}

TEST_F(Pickups, EveryHeartIsOneQuadOfTheFrame) {
    // Empties the effect lists and resets the batch counters before each draw, so the quad count
    // comes from one frame with nothing carried over.
    auto frameQuads = [&] {
        g().glshriplist.clear();
        g().glspritelist.clear();
        g().spawnparticlelist.clear();
        quadbatch::resetCounters();
        g().draw();
        return quadbatch::counters().quads;
    };
    const std::size_t before = frameQuads();
    // The hearts stand 300 units from the ship so none is collected, and the frame must grow by
    // exactly seven quads.
    for (int i = 0; i < 7; ++i) g().heartlist.addLast(loveHeart::Create(shipX() + 300, shipY()));
    EXPECT_EQ(frameQuads() - before, 7u);
}

TEST_F(Pickups, ANewStartFreesTheLeftOverPropsAndPodsAndKeepsTheBombs) {
    auto piggy = TestPig::Create(100, 100);
    auto token = TestToken::Create(100, 100);
    auto veg = TestVegetable::Create(100, 100);
    auto pod = rescuable::Create2(100, 100, 0, 0, 0);
    // The pod's model is made explicitly so its release by the new start can be checked.
    pod->createent();
    ASSERT_NE(pod->entity, nullptr);
    g().piglist.addLast(piggy);
    g().msdbonuslist.addLast(token);
    g().vegetablelist.addLast(veg);
    g().rescuablelist.addLast(pod);
    g().heartlist.addLast(loveHeart::Create(100, 100));
    g().podbomblist.addLast(podBomb::Create(0, 0));
    // playerdying set to 1 sends setupwave down the respawn path; it must free the three props
    // once each, release the pod's model and empty all five lists, while the one bomb stays
    // listed.
    g().playerdying = 1;  // the start after a lost ship
    g().setupwave();
    EXPECT_EQ(piggy->count("Free"), 1);
    EXPECT_EQ(token->count("Free"), 1);
    EXPECT_EQ(veg->count("Free"), 1);
    EXPECT_EQ(pod->entity, nullptr);
    EXPECT_EQ(g().piglist.count() + g().msdbonuslist.count() + g().vegetablelist.count() +
                  g().rescuablelist.count() + g().heartlist.count(),
              0u);
    EXPECT_EQ(g().podbomblist.count(), 1u);
}

TEST_F(Pickups, EveryNewStartCountsPigsVegetablesAndCutHairFromZero) {
    struct Case {
        const char* start;
        int playerdying;
        int exitID;
    };
    // Both start paths are covered: a respawn with playerdying 1 and exitID -10, and a retry with
    // playerdying 0 and exitID -1; each must reset the three counters.
    for (const Case c : {Case{"respawn", 1, -10}, Case{"retry", 0, -1}}) {
        g().pigscollected = 7;
        g().vegcollected = 5;
        g().haircut = 12;
        g().playerdying = c.playerdying;
        g().exitID = c.exitID;
        g().setupwave();
        EXPECT_EQ(g().pigscollected, 0) << c.start;
        EXPECT_EQ(g().vegcollected, 0) << c.start;
        EXPECT_EQ(g().haircut, 0) << c.start;
    }
}

// ---- The puck of the puck challenges ----------------------------------------------------

class PuckChallenge : public Pickups {
protected:
    // Practice mode 1, which with practiceusepuck gives the session a puck challenge.
    PuckChallenge() : Pickups(1) {}
    void SetUp() override {
        // Set before the base SetUp runs so the flag is already there when the session is built.
        s.stage().practiceusepuck = 1;
        RunningSession::SetUp();
        // The scripted puck starts 200 units above the ship and is installed as the session's
        // puck.
        thepuck = TestPuck::Create(shipX(), shipY() - 200);
        g().puck5b = thepuck;
    }
    // Puts the puck at the arena offset (dx, dy) from the ship, with its box there.
    void placePuck(float dx, float dy) {
        thepuck->x = shipX() + dx;
        thepuck->y = shipY() + dy;
        // The 40-unit box is rebuilt at the new spot so collisions follow the placement.
        thepuck->collrect = testsupport::boxAround(thepuck->x, thepuck->y, 40);
    }
    std::shared_ptr<TestPuck> thepuck;
};

TEST_F(PuckChallenge, EveryTickRunsThePuckAndCountsTheTicksItReportsTheShipFailed) {
    // A single tick calls the puck's Update and then addeffects, in that order.
    s.tick();
    EXPECT_EQ(thepuck->calls, (std::vector<std::string>{"Update", "addeffects"}));
    thepuck->updateResult = 1;
    // Each tick whose Update returns 1 adds one to puckdeathtime, so three ticks give 3; one tick
    // returning 0 resets it.
    s.tick(3);
    EXPECT_EQ(g().puckdeathtime, 3);
    thepuck->updateResult = 0;
    s.tick();
    EXPECT_EQ(g().puckdeathtime, 0);
    EXPECT_EQ(thepuck->canmove, ship().canmove);
}

TEST_F(PuckChallenge, TheBlastPushesTheBallAlongTheLargerOffsetAndNotAtAllWhenThatOffsetIsZero) {
    struct Case {
        float dx, dy;  // arena offset of the puck from the ship (y down)
        float xvel, yvel;
    };
    // fast is 1 / 0.22, about 4.545, the speed along the larger offset when it is ±30 or ±20 as in
    // the table.
    const float fast = 1 / 0.22f;
    // The larger offset is chosen with its sign: for (-30, -10), -10 beats -30 so dy leads; for
    // (0, -20), 0 beats -20 so dx leads, and being zero it gives no push at all.
    const Case cases[] = {
        {30, -10, fast, 10 / 6.6f},        // right of the ship and above it: dx is the larger
        {-30, -10, 30 / -2.2f, 10 / 2.2f},  // left and above: dy is the larger
        {0, 20, 0, fast},                  // straight below: dy is the larger
        {0, 0, 0, 0},                      // on the ship: no push
        {0, -20, 0, 0},                    // straight above: dx (0) is the larger, no push
    };
    for (const Case& c : cases) {
        placePuck(c.dx, c.dy);
        thepuck->xvel = 0;
        thepuck->yvel = 0;
        // Both are reset per case so each tick fires the blast again.
        g().pucktime = 10;
        g().powerradiusactive = 1;
        s.tick();
        EXPECT_NEAR(thepuck->xvel, c.xvel, 1e-3f) << c.dx << " " << c.dy;
        EXPECT_NEAR(thepuck->yvel, c.yvel, 1e-3f) << c.dx << " " << c.dy;
        // Cases whose leading offset is zero must still leave finite velocities rather than the
        // result of a division by zero.
        EXPECT_TRUE(std::isfinite(thepuck->xvel) && std::isfinite(thepuck->yvel));
    }
}

TEST_F(PuckChallenge, TheBlastSendsTheChaserFleeingInsteadOfPushingIt) {
    // With behaviour 1 the blast sets repeltime to 30, leaves xvel at 0 and moves pucktime from 10
    // to 11.
    thepuck->behaviour = 1;
    placePuck(30, -10);
    g().pucktime = 10;
    g().powerradiusactive = 1;
    s.tick();
    EXPECT_EQ(thepuck->repeltime, 30);
    EXPECT_EQ(thepuck->xvel, 0.0f);
    EXPECT_EQ(g().pucktime, 11);
}

TEST_F(PuckChallenge, AnEnemyTouchingThePuckTakesAHundredDamage) {
    placePuck(0, -200);
    auto weak = TestEnemy::Create(thepuck->x, thepuck->y);
    weak->energy = 100;
    // Both enemies touch the puck; 100 damage ends the one with energy 100, which explodes and is
    // freed, and leaves the one with 150 at 50.
    auto strong = TestEnemy::Create(thepuck->x + 5, thepuck->y);
    strong->energy = 150;
    g().enemylist.addLast(weak);
    g().enemylist.addLast(strong);
    s.tick();
    EXPECT_FALSE(g().enemylist.contains(weak));
    EXPECT_EQ(weak->count("makeExplosions"), 1);
    EXPECT_EQ(weak->count("Free"), 1);
    EXPECT_TRUE(g().enemylist.contains(strong));
    EXPECT_FLOAT_EQ(strong->energy, 50);
}

TEST_F(PuckChallenge, OnceTheWaveIsOverThePuckBurstsAndHides) {
    thepuck->createent();
    // With destroypuck set the puck is not updated in either tick, two big explosions appear and
    // its model is hidden.
    g().destroypuck = 1;
    s.tick(2);
    EXPECT_EQ(thepuck->count("Update"), 0);
    EXPECT_EQ(countOf<bigexplosion>(g().glshriplist), 2);
    EXPECT_EQ(thepuck->entity->Hidden(), 1);
}

TEST_F(PuckChallenge, ANewStartPutsTheBallBackShowsItAndRunsItAgain) {
    thepuck->createent();
    HideEntity(thepuck->entity);
    placePuck(-100, -300);
    g().destroypuck = 1;
    g().puckdeathtime = 4;
    g().playerdying = 1;
    // setupwave on a respawn clears destroypuck and puckdeathtime, puts the puck back at arena
    // (800, 600) and shows its model again.
    g().setupwave();
    EXPECT_EQ(g().destroypuck, 0);
    EXPECT_EQ(g().puckdeathtime, 0);
    EXPECT_FLOAT_EQ(thepuck->x, 800);
    EXPECT_FLOAT_EQ(thepuck->y, 600);
    EXPECT_EQ(thepuck->entity->Hidden(), 0);
    // Cleared so the count covers only the tick after the new start.
    thepuck->calls.clear();
    s.tick();
    EXPECT_EQ(thepuck->count("Update"), 1) << "the burst is over: the puck is updated again";
}

TEST_F(PuckChallenge, ThePuckCutsHairAndEveryThirtiethCutDropsAFruitToken) {
    placePuck(0, -200);
    // hair takes its y negated, so this strand sits on the puck in arena coordinates and the
    // second 100 units to its right.
    auto strand = hair::Create(thepuck->x, -thepuck->y);
    auto missed = hair::Create(thepuck->x + 100, -thepuck->y);
    g().hairlist.addLast(strand);
    g().hairlist.addLast(missed);
    // One cut away from 30: this tick's cut brings it to 30, scores 10 and drops a single fruit
    // token.
    g().haircut = 29;
    const auto score = g().score;
    s.tick();
    EXPECT_FALSE(g().hairlist.contains(strand));
    EXPECT_TRUE(g().hairlist.contains(missed));
    EXPECT_EQ(g().haircut, 30);
    EXPECT_EQ(g().score - score, 10);
    ASSERT_EQ(g().msdbonuslist.count(), 1u);
    const auto& token = *g().msdbonuslist.at(0);
    // The token is dropped at y 270 and has already fallen 0.05 by the end of the tick that makes
    // it; its x lands anywhere from 590 to 1030.
    EXPECT_FLOAT_EQ(token.y, 270.05f) << "dropped at 270, it falls from the tick it is made";
    EXPECT_EQ(token.moving, 1);
    EXPECT_GE(token.x, 590.0f);
    EXPECT_LE(token.x, 1030.0f);
}

}  // namespace
