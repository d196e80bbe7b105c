#include "app/kept_writes.h"

#include <algorithm>
#include <iterator>

#include "app/database_connection.h"
#include "app/kept_writes_file.h"
#include "app/kept_writes_notice.h"
#include "app/level_data.h"
#include "app/save_check.h"
#include "app/settings_store.h"
#include "platform/log.h"

namespace {

std::vector<KeptStatement> kept;
bool settingsOwed = false;
bool levelsOwed = false;
int lastSerial = 0;

enum class Outcome { Written, Later, Never };

// A failure that another attempt may get past: the file is read-only, busy, full, damaged or
// failing on its disk now but can be mended. Anything else (a missing table or column, a trigger) stays as it is.
bool mayPassLater(platform::DatabaseFault fault) { return fault != platform::DatabaseFault::Other; }

Outcome run(platform::Database& db, const KeptStatement& statement) {
    if (runKeptStatement(db, statement)) return Outcome::Written;
    return mayPassLater(db.fault()) ? Outcome::Later : Outcome::Never;
}

// Carries what waits now over to the next start, in the file beside the save file.
void store() {
    std::string why;
    if (!storeKeptWrites(why)) platform::debugLog("kept writes not carried to the next start: " + why);
}

void dropRefused(platform::Database& db, const KeptStatement& statement) {
    platform::debugLog("not saved, the file refuses it: " + statement.sql + " " + db.errorText());
    db.clearError();
}

void keep(KeptStatement statement) {
    statement.serial = ++lastSerial;
    kept.push_back(std::move(statement));
    startKeptWritesNotice();
    store();
}

// The file could not take a write: says why, rolls back what the transaction had written, and
// makes later writes wait behind it and the next save reopen the file.
void noteFailure(platform::Database& db, const char* what) {
    platform::debugLog(std::string(what) + " kept until the file can be written: " + describeDbFailure(db));
    // One wait for another program's lock is enough: what follows is kept at once.
    if (db.fault() == platform::DatabaseFault::Locked) stopWaitingForLocks();
    if (db.inTransaction()) db.rollback();
    db.clearError();
    noteSaveFailed();
    startKeptWritesNotice();
}

}  // namespace

bool runKeptStatement(platform::Database& db, const KeptStatement& statement) {
    auto st = db.prepare(statement.sql);
    bool bound = st.valid();
    for (std::size_t i = 0; bound && i < statement.values.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        bound = std::visit([&](const auto& value) { return st.bind(index, value); }, statement.values[i]);
    }
    return bound && st.run();
}

bool writeOrKeep(KeptStatement statement) {
    std::vector<KeptStatement> one;
    one.push_back(std::move(statement));
    return writeOrKeepAll(std::move(one));
}

bool writeOrKeepAll(std::vector<KeptStatement> statements) {
    auto* db = openSettingsDb();
    const auto keepAll = [&] {
        for (KeptStatement& statement : statements) keep(std::move(statement));
        return false;
    };
    if (!db || !kept.empty() || savesKnownImpossible()) return keepAll();
    // One statement is a transaction of its own; more go in together.
    const bool together = statements.size() > 1;
    if (together && !db->beginTransaction()) {
        noteFailure(*db, "player data");
        return keepAll();
    }
    bool written = true;
    for (auto it = statements.begin(); it != statements.end();) {
        const Outcome outcome = run(*db, *it);
        if (outcome == Outcome::Later) {
            noteFailure(*db, "player data");  // rolls back what went in before it
            return keepAll();
        }
        if (outcome == Outcome::Never) {
            dropRefused(*db, *it);
            it = statements.erase(it);
            written = false;
            continue;
        }
        ++it;
    }
    if (together && !db->commit()) {
        noteFailure(*db, "player data");
        return keepAll();
    }
    return written;
}

void oweSettingsRow() { settingsOwed = true; }
void oweLevelRows() { levelsOwed = true; }
bool settingsRowOwed() { return settingsOwed; }
bool levelRowsOwed() { return levelsOwed; }

void dropKeptFrom(std::uint32_t file) {
    if (file == 0) return;
    std::erase_if(kept, [file](const KeptStatement& s) {
        return std::find(s.origins.begin(), s.origins.end(), file) != s.origins.end();
    });
}

void keepFromLastRun(std::vector<KeptStatement> statements) {
    for (KeptStatement& statement : statements) statement.serial = ++lastSerial;
    kept.insert(kept.begin(), std::make_move_iterator(statements.begin()), std::make_move_iterator(statements.end()));
}

bool writeKeptWrites(const char* what) {
    if (!writesKept()) return true;
    auto* db = savesPossible(what) ? openSettingsDb() : nullptr;
    if (!db) {
        startKeptWritesNotice();
        store();
        return false;
    }
    const auto fail = [&] {
        noteFailure(*db, what);  // says why, then rolls back
        store();
        return false;
    };
    if (!db->beginTransaction()) return fail();
    // What a save killed before it could remove its file of kept writes already put in.
    std::uint32_t applied = 0;
    if (!appliedKeptWritesFile(*db, applied)) return fail();
    dropKeptFrom(applied);
    for (auto it = kept.begin(); it != kept.end();) {
        const Outcome outcome = run(*db, *it);
        if (outcome == Outcome::Later) return fail();
        if (outcome == Outcome::Never) {
            dropRefused(*db, *it);
            it = kept.erase(it);
            continue;
        }
        ++it;
    }
    std::vector<KeptStatement> rows;
    if (settingsOwed) rows.push_back(settingsRowChange());
    if (levelsOwed)
        for (KeptStatement& write : levelRowChanges()) rows.push_back(std::move(write));
    for (const KeptStatement& write : rows)
        if (!runKeptStatement(*db, write)) return fail();
    if (!markKeptWritesFileApplied(*db)) return fail();
    if (!db->commit()) return fail();
    kept.clear();
    if (settingsOwed) settingsRowSaved();
    if (levelsOwed) levelRowsSaved();
    settingsOwed = levelsOwed = false;
    waitForLocksAgain();
    store();  // removes the file of the next start
    return true;
}

const std::vector<KeptStatement>& keptStatements() { return kept; }

bool dropKeptStatement(int serial) {
    const auto it = std::find_if(kept.begin(), kept.end(), [serial](const KeptStatement& s) { return s.serial == serial; });
    if (it == kept.end()) return false;
    kept.erase(it);
    store();
    return true;
}

bool writesKept() { return !kept.empty() || settingsOwed || levelsOwed; }

void reportKeptWritesAtEnd() {
    if (!writesKept()) return;
    std::string what = std::to_string(kept.size()) + " result" + (kept.size() == 1 ? "" : "s");
    if (levelsOwed) what += ", the level progress";
    if (settingsOwed) what += ", the settings";
    std::string why;
    if (storeKeptWrites(why)) {
        platform::errorLine("Kept for the next start, the file could not be written before the game ended (" +
                            what + "): " + keptWritesFilePath());
        return;
    }
    const std::string file = settingsDb ? settingsDb->fileName() : std::string("the save file");
    platform::errorLine("Not saved, the file could not be written before the game ended (" + what + "): " + file +
                        (why.empty() ? "" : " (" + why + ")"));
}

void resetKeptWrites() {
    kept.clear();
    settingsOwed = levelsOwed = false;
    forgetKeptWritesFile();
}
