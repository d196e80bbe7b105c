#include "app/database_connection.h"

#include <cstdlib>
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
    platform::debugLog("failed to load ZK3D.dtb " + why);
    platform::printLine("The settings database " +
                        platform::joinPath(platform::currentDir(), kFileName) +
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

    settingsDb = platform::Database::open("SQLITE", kFileName, "", 0, "", "", "");
    if (!settingsDb) {
        platform::debugLog("failed to load ZK3D.dtb ");
        dbEndProcess();
    }
    if (!settingsDb->isOpen() || !settingsDb->integrityOk()) refuseFile(*settingsDb);
    createSettingsSchema();
}
