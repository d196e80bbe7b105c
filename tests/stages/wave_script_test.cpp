// The wave script's shared pieces: the exit judgement at the deadline and the spawn idiom, in
// a small script written the way the stages write theirs.
#include <gtest/gtest.h>

#include <vector>

#include "platform/random.h"

#include "session/effects/ctext.h"
#include "stage_templates.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"
#include "test_enemy.h"
#include "test_stage.h"

namespace {

constexpr int kDeadline = 2400;
constexpr int kBonusEnd = 3000;

class ExitJudgement : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        exitchecktime = kDeadline;
        bonusendtime = kBonusEnd;
        exit2combo = 150;
        exit3combo = 180;
    }
    void TearDown() override { resetStageParams(); }

    // The judgement's results on consecutive wave ticks from `from`, with one combo per tick.
    std::vector<int> judge(int from, const std::vector<int>& combos, WaveEnd end = WaveEnd::AfterBonusEnd) {
        std::vector<int> results;
        int tick = from;
        for (int combo : combos) results.push_back(judgeExits(tick++, combo, texts, end));
        return results;
    }
    int missedTexts() {
        int n = 0;
        for (auto& t : texts) n += t->message == "- TARGET MISSED :( -" ? 1 : 0;
        return n;
    }
    TextList texts;
};

TEST_F(ExitJudgement, TheComboOnTheDeadlineTickDecides) {
    struct Case {
        int before, atDeadline, after;  // combos on the ticks E - 1, E, E + 1
        int unlocked;
        std::vector<int> results;
        int missedTexts;
    };
    const Case cases[] = {
        {150, 150, 150, 1, {0, 0, 0}, 0},  // equal to exit2combo earns exit 2
        {200, 180, 0, 2, {0, 0, 0}, 0},    // at least exit3combo earns both, not 1
        {400, 179, 0, 1, {0, 0, 0}, 0},
        {400, 149, 149, 0, {0, 0, 1}, 1},  // one less: over one tick after, whatever came before
        {0, 149, 400, 0, {0, 0, 0}, 0},    // back above the target after it: the wave goes on
    };
    for (const Case& c : cases) {
        exitsunlocked = 0;
        texts.clear();
        EXPECT_EQ(judge(kDeadline - 1, {c.before, c.atDeadline, c.after}), c.results) << c.atDeadline;
        EXPECT_EQ(exitsunlocked, c.unlocked) << c.atDeadline;
        EXPECT_EQ(missedTexts(), c.missedTexts) << c.atDeadline;
    }
}

TEST_F(ExitJudgement, AMissedTargetShowsItsTextOnceAndEndsEveryLaterTick) {
    EXPECT_EQ(judge(kDeadline, {10, 10, 10, 10}), (std::vector<int>{0, 1, 1, 1}));
    ASSERT_EQ(missedTexts(), 1);
    const cText& text = *texts.last();
    EXPECT_EQ(text.x, 400);
    EXPECT_EQ(text.rising, 1);
    EXPECT_EQ(text.size, 2.5f);
    EXPECT_EQ(text.moving, 0);
}

TEST_F(ExitJudgement, AComboReachedOnlyAfterTheDeadlineEndsTheWaveSilentlyWhenItDrops) {
    EXPECT_EQ(judge(kDeadline, {0}), (std::vector<int>{0}));
    texts.clear();
    EXPECT_EQ(judge(kDeadline + 5, {160, 155, 150, 149}), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(exitsunlocked, 0);
    EXPECT_EQ(texts.count(), 0u);
}

TEST_F(ExitJudgement, AMetTargetRunsTheBonusUntilTheStagesEnd) {
    struct Case {
        WaveEnd end;
        int unlocked;
        std::vector<int> results;  // on B - 1, B, B + 1
    };
    for (const Case& c : {Case{WaveEnd::AfterBonusEnd, 1, {0, 0, 1}}, Case{WaveEnd::AtBonusEnd, 1, {0, 1, 1}},
                          Case{WaveEnd::AtBonusEndWithExits, 2, {0, 1, 1}},
                          Case{WaveEnd::AtBonusEndWithExits, 0, {0, 0, 0}},
                          Case{WaveEnd::AfterBonusEndWithExits, 1, {0, 0, 1}},
                          Case{WaveEnd::AfterBonusEndWithExits, 0, {0, 0, 0}}}) {
        exitsunlocked = c.unlocked;
        // exits earned (or, in the last row, a stage whose wave ends by its own rule)
        exitchecktime = c.unlocked == 0 ? 100000 : kDeadline;
        EXPECT_EQ(judge(kBonusEnd - 1, {0, 0, 0}, c.end), c.results) << static_cast<int>(c.end) << "/" << c.unlocked;
    }
}

// A script in the stages' shape: parameters, the guard, a spawn rule, the judgement.
class ScriptStage : public testsupport::TestStage {
public:
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList&, TextList& textlist, int combo,
                GlBulletList&) override {
        storeStageParams(*this, {.leveltitle = "Script", .exitchecktime = 200, .bonusendtime = 400,
                                 .exit2combo = 5, .exit3combo = 9});
        if (canmove != 1 || gametimer <= 0) return 0;
        if (gametimer < 100 && gametimer % 30 == 0)
            spawnWithMarker(spawnpointlist, [&] { return testsupport::TestEnemy::Create(300, 200); }, 300, 200)->energy = 7;
        return judgeExits(gametimer, combo, textlist);
    }
};

TEST(WaveScript, TheSetUpCallStoresTheParametersAndSpawnsNothing) {
    testsupport::StageTemplates world;
    resetStageParams();
    exitsunlocked = 2;
    ScriptStage stage;
    SpawnList spawns;
    EnemyList enemies;
    TextList texts;
    GlBulletList glbullets;
    EXPECT_EQ(stage.GetData(0, -1, spawns, enemies, texts, 400, glbullets), 0);
    EXPECT_EQ(spawns.count(), 0u);
    EXPECT_EQ(texts.count(), 0u);
    EXPECT_EQ(exitsunlocked, 2);
    EXPECT_EQ(exitchecktime, 200);
    EXPECT_EQ(leveltitle, "Script");

    // The rule "below 100, every 30" first fires on tick 30, never on 0.
    exitsunlocked = 0;
    for (int tick = 1; tick <= 100; ++tick) stage.GetData(1, tick, spawns, enemies, texts, 0, glbullets);
    ASSERT_EQ(spawns.count(), 3u);
    const enemyspawnpoint& marker = *spawns.first();
    EXPECT_EQ(marker.x, 300);
    EXPECT_EQ(marker.y, 200);
    EXPECT_EQ(marker.length, 120);
    EXPECT_EQ(marker.size2, 1);
    ASSERT_NE(marker.enemy, nullptr);
    EXPECT_EQ(marker.enemy->energy, 7);
    EXPECT_EQ(enemies.count(), 0u);  // the marker releases the enemy later
    resetStageParams();
}

// The marker is made before its enemy: its construction draws its swell and fade rates, and
// only then does the enemy (and whatever its arguments draw) take the next numbers.
TEST(WaveScript, TheMarkerDrawsItsRatesBeforeTheEnemyIsMade) {
    testsupport::StageTemplates world;
    constexpr uint64_t kSeed = 66;
    platform::seedRnd(kSeed);
    const float szmod = platform::Rnd(0.45f, 0.55f);
    const float alphamod = platform::Rnd(0.045f, 0.055f);
    const int enemysDraw = platform::Rand(0, 1000000);

    platform::seedRnd(kSeed);
    SpawnList spawns;
    int drawnByTheEnemy = -1;
    auto enemy = spawnWithMarker(spawns,
                                 [&] {
                                     drawnByTheEnemy = platform::Rand(0, 1000000);
                                     return testsupport::TestEnemy::Create(300, 200);
                                 },
                                 300, 200);
    ASSERT_EQ(spawns.count(), 1u);
    const enemyspawnpoint& marker = *spawns.first();
    EXPECT_EQ(marker.szmod, szmod);
    EXPECT_EQ(marker.alphamod, alphamod);
    EXPECT_EQ(drawnByTheEnemy, enemysDraw);
    EXPECT_EQ(marker.enemy, enemy);
}

}  // namespace
