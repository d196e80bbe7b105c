/*
 * Composes an 800 x 600 mock menu screen from pictures keyed by path, painting them back to front
 * onto a dark background through drawPicture, which centres, scales, mirrors, masks and blends
 * each one. A path missing from the map is skipped, so the screen shows whatever subset is
 * present. Order matters: the sky goes first, then frame, header, labelled buttons and ornaments,
 * and a translucent overlay last over everything.
 */
#include "mockup.h"

#include <algorithm>
#include <cmath>

#include "image_assets.h"

namespace assetgen {
namespace {

// Draws a picture centred at (cx, cy) with scale (sx, sy) (negative mirrors) with its
// coverage as alpha; black pixels are skipped as the mask colour.
void drawPicture(Image& dst, const Image& src, float cx, float cy, float sx, float sy, float alpha, bool additive) {
    // Footprint in destination pixels; the sign of a scale only chooses mirroring, so -0.41 and
    // 0.41 cover the same area.
    float w = src.width() * std::fabs(sx), h = src.height() * std::fabs(sy);
    int x0 = static_cast<int>(cx - w / 2), y0 = static_cast<int>(cy - h / 2);
    // Rows and columns are clipped to the destination, so pictures hanging off an edge are cut
    // rather than wrapped.
    for (int y = std::max(0, y0); y < std::min(dst.height(), static_cast<int>(y0 + h)); ++y) {
        for (int x = std::max(0, x0); x < std::min(dst.width(), static_cast<int>(x0 + w)); ++x) {
            // Samples at pixel centres, giving u and v in [0, 1); with w = 100 the first column
            // reads u = 0.005.
            float u = (x + 0.5f - x0) / w, v = (y + 0.5f - y0) / h;
            if (sx < 0) u = 1 - u;
            if (sy < 0) v = 1 - v;
            // The clamp keeps rounding at the far edge from indexing one past the last source
            // texel.
            int sx0 = std::clamp(static_cast<int>(u * src.width()), 0, src.width() - 1);
            int sy0 = std::clamp(static_cast<int>(v * src.height()), 0, src.height() - 1);
            const Rgba& p = src.at(sx0, sy0);
            if (p.r < 0.5f / 255 && p.g < 0.5f / 255 && p.b < 0.5f / 255) continue;
            float a = std::clamp(p.a, 0.0f, 1.0f) * alpha;
            Rgba& d = dst.at(x, y);
            // Additive drawing keeps all of the destination; otherwise the destination fades by
            // the sampled coverage.
            float keep = additive ? 1.0f : 1 - a;
            // Each channel is capped at 1 and the result is always opaque.
            d = {std::min(1.0f, d.r * keep + p.r * alpha), std::min(1.0f, d.g * keep + p.g * alpha), std::min(1.0f, d.b * keep + p.b * alpha), 1};
        }
    }
}

}  // namespace

Image menuMockup(const std::map<std::string, Image>& images) {
    Image screen(800, 600, rgb(0.01f, 0.01f, 0.04f));
    auto pic = [&](const std::string& path) -> const Image* {
        auto it = images.find(path);
        return it == images.end() ? nullptr : &it->second;
    };
    auto draw = [&](const std::string& path, float x, float y, float sx, float sy, float alpha = 1, bool additive = false) {
        if (const Image* p = pic(path)) drawPicture(screen, *p, x, y, sx, sy, alpha, additive);
    };
    // The sky is stretched to fill the screen exactly: a 400 x 300 sky gets scales 2 and 2, then
    // is added at 0.8 over the dark background.
    if (const Image* sky = pic("images/sky7.png")) drawPicture(screen, *sky, 400, 300, 800.0f / sky->width(), 600.0f / sky->height(), 0.8f, true);
    draw("images/containersides2.png", 400, 320, 0.41f, 4.95f);
    draw("images/containertop2.png", 400, 160, 0.41f, 0.7f);
    // Negative scales flip the top piece both ways so it also serves as the bottom cap.
    draw("images/containertop2.png", 400, 480, -0.41f, -0.7f);
    draw("images/menuheader.png", 400, 110, 0.7f, 0.6f);
    draw("images/inversemenuheader.png", 400, 110, 0.7f, 0.6f, 1, true);
    drawText(screen, displayFontFile(), "OPTIONS", 400, 110, 24, rgb(0, 0, 0, 1), 0);
    const char* labels[] = {"Graphics", "Audio", "Controls", "Profile", "Back"};
    for (int i = 0; i < 5; ++i) {
        // Rows fall at y 220, 270, 320, 370 and 420.
        float y = 220.0f + 50 * i;
        draw("images/buttonhighlight.png", 400, y, 0.45f, 0.5f);
        // Only the second row gets the button face, at 0.7 alpha, setting it apart from the
        // others.
        if (i == 1) draw("images/menubutton.png", 400, y, 0.45f, 0.5f, 0.7f);
        drawText(screen, displayFontFile(), labels[i], 400, y, 20, palette::white, 1.5f);
    }
    // Both arrows sit at y 270, level with that second row.
    draw("images/leftarrowbutton.png", 250, 270, 0.45f, 0.5f);
    draw("images/rightarrowhighlight.png", 550, 270, 0.47f, 0.52f);
    draw("images/medal.png", 720, 520, 0.3f, 0.3f);
    draw("images/chalstar.png", 80, 520, 0.6f, 0.6f);
    draw("images/bonus.png", 400, 560, 0.2f, 0.2f, 0.7f);
    draw("images/screenoverlay.png", 400, 300, 1, 1, 0.6f);
    return screen;
}

}  // namespace assetgen
