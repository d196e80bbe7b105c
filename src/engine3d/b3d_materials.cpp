// B3D reader: textures and brushes.
#include <filesystem>
#include <system_error>

#include "engine3d/b3d_reader.h"
#include "engine3d/brush.h"
#include "engine3d/texture.h"
#include "platform/path_lookup.h"

namespace engine3d {

namespace {

constexpr int kSecondCoordSet = 65536;
constexpr double kRadToDegrees = 57.29577951308232;
constexpr int kBrushSlots = 8;

bool isFile(const std::string& path) {
    const std::string found = platform::lookupPath(path);
    std::error_code ec;
    return !found.empty() && std::filesystem::is_regular_file(found, ec);
}

}  // namespace

std::string B3dReader::TexturePath(const std::string& name) const {
    // Names are relative to the model's folder: try the name there, then its last part there
    // (files written elsewhere often carry the exporter's own folders). Otherwise the texture
    // loader goes on with the name as it is and reports it when it finds nothing.
    if (folder_.empty() || name.empty() || name[0] == '/' || name.find("::") != std::string::npos) {
        return name;
    }
    const std::string here = folder_ + "/" + name;
    if (isFile(here)) {
        return here;
    }
    const size_t cut = name.find_last_of("/\\");
    if (cut != std::string::npos) {
        const std::string beside = folder_ + "/" + name.substr(cut + 1);
        if (isFile(beside)) {
            return beside;
        }
    }
    return name;
}

void B3dReader::ReadTextures() {
    while (MoreEntries()) {
        const std::string file = ReadString();
        int flags = ReadInt();
        const int blend = ReadInt();
        const float x = ReadFloat();
        const float y = ReadFloat();
        const float u_scale = ReadFloat();
        const float v_scale = ReadFloat();
        const float rotation = ReadFloat();

        auto prepared = std::make_shared<TTexture>();
        prepared->coords = 0;
        if ((flags & kSecondCoordSet) != 0) {
            flags &= ~kSecondCoordSet;
            prepared->coords = 1;
        }
        prepared->blend = blend;
        prepared->u_pos = x;
        prepared->v_pos = y;
        prepared->u_scale = u_scale;
        prepared->v_scale = v_scale;
        prepared->angle = static_cast<float>(rotation * kRadToDegrees);
        textures_.push_back(TTexture::LoadTexture(TexturePath(file), flags, prepared));
    }
}

void B3dReader::ReadBrushes() {
    const int count = ReadInt();
    if (count < 0) {
        Fail(b3d_reason::kTextureCount);
    }
    while (MoreEntries()) {
        auto brush = TBrush::CreateBrush(255, 255, 255);
        brush->name = ReadString();
        brush->red = ReadFloat();
        brush->green = ReadFloat();
        brush->blue = ReadFloat();
        brush->alpha = ReadFloat();
        brush->shine = ReadFloat();
        brush->blend = ReadInt();
        brush->fx = ReadInt();
        // A brush has eight layers; ids beyond them are read and dropped.
        brush->no_texs = std::min(count, kBrushSlots);
        for (int i = 0; i < count; ++i) {
            const int id = ReadInt();
            if (i >= kBrushSlots || id < 0) {
                continue;
            }
            if (static_cast<size_t>(id) >= textures_.size()) {
                Fail(b3d_reason::kTextureId);
            }
            brush->tex[static_cast<size_t>(i)] = textures_[static_cast<size_t>(id)];
        }
        brushes_.push_back(std::move(brush));
    }
}

}  // namespace engine3d
