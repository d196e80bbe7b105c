#pragma once
// Runs the game executable itself under a display (Xvfb with Mesa's software GL in CI); skips
// without one. The close request is sent as a signal (SIGTERM, which SDL turns into a quit
// event as the desktop's close button would); SDL's sound goes to its dummy driver.
#include <signal.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game_process.h"
#include "platform/database.h"
#include "temp_dir.h"

class GameProcessTest : public ::testing::Test {
public:
    static std::string game() { return std::string(BLORPTIDE_BUILD_DIR) + "/blorptide"; }

protected:
    static constexpr int kReachTitleMs = 120000;  // two fades of about 3.5 s each, plus loading
    static constexpr int kExitMs = 30000;

    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        ASSERT_TRUE(std::filesystem::exists(game()));
    }

    std::string dbPath() const { return dataHome.path() + "/Blorptide/ZK3D.dtb"; }

    // Starts the game, waits for the title screen, runs `meanwhile`, sends the signal and
    // returns the exit code (or -1000 on a time-out); out and err receive what it printed.
    template <typename F>
    int runToTitleAndSignal(const std::string& exe, int sig, std::string& out, std::string& err,
                            F meanwhile, const GameProcessOptions& options = {}) {
        testsupport::TempDir logs;
        GameProcess game(exe, dataHome.path(), logs.path(), options);
        EXPECT_TRUE(game.started());
        const bool title = game.waitForError("title screen", kReachTitleMs);
        EXPECT_TRUE(title) << game.errors();
        meanwhile(game);
        game.signal(sig);
        const auto code = game.waitExit(kExitMs);
        out = game.output();
        err = game.errors();
        return code.value_or(-1000);
    }

    int runToTitleAndClose(const std::string& exe, std::string& out, std::string& err) {
        return runToTitleAndSignal(exe, SIGTERM, out, err, [](GameProcess&) {});
    }

    // First column of the first row of a query on the game's database.
    std::string query(const std::string& sql) const {
        auto db = platform::Database::open("SQLITE", dbPath());
        auto st = db->prepare(sql);
        EXPECT_TRUE(st.valid()) << sql;
        return st.step() == platform::DatabaseStatement::Step::Row ? st.columnText(0) : "";
    }

    void exec(const std::string& sql) const {
        auto db = platform::Database::open("SQLITE", dbPath());
        ASSERT_TRUE(db->execute(sql)) << db->errorText();
    }

    testsupport::TempDir dataHome;
};
