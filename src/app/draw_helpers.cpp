/*
 * Places text around a point by half its measured size times the current 2D scale, and sets the 2D
 * state back to its defaults.
 */
#include "app/draw_helpers.h"

#include "platform/draw2d_font.h"
#include "platform/draw2d_state.h"

void drawText(std::string_view text, float x, float y, int centred) {
    const platform::DrawState& state = platform::drawState();
    const float sx = state.scaleX;
    const float sy = state.scaleY;
    // Example: text 101 pixels wide at scale 2 halves to 50 and starts at x − 100.
    const float left = x - static_cast<float>(platform::textWidth(text) / 2) * sx;
    const float top = centred == 1 ? y - static_cast<float>(platform::textHeight() / 2) * sy : y;
    platform::drawText(text, left, top);
}

void drawTextRight(std::string_view text, float x, float y) {
    const float sx = platform::drawState().scaleX;
    platform::drawText(text, x - static_cast<float>(platform::textWidth(text)) * sx, y);
}

void resetDrawState() {
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setAlpha(1.0f);
    platform::setScale(1.0f, 1.0f);
    platform::setRotation(0.0f);
    platform::setColour(255, 255, 255);
}
