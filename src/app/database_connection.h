#pragma once
// The one connection to the game's database file, how it is opened, and how a database failure
// ends the program.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/database.h"

// The open connection to "ZK3D.dtb", from start-up until shutdown.
extern std::unique_ptr<platform::Database> settingsDb;

// The exit code of every ending caused by the database.
inline constexpr int kDbFailureExitCode = 1;

// Replaces how a database failure ends the process (tests throw or record instead). An empty
// function restores the default, std::exit. Should the hook return, the process ends anyway.
using DbExitHook = std::function<void(int exitCode)>;
void setDbExitHook(DbExitHook hook);

// Ends the process through the exit hook with the failure exit code.
[[noreturn]] void dbEndProcess();

// Logs the connection's error text on the debug-log channel, closes the connection (rolling back
// an unfinished transaction) and ends the process with a non-zero exit code.
[[noreturn]] void dbFatalError(platform::Database& db);

// settingsDb when it is open, otherwise nullptr.
platform::Database* openSettingsDb();

// Where a failed write reports its failure line and "Terminating Program".
enum class FailureChannel { DebugLog, StandardOutput };

// Ends the program after a checked write failed: the failure line (none when empty) and
// "Terminating Program" on the channel, then dbFatalError on settingsDb (or, with no connection
// at all, the process simply ends).
[[noreturn]] void dbWriteFailed(std::string_view failureLine, FailureChannel channel);

// Enters the data folder (creating it and its parents when missing), prints the current folder,
// opens "ZK3D.dtb" there into settingsDb and gives it its tables and default rows. A folder that
// cannot be made, or a file that cannot be opened, is not a database, is damaged or is not the
// game's (checked before anything is written to it), a save cut short that cannot be rolled back
// now, or a link in the file's place that points to nothing, ends the process with a message
// (standard error and a message box) that tells the cause; the file is left as it is. An empty
// folder name (no home folder at all) is refused the same way: the database never goes into
// whatever folder the game happened to be started in.
void openSettingsDatabase(std::string_view folder);

// The same for a file named directly, without entering a folder or printing it.
void openSettingsFile(std::string_view file);

// Ends the start because settingsDb's file cannot be used, for the cause of its current error or
// the one given: the file is closed and left as it is (a file this start made is removed, as it
// holds nothing yet; a link in its place never is), and a message that tells the cause goes to
// standard error and a message box.
[[noreturn]] void refuseSettingsFile();
[[noreturn]] void refuseSettingsFile(platform::DatabaseFault fault, const std::string& why);

// Opens the file of settingsDb again in place of the current connection: one opened read-only
// can write once the file has been made writable. False, keeping the old connection, when the
// file cannot be opened now.
bool reopenSettingsFile();

// Turns the connection to the rollback journal (see the .cpp for why); true when it uses it
// now or was opened read-only. False when another program holds a file still in write-ahead
// mode, with the connection's error saying so.
bool useRollbackJournal(platform::Database& db);

// After a save waited in vain for another program's lock: no later operation of settingsDb, nor
// of the connections reopened in its place, waits for a lock, so that the writes that follow are
// kept at once and not each held for the whole wait. waitForLocksAgain, called once a save goes
// through, restores the wait.
void stopWaitingForLocks();
void waitForLocksAgain();

// Call after a read of settingsDb (its statement run to the end or failed): true when it went
// through. Reads keep the same rule as saves: one that waited in vain for another program's lock
// stops the waits, so the reads and saves after it fail at once instead of freezing the screen
// again; one that goes through restores waits that a read stopped. Waits a save stopped come
// back only with a save that goes through: a file another program holds for writing can still
// be read.
bool settingsReadWentThrough(platform::Database& db);

// What the player can make of the connection's current error: the cause in plain words,
// followed by the technical text in brackets.
std::string describeDbFailure(const platform::Database& db);
