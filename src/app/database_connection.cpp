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

// Set while the file opened at start did not exist before it: a start refused before the file
// holds the game's tables removes it again, so that no empty file is left behind.
bool fileMadeByThisStart = false;

// Removes the file this start made and what SQLite left beside it; the connection is closed.
void removeFileOfThisStart(const std::string& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(file + suffix, ec);
}

// The file cannot be used: say why in words that fit the cause. Only a damaged file gets the
// advice to move it away; the file itself is left alone either way, so that the player's data
// can still be rescued. A file this start made itself holds nothing and is removed.
[[noreturn]] void refuseFile(platform::Database& db, platform::DatabaseFault fault, const std::string& why) {
    const std::string where = "The settings database " + whereIs(db.fileName());
    const std::string cannot = fileMadeByThisStart ? " cannot be created: " : " cannot be opened: ";
    platform::debugLog("failed to load ZK3D.dtb " + why);
    std::string message;
    switch (fault) {
        case platform::DatabaseFault::Damaged:
            message = where + " cannot be used: " + why +
                      "\nIt has been left exactly as it was. Move it elsewhere to start with new "
                      "settings.";
            break;
        case platform::DatabaseFault::Interrupted: {
            // SQLite keeps the journal beside the file a link names.
            std::error_code ec;
            const auto real = std::filesystem::canonical(db.fileName(), ec);
            message = where + " cannot be opened now: the last save was interrupted, and its journal " +
                      (ec ? db.fileName() : real.string()) +
                      "-journal, which restores it, cannot be played back while the file or its folder "
                      "cannot be written.\nMake them writable and start the game again to restore it. "
                      "Both files have been left exactly as they were; keep them together.";
            break;
        }
        case platform::DatabaseFault::BrokenLink: {
            // The technical text (on the debug log) says no more than this.
            std::error_code ec;
            const auto target = std::filesystem::read_symlink(db.fileName(), ec);
            message = where + " is a link to " + target.string() +
                      ", which does not exist.\nThe drive or folder it points to may not be connected: "
                      "connect it and start the game again. The link has been left as it is and nothing "
                      "has been made in its place.";
            break;
        }
        case platform::DatabaseFault::Locked:
            message = where + " is in use by another program (" + why +
                      ").\nClose that program and start the game again.";
            break;
        case platform::DatabaseFault::ReadOnly:
            message = where + cannot + "the file or its folder cannot be written (" + why +
                      ").\nMake them writable and start the game again.";
            break;
        case platform::DatabaseFault::DiskFull:
            message = where + cannot + "the disk is full (" + why + ").\nFree some space and start the game again.";
            break;
        default:
            message = where + cannot + why;
            break;
    }
    db.close();
    if (fileMadeByThisStart) removeFileOfThisStart(db.fileName());
    fileMadeByThisStart = false;
    refuseStart(message);
}

[[noreturn]] void refuseFile(platform::Database& db) { refuseFile(db, db.fault(), db.errorText()); }

// How long the game's connection waits for a lock another program holds; 0 once a save or a
// read has waited in vain, until one goes through again (stopWaitingForLocks, waitForLocksAgain,
// settingsReadWentThrough).
int databaseConnectionBusyWaitMs = platform::Database::kDefaultBusyWaitMs;
// Set while only a read has waited in vain: a read that goes through may then restore the waits.
bool locksStoppedByRead = false;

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

bool useRollbackJournal(platform::Database& db) {
    // Saves go through SQLite's rollback journal: the old pages are copied to "<file>-journal"
    // before the file is changed in place, so a process that dies in a write leaves a file that
    // the next start rolls back to its last save. The write-ahead log is not used: it keeps its
    // index in a memory map of a "-shm" file shared with other connections, and a write into
    // that map once the file stops taking writes (made immutable, or its file system turned
    // read-only under the game) kills the process with SIGBUS, losing the run. A file an earlier
    // version left with a write-ahead log is turned back here, which first takes in what its log
    // holds. A file opened read-only is left in the mode it has.
    if (db.isReadOnly()) return true;
    // What the log holds goes into the file first, and only a log taken in whole is let go: a
    // log whose index cannot be written (its -shm file made read-only) is otherwise dropped.
    auto current = db.prepare("PRAGMA journal_mode");
    const bool inLog = current.valid() && current.step() == platform::DatabaseStatement::Step::Row &&
                       current.columnText(0) == "wal";
    current = {};
    if (inLog) {
        auto log = db.prepare("PRAGMA wal_checkpoint(TRUNCATE)");
        const bool taken = log.valid() && log.step() == platform::DatabaseStatement::Step::Row &&
                           log.columnInt(0) == 0 && log.columnInt(1) == log.columnInt(2);
        if (!taken) return false;
    }
    auto mode = db.prepare("PRAGMA journal_mode=DELETE");
    const bool turned = mode.valid() && mode.step() == platform::DatabaseStatement::Step::Row &&
                        mode.columnText(0) == "delete";
    mode = {};
    if (turned) db.clearError();
    return turned;
}

void stopWaitingForLocks() {
    databaseConnectionBusyWaitMs = 0;
    locksStoppedByRead = false;
    if (settingsDb) settingsDb->setBusyWait(0);
}

void waitForLocksAgain() {
    databaseConnectionBusyWaitMs = platform::Database::kDefaultBusyWaitMs;
    locksStoppedByRead = false;
    if (settingsDb) settingsDb->setBusyWait(databaseConnectionBusyWaitMs);
}

bool settingsReadWentThrough(platform::Database& db) {
    if (!db.hasError()) {
        if (locksStoppedByRead) waitForLocksAgain();
        return true;
    }
    if (db.fault() == platform::DatabaseFault::Locked && databaseConnectionBusyWaitMs > 0) {
        stopWaitingForLocks();
        locksStoppedByRead = true;
    }
    return false;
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
        case platform::DatabaseFault::Interrupted:
            cause = "its last save was interrupted and cannot be restored while it cannot be written";
            break;
        case platform::DatabaseFault::BrokenLink: cause = "the link in its place points to nothing"; break;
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

void refuseSettingsFile(platform::DatabaseFault fault, const std::string& why) {
    if (!settingsDb) dbEndProcess();
    refuseFile(*settingsDb, fault, why);
}

void refuseSettingsFile() {
    if (!settingsDb) dbEndProcess();
    refuseFile(*settingsDb);
}

void openSettingsFile(std::string_view file) {
    databaseConnectionBusyWaitMs = platform::Database::kDefaultBusyWaitMs;
    locksStoppedByRead = false;
    std::error_code ec;
    // A link in the file's place, even one that points to nothing, is never this start's to remove.
    namespace fs = std::filesystem;
    fileMadeByThisStart = fs::symlink_status(file, ec).type() == fs::file_type::not_found;
    settingsDb = platform::Database::open("SQLITE", file, "", 0, "", "", "");
    if (!settingsDb) {
        platform::debugLog("failed to load ZK3D.dtb ");
        dbEndProcess();
    }
    if (!settingsDb->isOpen() || !settingsDb->integrityOk()) refuseFile(*settingsDb);
    // Before anything is written, the journal mode included.
    refuseFileOfAnotherProgram();
    // Still with a write-ahead log only when another program holds the file: the check at start
    // then finds it so held, and every later save turns it first (save_check.h).
    useRollbackJournal(*settingsDb);
    createSettingsSchema();
    fileMadeByThisStart = false;
}

bool reopenSettingsFile() {
    if (!settingsDb) return false;
    auto fresh = platform::Database::openFile(settingsDb->fileName(), databaseConnectionBusyWaitMs);
    if (!fresh || !fresh->isOpen() || !fresh->integrityOk()) {
        if (fresh && fresh->fault() == platform::DatabaseFault::Locked) stopWaitingForLocks();
        return false;
    }
    settingsDb->close();
    settingsDb = std::move(fresh);
    useRollbackJournal(*settingsDb);
    return true;
}
