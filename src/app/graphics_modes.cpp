/*
 * Keeps the global list of offered window sizes. listGraphicsModes filters the platform's display
 * modes, drops repeated sizes and appends records made by Create. Create and getDepth each set the
 * label from depth2.
 */
#include "app/graphics_modes.h"

#include "platform/graphics_modes.h"
#include "platform/log.h"

std::vector<std::shared_ptr<graphicsMode>> graphicsModes;

std::shared_ptr<graphicsMode> graphicsMode::Create(int width, int height, int depth2) {
    auto mode = std::make_shared<graphicsMode>();
    mode->width = width;
    mode->height = height;
    mode->depth2 = depth2;
    // getDepth relabels only for 0 and 1. For 16 or 32 it returns the label set here.
    if (depth2 == 0) {
        mode->depth = "Windowed";
    } else if (depth2 == 32 || depth2 == 16) {
        mode->depth = "Full Screen";
    }
    return mode;
}

std::string graphicsMode::getDepth() {
    if (depth2 == 0) {
        depth = "Windowed";
    } else if (depth2 == 1) {
        depth = "Full Screen";
    }
    return depth;
}

namespace {

std::string joined(std::initializer_list<int> values) {
    std::string text;
    for (int v : values) {
        // A colon goes between values with none leading, so {3, 1024, 768} gives "3:1024:768".
        if (!text.empty()) text += ':';
        text += std::to_string(v);
    }
    return text;
}

}  // namespace

void listGraphicsModes() {
    const std::vector<platform::DisplayMode> modes = platform::listDisplayModes();
    int count = 0;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const platform::DisplayMode& m = modes[i];
        // Every mode is printed with its index before the filter runs.
        platform::printLine(joined({static_cast<int>(i), m.width, m.height, m.depth, m.rate}));
        if (m.width < 800 || m.height < 600 || m.depth <= 16) continue;
        bool duplicate = false;
        // The check runs against the whole global list, including sizes added by earlier calls,
        // and compares only width and height. So only the first mode of each size is kept,
        // whatever its rate or depth.
        for (const auto& known : graphicsModes) {
            if (known->width == m.width && known->height == m.height) {
                platform::printLine("found duplicate mode:" + joined({m.width, m.height}));
                duplicate = true;
            }
        }
        if (!duplicate) {
            graphicsModes.push_back(graphicsMode::Create(m.width, m.height, m.depth));
            ++count;
        }
    }
    platform::printLine("");
    // count covers only this call's additions, while the loop below prints the whole list.
    platform::printLine("graphics modes found: " + std::to_string(count));
    for (const auto& mode : graphicsModes) {
        platform::printLine(joined({mode->width, mode->height, mode->depth2}));
    }
}
