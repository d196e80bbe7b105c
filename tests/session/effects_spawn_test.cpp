// Spawn markers: when the held enemy is released, what a big marker throws, when it ends.
#include <gtest/gtest.h>

#include <vector>

#include "effects_fixture.h"
#include "enemies/enemybase.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/glshrap.h"

namespace {

using effectstest::HeldEnemy;

class SpawnMarkers : public effectstest::EffectsTest {
protected:
    EnemyList enemies;
    GlShrapList pieces;
    SpawnList markers;

    // A marker made the way the wave scripts make one: appended, then Create on the list's last.
    std::shared_ptr<enemyspawnpoint> addMarker(int warning, int size2, std::shared_ptr<enemybase> held) {
        markers.addLast(std::make_shared<enemyspawnpoint>());
        markers.last()->Create(400, 300, warning, std::move(held), size2);
        return markers.last();
    }
};

TEST_F(SpawnMarkers, ReleaseTheirEnemyExactlyOnceOnTheTickTheCountReachesZero) {
    struct Case {
        int warning;
        int releaseTick;
    };
    // A warning of 0 or less counts as 1 rather than never releasing.
    for (const Case& c : {Case{120, 120}, Case{30, 30}, Case{1, 1}, Case{0, 1}, Case{-5, 1}}) {
        enemies.clear();
        auto held = std::make_shared<HeldEnemy>();
        auto m = addMarker(c.warning, 1, held);
        std::vector<int> ticksWithRelease;
        int endTick = 0;
        for (int tick = 1; tick <= 400 && endTick == 0; ++tick) {
            const std::size_t before = enemies.count();
            if (m->Update(enemies, pieces, tick) == 1) endTick = tick;
            if (enemies.count() != before) ticksWithRelease.push_back(tick);
            // The session draws the marker every frame, which is what retires its motes.
            m->drawparticles();
        }
        EXPECT_EQ(ticksWithRelease, std::vector<int>{c.releaseTick}) << "warning " << c.warning;
        ASSERT_EQ(enemies.count(), 1u);
        EXPECT_EQ(enemies.first(), held);
        EXPECT_GT(endTick, c.releaseTick) << "the marker fades after the release";
    }
}

TEST_F(SpawnMarkers, OrdinaryMarkersThrowNoSparksBigOnesTenPerTickFromFourBeforeTheRelease) {
    struct Case {
        int size2;
        std::vector<std::size_t> piecesPerTick;  // ticks 115..121 of a 120-tick warning
    };
    const std::vector<Case> cases = {
        {1, {0, 0, 0, 0, 0, 0, 0}},
        {2, {0, 10, 10, 10, 10, 11, 10}},  // the release tick adds the flash
    };
    for (const Case& c : cases) {
        pieces.clear();
        auto m = addMarker(120, c.size2, std::make_shared<HeldEnemy>());
        for (int tick = 1; tick < 115; ++tick) m->Update(enemies, pieces, tick);
        std::vector<std::size_t> counts;
        for (int tick = 115; tick <= 121; ++tick) {
            const std::size_t before = pieces.count();
            m->Update(enemies, pieces, tick);
            counts.push_back(pieces.count() - before);
        }
        EXPECT_EQ(counts, c.piecesPerTick) << "size2 " << c.size2;
    }
}

TEST_F(SpawnMarkers, BigMarkersDrawLargerQuadsAndTwoMoreMotes) {
    auto small = addMarker(120, 1, std::make_shared<HeldEnemy>());
    auto big = addMarker(120, 2, std::make_shared<HeldEnemy>());
    EXPECT_EQ(big->sizemulti, 1.5f);
    for (int tick = 1; tick <= 12; ++tick) {
        small->Update(enemies, pieces, tick);
        big->Update(enemies, pieces, tick);
    }
    EXPECT_EQ(small->partlist.count(), 2u);
    EXPECT_EQ(big->partlist.count(), 4u);
    quadbatch::begin(quadbatch::Blend::Additive, 1);
    small->drawparticles();
    const std::size_t smallQuads = quadbatch::counters().quads;
    big->drawparticles();
    quadbatch::end();
    EXPECT_EQ(smallQuads, 2u * 2 + 2);                               // motes, target, glow
    EXPECT_EQ(quadbatch::counters().quads - smallQuads, 4u * 2 + 3);  // and a second glow
}

TEST_F(SpawnMarkers, AMarkerIsNotFinishedWhileAMoteLives) {
    auto m = addMarker(40, 1, std::make_shared<HeldEnemy>());
    int tick = 0;
    while (m->length >= 0 || m->Alpha >= 0 || m->blobalpha >= 0) m->Update(enemies, pieces, ++tick);
    ASSERT_FALSE(m->partlist.empty()) << "motes are only retired by drawing";
    EXPECT_EQ(m->Update(enemies, pieces, ++tick), 0);
    for (int frame = 0; frame < 60; ++frame) m->drawparticles();
    EXPECT_EQ(m->Update(enemies, pieces, ++tick), 1);
}

}  // namespace
