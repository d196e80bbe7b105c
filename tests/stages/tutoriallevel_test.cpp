// The tutorial stage: its script's parameters, the pages held until dismissed, the steps'
// ends, the combo judgement of step 5 and the closing page's count of exits, the bullet
// circle; and two short runs in a session through the stage table (a page never dismissed
// holds every enemy back; a death in step 2 shows page 2 again).
#include <gtest/gtest.h>

#include <string>

#include "app/images.h"
#include "app/settings.h"
#include "headless_session.h"
#include "panel_fixture.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "stage_templates.h"
#include "stages/stage_params.h"
#include "stages/tutoriallevel.h"

namespace {

class Tutorial : public testsupport::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        resetStageParams();
        backgrounds = 0;  // no backdrop: the test world has no rock template
        // createent builds the six pages the tests read, so it runs only after backgrounds is
        // cleared above.
        stage.createent();
    }
    void TearDown() override {
        // Free releases what createent made before the parameter globals are reset again, so
        // nothing a test stored reaches the next one.
        stage.Free();
        resetStageParams();
        PanelTest::TearDown();
    }
    // One scripted tick with canmove 1 and a positive gametimer, so the script's guard lets it
    // run; each call moves the step clock phasetimer on by one (from 300, sixty calls reach the
    // spawn at 360), and the result is 1 only on the call where the script ends.
    int getData(int combo = 0) {
        return stage.GetData(1, 100, spawns, enemies, texts_, combo, glbullets);
    }
    // Counts the texts the judgement posts for a missed target, matching the message character for
    // character.
    int missedTexts() {
        int n = 0;
        for (const std::shared_ptr<cText>& t : texts_) n += t->message == "- TARGET MISSED :( -" ? 1 : 0;
        return n;
    }
    // Step 5 with its page dismissed, one tick before the judgement.
    void atJudgement() {
        stage.phase = 5;
        stage.donecontinueclick = 1;
        // 2999 so that the next getData call is step tick 3000, the tick on which the combo is
        // judged.
        stage.phasetimer = 2999;
    }
    // Declared before stage, so the templates are built before the stage and destroyed after it.
    testsupport::StageTemplates world;
    tutoriallevel stage;
    SpawnList spawns;
    EnemyList enemies;
    TextList texts_;
    GlBulletList glbullets;
};

// Canmove 0 with gametimer -1 is the set-up call: it returns 0 and stores the parameters, but the
// step clock stays at 0.
TEST_F(Tutorial, EveryCallStoresTheParametersAndStartsAtStepOneWithEveryPageOffScreen) {
    EXPECT_EQ(stage.GetData(0, -1, spawns, enemies, texts_, 0, glbullets), 0);
    EXPECT_EQ(leveltitle, "how to!");
    EXPECT_EQ(exitchecktime, 7400);
    EXPECT_EQ(bonusendtime, 8000);
    EXPECT_EQ(exit2combo, 50);
    EXPECT_EQ(exit3combo, 100);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 2.0f);
    EXPECT_FLOAT_EQ(camspeed, 0.05f);
    EXPECT_EQ(stage.phasetimer, 0) << "the set-up call does not count";
    EXPECT_EQ(stage.phase, 1);
    EXPECT_EQ(stage.tut_disableCRA, 1);
    EXPECT_EQ(stage.istutorialstage, 1);
    EXPECT_EQ(stage.allowcountdown, 0);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(stage.page(k)->Hidden, 1) << k;
        EXPECT_EQ(stage.page(k)->paneltargetx, 1200) << k;
    }
}

// Mouse input only. Over 400 ticks page 1 appears at step tick 10 and the clock stops at the
// page's hold until the click, so nothing spawns.
TEST_F(Tutorial, APageWaitsForItsClickAndHoldsTheStep) {
    usejoy = 0;
    keysonly = 0;
    for (int t = 0; t < 400; ++t) {
        stage.Update(nullptr, t, 0, 0);
        getData();
    }
    EXPECT_EQ(stage.panel1->Hidden, 0) << "shown at step tick 10";
    EXPECT_EQ(stage.panel1->drawcontinueimage, 1);
    EXPECT_EQ(stage.phasetimer, 301) << "held at 300";
    EXPECT_TRUE(spawns.empty());
    platform::pressMouseButton(1);
    platform::releaseMouseButton(1);
    stage.Update(nullptr, 0, 0, 0);
    EXPECT_EQ(stage.donecontinueclick, 1);
    EXPECT_EQ(stage.tut_disableCRA, 0) << "a click frees the close range attack";
    EXPECT_EQ(stage.panel1->drawcontinueimage, 0);
    EXPECT_EQ(stage.phasetimer, 300);
    for (int t = 0; t < 60; ++t) getData();
    EXPECT_EQ(spawns.count(), 1u) << "the first sweep grunt at step tick 360";
}

// With keysonly set, Return dismisses a page; a Return pressed about 20 ticks into the page is
// swallowed and not remembered, so only the later press counts.
TEST_F(Tutorial, InputInTheFirstTicksOfAPageIsConsumedWithoutDismissing) {
    usejoy = 0;
    keysonly = 1;
    for (int t = 0; t < 20; ++t) {
        stage.Update(nullptr, t, 0, 0);
        getData();
    }
    platform::pressKey(13);
    platform::releaseKey(13);
    stage.Update(nullptr, 0, 0, 0);
    EXPECT_EQ(stage.donecontinueclick, 0);
    for (int t = 0; t < 20; ++t) {
        stage.Update(nullptr, t, 0, 0);
        getData();
    }
    EXPECT_EQ(stage.donecontinueclick, 0) << "the early Return was used up";
    platform::pressKey(13);
    platform::releaseKey(13);
    stage.Update(nullptr, 0, 0, 0);
    EXPECT_EQ(stage.donecontinueclick, 1);
    EXPECT_EQ(stage.tut_disableCRA, 1) << "only the mouse click clears it";
}

// Step 3 past its end with its page dismissed becomes step 4 on the next call, clearing the clock,
// the click flag and page 3. In step 4, call 839 → 840 fires the 36-bullet ring, and the step ends
// only on the call after the enemy list is empty.
TEST_F(Tutorial, StepThreeEndsOnceItsPageIsDismissedAndStepFourWaitsForTheLastBullet) {
    stage.phase = 3;
    stage.donecontinueclick = 1;
    stage.phasetimer = 850;
    getData();
    EXPECT_EQ(stage.phase, 4);
    EXPECT_EQ(stage.phasetimer, 0);
    EXPECT_EQ(stage.donecontinueclick, 0);
    EXPECT_EQ(stage.panel3->Hidden, 1);

    stage.donecontinueclick = 1;
    stage.phasetimer = 839;
    getData();
    ASSERT_EQ(enemies.count(), 36u) << "a ring of 36 bullets at step tick 840";
    stage.phasetimer = 1600;
    getData();
    EXPECT_EQ(stage.phase, 4) << "bullets still flying";
    enemies.clear();
    getData();
    EXPECT_EQ(stage.phase, 5);
}

// One row of the step 5 judgement: the combo at tick 3000 and what it should leave behind, down to
// the text page 6 draws.
struct JudgementCase {
    int combo;
    int exitsunlocked;  // extra exits counted
    int missed;         // times "- TARGET MISSED :( -" appears
    const char* lastPage;
};

class TutorialJudgement : public Tutorial, public ::testing::WithParamInterface<JudgementCase> {};

TEST_P(TutorialJudgement, ComboAtStepTick3000) {
    const JudgementCase c = GetParam();
    atJudgement();
    int ended = 0;
    // Call 0 is the judgement tick; the loop stops as soon as the phase leaves 5 and is capped at
    // 700 calls.
    for (int call = 0; call < 700 && stage.phase == 5; ++call) {
        ended += getData(c.combo);
        if (call == 0) {
            EXPECT_EQ(exitsunlocked, c.exitsunlocked) << "judged at 3000";
        }
    }
    EXPECT_EQ(ended, 1) << "the script reports its end once";
    EXPECT_EQ(stage.phase, 6);
    EXPECT_EQ(exitsunlocked, c.exitsunlocked);
    EXPECT_EQ(stage.openexit2, 1) << "every exit of the tutorial opens";
    EXPECT_EQ(stage.openexit3, 1);
    EXPECT_EQ(missedTexts(), c.missed);
    EXPECT_EQ(stage.panel5->Hidden, 1);

    // Page 6 is reset and the recorder cleared, so the draw's text record holds only what page 6
    // shows now.
    stage.panel6->Reset();
    recorder.clear();
    stage.panel6->draw();
    EXPECT_TRUE(textRecord(c.lastPage) != nullptr) << c.lastPage;
}

// With exit2combo 50 and exit3combo 100: 49 opens nothing and shows the missed text, 50 opens exit
// 2, and 100 opens both extra exits.
INSTANTIATE_TEST_SUITE_P(Combos, TutorialJudgement,
                         ::testing::Values(JudgementCase{49, 0, 1, "you opened 1 exits!"},
                                           JudgementCase{50, 1, 0, "you opened 2 exits!"},
                                           JudgementCase{100, 2, 0, "you opened 3 exits!"}),
                         [](const ::testing::TestParamInfo<JudgementCase>& info) {
                             return "combo" + std::to_string(info.param.combo);
                         });

// A combo of 60 at tick 3000 opens exit 2 (50 ≤ 60 < 100). After that, combo 0 ends nothing, and
// the script returns 1 only on the call that reaches step tick 3600.
TEST_F(Tutorial, AnEarnedExitRunsTheFrenzyUntilStepTick3600) {
    atJudgement();
    getData(60);
    ASSERT_EQ(exitsunlocked, 1);
    EXPECT_EQ(getData(0), 0) << "a combo lost in the frenzy changes nothing";
    while (stage.phasetimer < 3599) EXPECT_EQ(getData(0), 0);
    EXPECT_EQ(getData(0), 1);
    EXPECT_EQ(stage.phase, 6);
}

// resettime(500, 1000) gives 800 in each row. Steps 2 and 4 restart from 0 with their page waiting
// again; step 5 rewinds 3300 to 2900, leaves 1000 as it is, and keeps its click.
TEST_F(Tutorial, ADeathRestartsTheStep) {
    struct Case {
        int phase, phasetimer, expectedTimer, expectedClick;
    };
    for (const Case& c : {Case{2, 1200, 0, 0}, Case{4, 900, 0, 0}, Case{5, 3300, 2900, 1}, Case{5, 1000, 1000, 1}}) {
        stage.phase = c.phase;
        stage.phasetimer = c.phasetimer;
        stage.donecontinueclick = 1;
        EXPECT_EQ(stage.resettime(500, 1000), 800) << "the base rewind";
        EXPECT_EQ(stage.phasetimer, c.expectedTimer) << c.phase;
        EXPECT_EQ(stage.donecontinueclick, c.expectedClick) << c.phase;
    }
}

// The ring's centre is arena (800, 600), which is world (800, -600). x = 1199 is inside and 1200
// is out, so the edge lies 400 from the centre and is strict; world y +600 is outside.
TEST_F(Tutorial, EnemyBulletsLiveStrictlyInsideTheRing) {
    EXPECT_EQ(stage.checkbordercollisions(800, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1199, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1200, -600), 0);
    EXPECT_EQ(stage.checkbordercollisions(800, 600), 0) << "world y is the negated arena y";
    EXPECT_EQ(stage.boostpowerradius(), 0);
}

// ---- In a session ------------------------------------------------------------------------------

class TutorialSession : public ::testing::Test {
protected:
    // Mouse input, then a headless session that runs the real stages on the build's res folder.
    void start() {
        usejoy = 0;
        keysonly = 0;
        s = testsupport::HeadlessSession::withRealStages(16, 0, BLORPTIDE_BUILD_DIR "/res", 3);
    }
    // The cast holds only while the current stage is the tutorial.
    tutoriallevel& stage() { return static_cast<tutoriallevel&>(*s->game().currentStage()); }
    std::unique_ptr<testsupport::HeadlessSession> s;
};

// 3000 ticks without a click leave the game in step 1, with page 1 shown and neither enemies nor
// spawn markers.
TEST_F(TutorialSession, NoEnemyComesWhileTheFirstPageWaits) {
    start();
    s->tick(3000);
    EXPECT_EQ(stage().phase, 1);
    EXPECT_EQ(stage().donecontinueclick, 0);
    EXPECT_EQ(stage().panel1->Hidden, 0);
    EXPECT_TRUE(s->game().enemylist.empty());
    EXPECT_TRUE(s->game().spawnpointlist.empty());
}

// The test forces step 2 at tick 900 with page 2 dismissed and reset, then kills the player. It
// ticks until the clock is at least 10 and page 2 waits undismissed with its continue image, or
// until 600 ticks have passed.
TEST_F(TutorialSession, ADeathInStepTwoShowsPageTwoAgain) {
    start();
    s->tickUntilWave();
    tutoriallevel& st = stage();
    st.phase = 2;
    st.phasetimer = 900;
    st.donecontinueclick = 1;
    st.panel2->Reset();
    st.panel2->reset2();
    const int lives = s->game().lives;
    st.practicekillplayer = 1;
    for (int t = 0; t < 600 && !(st.phasetimer >= 10 && st.donecontinueclick == 0 && st.panel2->drawcontinueimage == 1);
         ++t)
        s->tick();
    EXPECT_EQ(st.phase, 2);
    EXPECT_EQ(st.donecontinueclick, 0);
    EXPECT_EQ(st.panel2->Hidden, 0);
    EXPECT_EQ(st.panel2->drawcontinueimage, 1) << "page 2 in the middle again, waiting";
    EXPECT_EQ(s->game().lives, lives) << "the tutorial costs no life";
}

}  // namespace
