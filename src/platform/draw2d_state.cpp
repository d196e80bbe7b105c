/*
 * Keeps the 2D drawing state in one constant-initialised global and the image load settings in a
 * function-local static. The setters clamp or filter their input before storing it. drawState and
 * imageLoadSettings hand out read-only references to the stored values. Only setLineWidth also
 * reaches GL at once: applyLineWidth flushes any batched quads first and does nothing without GL.
 * currentTransform turns the stored scale and rotation into the matrix that draw calls apply to
 * points given relative to where they are drawn.
 */
#include "platform/draw2d_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/draw2d_render.h"

namespace platform {
namespace {

// Constant-initialised, so the setters the 2D layer calls for every text and picture reach it
// without a first-use guard.
constinit DrawState drawStateNow;

ImageLoadSettings& loadSettings() {
    static ImageLoadSettings s;
    return s;
}

int clampColour(int value) { return std::clamp(value, 0, 255); }

}  // namespace

const DrawState& drawState() { return drawStateNow; }

void setColour(int red, int green, int blue) {
    DrawState& s = drawStateNow;
    s.red = clampColour(red);
    s.green = clampColour(green);
    s.blue = clampColour(blue);
}

void setAlpha(float alpha) {
    // NaN would reach GL as an undefined colour; treat it as invisible.
    drawStateNow.alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

// The halo's strength gets the same NaN and 0..1 handling as setAlpha, so a NaN strength means no
// halo.
void setTextHalo(float alpha, int grey) {
    drawStateNow.textHalo = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
    drawStateNow.textHaloGrey = std::clamp(grey, 0, 255);
}

void setLineSmoothing(bool on) { drawStateNow.lineSmoothing = on; }

// Values outside 1..5 are ignored, so 0 or 6 keep the previous mode; the cast relies on BlendMode
// being numbered 1 to 5.
void setBlend(int mode) {
    if (mode >= 1 && mode <= 5) drawStateNow.blend = static_cast<BlendMode>(mode);
}

// Goes through the int overload, so an out-of-range BlendMode value is ignored too.
void setBlend(BlendMode mode) { setBlend(static_cast<int>(mode)); }

void setScale(float scaleX, float scaleY) {
    drawStateNow.scaleX = scaleX;
    drawStateNow.scaleY = scaleY;
}

void setRotation(float degrees) { drawStateNow.rotation = degrees; }

void setLineWidth(float width) {
    drawStateNow.lineWidth = width;
    // The stored width is also what setUp2DState reapplies at each begin2D.
    render2d::applyLineWidth(width);
}

void setClearColour(int red, int green, int blue) {
    DrawState& s = drawStateNow;
    s.clearRed = clampColour(red);
    s.clearGreen = clampColour(green);
    s.clearBlue = clampColour(blue);
}

void setImageFont(std::shared_ptr<ImageFont> font) { drawStateNow.font = std::move(font); }

const std::shared_ptr<ImageFont>& imageFont() { return drawStateNow.font; }

const ImageLoadSettings& imageLoadSettings() { return loadSettings(); }

void setMaskColour(int red, int green, int blue) {
    ImageLoadSettings& s = loadSettings();
    s.maskRed = clampColour(red);
    s.maskGreen = clampColour(green);
    s.maskBlue = clampColour(blue);
}

// Any negative value, such as -1, restores the default of 3.
void setAutoImageFlags(int flags) { loadSettings().defaultFlags = flags < 0 ? 3 : flags; }

void setAutoMidHandle(bool enabled) { loadSettings().autoMidHandle = enabled; }

void resetDrawModule() {
    // Assigning a fresh DrawState also releases this module's share of the current image font.
    drawStateNow = DrawState{};
    loadSettings() = ImageLoadSettings{};
}

Transform2 currentTransform() {
    const DrawState& s = drawStateNow;
    Transform2 t;
    // With no rotation the trigonometry is skipped: scale (2, 3) gives ix 2 and jy 3, with iy and
    // jx left at 0.
    if (s.rotation == 0.0f) {
        t.ix = s.scaleX;
        t.jy = s.scaleY;
        return t;
    }
    // For 90 degrees, c is about 0 and sn is 1, so iy is −sy and jx is sx; a point (1, 0) then
    // lands at (x, y + sx), below the origin, which is clockwise on screen.
    const double radians = static_cast<double>(s.rotation) * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(radians));
    const auto sn = static_cast<float>(std::sin(radians));
    t.ix = c * s.scaleX;
    t.iy = -sn * s.scaleY;
    t.jx = sn * s.scaleX;
    t.jy = c * s.scaleY;
    return t;
}

}  // namespace platform
