#pragma once
// Floating-point RGBA image and the drawing operations the generator uses: shapes given by
// signed distance functions drawn as glowing neon lines, soft fills, gradients, blur, text.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

inline Rgba rgb(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
Rgba hsv(float hueDegrees, float saturation, float value);
Rgba mix(Rgba a, Rgba b, float t);
Rgba scaled(Rgba c, float k);

// Signed distance (pixels) from a point to a shape: negative inside.
using Sdf = std::function<float(float x, float y)>;

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});
    int width() const { return w_; }
    int height() const { return h_; }
    Rgba& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const Rgba& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    // Light added to the pixel: colour times intensity; alpha gains the intensity.
    void addLight(int x, int y, Rgba c, float intensity);
    // Paint over the pixel with coverage t.
    void paint(int x, int y, Rgba c, float t);
    // Sub-image copy (for atlases and contact sheets).
    void blit(const Image& src, int dx, int dy);
    Image resized(int width, int height) const;  // box/bilinear resample

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

// Neon drawing of an SDF: a bright core line of the given width (white-hot in its middle), a
// soft glow around it, and an optional fill of the inside. Only pixels in the box are visited.
struct NeonStyle {
    Rgba colour = rgb(0.2f, 0.8f, 1);
    float lineWidth = 3;
    float glow = 8;          // glow falloff distance in pixels
    float glowStrength = 0.8f;
    float fill = 0;          // fill intensity inside (0 = hollow)
    Rgba fillColour = rgb(0, 0, 0, 0);  // used when fill > 0 (defaults to colour)
    float hotCore = 0.5f;    // how much the line centre whitens
};
void drawNeon(Image& img, const Sdf& sdf, const NeonStyle& style, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1);
// Paints the inside of an SDF with a colour (anti-aliased), e.g. for solid plates.
void fillShape(Image& img, const Sdf& sdf, Rgba colour, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1);

// Signed distance functions (pixel units).
Sdf sdCircle(float cx, float cy, float r);
Sdf sdRing(float cx, float cy, float r);  // distance to the circle line (0 on the line, never negative)
Sdf sdBox(float cx, float cy, float hw, float hh, float round = 0);
Sdf sdSegment(float ax, float ay, float bx, float by);  // unsigned
Sdf sdPolygon(std::vector<std::pair<float, float>> points);  // signed, any simple polygon
Sdf sdStar(float cx, float cy, float outer, float inner, int points, float rotationDeg = -90);
Sdf sdUnion(Sdf a, Sdf b);
Sdf sdOutline(Sdf a);  // |d|: turns a filled shape into its outline

void gaussianBlur(Image& img, float radius);
void addNoise(Image& img, std::uint32_t seed, float amount);

// Fades a picture to nothing towards its border, for pictures the game draws as a shape of
// their own (sprites, plates, icons, glows): light and coverage within `clear` pixels of the
// border are removed and rise smoothly to full over the next `ramp` pixels, so a glow that
// reaches the border ends softly instead of showing the picture's square. With `round` the
// border is the circle inscribed in the picture, for round glows drawn many times over.
enum class EdgeFade { Square, Round };
void fadeEdges(Image& img, float clear, float ramp, EdgeFade shape = EdgeFade::Square);

// Text drawn with a font file: coverage mask of the string, then drawn as a neon fill.
struct TextMask {
    int width = 0, height = 0;
    std::vector<float> coverage;
};
TextMask renderText(const std::string& fontFile, const std::string& text, int pixelSize);
// Draws text centred at (cx, cy), scaled to fit maxWidth when it is wider.
void drawText(Image& img, const std::string& fontFile, const std::string& text, float cx, float cy, int pixelSize,
              Rgba colour, float glow, float maxWidth = 0);

// Converts to 8-bit RGBA. With maskBlack the colour is stored apart from its coverage (alpha),
// and pixels without colour or coverage become fully transparent black, the 2D drawing
// layer's mask colour.
std::vector<std::uint8_t> toRgba8(const Image& img, bool maskBlack);

}  // namespace assetgen
