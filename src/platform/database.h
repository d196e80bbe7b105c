#pragma once
// Database access over SQLite: a connection opened by driver name and file, plain statements,
// prepared statements with bound values, typed column reads, the list of tables, transactions
// and an error state that every operation updates.
//
// Error state: each operation clears it when it starts and sets it when it fails. errorText()
// reads "(" type ") " message " : " SQLite's own message, for example
// "(statement) failed to prepare statement : no such table: foo".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Why the last operation failed, as far as the player can act on it.
enum class DatabaseFault {
    None,
    Damaged,   // not a database, or its pages are broken
    DiskFull,  // no room left to write
    ReadOnly,  // the file or its folder cannot be written
    Locked,    // another connection holds a lock that did not go away in time
    FileError, // the disk or file system failed a read or write of the file (an I/O error)
    Interrupted, // a write was cut short: the journal beside the file restores it, but the file
                 // or its folder cannot be written, so it cannot be played back now
    BrokenLink,  // a symbolic link in the file's place points to nothing (its drive not mounted)
    Other,     // anything else (a missing table or column, a trigger that refused, ...)
};

// The type of a value read from a row.
enum class ColumnType { Null, Integer, Real, Text, Blob };

namespace detail {
struct DatabaseState;
}

class DatabaseStatement;

class Database {
public:
    // Opens `file` through the named driver; "SQLITE" is the only driver. An unknown driver gives
    // no connection (nullptr). Otherwise a connection comes back even when the file could not be
    // opened: isOpen() is then false and errorText() says why. A missing file is created; an
    // existing file that does not hold an SQLite database, or a folder, device or pipe in its
    // place (also through a link), is refused (as Damaged) without being written to. A symbolic
    // link whose target does not exist is refused (as BrokenLink): nothing is created through it.
    // A file this process may not write is opened read-only and left without the shared-memory
    // and log files SQLite would otherwise create beside it (they would stay read-only too and
    // keep failing every write after the file is made writable again). Such a file with a hot
    // rollback journal beside it (a write cut short) is refused (as Interrupted) instead of being
    // read half-written; a file that can be written is rolled back by that journal as it opens.
    // Host, port, user, password and options are accepted for the driver interface and unused.
    static std::unique_ptr<Database> open(std::string_view driver, std::string_view file,
                                          std::string_view host = {}, int port = 0,
                                          std::string_view user = {}, std::string_view password = {},
                                          std::string_view options = {});
    // The same as open("SQLITE", file) with its own busy wait (see setBusyWait), which already
    // applies to the reading that opening does.
    static std::unique_ptr<Database> openFile(std::string_view file, int busyWaitMs);

    // How long an operation waits by default for a lock another connection holds.
    static constexpr int kDefaultBusyWaitMs = 2000;
    // Sets how long this connection's operations wait for another connection's lock before
    // they fail as Locked; 0 fails them at once.
    void setBusyWait(int ms);
    // How many operations of any connection, since the process started, waited out a busy wait
    // longer than 0 and failed as Locked: each one held its caller for the whole wait.
    static std::uint64_t busyWaitsRunOut();

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isOpen() const;
    // True when the connection cannot write (the file was opened read-only).
    bool isReadOnly() const;
    // Closes the connection; an open transaction is rolled back. Statements still alive become
    // inert. Closing twice is harmless.
    void close();
    const std::string& fileName() const;

    // Runs SQL that takes no values (one or more statements). True on success.
    bool execute(std::string_view sql);
    // Compiles one statement; check valid() on the result.
    DatabaseStatement prepare(std::string_view sql);

    // Names of the tables in the file, in creation order, without SQLite's internal tables.
    std::vector<std::string> tables();

    bool beginTransaction();
    bool commit();
    bool rollback();
    bool inTransaction() const;

    // Reads every page of the file and checks its structure; false when the file is damaged.
    bool integrityOk();

    bool hasError() const;
    std::string errorText() const;
    // The kind of the current error; None without one.
    DatabaseFault fault() const;
    void clearError();

private:
    explicit Database(std::shared_ptr<detail::DatabaseState> state);
    std::shared_ptr<detail::DatabaseState> state_;
};

class DatabaseStatement {
public:
    enum class Step { Row, Done, Error };

    DatabaseStatement() = default;
    ~DatabaseStatement();
    DatabaseStatement(DatabaseStatement&& other) noexcept;
    DatabaseStatement& operator=(DatabaseStatement&& other) noexcept;
    DatabaseStatement(const DatabaseStatement&) = delete;
    DatabaseStatement& operator=(const DatabaseStatement&) = delete;

    bool valid() const;

    // Parameters are numbered from 1. A failed bind sets the connection's error state.
    bool bind(int index, int value);
    bool bind(int index, std::int64_t value);
    bool bind(int index, double value);
    bool bind(int index, std::string_view text);  // stored as UTF-8 text
    bool bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    bool bindNull(int index);

    // Advances the statement: Row while rows come, then Done; Error on failure (error state set).
    Step step();
    // Steps until Done and rewinds the statement for its next use; true on success.
    bool run();
    // Rewinds the statement; bound values stay.
    void reset();

    // Columns of the current row, numbered from 0. A column that is NULL, missing or out of
    // range reads as 0 or the empty text.
    int columnCount() const;
    std::string columnName(int index) const;
    int columnInt(int index) const;
    std::int64_t columnInt64(int index) const;
    float columnFloat(int index) const;
    std::string columnText(int index) const;
    // Null for a column that is NULL, missing or out of range.
    ColumnType columnType(int index) const;

private:
    friend class Database;
    DatabaseStatement(std::shared_ptr<detail::DatabaseState> state, void* stmt);
    bool usable() const;
    bool hasColumn(int index) const;
    bool checkBind(int rc, int index);
    void finalize();

    std::shared_ptr<detail::DatabaseState> state_;
    void* stmt_ = nullptr;  // sqlite3_stmt, kept opaque so that callers need no SQLite header
    bool hasRow_ = false;
    bool bindFailed_ = false;
};

}  // namespace platform
