// TTexture: finding texture files, their absolute names, reuse and the texture filters.
#include <filesystem>
#include <system_error>

#include "engine3d/texture.h"
#include "platform/byte_stream.h"
#include "platform/log.h"
#include "platform/path_lookup.h"

namespace {

// Any name containing "::" counts as a stream and skips the disk lookup.
bool isStreamName(const std::string& name) { return name.find("::") != std::string::npos; }

// Whether the name opens for reading: a registered stream, or a file on disk found as the
// path lookup finds it (other letter case, backslashes).
bool canOpen(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    if (isStreamName(name)) {
        return platform::ByteStream::open(name) != nullptr;
    }
    // An empty result means the lookup found nothing; a directory found under the name also fails
    // the regular-file test.
    const std::string found = platform::lookupPath(name);
    std::error_code ec;
    return !found.empty() && std::filesystem::is_regular_file(found, ec);
}

}  // namespace

int TTexture::FileFind(std::string& file_name) {
    if (canOpen(file_name)) {
        return 1;
    }
    // The backslash part is cut first, then the slash part: "tex\\a/b.png" becomes "a/b.png", then
    // "b.png". The name stays cut even when the second try fails.
    const size_t backslash = file_name.find_last_of('\\');
    if (backslash != std::string::npos) {
        file_name = file_name.substr(backslash + 1);
    }
    const size_t slash = file_name.find_last_of('/');
    if (slash != std::string::npos) {
        file_name = file_name.substr(slash + 1);
    }
    if (canOpen(file_name)) {
        return 1;
    }
    platform::debugLog("ERROR: Cannot find texture: " + file_name);
    return 0;
}

std::string TTexture::ResolvedPath(const std::string& file_name) {
    if (isStreamName(file_name)) {
        return file_name;
    }
    std::string found = platform::lookupPath(file_name);
    // A name the lookup cannot match is returned unchanged.
    return found.empty() ? file_name : found;
}

std::string TTexture::FileAbs(const std::string& file_name) {
    std::string result = file_name;
    // When the current folder cannot be read, the result is "/" followed by the name. Example:
    // "dir\\a.png" in folder "/work" becomes "/work/dir/a.png" after the slash pass below.
    if (!isStreamName(file_name) && (file_name.empty() || file_name[0] != '/')) {
        std::error_code ec;
        const std::filesystem::path cwd = std::filesystem::current_path(ec);
        result = (ec ? std::string() : cwd.string()) + "/" + file_name;
    }
    for (char& c : result) {
        if (c == '\\') {
            c = '/';
        }
    }
    return result;
}

std::shared_ptr<TTexture> TTexture::TexInList() const {
    // The first match in list order wins; file is compared as found (possibly cut), and the floats
    // must be exactly equal.
    for (const auto& tex : texture_list) {
        if (tex->file == file && tex->flags == flags && tex->blend == blend && tex->u_scale == u_scale &&
            tex->v_scale == v_scale && tex->u_pos == u_pos && tex->v_pos == v_pos && tex->angle == angle &&
            tex->frame_width == frame_width && tex->frame_height == frame_height &&
            tex->first_frame == first_frame && tex->no_frames == no_frames) {
            return tex;
        }
    }
    return nullptr;
}

int TTexture::ClearTextureFilters() {
    TTextureFilter::filter_list.clear();
    return 0;
}

int TTexture::TextureFilter(const std::string& text, int filter_flags) {
    TTextureFilter::filter_list.push_back(TTextureFilter{text, filter_flags});
    return 0;
}

int TTexture::FilteredFlags(const std::string& file_name, int flags) {
    for (const TTextureFilter& filter : TTextureFilter::filter_list) {
        // Flags are only ever added, so a filter cannot clear a flag the load asked for.
        if (file_name.find(filter.text) != std::string::npos) {
            flags |= filter.flags;
        }
    }
    return flags;
}

int TTexture::FilterFlags() {
    flags = FilteredFlags(file, flags);
    return 0;
}
