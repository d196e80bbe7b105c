#include "app/database_connection.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/database_schema.h"
#include "platform/log.h"
#include "platform/paths.h"

std::unique_ptr<platform::Database> settingsDb;

namespace {

constexpr std::string_view kFileName = "ZK3D.dtb";

DbExitHook& exitHook() {
    static DbExitHook hook;
    return hook;
}

// The file is there but unusable: say so plainly, and leave it alone so the player's data can
// still be rescued.
[[noreturn]] void refuseFile(platform::Database& db) {
    const std::string why = db.errorText();
    std::error_code ec;
    const auto where = std::filesystem::absolute(db.fileName(), ec);
    platform::debugLog("failed to load ZK3D.dtb " + why);
    platform::printLine("The settings database " + (ec ? db.fileName() : where.string()) +
                        " cannot be used: " + why);
    platform::printLine(
        "It has been left exactly as it was. Move it elsewhere to start with new settings.");
    db.close();
    dbEndProcess();
}

}  // namespace

void setDbExitHook(DbExitHook hook) { exitHook() = std::move(hook); }

void dbEndProcess() {
    if (auto& hook = exitHook()) hook(kDbFailureExitCode);
    std::exit(kDbFailureExitCode);
}

void dbFatalError(platform::Database& db) {
    platform::debugLog(db.errorText());
    db.close();
    dbEndProcess();
}

platform::Database* openSettingsDb() {
    return settingsDb && settingsDb->isOpen() ? settingsDb.get() : nullptr;
}

void dbWriteFailed(std::string_view failureLine, FailureChannel channel) {
    auto say = channel == FailureChannel::DebugLog ? platform::debugLog : platform::printLine;
    if (!failureLine.empty()) say(failureLine);
    say("Terminating Program");
    if (settingsDb) dbFatalError(*settingsDb);
    dbEndProcess();
}

void openSettingsDatabase(std::string_view folder) {
    if (!platform::changeDir(folder)) {
        platform::createDir(folder, true);
        platform::changeDir(folder);
    }
    platform::printLine(platform::currentDir());
    openSettingsFile(kFileName);
}

void openSettingsFile(std::string_view file) {
    settingsDb = platform::Database::open("SQLITE", file, "", 0, "", "", "");
    if (!settingsDb) {
        platform::debugLog("failed to load ZK3D.dtb ");
        dbEndProcess();
    }
    if (!settingsDb->isOpen() || !settingsDb->integrityOk()) refuseFile(*settingsDb);
    // Saves append to a write-ahead log instead of journalling and syncing the file on every
    // commit: still all-or-nothing when the process dies, at a fraction of the cost. Where the
    // log is not available SQLite keeps its rollback journal, which is just as safe.
    settingsDb->execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    settingsDb->clearError();
    createSettingsSchema();
}
