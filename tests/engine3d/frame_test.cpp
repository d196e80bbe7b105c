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
#include "engine3d/world_update.h"
#include "null_platform.h"
#include "temp_dir.h"
#include "platform/window.h"
#include "world_fixture.h"

namespace {

using engine3dtest::WorldTest;

class FrameTest : public WorldTest {
protected:
    testsupport::NullPlatform null_platform;
};

TEST_F(FrameTest, Graphics3DModeRule) {
    struct Case {
        int depth, mode;
        int want_depth;
        bool full_screen;
    };
    const Case cases[] = {
        {0, 1, 16, true}, {32, 1, 32, true}, {24, 0, 24, true}, {32, 2, 0, false}, {32, 7, 0, false},
    };
    for (const Case& c : cases) {
        Graphics3D(800, 600, c.depth, c.mode, 60, -1);
        EXPECT_EQ(TGlobal::depth, c.want_depth) << "mode " << c.mode;
        EXPECT_EQ(TGlobal::mode, c.mode);
        EXPECT_EQ(TGlobal::rate, 60);
        EXPECT_EQ(platform::graphicsFullScreen(), c.full_screen) << "mode " << c.mode;
    }
    EXPECT_EQ(TGlobal::width, 800);
    EXPECT_EQ(TGlobal::height, 600);
    // No GL here: no buffer objects.
    EXPECT_EQ(TGlobal::vbo_enabled, 0);
}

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
    FreeEntity(a);
    RenderWorld();
    EXPECT_EQ(TLight::slots[0].bound, b);
    EXPECT_EQ(TLight::slots[0].enabled, 1);
    EXPECT_EQ(TLight::slots[1].enabled, 0);
    (void)back;
}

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

TEST_F(FrameTest, AntiAliasSampleCounts) {
    AntiAlias(7);
    EXPECT_EQ(TGlobal::antialias, 0);
    EXPECT_EQ(TGlobal::aa_passes, 0);

    TGlobal::jitter[1][0] = 0.5f;
    AntiAlias(1);
    EXPECT_EQ(TGlobal::antialias, 1);
    EXPECT_EQ(TGlobal::aa_passes, 2);
    EXPECT_FLOAT_EQ(TGlobal::jitter[0][0], 0.25f);
    EXPECT_FLOAT_EQ(TGlobal::jitter[0][1], 0.75f);
    EXPECT_FLOAT_EQ(TGlobal::jitter[1][0], 0.5f) << "row 1 keeps its old value with one sample";

    AntiAlias(4);
    EXPECT_EQ(TGlobal::aa_passes, 4);
    const float four[4][2] = {{0.375f, 0.25f}, {0.125f, 0.75f}, {0.875f, 0.25f}, {0.625f, 0.75f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(TGlobal::jitter[i][0], four[i][0]);
        EXPECT_FLOAT_EQ(TGlobal::jitter[i][1], four[i][1]);
    }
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

// Records the order of the world step's hooks.
struct StepLog {
    static inline std::vector<std::string> calls;
};

class WorldStepTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StepLog::calls.clear();
        auto& hooks = engine3d::worldStepHooks();
        saved_ = hooks;
        hooks.animate_mesh = [](TEntity* ent, float time, int, int) {
            // The collision update has run already when the pose is set.
            if (CountCollisions(ent) > 0) StepLog::calls.push_back("collided");
            StepLog::calls.push_back("pose " + std::to_string(time));
        };
        hooks.animate_mesh_blend = [](TEntity*, float time, int, int) {
            StepLog::calls.push_back("blend " + std::to_string(time));
        };
    }
    void TearDown() override {
        engine3d::worldStepHooks() = saved_;
        FrameTest::TearDown();
    }

    // A pivot playing frames first..last of a sequence of its own.
    static TEntity* animated(int mode, float speed, float start, int first, int last) {
        TEntity* e = CreatePivot();
        e->anim = 1;
        const int seq = ExtractAnimSeq(e, first, last);
        Animate(e, mode, speed, seq);
        e->anim_time = start;
        return e;
    }

private:
    engine3d::WorldStepHooks saved_;
};

TEST_F(WorldStepTest, CollisionsComeFirstThenThePose) {
    Collisions(1, 2, 1, 1);
    TEntity* mover = animated(1, 1, 0, 0, 10);
    EntityType(mover, 1);
    EntityRadius(mover, 1);
    TPivot* target = CreatePivot();
    EntityType(target, 2);
    EntityRadius(target, 2);
    PositionEntity(mover, -10, 0, 0);
    ResetEntity(mover);
    PositionEntity(mover, 10, 0, 0);
    ClearCollisions();  // keeps the registered pair
    UpdateWorld();
    ASSERT_EQ(StepLog::calls.size(), 2u);
    EXPECT_EQ(StepLog::calls[0], "collided");
    EXPECT_EQ(StepLog::calls[1].rfind("pose", 0), 0u);
}

TEST_F(WorldStepTest, AnimationModesAdvanceTheTime) {
    struct Case {
        const char* name;
        int mode;
        float start;
        float want_time;
        int want_mode;
    };
    const Case cases[] = {
        {"loop wraps past the last frame", 1, 9.5f, 0.5f, 1},
        {"ping-pong turns back at once", 2, 10.0f, 9.0f, 2},
        {"ping-pong steps up", 2, 3.0f, 4.0f, 2},
        {"once stops at the last frame", 3, 9.5f, 10.0f, 0},
        {"stopped keeps its time", 0, 4.0f, 4.0f, 0},
    };
    for (const Case& c : cases) {
        TEntity* e = animated(c.mode, 1.0f, c.start, 0, 10);
        UpdateWorld();
        EXPECT_FLOAT_EQ(e->anim_time, c.want_time) << c.name;
        EXPECT_EQ(e->anim_mode, c.want_mode) << c.name;
        FreeEntity(e);
    }
}

TEST_F(WorldStepTest, PingPongComesBackDownAndTurnsAtTheFirstFrame) {
    TEntity* e = animated(2, 1.0f, 10.0f, 0, 10);
    for (int step = 0; step < 10; ++step) UpdateWorld();
    EXPECT_FLOAT_EQ(e->anim_time, 0.0f);
    EXPECT_EQ(e->anim_dir, -1);
    UpdateWorld();  // below the first frame: back up and turn
    EXPECT_FLOAT_EQ(e->anim_time, 0.0f);
    EXPECT_EQ(e->anim_dir, 1);
    UpdateWorld();
    EXPECT_FLOAT_EQ(e->anim_time, 1.0f);
}

TEST_F(WorldStepTest, WorldSpeedScalesTheEntitySpeed) {
    TEntity* e = animated(1, 0.5f, 0.0f, 0, 10);
    UpdateWorld(3.0f);
    EXPECT_FLOAT_EQ(e->anim_time, 1.5f);
}

TEST_F(WorldStepTest, ATransitionBlendsTowardTheSequenceThenPlaysIt) {
    TEntity* e = CreatePivot();
    e->anim = 1;
    const int seq = ExtractAnimSeq(e, 5, 9);
    Animate(e, 1, 1.0f, seq, 3);
    e->anim_time = 0.0f;
    UpdateWorld();  // 3 → 2: half way
    EXPECT_FLOAT_EQ(e->anim_time, 0.5f);
    UpdateWorld();  // 2 → 1: the rest of the way, and the transition ends at the first frame
    EXPECT_FLOAT_EQ(e->anim_time, 5.0f);
    UpdateWorld();  // 1 → 0: the sequence itself plays in the same step
    EXPECT_FLOAT_EQ(e->anim_time, 6.0f);
    ASSERT_EQ(StepLog::calls.size(), 3u);
    EXPECT_EQ(StepLog::calls[0], "blend " + std::to_string(0.5f));
    EXPECT_EQ(StepLog::calls[1], "blend " + std::to_string(1.0f));
    EXPECT_EQ(StepLog::calls[2], "pose " + std::to_string(5.0f));
}

TEST(HardwareInfo, FlagsComeFromSubstringsOfTheExtensionString) {
    THardwareInfo::SetInfo("v", "r", "2.1", "GL_ARB_vertex_buffer_object GL_ARB_texture_env_combine GL_ARB_shader_objects GL_ARB_vertex_shader ",
                           4, 2048, 8);
    EXPECT_EQ(THardwareInfo::has_vbo, 1);
    EXPECT_EQ(THardwareInfo::has_env_combine, 1);
    EXPECT_EQ(THardwareInfo::has_multitexture, 0);
    EXPECT_EQ(THardwareInfo::has_shader_objects, 0) << "needs both shader kinds";
    THardwareInfo::SetInfo("", "", "", "", 0, 0, 0);
}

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

TEST(Utility, UpdateValueMovesAFractionOfTheWay) {
    EXPECT_FLOAT_EQ(TUtility::UpdateValue(0, 10, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(TUtility::UpdateValue(10, 0, 0.5f), 5.0f);
}

}  // namespace
