// The rival ship: the first tick's ring of 30 missiles, the stops alternating missiles and
// bullet fans, the shield and its pulse that kills within 90, the spin-out and its closing
// ring, the rebound decay, the arena wall, and the session's push.
#include "enemies/redplayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/enemymissile.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/shots/bullet.h"
#include "template_models.h"

namespace {

class Rival : public ::testing::Test {
protected:
    Rival() { platform::seedRnd(3); }
    int tick() { return rival->Update(*ship, enemies, 2.0f, rescuables); }
    int count(const char* className) const {
        int n = 0;
        for (const auto& e : const_cast<EnemyList&>(enemies)) n += std::string(e->className()) == className ? 1 : 0;
        return n;
    }

    testsupport::TemplateModels templates{&newplayerbody2mesh, &newplayerspikes3mesh, &newrocketmesh};
    std::shared_ptr<player> ship = player::Create(800, -900);  // world position
    std::shared_ptr<redplayer> rival = redplayer::Create(800, 200, "", 5, 0, 0);
    EnemyList enemies;
    RescuableList rescuables;
};

TEST_F(Rival, TheFirstTickFiresARingOfThirtyMissiles) {
    tick();
    EXPECT_EQ(count("enemymissile"), 30);
    EXPECT_EQ(rival->doex, 1);
    tick();
    EXPECT_EQ(count("enemymissile"), 30);  // only once
}

TEST_F(Rival, StopsAlternateMissilesAndBulletFans) {
    tick();
    enemies.clear();
    // Fly to the first target (900, 600) and stop there with missiles.
    int guard = 0;
    while (rival->pausemode == 0 && guard++ < 500) tick();
    ASSERT_EQ(rival->pausemode, 1);
    EXPECT_EQ(rival->firemissiles, 1);
    EXPECT_NEAR(rival->x, 900, 10);
    EXPECT_NEAR(rival->y, 600, 10);
    while (rival->pausemode == 1) tick();
    EXPECT_GT(count("enemymissile"), 0);
    EXPECT_EQ(count("enemybullet"), 0);
    enemies.clear();
    // The next stop fires bullet fans.
    guard = 0;
    while (rival->pausemode == 0 && guard++ < 500) tick();
    ASSERT_EQ(rival->pausemode, 1);
    EXPECT_EQ(rival->firemissiles, 0);
    for (int i = 0; i < 20; ++i) tick();
    EXPECT_EQ(count("enemymissile"), 0);
    EXPECT_EQ(count("enemybullet"), 30);  // three every even tick
}

TEST_F(Rival, AShotInItsShieldStartsAPulseThatKillsWithinNinety) {
    rival->createEnt();
    tick();
    for (int i = 0; i < 6; ++i) tick();  // the shield rests its first 5 ticks
    rival->spinouttime = -1;
    BulletList shots;
    MissileList missiles;
    auto shot = bullet::Create(rival->x + 50, -rival->y, 0, 0, 0);
    shot->collrect = rect{rival->x + 50, rival->y, 4, 4};
    shots.addLast(shot);
    rival->checkbullets(shots, missiles);
    EXPECT_EQ(shots.count(), 0u);  // swallowed
    EXPECT_EQ(rival->powerradiustime, 10);
    EXPECT_EQ(rival->doCRA, 1);
    const rect near{rival->x + 80, rival->y, 4, 4};
    EXPECT_EQ(rival->checkplayercollisions(near), 1);
    rival->powerradiustime = 0;
    EXPECT_EQ(rival->checkplayercollisions(near), 0);
}

TEST_F(Rival, ASpinOutEndsWithARingOfThirtyMissiles) {
    tick();
    enemies.clear();
    float shipRx = 0, shipRy = 0;
    pushRival(*rival, shipRx, shipRy, rival->x + 50, rival->y);
    EXPECT_EQ(rival->spinouttime, 60);
    EXPECT_EQ(rival->doCRA, 1);
    EXPECT_NE(shipRx, 0);
    const float x0 = rival->x;
    for (int i = 0; i < 58; ++i) tick();
    EXPECT_EQ(count("enemymissile"), 0);
    tick();  // spinouttime 1: the last tick of the spin-out
    EXPECT_EQ(count("enemymissile"), 30);
    EXPECT_NE(rival->x, x0);  // pushed away from the ship
}

TEST_F(Rival, AReboundOfPointThreeIsGoneInTwoTicks) {
    tick();
    rival->spinouttime = 10;  // stand still apart from the push
    rival->reboundxvel = 0.3f;
    const float x0 = rival->x;
    tick();
    EXPECT_NEAR(rival->reboundxvel, 0.05f, 1e-6f);
    EXPECT_NEAR(rival->x, x0 - 0.05f, 1e-4f);
    tick();
    EXPECT_FLOAT_EQ(rival->reboundxvel, 0);
}

TEST_F(Rival, AMoveOutOfTheArenaIsUndone) {
    tick();
    rival->x = 800;
    rival->y = 600 - 488;
    rival->targetx = 800;
    rival->targety = 0;  // straight out
    rival->reboundyvel = 1;
    tick();
    EXPECT_FLOAT_EQ(rival->y, 112);
    EXPECT_FLOAT_EQ(rival->reboundyvel, 0);
}

}  // namespace
