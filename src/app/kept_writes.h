#pragma once
// Writes of player data that the file could not take, kept in memory in the order they were
// made until it can take them. A file that cannot be written (read-only, held by another
// program, a full disk, found damaged) never ends the game: the rows, the queued results, the
// level records and the settings wait here and are written, in one transaction and in their
// order, at the next save that finds the file writable (save_check.h) and at quit.
// Used from the main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {
class Database;
}

// One statement of player data with the values bound to its parameters 1, 2, ...
struct KeptStatement {
    using Value = std::variant<std::int64_t, double, std::string>;
    std::string sql;
    std::vector<Value> values;
    int serial = 0;  // set when kept: tells kept statements apart while they wait
    // The files of kept writes of earlier runs it was carried over in (kept_writes_file.h),
    // oldest first; none when this run made it.
    std::vector<std::uint32_t> origins = {};
};

// A statement that may be kept, as it is named in the file that carries kept writes to the next
// start (kept_writes_file.h): its SQL and one letter per value, 'i' an integer within int, 'l'
// any 64-bit integer, 'r' a finite real, 't' a text; `accepts`, when set, checks the values
// further. What is read back is only ever run with the SQL of its shape.
struct KeptShape {
    std::string name;
    std::string sql;
    std::string values;
    bool (*accepts)(const std::vector<KeptStatement::Value>& values) = nullptr;
};

// Runs the statement on db with its values bound; true when it went through.
bool runKeptStatement(platform::Database& db, const KeptStatement& statement);

// Runs the statement now when nothing is kept before it and the file is not known to be
// unwritable; otherwise, or when it fails because the file cannot be written now, keeps it
// after the others. A statement the file refuses for good (a table of another layout) is
// dropped and logged, as the write itself would have done. True when it was written.
bool writeOrKeep(KeptStatement statement);

// The same for statements that go in together, in one transaction, or are all kept.
bool writeOrKeepAll(std::vector<KeptStatement> statements);

// The settings row and the level rows are owed a write from the globals: the next successful
// write of the kept statements also writes what changed in them (settingsRowChanges,
// levelRowChanges), in the same transaction.
void oweSettingsRow();
void oweLevelRows();

// Writes everything kept and owed, in order, in one transaction, after asking savesPossible
// (so an unwritable file is reopened and tried first). The same transaction first drops the
// statements carried over from a file of kept writes that the save file marks as applied, and
// marks the file that holds what is kept now as applied (kept_writes_file.h), so that the file
// left by a kill before its removal is never applied twice. True when nothing waits any more;
// on a failure everything stays kept and nothing of it is in the file. `what` names the save on
// the debug log.
bool writeKeptWrites(const char* what);

// The statements waiting, in order.
const std::vector<KeptStatement>& keptStatements();

// Puts statements carried over from the last run before everything kept now, in their order.
void keepFromLastRun(std::vector<KeptStatement> statements);

// Forgets the kept statements carried over in the file with this id (it is in the save file).
void dropKeptFrom(std::uint32_t file);

// Whether the settings row and the level rows are owed a write.
bool settingsRowOwed();
bool levelRowsOwed();

// Forgets the kept statement with this serial (one that became pointless before it was
// written, such as a queued result sent in the meantime). False when none has it.
bool dropKeptStatement(int serial);

// Whether anything waits: statements, the settings row or the level rows.
bool writesKept();

// Says on standard error, when the game ends with writes still kept, that they wait in the file
// beside the save file for the next start, or, when that file cannot be written either, what
// could not be saved.
void reportKeptWritesAtEnd();

// Forgets everything kept (tests).
void resetKeptWrites();
