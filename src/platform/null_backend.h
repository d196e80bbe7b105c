#pragma once
// Inside the platform layer: the backend without a display (see platform/backend.h).
#include <memory>

#include "platform/video_backend.h"

namespace platform {

std::unique_ptr<VideoBackend> makeNullBackend();

}  // namespace platform
