#pragma once
// Small files of the player's own (beside the save file): written whole or not at all, readable
// and writable by their owner only, and read back with a bound on their size.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` to `path` whole: into a new temporary file beside it (mode 0600), flushed to
// the disk, then renamed over `path` and the folder flushed, so that a crash or a power cut
// leaves the old file or the new one and never half of either. False, with nothing left behind
// and `why` saying why, on a failure.
bool writeFileWhole(const std::string& path, std::string_view bytes, std::string& why);

// Removes the file at `path` (a missing one counts as removed) and flushes its folder, so that a
// power cut does not bring it back. False, with `why`, when it cannot be removed. (The flushes
// of the folder, here and in writeFileWhole, are done as far as the file system allows.)
bool removeFileDurably(const std::string& path, std::string& why);

// The bytes of the regular file at `path` when it holds at most maxBytes. Nothing, with `why`
// saying why, when it cannot be opened, is not a regular file or is larger.
std::optional<std::string> readFileBounded(const std::string& path, std::size_t maxBytes, std::string& why);

}  // namespace platform
