// Firing and hits in a running session on the test stage: volleys and their spread, the timed
// missiles, shots, lasers, missiles and combo areas against scripted enemies, and the booking
// each earns.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/degree_trig.h"
#include "app/settings.h"
#include "enemies/enemybullet.h"
#include "headless_session.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/shots/bullet.h"
#include "session/shots/comboarea.h"
#include "session/shots/player_missile.h"
#include "test_enemy.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::TestEnemy;

// Each test gets a session already at its wave with no fire held. The session is held through
// unique_ptr so a test can replace it with one built from other arguments.
class Shooting : public ::testing::Test {
protected:
    std::unique_ptr<HeadlessSession> session = std::make_unique<HeadlessSession>();

    newgame& g() { return session->game(); }
    void SetUp() override {
        // `mousetype` is a global, so it must be set before the ticks and reset afterwards, or the
        // next test would start firing.
        mousetype = 0;  // no button held: no fire until a test pulls the trigger
        session->tickUntilWave();
    }
    void TearDown() override { mousetype = 0; }

    // With mousetype 1 the ship fires while the right button is not held.
    void holdFire(bool on) { mousetype = on ? 1 : 0; }

    // Ticks until the first volley has left; the trigger is released after it.
    void fireOneVolley() {
        // Fire is held for at most six ticks, stopping at the first tick on which totalBullets
        // grows. Volleys leave every fifth tick, so six ticks always reach one. If none leaves,
        // the ASSERT fails.
        holdFire(true);
        const int before = g().totalBullets;
        for (int i = 0; i < 6 && g().totalBullets == before; ++i) session->tick();
        holdFire(false);
        ASSERT_GT(g().totalBullets, before);
    }

    // A test enemy `ahead` units further along the shot's path.
    std::shared_ptr<TestEnemy> enemyAhead(const bullet& shot, float ahead, float energy = 1) {
        // Places the enemy on the shot's heading in degrees. For example, an Angle of 0 and ahead
        // 30 put it 30 units to the right of the shot.
        auto e = TestEnemy::Create(shot.x + ahead * cosDeg(shot.Angle), shot.y + ahead * sinDeg(shot.Angle));
        e->energy = energy;
        g().enemylist.addLast(e);
        return e;
    }
};

struct VolleySpreadCase {
    int combo;
    int shots;
    int spread;  // degrees between the main shot and each side shot
    int cansplit;
};

class VolleySpread : public Shooting, public ::testing::WithParamInterface<VolleySpreadCase> {};

// combotime 1000 keeps the combo from running out during the volley. The main shot must leave at
// the ship's Angle − 90, and the two side shots at main − spread and main + spread, in list order.
TEST_P(VolleySpread, FollowsTheCombo) {
    const VolleySpreadCase& c = GetParam();
    g().combo = c.combo;
    g().combotime = 1000;
    fireOneVolley();
    EXPECT_EQ(g().totalBullets, c.shots);
    ASSERT_EQ(g().bulletlist.count(), static_cast<std::size_t>(c.shots));
    const float main = g().bulletlist.at(0)->Angle;
    EXPECT_FLOAT_EQ(main, g().p1->Angle - 90);
    if (c.shots == 3) {
        EXPECT_FLOAT_EQ(g().bulletlist.at(1)->Angle, main - static_cast<float>(c.spread));
        EXPECT_FLOAT_EQ(g().bulletlist.at(2)->Angle, main + static_cast<float>(c.spread));
    }
    for (const auto& shot : g().bulletlist) EXPECT_EQ(shot->cansplit, c.cansplit);
    EXPECT_EQ(g().dangerTime, 0);
}

// Combo 29 fires one shot that can split. 30 and 31 fire three unsplittable shots on one heading.
// 40 spreads them by 5 degrees, and 60 and 5000 by 15.
INSTANTIATE_TEST_SUITE_P(Combos, VolleySpread,
                         ::testing::Values(VolleySpreadCase{29, 1, 0, 1}, VolleySpreadCase{30, 3, 0, 0}, VolleySpreadCase{31, 3, 0, 0},
                                           VolleySpreadCase{40, 3, 5, 0}, VolleySpreadCase{60, 3, 15, 0},
                                           VolleySpreadCase{5000, 3, 15, 0}));

// At combo 0 each volley is one shot, so 25 ticks with fire held give 5 shots.
TEST_F(Shooting, AVolleyLeavesEveryFifthTickWhileFireIsHeld) {
    holdFire(true);
    session->tick(25);
    EXPECT_EQ(g().totalBullets, 5);
}

struct MissileCase {
    int combo;
    int ticks;
    int missiles;
};

class TimedMissiles : public Shooting, public ::testing::WithParamInterface<MissileCase> {};

// Records the gametimer of each tick on which the missile list grew. Over 90 ticks, combo 99
// launches none, 100 and 1000 launch 3 on multiples of 30, and 1001 launches 9 on multiples of 10.
TEST_P(TimedMissiles, LeaveOnWaveTicksByTheCombo) {
    const MissileCase& c = GetParam();
    g().combo = c.combo;
    // A large combotime keeps the combo steady for all 90 ticks.
    g().combotime = 100000;
    std::vector<int> launchTicks;
    for (int i = 0; i < c.ticks; ++i) {
        const std::size_t before = g().missilelist.count();
        session->tick();
        if (g().missilelist.count() > before) launchTicks.push_back(g().gametimer);
    }
    EXPECT_EQ(static_cast<int>(launchTicks.size()), c.missiles);
    const int period = c.combo > 1000 ? 10 : 30;
    for (int tick : launchTicks) EXPECT_EQ(tick % period, 0);
}

INSTANTIATE_TEST_SUITE_P(Combos, TimedMissiles,
                         ::testing::Values(MissileCase{99, 90, 0}, MissileCase{100, 90, 3}, MissileCase{1000, 90, 3},
                                           MissileCase{1001, 90, 9}));

// The enemy is placed 30 units ahead of the shot after the shot's first step. The kill books
// enemiesshot 1 and combo 1, and it leaves givebonus at 0.
TEST_F(Shooting, AShotKillIsBookedAndTheFirstAfterTheStartDropsThePod) {
    session->stage().bonusrate = 1000;
    fireOneVolley();
    session->tick();  // the shot's first step
    auto target = enemyAhead(*g().bulletlist.first(), 30);
    ASSERT_TRUE(session->tickUntilGone(target));
    EXPECT_EQ(g().enemiesshot, 1);
    EXPECT_EQ(g().combo, 1);
    EXPECT_EQ(g().givebonus, 0);
    EXPECT_TRUE(g().bulletlist.empty());
    EXPECT_EQ(target->count("makeExplosions"), 1);
    EXPECT_EQ(target->count("Free"), 1);
}

// Combo 30 fires three shots on one heading, so all three reach the target on the same tick. The
// hit is booked once: one damage call, one kill and multipliercounter 1, while the other two shots
// fly on.
TEST_F(Shooting, ThreeShotsReachingOneEnemyInOneTickBookItOnce) {
    g().combo = 30;
    g().combotime = 1000;
    fireOneVolley();
    session->tick();
    ASSERT_EQ(g().bulletlist.count(), 3u);
    auto target = enemyAhead(*g().bulletlist.first(), 30);
    ASSERT_TRUE(session->tickUntilGone(target));
    EXPECT_EQ(target->count("damage"), 1);
    EXPECT_EQ(g().enemiesshot, 1);
    EXPECT_EQ(g().multipliercounter, 1);
    EXPECT_EQ(g().bulletlist.count(), 2u);
}

// With energy 5 the enemy survives the hit. The combo rises from 0 to its chinkDamage of 3. The
// combotime of 39 is the 40 that the hit sets, less one tick.
TEST_F(Shooting, ASurvivedHitNudgesSpendsTheShotAndAddsTheChinkDamage) {
    fireOneVolley();
    session->tick();
    auto target = enemyAhead(*g().bulletlist.first(), 30, 5);
    target->chinkDamage = 3;
    session->tick(3);
    EXPECT_EQ(target->count("damage"), 1);
    EXPECT_EQ(target->count("nudge"), 1);
    EXPECT_EQ(g().combo, 3);
    EXPECT_EQ(g().combotime, 40 - 1);
    EXPECT_EQ(g().enemiesshot, 0);
    EXPECT_TRUE(g().bulletlist.empty());
}

struct PierceCase {
    int lasers;
    bool secondKilled;
};

class LaserPierce : public Shooting, public ::testing::WithParamInterface<PierceCase> {};

// A laser shot must still be in the list after the first kill and go on to kill the enemy 100
// units ahead. A plain shot is spent on the first enemy. In both cases the combo-0 volley fired
// one shot.
TEST_P(LaserPierce, OnlyLaserShotsFlyOnThroughAKill) {
    g().lasers = GetParam().lasers;
    g().lasertime = GetParam().lasers == 1 ? 100000 : 0;  // a running count turns lasers on
    fireOneVolley();
    session->tick();
    const std::shared_ptr<bullet> shot = g().bulletlist.first();
    auto first = enemyAhead(*shot, 30);
    auto second = enemyAhead(*shot, 100);
    ASSERT_TRUE(session->tickUntilGone(first));
    EXPECT_EQ(g().bulletlist.contains(shot), GetParam().lasers == 1);
    EXPECT_EQ(session->tickUntilGone(second), GetParam().secondKilled);
    EXPECT_EQ(g().totalBullets, 1);
    EXPECT_EQ(g().enemiesshot, GetParam().secondKilled ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LaserPierce, ::testing::Values(PierceCase{0, false}, PierceCase{1, true}));

// A plain enemy bullet in a shot's path: an ordinary shot flies through it and leaves it be;
// laser and chain shots clear it without booking anything.
TEST_F(Shooting, OnlyLaserAndChainShotsClearAPlainEnemyBullet) {
    struct Case {
        const char* kind;
        int lasers, chainshots;
        bool cleared;
    };
    // Each kind fires one shot at an enemy bullet placed 40 units ahead and ticks for at most 15
    // ticks. The score and enemiesshot must not change.
    for (const Case& c : {Case{"plain", 0, 0, false}, Case{"laser", 1, 0, true}, Case{"chain", 0, 1, true}}) {
        SCOPED_TRACE(c.kind);
        g().lasers = c.lasers;
        g().lasertime = c.lasers == 1 ? 100000 : 0;
        g().chainshots = c.chainshots;
        g().chaintimer = c.chainshots == 1 ? 100000 : 0;
        fireOneVolley();
        session->tick();
        const std::shared_ptr<bullet> shot = g().bulletlist.first();
        auto target = enemybullet::Create(shot->x + 40 * cosDeg(shot->Angle), shot->y + 40 * sinDeg(shot->Angle), "",
                                          0, 0, 0);
        g().enemylist.addLast(target);
        const auto score = g().score;
        for (int i = 0; i < 15 && g().enemylist.contains(target); ++i) session->tick();
        EXPECT_EQ(!g().enemylist.contains(target), c.cleared);
        EXPECT_EQ(g().score, score) << "nothing is booked";
        EXPECT_EQ(g().enemiesshot, 0);
        // A target that survived is freed and taken off by hand, so the next kind starts without
        // it.
        if (g().enemylist.contains(target)) {
            target->Free();
            g().enemylist.remove(target);
        }
        // The remaining shots are allowed to end, so that bulletlist.first() in the next kind is
        // that kind's own shot.
        for (int i = 0; i < 60 && !g().bulletlist.empty(); ++i) session->tick();
    }
}

TEST_F(Shooting, ExpertRunOnACVariantAnswersAKillWithTwentyFourBullets) {
    // The old session is destroyed before the new one is built, since only one session may exist
    // at a time.
    session.reset();  // one session at a time
    session = std::make_unique<HeadlessSession>(1, 2);
    session->tickUntilWave();
    g().expertmode = 1;
    fireOneVolley();
    session->tick();
    auto target = enemyAhead(*g().bulletlist.first(), 30);
    ASSERT_TRUE(session->tickUntilGone(target));
    int bullets = 0;
    // Counts the list entries flagged isbullet after the kill. The expert run must have added 24.
    for (const auto& e : g().enemylist) bullets += e->isbullet;
    EXPECT_EQ(bullets, 24);
}

class Missiles : public Shooting {
protected:
    // A missile beside the ship and two overlapping enemies on its nose.
    std::shared_ptr<playerMissile> missile;
    std::shared_ptr<TestEnemy> front, behind;

    // The missile starts 200 units to the right of the ship. Both enemies stand on it at (x, −y),
    // since arena y is the negated scene y, each with a 60-unit box.
    void launch(float energy) {
        const float x = g().p1->x + 200;
        const float y = g().p1->y;
        missile = playerMissile::Create(x, y, 0, 0, 0);
        g().missilelist.addLast(missile);
        front = TestEnemy::Create(x, -y, 60);
        behind = TestEnemy::Create(x, -y, 60);
        front->energy = behind->energy = energy;
        g().enemylist.addLast(front);
        g().enemylist.addLast(behind);
    }
};

// One hit takes the front enemy from 10 to 7 energy and spends the missile, so the enemy behind is
// not damaged.
TEST_F(Missiles, AMissileIsSpentByItsFirstHitOnASurvivor) {
    launch(10);
    session->tick();
    EXPECT_TRUE(g().missilelist.empty());
    EXPECT_EQ(front->count("damage"), 1);
    EXPECT_EQ(behind->count("damage"), 0);
    EXPECT_FLOAT_EQ(front->energy, 7);
    EXPECT_EQ(g().enemiesshot, 0);
}

// Killing the front enemy, whose originalenergy is 4, raises the combo from 0 to 4 and books one
// kill. The enemy behind is left undamaged and scorecount stays 0.
TEST_F(Missiles, AMissileKillIsBookedOnTheMissilePath) {
    launch(1);
    front->originalenergy = 4;
    session->tick();
    EXPECT_TRUE(g().missilelist.empty());
    EXPECT_FALSE(g().enemylist.contains(front));
    EXPECT_TRUE(g().enemylist.contains(behind));
    EXPECT_EQ(behind->count("damage"), 0);
    EXPECT_EQ(g().enemiesshot, 1);
    EXPECT_EQ(g().combo, 4);
    EXPECT_EQ(g().scorecount, 0);
}

// When both enemies have nomissiles set, the missile is still in the list after the tick and
// nothing is booked.
TEST_F(Missiles, AnEnemyThatIgnoresMissilesIsFlownThrough) {
    launch(1);
    front->nomissiles = 1;
    behind->nomissiles = 1;
    session->tick();
    EXPECT_EQ(g().missilelist.count(), 1u);
    EXPECT_EQ(g().enemiesshot, 0);
}

// The hit goes to the first enemy in list order whose box meets the missile's, whatever the
// box's size: a box spanning many grid cells is as much a candidate as one on the missile's nose.
struct WideBoxCase {
    bool wideFirst;
    int wideDamaged, noseDamaged;
};

class MissileAgainstWideBox : public Missiles, public ::testing::WithParamInterface<WideBoxCase> {};

TEST_P(MissileAgainstWideBox, HitsTheFirstInListOrder) {
    const WideBoxCase c = GetParam();
    // launch supplies the missile. Its two enemies are then cleared, so only the two below are
    // candidates.
    launch(10);
    g().enemylist.clear();
    const float x = g().p1->x + 200;
    const float y = -g().p1->y;
    auto wide = TestEnemy::Create(x + 900, y, 2000);  // reaches 100 units behind the missile
    auto nose = TestEnemy::Create(x, y, 60);
    wide->energy = nose->energy = 10;
    // The case decides which of the two enemies comes first in the list.
    g().enemylist.addLast(c.wideFirst ? wide : nose);
    g().enemylist.addLast(c.wideFirst ? nose : wide);
    session->tick();
    EXPECT_TRUE(g().missilelist.empty());
    EXPECT_EQ(wide->count("damage"), c.wideDamaged);
    EXPECT_EQ(nose->count("damage"), c.noseDamaged);
}

INSTANTIATE_TEST_SUITE_P(Orders, MissileAgainstWideBox,
                         ::testing::Values(WideBoxCase{true, 1, 0}, WideBoxCase{false, 0, 1}));

struct AreaCase {
    int chainshots;
    std::size_t areasAfter;
};

class ComboAreas : public Shooting, public ::testing::WithParamInterface<AreaCase> {};

// The area touches the victim 10 units away. One tick must remove both, book one kill at combo 1
// with combotime 40, and, only with chain shots on, leave one new area in the list.
TEST_P(ComboAreas, DestroyWhatTheyTouchAndChainWithChainShots) {
    g().chainshots = GetParam().chainshots;
    g().chaintimer = GetParam().chainshots == 1 ? 100000 : 0;  // a running count turns chain shots on
    auto area = comboarea::Create(300, 300);
    g().comboarealist.addLast(area);
    auto victim = TestEnemy::Create(310, 300);
    victim->energy = 1;
    g().enemylist.addLast(victim);
    session->tick();
    EXPECT_FALSE(g().enemylist.contains(victim));
    EXPECT_FALSE(g().comboarealist.contains(area));
    EXPECT_EQ(g().comboarealist.count(), GetParam().areasAfter);
    EXPECT_EQ(g().enemiesshot, 1);
    EXPECT_EQ(g().combo, 1);
    EXPECT_EQ(g().combotime, 40);
}

INSTANTIATE_TEST_SUITE_P(Modes, ComboAreas, ::testing::Values(AreaCase{0, 0}, AreaCase{1, 1}));

TEST_F(Shooting, AComboAreaEndsOnItsTwentiethUpdate) {
    auto area = comboarea::Create(0, 0);
    // Updates 1 to 19 return 0 and the twentieth returns 1.
    for (int i = 1; i < 20; ++i) EXPECT_EQ(area->update(), 0) << i;
    EXPECT_EQ(area->update(), 1);
}

}  // namespace

namespace {

// One tick gives the missile its model. A respawn must empty the missile list, null the missile's
// entity and set givebonus back to 1.
TEST_F(Shooting, ARespawnTakesTheMissilesAndTheirModelsAwayAndRearmsThePod) {
    auto m = playerMissile::Create(g().p1->x + 200, g().p1->y, 0, 0, 0);
    g().missilelist.addLast(m);
    session->tick();
    ASSERT_NE(m->entity, nullptr);
    g().givebonus = 0;
    g().playerdying = 1;
    g().setupwave();
    EXPECT_TRUE(g().missilelist.empty());
    EXPECT_EQ(m->entity, nullptr);
    EXPECT_EQ(g().givebonus, 1);
}

}  // namespace
