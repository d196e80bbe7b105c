// The wave's end and what follows, on the test stage with a scripted wave: the bonus phase after
// a met target, the wave-end bonuses, the exits and the warp, the ends of a session, the ways
// the ship is lost, and the death sequence.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/window.h"
#include "session/effects/ctext.h"
#include "session/effects/explosion.h"
#include "session/effects/tailpoint.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/props/msdbonus.h"
#include "session/props/vegetable.h"
#include "session/session_globals.h"
#include "session/session_runner.h"
#include "session/ship_loss.h"
#include "stages/stage_params.h"
#include "test_enemy.h"
#include "test_props.h"
#include "wave_scenario.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::TestEnemy;
using testsupport::TestStage;
using testsupport::WaveCall;
using testsupport::hitKey;
using testsupport::loseShipToTrap;
using testsupport::tickToExitTick;
using testsupport::ticksUntilEnd;

// Compares whole messages only, so a text that merely starts with the given words does not match;
// an empty text list gives false.
bool hasText(newgame& g, const std::string& message) {
    for (std::shared_ptr<cText> text : g.textlist)
        if (text->message == message) return true;
    return false;
}

// A wave that ends as soon as it begins, with the deadline and the bonus run far away, so the
// exit phase follows at once.
void endWaveAtOnce(HeadlessSession& s) {
    // These globals are set before tickUntilWave, so the deadline and the end of the bonus run lie
    // far beyond the wave's single tick and cannot fire while the exit phase runs.
    exitchecktime = 100000;
    bonusendtime = 100000;
    // With the test stage's wave ending on its first tick, the exit phase follows at once and exit
    // ticks can be counted from just after tickUntilWave.
    s.stage().endTick = 1;
}

// --- The bonus phase -----------------------------------------------------------------------

struct BonusCase {
    int unlocked;  // exitsunlocked from the deadline on
    int interval;  // ticks between payments
};

// Holds no state of its own; each parameter gives the exits unlocked at the deadline and the
// payment interval expected for that many exits.
class WaveBonusPhase : public ::testing::TestWithParam<BonusCase> {};

// Worked case for one exit: the deadline is wave tick 100, so payments are expected from tick 201
// up to tick 499 on multiples of 60: 240, 300, 360, 420 and 480, each 10 × 3 × 1 = 30 points.
TEST_P(WaveBonusPhase, PaysComboTimesMultiplierTimesExitsOnItsIntervalFromTheDeadlineOn) {
    const BonusCase c = GetParam();
    HeadlessSession s;
    exitchecktime = 100;
    bonusendtime = 300;
    exit2combo = 1000;
    exit3combo = 2000;
    // The scheduled call runs at wave tick exitchecktime and writes the global exitsunlocked. That
    // is how the bonus phase sees a met target; the lambda keeps its own copy of the case.
    s.stage().schedule.push_back({exitchecktime, [c](TestStage&, WaveCall&) { exitsunlocked = c.unlocked; }});
    s.tickUntilWave();
    newgame& g = s.game();
    // Set after tickUntilWave so that it holds for every payment of the run.
    g.multiplier = 3;

    std::vector<int> paidAt;
    // Runs to wave tick 560, well past the last possible payment before tick 500, so a payment
    // that came too late would also be recorded.
    while (g.gametimer < 560) {
        // Reset before every tick, so each payment sees a combo of 10 whatever the combo timer did
        // to it since the last tick.
        g.combo = 10;
        const std::int64_t before = g.score;
        ASSERT_TRUE(s.tick());
        // Any change of score counts as a payment, so the test relies on nothing else in this wave
        // scoring.
        if (g.score != before) {
            paidAt.push_back(g.gametimer);
            EXPECT_EQ(g.score - before, 10 * 3 * c.unlocked) << "at wave tick " << g.gametimer;
        }
        // The target-met verdict must already be in the text list on the tick after the deadline.
        if (g.gametimer == exitchecktime + 1) {
            EXPECT_TRUE(hasText(g, "- TARGET MET :) -"));
        }
    }
    // Builds the same schedule the code is expected to keep: from 101 ticks after the deadline
    // until 200 ticks after the end of the bonus run, on every tick divisible by the interval.
    std::vector<int> expected;
    for (int t = exitchecktime + 101; t < bonusendtime + 200; ++t)
        if (t % c.interval == 0) expected.push_back(t);
    EXPECT_EQ(paidAt, expected);
}

// Two exits pay twice as much and twice as often: every 60 ticks for one exit, every 30 for two.
INSTANTIATE_TEST_SUITE_P(ByExitsEarned, WaveBonusPhase,
                         ::testing::Values(BonusCase{1, 60}, BonusCase{2, 30}));

// Nothing here schedules an unlock, so this run checks that the bonus phase pays nothing and that
// nothing else scores up to wave tick 560.
TEST(WaveBonusPhaseMissed, NoExitEarnedPaysNothing) {
    HeadlessSession s;
    exitchecktime = 100;
    bonusendtime = 300;
    s.tickUntilWave();
    newgame& g = s.game();
    while (g.gametimer < 560) {
        g.combo = 10;
        ASSERT_TRUE(s.tick());
    }
    EXPECT_EQ(g.score, 0);
}

// --- The exit phase ------------------------------------------------------------------------

struct WaveEndCase {
    int unlocked;
    int k;  // the exit factor of the wave-end bonuses
};

// Each case pairs the exits unlocked with the factor the wave-end bonuses are expected to use: 1
// for zero or one exit, 2 for two.
class WaveEndBonuses : public ::testing::TestWithParam<WaveEndCase> {};

// Worked case for two exits: the kills pay 4 × 2 × 100 × 2 = 1600 on exit tick 100, the hearts pay
// 3 × 2 × 100 × 2 = 1200 on tick 180, and the perfect pays 2 × 10000 × 2 = 40000 on tick 260.
TEST_P(WaveEndBonuses, KillsHeartsAndPerfectPayTheExitFactorOnTheirExitTicks) {
    const WaveEndCase c = GetParam();
    HeadlessSession s(2, 0);
    endWaveAtOnce(s);
    s.tickUntilWave();
    newgame& g = s.game();
    // Set after the wave has begun, so the exit phase reads this value rather than anything
    // scheduled.
    exitsunlocked = c.unlocked;
    g.multiplier = 2;
    g.enemiesshot = 4;
    g.heartscollected = 3;

    // Ticks up to just before the given exit tick and then takes one tick alone, so the score
    // difference returned is that tick's payment only. The calls must come in rising order, since
    // each one goes on from where the last stopped.
    auto paidOn = [&](int exitTick) {
        EXPECT_TRUE(tickToExitTick(s, exitTick - 1));
        const std::int64_t before = g.score;
        s.tick();
        EXPECT_EQ(g.exittimer, exitTick);
        return g.score - before;
    };
    EXPECT_EQ(paidOn(100), 4 * 2 * 100 * c.k);
    EXPECT_EQ(paidOn(180), 3 * 2 * 100 * c.k);
    EXPECT_EQ(paidOn(260), 2 * 10000 * c.k);
    // The perfect verdict carries its amount, for example "PERFECT! +40000" when the factor is 2.
    EXPECT_TRUE(hasText(g, "PERFECT! +" + std::to_string(2 * 10000 * c.k)));
}

INSTANTIATE_TEST_SUITE_P(ByExitsEarned, WaveEndBonuses,
                         ::testing::Values(WaveEndCase{0, 1}, WaveEndCase{1, 1}, WaveEndCase{2, 2}));

// The wave's verdicts and bonuses are texts that climb as they fade: each is made 20 units
// above its point and has risen further by the frame of its tick. The bonus phase's texts stay
// on the screen; the verdicts keep their place in the arena like every text (those of size 2.5
// never follow the camera anyway).
const cText* textStartingWith(newgame& g, const std::string& prefix) {
    // Finds the first text whose message begins with the prefix (rfind at position 0 tests only
    // the start). Returns nullptr when none does.
    for (std::shared_ptr<cText> text : g.textlist)
        if (text->message.rfind(prefix, 0) == 0) return text.get();
    return nullptr;
}

// Describes one climbing text and the place it was asked for.
struct RisingText {
    const char* prefix;
    float y;     // the point it was asked for
    int moving;  // 0: fixed on the screen
};

// A text made 20 units above its point and then risen further must sit higher on the screen than
// that start. For a point at y 300 this means y less than 300 − 20 × screenScaleY; moving must
// match too.
void expectRisen(newgame& g, const RisingText& c) {
    const cText* text = textStartingWith(g, c.prefix);
    ASSERT_NE(text, nullptr) << c.prefix;
    EXPECT_EQ(text->rising, 1) << c.prefix;
    EXPECT_LT(text->y, c.y - 20 * screenScaleY) << c.prefix;
    EXPECT_EQ(text->moving, c.moving) << c.prefix;
}

struct ExitTextCase {
    int exitTick;
    RisingText text;
};

class WaveExitTexts : public ::testing::TestWithParam<ExitTextCase> {};

// Each case runs the exit phase up to its tick and finds the text that was made there.
TEST_P(WaveExitTexts, RiseFromTheirPoint) {
    const ExitTextCase c = GetParam();
    HeadlessSession s(2, 0);
    endWaveAtOnce(s);
    s.tickUntilWave();
    newgame& g = s.game();
    ASSERT_TRUE(tickToExitTick(s, c.exitTick));
    ASSERT_EQ(g.exittimer, c.exitTick);
    expectRisen(g, c.text);
}

// The heart bonus is asked for at 250 and the others at 300. Every one of these texts is expected
// to keep its place in the arena.
INSTANTIATE_TEST_SUITE_P(ByExitTick, WaveExitTexts,
                         ::testing::Values(ExitTextCase{20, {"Wave Complete", 300, 1}},
                                           ExitTextCase{100, {"Kills: ", 300, 1}},
                                           ExitTextCase{180, {"Heart Bonus: ", 250, 1}},
                                           ExitTextCase{260, {"PERFECT! +", 300, 1}},
                                           ExitTextCase{360, {"Select Level", 300, 1}}));

// The deadline is again wave tick 100 with two exits unlocked, so the verdicts come at ticks 101
// and 125 and bonus payments follow every 30 ticks from tick 201 on.
TEST(WaveBonusTexts, RiseFromTheirPointAndStayOnTheScreen) {
    HeadlessSession s;
    exitchecktime = 100;
    bonusendtime = 300;
    exit2combo = 1000;
    exit3combo = 2000;
    // Sets two exits through the wave's schedule at the deadline, just as in the bonus-phase test
    // above.
    s.stage().schedule.push_back({exitchecktime, [](TestStage&, WaveCall&) { exitsunlocked = 2; }});
    s.tickUntilWave();
    newgame& g = s.game();
    g.combo = 10;
    // Ticks until the wave timer reaches the given tick; a failed tick stops the test at once.
    auto tickTo = [&](int wave) {
        while (g.gametimer < wave) ASSERT_TRUE(s.tick());
    };
    tickTo(exitchecktime + 1);
    expectRisen(g, {"- TARGET MET :) -", 500, 0});
    tickTo(exitchecktime + 25);
    expectRisen(g, {"- WAVE EXTENDED! -", 500, 0});
    // Cleared after the verdicts, so the "- Bonus! -" and "+" texts found next can only come from
    // payments made after this point.
    g.textlist.clear();
    tickTo(exitchecktime + 120);  // the first payment of two exits
    g.combo = 10;
    expectRisen(g, {"- Bonus! -", 500, 0});
    // The amount is asked for at 570, below the bonus heading at 500, and it too stays fixed on
    // the screen.
    expectRisen(g, {"+", 570, 0});
}

// One lost life is enough: exit tick 260 then pays nothing and shows "NICE ONE!" in place of the
// perfect verdict.
TEST(WaveExitPhase, ALostLifeGivesNoPerfect) {
    HeadlessSession s(2, 0);
    endWaveAtOnce(s);
    s.tickUntilWave();
    newgame& g = s.game();
    g.liveslost = 1;
    ASSERT_TRUE(tickToExitTick(s, 259));
    const std::int64_t before = g.score;
    s.tick();
    EXPECT_EQ(g.score, before);
    EXPECT_TRUE(hasText(g, "NICE ONE!"));
}

// The pig is added on exit tick 319, so it is freed by the very next tick, with its Free called
// exactly once.
TEST(WaveExitPhase, ThePigsLeftAreFreedAtExitTick320) {
    HeadlessSession s(2, 0);
    endWaveAtOnce(s);
    s.tickUntilWave();
    newgame& g = s.game();
    ASSERT_TRUE(tickToExitTick(s, 319));
    // Placed far from the ship so that nothing but the exit phase removes it.
    auto piggy = testsupport::TestPig::Create(100, 100);  // far from the ship
    g.piglist.addLast(piggy);
    s.tick();
    EXPECT_TRUE(g.piglist.empty());
    EXPECT_EQ(piggy->count("Free"), 1);
}

// Fruit and vegetables left on the field go, the fruit with its model: a model left behind would
// stand in the exit scene and never be freed.
TEST(WaveExitPhase, TheFruitAndVegetablesLeftAreFreedWithTheirModelsAtExitTick320) {
    // The fruit's model is made before the tick, so the null entity afterwards shows that the exit
    // phase freed the model and not only the list entry.
    HeadlessSession s(2, 0);
    endWaveAtOnce(s);
    s.tickUntilWave();
    newgame& g = s.game();
    ASSERT_TRUE(tickToExitTick(s, 319));
    auto fruit = msdbonus::Create(100, 100, 0, 0);
    fruit->createent();
    g.msdbonuslist.addLast(fruit);
    g.vegetablelist.addLast(vegetable::Create(100, 1100));
    ASSERT_NE(fruit->entity, nullptr);
    s.tick();
    EXPECT_TRUE(g.msdbonuslist.empty());
    EXPECT_TRUE(g.vegetablelist.empty());
    EXPECT_EQ(fruit->entity, nullptr) << "the fruit's model was freed";
}

// Worked timing: the warp points show from exit tick 310 and the stage's warp test is first called
// on tick 370. It reports closed for 120 calls, so if called once a tick the ship is taken on tick
// 370 + 120 = 490.
TEST(WaveExitPhase, ExitsAppearAtExitTick310AndTheWarpTakesTheShipFrom490) {
    HeadlessSession s(3, 0);
    // Clears every visited flag, so only this run can set the one checked below.
    resetLevelProfiles();
    endWaveAtOnce(s);
    // Exit index 1 is exit b, which shows up as exitID 1 and sublevel 1 of the next level.
    s.stage().warpExit = 1;
    s.stage().warpClosedCalls = 120;  // the exits are live from the stage's 121st test
    s.tickUntilWave();
    newgame& g = s.game();
    TestStage& stage = s.stage();

    ASSERT_TRUE(tickToExitTick(s, 309));
    EXPECT_EQ(g.showWarpPoints, 0);
    s.tick();
    EXPECT_EQ(g.showWarpPoints, 1);
    ASSERT_TRUE(tickToExitTick(s, 369));
    EXPECT_EQ(stage.warpCalls, 0);
    s.tick();
    EXPECT_EQ(stage.warpCalls, 1);
    // Stops on the tick that starts the warp, or sooner if a tick reports the session over.
    while (g.beginwarp == 0 && s.tick()) {
    }
    EXPECT_EQ(g.exittimer, 490);
    EXPECT_EQ(g.exitID, 1);
    EXPECT_EQ(g.showWarpPoints, 0);
    // The warp spins the ship out and takes its controls away.
    EXPECT_EQ(g.p1->spinout, 1);
    EXPECT_EQ(g.p1->canmove, 0);

    // Exit b: the next level's variant b, its record visited and no other.
    for (int i = 0; i < 200 && g.level == 3; ++i) ASSERT_TRUE(s.tick());
    EXPECT_EQ(g.level, 4);
    EXPECT_EQ(g.sublevel, 1);
    // Records are indexed from level 1 at row 0, so level 4 variant b is [3][1].
    EXPECT_EQ(levelProfiles[3][1].visited, 1);
    EXPECT_EQ(levelProfiles[3][0].visited, 0);
    EXPECT_EQ(levelProfiles[3][2].visited, 0);
    EXPECT_EQ(g.exittimer, 0);
    // The fade must never pass full after the warp.
    EXPECT_LE(warpfade, 1.0f);
}

// The fade is forced to 0 just after the warp begins. Twenty steps of 0.05f need not add up to
// exactly 1 in single precision, so the test checks each tick that the fade stays at or below 1
// and that the warp still moves on to level 4, variant a.
TEST(WaveExitPhase, AWarpFromAnEmptyFadeCompletesThoughSteps0Point05OvershootInSinglePrecision) {
    HeadlessSession s(3, 0);
    endWaveAtOnce(s);
    s.stage().warpExit = 0;
    s.tickUntilWave();
    newgame& g = s.game();
    ASSERT_TRUE(tickToExitTick(s, 370));
    ASSERT_EQ(g.beginwarp, 1);
    warpfade = 0;
    for (int i = 0; i < 300 && g.level == 3; ++i) {
        ASSERT_TRUE(s.tick());
        ASSERT_LE(warpfade, 1.0f);
    }
    EXPECT_EQ(g.level, 4);
    EXPECT_EQ(g.sublevel, 0);
}

// Every 5th exit tick the tail's last point explodes where it stands and goes, the head last
// of all; the tail then stays empty.
TEST(WaveExitPhase, TheTailLosesItsLastPointEveryFifthExitTickTheHeadToo) {
    HeadlessSession s(2, 0);
    endWaveAtOnce(s);
    s.tickUntilWave();
    newgame& g = s.game();
    // A session's tail starts as its head alone; three more points are added behind it.
    ASSERT_EQ(g.playertail.count(), 1u);
    ASSERT_EQ(g.playertail.first()->head, 1);
    for (int i = 0; i < 3; ++i) g.playertail.addLast(TailPoint::Create(800, -600, 255, 0, 0));

    // Four points remain on tick 4. One goes on each of ticks 5, 10 and 15, and the head on tick
    // 20.
    const std::size_t points[] = {4, 3, 2, 1, 0, 0};  // after exit ticks 4, 5 ... 20, 40
    const int ticks[] = {4, 5, 10, 15, 20, 40};
    for (std::size_t i = 0; i < std::size(ticks); ++i) {
        // The newest explosion before the tick, so a burst made during it can be told apart from
        // older ones.
        const auto lastBefore = g.explosionlist.empty() ? nullptr : g.explosionlist.last();
        // Read before the tick, since the head is gone afterwards.
        const float headx = g.playertail.first()->x, heady = g.playertail.first()->y;
        ASSERT_TRUE(tickToExitTick(s, ticks[i]));
        EXPECT_EQ(g.playertail.count(), points[i]) << "exit tick " << ticks[i];
        if (ticks[i] == 20) {
            // The head's burst: size 7, not small, where the head stood (arena y down).
            ASSERT_FALSE(g.explosionlist.empty());
            ASSERT_NE(g.explosionlist.last(), lastBefore);
            const explosion& burst = *g.explosionlist.last();
            EXPECT_EQ(burst.size, 7);
            EXPECT_EQ(burst.mini, 0);
            EXPECT_NEAR(burst.x, headx, 1e-3f);
            EXPECT_NEAR(burst.y, -heady, 1e-3f);
        }
        // Stops once the tail is empty, so ticks after the head's burst are not stepped here.
        if (g.playertail.empty()) break;
    }
    EXPECT_TRUE(g.playertail.empty());
}

// The tail of a session holds only its head, so the first stage cleared loses it on exit tick
// 5 in one burst at the ship, and the next stage starts without a tail.
TEST(WaveExitPhase, TheFirstClearedStageLosesTheTailsHeadOnExitTick5AndTheNextStageHasNoTail) {
    // Exit a of level 3, so the run carries on into level 4 after the warp.
    HeadlessSession s(3, 0);
    endWaveAtOnce(s);
    s.stage().warpExit = 0;
    s.tickUntilWave();
    newgame& g = s.game();
    ASSERT_EQ(g.playertail.count(), 1u);
    ASSERT_TRUE(tickToExitTick(s, 4));
    EXPECT_EQ(g.playertail.count(), 1u);
    const auto lastBefore = g.explosionlist.empty() ? nullptr : g.explosionlist.last();
    ASSERT_TRUE(tickToExitTick(s, 5));
    EXPECT_TRUE(g.playertail.empty());
    ASSERT_FALSE(g.explosionlist.empty());
    EXPECT_NE(g.explosionlist.last(), lastBefore) << "one burst where the head stood";
    // Allows up to 2000 ticks for the warp to bring in level 4; then 200 more ticks show that no
    // tail is built there.
    for (int i = 0; i < 2000 && g.level == 3; ++i) ASSERT_TRUE(s.tick());
    ASSERT_EQ(g.level, 4);
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(s.tick());
    EXPECT_TRUE(g.playertail.empty());
}

// Leftover bullets explode before they are freed.
TEST(WaveExitPhase, LeftoverBulletsExplodeBeforeTheyAreFreed) {
    // The bullet is set to decline its own removal, so only the exit phase can take it away.
    HeadlessSession s(2, 0);
    endWaveAtOnce(s);
    s.tickUntilWave();
    newgame& g = s.game();
    auto bullet = TestEnemy::Create(700, 500);
    bullet->isbullet = 1;
    bullet->onCheckautokill = [](TestEnemy&) { return 0; };
    g.enemylist.addLast(bullet);

    ASSERT_TRUE(tickToExitTick(s, 40));
    EXPECT_FALSE(g.enemylist.contains(bullet));
    std::vector<std::string> ending;
    // Keeps only these two calls, so the check is on their order and does not depend on any other
    // calls the bullet gets.
    for (const std::string& call : bullet->calls)
        if (call == "makeExplosions" || call == "Free") ending.push_back(call);
    EXPECT_EQ(ending, (std::vector<std::string>{"makeExplosions", "Free"}));
}

// The loss holds the exit timer at 5 for as long as the ship is dying. On the tick the timer moves
// again, the ship is back and the phase has gone on by exactly one tick.
TEST(WaveExitPhase, ALostShipPausesThePhaseUntilTheRespawn) {
    HeadlessSession s(2, 0);
    endWaveAtOnce(s);
    s.tickUntilWave();
    newgame& g = s.game();
    ASSERT_TRUE(tickToExitTick(s, 5));
    loseShip(g, ShipLossCause::Trap);
    for (int i = 0; i < 50; ++i) s.tick();
    EXPECT_EQ(g.exittimer, 5);
    for (int i = 0; i < 400 && g.exittimer == 5; ++i) s.tick();
    EXPECT_EQ(g.playerdying, 0);
    EXPECT_EQ(g.exittimer, 6);
}

// --- The ends of a session ----------------------------------------------------------------

// The fields of every stage record a session may write.
std::vector<std::int64_t> recordFields() {
    std::vector<std::int64_t> out;
    for (const auto& row : levelProfiles)
        for (const levelprofiledata& r : row)
            for (std::int64_t v : {std::int64_t{r.visited}, r.score, std::int64_t{r.combo}, std::int64_t{r.medal},
                                   std::int64_t{r.expertmedal}, std::int64_t{r.perfect}, std::int64_t{r.exits},
                                   std::int64_t{r.rank}, std::int64_t{r.pts}, std::int64_t{r.secs},
                                   std::int64_t{r.challenge}})
                out.push_back(v);
    return out;
}

// One way a warp can end; an exit of −1 is the stage's retry.
struct EndCase {
    const char* name;
    int level;
    int practicemode;
    int exit;
    SessionEnd end;  // Running: the session goes on with a retry of the stage
};

class WaveWarpEnds : public ::testing::TestWithParam<EndCase> {};

// The test reads −1 from ticksUntilEnd as no end within 800 ticks. A retry then frees and rebuilds
// the same stage and costs one life; in practice mode the lives are expected to be 0.
TEST_P(WaveWarpEnds, TheExitTakenEndsTheSessionOrStartsTheStageAgain) {
    const EndCase c = GetParam();
    HeadlessSession s(c.level, 0, c.practicemode);
    endWaveAtOnce(s);
    s.stage().warpExit = c.exit;
    s.tickUntilWave();
    newgame& g = s.game();
    const int lives = g.lives;
    const int ticks = ticksUntilEnd(s, 800);
    if (c.end == SessionEnd::Running) {
        EXPECT_EQ(ticks, -1);
        EXPECT_EQ(g.level, c.level);
        EXPECT_EQ(s.stage().freeCalls, 1);  // rebuilt as a retry
        EXPECT_EQ(g.lives, c.practicemode == 1 ? 0 : lives - 1);
        return;
    }
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(s.runner().end(), c.end);
    EXPECT_EQ(g.gamecompleted, c.end == SessionEnd::Completed ? 1 : 0);
    if (c.end == SessionEnd::Completed) {
        EXPECT_EQ(g.totallevelscompleted, 1);
    }
}

// Level 15's exits a and c both complete the game, the tutorial (level 16) completes on its exit,
// and a practice-mode exit b ends the session as a challenge. The names become the test names.
INSTANTIATE_TEST_SUITE_P(
    ByStageAndExit, WaveWarpEnds,
    ::testing::Values(EndCase{"level15ExitA", 15, 0, 0, SessionEnd::Completed},
                      EndCase{"level15ExitC", 15, 0, 2, SessionEnd::Completed},
                      EndCase{"level15Retry", 15, 0, -1, SessionEnd::Running},
                      EndCase{"tutorialExit", 16, 0, 0, SessionEnd::Completed},
                      EndCase{"challengeExitB", 4, 1, 1, SessionEnd::Challenge},
                      EndCase{"challengeRetry", 4, 1, -1, SessionEnd::Running}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// The snapshot is taken before the session is built. A combo of 50 against a medal target of 0
// would earn a medal on any stage that keeps records.
TEST(WaveWarpEnds, TheTutorialTouchesNoStageRecord) {
    resetLevelProfiles();
    const std::vector<std::int64_t> before = recordFields();
    HeadlessSession s(16, 0);
    endWaveAtOnce(s);
    s.stage().warpExit = 0;
    s.stage().medaltarget = 0;
    s.tickUntilWave();
    s.game().combo = 50;
    EXPECT_GT(ticksUntilEnd(s, 800), 0);
    EXPECT_EQ(s.runner().end(), SessionEnd::Completed);
    EXPECT_EQ(recordFields(), before);
}

// Level 7 variant 2 writes record [6][2]. A combo of 45 beats the target of 40 for the medal; two
// unlocked exits are kept as 3; no life lost gives the perfect; the score can only have grown past
// 1234.
TEST(WaveWarpEnds, ARunKeepsItsBestsAndExitsInTheStageRecord) {
    resetLevelProfiles();
    HeadlessSession s(7, 2);
    endWaveAtOnce(s);
    s.stage().medaltarget = 40;
    s.tickUntilWave();
    newgame& g = s.game();
    g.combo = 45;
    g.combotime = 1000;  // held: the combo timer would drain it until the exit phase starts
    g.score = 1234;
    exitsunlocked = 2;
    ASSERT_TRUE(tickToExitTick(s, 360));
    const levelprofiledata& record = levelProfiles[6][2];
    EXPECT_EQ(record.medal, 1);
    EXPECT_EQ(record.combo, 45);
    EXPECT_GE(record.score, 1234);
    EXPECT_EQ(record.exits, 3);
    EXPECT_EQ(record.perfect, 1);
    EXPECT_EQ(g.newchallengecounter, 1);
    EXPECT_EQ(g.candrawexittext, 1);
    // A run reaches rank 7 only through a completed challenge.
    EXPECT_LE(g.thisrank, 6);
}

// --- Losing the ship and the death sequence -----------------------------------------------

TEST(WaveShipLoss, WithNoLifeLeftTheScreenFadesAndTheSessionEndsAbout200FramesLater) {
    // With no life left the loss takes lives to −1. The fade starts at death tick 101 and the
    // session ends 200 to 202 ticks later as game over, with one life counted lost.
    HeadlessSession s(2, 0);
    s.tickUntilWave();
    newgame& g = s.game();
    g.lives = 0;
    loseShipToTrap(s);
    ASSERT_EQ(g.playerdying, 1);
    ASSERT_EQ(g.lives, -1);
    while (g.fadeoutscreen == 0) ASSERT_TRUE(s.tick());
    EXPECT_EQ(g.deathtimer, 101);
    const int ticks = ticksUntilEnd(s, 400);
    EXPECT_GE(ticks, 200);
    EXPECT_LE(ticks, 202);
    EXPECT_EQ(s.runner().end(), SessionEnd::GameOver);
    EXPECT_EQ(g.gameover, 1);
    EXPECT_EQ(g.totalliveslost, 1);
}

// The last life goes without a game over: death tick 1 is reached in the loss tick itself, 99 more
// ticks leave the ship dying, and the 100th brings it back with lives still 0.
TEST(WaveShipLoss, WithLivesAtZeroTheShipRespawnsAfter100Ticks) {
    HeadlessSession s(2, 0);
    s.tickUntilWave();
    newgame& g = s.game();
    g.lives = 1;
    loseShipToTrap(s);
    ASSERT_EQ(g.lives, 0);
    EXPECT_EQ(g.deathtimer, 1);  // the death sequence runs in the tick of the loss
    for (int i = 0; i < 99; ++i) ASSERT_TRUE(s.tick());
    EXPECT_EQ(g.playerdying, 1);
    ASSERT_TRUE(s.tick());
    EXPECT_EQ(g.playerdying, 0);
    EXPECT_EQ(g.deathtimer, 0);
    EXPECT_EQ(g.fadeoutscreen, 0);
    EXPECT_EQ(g.lives, 0);
}

// A cause and its setting, with what the loss is expected to cost and show.
struct LossCase {
    const char* name;
    ShipLossCause cause;
    int practicemode;
    int tutorial;
    int livesLost;      // lives taken
    int livesCounted;   // liveslost added
    bool ripples;
    bool explosion;
};

class WaveLossCauses : public ::testing::TestWithParam<LossCase> {};

// The wave timer is set to 321 so that deadtime can be checked to record the tick of the loss.
TEST_P(WaveLossCauses, EachCauseLosesTheShipAndCostsWhatItCosts) {
    const LossCase c = GetParam();
    HeadlessSession s(2, 0, c.practicemode);
    s.tickUntilWave();
    newgame& g = s.game();
    // Set after the wave has begun, so that only the loss reads it.
    s.stage().istutorialstage = c.tutorial;
    g.lives = 2;
    g.gametimer = 321;
    const std::size_t ripples = g.spawnripplelist.count();
    const std::size_t explosions = g.explosionlist.count();
    loseShip(g, c.cause);
    EXPECT_EQ(g.playerdying, 1);
    EXPECT_EQ(g.deadtime, 321);
    EXPECT_EQ(g.lives, 2 - c.livesLost);
    EXPECT_EQ(g.liveslost, c.livesCounted);
    EXPECT_EQ(g.spawnripplelist.count() > ripples, c.ripples);
    EXPECT_EQ(g.explosionlist.count() > explosions, c.explosion);
}

// The trap costs a life except in practice mode, where the loss is still counted. Enemy contact on
// the tutorial stage takes no life but counts one. A stage request, the puck and leaving the arena
// cost and count nothing. A lethal spark costs one.
INSTANTIATE_TEST_SUITE_P(
    ByCause, WaveLossCauses,
    ::testing::Values(LossCase{"trap", ShipLossCause::Trap, 0, 0, 1, 1, false, false},
                      LossCase{"trapInAChallenge", ShipLossCause::Trap, 1, 0, 0, 1, false, false},
                      LossCase{"enemy", ShipLossCause::EnemyContact, 0, 0, 1, 1, true, false},
                      LossCase{"enemyOnTheTutorialStage", ShipLossCause::EnemyContact, 0, 1, 0, 1, true, false},
                      LossCase{"stageRequest", ShipLossCause::StageRequest, 0, 0, 0, 0, true, true},
                      LossCase{"puck", ShipLossCause::Puck, 0, 0, 0, 0, false, true},
                      LossCase{"outsideTheArena", ShipLossCause::OutsideArena, 0, 0, 0, 0, true, true},
                      LossCase{"lethalSpark", ShipLossCause::LethalSpark, 0, 0, 1, 1, false, true}),
    [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

// Placed 640 from the arena's middle at (800, −600), beyond the radius of 630. After 179 ticks
// outside, the ship is still in play; the 180th loses it without a life. The exit is hidden while
// it dies and returns at the respawn with the two unlocked exits kept.
TEST(WaveShipLoss, AShip180TicksOutsideRadius630IsLostWithoutALifeAndTheHiddenExitReturnsAtTheRespawn) {
    HeadlessSession s(2, 0);
    s.tickUntilWave();
    newgame& g = s.game();
    TestStage& stage = s.stage();
    stage.exitent = CreateCube();
    g.showWarpPoints = 1;
    exitsunlocked = 2;
    const int lives = g.lives;
    PositionEntity(g.p1->entity, 800 + 640, -600, 0);
    for (int i = 0; i < 179; ++i) ASSERT_TRUE(s.tick());
    EXPECT_EQ(g.playerdying, 0);
    EXPECT_EQ(g.outsideexittime, 179);
    ASSERT_TRUE(s.tick());
    EXPECT_EQ(g.playerdying, 1);
    EXPECT_EQ(g.diedoutsideexit, 1);
    EXPECT_EQ(g.lives, lives);
    EXPECT_EQ(g.liveslost, 0);
    EXPECT_TRUE(stage.exitent->Hidden() == 1);
    while (g.playerdying == 1) ASSERT_TRUE(s.tick());
    EXPECT_FALSE(stage.exitent->Hidden() == 1);
    EXPECT_EQ(exitsunlocked, 2);
    EXPECT_EQ(g.lives, lives);
}

// At 620 from the middle, within the radius, the outside count never starts, even over 300 ticks
// with the exits showing.
TEST(WaveShipLoss, AShipJustInsideRadius630StaysInTheGame) {
    HeadlessSession s(2, 0);
    s.tickUntilWave();
    newgame& g = s.game();
    s.stage().exitent = CreateCube();
    g.showWarpPoints = 1;
    PositionEntity(g.p1->entity, 800 + 620, -600, 0);
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(s.tick());
    EXPECT_EQ(g.playerdying, 0);
    EXPECT_EQ(g.outsideexittime, 0);
}

// --- A focus loss while the ship explodes -------------------------------------------------

enum class Resume { MenuResume, PauseKey };

// Runs once with the menu's resume key and once with the pause key.
class WaveFocusLoss : public ::testing::TestWithParam<Resume> {};

// Ten ticks after the loss the death timer is at 11, since the loss tick itself counts 1. One
// suspended tick pauses the game, and the timer stays at 11 while paused; the chosen key resumes
// it after one tick, and the death sequence then runs to its end.
TEST_P(WaveFocusLoss, WhileTheShipExplodesPausesAndTheGamePlaysOnAfterResuming) {
    HeadlessSession s(2, 0);
    s.tickUntilWave();
    newgame& g = s.game();
    loseShipToTrap(s);
    s.tick(10);
    ASSERT_EQ(g.deathtimer, 11);

    platform::setAppSuspended(true);
    s.tick();
    platform::setAppSuspended(false);
    s.tick(5);
    EXPECT_EQ(gamePaused, 1);
    EXPECT_EQ(g.deathtimer, 11);

    hitKey(s, GetParam() == Resume::MenuResume ? platform::vk::kReturn : platform::vk::kEscape);
    s.tick();
    EXPECT_EQ(gamePaused, 0);
    for (int i = 0; i < 200 && g.playerdying == 1; ++i) s.tick();
    EXPECT_EQ(g.playerdying, 0);
    EXPECT_EQ(g.deathtimer, 0);
}

INSTANTIATE_TEST_SUITE_P(ByWayOut, WaveFocusLoss, ::testing::Values(Resume::MenuResume, Resume::PauseKey));

}  // namespace
