// Needs a display (Xvfb with Mesa's software GL in CI); skips without one. The dioramas drawn
// for real where the question marks stood: with no models loaded the question marks and the
// copied models are empty, so what lights up around a stage is its built spheres, cubes, bands
// and glows.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/fonts.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "engine3d/global.h"
#include "engine3d/render_backend.h"
#include "menu/newmenu.h"
#include "platform/backend.h"
#include "platform/draw2d_state.h"
#include "platform/random.h"
#include "platform/window.h"
#include "pixel_probe.h"
#include "test_fonts.h"

namespace {

class MapDioramasGl : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        platform::selectBackend(platform::Backend::Sdl);
        resetSettingsGlobals();
        resetLevelProfiles();
        platform::seedRnd(5);
        ClearWorld(1, 1, 1);
        platform::resetDrawModule();
        Graphics3D(800, 600, 32, 2, 60, -1);
        ASSERT_TRUE(platform::graphicsOpen()) << platform::graphicsFailure();
        TGlobal::width = 800;
        TGlobal::height = 600;
        screenScaleX = screenScaleY = 1;
        screenScaleDiff = 0;
        ASSERT_TRUE(testsupport::registerTestFonts());
        buildFonts();
    }
    void TearDown() override {
        if (!platform::graphicsOpen()) return;
        menu.reset();
        ClearWorld(1, 1, 1);
        platform::closeGraphics();
        platform::selectBackend(platform::Backend::Null);
        engine3d::setRenderBackend(nullptr);
        platform::resetDrawModule();
        resetSettingsGlobals();
        resetLevelProfiles();
    }

    // Lit pixels within 60 pixels of the stage's point, the camera above it, sky, floor and
    // ship hidden.
    int litAround(int level, int variant) {
        menu = newmenu::Create();
        menu->createent();
        HideEntity(menu->stars);
        HideEntity(menu->playerIcon);
        for (TMesh* tile : menu->flr) HideEntity(tile);
        menu->fadealpha = 0;
        const auto& p = menu->points[static_cast<std::size_t>(level)][static_cast<std::size_t>(variant)];
        menu->cursorx = p->x;
        PositionEntity(menu->cam, p->x, p->y, -300);
        for (int i = 0; i < 3; ++i) {
            menu->bgtimer += 1;
            menu->drawFrame();
            if (i < 2) platform::flip();
        }
        CameraProject(menu->cam, p->x, p->y, -200);
        const int cx = static_cast<int>(ProjectedX()), cy = 600 - static_cast<int>(ProjectedY());
        const auto rgba = testsupport::backBufferRgba();
        platform::flip();
        int lit = 0;
        for (int y = std::max(0, cy - 60); y < std::min(600, cy + 60); ++y)
            for (int x = std::max(0, cx - 60); x < std::min(800, cx + 60); ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) * 4;
                lit += (rgba[i] > 60 || rgba[i + 1] > 60 || rgba[i + 2] > 60) ? 1 : 0;
            }
        menu->freeall();
        menu.reset();
        return lit;
    }

    std::shared_ptr<newmenu> menu;
};

TEST_F(MapDioramasGl, VisitedStagesShowLitPiecesWhereQuestionMarksStood) {
    struct Stage {
        int level, variant;
    };
    for (const Stage s : {Stage{5, 2}, Stage{8, 1}, Stage{9, 2}, Stage{2, 0}}) {
        resetLevelProfiles();
        const int dark = litAround(s.level, s.variant);
        levelProfiles[static_cast<std::size_t>(s.level)][static_cast<std::size_t>(s.variant)].visited = 1;
        const int lit = litAround(s.level, s.variant);
        EXPECT_GT(lit, dark + 100) << "stage [" << s.level << ", " << s.variant << "]: " << dark << " -> " << lit;
    }
}

}  // namespace
