// The kill booking: one table of cases over awardKill's paths, for an enemy and for an enemy
// bullet, and the rules around it (pods, flowers, pulsers, the revenge volley). The drops are
// read from bookKill, the booking without placing them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "enemies/enemybase.h"
#include "headless_session.h"
#include "session/effects/ctext.h"
#include "session/kill_award.h"
#include "session/newgame.h"
#include "stages/stage_params.h"
#include "test_enemy.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::TestEnemy;

class TripleEnemy : public TestEnemy {
public:
    // Returning 3 lets the triplecount column tell a booked triple value (3) from none (0).
    int tripleval() override { return 3; }
};

// The victim is at (500, 400) with energy 5 and value 10. With multiplier 2 that value gives every
// row a score of 20 and the text "+ 20".
std::shared_ptr<TripleEnemy> makeVictim(bool isBullet) {
    auto e = std::make_shared<TripleEnemy>();
    e->x = 500;
    e->y = 400;
    e->originalenergy = 5;
    e->value = 10;
    e->addveg = 1;
    e->isbullet = isBullet ? 1 : 0;
    return e;
}

struct KillCase {
    const char* name;
    KillPath path;
    bool isBullet;
    int combo;      // from 7
    int combotime;  // from 13
    // The text life is compared only when it is non-zero.
    float textLife;  // 0: no text
    bool vegetable, pod, heart;
    float powerradius;  // from 75
    int scorecount, triplecount;
};

// Before every case: combo 7, combotime 13, multiplier 2, one kill already booked, pods every
// second kill (so the shot's count-before rule and the others' count-after rule differ),
// givebonus spent, both extra exits earned.
const KillCase kCases[] = {
    {"ShotEnemy", KillPath::Shot, false, 8, 40, 2.4f, true, false, true, 76, 1, 3},
    {"ShotBullet", KillPath::Shot, true, 8, 40, 0, true, false, true, 76, 1, 3},
    {"MissileEnemy", KillPath::Missile, false, 12, 40, 3.0f, true, true, false, 75, 0, 0},
    {"MissileBullet", KillPath::Missile, true, 12, 40, 0, true, true, false, 75, 0, 0},
    {"BombEnemy", KillPath::Bomb, false, 12, 40, 2.4f, true, true, true, 75, 1, 3},
    {"BombBullet", KillPath::Bomb, true, 12, 13, 0, true, true, false, 75, 0, 3},
    {"ComboAreaEnemy", KillPath::ComboArea, false, 12, 40, 2.4f, true, true, true, 75, 1, 3},
    {"ComboAreaBullet", KillPath::ComboArea, true, 8, 10, 0, true, true, false, 75, 1, 3},
    {"CloseRangeEnemy", KillPath::CloseRange, false, 17, 40, 0, true, false, true, 75, 1, 0},
    {"CloseRangeBullet", KillPath::CloseRange, true, 14, 40, 0, false, false, true, 75, 0, 3},
    {"PuckEnemy", KillPath::Puck, false, 7, 40, 3.0f, false, false, false, 75, 1, 3},
    {"PuckBullet", KillPath::Puck, true, 7, 40, 0, false, false, false, 75, 1, 3},
};

class KillAward : public ::testing::Test {
protected:
    HeadlessSession s;
    newgame& g = s.game();

    void SetUp() override {
        g.combo = 7;
        g.combotime = 13;
        g.multiplier = 2;
        g.enemiesshot = 1;
        g.givebonus = 0;
        s.stage().bonusrate = 2;
        s.stage().practiceallowbonus = 1;
        // exitsunlocked is a global that outlives the session, so TearDown sets it back to 0 for
        // the tests that follow.
        exitsunlocked = 2;
    }
    void TearDown() override { exitsunlocked = 0; }
};

class KillAwardPaths : public KillAward, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillAwardPaths, BookAsTheirRowSays) {
    const KillCase& c = GetParam();
    auto victim = makeVictim(c.isBullet);
    // bookKill only books the kill; the drops it returns are read here and never placed.
    const KillDrops drops = bookKill(g, *victim, c.path);

    EXPECT_EQ(g.combo, c.combo);
    EXPECT_EQ(g.combotime, c.combotime);
    EXPECT_EQ(g.score, 20);
    // Every path counts the kill (1 to 2), sets multipliercounter to 1, multicount to -1 and marks
    // the victim as having spawned a bonus.
    EXPECT_EQ(g.enemiesshot, 2);
    EXPECT_EQ(g.multipliercounter, 1);
    EXPECT_EQ(g.multicount, -1);
    EXPECT_EQ(g.scorecount, c.scorecount);
    EXPECT_EQ(g.triplecount, c.triplecount);
    EXPECT_FLOAT_EQ(g.powerradius, c.powerradius);
    EXPECT_EQ(victim->spawnedbonus, 1);
    EXPECT_EQ(drops.vegetable, c.vegetable);
    EXPECT_EQ(drops.pod, c.pod);
    EXPECT_EQ(drops.heart, c.heart);
    if (c.textLife == 0) {
        EXPECT_TRUE(g.textlist.empty());
    } else {
        ASSERT_EQ(g.textlist.count(), 1u);
        EXPECT_EQ(g.textlist.first()->message, "+ 20");
        EXPECT_FLOAT_EQ(g.textlist.first()->life, c.textLife);
    }
}

// Each instance is named after its row's name field.
INSTANTIATE_TEST_SUITE_P(EachPath, KillAwardPaths, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return info.param.name; });

TEST_F(KillAward, HeartsNeedBothExtraExitsExceptForABulletBlastedUpClose) {
    // With only one extra exit, a shot or close-range enemy gives no heart. A bullet blasted at
    // close range still does.
    exitsunlocked = 1;
    EXPECT_FALSE(bookKill(g, *makeVictim(false), KillPath::Shot).heart);
    EXPECT_FALSE(bookKill(g, *makeVictim(false), KillPath::CloseRange).heart);
    EXPECT_TRUE(bookKill(g, *makeVictim(true), KillPath::CloseRange).heart);
}

TEST_F(KillAward, TheFirstShotKillAfterAStartDropsAPodWhateverTheCount) {
    // A rate of 1000 would not give a pod by count. givebonus 1 makes the first shot drop one
    // anyway and clears the flag, so the second shot gives none.
    s.stage().bonusrate = 1000;
    g.givebonus = 1;
    EXPECT_TRUE(bookKill(g, *makeVictim(false), KillPath::Shot).pod);
    EXPECT_EQ(g.givebonus, 0);
    EXPECT_FALSE(bookKill(g, *makeVictim(false), KillPath::Shot).pod);
}

TEST_F(KillAward, CountedPodsNeedTheStageToAllowThemAndAnEnemyThatGaveNone) {
    auto gaveOne = makeVictim(false);
    gaveOne->spawnedbonus = 1;
    // An enemy that already spawned a bonus gives no counted pod. With practiceallowbonus 0, even
    // givebonus yields nothing and the flag is left set.
    EXPECT_FALSE(bookKill(g, *gaveOne, KillPath::Missile).pod);
    g.enemiesshot = 1;
    s.stage().practiceallowbonus = 0;
    g.givebonus = 1;
    EXPECT_FALSE(bookKill(g, *makeVictim(false), KillPath::Shot).pod);
    EXPECT_EQ(g.givebonus, 1);
}

TEST_F(KillAward, AStageWithoutABonusRateDropsNoCountedPod) {
    // A bonus rate of 0 gives no counted pod on either the missile or the shot path.
    s.stage().bonusrate = 0;
    EXPECT_FALSE(bookKill(g, *makeVictim(false), KillPath::Missile).pod);
    EXPECT_FALSE(bookKill(g, *makeVictim(false), KillPath::Shot).pod);
}

TEST_F(KillAward, LaserShotsAddTheEnemysEnergyToTheCombo) {
    g.lasers = 1;
    bookKill(g, *makeVictim(false), KillPath::Shot);
    // With lasers the shot adds the energy 5 (7 + 5 = 12) instead of the plain +1 that gives 8 in
    // the ShotEnemy row.
    EXPECT_EQ(g.combo, 12);
}

TEST_F(KillAward, AFlowerPaysSixHundredOnceAndOnlyOffTheShotPath) {
    auto flower = makeVictim(false);
    flower->isflower = 1;
    // On the shot path a flower only adds 1 and leaves donecombopoints at 0. The first missile
    // kill adds energy 5 plus 600; later ones add only the 5.
    bookKill(g, *flower, KillPath::Shot);
    EXPECT_EQ(g.combo, 8);
    EXPECT_EQ(flower->donecombopoints, 0);
    bookKill(g, *flower, KillPath::Missile);
    EXPECT_EQ(g.combo, 8 + 5 + 600);
    bookKill(g, *flower, KillPath::Missile);
    EXPECT_EQ(g.combo, 8 + 5 + 600 + 5);
}

TEST_F(KillAward, APulserInAComboAreaAdds502) {
    auto pulser = makeVictim(false);
    pulser->ispulser = 1;
    bookKill(g, *pulser, KillPath::ComboArea);
    // The pulser adds 502 where the ComboAreaEnemy row adds the energy 5.
    EXPECT_EQ(g.combo, 7 + 502);
}

TEST_F(KillAward, ScoreIsSixtyFourBitAndTheShotPathCapsTheAttackEnergyAt100) {
    g.score = 5'000'000'000;
    g.multiplier = 1'000'000;
    g.powerradius = 99.5f;
    auto rich = makeVictim(false);
    rich->value = 5000;
    // 5e9 + 5000 × 1e6 = 1e10 does not fit in 32 bits. The shot's +1 to powerradius, 99.5 + 1, is
    // held at 100.
    bookKill(g, *rich, KillPath::Shot);
    EXPECT_EQ(g.score, 10'000'000'000);
    EXPECT_FLOAT_EQ(g.powerradius, 100);
}

TEST_F(KillAward, TheScoreTextStandsAtTheEnemysScreenPoint) {
    g.camx = 100;
    g.camy = 50;
    bookKill(g, *makeVictim(false), KillPath::Missile);
    ASSERT_EQ(g.textlist.count(), 1u);
    // The screen x is enemy x - camx + 400: 500 - 100 + 400 = 800.
    EXPECT_FLOAT_EQ(g.textlist.first()->x, 500 - 100 + 400);
}

struct RevengeVolleyCase {
    int sublevel, expertmode, practicemode;
    int bullets, rings;
};

class RevengeVolley : public ::testing::TestWithParam<RevengeVolleyCase> {};

TEST_P(RevengeVolley, GrowsWithTheVariantInExpertRunsOnly) {
    const RevengeVolleyCase& c = GetParam();
    // The second and third arguments choose the sublevel and practice mode. Sublevels 0, 1 and 2
    // give 8, 16 and 24 bullets, and sublevel 2 adds eight at speed 3. A non-expert or practice
    // run fires nothing.
    HeadlessSession s(3, c.sublevel, c.practicemode);
    newgame& g = s.game();
    g.expertmode = c.expertmode;
    g.gametimer = 10;
    auto victim = makeVictim(false);
    fireRevengeVolley(g, *victim);
    ASSERT_EQ(g.enemylist.count(), static_cast<std::size_t>(c.bullets));
    int rings = 0;
    for (const auto& b : g.enemylist) {
        EXPECT_EQ(b->isbullet, 1);
        EXPECT_FLOAT_EQ(b->x, 500);
        EXPECT_FLOAT_EQ(b->y, 400);
        if (b->speed == 3.0f) ++rings;
    }
    EXPECT_EQ(rings, c.rings);
    if (c.bullets > 0) {
        // Bullets step 45 degrees from gametimer. The last of each eight is 10 + 45 × 7 = 325.
        EXPECT_FLOAT_EQ(g.enemylist.last()->Angle, 10 + 45 * 7);
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, RevengeVolley,
                         ::testing::Values(RevengeVolleyCase{0, 1, 0, 8, 0}, RevengeVolleyCase{1, 1, 0, 16, 0},
                                           RevengeVolleyCase{2, 1, 0, 24, 8}, RevengeVolleyCase{2, 0, 0, 0, 0},
                                           RevengeVolleyCase{2, 1, 1, 0, 0}));

}  // namespace
