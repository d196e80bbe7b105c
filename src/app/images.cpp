#include "app/images.h"

#include <vector>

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

// Loads a group in its order (the files are decoded together, which is quicker).
void loadGroup(std::string_view resDir, const std::vector<ImageSlot>& slots) {
    std::vector<platform::ImageFile> files;
    for (const ImageSlot& slot : slots) files.push_back({platform::joinPath(resDir, slot.file), slot.flags});
    std::vector<platform::ImageRef> images = platform::loadImages(files);
    for (std::size_t i = 0; i < slots.size(); ++i) *slots[i].image = std::move(images[i]);
}

}  // namespace

#define BLORPTIDE_IMAGE_SLOT(name, file, flags) ImageSlot{&name, file, flags},

void loadFirstImages(std::string_view resDir) { loadGroup(resDir, {BLORPTIDE_IMAGES_FIRST(BLORPTIDE_IMAGE_SLOT)}); }

void loadSecondImages(std::string_view resDir) { loadGroup(resDir, {BLORPTIDE_IMAGES_SECOND(BLORPTIDE_IMAGE_SLOT)}); }

#undef BLORPTIDE_IMAGE_SLOT

#define BLORPTIDE_CLEAR_IMAGE(name, file, flags) name.reset();
void clearImageGlobals() {
    BLORPTIDE_IMAGES_FIRST(BLORPTIDE_CLEAR_IMAGE)
    BLORPTIDE_IMAGES_SECOND(BLORPTIDE_CLEAR_IMAGE)
}
#undef BLORPTIDE_CLEAR_IMAGE
