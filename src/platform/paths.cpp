/*
 * Thin wrappers over std::filesystem, using the error_code overloads throughout so that failures
 * come back as empty strings, false or -1 instead of exceptions. userDataDir builds on
 * userDataPath and createDir, and every composed path goes through joinPath.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

std::string currentDir() {
    std::error_code ec;
    auto p = fs::current_path(ec);
    // An empty string means the current folder could not be read.
    return ec ? std::string() : p.string();
}

bool changeDir(std::string_view path) {
    std::error_code ec;
    fs::current_path(fs::path(std::string(path)), ec);
    return !ec;
}

std::string programDir() {
    std::error_code ec;
    // Reads the /proc link to the executable. Where that fails, the current folder is returned
    // instead.
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return currentDir();
    return exe.parent_path().string();
}

std::string userDataPath(std::string_view appName) {
    std::string base;
    // XDG_DATA_HOME is used only when it is absolute. A relative or empty value falls through to
    // HOME, so HOME=/home/u gives /home/u/.local/share/Blorptide.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = joinPath(joinPath(home, ".local"), "share");
    } else {
        return std::string();
    }
    return joinPath(base, appName);
}

std::string userDataDir(std::string_view appName) {
    std::string dir = userDataPath(appName);
    return !dir.empty() && createDir(dir, true) ? dir : std::string();
}

bool createDir(std::string_view path, bool parents) {
    std::error_code ec;
    fs::path p{std::string(path)};
    // Creation errors are ignored. The result is decided by whether a folder exists afterwards, so
    // a folder that was already there also gives true.
    if (parents)
        fs::create_directories(p, ec);
    else
        fs::create_directory(p, ec);
    return fs::is_directory(p, ec);
}

FileKind fileKind(std::string_view path) {
    std::error_code ec;
    // fs::status follows symbolic links, so a link reports the kind of its target.
    auto st = fs::status(fs::path(std::string(path)), ec);
    if (ec) return FileKind::None;
    if (fs::is_directory(st)) return FileKind::Folder;
    if (fs::exists(st)) return FileKind::File;
    return FileKind::None;
}

long long fileSize(std::string_view path) {
    std::error_code ec;
    auto n = fs::file_size(fs::path(std::string(path)), ec);
    // Any error gives -1, including a folder, for which file_size fails.
    return ec ? -1 : static_cast<long long>(n);
}

bool deleteFile(std::string_view path) {
    std::error_code ec;
    // False also when nothing was there to remove.
    return fs::remove(fs::path(std::string(path)), ec);
}

std::string joinPath(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string out(a);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    while (!b.empty() && b.front() == '/') b.remove_prefix(1);
    if (out.back() != '/') out.push_back('/');
    out.append(b);
    return out;
}

}  // namespace platform
