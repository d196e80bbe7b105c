#pragma once
// Folders and files: the current and program folders, the user's data folder, folder creation
// and file tests.
#include <string>
#include <string_view>

namespace platform {

enum class FileKind { None = 0, File = 1, Folder = 2 };

std::string currentDir();
bool changeDir(std::string_view path);

// The folder holding the running executable (from /proc/self/exe), without a trailing slash.
std::string programDir();

// $XDG_DATA_HOME (or ~/.local/share) followed by "/<appName>", not created. Empty when neither
// XDG_DATA_HOME nor HOME names a folder.
std::string userDataPath(std::string_view appName = "Blorptide");

// userDataPath, created with its parents. Empty when it cannot be created.
std::string userDataDir(std::string_view appName = "Blorptide");

// Creates a folder; with parents, every missing folder above it too. True when it exists after.
bool createDir(std::string_view path, bool parents = true);

FileKind fileKind(std::string_view path);
long long fileSize(std::string_view path);  // -1 when missing
bool deleteFile(std::string_view path);

// Joins two path pieces with one "/".
std::string joinPath(std::string_view a, std::string_view b);

}  // namespace platform
