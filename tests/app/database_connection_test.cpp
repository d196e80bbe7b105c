#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>

#include "app/database_connection.h"
#include "app/settings.h"
#include "game_database_fixture.h"
#include "platform/paths.h"
#include "file_bytes.h"

namespace {

using testsupport::fileBytes;

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Opening changes the current folder; every test here puts it back.
class OpenDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        setDbExitHook([](int code) { throw FatalExit{code}; });
        platform::setDebugLogHandler([this](std::string_view l) { debugLines.emplace_back(l); });
    }
    void TearDown() override {
        settingsDb.reset();
        platform::changeDir(startDir);
        setDbExitHook({});
        platform::setDebugLogHandler({});
    }
    std::string startDir = platform::currentDir();
    testsupport::TempDir dir;
    std::vector<std::string> debugLines;
};

TEST_F(OpenDatabaseTest, MissingFolderIsCreatedWithItsParentsAndGetsANewFile) {
    const std::string folder = dir.file("roaming/deeper/Blorptide");
    ::testing::internal::CaptureStdout();
    openSettingsDatabase(folder);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, folder + "\n");
    EXPECT_EQ(platform::currentDir(), folder);
    ASSERT_TRUE(settingsDb && settingsDb->isOpen());
    EXPECT_EQ(settingsDb->tables().size(), 11u);
    EXPECT_EQ(platform::fileKind(folder + "/ZK3D.dtb"), platform::FileKind::File);
    // The connection keeps its file after the program returns to its own folder.
    platform::changeDir(startDir);
    auto st = settingsDb->prepare("SELECT count(*) FROM leveldata");
    ASSERT_EQ(st.step(), platform::DatabaseStatement::Step::Row);
    EXPECT_EQ(st.columnInt(0), 43);
}

struct BadFile {
    const char* what;
    // Makes the bad file from a good one.
    std::string (*spoil)(const std::string& good);
};

void PrintTo(const BadFile& f, std::ostream* os) { *os << f.what; }

class RefusedDatabaseTest : public OpenDatabaseTest,
                            public ::testing::WithParamInterface<BadFile> {};

TEST_P(RefusedDatabaseTest, IsReportedAndLeftByteForByte) {
    const std::string folder = dir.file("Blorptide");
    // A real game file first, holding progress worth keeping.
    openSettingsDatabase(folder);
    ASSERT_TRUE(settingsDb->execute("UPDATE leveldata SET score = 123456 WHERE id < 30"));
    settingsDb.reset();
    const std::string file = folder + "/ZK3D.dtb";
    const std::string bad = GetParam().spoil(fileBytes(file));
    writeFile(file, bad);

    debugLines.clear();
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(openSettingsDatabase(folder), FatalExit);
    const std::string out = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(fileBytes(file), bad);
    EXPECT_NE(out.find("The settings database " + file + " cannot be used: "), std::string::npos)
        << out;
    EXPECT_NE(out.find("It has been left exactly as it was."), std::string::npos) << out;
    ASSERT_FALSE(debugLines.empty());
    EXPECT_EQ(debugLines[0].rfind("failed to load ZK3D.dtb (connection) ", 0), 0u) << debugLines[0];
    EXPECT_FALSE(settingsDb->isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedDatabaseTest,
    ::testing::Values(
        BadFile{"other_format", [](const std::string&) { return std::string("[settings]\nmusic=1\n"); }},
        BadFile{"truncated_to_a_few_bytes", [](const std::string& g) { return g.substr(0, 60); }},
        BadFile{"truncated_to_half", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
        BadFile{"scrambled_pages",
                [](const std::string& g) {
                    std::string s = g;
                    for (std::size_t i = 4096; i < s.size(); i += 7) s[i] = static_cast<char>(s[i] ^ 0x5a);
                    return s;
                }}),
    [](const auto& info) { return std::string(info.param.what); });

// Only a damaged file is worth moving away; a file that is merely out of reach now is told as
// such, and the player's progress is not put at risk by advice to move it.
TEST_F(OpenDatabaseTest, FileHeldByAnotherProgramIsToldAsSuchWithoutAdviceToMoveIt) {
    const std::string folder = dir.file("Blorptide");
    openSettingsDatabase(folder);
    ASSERT_TRUE(settingsDb->execute("PRAGMA journal_mode=DELETE"));
    settingsDb.reset();
    auto holder = platform::Database::open("SQLITE", folder + "/ZK3D.dtb");
    ASSERT_TRUE(holder->execute("BEGIN EXCLUSIVE; UPDATE leveldata SET score = 1"));
    const std::string before = fileBytes(folder + "/ZK3D.dtb");

    ::testing::internal::CaptureStderr();
    EXPECT_THROW(openSettingsDatabase(folder), FatalExit);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(folder + "/ZK3D.dtb is in use by another program"), std::string::npos) << said;
    EXPECT_NE(said.find("Close that program and start the game again."), std::string::npos) << said;
    EXPECT_EQ(said.find("Move it elsewhere"), std::string::npos) << said;
    EXPECT_EQ(fileBytes(folder + "/ZK3D.dtb"), before);
}

TEST_F(OpenDatabaseTest, FolderThatCannotBeMadeIsToldAndNothingIsOpened) {
    writeFile(dir.file("file"), "in the way");
    for (const std::string& folder : {dir.file("file/Blorptide"), std::string()}) {
        SCOPED_TRACE(folder);
        ::testing::internal::CaptureStderr();
        EXPECT_THROW(openSettingsDatabase(folder), FatalExit);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(folder.empty() ? "neither XDG_DATA_HOME nor HOME is set"
                                           : "The data folder " + folder + " cannot be created: "),
                  std::string::npos)
            << said;
        EXPECT_EQ(settingsDb, nullptr);
        EXPECT_EQ(platform::currentDir(), startDir);
    }
}

TEST(OpenDatabaseDeathTest, RefusedFileEndsTheProcessWithNonZeroCode) {
    testsupport::TempDir dir;
    writeFile(dir.file("ZK3D.dtb"), "not a database at all, but longer than a header would be. "
                                    "not a database at all, but longer than a header would be.");
    EXPECT_EXIT(openSettingsDatabase(dir.path()), ::testing::ExitedWithCode(kDbFailureExitCode),
                "");
}

}  // namespace
