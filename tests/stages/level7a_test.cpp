// level7a: the wave's schedule (jets every 8 up to 1199, none at 1200, red ones every 6 from
// 1201; the dropper formations and the pulser), the pulser withdrawn at 2400 without a kill, the
// judgement with 800 and 1000 and the fast jets of the bonus run, the bullet border's four
// sides, the challenge's formations, auto-kill and kill count, and setting up and freeing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/homing_craft.h"
#include "enemies/pulsers.h"
#include "enemies/square_dropper.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/level7a.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"
#include "spawn_markers.h"

namespace {

using testsupport::Point;

// Fixture for one level7a stage, with the meshes it loads and a wave probe on it.
class Level7a : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        // The kill-count test writes this challenge record, so it is cleared after each test.
        levelProfiles[6][0].misc = 0;
    }
    static std::string classOf(const enemyspawnpoint& m) { return m.enemy->className(); }
    // Counts the markers of one tick by enemy class, e.g. {jet9a: 1, squaredropper: 4} at 1800.
    std::map<std::string, int> countByClass(const std::vector<std::shared_ptr<enemyspawnpoint>>& markers) {
        std::map<std::string, int> n;
        for (const auto& m : markers) ++n[classOf(*m)];
        return n;
    }

    testsupport::TemplateModels templates{&newborder9amesh, &bordermesh, &newdropcubemesh, &bordermeshes[2]};
    level7a stage;
    testsupport::WaveProbe wave{stage};
};

TEST_F(Level7a, EveryCallStoresTheParametersAndLeavesTheEnemyFactor) {
    // The stage stores its parameters on every call but leaves levelEnemyFactor as it found it,
    // here 7.
    levelEnemyFactor = 7;
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "smiley!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(midwavetime, 1200);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 800);
    EXPECT_EQ(exit3combo, 1000);
    EXPECT_EQ(stage.medaltarget, 1300);
    EXPECT_FLOAT_EQ(camspeed, 0.1f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 7) << "not the stage's to set";
    EXPECT_TRUE(wave.spawns.empty());
}

// Every tick of the wave: what comes, where, with which warning.
TEST_F(Level7a, JetsComeEvery8To1199NoneAt1200AndRedOnesEvery6From1201) {
    const std::set<float> jetX = {490, 1100};
    const std::set<float> jetY = {475, 603, 731, 859};
    std::map<std::string, int> total;
    std::set<Point> droppersAt1800;
    for (int t = 1; t <= 2399; ++t) {
        const auto added = wave.markersAt(t, 0);
        std::map<std::string, int> expected;
        // Jets come on multiples of 8 up to 1199 and of 6 from 1201, so 1200, a multiple of both,
        // gets none.
        if ((t <= 1199 && t % 8 == 0) || (t >= 1201 && t % 6 == 0)) expected["jet9a"] = 1;
        if (t == 600 || t == 1200 || t == 1800) expected["squaredropper"] = 4;
        if (t == 1200) expected["pulser"] = 1;
        ASSERT_EQ(countByClass(added), expected) << "tick " << t;
        for (const auto& m : added) {
            // Every marker of this wave warns for 120 ticks with size2 1.
            EXPECT_EQ(m->length, 120);
            EXPECT_EQ(m->size2, 1);
            ++total[classOf(*m)];
            if (auto jet = std::dynamic_pointer_cast<jet9a>(m->enemy)) {
                EXPECT_TRUE(jetX.contains(jet->x) && jetY.contains(jet->y)) << t;
                // Jets after 1200 are red (col 1) and faster, 1.7 against 1.5.
                EXPECT_EQ(jet->col, t > 1200 ? 1 : 0) << t;
                EXPECT_FLOAT_EQ(jet->speed, t > 1200 ? 1.7f : 1.5f) << t;
            }
            if (auto d = std::dynamic_pointer_cast<squaredropper>(m->enemy)) {
                EXPECT_FLOAT_EQ(d->firerate, 4);
                // The droppers of 600 and 1200 start at y 390 and run 469 straight on at angle 0;
                // those of 1800 are gathered for the check below.
                if (t < 1800) {
                    EXPECT_FLOAT_EQ(d->y, 390);
                    EXPECT_FLOAT_EQ(d->distance, 469);
                    EXPECT_FLOAT_EQ(d->Angle, 0);
                } else {
                    droppersAt1800.insert({d->x, d->y});
                }
            }
            if (auto p = std::dynamic_pointer_cast<pulser>(m->enemy)) {
                EXPECT_FLOAT_EQ(p->x, 793);
                EXPECT_FLOAT_EQ(p->y, 350);
                EXPECT_FLOAT_EQ(p->firerate, 180);
            }
        }
    }
    // Jets at 8..1192 make 149 and at 1206..2394 make 199; three dropper groups of 4 make 12.
    EXPECT_EQ(total["jet9a"], 149 + 199);
    EXPECT_EQ(total["squaredropper"], 12);
    EXPECT_EQ(droppersAt1800, (std::set<Point>{{425, 880}, {1165, 880}, {425, 325}, {793, 325}}));
    EXPECT_TRUE(wave.enemies.empty()) << "every enemy comes behind a marker";
}

// Every dropper's run, (start x, start y, distance, angle), by the tick and version that sends it:
// the four runs down from the top, the mouth's runs, and the challenge's columns and rows.
TEST_F(Level7a, EachDropperFliesItsRunFromItsStart) {
    using Run = std::tuple<float, float, float, float>;
    // Columns: five rows of y, a dropper at x 460 flying at 90 and one at 1140 flying at 270, each
    // 350 long; rows: three at the top flying at 0 and three at the bottom flying at 180, each 469
    // long.
    std::multiset<Run> columns, rows;
    for (const float y : {360.0f, 476.0f, 582.0f, 691.0f, 800.0f}) {
        columns.insert({460, y, 350, 90});
        columns.insert({1140, y, 350, 270});
    }
    for (const float x : {460.0f, 730.0f, 996.0f}) rows.insert({x, 360, 469, 0});
    for (const float x : {596.0f, 860.0f, 1140.0f}) rows.insert({x, 840, 469, 180});
    const std::multiset<Run> down = {{525, 390, 469, 0}, {663, 390, 469, 0}, {935, 390, 469, 0}, {1075, 390, 469, 0}};
    struct Case {
        int practicemode, t;
        std::multiset<Run> runs;
    };
    const Case cases[] = {
        {0, 600, down},
        {0, 1200, down},
        {0, 1800, {{425, 880, 550, 180}, {1165, 880, 550, 180}, {425, 325, 737, 90}, {793, 325, 50, 0}}},
        {1, 5, columns},
        {1, 240, rows},
        {1, 560, columns},
        {1, 1260, rows},
    };
    // The same probe is used for both modes; each case sets the mode and takes only the droppers
    // from that tick's markers.
    for (const Case& c : cases) {
        stage.practicemode = c.practicemode;
        std::multiset<Run> got;
        for (const auto& m : wave.markersAt(c.t, 0)) {
            if (auto d = std::dynamic_pointer_cast<squaredropper>(m->enemy)) {
                // A dropper always starts at its marker's point.
                EXPECT_FLOAT_EQ(d->x, m->x);
                EXPECT_FLOAT_EQ(d->y, m->y);
                EXPECT_FLOAT_EQ(d->firerate, 4);
                got.insert({d->x, d->y, d->distance, d->Angle});
            }
        }
        EXPECT_EQ(got, c.runs) << "version " << c.practicemode << ", tick " << c.t;
    }
}

TEST_F(Level7a, AtTheDeadlineThePulserIsWithdrawnWithoutAKill) {
    auto p = pulser::Create(793, 350, "", 469, 0, 180);
    auto jet = jet9a::Create(490, 475, "", 1.5f, 0, 60);
    auto square = dropsquare::Create(500, 500, "", 0, 0, 0);
    wave.enemies.addLast(p);
    wave.enemies.addLast(jet);
    wave.enemies.addLast(square);
    // At 2399 nothing is taken; at 2400 only the pulser leaves the list, without autokill.
    wave.call(2399, 0);
    EXPECT_EQ(wave.enemies.count(), 3u);
    wave.call(2400, 1000);
    EXPECT_FALSE(wave.enemies.contains(p));
    EXPECT_TRUE(wave.enemies.contains(jet));
    EXPECT_TRUE(wave.enemies.contains(square));
    EXPECT_EQ(p->autokill, 0) << "simply taken away";
    // Meeting the target at 2400 unlocked the exits, so they are locked again here.
    exitsunlocked = 0;
}

TEST_F(Level7a, TheTargetsAre800And1000AndAMetTargetBringsJetsEvery2TicksUntil3000) {
    // The shared judgement helper checks the 800 and 1000 targets at the deadline.
    testsupport::expectExitJudgement<level7a>({.exit2 = 800, .exit3 = 1000});
    exitsunlocked = 2;
    wave.spawns.clear();
    for (int t = 2401; t <= 2999; ++t) {
        const auto added = wave.markersAt(t, 0);
        // With exits unlocked, jets at speed 2.5 come on even ticks 2402..2998, 299 in all.
        ASSERT_EQ(added.size(), t % 2 == 0 ? 1u : 0u) << t;
        for (const auto& m : added) {
            ASSERT_EQ(classOf(*m), "jet9a");
            EXPECT_FLOAT_EQ(m->enemy->speed, 2.5f);
        }
    }
    EXPECT_EQ(wave.spawns.count(), 299u);
    EXPECT_EQ(wave.call(3000, 0), 1);
    exitsunlocked = 0;
}

// Only a circle of radius 3 touching a side removes a bullet: one wholly outside stays.
TEST_F(Level7a, TheBulletBorderTestsOnlyTheFourSides) {
    struct Case {
        float x, y;
        int keeps;
    };
    // The sides stand at x 400 and 1200 and at y -300 and -900; a bullet within 3 of one is
    // removed: 397.5 and 402 go, while 396.9 and 403.1, 3.1 away, stay, as do 300 and -1000, which
    // lie well outside.
    for (const Case& c : {Case{800, -600, 1}, Case{402, -600, 0}, Case{397.5f, -600, 0}, Case{396.9f, -600, 1},
                          Case{300, -600, 1}, Case{1202.5f, -600, 0}, Case{1300, -600, 1}, Case{800, -302, 0},
                          Case{800, -902.5f, 0}, Case{800, -1000, 1}, Case{800, 600, 1}, Case{403.1f, -600, 1}}) {
        EXPECT_EQ(stage.checkbordercollisions(c.x, c.y), c.keeps) << c.x << "," << c.y;
    }
}

TEST_F(Level7a, TheChallengesFormationsComeAtTheirTicks) {
    stage.practicemode = 1;
    std::map<int, std::map<std::string, int>> byTick;
    std::vector<Point> lines;
    for (int t = 1; t <= 2400; ++t) {
        const auto added = wave.markersAt(t, 0);
        if (!added.empty()) byTick[t] = countByClass(added);
        for (const auto& m : added) {
            if (auto p = std::dynamic_pointer_cast<pulser2>(m->enemy)) {
                EXPECT_FLOAT_EQ(p->firerate, 90);
                // The lines of 1360 and 1860 are five pulser2 each; their points are kept in order
                // to check that the two lines stand at x 460 and x 1140.
                if (t == 1360 || t == 1860) lines.push_back({p->x, p->y});
            }
        }
    }
    using Count = std::map<std::string, int>;
    const Count columns{{"squaredropper", 10}};
    const Count rows{{"squaredropper", 6}};
    const Count one{{"pulser2", 1}};
    const Count oneAndColumns{{"pulser2", 1}, {"squaredropper", 10}};
    const Count line{{"pulser2", 5}};
    const std::map<int, Count> expected = {
        {5, columns},    {240, rows},  {360, one},   {460, one},   {560, oneAndColumns}, {660, one},
        {860, one},      {960, one},   {1060, oneAndColumns},     {1160, one},          {1260, rows},
        {1360, line},    {1760, columns}, {1860, line}, {1960, rows}};
    EXPECT_EQ(byTick, expected);
    const std::vector<Point> expectedLines = {{460, 360},  {460, 476},  {460, 582},  {460, 691},  {460, 800},
                                              {1140, 360}, {1140, 476}, {1140, 582}, {1140, 691}, {1140, 800}};
    EXPECT_EQ(lines, expectedLines);
}

TEST_F(Level7a, TheChallengeAutoKillsEverythingFrom2401AndTheWaveEnds) {
    stage.practicemode = 1;
    auto d = squaredropper::Create(460, 360, "", 350, 90, 4);
    auto s = dropsquare::Create(500, 500, "", 0, 0, 0);
    wave.enemies.addLast(d);
    wave.enemies.addLast(s);
    // At 2400 the challenge still runs; at 2401 it ends, and every enemy gets autokill 1 with
    // autokilltime 1.
    EXPECT_EQ(wave.call(2400, 0), 0);
    EXPECT_EQ(d->autokill, 0);
    EXPECT_EQ(wave.call(2401, 0), 1);
    for (const auto& e : {std::static_pointer_cast<enemybase>(d), std::static_pointer_cast<enemybase>(s)}) {
        EXPECT_EQ(e->autokill, 1);
        EXPECT_EQ(e->autokilltime, 1);
    }
}

// The count the HUD last drew decides: 999 do not meet the goal, 1000 do; the record keeps the
// most kills.
TEST_F(Level7a, TheKillCounterIsWrittenByTheHudAnd1000KillsMeetTheGoal) {
    stage.practicemode = 1;
    TextList texts;
    levelProfiles[6][0].misc = 0;
    // The count passed to newaddtext (999 here) becomes enemieskilled and the HUD lines; the goal
    // is judged from it.
    stage.newaddtext(texts, 100, 0, 60, 0, 50, 7, 0, 3, 1, 999, 0);
    EXPECT_EQ(stage.enemieskilled, 999);
    EXPECT_EQ(stage.hudextraline1, "enemies killed: ");
    EXPECT_EQ(stage.hudextraline2, "999/1000");
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), 0);
    // 999 misses the goal but is still a new record over 0, so it is stored and flagged.
    EXPECT_EQ(levelProfiles[6][0].misc, 999);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    stage.gotnewchallengescore = 0;
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), 0) << "the same count is no new record";
    EXPECT_EQ(stage.gotnewchallengescore, 0);
    stage.newaddtext(texts, 100, 0, 60, 0, 50, 7, 0, 3, 1, 1000, 0);
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), 1);
    EXPECT_EQ(levelProfiles[6][0].misc, 1000);

    level7a normal;
    // In the normal stage newaddtext keeps no count and writes no HUD line.
    normal.newaddtext(texts, 100, 0, 60, 0, 50, 7, 0, 3, 1, 5000, 0);
    EXPECT_TRUE(normal.hudextraline1.empty());
    EXPECT_EQ(normal.enemieskilled, 0);
    EXPECT_EQ(normal.getchallenge(0, 0, 0, 0, 0), 0);
    EXPECT_EQ(normal.getbonus(), 2) << "every pod is the chain-shots pick-up";
}

// Setting up and freeing leaves the engine's entity count where it was, in both modes, with and
// without the backdrop, through the exit phase; a second Free is harmless.
TEST_F(Level7a, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    for (const int practicemode : {0, 1}) {
        for (const int setting : {0, 1}) {
            backgrounds = setting;
            level7a s;
            s.practicemode = practicemode;
            const auto before = TEntity::entity_list.size();
            s.createent();
            // createent always adds 3 entities, plus 27 with the backdrop (3 + 4 + 20).
            EXPECT_EQ(TEntity::entity_list.size(), before + 3 + (setting == 1 ? 3 + 4 + 20 : 0));
            // The challenge starts the ship lower and the camera 100 further off than the normal
            // stage, and it allows no bonus.
            EXPECT_FLOAT_EQ(s.p1starty, practicemode == 1 ? -800 : -700);
            EXPECT_FLOAT_EQ(s.camyoffset, practicemode == 1 ? 180 : 80);
            EXPECT_EQ(s.practiceallowbonus, practicemode == 1 ? 0 : 1);
            for (int t = 0; t < 5; ++t) {
                s.backgrounds(0, 0, 0);
                s.Update(nullptr, t, 0, 0);
            }
            for (int t = 0; t < 60; ++t) s.Update(nullptr, 2500, 0, 1);  // the exits come
            EXPECT_EQ(s.bordershidden, 1);
            if (setting == 1) {
                // Once the border is hidden, the backdrop's cubes hide with it while the third sky
                // sphere stays.
                EXPECT_EQ(s.cubes[1][9]->Hidden(), 1) << "the cubes go with the border";
                EXPECT_EQ(s.skysphere3->Hidden(), 0);
            }
            s.Free();
            EXPECT_EQ(TEntity::entity_list.size(), before) << practicemode << "/" << setting;
            // A second Free must remove nothing more.
            s.Free();
            EXPECT_EQ(TEntity::entity_list.size(), before);
        }
    }
}

}  // namespace

namespace {

// The real stage in a session: the pulser of 1200 is gone at 2400 without score or combo.
TEST(Level7aSession, ThePulserIsGoneAt2400WithoutScore) {
    // Stage 7, variant 0, runs the real level7a with three lives.
    auto s = testsupport::HeadlessSession::withRealStages(7, 0, BLORPTIDE_BUILD_DIR "/res", 3);
    newgame& g = s->game();
    ASSERT_STREQ(g.currentStage()->className(), "level7a");
    s->tickUntilWave();
    auto hasPulser = [&g] {
        for (const auto& e : g.enemylist)
            if (e->ispulser == 1) return true;
        return false;
    };
    // The loop is capped at 30000 ticks; lives are held at 3 and every enemy but the pulser is
    // freed and removed each tick, so the wave can reach 2399.
    for (int t = 0; t < 30000 && g.gametimer < 2399; ++t) {
        g.lives = 3;
        // Nothing reaches the ship: the jets and squares are taken away as they come.
        for (const auto& e : g.enemylist) {
            if (e->ispulser == 1) continue;
            e->Free();
            g.enemylist.remove(e);
        }
        ASSERT_TRUE(s->tick());
    }
    ASSERT_EQ(g.gametimer, 2399);
    // The pulser's marker appears at 1200 and warns for 120 ticks, so the pulser enters at 1320.
    ASSERT_TRUE(hasPulser()) << "it came at 1320 and nothing destroyed it";
    const auto score = g.score;
    const int combo = g.combo;
    const auto explosions = g.explosionlist.count();
    s->tick();
    EXPECT_EQ(g.gametimer, 2400);
    EXPECT_FALSE(hasPulser());
    EXPECT_EQ(g.score, score);
    // The combo may fall but not rise, and no explosion is added, so the withdrawal is not a kill.
    EXPECT_LE(g.combo, combo);
    EXPECT_LE(g.explosionlist.count(), explosions) << "no explosion";
}

}  // namespace
