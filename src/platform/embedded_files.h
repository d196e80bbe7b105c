#pragma once
// Registry of files linked into the executable, looked up by their exact name.
// Filled once at start-up (see cmake/Embed.cmake); "incbin::NAME" paths open them as streams.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct EmbeddedFile {
    std::string name;
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

// Registers bytes under a name. The bytes are not copied and must outlive the registry.
// A name registered again replaces the earlier entry.
void registerEmbeddedFile(std::string name, const void* data, std::size_t size);

// The entry registered under exactly this name (case matters), or nullptr.
const EmbeddedFile* findEmbeddedFile(std::string_view name);

std::size_t embeddedFileCount();

// Empties the registry (tests).
void clearEmbeddedFiles();

}  // namespace platform
