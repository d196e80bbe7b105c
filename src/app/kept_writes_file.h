#pragma once
// The file beside the save file that carries kept writes (kept_writes.h) over to the next start:
// written whenever what is kept changes and at quit, removed once everything is in the save file,
// and applied at the next start as soon as the save file can take it. Its text is outside input:
// every field is checked against the shapes of the statements the game makes, and only the SQL
// of the matching shape is ever run, with the values bound.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/kept_writes.h"

// Every statement that may be kept, by name.
const std::vector<KeptShape>& keptShapes();

// The file beside settingsDb's file ("<save file>.kept"); empty without a save file.
std::string keptWritesFilePath();

// The largest file and the most statements that are read back.
inline constexpr std::size_t kKeptWritesFileMaxBytes = 8u << 20;
inline constexpr std::size_t kKeptWritesMaxStatements = 100000;
// The longest text value.
inline constexpr std::size_t kKeptTextMaxBytes = 65536;

// The statements as the file holds them; nothing when one has no shape or a value does not fit
// its shape.
std::optional<std::string> encodeKeptWrites(const std::vector<KeptStatement>& statements);

// The statements of a file's text, each with the SQL of its shape; nothing, with `why` saying
// what is wrong, when any part of it is damaged or not ours.
std::optional<std::vector<KeptStatement>> decodeKeptWrites(std::string_view text, std::string& why);

// Everything waiting now: the kept statements, then the settings row and the level rows when
// they are owed, as statements with the values of the globals.
std::vector<KeptStatement> keptWritesToCarry();

// Puts keptWritesToCarry into the file, or removes the file when nothing waits. False, with
// `why`, when that cannot be done.
bool storeKeptWrites(std::string& why);

// At start, with the save file open and before anything is read from it: applies the writes
// carried over from the last run, in order and in one transaction, and removes their file; while
// the save file cannot be written they stay kept. A damaged or foreign file is applied in no
// part: it is moved aside to "<save file>.kept.refused" (".refused.1", ".2" ... when an earlier one
// is still there) and the player is told on standard error.
void takeKeptWritesFromLastRun();
