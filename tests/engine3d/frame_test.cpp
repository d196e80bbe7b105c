// The world's frame without a display: graphics start, cameras and lights through
// RenderWorld, anti-aliasing settings, the world step and the hardware report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine3d/hardware_info.h"
#include "engine3d/utility.h"
#include "null_platform.h"
#include "temp_dir.h"
#include "platform/draw2d_state.h"
#include "platform/window.h"
#include "world_fixture.h"

namespace {

using engine3dtest::WorldTest;

class FrameTest : public WorldTest {
protected:
    testsupport::NullPlatform null_platform;
};

// Each case calls Graphics3D at 800 × 600 and rate 60 and checks what is stored. A depth of 0 in
// mode 1 is expected to be stored as 16. Modes 0 and 1 open full screen. Modes 2 and 7 are
// windowed and store a depth of 0, even when 32 is asked for.
TEST_F(FrameTest, Graphics3DModeRule) {
    struct Case {
        int depth, mode;
        int want_depth;
        bool full_screen;
    };
    const Case cases[] = {
        {0, 1, 16, true}, {32, 1, 32, true}, {24, 0, 24, true}, {32, 2, 0, false}, {32, 7, 0, false},
    };
    // The cases run in sequence on one world, so each Graphics3D call replaces the previous one's
    // globals. Every check therefore reads the result of the latest call only.
    for (const Case& c : cases) {
        Graphics3D(800, 600, c.depth, c.mode, 60, -1);
        EXPECT_EQ(TGlobal::depth, c.want_depth) << "mode " << c.mode;
        EXPECT_EQ(TGlobal::mode, c.mode);
        EXPECT_EQ(TGlobal::rate, 60);
        EXPECT_EQ(platform::graphicsFullScreen(), c.full_screen) << "mode " << c.mode;
    }
    // Width and height are checked once after the loop. Every case passes 800 × 600, so the last
    // call decides them.
    EXPECT_EQ(TGlobal::width, 800);
    EXPECT_EQ(TGlobal::height, 600);
    // No GL here: no buffer objects.
    EXPECT_EQ(TGlobal::vbo_enabled, 0);
}

// Two cameras render in one RenderWorld, and the front one has its clear mode changed. After each
// frame, light a is still in slot 0 and b in slot 1. That shows each camera binds lights again
// from slot 0 instead of carrying on to slots 2 and 3.
TEST_F(FrameTest, EveryCameraBindsTheKthLightToSlotK) {
    TCamera* back = CreateCamera();
    TCamera* front = CreateCamera();
    TLight* a = CreateLight(1);
    TLight* b = CreateLight(2);
    CameraClsMode(front, 0, 1);
    for (int frame = 0; frame < 2; ++frame) {
        RenderWorld();
        EXPECT_EQ(TLight::slots[0].bound, a);
        EXPECT_EQ(TLight::slots[1].bound, b);
    }
    // Freeing a moves b down to slot 0 on the next render and leaves slot 1 switched off.
    FreeEntity(a);
    RenderWorld();
    EXPECT_EQ(TLight::slots[0].bound, b);
    EXPECT_EQ(TLight::slots[0].enabled, 1);
    EXPECT_EQ(TLight::slots[1].enabled, 0);
    (void)back;
}

// A camera that was not rendered keeps a viewport width (viewport[2]) of 0. A camera whose parent
// pivot is hidden counts as hidden here, just like one hidden directly.
TEST_F(FrameTest, HiddenCamerasAndCamerasUnderHiddenParentsAreNotRendered) {
    TPivot* holder = CreatePivot();
    TCamera* under = CreateCamera(holder);
    TCamera* hidden = CreateCamera();
    TCamera* shown = CreateCamera();
    HideEntity(holder);
    HideEntity(hidden);
    RenderWorld();
    // Update saves the viewport: only the shown camera has one.
    EXPECT_EQ(under->viewport[2], 0);
    EXPECT_EQ(hidden->viewport[2], 0);
    EXPECT_EQ(shown->viewport[2], 800);
}

// Blend mode and colour set inside one Begin2D/End2D pair are expected to survive a RenderWorld.
// The next Begin2D reads them back: blend value 4 comes back as BlendMode::Light, and the green of
// 20 is kept.
TEST_F(FrameTest, TwoDSettingsCarryOverToTheNextOverlay) {
    Graphics3D(800, 600, 0, 2);
    Begin2D();
    platform::setBlend(4);
    platform::setColour(10, 20, 30);
    End2D();
    RenderWorld();
    Begin2D();
    EXPECT_EQ(platform::drawState().blend, platform::BlendMode::Light);
    EXPECT_EQ(platform::drawState().green, 20);
    End2D();
    // The 2D draw state outlives the overlay, as this test shows. Resetting it here stops these
    // settings from leaking into later tests.
    platform::resetDrawModule();
}

// AntiAlias(7) is not an accepted count: antialiasing stays off and no passes are set.
TEST_F(FrameTest, AntiAliasSampleCounts) {
    AntiAlias(7);
    EXPECT_EQ(TGlobal::antialias, 0);
    EXPECT_EQ(TGlobal::aa_passes, 0);

    // Row 1 is preloaded with 0.5 as a marker. The check further down can then tell whether
    // AntiAlias(1) wrote that row.
    TGlobal::jitter[1][0] = 0.5f;
    // One sample is expected to give two passes. Row 0 holds the offsets 0.25 and 0.75, and row 1
    // keeps the marker.
    AntiAlias(1);
    EXPECT_EQ(TGlobal::antialias, 1);
    EXPECT_EQ(TGlobal::aa_passes, 2);
    EXPECT_FLOAT_EQ(TGlobal::jitter[0][0], 0.25f);
    EXPECT_FLOAT_EQ(TGlobal::jitter[0][1], 0.75f);
    EXPECT_FLOAT_EQ(TGlobal::jitter[1][0], 0.5f) << "row 1 keeps its old value with one sample";

    AntiAlias(4);
    EXPECT_EQ(TGlobal::aa_passes, 4);
    // These are the expected x, y offsets for four samples, one row per pass.
    const float four[4][2] = {{0.375f, 0.25f}, {0.125f, 0.75f}, {0.875f, 0.25f}, {0.625f, 0.75f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(TGlobal::jitter[i][0], four[i][0]);
        EXPECT_FLOAT_EQ(TGlobal::jitter[i][1], four[i][1]);
    }
    // For the other accepted counts, the number of passes equals the sample count. Only the x
    // offsets are checked, each strictly between 0 and 1.
    for (int samples : {2, 3, 5, 6, 8, 9, 12, 16}) {
        AntiAlias(samples);
        EXPECT_EQ(TGlobal::aa_passes, samples);
        for (int i = 0; i < samples; ++i) {
            EXPECT_GT(TGlobal::jitter[i][0], 0.0f);
            EXPECT_LT(TGlobal::jitter[i][0], 1.0f);
        }
    }
    AntiAlias(0);
    EXPECT_EQ(TGlobal::antialias, 0);
    // The anti-aliased render still renders every camera and leaves the pass at 0.
    AntiAlias(4);
    TCamera* cam = CreateCamera();
    RenderWorld();
    EXPECT_EQ(TGlobal::aa_pass, 0);
    EXPECT_EQ(cam->viewport[2], 800);
}

// UpdateWorld is the collision update and then the animation step (whose modes the animation
// tests cover): one call does both.
TEST_F(FrameTest, UpdateWorldCollidesThenAdvancesAnimations) {
    // This registers the type 1 against type 2 pair. The mover (radius 1) then moves from the
    // origin to x = 20, so its path runs through the target at x = 10 (radius 2).
    Collisions(1, 2, 1, 1);
    TPivot* mover = CreatePivot();
    EntityRadius(mover, 1);
    EntityType(mover, 1);
    TPivot* target = CreatePivot();
    PositionEntity(target, 10, 0, 0);
    EntityRadius(target, 2);
    EntityType(target, 2);
    PositionEntity(mover, 20, 0, 0);
    mover->anim = 1;
    const int seq = ExtractAnimSeq(mover, 0, 10);
    Animate(mover, 1, 0.5f, seq);
    ClearCollisions();  // keeps the registered pair
    // One call must do both jobs. The swept move hits the target, and the animation at speed 0.5
    // advances by 0.5 × 3.0 = 1.5.
    UpdateWorld(3.0f);
    EXPECT_EQ(EntityCollided(mover, 2), target);
    EXPECT_FLOAT_EQ(AnimTime(mover), 1.5f);
}

// Each flag is set only when its extension name appears in the string. Multitexture stays 0
// because its name is missing. Shader objects stay 0 even though GL_ARB_shader_objects is present.
TEST(HardwareInfo, FlagsComeFromSubstringsOfTheExtensionString) {
    THardwareInfo::SetInfo("v", "r", "2.1", "GL_ARB_vertex_buffer_object GL_ARB_texture_env_combine GL_ARB_shader_objects GL_ARB_vertex_shader ",
                           4, 2048, 8);
    EXPECT_EQ(THardwareInfo::has_vbo, 1);
    EXPECT_EQ(THardwareInfo::has_env_combine, 1);
    EXPECT_EQ(THardwareInfo::has_multitexture, 0);
    EXPECT_EQ(THardwareInfo::has_shader_objects, 0) << "needs both shader kinds";
    // The hardware info is static, so it is cleared here. Later tests then start from empty info.
    THardwareInfo::SetInfo("", "", "", "", 0, 0, 0);
}

// The report always has 13 fixed lines, plus one line per extension name. A name counts only if a
// space follows it. So "GL_A GL_B" lists only GL_A, and an empty string lists none.
TEST(HardwareInfo, ReportListsOnlySpaceTerminatedExtensionNames) {
    struct Case {
        const char* extensions;
        std::vector<std::string> names;
    };
    const Case cases[] = {{"GL_A GL_B ", {"GL_A", "GL_B"}}, {"GL_A GL_B", {"GL_A"}}, {"", {}}};
    for (const Case& c : cases) {
        THardwareInfo::SetInfo("Vend", "Rend", "1.5", c.extensions, 4, 2048, 8);
        std::istringstream report(THardwareInfo::Report());
        std::vector<std::string> lines;
        for (std::string line; std::getline(report, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 13u + c.names.size()) << c.extensions;
        EXPECT_EQ(lines[0], "Vexel3D Hardwareinfo:");
        EXPECT_EQ(lines[2], "Vendor:         Vend");
        EXPECT_EQ(lines[4], "OpenGL-Version: 1.5");
        EXPECT_EQ(lines[7], "Max Texture Size:  2048");
        EXPECT_EQ(lines[8], "Max Lights:        8");
        EXPECT_EQ(lines[10], "OpenGL Extensions:");
        for (std::size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(lines[11 + i], c.names[i]);
        EXPECT_EQ(lines.back(), "- Ready -");
    }
    THardwareInfo::SetInfo("", "", "", "", 0, 0, 0);
}

// The working folder is switched to a temporary one so the report file lands there. Stale, longer
// contents are written first, so an appended or partly overwritten file would not match the
// report. The later EXPECTs do not abort, so the old folder is always restored.
TEST(HardwareInfo, DisplayInfoWritesTheReportFileInTheCurrentFolder) {
    testsupport::TempDir dir;
    const auto old_cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    THardwareInfo::SetInfo("Vend", "Rend", "2.1", "GL_A ", 8, 4096, 8);
    std::ofstream(THardwareInfo::report_file) << "old contents that are longer than the report will ever be ...";
    THardwareInfo::DisplayInfo(1);
    std::ifstream file(dir.file(THardwareInfo::report_file));
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, THardwareInfo::Report()) << "replaced, not appended";
    std::filesystem::current_path(old_cwd);
    THardwareInfo::SetInfo("", "", "", "", 0, 0, 0);
}

// The result is current + (target − current) × fraction. From 0 toward 10 by 0.1 gives 1, and from
// 10 toward 0 by 0.5 gives 5.
TEST(Utility, UpdateValueMovesAFractionOfTheWay) {
    EXPECT_FLOAT_EQ(TUtility::UpdateValue(0, 10, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(TUtility::UpdateValue(10, 0, 0.5f), 5.0f);
}

}  // namespace
