// The tanker family: each member's row (model, toughness, points, collision type), the pulsing
// chase of its model, the tanker's emitter and its five fans, the bomb's burst, the homing
// spinner's growing pace, the sparks, and the push between overlapping bodies.
#include "enemies/tanker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/homing_chasers.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// The position in this list, counted from 1, is how far the fixture stretches that template on x.
const std::vector<TMesh**> kTankerTemplates = {&newtankerwingsmesh, &mesh13cblob, &mesh12cspikey, &mesh14aspinner,
                                         &mesh14cbomb};

class TankerFamilyTest : public ::testing::Test {
protected:
    // The templates are cubes stretched on x by their place in kTankerTemplates, so a model's width
    // tells which template it copies.
    TankerFamilyTest() : templates_(kTankerTemplates) {
        // Template k is stretched by k, so a width of 2k shows its copy came from template k; the
        // unstretched cube is 2 wide.
        for (std::size_t i = 0; i < kTankerTemplates.size(); ++i) ScaleMesh(*kTankerTemplates[i], static_cast<float>(i + 1), 1, 1);
        metaltex = CreateTexture(4, 4);
        metaltex2tex = CreateTexture(4, 4);
        platform::seedRnd(3);
        // The ship sits right of every enemy made at x 200.
        shipAt(800, 300);
    }
    ~TankerFamilyTest() override {
        metaltex.reset();
        metaltex2tex.reset();
    }
    void shipAt(float x, float y) {
        ship->x = x;
        ship->y = -y;
    }
    // Returns the same pointer it was given, so a Create can be wrapped inline.
    template <class E>
    std::shared_ptr<E> spawn(std::shared_ptr<E> made) {
        made->createEnt();
        made->skippause();
        return made;
    }
    // Returns Update's result; the emitter test looks for 1 on its last update.
    int tick(enemybase& e) { return e.Update(*ship, enemies, 2, rescuables); }
    // Keeps only the entries that are enemybullets.
    std::vector<std::shared_ptr<enemybullet>> bullets() {
        std::vector<std::shared_ptr<enemybullet>> found;
        for (auto& e : enemies)
            if (auto b = std::dynamic_pointer_cast<enemybullet>(e)) found.push_back(b);
        return found;
    }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
};

TEST_F(TankerFamilyTest, EachMemberIsBuiltFromItsRow) {
    struct Case {
        EnemyRef made;
        float energy;
        int value;
        int templ;  // place in kTankerTemplates from 1; 0 a plain cube
        float scale;
        const TextureRef* texture;
        int collisionType;
    };
    // A blobcage named "12c" copies the third template at scale 18 with metaltex2tex; "grunt1"
    // copies the second at scale 10 with metaltex.
    const std::vector<Case> cases = {
        {tanker::Create(200, 300, "", 1.5f, 0, 0), 3, 30, 0, 12, nullptr, 1},
        {blobcage::Create(200, 300, "grunt1", 1, 0, 0), 1, 10, 2, 10, &metaltex, 0},
        {blobcage::Create(200, 300, "12c", 1, 0, 0), 1, 10, 3, 18, &metaltex2tex, 0},
        {spinner14a::Create(200, 300, "", 2.5f, 0, 0), 1, 10, 4, 12, &metaltex, 1},
        {bomb::Create(200, 300, "", 1, 0, 0), 6, 60, 5, 12, &metaltex, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.made->energy, c.energy) << c.made->className();
        EXPECT_EQ(c.made->value, c.value) << c.made->className();
        // The orbit is drawn in the range 0 to 359.
        EXPECT_GE(c.made->orbit, 0);
        EXPECT_LE(c.made->orbit, 359);
        c.made->createEnt();
        ASSERT_NE(c.made->entity, nullptr);
        EXPECT_FLOAT_EQ(MeshWidth(c.made->entity), c.templ == 0 ? 2 : 2.0f * static_cast<float>(c.templ))
            << c.made->className();
        EXPECT_FLOAT_EQ(EntityScaleY(c.made->entity), c.scale) << c.made->className();
        EXPECT_EQ(GetEntityBrush(c.made->entity)->tex[0], c.texture ? *c.texture : nullptr) << c.made->className();
        EXPECT_EQ(GetEntityType(c.made->entity), c.collisionType) << c.made->className();
        // The entity is placed at (200, -300), the y negated into world space.
        EXPECT_FLOAT_EQ(EntityX(c.made->entity, 1), 200);
        EXPECT_FLOAT_EQ(EntityY(c.made->entity, 1), -300);
        c.made->Free();
    }
    auto t = spawn(tanker::Create(200, 300, "", 1.5f, 0, 0));
    ASSERT_NE(t->e, nullptr);
    ASSERT_NE(t->e2, nullptr);
    EXPECT_FLOAT_EQ(EntityScaleX(t->e), -12) << "the first wing mirrored";
    EXPECT_FLOAT_EQ(EntityScaleX(t->e2), 12);
    EXPECT_FLOAT_EQ(MeshWidth(t->e), 2);
    auto bombModel = spawn(bomb::Create(200, 300, "", 1, 0, 0));
    EXPECT_NEAR(GetEntityBrush(bombModel->entity)->green, 100 / 255.0f, 1e-6) << "a red bomb";
    bombModel->Free();
    t->Free();
    // Free also clears e2.
    EXPECT_EQ(t->e2, nullptr);
}

TEST_F(TankerFamilyTest, ATankerOfSpeedATenthNeverStepsFurtherAndStandsStillAtTheBottomOfItsPulse) {
    auto t = spawn(tanker::Create(200, 300, "", 0.1f, 0, 0));
    // Orbit 270 puts the first tick at the bottom of the pulse, so radius is 0 and the tanker does
    // not move.
    t->orbit = 270;
    tick(*t);
    EXPECT_FLOAT_EQ(t->radius, 0);
    EXPECT_NEAR(t->x, 200, 1e-4);
    EXPECT_NEAR(t->y, 300, 1e-4);
    float longest = 0;
    for (int n = 0; n < 360; ++n) {
        const float x0 = t->x, y0 = t->y;
        tick(*t);
        ASSERT_LE(t->radius, 0.1f);
        // This is the longest single-tick step over 360 ticks, which the speed of 0.1 caps.
        longest = std::max(longest, std::hypot(t->x - x0, t->y - y0));
        EXPECT_EQ(t->entity->Hidden(), 1) << "the body only carries the position";
        EXPECT_FLOAT_EQ(EntityX(t->e, 1), t->x) << "the wings ride on the body";
        EXPECT_FLOAT_EQ(EntityX(t->e2, 1), t->x);
        EXPECT_FLOAT_EQ(t->collrect.x, t->x - 15);
        EXPECT_FLOAT_EQ(t->collrect.w, 30);
    }
    EXPECT_LE(longest, 0.1f + 1e-4f) << "(positions near 200 are whole only to 2e-5)";
    EXPECT_GT(longest, 0.09f);
    // Over the run it creeps toward the ship at x 800.
    EXPECT_GT(t->x, 200) << "towards the ship";
    t->Free();
}

TEST_F(TankerFamilyTest, ADeadTankersEmitterFiresFiveFansAlongItsLastHeadingThenEnds) {
    auto t = spawn(tanker::Create(400, 300, "", 1.5f, 0, 0));
    shipAt(400, 600);  // straight below: heading 90
    tick(*t);
    // The energy is 3, so only the third hit returns 1 and adds the emitter at the tanker's
    // position.
    EXPECT_EQ(t->damage(1, shraps, enemies, sparks), 0);
    EXPECT_EQ(t->damage(1, shraps, enemies, sparks), 0);
    EXPECT_TRUE(enemies.empty()) << "nothing while it lives";
    EXPECT_EQ(t->damage(1, shraps, enemies, sparks), 1);
    ASSERT_EQ(enemies.count(), 1u);
    auto emitter = std::dynamic_pointer_cast<bulletemitter>(enemies.first());
    ASSERT_NE(emitter, nullptr);
    EXPECT_FLOAT_EQ(emitter->x, t->x);
    EXPECT_FLOAT_EQ(emitter->y, t->y);
    t->Free();
    spawn(emitter);
    EXPECT_EQ(emitter->time, 0) << "its count is not advanced to 60";
    shipAt(0, 300);  // the ship moves away: the fans keep the tanker's heading

    // The five fans go at speeds 2, 3, 3, 4 and 4.
    const std::vector<float> speeds = {2, 3, 3, 4, 4};
    std::size_t fan = 0;
    for (int u = 1; u <= 50; ++u) {
        const std::size_t before = enemies.count();
        const int done = emitter->Update(*ship, enemies, 2, rescuables);
        // Update returns 1 on the 50th update, after the fifth fan.
        EXPECT_EQ(done, u == 50 ? 1 : 0) << "update " << u;
        if (enemies.count() == before) continue;
        ASSERT_EQ(u % 10, 0) << "a fan every 10 updates";
        ASSERT_EQ(enemies.count() - before, 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            auto b = std::dynamic_pointer_cast<enemybullet>(enemies.at(before + i));
            ASSERT_NE(b, nullptr);
            EXPECT_FLOAT_EQ(b->speed, speeds[fan]) << "fan " << fan;
            // The aims are 60, 75, 90, 105 and 120: a 60-degree spread about 90. std::remainder
            // compares them modulo 360.
            const float aim = 90 - 30 + 15 * static_cast<float>(i);
            EXPECT_NEAR(std::remainder(b->Angle - aim, 360.0f), 0, 1e-3) << "fan " << fan;
        }
        ++fan;
    }
    EXPECT_EQ(fan, 5u);
    EXPECT_EQ(emitter->checkcollisions(rect{0, 0, 2000, 2000}), 0) << "shots pass through";
    EXPECT_EQ(emitter->checkplayercollisions(rect{emitter->x - 5, emitter->y - 5, 10, 10}), 0)
        << "the ship at its point is not hit";
    EXPECT_EQ(emitter->damage(100, shraps, enemies, sparks), 0);
    EXPECT_EQ(emitter->isbullet, 0) << "it counts as an enemy";
    emitter->Free();
}

TEST_F(TankerFamilyTest, ADestroyedBombBurstsInto36ShotsOnce) {
    auto b = spawn(bomb::Create(400, 300, "", 1, 0, 0));
    tick(*b);
    // The energy is 6: five points leave it alive with no shots, and one more kills it.
    EXPECT_EQ(b->damage(5, shraps, enemies, sparks), 0);
    EXPECT_TRUE(enemies.empty());
    EXPECT_EQ(b->damage(1, shraps, enemies, sparks), 1);
    const auto shots = bullets();
    ASSERT_EQ(shots.size(), 36u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_FLOAT_EQ(shots[i]->speed, i % 2 == 0 ? 3 : 2) << i;
        // Even indices go at speed 3 and odd at speed 2; each pair shares an angle of (i/2) ×
        // 21.176. The last pair is at 17 × 21.176 ≈ 360.
        EXPECT_NEAR(shots[i]->Angle, static_cast<float>(i / 2) * 21.176f, 1e-3) << i;
    }
    // The second kill returns 1 again but adds no shots.
    EXPECT_EQ(b->damage(1, shraps, enemies, sparks), 1);
    EXPECT_EQ(enemies.count(), 36u) << "a second kill releases nothing";
    b->Free();
}

TEST_F(TankerFamilyTest, ABombAtTheBottomOfItsPulseStandsStill) {
    auto b = spawn(bomb::Create(400, 300, "", 2, 0, 0));
    // Orbit -90 gives radius 0; the orbit then steps by 6 to -84, and the roll is -84 / 8 = -10.5.
    b->orbit = -90;
    tick(*b);
    EXPECT_FLOAT_EQ(b->radius, 0);
    EXPECT_NEAR(b->x, 400, 1e-4);
    EXPECT_EQ(b->orbit, -84);
    EXPECT_NEAR(EntityRoll(b->entity), -84.0f / 8, 1e-3) << "tumbling";
    b->Free();
}

TEST_F(TankerFamilyTest, TheHomingSpinnersPaceGrowsByAHundredthEveryTick) {
    auto s = spawn(spinner14a::Create(200, 300, "", 2.5f, 0, 0));
    const int orbit0 = s->orbit;
    std::vector<float> steps;
    for (int u = 1; u <= 101; ++u) {
        // The ship is level with it at y 300, so the steps are measured in x.
        const float x0 = s->x;
        tick(*s);
        steps.push_back(s->x - x0);
    }
    // The pace is 2.5 + 0.01 per tick: 2.51 on the first tick and 3.51 on the 101st.
    EXPECT_NEAR(steps.front(), 2.51f, 1e-3);
    EXPECT_NEAR(steps.back(), 3.51f, 1e-2) << "about 3.51 on its 101st";
    // Each tick adds 8 to orbit and 1 to time, which starts at 60.
    EXPECT_EQ(s->orbit, orbit0 + 8 * 101);
    EXPECT_EQ(s->time, 60 + 101);
    s->Free();
}

TEST_F(TankerFamilyTest, SparksByMember) {
    struct Case {
        EnemyRef made;
        std::vector<int> perTick;  // sparks after updates 1..4
    };
    auto white = spinner14a::Create(200, 300, "", 1, 0, 0);
    // partcol 1 doubles the spinner's sparks on the ticks it makes any.
    white->partcol = 1;
    const std::vector<Case> cases = {
        {tanker::Create(200, 300, "", 1, 0, 0), {1, 1, 1, 1}},
        {blobcage::Create(200, 300, "", 1, 0, 0), {1, 1, 1, 1}},
        {blobcage::Create(200, 300, "12c", 1, 0, 0), {2, 2, 2, 2}},
        {spinner14a::Create(200, 300, "", 1, 0, 0), {0, 1, 0, 1}},  // time 61: none
        {white, {0, 2, 0, 2}},
        {bomb::Create(200, 300, "", 1, 0, 0), {1, 1, 1, 1}},
        {bulletemitter::Create(200, 300, "", 3, 0, 0), {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        spawn(c.made);
        for (int count : c.perTick) {
            sparks.clear();
            tick(*c.made);
            c.made->addeffects(shraps, sparks);
            ASSERT_EQ(static_cast<int>(sparks.count()), count) << c.made->className();
            // Every spark starts at its member's x.
            for (const auto& s : sparks) EXPECT_NEAR(s->x, c.made->x, 1e-3) << c.made->className();
        }
        c.made->Free();
    }
}

TEST_F(TankerFamilyTest, OverlappingTankersNudgeEachOthersBodiesByATenthAndTheWingsFollow) {
    // Both tankers have speed 0 and orbit 0, so only the push moves them. They overlap at 10 apart
    // in x and 5 apart in y.
    auto a = spawn(tanker::Create(300, 300, "", 0, 0, 0));
    auto b = spawn(tanker::Create(310, 305, "", 0, 0, 0));
    a->orbit = 0;
    b->orbit = 0;
    // Both are in the list that checkselfcollisions scans.
    enemies.addLast(a);
    enemies.addLast(b);
    tick(*a);
    tick(*b);
    const float ax = EntityX(a->entity, 1), bx = EntityX(b->entity, 1);
    // a is at screen y 300 and world y -300; b is at screen y 305 and world y -305.
    const float ay = EntityY(a->entity, 1), by = EntityY(b->entity, 1);
    a->checkselfcollisions(enemies);
    // a lies left of b (smaller world x) and above it (larger world y); both bodies face the
    // ship along +x, tilted by the rocking pitch (the moves shortened by up to 5 %).
    EXPECT_NEAR(EntityX(a->entity, 1) - ax, 0.1f, 6e-3);
    EXPECT_NEAR(EntityX(b->entity, 1) - bx, -0.1f, 6e-3);
    EXPECT_NEAR(EntityY(a->entity, 1) - ay, 0.1f, 6e-3);
    EXPECT_NEAR(EntityY(b->entity, 1) - by, -0.1f, 6e-3);
    // Only the entity is moved; the push is read back into x on a's next update.
    EXPECT_FLOAT_EQ(a->x, 300) << "the other fields wait for the next update";
    EXPECT_FLOAT_EQ(EntityX(a->e, 1), 300);
    tick(*a);
    EXPECT_NEAR(a->x, 300.1f, 6e-3);
    EXPECT_FLOAT_EQ(EntityX(a->e, 1), a->x) << "the wings follow on the next update";
    a->Free();
    b->Free();
}

}  // namespace
