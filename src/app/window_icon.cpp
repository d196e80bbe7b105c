/*
 * Builds the window icon as a ring image computed pixel by pixel and hands it to the platform
 * layer. windowIconPixels fills an RGBA buffer from each pixel's distance to the ring, and
 * setGameWindowIcon passes that buffer on with the fixed size.
 */
#include "app/window_icon.h"

#include <algorithm>
#include <cmath>

#include "platform/window.h"

std::vector<std::uint8_t> windowIconPixels() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWindowIconSize * kWindowIconSize * 4), 0);
    // With size 32 the centre is 15.5, so the ring is symmetric about pixel centres; the ring
    // radius is 10.88.
    const float centre = (kWindowIconSize - 1) / 2.0f;
    const float ringRadius = kWindowIconSize * 0.34f;
    for (int y = 0; y < kWindowIconSize; ++y) {
        for (int x = 0; x < kWindowIconSize; ++x) {
            const float distance = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
            // A bright line fading into a cyan glow on both sides of it.
            const float glow = std::clamp(1.0f - std::abs(distance - ringRadius) / 5.0f, 0.0f, 1.0f);
            // The core fades out 1.5 from the ring and the glow fades out 5 from it; at distance
            // 12.88 (2 out) glow is 0.6 and core 0, giving bytes (0, 137, 153, 153) after
            // truncation.
            const float core = std::clamp(1.0f - std::abs(distance - ringRadius) / 1.5f, 0.0f, 1.0f);
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kWindowIconSize + x) * 4)];
            p[0] = static_cast<std::uint8_t>(255.0f * core);
            p[1] = static_cast<std::uint8_t>(255.0f * std::max(core, glow * 0.9f));
            p[2] = static_cast<std::uint8_t>(255.0f * glow);
            p[3] = static_cast<std::uint8_t>(255.0f * glow);
        }
    }
    return rgba;
}

void setGameWindowIcon() { platform::setWindowIcon(windowIconPixels(), kWindowIconSize, kWindowIconSize); }
