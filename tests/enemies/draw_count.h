#pragma once
// Counting the numbers an enemy takes from the shared random generator. A seed plays the same
// game only while every enemy takes exactly the numbers its rules name, in their order: one
// number too many or too few moves every later random choice of the run. drawsMadeBy seeds the
// generator, runs the code, and finds the next number in the sequence of the same seed; the
// difference is the count. The fixture hands enemies over as the session does, one tick at a
// time, with every template model a cube, so the counts are those of a real run.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/template_meshes.h"
#include "enemies/enemybase.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/effects/shrapnel.h"
#include "session/player.h"
#include "template_models.h"

namespace testsupport {

// How many numbers fn took from the shared generator, seeded with `seed` first; -1 when the
// number after them is not among the first `limit` of the sequence.
inline int drawsMadeBy(const std::function<void()>& fn, std::uint64_t seed = 4242, int limit = 200000) {
    platform::seedRnd(seed);
    fn();
    const std::uint32_t next = platform::randomBits();
    const std::uint32_t after = platform::randomBits();
    platform::seedRnd(seed);
    std::uint32_t at = platform::randomBits();
    for (int taken = 0; taken < limit; ++taken) {
        const std::uint32_t following = platform::randomBits();
        if (at == next && following == after) return taken;
        at = following;
    }
    return -1;
}

// A made enemy as the base pointer the rows hold, after the stage's own settings.
template <class E, class Set>
std::shared_ptr<enemybase> madeAnd(std::shared_ptr<E> e, Set set) {
    set(*e);
    return e;
}

// The ticks among the first n whose counter, starting at `start` and counting one a tick, lands
// on a multiple of `every`.
inline int multiplesAhead(int start, int n, int every) {
    int hits = 0;
    for (int i = 1; i <= n; ++i) hits += (start + i) % every == 0 ? 1 : 0;
    return hits;
}

// Every template model of the game.
inline std::vector<TMesh**> allTemplateModels() {
#define BLORPTIDE_TEMPLATE_SLOT(name, file) &name,
    std::vector<TMesh**> slots = {BLORPTIDE_TEMPLATE_MODELS(BLORPTIDE_TEMPLATE_SLOT) & bosssphere};
#undef BLORPTIDE_TEMPLATE_SLOT
    return slots;
}

// What one effect made by the session's effect classes takes as it is made (its own random
// spin, speed or size), measured rather than restated.
struct EffectCosts {
    int glshrap = 0, flame = 0, shrapnel = 0, bigexplosion = 0, bossexplosion = 0;
};

// What a piece of code is expected to draw: numbers of its own, and the effects it makes, each
// of which takes its own numbers as it is made.
struct Draws {
    int own = 0;
    int glshraps = 0, flames = 0, shrapnels = 0, bigexplosions = 0, bossexplosions = 0;
    int total(const EffectCosts& c) const {
        return own + glshraps * c.glshrap + flames * c.flame + shrapnels * c.shrapnel +
               bigexplosions * c.bigexplosion + bossexplosions * c.bossexplosion;
    }
};

// One row of a table of enemies: how the stage makes it, then what its rules say it draws.
struct DrawRow {
    std::string name;
    std::function<std::shared_ptr<enemybase>()> make;
    int createDraws;  // drawn while it is made
    int ticks;        // session ticks to play
    Draws tickDraws;  // drawn in those ticks
    // Numbers of its own in those ticks that depend on what the making drew (a random start of
    // a fire counter, say); none when empty.
    std::function<int(const enemybase&)> dependentDraws = nullptr;
};

// One event of an enemy's life (a hit, a death, its death effects) and what its rules say it
// draws. The enemy is made and given its first tick before the event.
struct EventRow {
    std::string name;
    std::function<std::shared_ptr<enemybase>()> make;
    std::function<void(enemybase&, EnemyList&, ShrapList&, GlShrapList&, ExplosionList&)> event;
    Draws draws;
};

class DrawCountTest : public ::testing::Test {
protected:
    DrawCountTest() : templates_(allTemplateModels()) {
        ship->x = 800;
        ship->y = -300;
        cost.glshrap = drawsMadeBy([] { glshrap::Create(0, 0, 0, 1, 1, 1, 1, 1, 0, 0); });
        cost.flame = drawsMadeBy([] { flameexplosion::Create(0, 0, 1, 0, 0, 0, 10, 0, 0, 0); });
        cost.shrapnel = drawsMadeBy([] { shrapnel::Create(0, 0, 0, 255, 255, 255, 1, 1, 0); });
        cost.bigexplosion = drawsMadeBy([] { bigexplosion::Create(0, 0, 0, 0, 0, 0, 60, 0, 0, 0); });
        cost.bossexplosion = drawsMadeBy([] { bossexplosion::Create(0, 0, 0, 255, 255, 255, 50, 0, 0, 0); });
    }

    // The session's steps for one enemy in one tick, those of its walk that reach the enemy's
    // own slots: the first-tick set-up, Update, and while it is still in play the auto-kill
    // test, its effects, the rival's attack and the separation push. Returns what Update
    // returned.
    int sessionTick(enemybase& e) {
        if (e.getEntity() == 0) {
            e.createEnt();
            e.skippause();
            e.setoriginalenergy();
        }
        e.repelCRA(*ship, 0);
        if (e.Update(*ship, enemies, 2.0f, rescuables) == 1) return 1;
        e.checkautokill();
        e.addeffects(shraps, glshraps);
        e.redplayerattack(glshraps, glsprites);
        e.checkselfcollisions(enemies);
        e.keepinbounds();
        return 0;
    }
    // The draws of n session ticks of e, stopping early when its Update reports it finished.
    int drawsOfTicks(enemybase& e, int n) {
        return drawsMadeBy([&] {
            for (int i = 0; i < n; ++i)
                if (sessionTick(e) == 1) break;
        });
    }

    TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList glshraps;
    GlSpriteList glsprites;
    ExplosionList explosions;
    EffectCosts cost;

    // Plays each row: the draws of its making, then of its ticks.
    void checkRows(const std::vector<DrawRow>& rows) {
        ASSERT_GT(cost.glshrap, 0) << "a spark takes numbers of its own";
        for (const DrawRow& row : rows) {
            SCOPED_TRACE(row.name);
            std::shared_ptr<enemybase> e;
            EXPECT_EQ(drawsMadeBy([&] { e = row.make(); }), row.createDraws) << "making";
            const int expected = row.tickDraws.total(cost) + (row.dependentDraws ? row.dependentDraws(*e) : 0);
            EXPECT_EQ(drawsOfTicks(*e, row.ticks), expected) << row.ticks << " ticks";
            e->Free();
            enemies.clear();
            glshraps.clear();
            shraps.clear();
            glsprites.clear();
        }
    }

    // Plays each event row on an enemy that has had its first tick.
    void checkEvents(const std::vector<EventRow>& rows) {
        for (const EventRow& row : rows) {
            SCOPED_TRACE(row.name);
            std::shared_ptr<enemybase> e = row.make();
            sessionTick(*e);
            EXPECT_EQ(drawsMadeBy([&] { row.event(*e, enemies, shraps, glshraps, explosions); }),
                      row.draws.total(cost));
            e->Free();
            enemies.clear();
            glshraps.clear();
            shraps.clear();
            explosions.clear();
        }
    }
};

// The events the tables use: a hit of the given damage, and the death effects.
inline auto hitFor(float amount) {
    return [amount](enemybase& e, EnemyList& enemies, ShrapList& shraps, GlShrapList& glshraps, ExplosionList&) {
        e.damage(amount, shraps, enemies, glshraps);
    };
}
inline void deathEffects(enemybase& e, EnemyList&, ShrapList& shraps, GlShrapList& glshraps,
                         ExplosionList& explosions) {
    e.makeExplosions(explosions, shraps, glshraps);
}


}  // namespace testsupport
