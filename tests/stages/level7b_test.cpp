// level7b: the orbs (hits by damage, the drift back to red, charging), the lasers (live until
// both orbs of their side are charged, killing along their boxes and drawn and sparking where
// they kill), the cannons' thingies, the wave's schedule with nothing at 1200, the judgement
// and the bonus phase, the challenge ring and record, and freeing only what each mode made.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/degree_trig.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/steering_craft.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/effects/glshrap.h"
#include "session/effects/warppoint.h"
#include "session/player.h"
#include "session/shots/bulletbase.h"
#include "stages/level7b.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "session/newgame.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"
#include "spawn_markers.h"

namespace {

using testsupport::Point;

// A 4 x 4 shot centred on an arena point, its world point there too (world y is up).
class ShotAtPoint : public bulletbase {
public:
    ShotAtPoint(float ax, float ay, float dmg) {
        damage = dmg;
        collrect = rect{ax - 2, ay - 2, 4, 4};
    }
    float getentityx() override { return collrect.x + 2; }
    float getentityy() override { return -(collrect.y + 2); }
    TEntity* getentity() override { return nullptr; }
};

class Level7b : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[6][1].misc = 0;
    }
    static std::string classOf(const enemyspawnpoint& m) { return m.enemy->className(); }
    // The ship with a 10 x 10 box centred on arena (x, y).
    void shipAt(float x, float y) {
        ship->x = x;
        ship->y = -y;
        ship->collrect = rect{x - 5, y - 5, 10, 10};
    }
    int hitTop(float damage) {
        ShotAtPoint s(800, 300, damage);
        return stage.checkshootables(s);
    }
    void charge(int level7b::*green) { stage.*green = 180; }

    testsupport::TemplateModels templates{&starbordermesh, &ringbulletmesh, &new6ccornercannonmesh, &bordermeshes[2],
                                          &new8bthingmesh, &mesh8bstar};
    level7b stage;
    testsupport::WaveProbe wave{stage};
    std::shared_ptr<player> ship = player::Create(0, 0);
};

TEST_F(Level7b, EveryCallStoresTheParametersButNotTheEnemyFactor) {
    levelEnemyFactor = 4.5f;
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Seeing Stars!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(midwavetime, 1200);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 550);
    EXPECT_EQ(exit3combo, 750);
    EXPECT_EQ(stage.medaltarget, 1700);
    EXPECT_FLOAT_EQ(camspeed, 0.5f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 4.5f) << "the factor of the stage before stays";
    EXPECT_EQ(stage.getbonus(), 0);
}

TEST_F(Level7b, HitsAddEightGreenPerPointOfDamageTruncatedAndTwentyThreeCharge) {
    struct Case {
        float x, y;  // arena point of the shot
        int level7b::*red;
        int level7b::*green;
        float level7b::*spin;
    };
    const std::vector<Case> orbs = {{800, 300, &level7b::o1r, &level7b::o1g, &level7b::ring1vel},
                                    {609, 910, &level7b::o3r, &level7b::o3g, &level7b::ring2vel},
                                    {996, 910, &level7b::o2r, &level7b::o2g, &level7b::ring3vel}};
    for (const Case& c : orbs) {
        level7b s;
        for (int i = 0; i < 22; ++i) {
            ShotAtPoint shot(c.x, c.y, 1);
            ASSERT_EQ(s.checkshootables(shot), 1);
        }
        EXPECT_EQ(s.*c.green, 176);
        EXPECT_EQ(s.*c.red, 255 - 176);
        EXPECT_FLOAT_EQ(s.*c.spin, 12);
        ShotAtPoint last(c.x, c.y, 1);
        s.checkshootables(last);
        EXPECT_EQ(s.*c.green, 184) << "23 hits charge a fresh orb";
        // The other two orbs are untouched.
        int others = 0;
        for (const Case& o : orbs)
            if (o.green != c.green) others += s.*o.green;
        EXPECT_EQ(others, 0);
    }
    struct Damage {
        float damage;
        int green;
    };
    for (const Damage d : {Damage{0.5f, 4}, Damage{4, 32}, Damage{0.1f, 0}, Damage{1.9f, 15}}) {
        level7b s;
        ShotAtPoint shot(800, 300, d.damage);
        s.checkshootables(shot);
        EXPECT_EQ(s.o1g, d.green) << d.damage;
    }
    // Capped at 255 green and 0 red; a shot beside every box is not absorbed.
    for (int i = 0; i < 10; ++i) hitTop(4);
    EXPECT_EQ(stage.o1g, 255);
    EXPECT_EQ(stage.o1r, 0);
    ShotAtPoint miss(700, 600, 1);
    EXPECT_EQ(stage.checkshootables(miss), 0);
}

TEST_F(Level7b, OrbsDriftOneStepBackToRedEveryEighthTickAndRingsSlowToOne) {
    stage.createent();
    stage.o2g = 100;
    stage.o2r = 155;
    stage.ring1vel = 12;
    for (int t = 1; t <= 16; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_EQ(stage.o2g, 98);
    EXPECT_EQ(stage.o2r, 157);
    EXPECT_EQ(stage.o1g, 0) << "not below 0";
    EXPECT_EQ(stage.o1r, 255) << "not above 255";
    EXPECT_FLOAT_EQ(stage.orb2->brush.green, 98.0f / 255);
    EXPECT_NEAR(stage.ring1vel, 10.4f, 1e-4);
    for (int t = 17; t <= 150; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_FLOAT_EQ(stage.ring1vel, 1) << "12 falls by 0.1 a tick to 1 and stays";
    stage.Free();
}

TEST_F(Level7b, ChargingTheTopAndLowerLeftOrbsSwitchesTheLeftLaserOffAndStartsTheLeftCannon) {
    stage.createent();
    const WallSegment left = level7b::laserLines()[0];
    const WallSegment right = level7b::laserLines()[1];
    auto onLine = [&](const WallSegment& l, float f) {  // arena point a fraction f along a drawn line
        shipAt(l.x1 + f * (l.x2 - l.x1), -(l.y1 + f * (l.y2 - l.y1)));
    };
    // The cannons' thingies among the markers of a wave tick (stars come every 12 ticks).
    auto thingiesAt = [&](int t) {
        std::vector<std::shared_ptr<enemyspawnpoint>> found;
        for (const auto& m : wave.markersAt(t))
            if (classOf(*m) == "thingy8b") found.push_back(m);
        return found;
    };
    stage.o3g = 180;
    stage.o1g = 179;
    onLine(left, 0.5f);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 1) << "both lasers live";
    EXPECT_TRUE(thingiesAt(10).empty());
    hitTop(1);  // 187: the left side is charged, the right not
    EXPECT_EQ(stage.checktrapcollisions(*ship), 0) << "the left laser is off";
    onLine(right, 0.5f);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 1) << "the right one still kills";
    for (int t = 11; t <= 19; ++t) EXPECT_TRUE(thingiesAt(t).empty()) << t;
    auto at20 = thingiesAt(20);
    ASSERT_EQ(at20.size(), 1u) << "the cannon fires on the next multiple of 10";
    EXPECT_EQ(classOf(*at20[0]), "thingy8b");
    EXPECT_EQ(at20[0]->length, 60);
    EXPECT_FLOAT_EQ(at20[0]->enemy->x, 457);
    EXPECT_FLOAT_EQ(at20[0]->enemy->y, 510);
    auto craft = std::dynamic_pointer_cast<thingy8b>(at20[0]->enemy);
    ASSERT_TRUE(craft);
    EXPECT_FLOAT_EQ(craft->maxspeed, 1.3f);
    EXPECT_GE(craft->direction, 5);
    EXPECT_LE(craft->direction, 45);
    EXPECT_EQ(thingiesAt(30).size(), 1u);

    // The drift takes the lower-left orb below 180 on the next eighth tick: the laser is back
    // and the cannon silent.
    stage.Update(nullptr, 32, 0, 0);
    EXPECT_EQ(stage.o3g, 179);
    onLine(left, 0.5f);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 1);
    EXPECT_TRUE(thingiesAt(40).empty());
    stage.Free();
}

// The trap keeps its 181 boxes; the lines are drawn through the boxes' centres, and the sparks
// come out of them, so what shows is what kills.
TEST_F(Level7b, TheLasersAreDrawnAndSparkWhereTheyKill) {
    const auto lines = level7b::laserLines();
    struct Side {
        float x0, slope;
        const WallSegment& line;
    };
    for (const Side& side : {Side{668, -0.344444f, lines[0]}, Side{912, 0.344444f, lines[1]}}) {
        const WallSegment& l = side.line;
        const float len = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        for (int i = 0; i <= 180; ++i) {
            const float cx = side.x0 + side.slope * static_cast<float>(i) + 1;
            const float cy = -(533 + static_cast<float>(i) + 1);  // world
            const float across = std::fabs((l.x2 - l.x1) * (l.y1 - cy) - (l.x1 - cx) * (l.y2 - l.y1)) / len;
            ASSERT_LT(across, 0.01f) << "box " << i << " of the line at " << side.x0;
            // A 2 x 2 ship box on that centre dies; one 3 units beside it does not.
            ship->collrect = rect{cx - 1, -cy - 1, 2, 2};
            ASSERT_EQ(stage.checktrapcollisions(*ship), 1) << i;
            // beside it, on the side away from the neighbouring boxes
            ship->collrect = rect{side.slope < 0 ? cx + 2.1f : cx - 4.1f, -cy - 1, 2, 2};
            ASSERT_EQ(stage.checktrapcollisions(*ship), 0) << i;
        }
        EXPECT_FLOAT_EQ(l.y1, -534);
        EXPECT_FLOAT_EQ(l.y2, -714);
    }
    // The old drawing's top ends, (681, 523) and (971, 698), are no kill points.
    shipAt(681, 523);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 0);

    GlShrapList sparks;
    FlameRingList rings;
    ExplosionList explosions;
    for (int t = 0; t < 200; ++t) stage.addeffects(sparks, rings, explosions);
    ASSERT_EQ(sparks.count(), 400u) << "two a tick, lasers live or not";
    for (const auto& s : sparks) {
        const WallSegment& l = s->oldx < 800 ? lines[0] : lines[1];
        const float len = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        const float across = std::fabs((l.x2 - l.x1) * (l.y1 - s->oldy) - (l.x1 - s->oldx) * (l.y2 - l.y1)) / len;
        EXPECT_LT(across, 0.01f);
        EXPECT_LE(s->oldy, -534);
        EXPECT_GE(s->oldy, -714);
        EXPECT_FLOAT_EQ(s->r, 255);
        EXPECT_FLOAT_EQ(s->g, 0);
    }
    stage.bordershidden = 1;
    sparks.clear();
    stage.addeffects(sparks, rings, explosions);
    EXPECT_TRUE(sparks.empty()) << "none once the border has gone";
}

// Ticks 1..2400: stars every 12 to 1199, suns every 10 from 1201, at the orbs; nothing at 1200
// and 2400.
TEST_F(Level7b, TheWaveBringsStarsThenSunsBesideTheOrbsAndNothingAt1200) {
    const std::set<Point> beside = {{800, 374}, {650, 860}, {950, 860}};
    std::map<std::string, int> spawned;
    for (int t = 1; t <= 2400; ++t) {
        std::vector<std::string> expected;
        if (t > 1200 && t < 2400 && t % 10 == 0) expected.push_back("sun8b");
        if (t < 1200 && t % 12 == 0) expected.push_back("star8b");
        const auto added = wave.markersAt(t, 0);
        ASSERT_EQ(added.size(), expected.size()) << "tick " << t;
        for (std::size_t i = 0; i < added.size(); ++i) {
            ASSERT_EQ(classOf(*added[i]), expected[i]) << t;
            ++spawned[expected[i]];
            EXPECT_TRUE(beside.contains({added[i]->enemy->x, added[i]->enemy->y})) << t;
            EXPECT_EQ(added[i]->length, 60);
            EXPECT_FLOAT_EQ(added[i]->enemy->speed, expected[i] == "sun8b" ? 1.9f : 1.1f);
        }
    }
    EXPECT_EQ(spawned["star8b"], 99);
    EXPECT_EQ(spawned["sun8b"], 119);
}

TEST_F(Level7b, TheJudgementUses550And750AndTheBonusTurnsEveryOrbGreen) {
    testsupport::expectExitJudgement<level7b>({.exit2 = 550, .exit3 = 750});
    exitsunlocked = 2;
    wave.spawns.clear();
    const std::set<Point> p5 = {{800, 374}, {650, 860}, {950, 860}, {475, 510}, {1126, 510}};
    for (int t = 2401; t < 3000; ++t) {
        ASSERT_EQ(wave.call(t, 0), 0);
        EXPECT_EQ(stage.o1g, 255);
        EXPECT_EQ(stage.o2r, 0);
        EXPECT_EQ(stage.o3g, 255);
    }
    shipAt(669, 534);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 0) << "the lasers are off";
    for (const auto& m : wave.spawns) {
        EXPECT_EQ(classOf(*m), "sun8b") << "the cannons are silent";
        EXPECT_TRUE(p5.contains({m->enemy->x, m->enemy->y}));
        EXPECT_FLOAT_EQ(m->enemy->speed, 2.3f);
    }
    EXPECT_EQ(wave.spawns.count(), 99u);  // multiples of 6 in 2401..2999
    EXPECT_EQ(wave.call(3000, 0), 1);
}

TEST_F(Level7b, TheChallengeRingSwingsFrom600To700AndLeavingItKills) {
    stage.practicemode = 1;
    EXPECT_FLOAT_EQ(stage.ringCentreY(), 600);
    stage.ringtime = 180;
    EXPECT_FLOAT_EQ(stage.ringCentreY(), 700);
    stage.ringtime = 360;
    EXPECT_FLOAT_EQ(stage.ringCentreY(), 500);

    stage.ringtime = 90;
    stage.createent();
    for (int t = 0; t < 10; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_FLOAT_EQ(stage.ringtime, 90) << "still until the camera has settled";
    stage.ready = 1;
    for (int t = 0; t < 180; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_FLOAT_EQ(stage.ringtime, 180);
    shipAt(800, 700);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 0);
    shipAt(800, 779);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 0);
    shipAt(800, 781);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 1) << "outside the ring";
    shipAt(800, 600);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 1) << "the arena centre is outside the ring now";
    shipAt(800, 621);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 0);

    stage.practicereset(wave.enemies);
    EXPECT_FLOAT_EQ(stage.ringtime, 90);
    stage.o1g = 200;
    stage.resetproperties();
    EXPECT_EQ(stage.o1g, 0);
    EXPECT_EQ(stage.o1r, 255);

    // Outside the challenge there is no ring.
    level7b normal;
    shipAt(800, 900);
    EXPECT_EQ(normal.checktrapcollisions(*ship), 0);
    stage.Free();
}

TEST_F(Level7b, TheChallengeMakesNoExitsTwoAndThreeAndIsMetByBoth) {
    stage.practicemode = 1;
    stage.createent();
    for (int t = 0; t < 40; ++t) stage.Update(nullptr, 2500, 0, 1);
    EXPECT_EQ(stage.bordershidden, 1);
    EXPECT_TRUE(stage.warp);
    EXPECT_TRUE(stage.warp2);
    EXPECT_FALSE(stage.warp3);
    EXPECT_FALSE(stage.warp4);
    EXPECT_EQ(stage.o2g, 255) << "the orbs turn green as the border goes";
    EXPECT_EQ(stage.orb1->Hidden(), 1);
    EXPECT_EQ(stage.cannon2->Hidden(), 1);
    stage.Free();

    levelProfiles[6][1].misc = 0;
    exitsunlocked = 1;
    EXPECT_EQ(stage.getchallenge(0, 1234, 0, 0, 0), 0);
    EXPECT_EQ(levelProfiles[6][1].misc, 1234);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    exitsunlocked = 2;
    stage.gotnewchallengescore = 0;
    EXPECT_EQ(stage.getchallenge(0, 1000, 750, 0, 0), 1);
    EXPECT_EQ(levelProfiles[6][1].misc, 1234) << "kept only when better";
    EXPECT_EQ(stage.gotnewchallengescore, 0);

    level7b normal;
    EXPECT_EQ(normal.getchallenge(0, 99999, 0, 0, 0), 0);
    EXPECT_EQ(levelProfiles[6][1].misc, 1234) << "no record outside the challenge";

    // The normal stage makes all four exits.
    level7b n;
    n.createent();
    for (int t = 0; t < 40; ++t) n.Update(nullptr, 2500, 0, 1);
    EXPECT_TRUE(n.warp3);
    EXPECT_TRUE(n.warp4);
    n.Free();
}

// Setting up and freeing leaves the engine's entity count where it was, in the normal stage
// and the challenge, with and without the backdrop, before and after the exits; Free frees
// only what exists, so a second Free and a Free before any set-up are harmless.
TEST_F(Level7b, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    {
        level7b never;
        const auto before = TEntity::entity_list.size();
        EXPECT_EQ(never.Free(), 0);
        EXPECT_EQ(TEntity::entity_list.size(), before);
    }
    for (const int practicemode : {0, 1}) {
        for (const int setting : {0, 1}) {
            for (const bool exits : {false, true}) {
                backgrounds = setting;
                level7b s;
                s.practicemode = practicemode;
                const auto before = TEntity::entity_list.size();
                s.createent();
                EXPECT_EQ(TEntity::entity_list.size(), before + 11 + (setting == 1 ? 3 : 0));
                EXPECT_FLOAT_EQ(s.camzoom2d, 0.0019f);
                EXPECT_EQ(s.bgmesh->Hidden(), 1);
                for (int t = 0; t < 5; ++t) {
                    s.backgrounds(0, 0, 0);
                    s.Update(nullptr, t, 0, 0);
                }
                if (exits) {
                    for (int t = 0; t < 40; ++t) s.Update(nullptr, 2500, 0, 1);
                    EXPECT_EQ(s.bordershidden, 1);
                }
                s.Free();
                EXPECT_EQ(TEntity::entity_list.size(), before) << practicemode << "/" << setting << "/" << exits;
                s.Free();
                EXPECT_EQ(TEntity::entity_list.size(), before);
            }
        }
    }
}

TEST_F(Level7b, EnemyBulletsLeaveTheCircleOfRadius400) {
    EXPECT_EQ(stage.checkbordercollisions(800, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1199, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1201, -600), 0);
    EXPECT_EQ(stage.checkbordercollisions(800, -201), 1);
    EXPECT_EQ(stage.checkbordercollisions(800, -1001), 0);
}

}  // namespace

namespace {

// The table's row 7, cell b holds the stage; in a session the stars come out beside the orbs
// behind their markers, and the sparks of both lasers join the session's list every tick.
TEST(Level7bSession, TheTableHoldsTheStageAndItsStarsEnterTheWave) {
    auto s = testsupport::HeadlessSession::withRealStages(7, 1, BLORPTIDE_BUILD_DIR "/res", 3);
    newgame& g = s->game();
    ASSERT_STREQ(g.currentStage()->className(), "level7b");
    s->tickUntilWave();
    for (int t = 0; t < 200; ++t) ASSERT_TRUE(s->tick());
    int stars = 0;
    for (const auto& e : g.enemylist) stars += std::string(e->className()) == "star8b" ? 1 : 0;
    EXPECT_GT(stars, 0);
    EXPECT_STREQ(leveltitle.c_str(), "Seeing Stars!");
}

}  // namespace
