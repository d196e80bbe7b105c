#pragma once
// The file beside the save file that carries kept writes (kept_writes.h) over to the next start:
// written whenever what is kept changes and at quit, removed once everything is in the save file,
// and applied at the next start as soon as the save file can take it. Its text is outside input:
// every field is checked against the shapes of the statements the game makes, and only the SQL
// of the matching shape is ever run, with the values bound.
//
// Each file written gets a new id. The transaction that puts kept writes into the save file also
// stores there the id of the file that holds them (the save file's user version), so a file
// found again after that commit (a kill before its removal, a power cut undoing the removal) is
// known as applied and never applied twice. Each statement carried over from an earlier file
// lists the files it was carried in, so that one read by a start that could not see the mark
// is still dropped by the save that puts the writes in.
//
// A file of the previous release's version 1 (no id, the settings row and the level rows
// whole) is read as well and applied once: its id is taken from its bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/kept_writes.h"

namespace platform {
class Database;
}

// Every statement that may be kept, by name.
const std::vector<KeptShape>& keptShapes();

// The file beside settingsDb's file ("<save file>.kept"); empty without a save file.
std::string keptWritesFilePath();

// The largest file and the most statements that are read back.
inline constexpr std::size_t kKeptWritesFileMaxBytes = 8u << 20;
inline constexpr std::size_t kKeptWritesMaxStatements = 100000;
// The longest text value.
inline constexpr std::size_t kKeptTextMaxBytes = 65536;
// The most files a statement is listed as carried over in.
inline constexpr std::size_t kKeptWritesMaxOrigins = 8;

// A file's contents: its id (never 0) and its statements.
struct KeptWritesFile {
    std::uint32_t id = 0;
    std::vector<KeptStatement> statements;
};

// The largest id of a file (ids are stored as the save file's user version, a signed 32-bit
// number).
inline constexpr std::uint32_t kKeptWritesFileMaxId = 0x7fffffff;

// The file as it holds the statements under the id; nothing when one has no shape or a value
// does not fit its shape.
std::optional<std::string> encodeKeptWrites(const std::vector<KeptStatement>& statements, std::uint32_t id);

// The id and the statements of a file's text, each with the SQL of its shape and the files it
// was carried over in, this one last; nothing, with `why` saying what is wrong, when any part of
// it is damaged or not ours.
std::optional<KeptWritesFile> decodeKeptWrites(std::string_view text, std::string& why);

// The id of the last file of kept writes whose writes are in the save file (0: none), read on
// db; false when it cannot be read.
bool appliedKeptWritesFile(platform::Database& db, std::uint32_t& id);

// Inside the transaction that puts the kept writes in: marks the file that holds them now (if
// one was written) as applied. False when that cannot be written.
bool markKeptWritesFileApplied(platform::Database& db);

// Forgets which file holds the kept writes (tests).
void forgetKeptWritesFile();

// Everything waiting now: the kept statements, then, when the settings row and the level rows
// are owed, the writes of what changed in them (settingsRowChange, levelRowChanges).
std::vector<KeptStatement> keptWritesToCarry();

// Puts keptWritesToCarry into the file, or removes the file when nothing waits. False, with
// `why`, when that cannot be done.
bool storeKeptWrites(std::string& why);

// At start, with the save file open and before anything is read from it: applies the writes
// carried over from the last run, in order and in one transaction, and removes their file; while
// the save file cannot be written they stay kept. A file the save file marks as applied is only
// removed. A damaged or foreign file is applied in no
// part: it is moved aside to "<save file>.kept.refused" (".refused.1", ".2" ... when an earlier one
// is still there) and the player is told on standard error.
void takeKeptWritesFromLastRun();
