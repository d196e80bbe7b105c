#pragma once
// A game database in a temporary folder (game_database_fixture.h), the null platform, and the
// game's process endings turned into a thrown GameExit carrying the exit code. The 3D world is
// empty, and no run owes anything, at the start and the end of each test.
#include "app/run_results_owed.h"
#include "app/shutdown.h"
#include "engine3d/commands.h"
#include "app/startup_state.h"
#include "game_database_fixture.h"
#include "null_platform.h"

struct GameExit {
    int code;
};

class GameExitTest : public GameDatabaseTest {
protected:
    void SetUp() override {
        GameDatabaseTest::SetUp();
        setGameExitHook([](int code) { throw GameExit{code}; });
        resetStartupState();
        forgetRunResults();
        ClearWorld(1, 1, 1);
    }

    void TearDown() override {
        ClearWorld(1, 1, 1);
        setGameExitHook({});
        resetStartupState();
        forgetRunResults();
        GameDatabaseTest::TearDown();
    }

    testsupport::NullPlatform platform_;
};
