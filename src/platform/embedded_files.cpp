/*
 * Keeps a process-wide list of name, pointer and size entries. Registering a known name overwrites
 * its pointer and size in place; lookups scan the list in order and compare names exactly.
 */
#include "platform/embedded_files.h"

#include <vector>

namespace platform {
namespace {
std::vector<EmbeddedFile>& registry() {
    static std::vector<EmbeddedFile> files;
    return files;
}
}  // namespace

void registerEmbeddedFile(std::string name, const void* data, std::size_t size) {
    auto& files = registry();
    for (auto& f : files) {
        if (f.name == name) {
            f.data = static_cast<const unsigned char*>(data);
            f.size = size;
            return;
        }
    }
    files.push_back({std::move(name), static_cast<const unsigned char*>(data), size});
}

const EmbeddedFile* findEmbeddedFile(std::string_view name) {
    // The result points into the vector, so it stays valid only until a new name is added or the
    // registry is cleared.
    for (const auto& f : registry())
        if (f.name == name) return &f;
    return nullptr;
}

std::size_t embeddedFileCount() { return registry().size(); }

void clearEmbeddedFiles() { registry().clear(); }

}  // namespace platform
