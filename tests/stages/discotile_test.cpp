// discotile: a tile lights on the tick the ship's box overlaps it and goes dark under an enemy;
// its centre grows and shrinks by a tenth a step, pinned at its ends; stepping on it again
// restarts the colour pulse; its box follows the rim.
#include <gtest/gtest.h>

#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "session/player.h"
#include "stages/discotile.h"
#include "template_models.h"
#include "test_enemy.h"

namespace {

class DiscoTile : public ::testing::Test {
protected:
    testsupport::TemplateModels templates{&discoedgemesh, &discocentermesh};
};

TEST_F(DiscoTile, LightsWhereTheShipsBoxOverlapsAndDarkensWhereAnEnemysDoes) {
    struct Case {
        rect ship;
        int lit;
    };
    // The tile at (580, 460) has the box 545..615 x 425..495; touching edges count.
    for (const Case& c : {Case{{575, 455, 10, 10}, 1}, Case{{615, 460, 10, 10}, 1}, Case{{616, 460, 10, 10}, 0},
                          Case{{570, 400, 10, 24}, 0}, Case{{570, 400, 10, 25}, 1}}) {
        auto tile = discotile::Create(580, 460);
        player ship;
        ship.collrect = c.ship;
        EXPECT_EQ(tile->checkplayercollisions(ship), 0);
        EXPECT_EQ(tile->growing, c.lit) << c.ship.x << "," << c.ship.y;
        EXPECT_EQ(tile->timer, c.lit);
    }
    auto tile = discotile::Create(580, 460);
    tile->growing = 1;
    auto away = testsupport::TestEnemy::Create(700, 460, 20);
    tile->checkenemycollisions(*away);
    EXPECT_EQ(tile->growing, 1);
    auto over = testsupport::TestEnemy::Create(620, 460, 20);  // box from 610
    EXPECT_EQ(tile->checkenemycollisions(*over), 0);
    EXPECT_EQ(tile->growing, 0);
}

TEST_F(DiscoTile, TheCentreGrowsWhileLitShrinksWhileDarkAndThePulseRestartsOnEveryStep) {
    auto tile = discotile::Create(668, 555);
    tile->createent();
    EXPECT_FLOAT_EQ(EntityScaleX(tile->middle), 0) << "a new tile shows only its rim";
    EXPECT_FLOAT_EQ(EntityScaleX(tile->rim), 35);
    EXPECT_FLOAT_EQ(EntityY(tile->rim), -555);
    tile->growing = 1;
    for (int i = 0; i < 5; ++i) tile->Update();
    EXPECT_NEAR(tile->Scale, 0.5f, 1e-5f);
    EXPECT_NEAR(EntityScaleX(tile->middle), 18, 1e-3f);
    for (int i = 0; i < 10; ++i) tile->Update();
    EXPECT_FLOAT_EQ(tile->Scale, 1) << "pinned at full size";
    EXPECT_EQ(tile->timer, 15);
    // Stepped on again: the pulse restarts, the size stays.
    player ship;
    ship.collrect = rect{660, 550, 10, 10};
    tile->checkplayercollisions(ship);
    EXPECT_EQ(tile->timer, 1);
    EXPECT_FLOAT_EQ(tile->Scale, 1);
    tile->growing = 0;
    for (int i = 0; i < 3; ++i) tile->Update();
    EXPECT_NEAR(tile->Scale, 0.7f, 1e-5f);
    for (int i = 0; i < 10; ++i) tile->Update();
    EXPECT_FLOAT_EQ(tile->Scale, 0) << "pinned at nothing";
    // The box follows the rim.
    PositionEntity(tile->rim, 700, -600, 10);
    tile->Update();
    EXPECT_FLOAT_EQ(tile->collrect.x, 665);
    EXPECT_FLOAT_EQ(tile->collrect.y, 565);
    tile->hide();
    EXPECT_EQ(tile->rim->Hidden(), 1);
    EXPECT_EQ(tile->middle->Hidden(), 1);
    tile->Free();
    EXPECT_EQ(tile->rim, nullptr);
    tile->Free();
}

}  // namespace
