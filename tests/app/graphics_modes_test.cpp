/*
 * Tests listGraphicsModes and graphicsMode's depth labels. listGraphicsModes prints every platform
 * mode with its index, keeps only sizes of at least 800 × 600 and at most one mode of each size,
 * then prints the kept list. The fixture clears the global graphicsModes before and after each
 * test, and list feeds the null platform a chosen mode list.
 */
#include "app/graphics_modes.h"

#include <gtest/gtest.h>

#include "null_platform.h"
#include "platform/backend.h"

namespace {

class GraphicsModes : public ::testing::Test {
protected:
    void SetUp() override { graphicsModes.clear(); }
    void TearDown() override { graphicsModes.clear(); }

    // Runs listGraphicsModes over the given platform modes; returns what it printed.
    std::string list(const std::vector<platform::DisplayMode>& modes) {
        platform::setNullDisplayModes(modes);
        ::testing::internal::CaptureStdout();
        listGraphicsModes();
        return ::testing::internal::GetCapturedStdout();
    }

    testsupport::NullPlatform platform_;
};

TEST_F(GraphicsModes, KeepsEachLargeEnoughSizeOnceFromItsFirstMode) {
    // Traced: 640 × 480 is too small; the 16-bit 800 × 600 is neither kept nor reported; the first
    // 32-bit one is kept; the 75 Hz one is reported as a duplicate; 1024 × 768 is kept.
    std::string out = list({{640, 480, 32, 60},
                            {800, 600, 16, 60},
                            {800, 600, 32, 60},
                            {800, 600, 32, 75},
                            {1024, 768, 32, 60}});
    ASSERT_EQ(graphicsModes.size(), 2u);
    EXPECT_EQ(graphicsModes[0]->getWidth(), 800);
    EXPECT_EQ(graphicsModes[0]->getHeight(), 600);
    EXPECT_EQ(graphicsModes[0]->getDepth2(), 32);
    // A kept 32-bit mode is labelled "Full Screen".
    EXPECT_EQ(graphicsModes[0]->depth, "Full Screen");
    EXPECT_EQ(graphicsModes[1]->getWidth(), 1024);
    EXPECT_EQ(graphicsModes[1]->getDepth2(), 32);
    EXPECT_EQ(out,
              "0:640:480:32:60\n"
              "1:800:600:16:60\n"
              "2:800:600:32:60\n"
              "3:800:600:32:75\n"
              "found duplicate mode:800:600\n"
              "4:1024:768:32:60\n"
              "\n"
              "graphics modes found: 2\n"
              "800:600:32\n"
              "1024:768:32\n");
}

TEST_F(GraphicsModes, NoModesLeaveTheListEmpty) {
    std::string out = list({});
    EXPECT_TRUE(graphicsModes.empty());
    EXPECT_EQ(out, "\ngraphics modes found: 0\n");
}

TEST_F(GraphicsModes, SizesJustBelowTheLimitsAreLeftOut) {
    list({{799, 600, 32, 60}, {800, 599, 32, 60}, {800, 600, 24, 60}});
    ASSERT_EQ(graphicsModes.size(), 1u);
    // A 24-bit mode is kept, but its label is empty.
    EXPECT_EQ(graphicsModes[0]->getDepth2(), 24);
    EXPECT_EQ(graphicsModes[0]->depth, "");
}

TEST_F(GraphicsModes, LabelsFromCreateAndGetDepth) {
    struct Case {
        int depth2;
        const char* created;
        const char* got;
    };
    // Create gives 1 and 7 an empty label, while getDepth turns 1 into "Full Screen", so the two
    // can differ for one mode.
    const Case cases[] = {
        {0, "Windowed", "Windowed"}, {1, "", "Full Screen"}, {16, "Full Screen", "Full Screen"},
        {32, "Full Screen", "Full Screen"}, {7, "", ""},
    };
    for (const Case& c : cases) {
        auto mode = graphicsMode::Create(1024, 768, c.depth2);
        EXPECT_EQ(mode->depth, c.created) << c.depth2;
        EXPECT_EQ(mode->getDepth(), c.got) << c.depth2;
    }
    auto blank = std::make_shared<graphicsMode>();
    // A default-constructed mode is 3 × 3 with depth2 0.
    EXPECT_EQ(blank->getWidth(), 3);
    EXPECT_EQ(blank->getHeight(), 3);
    EXPECT_EQ(blank->getDepth2(), 0);
}

TEST_F(GraphicsModes, GetDepthRelabelsAfterTheSettingChanges) {
    auto mode = graphicsMode::Create(1024, 768, 7);
    EXPECT_EQ(mode->getDepth(), "");
    // getDepth recomputes the label from the current depth2 rather than returning the one set by
    // Create.
    mode->depth2 = 1;
    EXPECT_EQ(mode->getDepth(), "Full Screen");
    mode->depth2 = 7;
    EXPECT_EQ(mode->getDepth(), "Full Screen");  // other values keep the last label
}

}  // namespace
