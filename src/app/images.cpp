/*
 * Defines one global per entry of the two image lists and loads each list as a group. Paths are
 * built under resDir, decoded together and stored in list order. The first group's decoding can be
 * started early on a background thread. loadFirstImages then waits and uses those pixels when the
 * folder matches, and otherwise discards them and loads from disk.
 */
#include "app/images.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/parallel.h"
#include "platform/paths.h"

#define BLORPTIDE_DEFINE_IMAGE(name, file, flags) platform::ImageRef name;
BLORPTIDE_IMAGES_FIRST(BLORPTIDE_DEFINE_IMAGE)
BLORPTIDE_IMAGES_SECOND(BLORPTIDE_DEFINE_IMAGE)
#undef BLORPTIDE_DEFINE_IMAGE

namespace {

struct ImageSlot {
    platform::ImageRef* image;
    const char* file;
    int flags;
};

std::vector<platform::ImageFile> imageGroupFiles(std::string_view resDir, const std::vector<ImageSlot>& slots) {
    std::vector<platform::ImageFile> files;
    // Paths keep slot order, because storeImageGroup pairs result i with slot i.
    for (const ImageSlot& slot : slots) files.push_back({platform::joinPath(resDir, slot.file), slot.flags});
    return files;
}

void storeImageGroup(const std::vector<ImageSlot>& slots, std::vector<platform::ImageRef> images) {
    // Moves each result into the global its slot points to, by index, so images needs at least one
    // entry per slot.
    for (std::size_t i = 0; i < slots.size(); ++i) *slots[i].image = std::move(images[i]);
}

// Loads a group in its order (the files are decoded together, which is quicker).
void loadGroup(std::string_view resDir, const std::vector<ImageSlot>& slots) {
    storeImageGroup(slots, platform::loadImages(imageGroupFiles(resDir, slots)));
}

#define BLORPTIDE_IMAGE_SLOT(name, file, flags) ImageSlot{&name, file, flags},

std::vector<ImageSlot> firstImageSlots() { return {BLORPTIDE_IMAGES_FIRST(BLORPTIDE_IMAGE_SLOT)}; }

std::vector<ImageSlot> secondImageSlots() { return {BLORPTIDE_IMAGES_SECOND(BLORPTIDE_IMAGE_SLOT)}; }

#undef BLORPTIDE_IMAGE_SLOT

// The first group's files being decoded ahead, on a thread of their own.
struct FirstImagesAhead {
    std::string resDir;
    platform::DecodedImages decoded;
    // Members are destroyed in reverse order, so the work ends before the decoded buffer it writes
    // into through a reference is destroyed.
    platform::BackgroundWork work;  // last, so that it ends before the rest goes
};

std::optional<FirstImagesAhead>& firstImagesAhead() {
    static std::optional<FirstImagesAhead> ahead;
    return ahead;
}

}  // namespace

void startDecodingFirstImages(std::string_view resDir) {
    auto& ahead = firstImagesAhead();
    // Resetting first ends any earlier pending work before new work is started. The optional lives
    // in static storage, so the address of decoded captured below stays valid.
    ahead.reset();
    ahead.emplace();
    ahead->resDir = resDir;
    // The paths are built on the calling thread, and the worker only decodes.
    ahead->work.start([files = imageGroupFiles(resDir, firstImageSlots()), &decoded = ahead->decoded]() mutable {
        decoded = platform::decodeImages(std::move(files));
    });
}

void loadFirstImages(std::string_view resDir) {
    auto& ahead = firstImagesAhead();
    // With no pending work or a different folder, the pending work is dropped and the group loads
    // synchronously. The reset after use makes a later call load from disk.
    if (ahead.has_value() && ahead->resDir == resDir) {
        ahead->work.wait();
        storeImageGroup(firstImageSlots(), platform::imagesFromDecoded(std::move(ahead->decoded)));
        ahead.reset();
        return;
    }
    ahead.reset();
    loadGroup(resDir, firstImageSlots());
}

void loadSecondImages(std::string_view resDir) { loadGroup(resDir, secondImageSlots()); }

#define BLORPTIDE_CLEAR_IMAGE(name, file, flags) name.reset();
// Empties each global through the same two lists, so the set of images cleared matches the set of
// images defined.
void clearImageGlobals() {
    BLORPTIDE_IMAGES_FIRST(BLORPTIDE_CLEAR_IMAGE)
    BLORPTIDE_IMAGES_SECOND(BLORPTIDE_CLEAR_IMAGE)
}
#undef BLORPTIDE_CLEAR_IMAGE
