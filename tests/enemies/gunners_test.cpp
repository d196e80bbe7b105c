// The aiming gunners: each member's row (toughness, points, model, box, death burst), the fire
// beat, the chase and the nod, each member's volley, fourway's own steps, the trails, and the
// evil pods an evillauncher releases.
#include "enemies/gunners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/evilrescuable.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/shrapnel.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "enemy_geometry.h"

namespace {

// The templates as cubes, each stretched on x by its place here, so a model's width tells which
// template it copies.
const std::vector<TMesh**> kGunnerTemplates = {&newminigunnermesh, &newthreewaymesh, &tripleringmesh,
                                         &newringshotmesh,   &newspinmesh,     &newevillaunchermesh,
                                         &newfourwaymesh,    &rescuablemesh};

// Every member is built the same way, with an empty look and angle 0. This template gives each
// class one Maker function pointer for the tables below.
template <class G>
EnemyRef make(float x, float y, float speed, float firerate) {
    return G::Create(x, y, "", speed, 0, firerate);
}
using Maker = EnemyRef (*)(float, float, float, float);

using testsupport::angleApart;

// Each test starts with freshly stretched templates, new metal textures, seed 11, the ship at 400,
// 300 and exitsunlocked at 0. The destructor drops the textures and calls resetStageParams, since
// some tests change stage values such as evilrescuablespeed.
class GunnersTest : public ::testing::Test {
protected:
    GunnersTest() : templates_(kGunnerTemplates) {
        // Place i is stretched to i + 1, so a copy's width is twice its place counted from 1.
        // rescuablemesh is eighth, which gives the pod its width of 16.
        for (std::size_t i = 0; i < kGunnerTemplates.size(); ++i) ScaleMesh(*kGunnerTemplates[i], static_cast<float>(i + 1), 1, 1);
        metaltex = CreateTexture(4, 4);
        metaltex2tex = CreateTexture(4, 4);
        platform::seedRnd(11);
        // Here the ship sits straight right of every spawn at y 300, which makes their heading 0.
        shipAt(400, 300);
        // The pod's trail depends on exitsunlocked, so it starts cleared.
        exitsunlocked = 0;
    }
    ~GunnersTest() override {
        metaltex.reset();
        metaltex2tex.reset();
        resetStageParams();
    }

    void shipAt(float x, float y) {
        ship->x = x;
        ship->y = -y;
    }
    // An enemy as the session gets it on its first tick: with its model, time 60.
    EnemyRef spawn(Maker maker, float x, float y, float speed, float firerate) {
        // Create leaves entity null. createEnt builds the model and skippause sets time to 60
        // before the first Update.
        EnemyRef g = maker(x, y, speed, firerate);
        g->createEnt();
        g->skippause();
        return g;
    }
    // Returns Update's result. evillauncher returns 1 on the tick it is done, and fourway returns
    // 0.
    int tick(enemybase& g, float levelEnemyFactor = 2) { return g.Update(*ship, enemies, levelEnemyFactor, rescuables); }
    // Runs n ticks; the ticks (counted from 1) on which g added anything to the enemy list.
    std::vector<int> ticksThatAdd(enemybase& g, int n) {
        std::vector<int> found;
        for (int t = 1; t <= n; ++t) {
            const std::size_t before = enemies.count();
            tick(g);
            if (enemies.count() > before) found.push_back(t);
        }
        return found;
    }
    // The bullets added to the enemy list from index `from` on.
    std::vector<std::shared_ptr<enemybullet>> bulletsFrom(std::size_t from) {
        std::vector<std::shared_ptr<enemybullet>> found;
        for (std::size_t i = from; i < enemies.count(); ++i)
            if (auto b = std::dynamic_pointer_cast<enemybullet>(enemies.at(i))) found.push_back(b);
        return found;
    }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
    ExplosionList explosions;
};

TEST_F(GunnersTest, EachMemberIsBuiltFromItsRow) {
    struct Case {
        const char* name;
        Maker maker;
        float energy;
        int value;
        int templ;  // place in kGunnerTemplates, counted from 1
        float scale;
        const TextureRef* texture;
        bool grey;
        int fx, blend;
        float box, burstSize;
        bool fireBurst;  // else yellow
    };
    // tank copies the same template as minigunner, but at scale 32 with another texture and blend
    // 3. Grey members have a red of 150 / 255; the rest have 1.
    const std::vector<Case> cases = {
        {"minigunner", &make<minigunner>, 5, 50, 1, 30, &metaltex, true, 1, 0, 14, 12, true},
        {"tank", &make<tank>, 12, 120, 1, 32, &metaltex2tex, true, 1, 3, 60, 20, true},
        {"threeway", &make<threeway>, 1, 50, 2, 12, &metaltex, true, 0, 0, 30, 12, true},
        {"triplering", &make<triplering>, 5, 50, 3, 13, nullptr, true, 1, 0, 30, 12, true},
        {"ringshot", &make<ringshot>, 3, 30, 4, 13, &metaltex2tex, false, 1, 0, 30, 10, false},
        {"spinner", &make<spinner>, 20, 400, 5, 15, &metaltex, true, 0, 3, 60, 25, true},
        {"evillauncher", &make<evillauncher>, 1, 30, 6, 13, &metaltex2tex, true, 1, 0, 20, 12, true},
        {"fourway", &make<fourway>, 10, 100, 7, 15, &metaltex, true, 1, 0, 40, 20, true},
    };
    for (const Case& c : cases) {
        // Built with speed 0 and firerate 33, and the firerate comes back unchanged.
        EnemyRef g = c.maker(120, 80, 0, 33);
        EXPECT_STREQ(g->className(), c.name);
        EXPECT_FLOAT_EQ(g->energy, c.energy) << c.name;
        EXPECT_EQ(g->value, c.value) << c.name;
        EXPECT_FLOAT_EQ(g->firerate, 33) << c.name;
        EXPECT_EQ(g->isRingshot, std::string(c.name) == "ringshot" ? 1 : 0) << c.name;
        EXPECT_EQ(g->canNudge, 1) << c.name;
        EXPECT_EQ(g->entity, nullptr) << c.name << ": no model before its first tick";

        g->createEnt();
        ASSERT_NE(g->entity, nullptr) << c.name;
        EXPECT_FLOAT_EQ(MeshWidth(g->entity), 2.0f * static_cast<float>(c.templ)) << c.name << ": template";
        EXPECT_FLOAT_EQ(EntityScaleX(g->entity), c.scale) << c.name;
        EXPECT_FLOAT_EQ(EntityScaleZ(g->entity), c.scale) << c.name;
        EXPECT_FLOAT_EQ(EntityX(g->entity, 1), 120) << c.name;
        EXPECT_FLOAT_EQ(EntityY(g->entity, 1), -80) << c.name;
        const std::shared_ptr<TBrush> brush = GetEntityBrush(g->entity);
        EXPECT_EQ(brush->tex[0], c.texture ? *c.texture : nullptr) << c.name;
        EXPECT_EQ(brush->fx, c.fx) << c.name;
        EXPECT_EQ(brush->blend, c.blend) << c.name;
        EXPECT_FLOAT_EQ(brush->shine, 1) << c.name;
        EXPECT_NEAR(brush->red, c.grey ? 150 / 255.0f : 1, 1e-6) << c.name;

        // The box is read after one Update: the size from the table, centred on x, y.
        g->skippause();
        tick(*g);
        EXPECT_FLOAT_EQ(g->collrect.w, c.box) << c.name;
        EXPECT_FLOAT_EQ(g->collrect.h, c.box) << c.name;
        EXPECT_FLOAT_EQ(g->collrect.x + c.box / 2, g->x) << c.name << ": centred";
        EXPECT_FLOAT_EQ(g->collrect.y + c.box / 2, g->y) << c.name;

        // explosions is shared across the cases, so it is emptied here. sparks is not emptied, and
        // stays empty because no member's burst adds any.
        explosions.clear();
        g->makeExplosions(explosions, shraps, sparks);
        ASSERT_EQ(explosions.count(), 1u) << c.name << ": one burst, no flame ring";
        EXPECT_EQ(sparks.count(), 0u) << c.name;
        const explosion& burst = *explosions.first();
        EXPECT_FLOAT_EQ(burst.size, c.burstSize) << c.name;
        EXPECT_EQ(burst.mini, 0) << c.name;
        EXPECT_FLOAT_EQ(burst.b, c.fireBurst ? 0.1f : 0) << c.name << ": fire-coloured or yellow";
        EXPECT_FLOAT_EQ(burst.g, c.fireBurst ? 0.4f : 255) << c.name;
        g->Free();
    }
}

TEST_F(GunnersTest, FireFromTheirThirtyFirstTickOnMultiplesOfTheirRate) {
    struct Case {
        const char* name;
        Maker maker;
        float firerate;
        std::vector<int> shotTicks;  // within the first 75 ticks
    };
    // A shot comes on ticks after 30 whose number divides evenly by firerate. Rate 15 gives 45, 60
    // and 75, and rate 10 skips 30 to start at 40. Rate 7.5 only lands on the whole ticks 45, 60
    // and 75. Zero or negative rates never fire.
    const std::vector<Case> cases = {
        {"minigunner", &make<minigunner>, 15, {45, 60, 75}},
        {"minigunner", &make<minigunner>, 10, {40, 50, 60, 70}},
        {"minigunner", &make<minigunner>, 0, {}},
        {"minigunner", &make<minigunner>, -5, {}},
        {"tank", &make<tank>, 0, {}},
        {"threeway", &make<threeway>, 0, {}},
        {"triplering", &make<triplering>, 0, {}},
        {"ringshot", &make<ringshot>, 0, {}},
        {"spinner", &make<spinner>, 0, {}},
        {"evillauncher", &make<evillauncher>, 0, {}},
        {"tank", &make<tank>, 5, {35, 40, 45, 50, 55, 60, 65, 70, 75}},
        {"minigunner", &make<minigunner>, 7.5f, {45, 60, 75}},  // a float remainder
    };
    for (const Case& c : cases) {
        // ticksThatAdd compares list counts, so each case starts from an empty list.
        enemies.clear();
        EnemyRef g = spawn(c.maker, 100, 100, 0, c.firerate);
        EXPECT_EQ(ticksThatAdd(*g, 75), c.shotTicks) << c.name << " firerate " << c.firerate;
        g->Free();
    }
}

TEST_F(GunnersTest, TurnToTheShipEveryTickAndCreepAtTheirSpeedFromTheFirstTick) {
    // A speed-0 tank serves as the turret, and a speed-2 minigunner that never fires serves as the
    // creeper.
    EnemyRef turret = spawn(&make<tank>, 100, 300, 0, 5);
    EnemyRef creeper = spawn(&make<minigunner>, 100, 300, 2, 0);
    const struct {
        float shipX, shipY, heading;
    } path[] = {{400, 300, 0}, {100, 600, 90}, {-200, 300, 180}, {100, 0, -90}};
    for (const auto& p : path) {
        shipAt(p.shipX, p.shipY);
        tick(*turret);
        EXPECT_NEAR(angleApart(turret->Angle, p.heading), 0, 1e-4);
        EXPECT_FLOAT_EQ(turret->x, 100) << "speed 0 never moves";
        EXPECT_FLOAT_EQ(turret->y, 300);
        EXPECT_NEAR(angleApart(EntityRoll(turret->entity), -p.heading), 0, 1e-3);
    }
    shipAt(400, 300);
    // Its first step is its full speed of 2, straight at the ship.
    tick(*creeper);
    EXPECT_NEAR(creeper->x, 102, 1e-4);
    EXPECT_NEAR(creeper->y, 300, 1e-4);
    EXPECT_FLOAT_EQ(EntityX(creeper->entity, 1), creeper->x) << "the model is placed at (x, -y, 0)";
    EXPECT_FLOAT_EQ(EntityY(creeper->entity, 1), -creeper->y);
    turret->Free();
    creeper->Free();
}

TEST_F(GunnersTest, NodOnceEverySixtyTicksDeeperWithTheSmallerK) {
    struct Case {
        Maker maker;
        float swing;  // degrees each way round -10
    };
    // swing is the pitch's amplitude: minigunner and tank nod 14.04 degrees each way around -10,
    // while ringshot and spinner nod 8.53.
    for (const Case& c : {Case{&make<minigunner>, 14.04f}, Case{&make<tank>, 14.04f}, Case{&make<ringshot>, 8.53f},
                          Case{&make<spinner>, 8.53f}}) {
        EnemyRef g = spawn(c.maker, 100, 100, 0, 0);
        float lo = 1000, hi = -1000;
        // Sixty ticks with speed and firerate at 0 cover one full nod. The lowest and highest
        // pitch seen are its two ends.
        for (int t = 0; t < 60; ++t) {
            tick(*g);
            lo = std::min(lo, EntityPitch(g->entity));
            hi = std::max(hi, EntityPitch(g->entity));
        }
        EXPECT_EQ(g->orbit, 360);
        EXPECT_NEAR(hi, -10 + c.swing, 0.01f) << g->className();
        EXPECT_NEAR(lo, -10 - c.swing, 0.01f) << g->className();
        g->Free();
    }
}

TEST_F(GunnersTest, EachMemberFiresItsVolleyAtLevelEnemyFactor) {
    struct Case {
        const char* name;
        Maker maker;
        const char* look;  // the bullets' kind: 0 plain, 2 ring, 3 ball
        int kind;
        float radius;
        std::vector<float> offsets;  // from the heading to the ship (0 here)
    };
    // Offsets are listed in the order the bullets join the list. threeway and triplering fire
    // straight, then -45, then +45, and the ring members fire kind 2.
    const std::vector<Case> cases = {
        {"minigunner", &make<minigunner>, "", 0, 20, {0}},
        {"threeway", &make<threeway>, "", 0, 20, {0, -45, 45}},
        {"triplering", &make<triplering>, "ring", 2, 20, {0, -45, 45}},
        {"ringshot", &make<ringshot>, "ring", 2, 20, {0}},
    };
    for (const Case& c : cases) {
        enemies.clear();
        // Firerate 10 and forty ticks give exactly one volley, on tick 40.
        EnemyRef g = spawn(c.maker, 100, 300, 0, 10);
        for (int t = 0; t < 40; ++t) tick(*g);
        const auto bullets = bulletsFrom(0);
        ASSERT_EQ(bullets.size(), c.offsets.size()) << c.name;
        for (std::size_t i = 0; i < bullets.size(); ++i) {
            const enemybullet& b = *bullets[i];
            // EXPECT_EQ rather than a float tolerance, so the offsets must be added exactly.
            EXPECT_EQ(b.Angle, c.offsets[i]) << c.name << " bullet " << i << ": exactly";
            EXPECT_EQ(b.m, c.kind) << c.name;
            // Speed 2 matches the levelEnemyFactor of 2 that every tick in this test passes.
            EXPECT_FLOAT_EQ(b.speed, 2) << c.name;
            EXPECT_FLOAT_EQ(b.radius, c.radius) << c.name;
            EXPECT_FLOAT_EQ(b.oldx, 100) << c.name;
        }
        // a bullet moves levelEnemyFactor a tick
        enemybullet& first = *bullets[0];
        // Only the second step is measured, starting from the x left by the first.
        first.Update(*ship, enemies, 2, rescuables);
        const float x1 = first.x;
        first.Update(*ship, enemies, 2, rescuables);
        EXPECT_NEAR(first.x - x1, 2, 1e-4) << c.name;
        g->Free();
    }
}

TEST_F(GunnersTest, ThreewayFansAtExactlyFortyFiveDegreesAndSwaysWithAmod) {
    shipAt(300, 400);  // a heading of 45 degrees from (100, 200)
    auto g = std::static_pointer_cast<threeway>(spawn(&make<threeway>, 100, 200, 0, 40));
    // Firerate 40 puts the first volley on tick 40.
    for (int t = 0; t < 40; ++t) tick(*g);
    auto bullets = bulletsFrom(0);
    ASSERT_EQ(bullets.size(), 3u);
    const float heading = g->Angle;
    EXPECT_EQ(bullets[0]->Angle, heading);
    EXPECT_EQ(bullets[1]->Angle, heading - 45);
    EXPECT_EQ(bullets[2]->Angle, heading + 45);
    EXPECT_EQ(sparks.count(), 0u);

    // With useamod set, the next volley on tick 80 adds amod to all three angles: 10 * sin(80
    // degrees), about 9.85.
    g->useamod = 1;
    for (int t = 0; t < 40; ++t) tick(*g);
    EXPECT_FLOAT_EQ(g->amod, 10 * std::sin(80 * 3.14159265f / 180)) << "10 sin(attacktimer)";
    // Starting from 3 skips the first volley.
    bullets = bulletsFrom(3);
    ASSERT_EQ(bullets.size(), 3u);
    EXPECT_EQ(bullets[0]->Angle, heading + g->amod);
    EXPECT_EQ(bullets[1]->Angle, heading + g->amod - 45);
    EXPECT_EQ(bullets[2]->Angle, heading + g->amod + 45);
    g->Free();
}

TEST_F(GunnersTest, TankSpreadsItsShotByUpToFiveDegreesFiftyOut) {
    // At rate 5 the tank fires on ticks 35, 40 and so on up to 500: (500 - 35) / 5 + 1 = 94 shots
    // of one bullet each.
    EnemyRef g = spawn(&make<tank>, 100, 300, 0, 5);
    for (int t = 0; t < 500; ++t) tick(*g);
    const auto bullets = bulletsFrom(0);
    ASSERT_EQ(bullets.size(), 94u);
    float lo = 100, hi = -100;
    for (const auto& b : bullets) {
        // With heading 0, each angle is a whole-degree offset between -5 and 5, and over these 94
        // seeded shots both ends occur.
        EXPECT_EQ(b->Angle, std::round(b->Angle)) << "a whole number of degrees off the heading 0";
        EXPECT_FLOAT_EQ(b->radius, 50);
        lo = std::min(lo, b->Angle);
        hi = std::max(hi, b->Angle);
    }
    EXPECT_EQ(lo, -5);
    EXPECT_EQ(hi, 5);
    g->Free();
}

TEST_F(GunnersTest, SpinnerFiresACrossSixtyOutThatTurnsWithItsRing) {
    auto g = std::static_pointer_cast<spinner>(spawn(&make<spinner>, 100, 300, 0, 5));
    // Rate 5 fires on ticks 35 and 40 within the first forty.
    std::vector<int> shots = ticksThatAdd(*g, 40);
    EXPECT_EQ(shots, (std::vector<int>{35, 40}));
    EXPECT_FLOAT_EQ(g->ang, 120) << "3 degrees a tick, firing or not";
    EXPECT_NEAR(angleApart(EntityRoll(g->entity), -120), 0, 1e-3) << "the roll shows the ring, not the heading";
    const auto bullets = bulletsFrom(0);
    ASSERT_EQ(bullets.size(), 8u);
    // ang advances 3 a tick from 0, giving 105 on tick 35 and 120 on tick 40. Each shot is four
    // bullets at ang, ang + 270, ang + 180 and ang + 90, not wrapped below 360.
    const float expected[] = {105, 375, 285, 195, 120, 390, 300, 210};
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        EXPECT_FLOAT_EQ(bullets[i]->Angle, expected[i]) << i;
        EXPECT_FLOAT_EQ(bullets[i]->radius, 60) << i << ": starts 60 out";
        EXPECT_FLOAT_EQ(bullets[i]->speed, 2);
        EXPECT_EQ(bullets[i]->m, 0);
    }
    // spinspeed sets the turn per tick: at 10, the next tick takes ang from 120 to 130.
    g->spinspeed = 10;
    tick(*g);
    EXPECT_FLOAT_EQ(g->ang, 130);
    g->Free();
}

TEST_F(GunnersTest, FourwayFiresFourBallsEveryTenthTickAndSpinsBackByNinetyOverItsRate) {
    struct Case {
        float firerate;
        std::vector<int> orbits;  // after ticks 1, 2, 3
    };
    // Each tick orbit drops by 90 / firerate and holds whole numbers, so at rate 4 the drop of
    // 22.5 leaves -22, -44, -66. Rates of zero or below leave it at 0.
    for (const Case& c : {Case{10, {-9, -18, -27}}, Case{4, {-22, -44, -66}}, Case{6, {-15, -30, -45}},
                          Case{0, {0, 0, 0}}, Case{-4, {0, 0, 0}}}) {
        enemies.clear();
        EnemyRef g = spawn(&make<fourway>, 100, 300, 0, c.firerate);
        EXPECT_EQ(g->orbit, 0);
        std::vector<int> orbits;
        for (int t = 0; t < 3; ++t) {
            tick(*g);
            orbits.push_back(g->orbit);
        }
        EXPECT_EQ(orbits, c.orbits) << "firerate " << c.firerate;
        // After those three ticks, the next 27 add balls on their 7th, 17th and 27th, whatever the
        // firerate, with no wait past tick 30.
        EXPECT_EQ(ticksThatAdd(*g, 27), (std::vector<int>{7, 17, 27})) << "on ticks 10, 20, 30";
        const auto balls = bulletsFrom(0);
        ASSERT_EQ(balls.size(), 12u);
        for (std::size_t i = 0; i < 4; ++i) {
            // With the ship dead ahead at heading 0, the four balls of a shot come at 0, 90, 180
            // and 270.
            EXPECT_EQ(balls[i]->Angle, 90.0f * static_cast<float>(i));
            EXPECT_EQ(balls[i]->m, 3) << "ball";
            EXPECT_FLOAT_EQ(balls[i]->radius, 20);
            EXPECT_FLOAT_EQ(balls[i]->speed, 2);
        }
        g->Free();
    }
}

TEST_F(GunnersTest, FourwayStepsTowardsTheShipThroughItsModel) {
    // Speed 2 toward a ship straight right gives x 102 after one tick.
    EnemyRef g = spawn(&make<fourway>, 100, 300, 2, 10);
    tick(*g);
    EXPECT_NEAR(g->x, 102, 1e-3) << "from the first tick";
    EXPECT_NEAR(g->y, 300, 1e-3);
    // The ship then goes straight below, and ten ticks at 2 take y from 300 to 320 while x stays
    // at 102.
    shipAt(102, 600);
    for (int t = 0; t < 10; ++t) tick(*g);
    EXPECT_NEAR(g->x, 102, 1e-3);
    EXPECT_NEAR(g->y, 320, 1e-3);
    EXPECT_FLOAT_EQ(EntityX(g->entity, 1), g->x);
    EXPECT_FLOAT_EQ(-EntityY(g->entity, 1), g->y);
    // fourway's box is 40 square and centred.
    EXPECT_FLOAT_EQ(g->collrect.x, g->x - 20);
    EXPECT_FLOAT_EQ(g->collrect.y, g->y - 20);
    EXPECT_EQ(g->Update(*ship, enemies, 2, rescuables), 0);
    g->Free();
}

TEST_F(GunnersTest, TrailsOfEachMember) {
    struct Case {
        const char* name;
        Maker maker;
        int useamod, drawparts;
        int pieces;  // over ticks 1..24 (time 61..84)
        float firstScale, firstGreen;
    };
    // minigunner, tank and evillauncher leave 6 pieces in 24 ticks. threeway leaves one every
    // tick, but only while swaying. ringshot leaves six sparks plus a glow on time 72, and nothing
    // with drawparts 0. triplering, spinner and fourway leave none.
    const std::vector<Case> cases = {
        {"minigunner", &make<minigunner>, 0, 1, 6, 1.5f, 0.7f},
        {"tank", &make<tank>, 0, 1, 6, 3, 0.7f},
        {"threeway", &make<threeway>, 0, 1, 0, 0, 0},
        {"threeway swaying", &make<threeway>, 1, 1, 24, 3, 0},
        {"ringshot", &make<ringshot>, 0, 1, 7, 2, -1},  // sparks, plus the glow on time 72
        {"ringshot without parts", &make<ringshot>, 0, 0, 0, 0, 0},
        {"evillauncher", &make<evillauncher>, 0, 1, 6, 1, 1},
        {"triplering", &make<triplering>, 0, 1, 0, 0, 0},
        {"spinner", &make<spinner>, 0, 1, 0, 0, 0},
        {"fourway", &make<fourway>, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        sparks.clear();
        // Speed and firerate are 0, so no bullets join and the trail pieces are the only output.
        EnemyRef g = spawn(c.maker, 100, 300, 0, 0);
        // These switches exist only on threeway and ringshot, so the cast simply fails for the
        // other members.
        if (auto* t = dynamic_cast<threeway*>(g.get())) t->useamod = c.useamod;
        if (auto* r = dynamic_cast<ringshot*>(g.get())) r->drawparts = c.drawparts;
        for (int t = 0; t < 24; ++t) {
            tick(*g);
            g->addeffects(shraps, sparks);
        }
        EXPECT_EQ(sparks.count(), static_cast<std::size_t>(c.pieces)) << c.name;
        if (c.pieces > 0) {
            const glshrap& first = *sparks.first();
            EXPECT_FLOAT_EQ(first.x, 100) << c.name;
            EXPECT_FLOAT_EQ(first.y, -300) << c.name << ": world y";
            EXPECT_FLOAT_EQ(first.scale, c.firstScale) << c.name;
            // A negative firstGreen marks ringshot, whose first piece has a random green from 0.1
            // up to 0.6, shrinks, and sits at z 10.
            if (c.firstGreen >= 0) {
                EXPECT_FLOAT_EQ(first.g, c.firstGreen) << c.name;
            } else {
                EXPECT_GE(first.g, 0.1f) << c.name;
                EXPECT_LT(first.g, 0.6f) << c.name;
                EXPECT_EQ(first.shrink, 1) << c.name;
                EXPECT_FLOAT_EQ(first.z, 10) << c.name;
            }
        }
        // No member's trail writes to shraps.
        EXPECT_EQ(shraps.count(), 0u) << c.name;
        g->Free();
    }
}

TEST_F(GunnersTest, EvillauncherLaunchesElevenPodsAtTheStagesSpeedAndThenIsDone) {
    // The pods take this stage value as their speed.
    evilrescuablespeed = 3;
    auto g = std::static_pointer_cast<evillauncher>(spawn(&make<evillauncher>, 100, 300, 0, 50));
    std::vector<int> launches;
    int doneOn = 0;
    // The loop stops on the first tick Update returns 1.
    for (int t = 1; t <= 600 && doneOn == 0; ++t) {
        const std::size_t before = enemies.count();
        if (tick(*g) == 1) doneOn = t;
        if (enemies.count() > before) launches.push_back(t);
    }
    EXPECT_EQ(launches, (std::vector<int>{50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550}));
    EXPECT_EQ(doneOn, 550) << "in the tick of its eleventh pod";
    EXPECT_EQ(g->shot, 11);
    ASSERT_EQ(enemies.count(), 11u);
    for (auto& e : enemies) {
        auto* pod = dynamic_cast<evilrescuable*>(e.get());
        ASSERT_NE(pod, nullptr);
        EXPECT_FLOAT_EQ(pod->speed, 3);
        // Every pod starts at the launcher's x of 100. Nothing ticks them here, so they stay
        // there.
        EXPECT_FLOAT_EQ(pod->x, 100);
    }
    g->Free();
}

TEST_F(GunnersTest, EvilPodHomesAtTheShipAsAOneHitBulletWithAGreenTrail) {
    // Created on its own at speed 2.5. As a bullet it takes one hit and is worth 10.
    auto pod = evilrescuable::Create(100, 300, "", 2.5f, 0, 0);
    EXPECT_EQ(pod->isbullet, 1);
    EXPECT_FLOAT_EQ(pod->energy, 1);
    EXPECT_EQ(pod->value, 10);
    EXPECT_FLOAT_EQ(pod->radius, 20);
    EXPECT_EQ(pod->tripleval(), 1);
    pod->createEnt();
    ASSERT_NE(pod->entity, nullptr);
    // 16 is twice the pod template's place, 8, in kGunnerTemplates.
    EXPECT_FLOAT_EQ(MeshWidth(pod->entity), 16) << "the pod template";
    EXPECT_FLOAT_EQ(EntityScaleX(pod->entity), 18);
    EXPECT_EQ(GetEntityBrush(pod->entity)->fx, 1);
    EXPECT_NEAR(GetEntityBrush(pod->entity)->red, 0, 1e-6);
    pod->skippause();
    // The first tick then moves it the full 2.5 toward the ship straight right.
    pod->time = 0;  // no start delay whatever time holds
    tick(*pod);
    EXPECT_NEAR(pod->x, 102.5f, 1e-4);
    // After that tick its radius reads 2.5 and its box is 10 wide.
    EXPECT_FLOAT_EQ(pod->radius, 2.5f);
    EXPECT_FLOAT_EQ(pod->collrect.w, 10);
    EXPECT_FLOAT_EQ(EntityX(pod->entity, 1), pod->x);

    // addeffects follows each tick. exitsunlocked is set partway through, after the emission at
    // time 10 and before the one at time 20.
    for (int t = 1; t < 20; ++t) {
        tick(*pod);
        pod->addeffects(shraps, sparks);
        if (t == 14) exitsunlocked = 1;
    }
    EXPECT_EQ(shraps.count(), 1u) << "time 10 only: time 20 came with an extra exit open";

    // Its death burst has size 8, green 255 and red 0.
    pod->makeExplosions(explosions, shraps, sparks);
    ASSERT_EQ(explosions.count(), 1u);
    EXPECT_FLOAT_EQ(explosions.first()->size, 8);
    EXPECT_FLOAT_EQ(explosions.first()->g, 255);
    EXPECT_FLOAT_EQ(explosions.first()->r, 0);

    // A pod at speed 0, ticked without a model, keeps its x.
    auto still = evilrescuable::Create(100, 300, "", 0, 0, 0);
    tick(*still);
    EXPECT_FLOAT_EQ(still->x, 100) << "speed 0 stays where released";
    pod->Free();
}

}  // namespace
