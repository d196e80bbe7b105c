// The homing shots: elecbullet's turn the short way across 0/360, its settle under a degree,
// its doubled limit from the second tick, its sparks and life, its harmless first ten ticks;
// enemymissile's straight launch up to its 60th update and the clamped homing after it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/elecbullet.h"
#include "enemies/electrode.h"
#include "enemies/enemymissile.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "template_models.h"

namespace {

class HomingShots : public ::testing::Test {
protected:
    HomingShots() {
        metaltex2tex = CreateTexture(4, 4);
        platform::seedRnd(5);
    }
    ~HomingShots() override {
        metaltex2tex.reset();
        screenScaleX = 1;
    }
    void shipAt(float x, float y) {
        ship->x = x;
        ship->y = -y;
    }
    int tick(enemybase& e) { return e.Update(*ship, enemies, 2.0f, rescuables); }

    testsupport::TemplateModels templates{&newrocketmesh};
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
};

TEST_F(HomingShots, ElecbulletTurnsTheShortWayAcrossZero) {
    // Heading 350 with the ship at bearing 10: the rate grows (up through 360), not down.
    auto shot = elecbullet::Create(500, 500, "", 3.5f, 350, 0);
    shipAt(500 + 1000 * std::cos(10 * 3.14159265f / 180), 500 + 1000 * std::sin(10 * 3.14159265f / 180));
    tick(*shot);
    EXPECT_FLOAT_EQ(shot->TurnSpeed, 0.8f);
    EXPECT_NEAR(shot->direction, 350.8f, 1e-3f);
    for (int i = 0; i < 3; ++i) tick(*shot);
    EXPECT_FLOAT_EQ(shot->TurnSpeed, 3);  // 3.2 clamped
    EXPECT_NEAR(shot->direction, 357.8f, 1e-3f);
    for (int i = 0; i < 10; ++i) tick(*shot);
    EXPECT_LT(shot->direction, 40.0f);  // came round through 0
}

TEST_F(HomingShots, ElecbulletSettlesWithinADegreeAndDoublesItsLimit) {
    auto shot = elecbullet::Create(500, 500, "", 3.5f, 0, 0);
    shipAt(2000, 500.5f);  // bearing a hair above 0: gap below one degree
    shot->TurnSpeed = 2;
    tick(*shot);
    EXPECT_FLOAT_EQ(shot->TurnSpeed, 0);
    EXPECT_FLOAT_EQ(shot->topSpeed, 7);
    EXPECT_FLOAT_EQ(shot->acceleration, 0.5f);
    // First tick ran on Create's limit: 0.5 of thrust, below 3.5.
    EXPECT_NEAR(shot->x, 500.5f, 1e-3f);
    for (int i = 0; i < 40; ++i) tick(*shot);
    EXPECT_NEAR(std::hypot(shot->XS, shot->YS), 7, 1e-3f);
}

TEST_F(HomingShots, ElecbulletShedsTwoHundredSeventySparksAndExpires) {
    auto shot = elecbullet::Create(500, 500, "", 3.5f, 90, 0);
    shipAt(900, 900);
    int ticks = 0;
    int ended = 0;
    while (ended == 0 && ticks < 500) {
        ended = tick(*shot);
        ++ticks;
    }
    EXPECT_EQ(ticks, 180);
    int sparks = 0;
    for (const auto& e : enemies)
        if (std::dynamic_pointer_cast<enemybullet2>(e)) ++sparks;
    EXPECT_EQ(sparks, 270);
}

TEST_F(HomingShots, ElecbulletCannotBeShotAndIsHarmlessAtFirst) {
    auto shot = elecbullet::Create(500, 500, "", 3.5f, 90, 0);
    shipAt(500, 400);
    for (int i = 0; i < 9; ++i) {
        tick(*shot);
        const rect box{shot->x - 5, shot->y - 5, 10, 10};
        EXPECT_EQ(shot->checkplayercollisions(box), 0) << "tick " << i + 1;
        EXPECT_EQ(shot->checkcollisions(box), 0);
    }
    tick(*shot);
    const rect box{shot->x - 5, shot->y - 5, 10, 10};
    EXPECT_EQ(shot->checkplayercollisions(box), 1);
    EXPECT_EQ(shot->checkcollisions(box), 0);
}

TEST_F(HomingShots, MissileFliesStraightThenHomesClamped) {
    // Launched along +x with the ship straight below: the turn rate builds but the heading holds.
    auto missile = enemymissile::Create(500, 500, "", 7, 0, 0);
    shipAt(500, 1500);
    for (int i = 0; i < 59; ++i) tick(*missile);
    EXPECT_EQ(missile->time, 60);
    EXPECT_FLOAT_EQ(missile->direction, 0);
    EXPECT_NEAR(missile->y, 500, 1e-3f);
    EXPECT_GT(missile->TurnSpeed, 12);       // unclamped while straight
    EXPECT_FLOAT_EQ(missile->topSpeed, 7);  // the launch limit
    tick(*missile);                          // the 60th update: homing begins
    EXPECT_FLOAT_EQ(missile->TurnSpeed, 12);
    EXPECT_FLOAT_EQ(missile->direction, 12);
    EXPECT_FLOAT_EQ(missile->topSpeed, 14);
    EXPECT_EQ(missile->isbullet, 1);
    EXPECT_EQ(missile->doboundscheck, 1);
}

TEST_F(HomingShots, MissileThrustFollowsTheWindowWidth) {
    screenScaleX = 1.6f;
    auto missile = enemymissile::Create(500, 500, "", 7, 0, 0);
    tick(*missile);
    EXPECT_NEAR(missile->XS, 0.8f, 1e-5f);
}

}  // namespace
