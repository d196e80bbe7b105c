// The burning enemies of the ring stage: the comet's circle, life and flames; the firefly's
// chase with its five-degree turn, its circle at 300 plus the offset its Create takes as x, in
// either direction, and its flame puffs that stop once an extra exit is open.
#include "enemies/comet_firefly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "template_models.h"

namespace {

class CometFirefly : public ::testing::Test {
protected:
    CometFirefly() : templates_({&asteroid1mesh, &newfirebugmesh}) {
        metaltex2tex = CreateTexture(4, 4);
        platform::seedRnd(13);
        ship->x = 800;
        ship->y = -300;
        exitsunlocked = 0;
    }
    ~CometFirefly() override {
        metaltex2tex.reset();
        exitsunlocked = 0;
    }
    // An enemy as the session gets it on its first tick: with its model, time 60.
    template <typename Enemy>
    std::shared_ptr<Enemy> spawn(std::shared_ptr<Enemy> e) {
        e->createEnt();
        e->skippause();
        return e;
    }
    int tick(enemybase& e) { return e.Update(*ship, enemies, 6.0f, rescuables); }
    static float fromCentre(float x, float y) { return std::hypot(x - 800, y - 600); }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
};

TEST_F(CometFirefly, ACometStartsOnTheCircleAtItsAngleWhateverItsPointAndGoesAfter320Ticks) {
    auto c = spawn(comet::Create(5, 5, "grunt1", 1.5f, 90, 0));
    EXPECT_FLOAT_EQ(c->x, 800);
    EXPECT_FLOAT_EQ(c->y, 900);
    EXPECT_FLOAT_EQ(c->energy, 3);
    EXPECT_EQ(c->value, 30);
    int endedOn = 0;
    for (int t = 1; t <= 400 && endedOn == 0; ++t) {
        if (tick(*c) == 1) endedOn = t;
        EXPECT_NEAR(fromCentre(c->x, c->y), 300, 0.01f);
        EXPECT_FLOAT_EQ(EntityX(c->entity, 1), c->x);
    }
    EXPECT_EQ(endedOn, 320);
    EXPECT_FLOAT_EQ(c->collrect.w, 60);
    EXPECT_EQ(c->nudge(), 0);
    EXPECT_EQ(c->checkselfcollisions(enemies), 0);
}

TEST_F(CometFirefly, ACometGoesRoundInA120TicksAndFlamesEveryOtherTick) {
    auto c = spawn(comet::Create(0, 0, "", 1.5f, 0, 0));
    GlShrapList flames;
    ShrapList debris;
    for (int t = 0; t < 120; ++t) {
        tick(*c);
        c->addeffects(debris, flames);
    }
    EXPECT_NEAR(c->x, 1100, 0.05f);
    EXPECT_NEAR(c->y, 600, 0.05f);
    EXPECT_EQ(flames.count(), 60u);
    ExplosionList blasts;
    c->makeExplosions(blasts, debris, flames);
    EXPECT_EQ(blasts.count(), 1u);
}

TEST_F(CometFirefly, AChasingFireflyTurnsFiveDegreesAtMostBesidesItsJitter) {
    struct Case {
        float angle, bearing;  // the firefly heads `angle`; the ship lies along `bearing`
        float turnedBy;
    };
    // The ship straight to the right (bearing 0): a heading within five below it stays put, and
    // one a turn or more above closes by five without wrapping.
    for (const Case& k : {Case{-30, 0, 5}, Case{-3, 0, 0}, Case{30, 0, -5}, Case{400, 0, -5}}) {
        auto f = spawn(firefly::Create(400, 600, "grunt1", 1.2f, k.angle, 0));
        ship->x = 800;
        ship->y = -600;
        platform::seedRnd(3);
        const int jitter = platform::Rand(-20, 20);
        platform::seedRnd(3);
        tick(*f);
        EXPECT_FLOAT_EQ(f->Angle, k.angle + k.turnedBy + static_cast<float>(jitter)) << k.angle;
        f->Free();
    }
}

TEST_F(CometFirefly, AChasingFireflyClosesOnTheShipAndLeavesATrail) {
    auto f = spawn(firefly::Create(800, 900, "grunt1", 1.2f, 270, 0));
    const float start = std::hypot(f->x - 800, f->y - 300);
    for (int t = 0; t < 400; ++t) {
        EXPECT_EQ(tick(*f), 0);
        EXPECT_FLOAT_EQ(EntityZ(f->entity, 1), -1);
    }
    EXPECT_LT(std::hypot(f->getentityx() - 800, -f->getentityy() - 300), start - 200);
    EXPECT_FLOAT_EQ(f->collrect.w, 10);
    EXPECT_FLOAT_EQ(f->energy, 2);
    EXPECT_EQ(f->value, 20);
}

TEST_F(CometFirefly, ACirclingFireflyTakesItsXAsTheCircleOffsetAndKeepsToIt) {
    struct Case {
        float offset, a5, direction;  // degrees a tick round the centre
    };
    for (const Case& k : {Case{-30, 0, 1}, Case{30, 1, -1}, Case{0, 0, 1}, Case{100, 0, 1}, Case{10, 2, 0}}) {
        auto f = firefly::Create(k.offset, 600, "grunt1", 1.5f, 180, k.a5);
        f->behaviour = 2;
        spawn(f);
        EXPECT_NEAR(fromCentre(f->x, f->y), 300 + k.offset, 0.01f) << "starts at its heading's point";
        EXPECT_NEAR(f->x, 800 - 300 - k.offset, 0.01f);
        for (int t = 1; t <= 90; ++t) {
            tick(*f);
            EXPECT_NEAR(fromCentre(f->getentityx(), -f->getentityy()), 300 + k.offset, 0.05f) << k.offset;
        }
        EXPECT_NEAR(f->Angle, 180 + 90 * k.direction, 1e-3f) << k.a5;
    }
}

TEST_F(CometFirefly, FirefliesPuffFlamesEveryEighthTickUntilAnExtraExitOpens) {
    auto f = spawn(firefly::Create(0, 600, "grunt1", 1.5f, 0, 0));
    f->behaviour = 2;
    GlShrapList puffs;
    ShrapList debris;
    for (int t = 0; t < 64; ++t) {
        tick(*f);
        f->addeffects(debris, puffs);
    }
    EXPECT_EQ(puffs.count(), 8u);
    exitsunlocked = 1;
    for (int t = 0; t < 64; ++t) {
        tick(*f);
        f->addeffects(debris, puffs);
    }
    EXPECT_EQ(puffs.count(), 8u);
}

}  // namespace
