// The stage icons of the map: question marks, dioramas, and their release by freeall.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/geometry.h"
#include "engine3d/entity.h"
#include "engine3d/pivot.h"
#include "engine3d/sprite.h"
#include "session/effects/trail3d.h"
#include "menu_fixture.h"

namespace {

// entityCount reads the global entity list, which lets tests check what freeall releases. filled
// counts non-null slots in any slot array. visitAll marks stages up to level index 14 as visited.
class MapDioramas : public MenuTest {
protected:
    static std::size_t entityCount() { return TEntity::entity_list.size(); }

    static int filled(const auto& slots) {
        int n = 0;
        for (const auto* e : slots) n += e != nullptr;
        return n;
    }

    static void visitAll() { visitUpTo(14); }
};

constexpr int kNoIconSlots[] = {28, 33, 36, 39, 43};  // 11a, 12c, 13c, 14c, 15c

// Of the 45 slots, only 42 and 44 stay empty, so 43 hold question marks. No ribbons, pieces,
// pivots or sprites are built.
TEST_F(MapDioramas, NothingVisitedGivesFortyThreeQuestionMarksAndNothingElse) {
    newmenu& m = build();
    for (std::size_t k = 0; k < 45; ++k) EXPECT_EQ(m.levelIcons[k] != nullptr, k != 42 && k != 44) << "slot " << k;
    EXPECT_FLOAT_EQ(EntityRoll(m.levelIcons[2]), 45) << "the question mark of 2b leans";
    EXPECT_FLOAT_EQ(EntityScaleX(m.levelIcons[5]), 2);
    EXPECT_FLOAT_EQ(EntityZ(m.levelIcons[5]), -200);
    EXPECT_TRUE(m.traillist.empty());
    EXPECT_EQ(filled(m.levelextras), 0);
    EXPECT_EQ(filled(m.pivots), 0);
    EXPECT_EQ(filled(m.sprites), 0);
}

// With everything visited, every slot below 44 except 42 and the five in kNoIconSlots has an icon.
// The 30 ribbons all sit at z -190.
TEST_F(MapDioramas, AllVisitedGivesEveryIconThirtyRibbonsAndNoQuestionMark) {
    visitAll();
    newmenu& m = build();
    const std::set<int> none(std::begin(kNoIconSlots), std::end(kNoIconSlots));
    for (int k = 0; k < 44; ++k) {
        if (k == 42) continue;
        EXPECT_EQ(m.levelIcons[static_cast<std::size_t>(k)] != nullptr, none.count(k) == 0) << "slot " << k;
    }
    EXPECT_EQ(m.traillist.count(), 30) << "ten ribbons each for 2a, 3b and 9c";
    for (const auto& ribbon : m.traillist) EXPECT_FLOAT_EQ(ribbon->zpos, -190);
    // The pieces the animation finds by slot.
    for (int e : {0, 5, 15, 16, 17, 31, 82, 103, 104, 108, 112, 172, 257, 335, 387, 409, 480, 499, 500, 507})
        EXPECT_NE(m.levelextras[static_cast<std::size_t>(e)], nullptr) << "E[" << e << "]";
    for (int s : {0, 18, 56, 75, 76, 77, 78, 99, 180, 181, 182}) EXPECT_NE(m.sprites[static_cast<std::size_t>(s)], nullptr);
    EXPECT_NE(m.wibblemesh1, nullptr);
    EXPECT_NE(m.surf4, nullptr);
    // Twice the note strip's counts: two strips of 129 vertex pairs and 128 segments each.
    EXPECT_EQ(CountVertices(m.surf1), 2 * 129);
    EXPECT_EQ(CountTriangles(m.surf1), 2 * 128);
    EXPECT_EQ(m.levelextras[500]->parent, m.pivots[95]) << "15c has no icon, its boss hangs on a free pivot";
    EXPECT_EQ(m.pivots[95]->parent, nullptr);
}

// With 8b alone visited, piece 17 hangs on pivot 5. After 9a is also visited and the scene
// rebuilt, slots 17–19 move to pivot 8 while pivot 5 keeps four children. A further free and
// rebuild gives the same entity count.
TEST_F(MapDioramas, BatteriesOfNineASupersedeThoseOfEightBInTheSharedSlots) {
    levelProfiles[7][1].visited = 1;
    newmenu& m = build();
    EXPECT_EQ(m.levelextras[17]->parent, m.pivots[5]);
    m.freeall();
    levelProfiles[8][0].visited = 1;
    m.rebuildScene();
    for (std::size_t e : {17u, 18u, 19u}) EXPECT_EQ(m.levelextras[e]->parent, m.pivots[8]);
    EXPECT_EQ(CountChildren(m.pivots[5]), 4) << "8b's own batteries stay on its pivot";
    const std::size_t built = entityCount();
    m.freeall();
    m.rebuildScene();
    EXPECT_EQ(entityCount(), built);
}

// Slot 39 shows the mark only at visited 0. Both 1 and 2 remove it.
TEST_F(MapDioramas, FourteenCShowsAQuestionMarkOnlyWhileNeverEntered) {
    struct Case {
        int visited;
        bool mark;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        levelProfiles[13][2].visited = c.visited;
        newmenu& m = build();
        EXPECT_EQ(m.levelIcons[39] != nullptr, c.mark) << "visited " << c.visited;
        m.freeall();
    }
}

// Scales are read in world space. Piece 247 stays at 2 both ways, while piece 216 takes the icon's
// stretch: 2.4 × 1.2 = 2.88 across and 2.4 × 0.7 = 1.68 up.
TEST_F(MapDioramas, FiveCPlanetsKeepTheirWorldSizeWhileFiveAStretchWithTheIcon) {
    levelProfiles[4][0].visited = 1;
    levelProfiles[4][2].visited = 1;
    newmenu& m = build();
    EXPECT_NEAR(EntityScaleX(m.levelextras[247], 1), 2, 1e-4);
    EXPECT_NEAR(EntityScaleY(m.levelextras[247], 1), 2, 1e-4);
    EXPECT_NEAR(EntityScaleX(m.levelextras[216], 1), 2.4f * 1.2f, 1e-4);
    EXPECT_NEAR(EntityScaleY(m.levelextras[216], 1), 2.4f * 0.7f, 1e-4);
}

// Pieces 285–294 pair with sprites 36–45, all on pivot 31 at the same world x and y. Green, scaled
// back to 0–255, must lie within 100–255 (0.5 slack). Each piece lies 2 to 5 units from its
// parent's origin.
TEST_F(MapDioramas, GlowSpritesSitOnTheirPiecesAndRandomColoursStayInRange) {
    levelProfiles[6][2].visited = 1;  // 7c: glows (255, Rand(100, 255), 0)
    newmenu& m = build();
    for (int k = 0; k < 10; ++k) {
        TEntity* piece = m.levelextras[static_cast<std::size_t>(285 + k)];
        TSprite* glow = m.sprites[static_cast<std::size_t>(36 + k)];
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(static_cast<TEntity*>(glow)->parent, m.pivots[31]);
        EXPECT_NEAR(EntityX(glow, 1), EntityX(piece, 1), 1e-3);
        EXPECT_NEAR(EntityY(glow, 1), EntityY(piece, 1), 1e-3);
        const float g = static_cast<TEntity*>(glow)->brush.green * 255;
        EXPECT_GE(g, 99.5f);
        EXPECT_LE(g, 255.5f);
        const float r = pointDistance(0, 0, EntityX(piece), EntityY(piece));
        EXPECT_GE(r, 2 - 1e-3);
        EXPECT_LE(r, 5 + 1e-3);
    }
}

// Three free and rebuild rounds. Each free must return the entity count to its value before the
// build and empty every slot. Each rebuild must reach the first build's count and 30 ribbons
// again.
TEST_F(MapDioramas, FreeallReleasesEveryPieceOnceAndEmptiesEverySlot) {
    visitAll();
    const std::size_t before = entityCount();
    newmenu& m = build();
    const std::size_t first = entityCount();
    for (int round = 0; round < 3; ++round) {
        m.freeall();
        EXPECT_EQ(entityCount(), before) << "round " << round;
        EXPECT_EQ(filled(m.levelIcons), 0);
        EXPECT_EQ(filled(m.levelextras), 0);
        EXPECT_EQ(filled(m.pivots), 0);
        EXPECT_EQ(filled(m.sprites), 0);
        EXPECT_EQ(m.wibblemesh1, nullptr);
        EXPECT_TRUE(m.traillist.empty());
        m.rebuildScene();
        EXPECT_EQ(entityCount(), first) << "round " << round;
        EXPECT_EQ(m.traillist.count(), 30);
    }
}

// Checks that the animation state built with the scene starts in range: 18 rock speeds and alphas,
// 6 bolt timers, and 20 asteroid radii that match their pieces' x.
TEST_F(MapDioramas, StateFieldsStartInTheirRanges) {
    visitAll();
    newmenu& m = build();
    for (int n = 0; n < 18; ++n) {
        EXPECT_GE(m.rockspd1a[static_cast<std::size_t>(n)], -0.2f);
        EXPECT_LE(m.rockspd1a[static_cast<std::size_t>(n)], -0.025f);
        EXPECT_EQ(m.rockalpha1a[static_cast<std::size_t>(n)], 1);
    }
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(m.boltsalpha[static_cast<std::size_t>(n)], 0);
        EXPECT_LE(m.boltstime[static_cast<std::size_t>(n)], 99);
    }
    for (std::size_t n = 0; n < 20; ++n) {
        EXPECT_FLOAT_EQ(EntityX(m.levelextras[480 + n]), m.astrad[n]);
        EXPECT_GE(m.astspeed[n], 0.2f);
    }
}

// The wing plates of the 15c icon take their rolls from the menu's six wing angles.
TEST_F(MapDioramas, FifteenCWingsStandAtTheMenusWingAngles) {
    // The six wing angles start at 260, 240, 220, 280, 300 and 320. They are changed to 200–250
    // before createent, so the rolls must come from the fields and not from fixed values.
    visitAll();
    menu = newmenu::Create();
    float newmenu::*const wings[6] = {&newmenu::l1angmax, &newmenu::l2angmax, &newmenu::l3angmax,
                                      &newmenu::r1angmax, &newmenu::r2angmax, &newmenu::r3angmax};
    const float initial[6] = {260, 240, 220, 280, 300, 320};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ((*menu).*wings[i], initial[i]) << i;
        (*menu).*wings[i] = 200 + 10 * static_cast<float>(i);
    }
    menu->createent();
    for (std::size_t i = 0; i < 6; ++i) {
        const float roll = EntityRoll(menu->levelextras[502 + i]);
        // std::remainder folds the difference into [-180, 180], so a roll 360 away from the angle
        // still passes.
        EXPECT_NEAR(std::remainder(roll - (200 + 10 * static_cast<float>(i)), 360.0f), 0, 0.01f) << i;
    }
}

}  // namespace
