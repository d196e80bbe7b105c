/*
 * Forwards the display-mode query to the active video backend.
 */
#include "platform/graphics_modes.h"

#include "platform/video_backend.h"

namespace platform {

std::vector<DisplayMode> listDisplayModes() { return videoBackend().displayModes(); }

}  // namespace platform
