// crveg in a running session: while the close-range attack is active, the session's drawn frame
// pushes every vegetable within 100 of the ship straight away from it at 15 a tick; farther
// ones, and every one while the attack is off, stay put. Resting on the ship it costs no life.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/template_meshes.h"
#include "enemies/crveg.h"
#include "headless_session.h"
#include "session/player.h"

namespace {

using testsupport::HeadlessSession;

struct VegetableField {
    HeadlessSession s;
    testsupport::ExtraTemplates models{{&carrotmesh}};

    VegetableField() {
        s.tickUntilWave();
        s.dropSpawnMarkers();
    }
    newgame& g() { return s.game(); }
    // A vegetable at (dx, dy) arena units from the ship.
    std::shared_ptr<crveg> besideShip(float dx, float dy) {
        auto veg = crveg::Create(g().p1->x + dx, -g().p1->y + dy, "", 0, 0, 0);
        g().enemylist.addLast(veg);
        return veg;
    }
};

TEST(CrvegInSession, TheActiveAttackPushesVegetablesWithin100StraightAwayFromTheShip) {
    VegetableField field;
    newgame& g = field.g();
    struct Case {
        float dx, dy;
        bool pushed;
    };
    const Case cases[] = {{60, 0, true}, {0, 60, true}, {-70, -70, true}, {0, -99, true}, {0, 101.5f, false},
                          {150, 0, false}};
    std::vector<std::shared_ptr<crveg>> vegs;
    for (const Case& c : cases) vegs.push_back(field.besideShip(c.dx, c.dy));
    g.draw();
    for (const auto& veg : vegs) EXPECT_FLOAT_EQ(veg->speed, 0) << "the attack is off";
    g.powerradiusactive = 1;
    g.draw();
    for (std::size_t i = 0; i < vegs.size(); ++i) {
        const Case& c = cases[i];
        const crveg& veg = *vegs[i];
        if (!c.pushed) {
            EXPECT_FLOAT_EQ(veg.speed, 0) << c.dx << "," << c.dy;
            continue;
        }
        EXPECT_FLOAT_EQ(veg.speed, 15) << c.dx << "," << c.dy;
        // Its own step (speed sin Angle, speed cos Angle) points from the ship to it.
        const float d = std::hypot(c.dx, c.dy);
        EXPECT_NEAR(std::sin(veg.Angle * M_PI / 180), c.dx / d, 1e-4) << c.dx << "," << c.dy;
        EXPECT_NEAR(std::cos(veg.Angle * M_PI / 180), c.dy / d, 1e-4) << c.dx << "," << c.dy;
    }
}

TEST(CrvegInSession, APushedVegetableFliesOnAndOneOnTheShipCostsNoLife) {
    VegetableField field;
    newgame& g = field.g();
    auto pushed = field.besideShip(40, 0);
    const float startX = pushed->x;
    g.powerradiusactive = 1;
    g.draw();
    g.powerradiusactive = 0;
    auto onShip = field.besideShip(0, 0);
    field.s.tick(4);
    EXPECT_NEAR(pushed->x, startX + 60, 1e-3) << "four steps of 15 to the right";
    EXPECT_EQ(g.liveslost, 0);
    EXPECT_TRUE(g.enemylist.contains(onShip));
}

}  // namespace
