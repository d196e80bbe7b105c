// Runs the game executable itself under a display (Xvfb with Mesa's software GL in CI); skips
// without one. The close request is sent as SIGTERM, which SDL turns into a quit event, as the
// desktop's close button would; SDL's sound goes to its dummy driver.
#include <signal.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game_process.h"
#include "platform/database.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kReachTitleMs = 120000;  // two fades of about 3.5 s each, plus loading, on a slow machine
constexpr int kExitMs = 30000;

const std::string kGame = std::string(BLORPTIDE_BUILD_DIR) + "/blorptide";

class StartupProcess : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        ASSERT_TRUE(fs::exists(kGame));
    }

    std::string dbPath() const { return dataHome.path() + "/Blorptide/ZK3D.dtb"; }

    // Starts the game, waits for the title screen, closes the window and returns the exit
    // code (or -1000 on a time-out); out and err receive what it printed.
    int runToTitleAndClose(const std::string& exe, std::string& out, std::string& err) {
        testsupport::TempDir logs;
        GameProcess game(exe, dataHome.path(), logs.path());
        EXPECT_TRUE(game.started());
        const bool title = game.waitForError("title screen", kReachTitleMs);
        EXPECT_TRUE(title) << game.errors();
        game.signal(SIGTERM);
        const auto code = game.waitExit(kExitMs);
        out = game.output();
        err = game.errors();
        return code.value_or(-1000);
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

TEST_F(StartupProcess, FirstStartMakesTheDatabaseAndASecondStartReusesIt) {
    std::string out, err;
    ASSERT_FALSE(fs::exists(dbPath()));
    EXPECT_EQ(runToTitleAndClose(kGame, out, err), 0) << err;
    ASSERT_TRUE(fs::exists(dbPath()));
    EXPECT_NE(out.find("VBO\n"), std::string::npos);
    EXPECT_NE(out.find("logged scores\n"), std::string::npos);
    EXPECT_NE(out.find("first play\n"), std::string::npos);
    EXPECT_EQ(query("SELECT firstplay FROM setupData WHERE id = 1"), "0");
    EXPECT_EQ(query("SELECT COUNT(*) FROM leveldata"), "43");

    // Progress and an unusable screen width put into the file between the two starts: the game
    // must read this file, not make a new one, and save its settings on the way out.
    exec("UPDATE leveldata SET score = 31337 WHERE level = 5 AND sublevel = 1");
    exec("UPDATE setupData SET screenwidth = 5 WHERE id = 1");
    EXPECT_EQ(runToTitleAndClose(kGame, out, err), 0) << err;
    EXPECT_NE(out.find("already played\n"), std::string::npos);
    EXPECT_EQ(out.find("first play\n"), std::string::npos);
    EXPECT_EQ(query("SELECT score FROM leveldata WHERE level = 5 AND sublevel = 1"), "31337");
    EXPECT_EQ(query("SELECT screenwidth FROM setupData WHERE id = 1"), "800");
    EXPECT_EQ(query("SELECT COUNT(*) FROM setupData"), "1");
    EXPECT_EQ(query("SELECT COUNT(*) FROM leveldata"), "43");
}

TEST_F(StartupProcess, MissingModelAndTextureAreLoggedAndTheGameStillStarts) {
    testsupport::TempDir install;
    const std::string exe = install.file("blorptide");
    fs::copy_file(kGame, exe);
    fs::copy(std::string(BLORPTIDE_BUILD_DIR) + "/res", install.file("res"), fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(install.file("res/models/newgrunt3.b3d")));
    ASSERT_TRUE(fs::remove(install.file("res/images/metaltex.png")));

    std::string out, err;
    EXPECT_EQ(runToTitleAndClose(exe, out, err), 0) << err;
    EXPECT_NE(err.find("newgrunt3.b3d"), std::string::npos) << err;
    EXPECT_NE(err.find("using a blank texture for images/metaltex.png"), std::string::npos) << err;
}

}  // namespace
