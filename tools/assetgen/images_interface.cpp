// Pictures of the 2D interface: panels, buttons, headers, arrows, pop-up captions, control
// icons and sprites. Black is the mask colour: everything not drawn stays pure black.
#include <cmath>

#include "image_assets.h"

namespace assetgen {
namespace {

using palette::cyan;
using palette::magenta;

constexpr float kImagesInterfacePi = 3.14159265f;

// A plate: a neon-filled rounded box.
Image brightPlate(int w, int h, Rgba colour, float round) {
    Image img(w, h);
    float hw = w / 2.0f - 10, hh = h / 2.0f - 10;
    drawNeon(img, sdBox(w / 2.0f, h / 2.0f, hw, hh, round),
             {.colour = colour, .lineWidth = 4, .glow = 5, .glowStrength = 0.7f, .fill = 0.55f, .hotCore = 0.8f});
    fadeEdges(img, 2, 6);
    return img;
}

// The button plates. The panels draw the plain one under every button, with black labels, and
// the highlight over the chosen one at the pulse's strength, while its label pulses from black
// to white: both are solid, the plain one light and the highlight near black, so the label
// stands out from whatever mix of the two lies under it except briefly where its grey passes
// the plate's.
Image buttonPlate(int w, int h, bool highlight, float round) {
    Image img(w, h);
    const float hw = w / 2.0f - 10, hh = h / 2.0f - 10;
    const Sdf body = sdBox(w / 2.0f, h / 2.0f, hw, hh, round);
    if (highlight) {
        fillShape(img, body, mix(palette::panel, magenta, 0.12f));
        drawNeon(img, body, {.colour = magenta, .lineWidth = 4, .glow = 3, .glowStrength = 0.6f});
    } else {
        fillShape(img, body, mix(cyan, palette::white, 0.55f));
        drawNeon(img, body, {.colour = cyan, .lineWidth = 4, .glow = 4, .glowStrength = 0.7f, .hotCore = 0.8f});
    }
    fadeEdges(img, 2, 6);
    return img;
}

std::vector<std::pair<float, float>> arrowPoints(float cx, float cy, float size, float angleDeg) {
    // A chunky arrow pointing right before rotation.
    std::vector<std::pair<float, float>> p = {{-0.55f, -0.22f}, {0.05f, -0.22f}, {0.05f, -0.5f}, {0.6f, 0.0f},
                                              {0.05f, 0.5f},    {0.05f, 0.22f},  {-0.55f, 0.22f}};
    float a = angleDeg * kImagesInterfacePi / 180, c = std::cos(a), s = std::sin(a);
    for (auto& [x, y] : p) {
        float rx = x * c - y * s, ry = x * s + y * c;
        x = cx + rx * size;
        y = cy + ry * size;
    }
    return p;
}

// An arrow button; the highlight, drawn over the chosen row's arrows at the pulse's strength,
// is the chosen button plate's near-black disc with its magenta rim and a white arrow, so the
// arrow stays light on dark through the whole pulse.
Image arrowButton(float angleDeg, bool highlight) {
    Image img(128, 128);
    const Rgba rim = highlight ? magenta : cyan;
    fillShape(img, sdCircle(64, 64, 49), highlight ? mix(palette::panel, magenta, 0.12f) : palette::panel);
    drawNeon(img, sdCircle(64, 64, 50), {.colour = rim, .lineWidth = 3, .glow = 6});
    drawNeon(img, sdPolygon(arrowPoints(64, 64, 62, angleDeg)),
             {.colour = highlight ? palette::white : cyan, .lineWidth = 3, .glow = 4, .fill = highlight ? 1.0f : 0.6f});
    fadeEdges(img, 2, 6, EdgeFade::Round);
    return img;
}

Image caption(const std::string& text, int w, int h, Rgba colour, int pixelSize) {
    Image img(w, h);
    drawText(img, displayFontFile(), text, w / 2.0f, h / 2.0f, pixelSize, colour, pixelSize * 0.12f, w * 0.92f);
    return img;
}

// A medal on its ribbon, drawn at 0.48 of the picture's size about its centre: the score
// boards set it at 0.08 with its count starting 10 pixels right of its centre and the row's
// name ending just above it, and the medal pop-up sets it at about 0.3 centred 50 pixels below the
// middle of its "get!", pulsing up to 0.32.
Image medal(Rgba metal, Rgba ribbon) {
    constexpr float k = 0.48f;
    const auto at = [k](float x, float y) { return std::pair<float, float>{256 + (x - 256) * k, 256 + (y - 256) * k}; };
    const auto band = [&](std::initializer_list<std::pair<float, float>> corners) {
        std::vector<std::pair<float, float>> p;
        for (const auto& [x, y] : corners) p.push_back(at(x, y));
        return sdPolygon(p);
    };
    Image img(512, 512);
    fillShape(img, band({{180, 20}, {250, 20}, {290, 230}, {220, 230}}), scaled(ribbon, 0.8f));
    fillShape(img, band({{332, 20}, {262, 20}, {222, 230}, {292, 230}}), ribbon);
    const auto [cx, cy] = at(256, 330);
    drawNeon(img, sdCircle(cx, cy, 150 * k), {.colour = metal, .lineWidth = 8 * k, .glow = 12 * k, .fill = 0.45f, .hotCore = 0.7f});
    drawNeon(img, sdStar(cx, cy, 95 * k, 40 * k, 5), {.colour = palette::white, .lineWidth = 4 * k, .glow = 8 * k, .fill = 0.8f});
    return img;
}

Image padButton(const std::string& label, Rgba colour, bool round) {
    Image img(128, 128);
    Sdf body = round ? sdCircle(64, 64, 52) : sdBox(64, 64, 52, 32, 16);
    fillShape(img, body, scaled(colour, 0.25f));
    drawNeon(img, body, {.colour = colour, .lineWidth = 4, .glow = 5});
    drawText(img, displayFontFile(), label, 64, 66, round ? 64 : 46, palette::white, 3, 96);
    fadeEdges(img, 2, 6);
    return img;
}

Image stick(Rgba colour, const std::string& label) {
    Image img(128, 128);
    drawNeon(img, sdCircle(64, 64, 54), {.colour = colour, .lineWidth = 3, .glow = 5});
    fillShape(img, sdCircle(64, 64, 36), scaled(colour, 0.3f));
    drawNeon(img, sdCircle(64, 64, 36), {.colour = colour, .lineWidth = 3, .glow = 4});
    for (int i = 0; i < 4; ++i) {
        float a = i * kImagesInterfacePi / 2;
        float x = 64 + 46 * std::cos(a), y = 64 + 46 * std::sin(a);
        drawNeon(img, sdPolygon(arrowPoints(x, y, 14, i * 90.0f)), {.colour = palette::white, .lineWidth = 1.5f, .glow = 3, .fill = 1});
    }
    drawText(img, displayFontFile(), label, 64, 66, 36, palette::white, 2);
    fadeEdges(img, 2, 6, EdgeFade::Round);
    return img;
}

// The mouse, drawn at 256 x 320 and shrunk to 128 x 160: the title sets it at scale 0.22 in the
// gap of ten blanks between "click" and "to start" (small font at 0.6), about 26 pixels wide.
Image mouse(int highlight) {  // -1 none, 0 left, 1 right, 2 body without buttons
    Image img(256, 320);
    Sdf body = sdBox(128, 160, 96, 134, 90);
    fillShape(img, body, palette::panel);
    drawNeon(img, body, {.colour = cyan, .lineWidth = 4, .glow = 8});
    if (highlight != 2) {
        drawNeon(img, sdSegment(128, 30, 128, 150), {.colour = cyan, .lineWidth = 3, .glow = 5});
        drawNeon(img, sdSegment(36, 150, 220, 150), {.colour = cyan, .lineWidth = 3, .glow = 5});
    }
    if (highlight == 0 || highlight == 1) {
        float x = highlight == 0 ? 80 : 176;
        fillShape(img, sdBox(x, 95, 40, 50, 20), scaled(magenta, 0.9f));
        drawNeon(img, sdBox(x, 95, 40, 50, 20), {.colour = magenta, .lineWidth = 3, .glow = 10, .fill = 0.6f});
    }
    Image small = img.resized(128, 160);
    fadeEdges(small, 2, 4);
    return small;
}

Image imagesInterfaceBiscuit(int kind) {
    Image img(128, 128);
    const Rgba colours[] = {rgb(0.9f, 0.55f, 0.2f), rgb(0.55f, 0.3f, 0.15f), rgb(0.45f, 0.25f, 0.12f),
                            rgb(1.0f, 0.45f, 0.75f), rgb(1.0f, 0.85f, 0.4f), rgb(1.0f, 0.3f, 0.3f)};
    Rgba c = colours[kind];
    switch (kind) {
        case 0:  // fig roll: a log with a filling swirl
            drawNeon(img, sdBox(64, 64, 52, 28, 20), {.colour = c, .lineWidth = 3, .glow = 5, .fill = 0.4f});
            drawNeon(img, sdRing(64, 64, 14), {.colour = palette::magenta, .lineWidth = 4, .glow = 4});
            break;
        case 1:  // chocolate digestive: a round biscuit half dark
            drawNeon(img, sdCircle(64, 64, 50), {.colour = rgb(0.9f, 0.6f, 0.3f), .lineWidth = 3, .glow = 5, .fill = 0.35f});
            drawNeon(img, sdCircle(64, 64, 38), {.colour = c, .lineWidth = 2, .glow = 3, .fill = 0.6f});
            break;
        case 2:  // bourbon: an oblong with dots
            drawNeon(img, sdBox(64, 64, 54, 26, 6), {.colour = c, .lineWidth = 3, .glow = 5, .fill = 0.5f});
            for (int i = 0; i < 5; ++i) fillShape(img, sdCircle(28.0f + i * 18, 64, 4), palette::amber);
            break;
        case 3:  // pink wafer: stripes
            drawNeon(img, sdBox(64, 64, 52, 32, 4), {.colour = c, .lineWidth = 3, .glow = 5, .fill = 0.3f});
            for (int i = 0; i < 3; ++i) drawNeon(img, sdSegment(16, 48.0f + i * 16, 112, 48.0f + i * 16), {.colour = palette::white, .lineWidth = 2, .glow = 2});
            break;
        case 4:  // custard cream: rectangle with a scroll
            drawNeon(img, sdBox(64, 64, 52, 36, 8), {.colour = c, .lineWidth = 3, .glow = 5, .fill = 0.35f});
            drawNeon(img, sdStar(64, 64, 22, 10, 6), {.colour = palette::white, .lineWidth = 2, .glow = 3});
            break;
        default:  // jam ring: ring with a red heart of jam
            drawNeon(img, sdCircle(64, 64, 50), {.colour = rgb(1, 0.8f, 0.5f), .lineWidth = 3, .glow = 5, .fill = 0.3f});
            drawNeon(img, sdCircle(64, 64, 20), {.colour = c, .lineWidth = 3, .glow = 6, .fill = 0.9f});
            break;
    }
    fadeEdges(img, 2, 6);
    return img;
}

Image screenOverlay() {
    Image img(800, 600);
    // Faint blue scanlines, a vignette towards the edges and neon corner brackets.
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            float dx = (x - 400) / 400.0f, dy = (y - 300) / 300.0f;
            float v = std::pow(std::min(1.0f, std::sqrt(dx * dx + dy * dy) / 1.35f), 3.0f);
            float scan = (y % 3 == 0) ? 0.05f : 0.0f;
            img.addLight(x, y, rgb(0.05f, 0.12f, 0.35f), v * 0.6f + scan);
        }
    }
    // The brackets hug the window's corners, 10 pixels in, with a short glow: the intro and end
    // screens write their blinking header from (40, 20) and end "Click to continue" at x 780
    // just above y 585, so brackets further in would run under both.
    NeonStyle s{.colour = cyan, .lineWidth = 3, .glow = 5, .glowStrength = 0.6f};
    const float m = 10, l = 90;
    for (int cx = 0; cx < 2; ++cx) {
        for (int cy = 0; cy < 2; ++cy) {
            float x = cx ? 800 - m : m, y = cy ? 600 - m : m;
            float sx = cx ? -1.0f : 1.0f, sy = cy ? -1.0f : 1.0f;
            drawNeon(img, sdSegment(x, y, x + sx * l, y), s);
            drawNeon(img, sdSegment(x, y, x, y + sy * l), s);
        }
    }
    return img;
}

Image imagesInterfaceRing(int size, Rgba colour, float thickness) {
    Image img(size, size);
    float c = size / 2.0f;
    drawNeon(img, sdRing(c, c, size * 0.36f), {.colour = colour, .lineWidth = thickness, .glow = size * 0.06f, .glowStrength = 0.9f});
    // The warp points add it five times over at growing sizes: its glow ends in a circle well
    // inside the picture, so no square shows where the copies overlap.
    fadeEdges(img, 2, size * 0.06f, EdgeFade::Round);
    return img;
}

Image imagesInterfaceBlob() {
    Image img(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32) / 31.0f;
            float v = std::max(0.0f, 1 - d);
            img.addLight(x, y, palette::white, v * v * 1.1f);
        }
    }
    return img;
}

Image bullet() {
    Image img(64, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            float dx = (x + 0.5f - 32) / 30.0f, dy = (y + 0.5f - 16) / 13.0f;
            float d = std::sqrt(dx * dx + dy * dy);
            float core = std::max(0.0f, 1 - d);
            img.addLight(x, y, palette::white, std::pow(core, 1.5f) * 1.3f);
        }
    }
    return img;
}

Image imagesInterfaceNote() {
    Image img(256, 256, rgb(0.02f, 0.0f, 0.06f));
    for (int i = 0; i < 5; ++i) drawNeon(img, sdSegment(0, 60.0f + i * 34, 256, 60.0f + i * 34), {.colour = palette::violet, .lineWidth = 2, .glow = 4, .glowStrength = 0.4f});
    drawNeon(img, sdCircle(100, 190, 26), {.colour = magenta, .lineWidth = 4, .glow = 8, .fill = 0.9f});
    drawNeon(img, sdSegment(124, 190, 124, 50), {.colour = magenta, .lineWidth = 6, .glow = 8});
    drawNeon(img, sdPolygon({{124, 50}, {180, 80}, {180, 110}, {124, 84}}), {.colour = magenta, .lineWidth = 3, .glow = 6, .fill = 0.9f});
    return img;
}

Image shipHeader() {
    // The player's ship seen from above, nose left, with its engines lit, small and centred:
    // the HUD draws the icon by its middle 17 pixels from the left edge, at up to 0.4 and
    // rocking 10 degrees either way, and writes the lives from 13 pixels right of that middle,
    // so the ship keeps within about 30 pixels of the picture's centre.
    Image img(128, 128);
    auto at = [](float x, float y) { return std::pair<float, float>{64 + (x - 100) * 0.36f, 64 + (y - 64) * 0.36f}; };
    std::vector<std::pair<float, float>> hull = {at(28, 64),  at(88, 47),  at(136, 22), at(150, 30),  at(136, 54),
                                                 at(150, 64), at(136, 74), at(150, 98), at(136, 106), at(88, 81)};
    fillShape(img, sdPolygon(hull), palette::panel);
    drawNeon(img, sdPolygon(hull), {.colour = cyan, .lineWidth = 3, .glow = 6});
    const auto [cx, cy] = at(78, 64);
    drawNeon(img, sdCircle(cx, cy, 4), {.colour = palette::white, .lineWidth = 2, .glow = 4, .fill = 0.6f});
    for (float y : {40.0f, 88.0f}) {
        const auto [ex, ey] = at(156, y);
        drawNeon(img, sdCircle(ex, ey, 3), {.colour = palette::amber, .lineWidth = 2, .glow = 6, .fill = 1});
    }
    return img;
}

// A square key cap. The tutorial lays single keys out 40 apart at scale 0.32 (about 36 pixels
// wide here) and stretches the cap to 0.8 wide for words such as "Return".
Image keyButton() {
    Image img(128, 128);
    fillShape(img, sdBox(64, 64, 52, 46, 14), rgb(0.08f, 0.1f, 0.16f));
    drawNeon(img, sdBox(64, 64, 52, 46, 14), {.colour = palette::white, .lineWidth = 4, .glow = 6});
    drawNeon(img, sdBox(64, 59, 40, 32, 10), {.colour = rgb(0.5f, 0.6f, 0.8f), .lineWidth = 2, .glow = 3});
    fadeEdges(img, 2, 6);
    return img;
}

// The "Challenge Unlocked!" notice draws the star centred at 0.8, 35 above the bottom of its
// 80-high box and under its two lines of text: the star and its glow keep within 40 of the
// picture's middle.
Image chalStar() {
    Image img(128, 128);
    drawNeon(img, sdStar(64, 65, 32, 13, 5), {.colour = palette::gold, .lineWidth = 3, .glow = 5, .fill = 0.7f, .hotCore = 0.8f});
    return img;
}

// The close-range ring of the how-to pages. The bullets page draws it at scale 1 centred 20
// below the page's middle, between text lines 80 above and 130 below that middle, with enemy
// bullets streaming at it from 80 either side: the ring and its spikes keep within about 85 of
// the centre, so they stay off those lines and the bullets stand outside the ring.
Image tutorialRing() {
    Image img(256, 256);
    drawNeon(img, sdRing(128, 128, 68), {.colour = palette::lime, .lineWidth = 6, .glow = 10});
    for (int i = 0; i < 12; ++i) {
        float a = i * kImagesInterfacePi / 6, c = std::cos(a), s = std::sin(a);
        drawNeon(img, sdSegment(128 + 74 * c, 128 + 74 * s, 128 + 82 * c, 128 + 82 * s), {.colour = palette::lime, .lineWidth = 3, .glow = 4});
    }
    return img;
}

// The panel body's edge lines stand this far either side of the middle of the 800-pixel
// pictures. Panels write their text close to the edges: the level card to 150 either side of
// its centre at x scale 0.41 (366 of the picture's pixels), the challenge scores panel to 160 at
// 0.42 (381), so each edge is one line whose glow fades before that. The scores and trophies
// panels rest the body centred on x 600 at 0.51, where 392 pixels reach the window's right edge:
// the line and the bright part of its glow end inside it.
constexpr float kContainerEdge = 388;

Image containerSides(Rgba rim) {
    // The panel body: a dark column with neon edges; stretched tall by the panels.
    Image img(800, 64);
    fillShape(img, sdBox(400, 32, kContainerEdge, 40, 0), palette::panel);
    for (float side : {-1.0f, 1.0f}) {
        const float edge = 400 + side * kContainerEdge;
        drawNeon(img, sdSegment(edge, -10, edge, 74), {.colour = rim, .lineWidth = 4, .glow = 4});
    }
    return img;
}

Image containerTop(Rgba rim) {
    // The panel cap: rounded top corners that continue the side lines; drawn mirrored below.
    Image img(800, 64);
    Sdf cap = sdBox(400, 66, kContainerEdge, 52, 40);
    fillShape(img, cap, palette::panel);
    drawNeon(img, cap, {.colour = rim, .lineWidth = 4, .glow = 4});
    drawNeon(img, sdSegment(300, 20, 500, 20), {.colour = palette::white, .lineWidth = 3, .glow = 5});
    return img;
}

Image header(bool inverse) {
    // A low plate, more than 6 to 1: the score board stacks rows of it 50 apart at y scale
    // 0.76, and the map centres its white title 15 pixels below the plate's top edge at y scale
    // 0.5. The panels on the right rest it as far right as x 670 at x scale 0.75 (and 640 at
    // 0.86), so it is no wider than about 340 or it runs past the window's edge. It has no
    // light sheen, which would lie under the map's title.
    constexpr int kWidth = 336, kHeight = 64;
    if (!inverse) return brightPlate(kWidth, kHeight, cyan, 20);
    // The inverse plate is light, as black text stands on it: the player's own row of the
    // score board and the score panels' large buttons draw it alone, and panel headers add it
    // over the header plate.
    Image img(kWidth, kHeight);
    const float mid = kWidth / 2.0f;
    fillShape(img, sdBox(mid, 32, mid - 14, 17, 15), mix(cyan, palette::white, 0.7f));
    drawNeon(img, sdBox(mid, 32, mid - 10, 20, 18), {.colour = magenta, .lineWidth = 5, .glow = 7, .glowStrength = 0.8f});
    for (float x : {40.0f, kWidth - 40.0f}) drawNeon(img, sdCircle(x, 32, 6), {.colour = palette::white, .lineWidth = 2, .glow = 5, .fill = 1});
    fadeEdges(img, 2, 6);
    return img;
}

}  // namespace

void addInterfaceImages(std::vector<ImageAsset>& v) {
    using F = ImageFormat;
    auto add = [&](std::string path, F format, std::function<Image()> draw) { v.push_back({std::move(path), format, std::move(draw)}); };
    add("images/blob.bmp", F::Bmp, imagesInterfaceBlob);
    add("images/exitring.bmp", F::Bmp, [] { return imagesInterfaceRing(128, palette::white, 5); });
    add("images/screenoverlay.png", F::MaskedPng, screenOverlay);
    // The button plates: the one under every panel button, light, as the buttons' labels are
    // drawn in black, and the pulsing one over the selected button, dark, as the selected label
    // turns from black to light grey and white with the pulse (the map's key caps carry white
    // symbols on it too). Panels set two buttons 100 apart at x scale 0.45 and the menu's key
    // caps 40 apart at 0.175, so the plate is about 190 pixels wide (85 at 0.45).
    add("images/menubutton.png", F::MaskedPng, [] { return buttonPlate(210, 80, true, 28); });
    add("images/buttonhighlight.png", F::MaskedPng, [] { return buttonPlate(210, 80, false, 28); });
    add("images/containersides.png", F::MaskedPng, [] { return containerSides(palette::violet); });
    add("images/containersides2.png", F::MaskedPng, [] { return containerSides(cyan); });
    add("images/containertop.png", F::MaskedPng, [] { return containerTop(palette::violet); });
    add("images/containertop2.png", F::MaskedPng, [] { return containerTop(cyan); });
    add("images/menuheader.png", F::MaskedPng, [] { return header(false); });
    add("images/inversemenuheader.png", F::MaskedPng, [] { return header(true); });
    add("images/leftarrowbutton.png", F::MaskedPng, [] { return arrowButton(180, false); });
    add("images/rightarrowbutton.png", F::MaskedPng, [] { return arrowButton(0, false); });
    add("images/leftarrowhighlight.png", F::MaskedPng, [] { return arrowButton(180, true); });
    add("images/uparrowbutton.png", F::MaskedPng, [] { return arrowButton(-90, false); });
    add("images/uparrowhighlight.png", F::MaskedPng, [] { return arrowButton(-90, true); });
    add("images/rightarrowhighlight.png", F::MaskedPng, [] { return arrowButton(0, true); });
    add("images/bonus.png", F::MaskedPng, [] { return caption("BONUS!", 1024, 256, palette::gold, 200); });
    add("images/1-up.png", F::MaskedPng, [] { return caption("1-UP", 512, 256, palette::lime, 200); });
    add("images/frenzy.png", F::MaskedPng, [] { return caption("FRENZY!", 1024, 256, magenta, 200); });
    add("images/super.png", F::MaskedPng, [] { return caption("SUPER!", 1024, 256, cyan, 200); });
    add("images/medal.png", F::MaskedPng, [] { return medal(palette::gold, palette::red); });
    add("images/medal2.png", F::MaskedPng, [] { return medal(rgb(0.75f, 0.85f, 1.0f), palette::violet); });
    add("images/keybutton.png", F::MaskedPng, keyButton);
    add("images/xboxicons/a.png", F::MaskedPng, [] { return padButton("A", palette::lime, true); });
    add("images/xboxicons/rb.png", F::MaskedPng, [] { return padButton("RB", palette::white, false); });
    add("images/xboxicons/triggerr.png", F::MaskedPng, [] { return padButton("RT", palette::amber, false); });
    add("images/xboxicons/stickl.png", F::MaskedPng, [] { return stick(cyan, "L"); });
    add("images/xboxicons/stickr.png", F::MaskedPng, [] { return stick(magenta, "R"); });
    add("images/mouse.png", F::MaskedPng, [] { return mouse(-1); });
    add("images/mousenobutton.png", F::MaskedPng, [] { return mouse(2); });
    add("images/mouseleft.png", F::MaskedPng, [] { return mouse(0); });
    add("images/mouseright.png", F::MaskedPng, [] { return mouse(1); });
    add("images/figrollicon.png", F::MaskedPng, [] { return imagesInterfaceBiscuit(0); });
    add("images/chocdigestiveicon.png", F::MaskedPng, [] { return imagesInterfaceBiscuit(1); });
    add("images/bourbonicon.png", F::MaskedPng, [] { return imagesInterfaceBiscuit(2); });
    add("images/custardcreamicon.png", F::MaskedPng, [] { return imagesInterfaceBiscuit(4); });
    add("images/pinkwafericon.png", F::MaskedPng, [] { return imagesInterfaceBiscuit(3); });
    add("images/jamringicon.png", F::MaskedPng, [] { return imagesInterfaceBiscuit(5); });
    add("images/note.jpg", F::Jpeg, imagesInterfaceNote);
    add("images/chalstar.png", F::MaskedPng, chalStar);
    add("images/tutorialring.png", F::MaskedPng, tutorialRing);
    add("images/bullet.png", F::MaskedPng, bullet);
    add("images/zkshipheader.png", F::MaskedPng, shipHeader);
}

}  // namespace assetgen
