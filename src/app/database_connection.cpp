#include "app/database_connection.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/database_schema.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/paths.h"

std::unique_ptr<platform::Database> settingsDb;

namespace {

constexpr std::string_view kFileName = "ZK3D.dtb";

DbExitHook& databaseConnectionExitHook() {
    static DbExitHook hook;
    return hook;
}

constexpr std::string_view kMessageTitle = "Blorptide cannot start";

std::string whereIs(const std::string& file) {
    std::error_code ec;
    const auto where = std::filesystem::absolute(file, ec);
    return ec ? file : where.string();
}

[[noreturn]] void refuseStart(const std::string& message) {
    platform::showFatalMessage(kMessageTitle, message);
    dbEndProcess();
}

// The file cannot be used: say why in words that fit the cause. Only a damaged file gets the
// advice to move it away; the file itself is left alone either way, so that the player's data
// can still be rescued.
[[noreturn]] void refuseFile(platform::Database& db) {
    const std::string why = db.errorText();
    const std::string where = "The settings database " + whereIs(db.fileName());
    platform::debugLog("failed to load ZK3D.dtb " + why);
    std::string message;
    switch (db.fault()) {
        case platform::DatabaseFault::Damaged:
            message = where + " cannot be used: " + why +
                      "\nIt has been left exactly as it was. Move it elsewhere to start with new "
                      "settings.";
            break;
        case platform::DatabaseFault::Locked:
            message = where + " is in use by another program (" + why +
                      ").\nClose that program and start the game again.";
            break;
        case platform::DatabaseFault::ReadOnly:
            message = where + " cannot be opened: the file or its folder cannot be written (" +
                      why + ").\nMake them writable and start the game again.";
            break;
        case platform::DatabaseFault::DiskFull:
            message = where + " cannot be opened: the disk is full (" + why +
                      ").\nFree some space and start the game again.";
            break;
        default:
            message = where + " cannot be opened: " + why;
            break;
    }
    db.close();
    refuseStart(message);
}

void useWriteAheadLog(platform::Database& db) {
    // Saves append to a write-ahead log instead of journalling and syncing the file on every
    // commit: still all-or-nothing when the process dies, at a fraction of the cost. Where the
    // log is not available SQLite keeps its rollback journal, which is just as safe. A file
    // opened read-only is left in the mode it has.
    if (!db.isReadOnly()) db.execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    db.clearError();
}

}  // namespace

void setDbExitHook(DbExitHook hook) { databaseConnectionExitHook() = std::move(hook); }

void dbEndProcess() {
    if (auto& hook = databaseConnectionExitHook()) hook(kDbFailureExitCode);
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

std::string describeDbFailure(const platform::Database& db) {
    std::string cause;
    switch (db.fault()) {
        case platform::DatabaseFault::Damaged: cause = "it is damaged"; break;
        case platform::DatabaseFault::Locked: cause = "another program is using it"; break;
        case platform::DatabaseFault::ReadOnly: cause = "the file or its folder is read-only"; break;
        case platform::DatabaseFault::DiskFull: cause = "the disk is full"; break;
        case platform::DatabaseFault::FileError: cause = "the disk or its file system failed to write it"; break;
        default: cause = "its tables cannot be written"; break;
    }
    const std::string detail = db.errorText();
    return detail.empty() ? cause : cause + " (" + detail + ")";
}

void openSettingsDatabase(std::string_view folder) {
    if (folder.empty()) {
        refuseStart(
            "Blorptide has no folder for its settings and progress: neither XDG_DATA_HOME nor "
            "HOME is set.");
    }
    const std::string dir(folder);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::error_code isDir;
    if (!std::filesystem::is_directory(dir, isDir) || !platform::changeDir(dir)) {
        if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
        refuseStart("The data folder " + dir + " cannot be created: " + ec.message() +
                    ".\nBlorptide keeps its settings and progress there.");
    }
    platform::printLine(platform::currentDir());
    openSettingsFile(platform::joinPath(platform::currentDir(), kFileName));
}

void openSettingsFile(std::string_view file) {
    settingsDb = platform::Database::open("SQLITE", file, "", 0, "", "", "");
    if (!settingsDb) {
        platform::debugLog("failed to load ZK3D.dtb ");
        dbEndProcess();
    }
    if (!settingsDb->isOpen() || !settingsDb->integrityOk()) refuseFile(*settingsDb);
    useWriteAheadLog(*settingsDb);
    createSettingsSchema();
}

bool reopenSettingsFile() {
    if (!settingsDb) return false;
    auto fresh = platform::Database::open("SQLITE", settingsDb->fileName(), "", 0, "", "", "");
    if (!fresh || !fresh->isOpen() || !fresh->integrityOk()) return false;
    settingsDb->close();
    settingsDb = std::move(fresh);
    useWriteAheadLog(*settingsDb);
    return true;
}
