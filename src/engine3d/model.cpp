// TModel: opening a B3D file, the reader's primitives and the report of a failed load.
#include "engine3d/model.h"

#include <array>
#include <string_view>

#include "engine3d/b3d_reader.h"
#include "engine3d/mesh.h"
#include "platform/log.h"

namespace {

// The model's folder: the name up to its last separator (a backslash, or a slash after it).
std::string modelFolder(const std::string& file) {
    const size_t cut = file.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : file.substr(0, cut);
}

TMesh* fail(const std::string& file, const std::string& reason, std::string* error) {
    platform::debugLog("ERROR: Cannot load model: " + file + " (" + reason + ")");
    if (error != nullptr) {
        *error = reason;
    }
    return nullptr;
}

}  // namespace

TMesh* TModel::LoadAnimB3D(const std::string& file, TEntity* parent, std::string* error) {
    using engine3d::B3dError;
    using engine3d::B3dReader;
    namespace reason = engine3d::b3d_reason;
    if (error != nullptr) {
        error->clear();
    }
    std::unique_ptr<platform::ByteStream> stream = platform::ByteStream::open("littleendian::" + file);
    if (stream == nullptr) {
        return fail(file, reason::kNotFound, error);
    }
    B3dReader reader(*stream, modelFolder(file), parent);
    TEntity* root = nullptr;
    try {
        root = reader.Read();
    } catch (const B3dError& e) {
        reader.FreeMade();
        return fail(file, e.what(), error);
    }
    if (reader.DroppedTopLevelNodes() > 0) {
        platform::debugLog("WARNING: Model " + file + " has " + std::to_string(reader.DroppedTopLevelNodes()) +
                           " more top-level node(s); only the first is loaded");
    }
    auto* mesh = dynamic_cast<TMesh*>(root);
    if (mesh == nullptr) {
        // A skeleton without a mesh (or an empty file) is nothing the callers can use.
        reader.FreeMade();
        return fail(file, reason::kNoMesh, error);
    }
    return mesh;
}

std::string TModel::b3dReadString(platform::ByteStream& stream) { return stream.readCString(); }

std::string TModel::ReadTag(const platform::ByteStream& stream) {
    const size_t pos = stream.pos();
    const size_t n = pos < stream.size() ? std::min<size_t>(4, stream.size() - pos) : 0;
    return std::string(reinterpret_cast<const char*>(stream.data()) + pos, n);
}

int TModel::NewTag(std::string_view tag) {
    static constexpr std::array<std::string_view, 9> kTags = {"TEXS", "BRUS", "NODE", "ANIM", "MESH",
                                                               "VRTS", "TRIS", "BONE", "KEYS"};
    for (std::string_view known : kTags) {
        if (tag == known) {
            return 1;
        }
    }
    return 0;
}
