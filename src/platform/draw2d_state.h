#pragma once
// The 2D drawing state: colour, alpha, blend mode, scale, rotation, line width, clear colour,
// the current image font, and the settings that apply to images as they are loaded (mask
// colour, default flags, automatic mid handle).
//
// The state belongs to the 2D layer, not to OpenGL: it is kept here, applied to GL by every
// draw call, and survives begin2DState/end2DState and reopening the graphics.
//
// Coordinates are window pixels, x to the right and y down. Scale and rotation apply to
// everything drawn around the point it is drawn at: a point (lx, ly) of a picture or text,
// relative to that point, lands at
//     (x + lx·sx·cos r − ly·sy·sin r,  y + lx·sx·sin r + ly·sy·cos r),
// so a positive rotation turns clockwise on the screen.
#include <memory>

namespace platform {

class ImageFont;

enum class BlendMode {
    Solid = 1,  // opaque, alpha ignored
    Mask = 2,   // opaque where alpha is at least one half, nothing elsewhere
    Alpha = 3,  // alpha blending
    Light = 4,  // additive: colour × alpha added to the screen
    Shade = 5,  // multiplies the screen by the colour
};

struct DrawState {
    int red = 255, green = 255, blue = 255;  // 0..255
    float alpha = 1.0f;                      // 0..1
    BlendMode blend = BlendMode::Alpha;
    float scaleX = 1.0f, scaleY = 1.0f;
    float rotation = 0.0f;  // degrees
    float lineWidth = 1.0f;
    int clearRed = 0, clearGreen = 0, clearBlue = 0;
    std::shared_ptr<ImageFont> font;
    float textHalo = 0.0f;  // 0..1: alpha of the halo under text (times alpha); 0 none
    int textHaloGrey = 0;   // 0..255: the halo's grey level (0, black, unless set)
    bool lineSmoothing = false;  // lines drawn with GL's line smoothing at its nicest quality
};

// Read-only view of the current state.
const DrawState& drawState();

// Colours are clamped to 0..255 and alpha to 0..1 (a fade value above 1 draws opaque).
void setColour(int red, int green, int blue);
void setAlpha(float alpha);
// 1 solid, 2 mask, 3 alpha, 4 light, 5 shade; any other value leaves the mode unchanged.
void setBlend(int mode);
void setBlend(BlendMode mode);
void setScale(float scaleX, float scaleY);
void setRotation(float degrees);
// Also sets the OpenGL line width at once when GL drawing is available, because the raw-GL
// glow lines of the 3D pass read it from there.
void setLineWidth(float width);
void setClearColour(int red, int green, int blue);
void setImageFont(std::shared_ptr<ImageFont> font);
// The halo's strength, clamped to 0..1 like alpha, and its grey level, clamped to 0..255: black
// unless given. See drawText (draw2d_font.h).
void setTextHalo(float alpha, int grey = 0);
// While on, drawLine smooths its lines' edges (their coverage goes into alpha, so it shows under
// the alpha and light blend modes), asking GL for its nicest smoothing; GL's own smoothing
// state is put back after each line, so nothing else drawn changes.
void setLineSmoothing(bool on);
const std::shared_ptr<ImageFont>& imageFont();

// Settings for images loaded from now on.
struct ImageLoadSettings {
    int maskRed = 0, maskGreen = 0, maskBlue = 0;
    int defaultFlags = 3;  // masked and filtered; used where a loader is given flags -1
    bool autoMidHandle = false;
};
const ImageLoadSettings& imageLoadSettings();
void setMaskColour(int red, int green, int blue);
void setAutoImageFlags(int flags);
void setAutoMidHandle(bool enabled);

// Puts every setting above back to its start value (tests, and a fresh start).
void resetDrawModule();

// Where a point (lx, ly) given relative to (x, y) lands under the current scale and rotation.
struct Point2 {
    float x = 0, y = 0;
};
struct Transform2 {
    float ix = 1, iy = 0, jx = 0, jy = 1;  // x' = x + ix·lx + iy·ly, y' = y + jx·lx + jy·ly
    Point2 apply(float x, float y, float lx, float ly) const {
        return {x + ix * lx + iy * ly, y + jx * lx + jy * ly};
    }
};
Transform2 currentTransform();

}  // namespace platform
