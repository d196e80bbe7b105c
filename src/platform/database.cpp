#include "platform/database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {

namespace {
std::atomic<std::uint64_t> databaseBusyWaitsRunOut{0};
}  // namespace

namespace detail {

struct DatabaseState {
    sqlite3* db = nullptr;
    std::string file;
    int busyWaitMs = Database::kDefaultBusyWaitMs;
    bool failed = false;
    DatabaseFault fault = DatabaseFault::None;
    std::string type;
    std::string message;
    std::string native;

    void clear() {
        failed = false;
        fault = DatabaseFault::None;
        type.clear();
        message.clear();
        native.clear();
    }
    void set(std::string_view t, std::string_view m, std::string_view n,
             DatabaseFault f = DatabaseFault::Other) {
        failed = true;
        fault = f;
        if (f == DatabaseFault::Locked && busyWaitMs > 0) ++databaseBusyWaitsRunOut;
        type = t;
        message = m;
        native = n;
    }
    // Takes SQLite's own text and result code from the connection.
    void setFromDb(std::string_view t, std::string_view m);
};

}  // namespace detail

namespace {

// Sorts SQLite's result code (and, for a failed file operation, the system's error number
// behind it) into what the player can do about it.
DatabaseFault faultOf(int rc, int systemErrno) {
    if (rc == SQLITE_READONLY_ROLLBACK) return DatabaseFault::Interrupted;
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return DatabaseFault::Damaged;
        case SQLITE_FULL: return DatabaseFault::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM: return DatabaseFault::ReadOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return DatabaseFault::Locked;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            if (systemErrno == ENOSPC) return DatabaseFault::DiskFull;
            if (systemErrno == EACCES || systemErrno == EROFS || systemErrno == EPERM)
                return DatabaseFault::ReadOnly;
            // The number is the system's last error when SQLite asks for it, which a later call
            // may already have replaced: a failed file operation is still the file's fault, never
            // the statement's.
            return DatabaseFault::FileError;
        default: return DatabaseFault::Other;
    }
}

DatabaseFault faultOf(sqlite3* db, int rc) {
    return faultOf(db ? sqlite3_extended_errcode(db) : rc, db ? sqlite3_system_errno(db) : 0);
}

}  // namespace

void detail::DatabaseState::setFromDb(std::string_view t, std::string_view m) {
    if (!db) {
        set(t, m, "database is closed");
        return;
    }
    set(t, m, sqlite3_errmsg(db), faultOf(db, SQLITE_ERROR));
}

namespace {

// True when this process may create files in the folder of `file` (the file itself, the journal).
bool mayCreateIn(const std::string& file) {
    const auto folder = std::filesystem::path(file).parent_path();
    const std::string dir = folder.empty() ? std::string(".") : folder.string();
    return access(dir.c_str(), W_OK) == 0;
}

// True when this process may write an existing file and create files beside it.
bool mayWrite(const std::string& file) { return access(file.c_str(), W_OK) == 0 && mayCreateIn(file); }

// A file name as an SQLite URI that opens it read-only and unlocked, so that nothing is created
// beside it.
std::string readOnlyUri(const std::string& file) {
    std::string uri = "file:";
    for (char c : file) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// A rollback journal beside the file that may be hot: SQLite plays such a journal back before
// it reads the file, and only it can tell whether the journal really is hot (not zeroed, and no
// other connection in the middle of a write), so this only finds the ones worth asking about.
bool mayHaveHotJournal(const std::string& file) {
    std::error_code ec;
    const std::string journal = file + "-journal";
    if (!std::filesystem::is_regular_file(journal, ec)) return false;
    char first = 0;
    std::ifstream in(journal, std::ios::binary);
    return in.get(first) && first != 0;
}

// True when a file this process cannot write has a hot journal beside it. SQLite refuses to read
// such a file read-only (it would have to play the journal back first); read immutable, it would
// show the half-written pages as they are.
bool hotJournalBlocksReading(const std::string& file) {
    if (!mayHaveHotJournal(file)) return false;
    sqlite3* probe = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &probe, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(probe, 1);
        rc = sqlite3_exec(probe, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) rc = sqlite3_extended_errcode(probe);
    }
    sqlite3_close_v2(probe);
    return rc == SQLITE_READONLY_ROLLBACK;
}

// For a symbolic link in the file's place whose target does not exist: why it is refused, naming
// where it points. Empty for anything else.
std::string brokenLink(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec)) || fs::exists(file, ec)) return {};
    const auto target = fs::read_symlink(file, ec);
    return "it is a link to " + (ec ? std::string("a place that cannot be read") : target.string()) +
           ", which does not exist";
}

constexpr std::string_view kConnection = "connection";
constexpr std::string_view kStatement = "statement";

// Every SQLite database begins with these 16 bytes; its header is 100 bytes long.
constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
constexpr std::size_t kHeaderSize = 100;

// An existing, non-empty file must carry a full SQLite header before SQLite may touch it:
// SQLite itself treats a file shorter than its header as an empty database and would write
// over it.
bool looksLikeDatabase(const std::string& file, std::string& why) {
    std::error_code ec;
    namespace fs = std::filesystem;
    auto status = fs::status(file, ec);
    if (ec || !fs::exists(status)) return true;  // a new file
    // A folder, device or pipe in the file's place is never handed to SQLite: it would read a
    // device as an empty database, write the tables into it and put its journal beside the
    // device (in /dev, for a link to /dev/null), or wait on a pipe.
    if (!fs::is_regular_file(status)) {
        why = "it is not a file but " + std::string(fs::is_directory(status) ? "a folder" : "a device or a pipe");
        return false;
    }
    auto size = fs::file_size(file, ec);
    if (ec || size == 0) return true;
    if (size < kHeaderSize) {
        why = "file is too short to be a database";
        return false;
    }
    std::array<char, sizeof kMagic> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;  // unreadable: SQLite reports it
    in.read(head.data(), head.size());
    if (!in || std::memcmp(head.data(), kMagic, sizeof kMagic) != 0) {
        why = "file is not a database";
        return false;
    }
    return true;
}

}  // namespace

// ---- Database -------------------------------------------------------------------------------

Database::Database(std::shared_ptr<detail::DatabaseState> state) : state_(std::move(state)) {}

Database::~Database() { close(); }

std::unique_ptr<Database> Database::open(std::string_view driver, std::string_view file,
                                         std::string_view, int, std::string_view, std::string_view,
                                         std::string_view) {
    if (driver != "SQLITE") return nullptr;
    return openFile(file, kDefaultBusyWaitMs);
}

std::unique_ptr<Database> Database::openFile(std::string_view file, int busyWaitMs) {
    auto state = std::make_shared<detail::DatabaseState>();
    state->file = std::string(file);
    state->busyWaitMs = busyWaitMs;
    std::unique_ptr<Database> conn(new Database(state));

    // SQLite would create the missing target of a link, in whatever folder it names.
    if (const std::string why = brokenLink(state->file); !why.empty()) {
        state->set(kConnection, "refused to open " + state->file, why, DatabaseFault::BrokenLink);
        return conn;
    }
    std::string why;
    if (!looksLikeDatabase(state->file, why)) {
        state->set(kConnection, "refused to open " + state->file, why, DatabaseFault::Damaged);
        return conn;
    }

    sqlite3* db = nullptr;
    std::error_code ec;
    const bool exists = std::filesystem::exists(state->file, ec);
    // SQLite follows a link to the file and keeps its journal beside the file itself, so the
    // file and the folder it lies in must be writable, and a hot journal is looked for there.
    std::string real = exists ? std::filesystem::canonical(state->file, ec).string() : std::string();
    if (ec || real.empty()) real = state->file;
    const bool readOnly = exists && !mayWrite(real);
    if (readOnly && hotJournalBlocksReading(real)) {
        state->set(kConnection, "refused to open " + state->file,
                   "the last write was cut short and its journal " + real +
                       "-journal cannot be played back while the file or its folder cannot be written",
                   DatabaseFault::Interrupted);
        return conn;
    }
    int rc = readOnly
                 ? sqlite3_open_v2(readOnlyUri(state->file).c_str(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                 : sqlite3_open_v2(state->file.c_str(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        DatabaseFault fault = faultOf(db, rc);
        // SQLite does not always keep the system's error of an open that failed: a new file in a
        // folder this process may not write into is a read-only folder, whatever it reports.
        if (!exists && fault != DatabaseFault::DiskFull && !mayCreateIn(state->file)) fault = DatabaseFault::ReadOnly;
        state->set(kConnection, "cannot open " + state->file,
                   db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), fault);
        sqlite3_close_v2(db);
        return conn;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyWaitMs);
    state->db = db;

    // SQLite reads a file lazily; read the schema now so that a damaged file is refused here,
    // before anything is written to it.
    char* err = nullptr;
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        state->set(kConnection, "refused to open " + state->file, err ? err : sqlite3_errstr(rc),
                   faultOf(db, rc));
        sqlite3_free(err);
        sqlite3_close_v2(db);
        state->db = nullptr;
    }
    return conn;
}

bool Database::isOpen() const { return state_->db != nullptr; }

bool Database::isReadOnly() const {
    return state_->db && sqlite3_db_readonly(state_->db, "main") == 1;
}

void Database::close() {
    if (!state_->db) return;
    // close_v2 keeps the handle alive until the last statement is finalized; statements check
    // state_->db and stop working once it is null.
    sqlite3_close_v2(state_->db);
    state_->db = nullptr;
}

const std::string& Database::fileName() const { return state_->file; }

void Database::setBusyWait(int ms) {
    state_->busyWaitMs = ms;
    if (state_->db) sqlite3_busy_timeout(state_->db, ms);
}

std::uint64_t Database::busyWaitsRunOut() { return databaseBusyWaitsRunOut.load(); }

bool Database::execute(std::string_view sql) {
    state_->clear();
    if (!state_->db) {
        state_->setFromDb(kStatement, "failed to run statement");
        return false;
    }
    std::string text(sql);
    char* err = nullptr;
    int rc = sqlite3_exec(state_->db, text.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        state_->set(kStatement, "failed to run statement", err ? err : sqlite3_errstr(rc),
                    faultOf(state_->db, rc));
        sqlite3_free(err);
        return false;
    }
    return true;
}

DatabaseStatement Database::prepare(std::string_view sql) {
    state_->clear();
    if (!state_->db) {
        state_->setFromDb(kStatement, "failed to prepare statement");
        return {};
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(state_->db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK || !stmt) {
        state_->setFromDb(kStatement, "failed to prepare statement");
        sqlite3_finalize(stmt);
        return {};
    }
    return DatabaseStatement(state_, stmt);
}

std::vector<std::string> Database::tables() {
    std::vector<std::string> names;
    auto st = prepare(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
        "ESCAPE '\\' ORDER BY rowid");
    if (!st.valid()) return names;
    while (st.step() == DatabaseStatement::Step::Row) names.push_back(st.columnText(0));
    return names;
}

bool Database::beginTransaction() { return execute("BEGIN IMMEDIATE"); }
bool Database::commit() { return execute("COMMIT"); }
bool Database::rollback() { return execute("ROLLBACK"); }

bool Database::inTransaction() const {
    return state_->db && sqlite3_get_autocommit(state_->db) == 0;
}

bool Database::integrityOk() {
    auto st = prepare("PRAGMA quick_check");
    if (!st.valid()) return false;
    std::string first;
    bool ok = true;
    int rows = 0;
    for (;;) {
        auto r = st.step();
        if (r == DatabaseStatement::Step::Error) return false;
        if (r == DatabaseStatement::Step::Done) break;
        if (rows++ == 0) first = st.columnText(0);
        if (st.columnText(0) != "ok") ok = false;
    }
    if (!ok || rows == 0) {
        state_->set(kConnection, "damaged database " + state_->file, first, DatabaseFault::Damaged);
        return false;
    }
    return true;
}

bool Database::hasError() const { return state_->failed; }

std::string Database::errorText() const {
    if (!state_->failed) return {};
    return "(" + state_->type + ") " + state_->message + " : " + state_->native;
}

DatabaseFault Database::fault() const { return state_->fault; }

void Database::clearError() { state_->clear(); }

// ---- DatabaseStatement ----------------------------------------------------------------------

namespace {
sqlite3_stmt* raw(void* p) { return static_cast<sqlite3_stmt*>(p); }
}  // namespace

DatabaseStatement::DatabaseStatement(std::shared_ptr<detail::DatabaseState> state, void* stmt)
    : state_(std::move(state)), stmt_(stmt) {}

DatabaseStatement::~DatabaseStatement() { finalize(); }

DatabaseStatement::DatabaseStatement(DatabaseStatement&& other) noexcept
    : state_(std::move(other.state_)), stmt_(other.stmt_), hasRow_(other.hasRow_),
      bindFailed_(other.bindFailed_) {
    other.stmt_ = nullptr;
    other.hasRow_ = false;
}

DatabaseStatement& DatabaseStatement::operator=(DatabaseStatement&& other) noexcept {
    if (this != &other) {
        finalize();
        state_ = std::move(other.state_);
        stmt_ = other.stmt_;
        hasRow_ = other.hasRow_;
        bindFailed_ = other.bindFailed_;
        other.stmt_ = nullptr;
        other.hasRow_ = false;
    }
    return *this;
}

void DatabaseStatement::finalize() {
    if (stmt_) sqlite3_finalize(raw(stmt_));
    stmt_ = nullptr;
    hasRow_ = false;
}

bool DatabaseStatement::valid() const { return stmt_ != nullptr; }

bool DatabaseStatement::usable() const { return stmt_ && state_ && state_->db; }

bool DatabaseStatement::checkBind(int rc, int index) {
    if (rc == SQLITE_OK) return true;
    state_->set(kStatement, "failed to bind value " + std::to_string(index), sqlite3_errstr(rc));
    bindFailed_ = true;
    return false;
}

bool DatabaseStatement::bind(int index, int value) {
    if (!usable()) return false;
    return checkBind(sqlite3_bind_int(raw(stmt_), index, value), index);
}

bool DatabaseStatement::bind(int index, std::int64_t value) {
    if (!usable()) return false;
    return checkBind(sqlite3_bind_int64(raw(stmt_), index, value), index);
}

bool DatabaseStatement::bind(int index, double value) {
    if (!usable()) return false;
    return checkBind(sqlite3_bind_double(raw(stmt_), index, value), index);
}

bool DatabaseStatement::bind(int index, std::string_view text) {
    if (!usable()) return false;
    return checkBind(sqlite3_bind_text64(raw(stmt_), index, text.data(), text.size(),
                                         SQLITE_TRANSIENT, SQLITE_UTF8),
                     index);
}

bool DatabaseStatement::bindNull(int index) {
    if (!usable()) return false;
    return checkBind(sqlite3_bind_null(raw(stmt_), index), index);
}

DatabaseStatement::Step DatabaseStatement::step() {
    hasRow_ = false;
    if (!state_) return Step::Error;
    if (!usable()) {
        state_->setFromDb(kStatement, "failed to run statement");
        return Step::Error;
    }
    if (bindFailed_) {
        // The bind already set the error state; running without the value would store wrong data.
        bindFailed_ = false;
        return Step::Error;
    }
    state_->clear();
    int rc = sqlite3_step(raw(stmt_));
    if (rc == SQLITE_ROW) {
        hasRow_ = true;
        return Step::Row;
    }
    if (rc == SQLITE_DONE) return Step::Done;
    state_->setFromDb(kStatement, "failed to run statement");
    sqlite3_reset(raw(stmt_));
    return Step::Error;
}

bool DatabaseStatement::run() {
    Step r;
    while ((r = step()) == Step::Row) {
    }
    if (usable()) sqlite3_reset(raw(stmt_));
    return r == Step::Done;
}

void DatabaseStatement::reset() {
    hasRow_ = false;
    bindFailed_ = false;
    if (usable()) sqlite3_reset(raw(stmt_));
}

int DatabaseStatement::columnCount() const {
    return usable() ? sqlite3_column_count(raw(stmt_)) : 0;
}

std::string DatabaseStatement::columnName(int index) const {
    if (!usable() || index < 0 || index >= sqlite3_column_count(raw(stmt_))) return {};
    const char* name = sqlite3_column_name(raw(stmt_), index);
    return name ? name : "";
}

bool DatabaseStatement::hasColumn(int index) const {
    return hasRow_ && usable() && index >= 0 && index < sqlite3_data_count(raw(stmt_));
}

int DatabaseStatement::columnInt(int index) const {
    return hasColumn(index) ? sqlite3_column_int(raw(stmt_), index) : 0;
}

std::int64_t DatabaseStatement::columnInt64(int index) const {
    return hasColumn(index) ? sqlite3_column_int64(raw(stmt_), index) : 0;
}

float DatabaseStatement::columnFloat(int index) const {
    return hasColumn(index) ? static_cast<float>(sqlite3_column_double(raw(stmt_), index)) : 0.0f;
}

ColumnType DatabaseStatement::columnType(int index) const {
    if (!hasColumn(index)) return ColumnType::Null;
    switch (sqlite3_column_type(raw(stmt_), index)) {
        case SQLITE_INTEGER: return ColumnType::Integer;
        case SQLITE_FLOAT: return ColumnType::Real;
        case SQLITE_TEXT: return ColumnType::Text;
        case SQLITE_BLOB: return ColumnType::Blob;
        default: return ColumnType::Null;
    }
}

std::string DatabaseStatement::columnText(int index) const {
    if (!hasColumn(index)) return {};
    const unsigned char* text = sqlite3_column_text(raw(stmt_), index);
    if (!text) return {};
    int n = sqlite3_column_bytes(raw(stmt_), index);
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(n));
}

}  // namespace platform
