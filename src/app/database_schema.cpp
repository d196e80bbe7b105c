#include "app/database_schema.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/database_connection.h"
#include "app/default_rows.h"
#include "platform/log.h"

namespace {

struct TableDef {
    std::string name;
    std::string create;
    std::string failureLine;
};

std::string scoreTableSql(const std::string& name) {
    return "CREATE TABLE " + name +
           " (id integer primary key AUTOINCREMENT, score long, level integer, scoreDate datetime, "
           "perfect integer)";
}

// The tables in the order a new file receives them.
const std::vector<TableDef>& tableDefs() {
    static const std::vector<TableDef> defs = [] {
        std::vector<TableDef> d{
            {"setupData",
             "CREATE TABLE setupData (id integer primary key AUTOINCREMENT,FPSCounter integer, music "
             "real, sound real, screendepth integer,screenwidth integer, screenheight integer, "
             "jsuicideButton integer, jFireDownButton integer, jFireUpButton integer, "
             "jfireLeftButton integer, jFireRightButton integer, jFireXAxis varchar(4), jFireYAxis "
             "varchar(4), jMoveXAxis varchar(4), jMoveYAxis varchar(4), usejoy integer, jThreshhold "
             "real, upkey integer, downkey integer, leftkey integer, rightkey integer, joystickport "
             "integer, achievements varchar(20), hours integer, minutes integer, seconds integer, "
             "backgrounds integer, reflections integer, mousetype integer, shootup integer, "
             "shootdown integer, shootleft integer, shootright integer, closerangekey integer, "
             "keysonly integer, xbox integer, firstjoy integer, playername varchar(50), expert "
             "integer, Wexo integer, firstplay integer, tag1 varchar(30), tag2 varchar(30), tag3 "
             "varchar(30), antialias integer, autosub integer, extraint1 integer, extraint2 "
             "integer, extraint3 integer, extraint4 integer, extraint5 integer, extraint6 integer, "
             "extraint7 integer, extraint8 integer, extraint9 integer, extraint10 integer, "
             "extraint11 integer, extraint12 integer, extraint13 integer, extraint14 integer, "
             "extraint15 integer, extraint16 integer, extraint17 integer, extraint18 integer, "
             "extraint19 integer, extraint20 integer, extravarchar1 varchar(50), extravarchar2 "
             "varchar(50), extravarchar3 varchar(50), extravarchar4 varchar(50), extravarchar5 "
             "varchar(50), extravarchar6 varchar(50), extravarchar7 varchar(50), extravarchar8 "
             "varchar(50), extravarchar9 varchar(50), extravarchar10 varchar(50), extravarchar11 "
             "varchar(50), extravarchar12 varchar(50), extravarchar13 varchar(50), extravarchar14 "
             "varchar(50), extravarchar15 varchar(50), extravarchar16 varchar(50), extravarchar17 "
             "varchar(50), extravarchar18 varchar(50), extravarchar19 varchar(50), extravarchar20 "
             "varchar(50))",
             "Failed to create setupData table"},
            {"scores", scoreTableSql("scores"), "Failed to create scores table"},
            {"leveldata",
             "CREATE TABLE leveldata (id integer primary key AUTOINCREMENT, level integer, sublevel "
             "integer, name varchar(30), score long, combo integer, perfect integer, exits integer, "
             "challenge integer, rank integer, mins integer, secs integer, visited integer, misc "
             "integer, medal integer, expertscore long, expertcombo integer, expertmedal integer, "
             "misc2 integer)",
             "Failed to create leveldata table"},
            {"expertscores", scoreTableSql("expertscores"), "Failed to create expertscores table"},
            {"loggedScores",
             "CREATE TABLE loggedScores (id integer primary key AUTOINCREMENT, type integer, TID "
             "integer, score long)",
             "Failed to create loggedScores table"},
        };
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            d.push_back({"extraboard" + n, scoreTableSql("extraboard" + n),
                         "Failed to create extraboards" + n + " table"});
        }
        return d;
    }();
    return defs;
}

// The default rows go in right after leveldata is created, as in a new file.
constexpr std::string_view kRowsAfter = "leveldata";

// A table's columns as "name type" in lower case, in their order.
std::vector<std::string> columnsOf(platform::Database& db, const std::string& table) {
    std::vector<std::string> columns;
    auto st = db.prepare("SELECT lower(name || ' ' || type) FROM pragma_table_info(?) ORDER BY cid");
    if (!st.valid() || !st.bind(1, table)) return columns;
    while (st.step() == platform::DatabaseStatement::Step::Row) columns.push_back(st.columnText(0));
    return columns;
}

// The columns each game table has when the game creates it, read from the tables themselves.
const std::vector<std::vector<std::string>>& gameColumns() {
    static const std::vector<std::vector<std::string>> columns = [] {
        std::vector<std::vector<std::string>> all;
        auto scratch = platform::Database::open("SQLITE", ":memory:");
        for (const auto& def : tableDefs()) {
            scratch->execute(def.create);
            all.push_back(columnsOf(*scratch, def.name));
        }
        return all;
    }();
    return columns;
}

// The first game table in the file whose columns are not the game's (their names, types and
// order, which the game's statements rely on); empty when there is none.
std::string tableOfAnotherLayout(platform::Database& db, const std::vector<std::string>& existing) {
    const auto& defs = tableDefs();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (std::find(existing.begin(), existing.end(), defs[i].name) == existing.end()) continue;
        if (columnsOf(db, defs[i].name) != gameColumns()[i]) return defs[i].name;
    }
    return {};
}

// Creating the tables failed. For a cause of the file or its disk (full, read-only, held by
// another program, failing) the start is refused with a message that names it; anything else
// ends the program after the table's failure line.
[[noreturn]] void schemaWriteFailed(platform::Database& db, std::string_view failureLine) {
    if (db.fault() == platform::DatabaseFault::Other) dbWriteFailed(failureLine, FailureChannel::DebugLog);
    if (!failureLine.empty()) platform::debugLog(failureLine);
    platform::debugLog("Terminating Program");
    refuseSettingsFile();
}

bool databaseSchemaContains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Stages (level, variant) that already have a row; empty when leveldata cannot be read.
std::set<std::pair<int, int>> stagesWithRows(platform::Database& db) {
    std::set<std::pair<int, int>> have;
    auto st = db.prepare("SELECT level, sublevel FROM leveldata");
    while (st.valid() && st.step() == platform::DatabaseStatement::Step::Row)
        have.insert({st.columnInt(0), st.columnInt(1)});
    return have;
}

bool hasSettingsRow(platform::Database& db) {
    auto st = db.prepare("SELECT count(*) FROM setupData WHERE id = 1");
    return st.valid() && st.step() == platform::DatabaseStatement::Step::Row && st.columnInt(0) > 0;
}

std::vector<const DefaultStageRow*> missingStageRows(platform::Database& db, bool tableExists) {
    std::set<std::pair<int, int>> have;
    if (tableExists) have = stagesWithRows(db);
    std::vector<const DefaultStageRow*> missing;
    for (const auto& row : defaultStageRows())
        if (!have.count({row.level, row.sublevel})) missing.push_back(&row);
    return missing;
}

// A failure of the file or its disk, not of the statement itself.
bool fileFailed(const platform::Database& db) {
    return db.hasError() && db.fault() != platform::DatabaseFault::Other;
}

// A default row the table refuses does not stop the others: it is added at the next start. A
// failure of the file or its disk stops them, with the connection's error telling it.
void insertStageRows(platform::Database& db, const std::vector<const DefaultStageRow*>& rows) {
    auto st = db.prepare(
        "INSERT INTO leveldata values(null,?,?,?,0,0,0,0,0,0,0,0,0,?,0,0,0,0,0)");
    for (const auto* row : rows) {
        st.bind(1, row->level);
        st.bind(2, row->sublevel);
        st.bind(3, row->name);
        st.bind(4, row->misc);
        if (!st.run() && fileFailed(db)) return;
    }
}

// The default rows a file lacks; a failure of the file or its disk refuses the start.
void insertDefaultRows(platform::Database& db, const std::vector<const DefaultStageRow*>& stages,
                       bool settingsRow) {
    insertStageRows(db, stages);
    if (!fileFailed(db) && settingsRow) insertDefaultSettingsRow(db);
    if (fileFailed(db)) schemaWriteFailed(db, {});
}

// Up to three of the file's tables, for naming them in a message.
std::string someOf(const std::vector<std::string>& tables) {
    std::string names;
    for (std::size_t i = 0; i < tables.size() && i < 3; ++i) names += (i ? ", " : "") + tables[i];
    return tables.size() > 3 ? names + ", ..." : names;
}

}  // namespace

void refuseFileOfAnotherProgram() {
    if (!settingsDb || !settingsDb->isOpen()) return;
    auto& db = *settingsDb;
    const std::vector<std::string> existing = db.tables();
    if (db.hasError() || existing.empty()) return;
    // Another program's database (through a link in the save's place, say): not one table is
    // added to it.
    const auto& defs = tableDefs();
    const bool anyOfTheGame = std::any_of(defs.begin(), defs.end(), [&](const TableDef& def) {
        return databaseSchemaContains(existing, def.name);
    });
    if (!anyOfTheGame)
        refuseSettingsFile(platform::DatabaseFault::Damaged, "it holds tables of another program (" +
                                                                 someOf(existing) + ") and none of the game's");
    // Tables of the game's names that are not the game's belong to something else as well.
    if (const std::string foreign = tableOfAnotherLayout(db, existing); !foreign.empty())
        refuseSettingsFile(platform::DatabaseFault::Damaged,
                           "its table " + foreign + " does not have the columns of the game's");
}

void createSettingsSchema() {
    if (!settingsDb || !settingsDb->isOpen()) return;
    auto& db = *settingsDb;

    refuseFileOfAnotherProgram();
    const std::vector<std::string> existing = db.tables();
    if (db.hasError()) return;  // the file cannot be read; the first checked write reports it

    std::vector<const TableDef*> missingTables;
    for (const auto& def : tableDefs())
        if (!databaseSchemaContains(existing, def.name)) missingTables.push_back(&def);
    const bool haveLevelTable = databaseSchemaContains(existing, "leveldata");
    const auto missingStages = missingStageRows(db, haveLevelTable);
    const bool needSettingsRow = !databaseSchemaContains(existing, "setupData") || !hasSettingsRow(db);
    if (missingTables.empty() && missingStages.empty() && !needSettingsRow) return;

    // All or nothing: a file is never left half-created.
    if (!db.beginTransaction()) schemaWriteFailed(db, {});
    for (const auto* def : missingTables) {
        db.execute(def->create);
        if (db.hasError()) schemaWriteFailed(db, def->failureLine);
        if (def->name == kRowsAfter) insertDefaultRows(db, missingStages, needSettingsRow);
    }
    if (haveLevelTable) insertDefaultRows(db, missingStages, needSettingsRow);
    if (!db.commit()) schemaWriteFailed(db, {});
}
