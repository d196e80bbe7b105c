// The stages of the last level end the run through any exit they open, so their exit phase
// raises only the next exit above the arena point and the retry exit below it, even when the
// combo met both exit targets: no side exits stand beside the exit area.
#include <gtest/gtest.h>

#include <vector>

#include "app/geometry.h"
#include "app/template_meshes.h"
#include "session/effects/warppoint.h"
#include "stage_set_up_and_free.h"
#include "stages/level15a.h"
#include "stages/level15b.h"
#include "stages/level15c.h"
#include "template_models.h"

namespace {

template <typename Stage>
struct LastLevelStage;

template <>
struct LastLevelStage<level15a> {
    static std::vector<TMesh**> templates() {
        return {&bordermeshes[2], &mesh15alasers, &newfusemesh, &bigheartmesh};
    }
    static constexpr float kCentreX = 800;
};

template <>
struct LastLevelStage<level15b> {
    static std::vector<TMesh**> templates() {
        return {&bordermeshes[2], &boss15bmesh, &vortexmesh, &mesh14cbomb};
    }
    static constexpr float kCentreX = 800;
};

template <>
struct LastLevelStage<level15c> {
    static std::vector<TMesh**> templates() { return {&bordermeshes[9], &bordermeshes[2], &mesh15ccannon}; }
    static constexpr float kCentreX = 5000;
};

template <typename Stage>
class LastLevelExits : public ::testing::Test {};

using LastLevelStages = ::testing::Types<level15a, level15b, level15c>;
TYPED_TEST_SUITE(LastLevelExits, LastLevelStages);

TYPED_TEST(LastLevelExits, OnlyTheNextAndRetryExitsRiseWhateverTargetsWereMet) {
    using Row = LastLevelStage<TypeParam>;
    testsupport::TemplateModels templates{Row::templates()};
    testsupport::expectSetUpAndFreeKeepTheEntityCount<TypeParam>(
        {},
        [](TypeParam& s, int, int) {
            s.openexit2 = 1;
            s.openexit3 = 1;
        },
        5,
        [](TypeParam& s, int, int) {
            ASSERT_NE(s.warp, nullptr);
            ASSERT_NE(s.warp2, nullptr);
            EXPECT_FLOAT_EQ(s.warp->x, Row::kCentreX);
            EXPECT_FLOAT_EQ(s.warp->y, 350);
            EXPECT_FLOAT_EQ(s.warp2->x, Row::kCentreX);
            EXPECT_FLOAT_EQ(s.warp2->y, 850);
            EXPECT_EQ(s.warp3, nullptr) << "no side exit at the left";
            EXPECT_EQ(s.warp4, nullptr) << "no side exit at the right";
            rect onLeftSide{545, 595, 10, 10};
            rect onRightSide{1045, 595, 10, 10};
            s.hiddentimer = 1000;
            EXPECT_EQ(s.checkwarpcollisions(onLeftSide), -2);
            EXPECT_EQ(s.checkwarpcollisions(onRightSide), -2);
        });
}

}  // namespace
