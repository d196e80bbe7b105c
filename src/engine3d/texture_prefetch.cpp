// TTexture: decoding texture files ahead of their loading, on the loading threads, and
// preparing them there for the loads that will take them.
#include <unordered_map>
#include <utility>

#include "engine3d/texture.h"
#include "platform/parallel.h"
#include "platform/pixmap_convert.h"

namespace {

// Textures go to GL as RGBA: decoded so, the decoded map is the one uploaded.
constexpr platform::PixmapDecodeLimits kPrefetchAsRgba{.rgba = true};

// The single process-wide cache of decoded or prepared textures, keyed by file name and created on
// first call. AddPrefetched, DropPrefetched and DecodeFile touch it, each outside any parallel
// loop.
std::unordered_map<std::string, TTexture::Prefetched>& prefetched() {
    static std::unordered_map<std::string, TTexture::Prefetched> decoded;
    return decoded;
}

}  // namespace

// Each parallel task writes only its own slot of decoded, so the tasks share nothing, and the
// cache is filled only after parallelFor returns. Neither prepared nor flags is set here, so these
// entries carry a plain decode.
void TTexture::PrefetchFiles(const std::vector<std::string>& files) {
    std::vector<platform::PixmapResult> decoded(files.size());
    platform::parallelFor(files.size(),
                          [&](std::size_t i) { decoded[i] = platform::loadPixmap(files[i], kPrefetchAsRgba); });
    std::vector<Prefetched> results(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        results[i].file = files[i];
        results[i].decoded = std::move(decoded[i]);
    }
    AddPrefetched(std::move(results));
}

// Flags are filtered before the parallel loop. A failed decode or an empty pixmap ends that file's
// task early with no levels. Cube maps get the load rules but no frame levels. The results go back
// to the caller, not into the cache.
std::vector<TTexture::Prefetched> TTexture::PrepareFiles(const std::vector<PrefetchLoad>& loads) {
    std::vector<Prefetched> results(loads.size());
    for (std::size_t i = 0; i < loads.size(); ++i) {
        results[i].file = loads[i].file;
        results[i].prepared = true;
        results[i].flags = FilteredFlags(loads[i].file, loads[i].flags);
    }
    // What LoadImage and LoadAnimTexture would do with the file, short of the upload.
    platform::parallelFor(loads.size(), [&](std::size_t i) {
        Prefetched& result = results[i];
        result.decoded = platform::loadPixmap(result.file, kPrefetchAsRgba);
        if (!result.decoded.ok()) return;
        result.decoded.pixmap = platform::toRgba(std::move(result.decoded.pixmap));
        platform::Pixmap& rgba = result.decoded.pixmap;
        if (rgba.empty()) return;
        ApplyLoadRules(rgba, result.flags, result.decoded.sourceAlpha);
        if ((result.flags & kCubeMap) == 0) {
            result.levels = FrameLevels(rgba.window(0, 0, rgba.width(), rgba.height()), result.flags);
        }
    });
    return results;
}

// A name that is already cached is replaced. The key is copied out before the record is moved, so
// the key is never read from a moved-from record.
void TTexture::AddPrefetched(std::vector<Prefetched> files) {
    for (Prefetched& file : files) {
        std::string name = file.file;
        prefetched().insert_or_assign(std::move(name), std::move(file));
    }
}

void TTexture::DropPrefetched() { prefetched().clear(); }

// An entry is handed out only once: it is moved out and erased, so a second call for the same file
// decodes it again. A prepared entry whose flags differ from flags is left in place, and the file
// is decoded afresh, unprepared.
TTexture::Prefetched TTexture::DecodeFile(const std::string& file, int flags) {
    auto& decoded = prefetched();
    const auto it = decoded.find(file);
    if (it == decoded.end() || (it->second.prepared && it->second.flags != flags)) {
        Prefetched read;
        read.file = file;
        read.decoded = platform::loadPixmap(file, kPrefetchAsRgba);
        return read;
    }
    Prefetched result = std::move(it->second);
    decoded.erase(it);
    return result;
}
