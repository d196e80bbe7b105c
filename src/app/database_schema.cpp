#include "app/database_schema.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/database_connection.h"
#include "app/default_rows.h"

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

// Default rows are not checked one by one: a row that fails to go in is added at the next start.
void insertStageRows(platform::Database& db, const std::vector<const DefaultStageRow*>& rows) {
    auto st = db.prepare(
        "INSERT INTO leveldata values(null,?,?,?,0,0,0,0,0,0,0,0,0,?,0,0,0,0,0)");
    for (const auto* row : rows) {
        st.bind(1, row->level);
        st.bind(2, row->sublevel);
        st.bind(3, row->name);
        st.bind(4, row->misc);
        st.run();
    }
}

}  // namespace

void createSettingsSchema() {
    if (!settingsDb || !settingsDb->isOpen()) return;
    auto& db = *settingsDb;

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
    if (!db.beginTransaction()) dbWriteFailed({}, FailureChannel::DebugLog);
    for (const auto* def : missingTables) {
        db.execute(def->create);
        if (db.hasError()) dbWriteFailed(def->failureLine, FailureChannel::DebugLog);
        if (def->name == kRowsAfter) {
            insertStageRows(db, missingStages);
            if (needSettingsRow) insertDefaultSettingsRow(db);
        }
    }
    if (haveLevelTable) {
        insertStageRows(db, missingStages);
        if (needSettingsRow) insertDefaultSettingsRow(db);
    }
    if (!db.commit()) dbWriteFailed({}, FailureChannel::DebugLog);
}
