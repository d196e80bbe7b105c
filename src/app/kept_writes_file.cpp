#include "app/kept_writes_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "app/database_connection.h"
#include "app/level_data.h"
#include "app/logged_scores.h"
#include "app/score_tables.h"
#include "app/settings_store.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/private_file.h"

// The file's text:
//   blorptide kept writes 2
//   file <id>                            1 to 2147483647
//   <shape name> <number of values>[ <origin>...]
//                                        one such line per statement, the origins the ids of the
//                                        files of earlier runs it was carried over in, oldest
//                                        first, none for one of this file's own; followed by its
//                                        values:
//   i <integer>  |  r <real>  |  t <length in bytes> NEWLINE <the bytes>
//   end <number of statements> <FNV-1a 64 of every byte before this line, 16 hex digits>
// Every line ends with a line feed; nothing may follow the last one.
//
// The previous release wrote version 1, still read and applied once: "blorptide kept writes 1",
// no file line and no origins, the settings row and the level rows whole as "settings" and
// "level" (read as "settings-row" and "level-row"); its id is taken from its bytes, so that the
// save that applies it marks the same id however often the file is found again.

namespace {

constexpr std::string_view kKeptWritesFileHeader = "blorptide kept writes 2\n";
constexpr std::string_view kVersion1Header = "blorptide kept writes 1\n";
static_assert(kVersion1Header.size() == kKeptWritesFileHeader.size());
constexpr std::string_view kFileId = "file ";
constexpr std::string_view kEnd = "end ";

// The id of the file beside the save file as this run wrote or found it; 0 when there is none.
std::uint32_t fileOnDisk = 0;
// The id the save file was last seen to mark as applied.
std::uint32_t markSeen = 0;

// A new id for a file, never 0 and never the one the save file marks as applied.
std::uint32_t newFileId() {
    static std::random_device source;
    std::uint32_t id = 0;
    while (id == 0 || id == markSeen || id == fileOnDisk) id = source() & kKeptWritesFileMaxId;
    return id;
}

bool validId(std::uint32_t id) { return id != 0 && id <= kKeptWritesFileMaxId; }

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string hex16(std::uint64_t value) {
    char digits[17] = {};
    for (int i = 15; i >= 0; --i, value >>= 4) digits[i] = "0123456789abcdef"[value & 15];
    return std::string(digits, 16);
}

const KeptShape* shapeNamed(std::string_view name) {
    for (const KeptShape& shape : keptShapes())
        if (shape.name == name) return &shape;
    return nullptr;
}

// The statements a file of version 1 may hold, by their names of then: the same inserts and
// removals, and the whole-row writes of the settings row and of a level row.
const KeptShape* version1ShapeNamed(std::string_view name) {
    static const std::vector<KeptShape> shapes = [] {
        std::vector<KeptShape> all = scoreTableShapes();
        for (KeptShape& shape : loggedScoreShapes()) all.push_back(std::move(shape));
        all.push_back(settingsWholeRowShape());
        all.back().name = "settings";
        all.push_back(levelWholeRowShape());
        all.back().name = "level";
        return all;
    }();
    for (const KeptShape& shape : shapes)
        if (shape.name == name) return &shape;
    return nullptr;
}

const KeptShape* shapeOf(const std::string& sql) {
    for (const KeptShape& shape : keptShapes())
        if (shape.sql == sql) return &shape;
    return nullptr;
}

// Whether the value is of the kind the shape's letter asks for.
bool fits(char letter, const KeptStatement::Value& value) {
    switch (letter) {
        case 'i': {
            const auto* n = std::get_if<std::int64_t>(&value);
            return n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max();
        }
        case 'l': return std::holds_alternative<std::int64_t>(value);
        case 'r': {
            const auto* r = std::get_if<double>(&value);
            return r && std::isfinite(*r);
        }
        case 't': {
            const auto* t = std::get_if<std::string>(&value);
            return t && t->size() <= kKeptTextMaxBytes;
        }
        default: return false;
    }
}

bool fitsShape(const KeptShape& shape, const std::vector<KeptStatement::Value>& values) {
    if (values.size() != shape.values.size()) return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!fits(shape.values[i], values[i])) return false;
    return !shape.accepts || shape.accepts(values);
}

void appendValue(std::string& out, const KeptStatement::Value& value) {
    char digits[64];
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
        const auto end = std::to_chars(digits, digits + sizeof digits, *n).ptr;
        out += "i ";
        out.append(digits, end);
    } else if (const auto* r = std::get_if<double>(&value)) {
        const auto end = std::to_chars(digits, digits + sizeof digits, *r).ptr;  // reads back exactly
        out += "r ";
        out.append(digits, end);
    } else {
        const auto& text = std::get<std::string>(value);
        out += "t " + std::to_string(text.size()) + "\n";
        out += text;
    }
    out += '\n';
}

// Reads the file's text front to back; every read fails once anything does not fit.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    // The next line without its line feed.
    std::optional<std::string_view> line() {
        const auto end = rest_.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view got = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return got;
    }
    // Exactly n bytes followed by a line feed.
    std::optional<std::string_view> bytes(std::size_t n) {
        if (rest_.size() <= n || rest_[n] != '\n') return std::nullopt;
        const std::string_view got = rest_.substr(0, n);
        rest_.remove_prefix(n + 1);
        return got;
    }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

// A whole field that is a plain decimal number (no sign for counts).
template <typename T>
std::optional<T> number(std::string_view field) {
    T value{};
    if (field.empty() || field.front() == '+') return std::nullopt;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

std::optional<double> real(std::string_view field) {
    double value = 0;
    if (field.empty() || field.front() == '+') return std::nullopt;
    const auto [end, error] =
        std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::general);
    if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

std::optional<KeptStatement::Value> readValue(Reader& in) {
    const auto line = in.line();
    if (!line || line->size() < 2 || (*line)[1] != ' ') return std::nullopt;
    const std::string_view field = line->substr(2);
    switch ((*line)[0]) {
        case 'i':
            if (auto n = number<std::int64_t>(field)) return *n;
            return std::nullopt;
        case 'r':
            if (auto r = real(field)) return *r;
            return std::nullopt;
        case 't': {
            const auto length = number<std::size_t>(field);
            if (!length || *length > kKeptTextMaxBytes) return std::nullopt;
            if (auto text = in.bytes(*length)) return std::string(*text);
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

bool refuse(std::string& why, std::string text) {
    why = std::move(text);
    return false;
}

// The statement that starts at the reader: a shape's name, its values and the files it was
// carried over in (none in version 1), the file being read last.
bool readStatement(Reader& in, std::string_view head, bool version1, std::uint32_t fileId, KeptStatement& out,
                   std::string& why) {
    auto space = head.find(' ');
    if (space == std::string_view::npos) return refuse(why, "a line that is not a statement");
    const std::string_view name = head.substr(0, space);
    const KeptShape* shape = version1 ? version1ShapeNamed(name) : shapeNamed(name);
    if (!shape) return refuse(why, "an unknown statement");
    std::string_view fields = head.substr(space + 1);
    space = version1 ? std::string_view::npos : fields.find(' ');
    const auto count = number<std::size_t>(fields.substr(0, space));
    if (!count || *count != shape->values.size())
        return refuse(why, "a statement \"" + shape->name + "\" with a wrong number of values");
    out = KeptStatement{shape->sql, {}};
    while (space != std::string_view::npos) {
        fields.remove_prefix(space + 1);
        space = fields.find(' ');
        const auto origin = number<std::uint32_t>(fields.substr(0, space));
        if (!origin || !validId(*origin) || out.origins.size() >= kKeptWritesMaxOrigins)
            return refuse(why, "a statement \"" + shape->name + "\" with damaged origins");
        out.origins.push_back(*origin);
    }
    out.origins.push_back(fileId);
    for (std::size_t i = 0; i < *count; ++i) {
        auto value = readValue(in);
        if (!value) return refuse(why, "a damaged value in a statement \"" + shape->name + "\"");
        out.values.push_back(std::move(*value));
    }
    if (!fitsShape(*shape, out.values)) return refuse(why, "values out of range in a statement \"" + shape->name + "\"");
    return true;
}

// The most refused files kept beside the save file.
constexpr int kMaxRefusedFiles = 1000;

// Moves a refused file to "<path>.refused", or "<path>.refused.1", ".2" ... when that name is
// taken, so that an earlier refused file is never overwritten. Its new name; empty when it
// could not be moved.
std::string moveAside(const std::string& path) {
    for (int n = 0; n < kMaxRefusedFiles; ++n) {
        const std::string aside = path + ".refused" + (n == 0 ? std::string() : "." + std::to_string(n));
        if (platform::fileKind(aside) != platform::FileKind::None) continue;
        return std::rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();
    }
    return {};
}

}  // namespace

const std::vector<KeptShape>& keptShapes() {
    static const std::vector<KeptShape> shapes = [] {
        std::vector<KeptShape> all = scoreTableShapes();
        for (auto more : {loggedScoreShapes(), settingsRowShapes(), levelRowShapes()})
            for (KeptShape& shape : more) all.push_back(std::move(shape));
        // Only read from a file of version 1 and carried on.
        all.push_back(settingsWholeRowShape());
        all.push_back(levelWholeRowShape());
        return all;
    }();
    return shapes;
}

std::string keptWritesFilePath() {
    if (!settingsDb || settingsDb->fileName().empty()) return {};
    return settingsDb->fileName() + ".kept";
}

std::optional<std::string> encodeKeptWrites(const std::vector<KeptStatement>& statements, std::uint32_t id) {
    if (statements.size() > kKeptWritesMaxStatements || !validId(id)) return std::nullopt;
    std::string out(kKeptWritesFileHeader);
    out += std::string(kFileId) + std::to_string(id) + "\n";
    for (const KeptStatement& statement : statements) {
        const KeptShape* shape = shapeOf(statement.sql);
        if (!shape || !fitsShape(*shape, statement.values)) return std::nullopt;
        out += shape->name + " " + std::to_string(statement.values.size());
        // The newest files it was carried over in; an older one could only be marked applied by
        // a save that would have had this statement to drop.
        const auto& origins = statement.origins;
        const std::size_t from = origins.size() > kKeptWritesMaxOrigins ? origins.size() - kKeptWritesMaxOrigins : 0;
        for (std::size_t i = from; i < origins.size(); ++i) {
            if (!validId(origins[i])) return std::nullopt;
            out += " " + std::to_string(origins[i]);
        }
        out += "\n";
        for (const auto& value : statement.values) appendValue(out, value);
    }
    out += std::string(kEnd) + std::to_string(statements.size()) + " " + hex16(fnv1a(out)) + "\n";
    if (out.size() > kKeptWritesFileMaxBytes) return std::nullopt;
    return out;
}

std::optional<KeptWritesFile> decodeKeptWrites(std::string_view text, std::string& why) {
    const auto fail = [&why](std::string problem) -> std::optional<KeptWritesFile> {
        why = std::move(problem);
        return std::nullopt;
    };
    if (text.size() > kKeptWritesFileMaxBytes) return fail("too large");
    const bool version1 = text.substr(0, kVersion1Header.size()) == kVersion1Header;
    if (!version1 && text.substr(0, kKeptWritesFileHeader.size()) != kKeptWritesFileHeader)
        return fail("not a file of kept writes");
    Reader in(text.substr(kKeptWritesFileHeader.size()));
    std::optional<std::uint32_t> id;
    if (version1) {
        // Its id from its bytes: the same file always gets the same one.
        id = std::max<std::uint32_t>(static_cast<std::uint32_t>(fnv1a(text) & kKeptWritesFileMaxId), 1);
    } else {
        const auto idLine = in.line();
        if (idLine && idLine->substr(0, kFileId.size()) == kFileId) id = number<std::uint32_t>(idLine->substr(kFileId.size()));
    }
    if (!id || !validId(*id)) return fail("a damaged file id");
    KeptWritesFile file;
    file.id = *id;
    std::vector<KeptStatement>& statements = file.statements;
    for (;;) {
        const std::size_t at = text.size() - in.rest().size();
        const auto head = in.line();
        if (!head) return fail("cut short");
        if (head->substr(0, kEnd.size()) == kEnd) {
            const std::string expected =
                std::string(kEnd) + std::to_string(statements.size()) + " " + hex16(fnv1a(text.substr(0, at)));
            if (*head != expected) return fail("its check does not match");
            if (!in.rest().empty()) return fail("bytes after its end");
            return file;
        }
        if (statements.size() >= kKeptWritesMaxStatements) return fail("too many statements");
        KeptStatement statement;
        if (!readStatement(in, *head, version1, file.id, statement, why)) return std::nullopt;
        statements.push_back(std::move(statement));
    }
}

std::vector<KeptStatement> keptWritesToCarry() {
    std::vector<KeptStatement> all = keptStatements();
    for (KeptStatement& statement : all) statement.serial = 0;
    if (settingsRowOwed()) all.push_back(settingsRowChange());
    if (levelRowsOwed())
        for (KeptStatement& write : levelRowChanges()) all.push_back(std::move(write));
    return all;
}

bool storeKeptWrites(std::string& why) {
    const std::string path = keptWritesFilePath();
    if (!writesKept()) {
        if (path.empty() || platform::fileKind(path) == platform::FileKind::None) {
            fileOnDisk = 0;
            return true;
        }
        std::string cannot;
        if (platform::removeFileDurably(path, cannot)) {
            fileOnDisk = 0;
            return true;
        }
        return refuse(why, "the file " + path + " cannot be removed (" + cannot + ")");
    }
    if (path.empty()) return refuse(why, "no save file");
    const std::uint32_t id = newFileId();
    const auto text = encodeKeptWrites(keptWritesToCarry(), id);
    if (!text) return refuse(why, "they do not fit the file");
    if (!platform::writeFileWhole(path, *text, why)) return false;
    fileOnDisk = id;
    return true;
}

bool appliedKeptWritesFile(platform::Database& db, std::uint32_t& id) {
    auto st = db.prepare("PRAGMA user_version");
    if (!st.valid() || st.step() != platform::DatabaseStatement::Step::Row) return false;
    const std::int64_t version = st.columnInt64(0);
    id = version > 0 && version <= kKeptWritesFileMaxId ? static_cast<std::uint32_t>(version) : 0;
    markSeen = id;
    return true;
}

bool markKeptWritesFileApplied(platform::Database& db) {
    if (fileOnDisk == 0 || fileOnDisk == markSeen) return true;
    if (!db.execute("PRAGMA user_version = " + std::to_string(fileOnDisk))) return false;
    markSeen = fileOnDisk;
    return true;
}

void forgetKeptWritesFile() { fileOnDisk = markSeen = 0; }

void takeKeptWritesFromLastRun() {
    const std::string path = keptWritesFilePath();
    if (path.empty()) return;
    // Which file the save file marks as applied; when it cannot be read now, it is read again in
    // the transaction that puts the writes in.
    std::uint32_t applied = 0;
    const bool markRead = appliedKeptWritesFile(*settingsDb, applied);
    if (!markRead) settingsDb->clearError();
    if (platform::fileKind(path) == platform::FileKind::None) return;
    std::string why;
    std::optional<KeptWritesFile> file;
    if (const auto text = platform::readFileBounded(path, kKeptWritesFileMaxBytes, why)) file = decodeKeptWrites(*text, why);
    if (!file) {
        const std::string aside = moveAside(path);
        const bool moved = !aside.empty();
        platform::errorLine("The results kept from the last run cannot be used (" + why + "); nothing of them was saved. " +
                            (moved ? "The file was moved to " + aside : "The file was left at " + path) + ".");
        return;
    }
    fileOnDisk = file->id;
    // A file whose writes went in before it could be removed: what it holds is in the save file.
    if (applied == file->id) {
        std::string cannot;
        if (platform::removeFileDurably(path, cannot)) fileOnDisk = 0;
        platform::debugLog("results kept from the last run were saved before: " + path +
                           (fileOnDisk == 0 ? " removed" : " cannot be removed (" + cannot + ")"));
        return;
    }
    auto& statements = file->statements;
    if (markRead) {
        // What an earlier file applied is dropped; the rest is pending, and of the files it was
        // carried in only this one can still be marked applied, by a save of this run.
        std::erase_if(statements, [applied](const KeptStatement& s) {
            return std::find(s.origins.begin(), s.origins.end(), applied) != s.origins.end();
        });
        for (KeptStatement& statement : statements) statement.origins = {file->id};
    }
    keepFromLastRun(std::move(statements));
    if (writeKeptWrites("results kept from the last run"))
        platform::debugLog("results kept from the last run saved to " + settingsDb->fileName());
}
