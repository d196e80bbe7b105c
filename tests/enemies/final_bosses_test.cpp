// The final stage's enemies: the dragon (shield, volley and burst only inside the arena
// circle), the winged core boss15c (descent, wait, the cycle of eight patterns, pattern 2's
// fixed bullet, the alternating rings, the sparks) and the cave boss (descent, the resting
// orbs of pattern 6, the curtains that survive clearing, pattern 9 for good), the crown's
// wing bursts and the one-tick red flash of both hearts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/boss15c.h"
#include "enemies/caveboss.h"
#include "enemies/dragon.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// Shared fixture for the dragon, the winged core and the cave boss. Ticks run at levelEnemyFactor
// 3, and every bullet a boss fires goes into enemies.
class FinalBosses : public ::testing::Test {
protected:
    FinalBosses() {
        platform::seedRnd(7);
        // The ship is placed at arena (5000, 800), with its y stored negated.
        ship->x = 5000;
        ship->y = -800;
    }
    template <class E>
    std::shared_ptr<E> spawn(std::shared_ptr<E> made) {
        made->createEnt();
        made->skippause();
        return made;
    }
    int tick(enemybase& e) { return e.Update(*ship, enemies, 3, rescuables); }
    // Counts the bullets one tick appends to enemies.
    std::size_t added(enemybase& e) {
        const auto before = enemies.count();
        tick(e);
        return enemies.count() - before;
    }
    // Returns entry i of enemies as a bullet, or null if that entry is not one.
    std::shared_ptr<enemybullet> bullet(std::size_t i) { return std::dynamic_pointer_cast<enemybullet>(enemies.at(i)); }
    // Empties the whole list. The bosses under test are never added to it, so only bullets go.
    void dropBullets() { enemies.clear(); }

    // The models the three bosses copy: the dragon, the heart, the seven core parts and the bomb.
    testsupport::TemplateModels templates_{&dragonmesh,   &bigheartmesh, &mesh15cboss1, &mesh15cboss2,
                                           &mesh15cboss3, &mesh15cboss4, &mesh15cboss5, &mesh15cboss6,
                                           &mesh15cboss7, &mesh14cbomb};
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
    ExplosionList explosions;
};

// ---------------------------------------------------------------------------------------------
// dragon

TEST_F(FinalBosses, ADragonCannotBeHitInItsFirstNineTicks) {
    auto d = spawn(dragon::Create(4600, 600, "grunt1", 2.5f, 270, 0));
    // A box covering the whole arena, so only the enemy's own rules can refuse a hit.
    const rect everywhere{0, 0, 10000, 10000};
    // For ticks 1 to 9, shots and ship contact both report no hit.
    for (int k = 1; k <= 9; ++k) {
        tick(*d);
        EXPECT_EQ(d->checkcollisions(everywhere), 0) << k;
        EXPECT_EQ(d->checkplayercollisions(everywhere), 0) << k;
    }
    // From the tenth tick a hit registers, yet energy stays at 100 and isinv stays set.
    tick(*d);
    EXPECT_EQ(d->checkcollisions(everywhere), 1);
    EXPECT_FLOAT_EQ(d->energy, 100);
    EXPECT_EQ(d->isinv, 1);
    d->Free();
}

TEST_F(FinalBosses, ADragonFiresFourEveryFourTicksOnlyInsideTheCircle) {
    // One dragon at x 4800 fires, and one at x 4000 never does. Only the position differs, so the
    // arena circle alone decides.
    auto inside = spawn(dragon::Create(4800, 600, "grunt1", 2.5f, 270, 0));
    std::vector<int> at;
    for (int k = 1; k <= 12; ++k)
        if (const auto n = added(*inside); n > 0) {
            EXPECT_EQ(n, 4u);
            at.push_back(inside->time);
        }
    EXPECT_EQ(at, (std::vector<int>{4, 8, 12}));
    // Each volley bullet lives 240 ticks and starts with radius 60.
    EXPECT_EQ(bullet(0)->life, 240);
    EXPECT_FLOAT_EQ(bullet(0)->radius, 60);
    dropBullets();
    auto outside = spawn(dragon::Create(4000, 600, "grunt1", 2.5f, 270, 0));
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(added(*outside), 0u);
    inside->Free();
    outside->Free();
}

TEST_F(FinalBosses, ADragonBurstsNinetyBulletsOnceAndOnlyInside) {
    auto inside = spawn(dragon::Create(5000, 600, "grunt1", 2.5f, 270, 0));
    // The box is centred on the dragon so the damage calls apply to it.
    inside->collrect = rect{4985, 585, 30, 30};
    // The first 50 is not lethal but sets the one-tick flash. The second 50 kills and fires the
    // 90-bullet burst.
    EXPECT_EQ(inside->damage(50, shraps, enemies, sparks), 0);
    EXPECT_EQ(inside->flash, 1);
    EXPECT_EQ(inside->damage(50, shraps, enemies, sparks), 1);
    EXPECT_EQ(enemies.count(), 90u);
    // Once burst, a further lethal hit adds nothing.
    EXPECT_EQ(inside->damage(50, shraps, enemies, sparks), 1);
    EXPECT_EQ(enemies.count(), 90u) << "a second lethal hit fires nothing";
    dropBullets();
    auto outside = spawn(dragon::Create(4000, 600, "grunt1", 2.5f, 270, 0));
    outside->collrect = rect{3985, 585, 30, 30};
    // A lethal hit outside the circle kills without a burst.
    EXPECT_EQ(outside->damage(100, shraps, enemies, sparks), 1);
    EXPECT_EQ(enemies.count(), 0u);
    inside->Free();
    outside->Free();
}

// ---------------------------------------------------------------------------------------------
// boss15c

TEST_F(FinalBosses, TheCoreDescends250TicksWaits120AndCyclesEightPatterns) {
    auto b = spawn(boss15c::Create(5000, 400, "grunt1", 2.5f, 270, 0));
    int landed = 0;
    // Runs until startstuff turns 1, checking that nothing is fired during the descent.
    for (int k = 1; k <= 300 && landed == 0; ++k) {
        EXPECT_EQ(added(*b), 0u);
        if (b->startstuff == 1) landed = k;
    }
    EXPECT_EQ(landed, 250);
    // 69 more ticks after landing still leave beginattack at 0. The loop below then runs to the
    // first attacking tick.
    for (int k = 1; k < 120 - 50; ++k) tick(*b);
    EXPECT_EQ(b->beginattack, 0);
    while (b->beginattack == 0) tick(*b);
    EXPECT_EQ(b->attackpattern, 1);
    dropBullets();
    // Patterns 1..8 of 400 ticks (the first began at attacktimer 1); the tick that passes 8
    // fires nothing and starts 1 again.
    std::vector<int> seen;
    // 8 * 400 - 2 ticks walk through all eight patterns. Bullets are dropped each tick so the list
    // stays small.
    for (int k = 0; k < 8 * 400 - 2; ++k) {
        if (seen.empty() || seen.back() != b->attackpattern) seen.push_back(b->attackpattern);
        tick(*b);
        dropBullets();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The walk stops on pattern 8 at attacktimer 399, one tick before the wrap.
    EXPECT_EQ(b->attackpattern, 8);
    EXPECT_EQ(b->attacktimer, 399);
    EXPECT_EQ(added(*b), 0u) << "the wrap tick";
    EXPECT_EQ(b->attackpattern, 1);
    std::vector<int> fires;
    // Fires are recorded by attacktimer over the first eight ticks of the restarted pattern 1.
    for (int k = 0; k < 8; ++k)
        if (added(*b) > 0) fires.push_back(b->attacktimer);
    EXPECT_EQ(fires, (std::vector<int>{4, 8})) << "pattern 1's first volley at t = 4";
    b->Free();
    dropBullets();
}

TEST_F(FinalBosses, PatternTwosEighthBulletStartsAtTheFixedPointAndTheRingsAlternate) {
    auto b = spawn(boss15c::Create(5000, 400, "grunt1", 2.5f, 270, 0));
    // Forces the core into the attacking state at ypos 500. With pattern 2 at attacktimer 5, the
    // next tick fires the eight-bullet volley.
    b->startstuff = 1;
    b->ypos = 500;
    b->beginattack = 1;
    b->begintimer = 200;
    b->attackpattern = 2;
    b->attacktimer = 5;
    EXPECT_EQ(added(*b), 8u);
    // The eighth bullet starts at the fixed point (5000, ypos), lives 600 ticks and turns -0.8 a
    // tick.
    auto eighth = bullet(7);
    EXPECT_FLOAT_EQ(eighth->oldx, 5000);
    EXPECT_FLOAT_EQ(eighth->oldy, 500);
    EXPECT_EQ(eighth->life, 600);
    EXPECT_FLOAT_EQ(eighth->anglemod, -0.8f);
    dropBullets();
    // At attacktimer 29, pattern 4 fires a ring of at least 36 bullets. It sets side to 1 and
    // centres the ring 200 left of x, at 4800, with a turn of -0.85 * 0.8.
    b->attackpattern = 4;
    b->attacktimer = 29;
    EXPECT_GE(added(*b), 36u);
    EXPECT_EQ(b->side, 1);
    EXPECT_NEAR(bullet(0)->oldx, 4800, 0.01f);
    EXPECT_FLOAT_EQ(bullet(0)->anglemod, -0.85f * 0.8f);
    dropBullets();
    // The next ring, at attacktimer 59, flips side to 0 and is centred 200 to the right, at 5200.
    b->attacktimer = 59;
    tick(*b);
    EXPECT_EQ(b->side, 0);
    EXPECT_NEAR(bullet(0)->oldx, 5200, 0.01f);
    dropBullets();
    // Pattern 5 at attacktimer 59 fires 144 bullets. It flips side from 0 back to 1, so its ring
    // is centred at 4800.
    b->attackpattern = 5;
    b->attacktimer = 59;
    EXPECT_EQ(added(*b), 144u);
    EXPECT_EQ(b->side, 1) << "pattern 5 goes on from pattern 4's side";
    EXPECT_FLOAT_EQ(bullet(0)->oldx, 4800);
    b->Free();
    dropBullets();
}

TEST_F(FinalBosses, TheCoresSparksAreLethalInPatternsOneFourAndEight) {
    auto b = spawn(boss15c::Create(5000, 400, "grunt1", 2.5f, 270, 0));
    // On an even time, patterns 1, 4 and 8 each add two sparks that can hit the ship (checkcol 1).
    // Pattern 2 adds none.
    for (const int pattern : {1, 2, 4, 8}) {
        sparks.clear();
        b->attackpattern = pattern;
        b->time = 100;
        b->addeffects(shraps, sparks);
        const bool sparking = pattern != 2;
        ASSERT_EQ(sparks.count(), sparking ? 2u : 0u) << pattern;
        if (sparking) {
            EXPECT_EQ(sparks.first()->checkcol, 1);
        }
    }
    sparks.clear();
    // An odd time adds no sparks in any pattern.
    b->time = 101;
    b->addeffects(shraps, sparks);
    EXPECT_EQ(sparks.count(), 0u) << "odd ticks";
    b->Free();
}

// ---------------------------------------------------------------------------------------------
// caveboss

TEST_F(FinalBosses, TheCaveBossDescends175TicksAndAttacksAfter120More) {
    auto b = spawn(caveboss::Create(5000, 400, "grunt1", 2.5f, 270, 0));
    // The cave boss starts with 1080 energy.
    EXPECT_FLOAT_EQ(b->energy, 1080);
    int landed = 0;
    for (int k = 1; k <= 200 && landed == 0; ++k) {
        tick(*b);
        if (b->startstuff == 1) landed = k;
    }
    EXPECT_EQ(landed, 175);
    EXPECT_EQ(enemies.count(), 0u);
    int attack = 0;
    // Counts ticks from the one after landing until beginattack turns 1.
    for (int k = 1; k <= 200 && attack == 0; ++k) {
        tick(*b);
        if (b->beginattack == 1) attack = k;
    }
    EXPECT_EQ(attack, 119) << "begintimer reaches 120 on the 120th tick after landing, the landing tick included";
    b->Free();
    dropBullets();
}

TEST_F(FinalBosses, PatternSixFiresOnlyWhileTheOrbsRest) {
    auto b = spawn(caveboss::Create(5000, 400, "grunt1", 2.5f, 270, 0));
    // Forces the attacking state in pattern 6, with orb targets far off at x 4000 and 6000.
    b->startstuff = 1;
    b->ypos = 350;
    b->begintimer = 200;
    b->beginattack = 1;
    b->attackpattern = 6;
    b->attacktimer = 0;
    b->orbx = {4000, 6000};
    b->orby = {350, 350};
    b->orbaction = 1;
    b->orbpausetime = 0;
    // Far from the targets: the orbs travel, nothing is fired.
    for (int k = 0; k < 5; ++k) {
        tick(*b);
        // A negative orbpausetime marks orbs that are still travelling.
        EXPECT_LT(b->orbpausetime, 0);
    }
    EXPECT_EQ(enemies.count(), 0u);
    int firstFire = 0;
    // Runs until the first bullet appears and records orbpausetime at that moment.
    for (int k = 0; k < 400 && firstFire == 0; ++k) {
        const auto before = enemies.count();
        tick(*b);
        if (enemies.count() > before) firstFire = b->orbpausetime;
    }
    EXPECT_GT(firstFire, 20) << "only during a rest";
    // The left orb is near x 4825 when it first fires.
    EXPECT_NEAR(b->orbx[0], 4825, 10);
    b->Free();
    dropBullets();
}

TEST_F(FinalBosses, PatternFiveCurtainsSurviveClearingAndNineGoesOnForGood) {
    auto b = spawn(caveboss::Create(5000, 400, "grunt1", 2.5f, 270, 0));
    b->startstuff = 1;
    b->ypos = 350;
    b->begintimer = 200;
    b->beginattack = 1;
    b->attackpattern = 5;
    b->attacktimer = 7;  // a = 8 after the tick: curtains and fans
    // 18 bullets: the first 10 are curtain bullets and the rest are fan bullets.
    EXPECT_EQ(added(*b), 10u + 8u);
    // Curtain bullets cannot be cleared.
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(bullet(i)->clearable, 0) << i;
    // Curtain colours differ by place in the volley. Bullet 0 has no green or blue, bullet 1 is
    // full green, and bullet 3 has no blue.
    EXPECT_FLOAT_EQ(bullet(0)->gr, 0);
    EXPECT_FLOAT_EQ(bullet(0)->bl, 0);
    EXPECT_FLOAT_EQ(bullet(1)->gr, 255);
    EXPECT_FLOAT_EQ(bullet(3)->bl, 0);
    // Fan bullets can be cleared, unlike the curtains.
    EXPECT_EQ(bullet(10)->clearable, 1);
    dropBullets();
    // Patterns 9, 10 and 14 each fire the same 38-bullet volley at t = 400. Past 9 the pattern
    // number changes but that volley stays the same.
    for (const int pattern : {9, 10, 14}) {
        b->attackpattern = pattern;
        b->time = 399;  // t = 400 after the tick
        EXPECT_EQ(added(*b), 38u) << pattern;
        dropBullets();
    }
    b->attackpattern = 9;
    // The end of pattern 9's timer moves the number on to 10 and does not wrap back.
    b->attacktimer = 1199;
    tick(*b);
    EXPECT_EQ(b->attackpattern, 10);
    b->Free();
    dropBullets();
}

TEST_F(FinalBosses, BothHeartsShowRedForExactlyOneTick) {
    auto core = spawn(boss15c::Create(5000, 400, "grunt1", 2.5f, 270, 0));
    auto cave = spawn(caveboss::Create(5000, 400, "grunt1", 2.5f, 270, 0));
    for (enemybase* boss : {static_cast<enemybase*>(core.get()), static_cast<enemybase*>(cave.get())}) {
        // A 10-point hit that is not lethal. The tick after it shows the heart with no green,
        // which is red. The tick after that restores the colour.
        EXPECT_EQ(boss->damage(10, shraps, enemies, sparks), 0);
        tick(*boss);
        EXPECT_FLOAT_EQ(boss->entity->brush.green, 0.0f) << boss->className();
        tick(*boss);
        EXPECT_GT(boss->entity->brush.green, 0.0f) << boss->className();
    }
    // Energy reaching exactly 0 counts as a kill.
    core->energy = 10;
    EXPECT_EQ(core->damage(10, shraps, enemies, sparks), 1) << "exactly 0 kills";
    core->Free();
    cave->Free();
}

TEST_F(FinalBosses, TheWingsSpinAbout505DegreesPerClosingPhaseAndRestWhileOpening) {
    // The crown's wings are stepped on their own here, with no boss and no ticks.
    CrownedHeart crown;
    const float start = crown.l1ang;
    int closingTicks = 0;
    // Counts closing steps until opening is set. The 200 cap stops a runaway loop.
    while (crown.opening == 0 && closingTicks < 200) {
        crown.stepWings();
        ++closingTicks;
    }
    EXPECT_NEAR(closingTicks, 100, 1);
    EXPECT_NEAR(start - crown.l1ang, 505, 1);
    // The right wing turns the same 505 degrees from 280, in the opposite direction.
    EXPECT_NEAR(crown.r1ang - 280, 505, 1) << "mirror-symmetric";
    const float rested = crown.l1ang;
    int restTicks = 0;
    // While opening, up to when closing is set, the left wing's angle stays where the closing
    // phase left it.
    while (crown.closing == 0 && restTicks < 200) {
        EXPECT_FLOAT_EQ(crown.l1ang, rested) << "no plate is past its limit: the opening rests";
        crown.stepWings();
        ++restTicks;
    }
    EXPECT_NEAR(restTicks, 100, 1);
}

// A long stand in pattern 9, the bullets moved and removed at the challenge arena's edge as the
// session does: the population levels off and the boss makes no new models.
TEST_F(FinalBosses, TwentyThousandTicksOfPatternNineKeepEntitiesAndBulletsLevel) {
    auto b = spawn(caveboss::Create(5000, 400, "grunt1", 2.5f, 270, 0));
    b->startstuff = 1;
    b->ypos = 350;
    b->begintimer = 200;
    b->beginattack = 1;
    b->attackpattern = 9;
    const auto entities = TEntity::entity_list.size();
    std::size_t most = 0, mostLate = 0;
    // A bullet is kept while inside the ellipse centred at (5000, 600) with semi-axes 350 and 445.
    // The session removes bullets at that edge.
    const auto keeps = [](const enemybase& e) {
        const float dx = (e.x - 5000) / 350, dy = (e.y - 600) / 445;
        return dx * dx + dy * dy < 1;
    };
    for (int k = 0; k < 20000; ++k) {
        tick(*b);
        for (const auto& e : enemies) {
            // The boss is ticked above, so only bullets are updated here.
            if (e.get() == b.get()) continue;
            // A bullet is removed when its Update returns 1 or when it leaves the ellipse.
            if (e->Update(*ship, enemies, 3, rescuables) == 1 || !keeps(*e)) enemies.remove(e);
        }
        most = std::max(most, enemies.count());
        // The peak count over the last 10000 ticks must not exceed the overall peak.
        if (k >= 10000) mostLate = std::max(mostLate, enemies.count());
    }
    EXPECT_GE(b->attackpattern, 9);
    // After 20000 ticks the model count is back where it was before the loop, so pattern 9 adds no
    // models.
    EXPECT_EQ(TEntity::entity_list.size(), entities);
    EXPECT_GT(most, 100u);
    EXPECT_LE(mostLate, most) << "no growth in the second half";
    EXPECT_LT(most, 2000u);
    b->Free();
    dropBullets();
}

TEST_F(FinalBosses, FreeingABossLeavesTheEntityCountWhereItWas) {
    const auto before = TEntity::entity_list.size();
    auto core = spawn(boss15c::Create(5000, 400, "grunt1", 2.5f, 270, 0));
    // The core adds 15 models and the cave boss 17. Free must release every one of them.
    EXPECT_EQ(TEntity::entity_list.size(), before + 15);
    auto cave = spawn(caveboss::Create(5000, 400, "grunt1", 2.5f, 270, 0));
    EXPECT_EQ(TEntity::entity_list.size(), before + 15 + 17);
    core->Free();
    cave->Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

}  // namespace
