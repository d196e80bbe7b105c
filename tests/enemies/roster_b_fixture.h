#pragma once
// A fixture for the later stages' roster-B enemies: template cubes for their models, the
// textures they use, a ship, and the lists an Update or damage call writes into. spawn() hands
// an enemy over as the session does on its first tick (model made, time 60).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "template_models.h"

namespace testsupport {

class RosterBTest : public ::testing::Test {
protected:
    RosterBTest()
        : templates_({&mesh13cwing, &birdwingmesh, &new12blasermesh, &mesh14alaser, &mesh14bspincenter,
                      &mesh14bspinblades, &asteroid1mesh, &mesh15bspikey, &caulimesh, &newspinmesh}) {
        metaltex = CreateTexture(4, 4);
        metaltex2tex = CreateTexture(4, 4);
        astex = CreateTexture(4, 4);
        brushedtex = CreateTexture(4, 4);
        platform::seedRnd(7);
        shipAt(800, 300);
    }
    ~RosterBTest() override {
        metaltex.reset();
        metaltex2tex.reset();
        astex.reset();
        brushedtex.reset();
    }
    void shipAt(float x, float y) {
        ship->x = x;
        ship->y = -y;
    }
    template <class E>
    std::shared_ptr<E> spawn(std::shared_ptr<E> made) {
        made->createEnt();
        made->skippause();
        return made;
    }
    int tick(enemybase& e, float levelEnemyFactor = 2) { return e.Update(*ship, enemies, levelEnemyFactor, rescuables); }
    // The updates (1-based) on which e added to the enemy list, over n updates.
    std::vector<int> firingUpdates(enemybase& e, int n, float levelEnemyFactor = 2) {
        std::vector<int> at;
        for (int t = 1; t <= n; ++t) {
            const std::size_t before = enemies.count();
            tick(e, levelEnemyFactor);
            if (enemies.count() > before) at.push_back(t);
        }
        return at;
    }
    std::vector<std::shared_ptr<enemybullet>> bulletsFrom(std::size_t from) {
        std::vector<std::shared_ptr<enemybullet>> found;
        for (std::size_t i = from; i < enemies.count(); ++i)
            if (auto b = std::dynamic_pointer_cast<enemybullet>(enemies.at(i))) found.push_back(b);
        return found;
    }

    TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
    ExplosionList explosions;
};

}  // namespace testsupport
