// The timed-challenge clock: the kill request lands on exactly one tick after the challenge ran
// out, a cleared clock stays quiet; the HUD countdown truncates toward zero and adds the large
// "Timeout" text only at 0; the timed record keeps the lower time (seconds, then ticks).
#include <gtest/gtest.h>

#include <string>

#include "app/level_profiles.h"
#include "session/effects/ctext.h"
#include "stages/challenge_timeout.h"
#include "test_stage.h"

namespace {

TEST(ChallengeTimeout, KillsTheShipOnExactlyTheDeathTickAndNotAgain) {
    for (const int deathTick : {2, 120}) {
        testsupport::TestStage stage;
        ChallengeTimeout clock;
        for (int i = 0; i < 5; ++i) clock.tick(stage, deathTick);  // not run out: nothing counts
        EXPECT_EQ(clock.timeoutcounter, 0);
        clock.startdeathcounter = 1;
        int kills = 0, killTick = 0;
        for (int i = 1; i <= deathTick + 50; ++i) {
            clock.tick(stage, deathTick);
            if (stage.practicekillplayer == 1) {
                ++kills;
                killTick = i;
            }
        }
        EXPECT_EQ(kills, 1) << deathTick;
        EXPECT_EQ(killTick, deathTick);
        stage.practicekillplayer = 1;
        clock.clear(stage);
        EXPECT_EQ(clock.timeoutcounter, 0);
        EXPECT_EQ(clock.startdeathcounter, 0);
        EXPECT_EQ(stage.practicekillplayer, 0);
    }
}

TEST(ChallengeTimeout, HudCountsWholeSecondsDownAndShowsTimeoutOnlyAtZero) {
    struct Case {
        int gametimer;
        bool showText;
        const char* line2;
        int texts;
    };
    const Case cases[] = {
        {1, true, "39", 0},     {2340, true, "1", 0},  {2341, true, "", 1},
        {2459, true, "", 1},    {2460, true, "", 0},   {2400, false, "", 0},
    };
    for (const Case& c : cases) {
        testsupport::TestStage stage;
        stage.hudextraline2 = "stale";
        TextList texts;
        timedChallengeHud(stage, texts, c.gametimer, c.showText);
        EXPECT_EQ(stage.hudextraline1, "Timeout:") << c.gametimer;
        EXPECT_EQ(stage.hudextraline2, c.line2) << c.gametimer;
        ASSERT_EQ(texts.count(), static_cast<std::size_t>(c.texts)) << c.gametimer;
        if (c.texts == 1) {
            EXPECT_EQ(texts.first()->message, "Timeout");
            EXPECT_EQ(texts.first()->moving, 0);
        }
    }
    testsupport::TestStage hidden;
    hidden.bordershidden = 1;
    TextList texts;
    timedChallengeHud(hidden, texts, 2400, true);
    EXPECT_EQ(hidden.hudextraline1, "");
    EXPECT_EQ(texts.count(), 0U);
}

TEST(ChallengeTimeout, TimedRecordKeepsFewerSecondsThenFewerTicks) {
    struct Case {
        int misc, misc2, secs, tick;
        int stored;
    };
    const Case cases[] = {
        {1000, 0, 25, 30, 1},  // the default row takes the first run
        {25, 30, 25, 29, 1},   // same seconds, fewer ticks
        {25, 30, 25, 30, 0},   // equal time
        {25, 30, 24, 59, 1},   // fewer seconds, more ticks
        {25, 30, 26, 0, 0},    // slower
    };
    for (const Case& c : cases) {
        levelprofiledata record;
        record.misc = c.misc;
        record.misc2 = c.misc2;
        int gotNew = 0;
        EXPECT_EQ(storeBetterTime(&record, c.secs, c.tick, gotNew), c.stored);
        EXPECT_EQ(gotNew, c.stored);
        EXPECT_EQ(record.misc, c.stored == 1 ? c.secs : c.misc);
        EXPECT_EQ(record.misc2, c.stored == 1 ? c.tick : c.misc2);
    }
    int gotNew = 0;
    EXPECT_EQ(storeBetterTime(nullptr, 1, 1, gotNew), 0);
    EXPECT_EQ(gotNew, 0);
}

}  // namespace

namespace {

TEST(ChallengeTimeout, TheClockReadsSecondsColonTicksWithALeadingZeroBelowTen) {
    EXPECT_EQ(challengeClockText(12, 5), "12:05");
    EXPECT_EQ(challengeClockText(0, 0), "0:00");
    EXPECT_EQ(challengeClockText(39, 10), "39:10");
    EXPECT_EQ(challengeClockText(7, 59), "7:59");
}

}  // namespace
