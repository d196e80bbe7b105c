#pragma once
// A menu on the null platform over a fresh game database: the test fonts, the template meshes
// the map and the session copy filled with cubes, a test stage in every cell of the stage table,
// a fixed seed, and the menu built (Create, createent). The game's endings throw GameExit; the
// screens around a run (end screen, end-of-game screen) are confirmed on every frame.
#include <gtest/gtest.h>

#include <memory>

#include "../app/game_exit_fixture.h"
#include "app/fonts.h"
#include "app/frame_clock.h"
#include "app/template_meshes.h"
#include "menu/newmenu.h"
#include "menu/screen_loop.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/draw2d_state.h"
#include "platform/random.h"
#include "platform/window.h"
#include "session/session_globals.h"
#include "stages/stage_params.h"
#include "stages/stage_table.h"
#include "template_models.h"
#include "test_fonts.h"
#include "test_stage.h"

class MenuTest : public GameExitTest {
protected:
    void SetUp() override {
        GameExitTest::SetUp();
        platform::resetDrawModule();
        platform::openGraphics(800, 600, false);
        screenScaleX = screenScaleY = 1;
        screenScaleDiff = 0;
        ASSERT_TRUE(testsupport::registerTestFonts());
        buildFonts();
        templates = std::make_unique<testsupport::TemplateModels>(std::initializer_list<TMesh**>{
            &menuplayermesh, &startheremesh, &mesh8bstar, &silvermedalmesh, &medalmesh, &digestivemesh,
            &richteamesh, &chocchipmesh, &pinkwafermesh, &custardcreammesh, &jamringmesh, &howtologomesh,
            &monitormesh, &speakermesh, &controlsmesh, &creditsmesh, &exitmeshmesh, &scoresicon2mesh,
            &trophyiconmesh, &enemiesmenumesh, &experticonmesh, &profileiconmesh, &questionmesh, &newtargetmesh,
            &newplayerbody2mesh, &newplayerspikes3mesh, &bordermeshes[0], &asteroid1mesh, &mesh1ajet, &pearbg3mesh,
            &rescuablemesh, &ringbullet3mesh, &newrocketmesh, &pulsewavemesh, &bordermeshes[1], &bordermeshes[2],
            &bordermeshes[6]});
        overrideStageCells([](int row, int column) -> std::shared_ptr<borderbase> {
            if (row > 15 || (row == 15 && column != 0)) return nullptr;
            return std::make_shared<testsupport::TestStage>();
        });
        resetSessionGlobals();
        resetStageParams();
        resetFrameClock();
        platform::seedRnd(7);
        // The screens around a run wait for the player: a flow confirms each frame.
        screenPassHook = [] {
            platform::pressKey(13);
            platform::releaseKey(13);
            platform::pressMouseButton(1);
            platform::releaseMouseButton(1);
        };
    }
    void TearDown() override {
        screenPassHook = {};
        menu.reset();
        overrideStageCells({});
        templates.reset();
        resetFrameClock();
        GameExitTest::TearDown();
    }

    // The menu, built once the test has prepared the records.
    newmenu& build() {
        menu = newmenu::Create();
        menu->createent();
        return *menu;
    }

    // Marks every stage of levels 0..last visited.
    static void visitUpTo(int last) {
        for (int l = 0; l <= last; ++l)
            for (int v = 0; v < (l == 0 ? 1 : 3); ++v)
                levelProfiles[static_cast<std::size_t>(l)][static_cast<std::size_t>(v)].visited = 1;
    }

    std::unique_ptr<testsupport::TemplateModels> templates;
    std::shared_ptr<newmenu> menu;
};
