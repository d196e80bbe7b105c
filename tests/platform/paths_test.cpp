/*
 * Tests the path helpers and the test clock. It covers where the user data folder goes and that it
 * is created with its missing parents, file kinds and sizes, folder creation, the program's own
 * folder, and joining two path parts with one slash. It also checks that the manual clock moves
 * only when told and wraps around.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/clock.h"
#include "temp_dir.h"

namespace {

TEST(Paths, UserDataDirIsCreatedWithItsParents) {
    testsupport::TempDir tmp;
    const std::string xdg = tmp.file("a/b/c");
    testsupport::ScopedEnv env("XDG_DATA_HOME", xdg);
    const std::string dir = platform::userDataDir();
    EXPECT_EQ(dir, xdg + "/Blorptide");
    EXPECT_EQ(platform::fileKind(dir), platform::FileKind::Folder);
}

// An empty XDG_DATA_HOME counts as unset, so the folder goes under HOME/.local/share.
TEST(Paths, UserDataDirFallsBackToHomeLocalShare) {
    testsupport::TempDir tmp;
    testsupport::ScopedEnv xdg("XDG_DATA_HOME", "");
    testsupport::ScopedEnv home("HOME", tmp.path());
    EXPECT_EQ(platform::userDataDir(), tmp.path() + "/.local/share/Blorptide");
    EXPECT_EQ(platform::fileKind(tmp.path() + "/.local/share/Blorptide"), platform::FileKind::Folder);
}

TEST(Paths, FileKindsAndFolderCreation) {
    testsupport::TempDir tmp;
    EXPECT_EQ(platform::fileKind(tmp.path()), platform::FileKind::Folder);
    EXPECT_EQ(platform::fileKind(tmp.file("none")), platform::FileKind::None);
    // With false, a folder whose parent x does not exist is refused; with true, the parent is made
    // as well.
    EXPECT_FALSE(platform::createDir(tmp.file("x/y"), false));
    EXPECT_TRUE(platform::createDir(tmp.file("x/y"), true));
    EXPECT_EQ(platform::fileSize(tmp.file("none")), -1);
}

TEST(Paths, ProgramDirHoldsTheRunningExecutable) {
    const std::string dir = platform::programDir();
    EXPECT_EQ(platform::fileKind(dir), platform::FileKind::Folder);
    // test_platform is the name of this test program's executable.
    EXPECT_EQ(platform::fileKind(dir + "/test_platform"), platform::FileKind::File);
}

TEST(Paths, JoinPathUsesOneSlash) {
    EXPECT_EQ(platform::joinPath("a/", "/b"), "a/b");
    EXPECT_EQ(platform::joinPath("/", "b"), "/b");
    EXPECT_EQ(platform::joinPath("", "b"), "b");
}

TEST(Clock, ManualClockMovesOnlyWhenAdvancedAndWraps) {
    platform::useManualClock(INT32_MAX - 5);
    EXPECT_EQ(platform::millisecs(), INT32_MAX - 5);
    platform::advanceManualClock(10);
    // INT32_MAX - 5 plus 10 wraps: 5 steps reach INT32_MAX, the next goes to INT32_MIN, and 4 more
    // give INT32_MIN + 4; delayMs then advances the manual clock instead of sleeping.
    EXPECT_EQ(platform::millisecs(), INT32_MIN + 4);
    platform::delayMs(6);
    EXPECT_EQ(platform::millisecs(), INT32_MIN + 10);
    platform::useRealClock();
    EXPECT_FALSE(platform::manualClockActive());
}

}  // namespace
