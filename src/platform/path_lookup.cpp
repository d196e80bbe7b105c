/*
 * Resolves a data-file name on a case-sensitive file system. lookupPath first tries the name as
 * given, then with backslashes turned into slashes. Only then does it walk the path one piece at a
 * time. matchPiece resolves each piece against the entries of the folder found so far, preferring
 * an exact name over a case-insensitive one. Any piece that cannot be matched makes the whole
 * result empty.
 */
#include "platform/path_lookup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {
namespace fs = std::filesystem;
namespace {

// Uses the error_code overload, so an error such as a denied permission counts as "absent" instead
// of throwing.
bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::path(path), ec);
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::path(path), ec);
}

// Folds only the ASCII letters A-Z. Bytes of multi-byte UTF-8 characters are compared as they are.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// Avoids a doubled slash after a root. For example, "/" joined with "usr" gives "/usr", not
// "//usr".
std::string joined(const std::string& base, std::string_view piece) {
    if (base.empty()) return std::string(piece);
    if (base.back() == '/') return base + std::string(piece);
    return base + "/" + std::string(piece);
}

// The entry of folder `base` ("" for the current folder) that `piece` names, matched exactly
// first and then ignoring case; empty when there is none (or none that is a folder when one
// is needed).
std::string matchPiece(const std::string& base, std::string_view piece, bool needFolder) {
    const std::string exact = joined(base, piece);
    if (needFolder ? isFolder(exact) : exists(exact)) return exact;

    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(base.empty() ? fs::path(".") : fs::path(base), ec);
    // A folder that cannot be listed ends the scan with no names, so the piece then goes
    // unmatched.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (equalIgnoringCase(name, piece)) names.push_back(std::move(name));
    }
    // Directory order is unspecified, so the names are sorted to make the choice among several
    // case variants repeatable: the first in byte order wins.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::string candidate = joined(base, name);
        // A file whose name matches is skipped when a folder is needed, so a later case variant
        // that is a folder can still be chosen.
        if (!needFolder || isFolder(candidate)) return candidate;
    }
    return std::string();
}

}  // namespace

std::string lookupPath(std::string_view path) {
    if (path.empty()) return std::string();
    std::string asGiven(path);
    if (exists(asGiven)) return asGiven;

    std::string slashed = asGiven;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    if (exists(slashed)) return slashed;

    // Empty pieces, from doubled or leading slashes, and "." pieces are dropped. For example,
    // "\Images\.\Ship.PNG" gives the pieces "Images" and "Ship.PNG".
    std::vector<std::string_view> pieces;
    std::string_view rest = slashed;
    while (!rest.empty()) {
        const std::size_t cut = rest.find('/');
        std::string_view piece = rest.substr(0, cut);
        if (!piece.empty() && piece != ".") pieces.push_back(piece);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    if (pieces.empty()) return std::string();

    // A leading slash keeps the walk absolute. Otherwise it starts from the current folder,
    // written as "".
    std::string found = slashed.front() == '/' ? "/" : "";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const bool last = i + 1 == pieces.size();
        // ".." is never matched against folder entries. It is appended as written and must lead to
        // a folder.
        if (pieces[i] == "..") {
            found = joined(found, "..");
            if (!isFolder(found)) return std::string();
            continue;
        }
        // Every piece but the last must resolve to a folder. The last may be a file or a folder.
        found = matchPiece(found, pieces[i], !last);
        if (found.empty()) return std::string();
    }
    return found;
}

}  // namespace platform
