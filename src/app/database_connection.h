#pragma once
// The one connection to the game's database file, how it is opened, and how a database failure
// ends the program.
#include <functional>
#include <memory>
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
// opens "ZK3D.dtb" there into settingsDb and gives it its tables and default rows. A file that
// cannot be opened, or is not a database or is damaged, is left as it is and ends the process
// with a message saying so.
void openSettingsDatabase(std::string_view folder);

// The same for a file named directly, without entering a folder or printing it.
void openSettingsFile(std::string_view file);
