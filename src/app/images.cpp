#include "app/images.h"

#include "platform/paths.h"

#define BLORPTIDE_DEFINE_IMAGE(name, file, flags) platform::ImageRef name;
BLORPTIDE_IMAGES_FIRST(BLORPTIDE_DEFINE_IMAGE)
BLORPTIDE_IMAGES_SECOND(BLORPTIDE_DEFINE_IMAGE)
#undef BLORPTIDE_DEFINE_IMAGE

#define BLORPTIDE_LOAD_IMAGE(name, file, flags) name = platform::loadImage(platform::joinPath(resDir, file), flags);

void loadFirstImages(std::string_view resDir) { BLORPTIDE_IMAGES_FIRST(BLORPTIDE_LOAD_IMAGE) }

void loadSecondImages(std::string_view resDir) { BLORPTIDE_IMAGES_SECOND(BLORPTIDE_LOAD_IMAGE) }

#undef BLORPTIDE_LOAD_IMAGE

#define BLORPTIDE_CLEAR_IMAGE(name, file, flags) name.reset();
void clearImageGlobals() {
    BLORPTIDE_IMAGES_FIRST(BLORPTIDE_CLEAR_IMAGE)
    BLORPTIDE_IMAGES_SECOND(BLORPTIDE_CLEAR_IMAGE)
}
#undef BLORPTIDE_CLEAR_IMAGE
