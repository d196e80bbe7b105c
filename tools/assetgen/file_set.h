#pragma once
// The generator's output: files by relative path, written to disk only when their bytes
// changed so that unchanged outputs keep their timestamps (nothing downstream rebuilds).
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;

class FileSet {
public:
    void add(const std::string& path, Bytes bytes);
    const std::map<std::string, Bytes>& files() const { return files_; }
    // Writes every file below root; returns the number actually rewritten.
    int writeTo(const std::string& root) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Bytes> files_;
};

Bytes readFile(const std::string& path);  // empty when missing
bool writeFileIfChanged(const std::string& path, const Bytes& bytes);

}  // namespace assetgen
