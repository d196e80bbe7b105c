// The squares, the dropper and the pulser in a running session: a square dies to one shot and
// kills the ship it touches, a dropper ends its run exploding without score, and the pulser's
// hits only chink it.
#include <gtest/gtest.h>

#include <memory>

#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/pulsers.h"
#include "enemies/square_dropper.h"
#include "headless_session.h"
#include "session/newgame.h"
#include "session/player.h"
#include "template_models.h"

namespace {

using testsupport::HeadlessSession;

// Runs stage 7a's square, dropper and pulser inside a headless session that is ticked until its
// wave starts, with the dropper and pulser meshes added as extra templates. Each test makes its
// enemy with Create, puts it in the enemy list or in the ship's line of fire, then ticks the
// session and reads score, lives, explosions and the enemy list from newgame. mousetype is a
// global that SetUp and TearDown both zero, so the pulser test's volleys, which set it to 1,
// cannot carry into another test.
class Stage7aEnemiesInSession : public ::testing::Test {
protected:
    // Each test gets a fresh session, so score, lives and lists start from the same wave state.
    std::unique_ptr<HeadlessSession> session = std::make_unique<HeadlessSession>();
    testsupport::ExtraTemplates models{{&newsquaredroppermesh, &pulsermesh}};

    newgame& g() { return session->game(); }
    void SetUp() override {
        mousetype = 0;
        // Every test starts from the first wave tick, so the ship and lists exist before enemies
        // are added.
        session->tickUntilWave();
    }
    void TearDown() override { mousetype = 0; }

};

TEST_F(Stage7aEnemiesInSession, ASquareDiesToOneShot) {
    // A square is made but never given a model, as the last check shows.
    auto square = dropsquare::Create(0, 0, "", 0, 0, 0);
    const auto score = g().score;
    session->putInLineOfFire(square);
    ASSERT_TRUE(session->tickUntilGone(square));
    EXPECT_GT(g().score, score) << "its 10 points";
    EXPECT_EQ(square->entity, nullptr) << "never given a model";
}

TEST_F(Stage7aEnemiesInSession, ASquareKillsTheShipItTouches) {
    const int lives = g().lives;
    // The ship keeps y negated, so (p1->x, -p1->y) places the square on the ship in arena
    // coordinates.
    g().enemylist.addLast(dropsquare::Create(g().p1->x, -g().p1->y, "", 0, 0, 0));
    // At most five ticks, stopping as soon as the ship starts dying or a life is lost.
    for (int i = 0; i < 5 && g().playerdying == 0 && g().lives == lives; ++i) session->tick();
    EXPECT_TRUE(g().playerdying != 0 || g().lives < lives);
}

TEST_F(Stage7aEnemiesInSession, ADropperEndsItsRunExplodingWithoutScore) {
    // A run of 50 at 5 units a tick lasts 10 ticks, inside the limit of 12, and a square every 5 ×
    // 4 = 20 units gives the two checked below.
    auto dropper = squaredropper::Create(500, 400, "", 50, 90, 4);
    g().enemylist.addLast(dropper);
    const auto score = g().score;
    const auto explosions = g().explosionlist.count();
    ASSERT_TRUE(session->tickUntilGone(dropper, 12));
    EXPECT_EQ(g().score, score);
    EXPECT_GT(g().explosionlist.count(), explosions) << "the base burst";
    // Squares are told apart from other enemies by their dynamic type.
    int squares = 0;
    for (const auto& e : g().enemylist)
        if (dynamic_cast<const dropsquare*>(e.get()) != nullptr) ++squares;
    EXPECT_EQ(squares, 2) << "at 20 and 40 units";
}

TEST_F(Stage7aEnemiesInSession, ThePulsersHitsOnlyChinkIt) {
    auto p = pulser::Create(0, 0, "", 469, 0, 180);
    session->putInLineOfFire(p);
    const auto score = g().score;
    // Six volleys of three firing ticks and three idle ticks each.
    for (int volley = 0; volley < 6; ++volley) {
        mousetype = 1;
        session->tick(3);
        mousetype = 0;
        session->tick(3);
    }
    // After eighteen firing ticks the pulser must still be listed, and no points are scored.
    EXPECT_TRUE(g().enemylist.contains(p)) << "the shots only chink it";
    EXPECT_EQ(g().score, score);
}

}  // namespace
