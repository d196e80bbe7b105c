#pragma once
// A fresh game database in a temporary folder, opened as settingsDb, with the settings globals
// and the progress records reset. A database failure throws FatalExit instead of ending the
// test program; debug-log lines are collected.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/database_connection.h"
#include "app/database_schema.h"
#include "app/kept_writes.h"
#include "app/kept_writes_notice.h"
#include "app/save_check.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "platform/database.h"
#include "platform/log.h"
#include "temp_dir.h"

struct FatalExit {
    int code;
};

class GameDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        setDbExitHook([](int code) { throw FatalExit{code}; });
        platform::setDebugLogHandler([this](std::string_view line) { debugLines.emplace_back(line); });
        openGameDb();
    }

    void TearDown() override {
        settingsDb.reset();
        setDbExitHook({});
        platform::setDebugLogHandler({});
        resetGlobals();
    }

    static void resetGlobals() {
        resetSaveCheck();
        resetKeptWrites();
        resetKeptWritesNotice();
        resetSettingsGlobals();
        resetSettingsStore();
        tags[0] = "global";
        resetLevelProfiles();
    }

    // Opens (or reopens) the file as settingsDb and gives it its schema.
    void openGameDb() {
        openSettingsFile(path());
        ASSERT_TRUE(settingsDb && settingsDb->isOpen());
    }

    std::string path() const { return dir.file("ZK3D.dtb"); }

    // A second connection for looking at the file independently of the code under test.
    std::unique_ptr<platform::Database> inspect() const {
        return platform::Database::open("SQLITE", path());
    }

    // First column of the first row of a query on a separate connection, as text.
    std::string query(const std::string& sql) const {
        auto db = inspect();
        auto st = db->prepare(sql);
        EXPECT_TRUE(st.valid()) << sql << ": " << db->errorText();
        return st.step() == platform::DatabaseStatement::Step::Row ? st.columnText(0) : "";
    }

    long long queryInt(const std::string& sql) const {
        const std::string s = query(sql);
        return s.empty() ? 0 : std::stoll(s);
    }

    // The queue of unsent results as the file holds it, sorted: (type, board, value) a row.
    // Read on a connection of its own, so it also works after quitting closed the game's.
    std::vector<std::tuple<int, int, long long>> queue() const {
        auto db = inspect();
        auto st = db->prepare("SELECT type, TID, score FROM loggedScores");
        std::vector<std::tuple<int, int, long long>> out;
        while (st.step() == platform::DatabaseStatement::Step::Row)
            out.emplace_back(st.columnInt(0), st.columnInt(1), st.columnInt64(2));
        std::sort(out.begin(), out.end());
        return out;
    }

    void exec(const std::string& sql) const {
        auto db = inspect();
        ASSERT_TRUE(db->execute(sql)) << db->errorText();
    }

    testsupport::TempDir dir;
    std::vector<std::string> debugLines;
};
