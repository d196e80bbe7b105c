/*
 * Keeps a single flag, unwritable, that a rolled-back trial write sets or clears.
 * checkSavesPossible runs the trial once at start and reports to standard error. savesPossible
 * reopens the file and runs the trial again, but only while the flag is set, and noteSaveFailed
 * sets the flag after a failed real write. A lock held by another program also stops later saves
 * from waiting for locks, and a passing trial turns that waiting back on.
 */
#include "app/save_check.h"

#include <string>

#include "app/database_connection.h"
#include "app/level_data.h"
#include "app/settings_store.h"
#include "platform/log.h"

namespace {

bool unwritable = false;

// Why the last operation on db failed; a lock another program held makes the saves that follow
// stop waiting for it.
std::string saveCheckFailure(platform::Database& db) {
    if (db.fault() == platform::DatabaseFault::Locked) stopWaitingForLocks();
    return describeDbFailure(db);
}

// Empty when the writes went through (and were rolled back); otherwise why they did not.
std::string tryWrites(platform::Database& db) {
    if (db.isReadOnly()) return "the file or its folder is read-only";
    // If the rollback journal or the transaction cannot be started, no trial write is made and the
    // database's own reason is returned.
    if (!useRollbackJournal(db) || !db.beginTransaction()) return saveCheckFailure(db);
    const bool written = writeSettingsRow() && writeLevelRows();
    // The reason is read before rollback and clearError, which would otherwise lose the error it
    // comes from.
    const std::string problem = written ? std::string() : saveCheckFailure(db);
    db.rollback();
    // The trial's error is cleared so the next real operation does not see it.
    db.clearError();
    if (written) waitForLocksAgain();
    return problem;
}

}  // namespace

void checkSavesPossible() {
    auto* db = openSettingsDb();
    if (!db) return;
    const std::string problem = tryWrites(*db);
    unwritable = !problem.empty();
    if (unwritable) {
        platform::errorLine("Settings and progress cannot be saved to " + db->fileName() + ": " +
                            problem + ".");
        platform::errorLine(
            "The game plays on and saves again as soon as the file can be written.");
    }
}

bool savesPossible(const char* what) {
    if (!unwritable) return true;
    // If the file cannot be reopened, the flag stays set and the save is skipped without running a
    // trial.
    if (reopenSettingsFile()) {
        if (auto* db = openSettingsDb()) {
            const std::string problem = tryWrites(*db);
            unwritable = !problem.empty();
            if (unwritable) platform::debugLog(std::string(what) + " not saved: " + problem);
        }
    } else {
        platform::debugLog(std::string(what) + " not saved: the file cannot be opened");
    }
    return !unwritable;
}

void noteSaveFailed() { unwritable = true; }

bool savesKnownImpossible() { return unwritable; }

void resetSaveCheck() { unwritable = false; }
