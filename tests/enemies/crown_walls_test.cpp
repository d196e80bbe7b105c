// The crown of the final stage's two heart bosses with the generated models, as the scene
// engine's collision pass sees it while the boss waits at its start rolls: shots fired upward
// from below reach the heart's hit box (no plate ends them first), while the crest catches
// shots from above and the wing plates shots from either side. Each volley runs the session's
// order: the hit test on the shot's last box, the shot's step (ended by a wall it met), the
// world's collision pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <utility>

#include "app/template_meshes.h"
#include "enemies/boss15c.h"
#include "enemies/caveboss.h"
#include "engine3d/commands.h"
#include "session/player.h"
#include "session/shots/bullet.h"
#include "template_models.h"

namespace {

// Reaches: the shot's box met the boss's. Ended: a wall ended the shot first. Neither: it flew
// on for 60 ticks.
enum class Outcome { Reaches, Ended, Neither };
std::ostream& operator<<(std::ostream& out, Outcome o) {
    return out << (o == Outcome::Reaches ? "reaches the hit box" : o == Outcome::Ended ? "ended on a wall" : "flew on");
}

// A shot from (dx, dy) off the boss's centre (arena units, y down) at a heading (0 right,
// 90 down), and what it should meet.
struct Volley {
    const char* from;
    float dx, dy, heading;
    Outcome outcome;
};

constexpr Volley kFromBelow[] = {
    {"below, left of the middle", -25, 220, 270, Outcome::Reaches},
    {"below, middle", 0, 220, 270, Outcome::Reaches},
    {"below, right of the middle", 25, 220, 270, Outcome::Reaches},
};
constexpr Volley kFromAbove[] = {
    {"above, left of the middle", -20, -260, 90, Outcome::Ended},
    {"above, middle", 0, -260, 90, Outcome::Ended},
    {"above, right of the middle", 20, -260, 90, Outcome::Ended},
};
constexpr Volley kFromTheSides[] = {
    {"the left", -260, -15, 0, Outcome::Ended},
    {"the right", 260, -15, 180, Outcome::Ended},
};

class CrownWalls : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path models = std::filesystem::path(BLORPTIDE_BUILD_DIR) / "res" / "models";
        if (!std::filesystem::exists(models / "15cboss1.b3d")) GTEST_SKIP() << "no generated models in " << models;
        const std::pair<TMesh**, const char*> crown[] = {
            {&mesh15cboss1, "15cboss1.b3d"}, {&mesh15cboss2, "15cboss2.b3d"}, {&mesh15cboss3, "15cboss3.b3d"},
            {&mesh15cboss4, "15cboss4.b3d"}, {&mesh15cboss5, "15cboss5.b3d"}, {&mesh15cboss6, "15cboss6.b3d"},
            {&mesh15cboss7, "15cboss7.b3d"}, {&bigheartmesh, "bigheart.b3d"}};
        for (const auto& [slot, file] : crown) {
            *slot = LoadMesh((models / file).string());
            ASSERT_NE(*slot, nullptr) << file;
            HideEntity(*slot);
        }
        Collisions(1, 2, 2, 2);
        ship->x = 5000;
        ship->y = -900;
    }

    // The boss come down to its hover circle, its crown still at the start rolls.
    template <class Boss>
    std::shared_ptr<Boss> settled() {
        auto boss = Boss::Create(5000, 400, "grunt1", 2.5f, 270, 0);
        boss->createEnt();
        boss->skippause();
        for (int t = 0; t < 400 && boss->startstuff == 0; ++t) boss->Update(*ship, enemies, 3, rescuables);
        EXPECT_EQ(boss->startstuff, 1);
        return boss;
    }

    // One tick of the boss with its sway set: the crown tilted by 22 sin(orbit / 4) about y.
    template <class Boss>
    void swayTo(Boss& boss, float orbit) {
        boss.orbit = orbit - 6;  // Update adds 6 before it places the crown
        boss.Update(*ship, enemies, 3, rescuables);
        ASSERT_EQ(boss.beginattack, 0) << "the plates have not left their start rolls";
    }

    // Flies one shot at the still boss; Reaches once its box overlaps the boss's.
    Outcome fly(enemybase& boss, const Volley& v) {
        BulletList split;
        auto shot = bullet::Create(boss.x + v.dx, -(boss.y + v.dy), v.heading, 0, 0);
        shot->createent();
        Outcome outcome = Outcome::Neither;
        for (int t = 0; t < 60; ++t) {
            if (boss.checkcollisions(shot->collrect) == 1) {
                outcome = Outcome::Reaches;
                break;
            }
            if (shot->Do(split) == 1) {
                outcome = Outcome::Ended;
                break;
            }
            UpdateWorld(1.0f);
        }
        shot->Free();
        return outcome;
    }

    template <class Boss>
    void expectVolleys(const char* name, std::initializer_list<float> orbits, std::span<const Volley> volleys) {
        auto boss = settled<Boss>();
        for (const float orbit : orbits) {
            swayTo(*boss, orbit);
            for (const Volley& v : volleys)
                EXPECT_EQ(fly(*boss, v), v.outcome) << name << ", from " << v.from << ", orbit " << orbit;
        }
        boss->Free();
    }

    testsupport::TemplateModels templates_{&bigheartmesh, &mesh14cbomb};
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
};

// The sway's extremes and the middle: -22, 0 and +22 degrees about y.
constexpr float kSwayLeft = -360, kSwayMiddle = 0, kSwayRight = 360;

TEST_F(CrownWalls, ShotsFromBelowReachTheHeartWhileTheCrownSways) {
    expectVolleys<boss15c>("winged core", {kSwayLeft, kSwayMiddle, kSwayRight}, kFromBelow);
    expectVolleys<caveboss>("cave boss", {kSwayLeft, kSwayMiddle, kSwayRight}, kFromBelow);
}

TEST_F(CrownWalls, TheCrestCatchesShotsFromAboveWhileTheCrownSways) {
    expectVolleys<boss15c>("winged core", {kSwayLeft, kSwayMiddle, kSwayRight}, kFromAbove);
    expectVolleys<caveboss>("cave boss", {kSwayLeft, kSwayMiddle, kSwayRight}, kFromAbove);
}

// Left plates stand on the left and right plates on the right: a shot level with the upper
// heart is caught on its own side before it reaches the middle.
TEST_F(CrownWalls, TheWingPlatesCatchShotsFromTheirOwnSide) {
    expectVolleys<boss15c>("winged core", {kSwayMiddle}, kFromTheSides);
    expectVolleys<caveboss>("cave boss", {kSwayMiddle}, kFromTheSides);
}

}  // namespace
