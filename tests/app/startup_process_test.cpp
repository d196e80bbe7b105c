// The game started as a player would: first and later starts, missing resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_process_fixture.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kGame = GameProcessTest::game();

using StartupProcess = GameProcessTest;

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
