/*
 * Tests platform::Database and its prepared statements on top of SQLite. The connection is opened
 * by driver name, and the tests cover binding, stepping and reading columns, error text and the
 * DatabaseFault class of the last failure, transactions, and integrity checks. The DatabaseTest
 * fixture opens a fresh "SQLITE" file in a temporary folder for each test and fails setup with the
 * connection's error text if opening does not work. Separate tests check that files which are not
 * databases, non-files and dangling links are refused before SQLite opens them, and that these
 * files are left byte for byte.
 */
#include "platform/database.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>

#include "temp_dir.h"

using platform::Database;
using Step = platform::DatabaseStatement::Step;

namespace {

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // The operator<< of std::string writes size() characters, so embedded zero bytes in the test
    // data, such as those in the SQLite header, reach the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = Database::open("SQLITE", dir.file("t.db"));
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->isOpen()) << db->errorText();
    }
    testsupport::TempDir dir;
    std::unique_ptr<Database> db;
};

TEST(DatabaseOpen, UnknownDriverGivesNoConnection) {
    testsupport::TempDir dir;
    // Only the "SQLITE" driver name is known, so any other name returns null instead of a closed
    // connection.
    EXPECT_EQ(Database::open("MYSQL", dir.file("t.db")), nullptr);
}

TEST(DatabaseOpen, FileThatCannotBeOpenedGivesClosedConnectionWithReason) {
    testsupport::TempDir dir;
    // The parent folders do not exist, so SQLite cannot create the file. A connection object still
    // comes back, closed and carrying the reason.
    auto db = Database::open("SQLITE", dir.file("missing/folder/t.db"));
    ASSERT_TRUE(db);
    EXPECT_FALSE(db->isOpen());
    EXPECT_TRUE(db->hasError());
    // rfind(prefix, 0) == 0 checks that errorText starts with the prefix.
    EXPECT_EQ(db->errorText().rfind("(connection) cannot open ", 0), 0u) << db->errorText();
    // Everything on a closed connection fails cleanly.
    EXPECT_FALSE(db->execute("CREATE TABLE t (a)"));
    EXPECT_FALSE(db->prepare("SELECT 1").valid());
    EXPECT_TRUE(db->tables().empty());
}

TEST_F(DatabaseTest, BoundValuesRoundTripInEveryColumnType) {
    ASSERT_TRUE(db->execute("CREATE TABLE t (i integer, big long, f real, s varchar(30), n)"));
    // Quotes, a semicolon and a comment marker would break SQL built by pasting strings together.
    // Binding them must store them unchanged, and é checks that non-ASCII text round-trips.
    const std::string tricky = "O'Neil\"; DROP TABLE t; -- finalé!";
    auto ins = db->prepare("INSERT INTO t VALUES (?, ?, ?, ?, ?)");
    ASSERT_TRUE(ins.valid());
    EXPECT_TRUE(ins.bind(1, -7));
    // 5,000,000,000 is larger than the int32 maximum of 2,147,483,647, so it needs the int64
    // overload and columnInt64.
    EXPECT_TRUE(ins.bind(2, std::int64_t{5'000'000'000}));
    // 0.25 is exact in binary, so reading it back as a float loses nothing.
    EXPECT_TRUE(ins.bind(3, 0.25));
    EXPECT_TRUE(ins.bind(4, tricky));
    EXPECT_TRUE(ins.bindNull(5));
    EXPECT_TRUE(ins.run());

    auto sel = db->prepare("SELECT i, big, f, s, n, hex(s) FROM t");
    ASSERT_EQ(sel.step(), Step::Row);
    EXPECT_EQ(sel.columnCount(), 6);
    EXPECT_EQ(sel.columnName(1), "big");
    EXPECT_EQ(sel.columnInt(0), -7);
    EXPECT_EQ(sel.columnInt64(1), 5'000'000'000);
    EXPECT_FLOAT_EQ(sel.columnFloat(2), 0.25f);
    EXPECT_EQ(sel.columnText(3), tricky);
    // A NULL column reads as an empty string and as 0.
    EXPECT_EQ(sel.columnText(4), "");
    EXPECT_EQ(sel.columnInt(4), 0);
    // Stored as UTF-8: é is C3 A9.
    EXPECT_NE(sel.columnText(5).find("C3A9"), std::string::npos);
    // Out-of-range columns read as nothing rather than failing.
    EXPECT_EQ(sel.columnInt(99), 0);
    EXPECT_EQ(sel.columnText(-1), "");
    EXPECT_EQ(sel.step(), Step::Done);
    EXPECT_EQ(db->tables(), std::vector<std::string>{"t"});
}

TEST_F(DatabaseTest, ReusedStatementTakesNewValuesAfterEachRun) {
    ASSERT_TRUE(db->execute("CREATE TABLE t (a integer)"));
    auto ins = db->prepare("INSERT INTO t VALUES (?)");
    for (int i = 1; i <= 3; ++i) {
        // Each pass binds a new value and then runs. The rows hold 1, 2 and 3, so the sum is 6 and
        // the count is 3.
        ins.bind(1, i);
        ASSERT_TRUE(ins.run());
    }
    auto sum = db->prepare("SELECT sum(a), count(*) FROM t");
    ASSERT_EQ(sum.step(), Step::Row);
    EXPECT_EQ(sum.columnInt(0), 6);
    EXPECT_EQ(sum.columnInt(1), 3);
}

TEST_F(DatabaseTest, ErrorStateDescribesTheLastFailureAndClearsOnSuccess) {
    EXPECT_FALSE(db->execute("SELECT * FROM nowhere"));
    EXPECT_TRUE(db->hasError());
    // The full text is a "(statement)" category, a fixed phrase, " : " and SQLite's own message.
    EXPECT_EQ(db->errorText(), "(statement) failed to run statement : no such table: nowhere");

    EXPECT_FALSE(db->prepare("SELEKT 1").valid());
    EXPECT_EQ(db->errorText().rfind("(statement) failed to prepare statement : ", 0), 0u);

    EXPECT_TRUE(db->execute("CREATE TABLE t (a integer unique)"));
    // A successful call clears both hasError() and errorText().
    EXPECT_FALSE(db->hasError());
    EXPECT_EQ(db->errorText(), "");

    ASSERT_TRUE(db->execute("INSERT INTO t VALUES (1)"));
    auto dup = db->prepare("INSERT INTO t VALUES (?)");
    dup.bind(1, 1);
    // The second insert of 1 breaks the unique column, so step returns Error and the connection's
    // text carries SQLite's constraint message.
    EXPECT_EQ(dup.step(), Step::Error);
    EXPECT_NE(db->errorText().find("UNIQUE constraint failed"), std::string::npos);

    // A value bound to a parameter that does not exist stops the statement from running.
    auto bad = db->prepare("INSERT INTO t VALUES (?)");
    // The statement has only one parameter, so binding index 2 fails and the later run is refused
    // with a message naming the index.
    EXPECT_FALSE(bad.bind(2, 5));
    EXPECT_FALSE(bad.run());
    EXPECT_TRUE(db->hasError());
    EXPECT_NE(db->errorText().find("bind value 2"), std::string::npos);
}

TEST_F(DatabaseTest, TablesListsUserTablesInCreationOrder) {
    // A single execute call runs several semicolon-separated statements in order.
    ASSERT_TRUE(db->execute(
        "CREATE TABLE zeta (id integer primary key AUTOINCREMENT);"
        "CREATE TABLE alpha (a); CREATE VIEW v AS SELECT 1; CREATE TABLE mid_dle (a)"));
    // sqlite_sequence (made by AUTOINCREMENT) and views are not tables of the file's own.
    EXPECT_EQ(db->tables(), (std::vector<std::string>{"zeta", "alpha", "mid_dle"}));
}

TEST_F(DatabaseTest, RollbackAndCloseDiscardAnUnfinishedTransaction) {
    ASSERT_TRUE(db->execute("CREATE TABLE t (a)"));
    ASSERT_TRUE(db->beginTransaction());
    EXPECT_TRUE(db->inTransaction());
    ASSERT_TRUE(db->execute("INSERT INTO t VALUES (1)"));
    ASSERT_TRUE(db->rollback());
    EXPECT_FALSE(db->inTransaction());

    ASSERT_TRUE(db->beginTransaction());
    ASSERT_TRUE(db->execute("INSERT INTO t VALUES (2)"));
    db->close();
    db->close();  // twice is harmless

    // A count of 0 shows that neither insert survived: 1 was rolled back and 2 was still
    // uncommitted when the connection closed.
    auto again = Database::open("SQLITE", dir.file("t.db"));
    auto count = again->prepare("SELECT count(*) FROM t");
    ASSERT_EQ(count.step(), Step::Row);
    EXPECT_EQ(count.columnInt(0), 0);
}

TEST_F(DatabaseTest, StatementOutlivingItsConnectionIsInert) {
    ASSERT_TRUE(db->execute("CREATE TABLE t (a); INSERT INTO t VALUES (1)"));
    auto st = db->prepare("SELECT a FROM t");
    // The connection is destroyed while the statement still exists. Afterwards the statement
    // reports Error and reads columns as 0.
    db.reset();
    EXPECT_EQ(st.step(), Step::Error);
    EXPECT_EQ(st.columnInt(0), 0);
}

// A file that does not hold a database is refused before SQLite can write anything to it.
struct NotADatabaseCase {
    const char* what;
    std::string bytes;
};

// Google Test prints a parameter with PrintTo in failure messages, so a failing case shows its
// short name instead of its raw bytes.
void PrintTo(const NotADatabaseCase& c, std::ostream* os) { *os << c.what; }

class RefusedFile : public ::testing::TestWithParam<NotADatabaseCase> {};

TEST_P(RefusedFile, IsReportedAndLeftByteForByte) {
    testsupport::TempDir dir;
    const std::string path = dir.file("t.db");
    writeBytes(path, GetParam().bytes);
    auto db = Database::open("SQLITE", path);
    ASSERT_TRUE(db);
    EXPECT_FALSE(db->isOpen());
    EXPECT_NE(db->errorText().find("refused to open"), std::string::npos) << db->errorText();
    EXPECT_EQ(db->fault(), platform::DatabaseFault::Damaged);
    db.reset();
    EXPECT_EQ(readBytes(path), GetParam().bytes);
}

std::string sqliteHeaderPrefix(std::size_t n) {
    // The 16-byte SQLite header string, including its final zero, is padded with 0x01 bytes up to
    // n. At 40 bytes this is shorter than SQLite's 100-byte file header, and at 4096 bytes it is a
    // full page of junk behind valid magic.
    std::string s("SQLite format 3\0", 16);
    s.resize(n, '\x01');
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(NotADatabaseCase{"one byte", "x"},
                      NotADatabaseCase{"text", "name=player\nscore=12\n"},
                      NotADatabaseCase{"short header", sqliteHeaderPrefix(40)},
                      NotADatabaseCase{"png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(600, 'p')},
                      NotADatabaseCase{"garbage page", sqliteHeaderPrefix(4096)}),
    [](const auto& info) {
        // Spaces become underscores because Google Test parameter names may only contain letters,
        // digits and underscores.
        std::string n = info.param.what;
        for (auto& c : n)
            if (c == ' ') c = '_';
        return n;
    });

// A folder, pipe or device where the file should be is refused before SQLite opens it: nothing
// is written into it, and no journal is made beside it (for a link to /dev/null, in /dev).
TEST(DatabaseOpen, WhatIsNoFileIsRefusedAndNothingIsMadeBesideIt) {
    // The check at the end compares against this earlier state, so a /dev/null-journal that
    // already existed does not fail the test.
    const bool devJournalBefore = std::filesystem::exists("/dev/null-journal");
    const std::pair<const char*, std::function<void(const std::string&)>> places[] = {
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"link to /dev/null", [](const std::string& p) { std::filesystem::create_symlink("/dev/null", p); }},
    };
    for (const auto& [what, make] : places) {
        SCOPED_TRACE(what);
        testsupport::TempDir dir;
        const std::string path = dir.file("t.db");
        make(path);
        auto db = Database::open("SQLITE", path);
        ASSERT_TRUE(db);
        EXPECT_FALSE(db->isOpen());
        EXPECT_EQ(db->fault(), platform::DatabaseFault::Damaged);
        EXPECT_NE(db->errorText().find("it is not a file"), std::string::npos) << db->errorText();
        db.reset();
        std::size_t entries = 0;
        // Only the folder, pipe or link that was made should be in the directory, so any journal
        // or other file created beside it makes the count larger than 1.
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
        EXPECT_EQ(entries, 1u);
    }
    EXPECT_EQ(std::filesystem::exists("/dev/null-journal"), devJournalBefore);
}

// SQLite would create the missing target of a link: a link that points to nothing is refused,
// and neither the target nor its journal is made, whether the target's folder exists or not.
TEST(DatabaseOpen, LinkThatPointsToNothingIsRefusedAndNothingIsMadeThroughIt) {
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir.file("drive"));
    // One target sits in a folder that exists and one in a folder that does not. Neither the
    // target file nor the missing folder may be created.
    for (const std::string& target : {dir.file("drive/t.db"), dir.file("unmounted/t.db")}) {
        SCOPED_TRACE(target);
        const std::string link = dir.file("t.db");
        std::filesystem::create_symlink(target, link);
        auto db = Database::open("SQLITE", link);
        ASSERT_TRUE(db);
        EXPECT_FALSE(db->isOpen());
        EXPECT_EQ(db->fault(), platform::DatabaseFault::BrokenLink);
        EXPECT_NE(db->errorText().find("it is a link to " + target + ", which does not exist"), std::string::npos)
            << db->errorText();
        db.reset();
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_TRUE(std::filesystem::is_empty(dir.file("drive")));
        EXPECT_FALSE(std::filesystem::exists(dir.file("unmounted")));
        std::filesystem::remove(link);
    }
}

TEST(DatabaseIntegrity, DamagedPageIsFoundAndFileStaysUnchanged) {
    testsupport::TempDir dir;
    const std::string path = dir.file("t.db");
    {
        auto db = Database::open("SQLITE", path);
        ASSERT_TRUE(db->execute("CREATE TABLE t (a, b); CREATE INDEX ti ON t(a)"));
        ASSERT_TRUE(db->beginTransaction());
        auto ins = db->prepare("INSERT INTO t VALUES (?, ?)");
        // The rows are inserted inside one transaction, so 500 inserts cost one commit, and the
        // index makes the file span several pages.
        for (int i = 0; i < 500; ++i) {
            ins.bind(1, i);
            ins.bind(2, std::string(60, 'a' + i % 26));
            ASSERT_TRUE(ins.run());
        }
        ASSERT_TRUE(db->commit());
        EXPECT_TRUE(db->integrityOk());
    }
    std::string bytes = readBytes(path);
    // The file must be larger than 8192 bytes so the scribbled range, which starts 3000 bytes
    // before the end, begins after byte 5192 and leaves the file header alone.
    ASSERT_GT(bytes.size(), 8192u);
    // Scribble over the middle of the last page, leaving the header intact.
    for (std::size_t i = bytes.size() - 3000; i < bytes.size() - 1000; ++i) bytes[i] = '\x5a';
    writeBytes(path, bytes);

    auto db = Database::open("SQLITE", path);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->isOpen());  // the header is intact: only a full check finds the damage
    EXPECT_FALSE(db->integrityOk());
    EXPECT_NE(db->errorText().find("damaged database"), std::string::npos) << db->errorText();
    EXPECT_EQ(db->fault(), platform::DatabaseFault::Damaged);
    db.reset();
    // Neither opening the file nor the failed integrity check may write to it.
    EXPECT_EQ(readBytes(path), bytes);
}

TEST(DatabaseOpen, EmptyFileIsANewDatabase) {
    testsupport::TempDir dir;
    // A zero-length file is accepted as a new, empty database instead of being refused like the
    // short files above.
    writeBytes(dir.file("t.db"), "");
    auto db = Database::open("SQLITE", dir.file("t.db"));
    ASSERT_TRUE(db->isOpen());
    EXPECT_TRUE(db->integrityOk());
    EXPECT_TRUE(db->tables().empty());
}

// The cause of a failure is told apart, so that the player gets advice that fits it.
TEST_F(DatabaseTest, FailuresAreSortedByWhatThePlayerCanDo) {
    ASSERT_TRUE(db->execute("CREATE TABLE t (a); INSERT INTO t VALUES (1)"));
    EXPECT_EQ(db->fault(), platform::DatabaseFault::None);

    EXPECT_FALSE(db->execute("INSERT INTO missing VALUES (1)"));
    EXPECT_EQ(db->fault(), platform::DatabaseFault::Other);

    {
        auto other = Database::open("SQLITE", dir.file("t.db"));
        // The second connection takes an exclusive lock on the same file, so the first
        // connection's write fails with the Locked fault. The block ends with other destroyed,
        // after which the statements below run again.
        ASSERT_TRUE(other->execute("BEGIN EXCLUSIVE"));
        EXPECT_FALSE(db->execute("INSERT INTO t VALUES (2)"));
        EXPECT_EQ(db->fault(), platform::DatabaseFault::Locked) << db->errorText();
    }

    // A page limit stands in for a full disk: SQLite reports both the same way.
    auto count = db->prepare("PRAGMA page_count");
    ASSERT_EQ(count.step(), Step::Row);
    // Capping max_page_count at the current page count leaves no room to grow. A 100000-byte blob
    // needs new pages, so the insert fails the way it would on a full disk.
    ASSERT_TRUE(db->execute("PRAGMA max_page_count = " + std::to_string(count.columnInt(0))));
    EXPECT_FALSE(db->execute("INSERT INTO t VALUES (zeroblob(100000))"));
    EXPECT_EQ(db->fault(), platform::DatabaseFault::DiskFull) << db->errorText();

    // A success resets the fault to None.
    EXPECT_TRUE(db->execute("SELECT 1"));
    EXPECT_EQ(db->fault(), platform::DatabaseFault::None);
}

TEST_F(DatabaseTest, ColumnTypesAreReportedAsStored) {
    // SQLite turns the non-numeric text 'one' into 0 when adding, so the last expression is an
    // Integer. The select has six columns, indices 0 to 5, which makes index 6 past the end.
    auto st = db->prepare("SELECT NULL, 7, 1.5, 'text', x'00', 'one' + 0");
    ASSERT_EQ(st.step(), Step::Row);
    using platform::ColumnType;
    EXPECT_EQ(st.columnType(0), ColumnType::Null);
    EXPECT_EQ(st.columnType(1), ColumnType::Integer);
    EXPECT_EQ(st.columnType(2), ColumnType::Real);
    EXPECT_EQ(st.columnType(3), ColumnType::Text);
    EXPECT_EQ(st.columnType(4), ColumnType::Blob);
    EXPECT_EQ(st.columnType(5), ColumnType::Integer);
    EXPECT_EQ(st.columnType(6), ColumnType::Null);  // past the last column
}

}  // namespace
