/*
 * Collects the generator's outputs in a path-keyed map and writes them below a root. Each write
 * compares against the file already on disk, and only changed files are written, through a
 * temporary file and a rename.
 */
#include "file_set.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace assetgen {

void FileSet::add(const std::string& path, Bytes bytes) {
    // The lock makes add callable from several threads at once.
    std::lock_guard<std::mutex> lock(mutex_);
    // A second add of the same path throws instead of replacing the bytes.
    if (!files_.emplace(path, std::move(bytes)).second) throw std::runtime_error("file made twice: " + path);
}

int FileSet::writeTo(const std::string& root) const {
    int written = 0;
    // The map orders the paths, so files are written in sorted path order.
    for (const auto& [path, bytes] : files_) {
        if (writeFileIfChanged(root + "/" + path, bytes)) ++written;
    }
    return written;
}

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool writeFileIfChanged(const std::string& path, const Bytes& bytes) {
    std::error_code ec;
    // The error_code overloads do not throw. The size is compared first, so the file is only read
    // when the sizes already match. A missing file always gets written, even when the bytes are
    // empty.
    if (std::filesystem::exists(path, ec) && std::filesystem::file_size(path, ec) == bytes.size() && readFile(path) == bytes) {
        return false;
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + tmp);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + tmp);
    }
    // The target is only ever replaced whole, by this rename of the completed temporary file.
    std::filesystem::rename(tmp, path);
    return true;
}

}  // namespace assetgen
