// Kept writes carried over to the next start in the file beside the save file: what goes in
// comes back exactly, the next start puts it into the save file, and a damaged or foreign file
// is applied in no part.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/kept_writes.h"
#include "app/kept_writes_file.h"
#include "app/level_data.h"
#include "app/logged_scores.h"
#include "app/run_results_owed.h"
#include "app/score_tables.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "game_database_fixture.h"
#include "platform/private_file.h"

namespace {

namespace fs = std::filesystem;

class KeptWritesFileTest : public GameDatabaseTest {
protected:
    void SetUp() override {
        GameDatabaseTest::SetUp();
        testing::internal::CaptureStdout();
        loadSettings();
        testing::internal::GetCapturedStdout();
        loadLevelData();
    }

    std::string sideFile() const { return path() + ".kept"; }

    std::string readSide() const {
        std::ifstream in(sideFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Another program holds a write transaction for as long as this lives; the game's writes
    // meet it at once rather than after the busy wait.
    std::unique_ptr<platform::Database> holdFile() const {
        stopWaitingForLocks();
        auto holder = inspect();
        EXPECT_TRUE(holder->execute("BEGIN IMMEDIATE"));
        return holder;
    }

    // One of each write a run makes, with awkward values, while the file is held.
    void makeARunsWrites() {
        insertScore(4321, 3, 1);
        insertExpertScore(INT64_MAX, 0, 0);
        insertLoggedScore(unloggedScore::Create(0, 7, -5));
        insertLoggedScore(unloggedScore::Create(2, 0, 1));
        deleteLoggedScore(12);
        levelProfiles[0][0].visited = 1;
        levelProfiles[2][1].score = 987654321012;
        levelProfiles[2][1].Name = "two\nlines; DROP TABLE scores; '";
        saveLevelData();
        playername = "na\xC3\xAFve\n\"name\"";
        music = 0.1f;
        addPlayTime(1, 35);
        saveSettings();
    }

    // The play clock of the settings row.
    std::string clockInFile() const {
        return query("SELECT hours || ':' || minutes || ':' || seconds FROM setupData WHERE id = 1");
    }

    // The game as it starts again: nothing in memory, the file opened afresh.
    void restart() {
        resetGlobals();
        settingsDb.reset();
        openGameDb();
    }

    // The rest of the start: the writes kept by the last run go in, then the file is read.
    void startAgain() {
        takeKeptWritesFromLastRun();
        testing::internal::CaptureStdout();
        loadSettings();
        testing::internal::GetCapturedStdout();
        loadLevelData();
    }

    // A kill after the writes went in and before their file was removed: `left` lies beside
    // the save file again. Then the next start (`start`), while another program holds the file
    // as `hold` says (nullptr: none does), and a save.
    void startAfterTheKill(const std::string& left, const char* hold, const std::function<void()>& start) {
        std::string why;
        ASSERT_TRUE(platform::writeFileWhole(sideFile(), left, why)) << why;
        restart();
        std::unique_ptr<platform::Database> holder;
        if (hold) {
            stopWaitingForLocks();
            holder = inspect();
            ASSERT_TRUE(holder->execute(hold));
        }
        start();
        holder.reset();
        saveSettings();
    }

    // The text put beside the save file is refused at the next start: nothing of it goes in, it
    // is moved aside whole, and the player is told.
    void expectRefusedAtStart(const std::string& text) {
        std::string why;
        ASSERT_TRUE(platform::writeFileWhole(sideFile(), text, why)) << why;
        restart();
        testing::internal::CaptureStderr();
        takeKeptWritesFromLastRun();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("cannot be used (its check does not match)"), std::string::npos) << err;
        EXPECT_FALSE(writesKept());
        EXPECT_EQ(query("SELECT count(*) FROM scores") + query("SELECT count(*) FROM loggedScores") +
                      query("SELECT playername FROM setupData WHERE id = 1"),
                  "00");
        EXPECT_FALSE(fs::exists(sideFile()));
        std::ifstream aside(sideFile() + ".refused", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), std::istreambuf_iterator<char>()), text);
    }

    std::string runInFile() const {
        return query("SELECT group_concat(score || ',' || level || ',' || perfect, ';') FROM scores") + "|" +
               query("SELECT group_concat(score, ';') FROM expertscores") + "|" +
               query("SELECT group_concat(type || ',' || TID || ',' || score, ';') FROM loggedScores") + "|" +
               query("SELECT visited FROM leveldata WHERE level = 0 AND sublevel = 0") + "|" +
               query("SELECT score || name FROM leveldata WHERE level = 2 AND sublevel = 1") + "|" +
               query("SELECT playername || printf('%.3f', music) FROM setupData WHERE id = 1");
    }
    static std::string runSaved() {
        return "4321,3,1|9223372036854775807|0,7,-5;2,0,1|1|987654321012two\nlines; DROP TABLE scores; '|na\xC3\xAFve\n"
               "\"name\"0.100";
    }
};

TEST_F(KeptWritesFileTest, WhatIsKeptGoesBesideTheSaveFileAndReadsBackExactly) {
    auto holder = holdFile();
    makeARunsWrites();
    ASSERT_TRUE(writesKept());
    ASSERT_TRUE(fs::exists(sideFile()));
    EXPECT_EQ(fs::status(sideFile()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    std::string why;
    const auto back = decodeKeptWrites(readSide(), why);
    ASSERT_TRUE(back.has_value()) << why;
    const auto carried = keptWritesToCarry();
    ASSERT_EQ(back->statements.size(), carried.size());
    for (std::size_t i = 0; i < carried.size(); ++i) {
        EXPECT_EQ(back->statements[i].sql, carried[i].sql) << i;
        EXPECT_EQ(back->statements[i].values, carried[i].values) << i;
        EXPECT_EQ(back->statements[i].origins, std::vector<std::uint32_t>{back->id}) << i;
    }
    // What changed in the settings row and the level rows rides along, after the statements.
    EXPECT_EQ(carried.size(), keptStatements().size() + 1 + levelRowChanges().size());
}

TEST_F(KeptWritesFileTest, TheNextStartPutsEverythingInAndRemovesTheFile) {
    {
        auto holder = holdFile();
        makeARunsWrites();
    }
    EXPECT_EQ(query("SELECT count(*) FROM scores"), "0");
    restart();
    takeKeptWritesFromLastRun();
    EXPECT_FALSE(writesKept());
    EXPECT_FALSE(fs::exists(sideFile()));
    EXPECT_EQ(runInFile(), runSaved());
}

// Still held at the next start: the carried writes wait in memory behind nothing, the queue
// shows them, and the file beside keeps them (with whatever this run adds) until they go in.
TEST_F(KeptWritesFileTest, AFileStillUnwritableAtTheNextStartKeepsThemForLater) {
    {
        auto holder = holdFile();
        makeARunsWrites();
    }
    auto holder = holdFile();
    restart();
    takeKeptWritesFromLastRun();
    ASSERT_TRUE(writesKept());
    std::vector<loggedScore> queue;
    loadLoggedScores(queue);
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].score, -5);
    EXPECT_LT(queue[0].dbid, 0);
    insertScore(55, 1, 0);
    std::string why;
    const auto back = decodeKeptWrites(readSide(), why);
    ASSERT_TRUE(back.has_value()) << why;
    EXPECT_EQ(back->statements.back().values.front(), KeptStatement::Value{std::int64_t{55}}) << "this run's write comes last";

    ASSERT_TRUE(holder->execute("ROLLBACK"));
    holder.reset();
    saveSettings();
    EXPECT_FALSE(writesKept());
    EXPECT_FALSE(fs::exists(sideFile()));
    EXPECT_EQ(query("SELECT group_concat(score, ';') FROM scores"), "4321;55");
    EXPECT_EQ(query("SELECT score FROM leveldata WHERE level = 2 AND sublevel = 1"), "987654321012");
}

// The FNV-1a check of the file, for cases that must get past it to reach a field.
std::string sealed(const std::string& body) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : body) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    const int statements = [&] {
        int n = 0;
        for (const auto& shape : keptShapes())
            for (std::size_t at = body.find("\n" + shape.name + " "); at != std::string::npos;
                 at = body.find("\n" + shape.name + " ", at + 1))
                ++n;
        return n;
    }();
    return body + "end " + std::to_string(statements) + " " + hex + "\n";
}

const std::string kHead = "blorptide kept writes 2\nfile 7\n";
const std::string kHead1 = "blorptide kept writes 1\n";

struct DamagedCase {
    const char* name;
    std::function<std::string(const std::string& good)> make;
};

TEST_F(KeptWritesFileTest, ADamagedOrForeignFileIsRefusedWhole) {
    const std::string good = *encodeKeptWrites({{"INSERT INTO loggedScores values(null, ?, ?, ?)",
                                                 {std::int64_t{1}, std::int64_t{0}, std::int64_t{3}}},
                                                {"INSERT INTO scores values(null, ?, ?, DATETIME(?, 'unixepoch'), ?)",
                                                 {std::int64_t{10}, std::int64_t{2}, std::int64_t{0}, std::int64_t{1}}}},
                                               7);
    const std::string queue = kHead + "queue 3\ni 1\ni 0\ni 3\n";
    const std::string longName = "level-name 4\ni 0\ni 0\ni 1\n";
    const std::vector<DamagedCase> cases = {
        {"empty", [](const std::string&) { return std::string(); }},
        {"another format", [](const std::string& g) { return "blorptide kept writes 1\n" + g.substr(g.find('\n') + 1); }},
        {"without its id", [](const std::string& g) { return sealed("blorptide kept writes 2\n" + g.substr(kHead.size(), g.rfind("end ") - kHead.size())); }},
        {"an id of 0", [](const std::string& g) { return sealed("blorptide kept writes 2\nfile 0\n" + g.substr(kHead.size(), g.rfind("end ") - kHead.size())); }},
        {"an id beyond the user version", [](const std::string&) { return sealed("blorptide kept writes 2\nfile 2147483648\n"); }},
        {"cut short", [](const std::string& g) { return g.substr(0, g.size() - 5); }},
        {"without its end", [](const std::string& g) { return g.substr(0, g.rfind("end ")); }},
        {"a digit changed", [](const std::string& g) { return std::string(g).replace(g.find("i 10"), 4, "i 90"); }},
        {"bytes after the end", [](const std::string& g) { return g + "queue 3\n"; }},
        {"a wrong statement count", [](const std::string& g) { return std::string(g).replace(g.rfind("end 2"), 5, "end 1"); }},
        {"an unknown statement", [&](const std::string&) { return sealed(kHead + "DROP TABLE scores 0\n"); }},
        {"an origin that is no id", [&](const std::string&) { return sealed(kHead + "queue 3 -4\ni 1\ni 0\ni 3\n"); }},
        {"an origin of 0", [&](const std::string&) { return sealed(kHead + "queue 3 0\ni 1\ni 0\ni 3\n"); }},
        {"an empty origin", [&](const std::string&) { return sealed(kHead + "queue 3 \ni 1\ni 0\ni 3\n"); }},
        {"too many origins", [&](const std::string&) { return sealed(kHead + "queue 3 1 2 3 4 5 6 7 8 9\ni 1\ni 0\ni 3\n"); }},
        {"too few values", [&](const std::string&) { return sealed(kHead + "queue 2\ni 1\ni 0\n"); }},
        {"a text for a number", [&](const std::string&) { return sealed(kHead + "queue 3\ni 1\nt 1\nx\ni 3\n"); }},
        {"a real for a number", [&](const std::string&) { return sealed(kHead + "queue 3\ni 1\nr 0.5\ni 3\n"); }},
        {"a number beyond an int", [&](const std::string&) { return sealed(kHead + "queue 3\ni 1\ni 2147483648\ni 3\n"); }},
        {"a number beyond 64 bits", [&](const std::string&) { return sealed(kHead + "queue 3\ni 1\ni 0\ni 9223372036854775808\n"); }},
        {"a number with letters", [&](const std::string&) { return sealed(kHead + "queue 3\ni 1\ni 0x1\ni 3\n"); }},
        {"a number with a plus", [&](const std::string&) { return sealed(kHead + "queue 3\ni +1\ni 0\ni 3\n"); }},
        {"an unknown kind of result", [&](const std::string&) { return sealed(kHead + "queue 3\ni 7\ni 0\ni 3\n"); }},
        {"a removal of no row", [&](const std::string&) { return sealed(kHead + "unqueue 1\ni 0\n"); }},
        {"a text longer than the file", [&](const std::string&) { return sealed(kHead + longName + "t 900\nx\n"); }},
        {"a text over the limit", [&](const std::string&) {
             return sealed(kHead + longName + "t 70000\n" + std::string(70000, 'a') + "\n");
         }},
        {"a negative text length", [&](const std::string&) { return sealed(kHead + "queue 3\ni 1\nt -1\n\ni 3\n"); }},
        {"a missing value letter", [&](const std::string&) { return sealed(kHead + "queue 3\ni 1\n0\ni 3\n"); }},
        {"a valid statement then a damaged one", [&](const std::string&) { return sealed(queue + "queue 3\ni 1\ni 0\n"); }},
        {"version 1 with origins", [&](const std::string&) { return sealed(kHead1 + "queue 3 5\ni 1\ni 0\ni 3\n"); }},
        {"version 1 with a statement of version 2", [&](const std::string&) { return sealed(kHead1 + "play-time 1\ni 60\n"); }},
        {"version 1 with the settings change", [&](const std::string&) {
             const std::string change = *encodeKeptWrites({settingsRowChange()}, 7);
             return sealed(kHead1 + change.substr(kHead.size(), change.rfind("end ") - kHead.size()));
         }},
    };
    for (const DamagedCase& c : cases) {
        std::string why;
        EXPECT_FALSE(decodeKeptWrites(c.make(good), why).has_value()) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
    std::string why;
    const auto back = decodeKeptWrites(good, why);
    ASSERT_TRUE(back.has_value()) << why;
    EXPECT_EQ(back->id, 7u);
    const auto carried = decodeKeptWrites(sealed(kHead + "queue 3 99 5\ni 1\ni 0\ni 3\n"), why);
    ASSERT_TRUE(carried.has_value()) << "the table's own seal: " << why;
    EXPECT_EQ(carried->statements.at(0).origins, (std::vector<std::uint32_t>{99, 5, 7})) << "carried over in earlier files";
}

// Values that fit the shape but not the game: a stage outside the table, a row id of none, a way
// a record moved that is no way, play time that is not played, an achievement that is not one, a
// real that is not finite.
TEST_F(KeptWritesFileTest, ValuesOutsideTheGameAreRefused) {
    const auto better = [](const char* stage, const char* id, const char* way) {
        return sealed(kHead + "level-score 5\n" + stage + id + "i 5\n" + way);
    };
    std::string why;
    EXPECT_TRUE(decodeKeptWrites(better("i 0\ni 0\n", "i 1\n", "i 1\n"), why).has_value()) << why;
    EXPECT_TRUE(decodeKeptWrites(better("i 14\ni 2\n", "i 43\n", "i -1\n"), why).has_value()) << why;
    for (const auto& [stage, id, way] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"i 15\ni 0\n", "i 1\n", "i 1\n"},
             {"i -1\ni 0\n", "i 1\n", "i 1\n"},
             {"i 0\ni 3\n", "i 1\n", "i 1\n"},
             {"i 0\ni 0\n", "i 0\n", "i 1\n"},
             {"i 0\ni 0\n", "i 1\n", "i 0\n"},
             {"i 0\ni 0\n", "i 1\n", "i 2\n"}}) {
        EXPECT_FALSE(decodeKeptWrites(better(stage, id, way), why).has_value()) << stage << id << way;
    }
    for (const char* body : {"play-time 1\ni 0\n", "play-time 1\ni -60\n", "unqueue 1\nr nan\n"})
        EXPECT_FALSE(decodeKeptWrites(sealed(kHead + body), why).has_value()) << body;

    // The change of the settings row: flags of 0 or 1, no time taken off, a digit or '.' for
    // each achievement.
    const std::string good = *encodeKeptWrites({settingsRowChange()}, 7);
    const std::string body = good.substr(0, good.rfind("end "));
    EXPECT_TRUE(decodeKeptWrites(sealed(body), why).has_value()) << why;
    const std::string digits = "t 20\n" + std::string(20, '.') + "\n";
    ASSERT_NE(body.find(digits), std::string::npos);
    for (const std::string& wrong : {"t 20\n" + std::string(19, '.') + "x\n", "t 19\n" + std::string(19, '.') + "\n"}) {
        EXPECT_FALSE(decodeKeptWrites(sealed(std::string(body).replace(body.find(digits), digits.size(), wrong)), why))
            << wrong;
    }
    const std::string played = "i 0\n" + digits;
    EXPECT_FALSE(decodeKeptWrites(sealed(std::string(body).replace(body.find(played), 4, "i -1\n")), why));
    const auto value = body.find('\n', body.find("settings ")) + 1;  // FPSCounter's, then its flag
    const auto flag = body.find('\n', value) + 1;
    ASSERT_EQ(body.substr(flag, 4), "i 0\n");
    EXPECT_FALSE(decodeKeptWrites(sealed(std::string(body).replace(flag, 4, "i 2\n")), why));
    KeptStatement music = settingsRowChange();
    music.values.at(2) = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(encodeKeptWrites({music}, 7).has_value()) << "never written either";
}

// At start: a damaged file changes nothing in the save file, is moved aside whole, and the
// player is told.
TEST_F(KeptWritesFileTest, ADamagedFileAtStartIsAppliedInNoPartAndMovedAside) {
    {
        auto holder = holdFile();
        makeARunsWrites();
    }
    std::string text = readSide();
    text.replace(text.find("i 4321"), 6, "i 4322");
    expectRefusedAtStart(text);
}

// Each damaged file keeps a name of its own beside the save file: a later one never overwrites
// one the player may still want to look at.
TEST_F(KeptWritesFileTest, DamagedFilesOfSeveralStartsAreAllKeptAside) {
    const std::vector<std::string> damaged = {"first damaged file\n", "second\n", "third\n"};
    std::string why;
    for (const std::string& text : damaged) {
        ASSERT_TRUE(platform::writeFileWhole(sideFile(), text, why)) << why;
        testing::internal::CaptureStderr();
        takeKeptWritesFromLastRun();
        testing::internal::GetCapturedStderr();
    }
    EXPECT_FALSE(fs::exists(sideFile()));
    for (const auto& [name, text] : {std::pair{std::string(".refused"), damaged[0]}, std::pair{std::string(".refused.1"), damaged[1]},
                                     std::pair{std::string(".refused.2"), damaged[2]}}) {
        std::ifstream aside(sideFile() + name, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), std::istreambuf_iterator<char>()), text) << name;
    }
}

// A kill between the commit that puts the kept writes in and the removal of their file, or a
// power cut that undoes the removal, leaves the file beside a save file that already holds its
// writes: a copy taken just before the step that applied them, put back after it. Whatever
// start or save meets it next, nothing of it is written twice.
struct KillCase {
    const char* name;
    bool appliedByALaterSave;  // else by the next start
    const char* holdAtTheStartAfter;  // how another program holds the file while the start after
                                      // reads it (nullptr: it does not)
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class KeptWritesKilledBeforeTheirFileIsRemoved : public KeptWritesFileTest,
                                                 public ::testing::WithParamInterface<KillCase> {};

TEST_P(KeptWritesKilledBeforeTheirFileIsRemoved, AreWrittenOnce) {
    {
        auto holder = holdFile();
        makeARunsWrites();
    }
    restart();
    std::string left;
    if (GetParam().appliedByALaterSave) {
        auto holder = holdFile();
        startAgain();
        left = readSide();
        holder.reset();
        saveSettings();
    } else {
        left = readSide();
        startAgain();
    }
    ASSERT_NE(left.find("blorptide kept writes"), std::string::npos);
    ASSERT_FALSE(writesKept());
    ASSERT_FALSE(fs::exists(sideFile()));
    ASSERT_NO_FATAL_FAILURE(startAfterTheKill(left, GetParam().holdAtTheStartAfter, [this] { startAgain(); }));
    EXPECT_FALSE(writesKept());
    EXPECT_FALSE(fs::exists(sideFile()));
    EXPECT_EQ(runInFile(), runSaved());
    EXPECT_EQ(clockInFile(), "0:1:35");
}

INSTANTIATE_TEST_SUITE_P(KillPoints, KeptWritesKilledBeforeTheirFileIsRemoved,
                         ::testing::Values(KillCase{"applied_at_start", false, nullptr},
                                           KillCase{"applied_at_start_then_written_by_another", false, "BEGIN IMMEDIATE"},
                                           // The start after cannot even read which file is in:
                                           // the save that writes them finds out.
                                           KillCase{"applied_at_start_then_shut_out", false, "BEGIN EXCLUSIVE"},
                                           KillCase{"applied_by_a_later_save", true, nullptr},
                                           KillCase{"applied_by_a_later_save_then_shut_out", true, "BEGIN EXCLUSIVE"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file of kept writes as the previous release wrote it when it quit while the save file was
// held: a run's score rows and queued results, then the settings row and a level row (id 8, the
// stage 4a) whole, with no id and no origins.
const std::string kVersion1File = R"(blorptide kept writes 1
score 4
i 4321
i 3
i 1765900000
i 1
expertscore 4
i 9223372036854775807
i 0
i 1765900000
i 0
queue 3
i 0
i 7
i -5
queue 3
i 2
i 0
i 1
unqueue 1
i 12
settings 47
i 0
r 0.10000000149011612
r 1
i 32
i 1024
i 768
i 7
i 3
i 0
i 2
i 1
t 4
joyz
t 4
joyr
t 4
joyx
t 4
joyy
i 0
r 0.25
i 87
i 83
i 65
i 68
i 0
t 20
10000000000000000001
i 0
i 1
i 35
i 1
i 0
i 1
i 73
i 75
i 74
i 76
i 32
i 0
i 0
i 0
t 10
Pat
O'Neil
i 0
i 0
i 0
t 0

t 0

t 0

i 0
i 1
i 0
level 19
i 3
i 0
t 5
Lucky
i 987654321012
i 12
i 1
i 2
i 0
i 3
i 4
i 56
i 1
i 0
i 2
i 0
i 0
i 0
i 0
i 8
end 7 8121825cc432ed71
)";

const std::string kVersion1Saved =
    "4321,3,1|9223372036854775807|0,7,-5;2,0,1|987654321012,56,Lucky|Pat\nO'Neil,0.100,0:1:35,87";

// Applied at the next start, or by a later save of a start that still found the save file held,
// and never again: not when the file is found once more (a kill before its removal), whether it
// is the file of version 1 itself or the one it was carried on in.
class KeptWritesOfVersion1 : public KeptWritesFileTest, public ::testing::WithParamInterface<KillCase> {
protected:
    void start() {
        startAgain();
        decodeAchievementFlags();  // as the game's start does, so a save writes them back unchanged
    }

    // What the file of version 1 puts into the save file.
    std::string inFile() const {
        return query("SELECT group_concat(score || ',' || level || ',' || perfect, ';') FROM scores") + "|" +
               query("SELECT group_concat(score, ';') FROM expertscores") + "|" +
               query("SELECT group_concat(type || ',' || TID || ',' || score, ';') FROM loggedScores") + "|" +
               query("SELECT score || ',' || secs || ',' || name FROM leveldata WHERE id = 8") + "|" +
               query("SELECT playername || printf(',%.3f,', music) || hours || ':' || minutes || ':' || seconds || "
                     "',' || upkey FROM setupData WHERE id = 1");
    }
};

TEST_P(KeptWritesOfVersion1, AreWrittenOnce) {
    ASSERT_EQ(query("SELECT level || sublevel FROM leveldata WHERE id = 8"), "30");
    std::string why;
    ASSERT_TRUE(platform::writeFileWhole(sideFile(), kVersion1File, why)) << why;
    restart();
    std::string left = kVersion1File;
    if (GetParam().appliedByALaterSave) {
        auto holder = holdFile();
        start();
        ASSERT_TRUE(writesKept());
        left = readSide();
        ASSERT_EQ(left.rfind("blorptide kept writes 2\n", 0), 0u) << "carried on in the current version";
        holder.reset();
        saveSettings();
    } else {
        start();
    }
    ASSERT_FALSE(writesKept());
    ASSERT_FALSE(fs::exists(sideFile()));
    EXPECT_EQ(inFile(), kVersion1Saved);
    EXPECT_EQ(query("SELECT achievements FROM setupData WHERE id = 1"), "10000000000000000001");
    ASSERT_NO_FATAL_FAILURE(startAfterTheKill(left, GetParam().holdAtTheStartAfter, [this] { start(); }));
    EXPECT_FALSE(writesKept());
    EXPECT_FALSE(fs::exists(sideFile()));
    EXPECT_EQ(inFile(), kVersion1Saved);
}

INSTANTIATE_TEST_SUITE_P(KillPoints, KeptWritesOfVersion1,
                         ::testing::Values(KillCase{"applied_at_start", false, nullptr},
                                           KillCase{"applied_at_start_then_shut_out", false, "BEGIN EXCLUSIVE"},
                                           KillCase{"applied_by_a_later_save", true, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// A damaged file of version 1 is applied in no part and moved aside, as one of this version.
TEST_F(KeptWritesFileTest, ADamagedFileOfVersion1IsAppliedInNoPartAndMovedAside) {
    std::string text = kVersion1File;
    text.replace(text.find("i 4321"), 6, "i 4322");
    expectRefusedAtStart(text);
}
}  // namespace
