// Textures of the 3D scene: skies and backdrops, the rippling floor frames, the chrome
// environment maps, rock, logo and caption sprites.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "image_assets.h"
#include "synth.h"

namespace assetgen {
namespace {

constexpr float kImagesTexturesPi = 3.14159265f;

void starField(Image& img, unsigned seed, int count, float brightness) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        float x = rng.range(0, static_cast<float>(img.width())), y = rng.range(0, static_cast<float>(img.height()));
        float b = brightness * std::pow(rng.uniform(), 3.0f) + 0.15f * brightness;
        Rgba c = mix(palette::white, hsv(rng.range(180, 300), 0.5f, 1), rng.uniform() * 0.5f);
        int r = b > 0.7f ? 2 : 1;
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                int px = (static_cast<int>(x) + dx + img.width()) % img.width(), py = static_cast<int>(y) + dy;
                img.addLight(px, py, c, b * std::max(0.0f, 1 - d / (r + 0.5f)));
            }
        }
    }
}

// A nebula sky, tileable around (x wraps), for the inside of a sphere.
Image sky(unsigned seed, float hueA, float hueB, float density) {
    Image img(512, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 512; ++x) {
            float n = fbm(x / 64.0f, y / 64.0f, 5, seed, 8);
            float m = fbm(x / 32.0f + 7, y / 32.0f, 4, seed + 9, 16);
            float cloud = std::pow(std::max(0.0f, n - 0.32f) * 1.9f, 1.4f) * density;
            Rgba c = mix(hsv(hueA, 0.85f, 1), hsv(hueB, 0.8f, 1), m);
            float pole = std::sin(kImagesTexturesPi * (y + 0.5f) / 256);  // calmer at the poles
            img.addLight(x, y, c, cloud * pole * 1.1f);
            img.addLight(x, y, rgb(0.02f, 0.02f, 0.06f), 1);  // deep blue night, never quite black
        }
    }
    starField(img, seed + 1, 700, 0.9f);
    return img;
}

// Stars on a transparent sky. Sky spheres textured with it either add it (stars over what is
// behind) or blend it with its alpha: the menu map's sky and the play field's star sphere stand
// nearer the camera than the scene they surround, which shows through between the stars.
// Each pixel holds the star's colour with its coverage as alpha, so colour times alpha is the
// light drawn before; empty pixels are white, so that filtering and mip-mapping a star with its
// empty neighbours fade it rather than darken it.
Image stars() {
    Image img(512, 512);
    starField(img, 77, 1800, 1.0f);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Rgba& p = img.at(x, y);
            if (p.a > 0) p = rgb(p.r / p.a, p.g / p.a, p.b / p.a, p.a);
            else p = rgb(1, 1, 1, 0);
        }
    return img;
}

// Rows over which a ripple frame fades to black at its top and bottom.
constexpr float kRippleEdgeFade = 40;

// One frame of the rippling floor: concentric waves and a grid, phase advancing per frame. It
// fades to black toward its top and bottom rows, which a strip laid out with v 0 and 1 on its
// long edges (the map's 4b and 6c bands, textured with the first frame) puts on those edges, so
// they end softly instead of in a straight bright line. The stages take the frames as sphere
// maps, where those rows are the top and bottom of the map's rim.
Image ripple(int frame) {
    Image img(256, 256);
    float phase = frame / 12.0f;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            float dx = (x + 0.5f) / 128 - 1, dy = (y + 0.5f) / 128 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float wave = 0.5f + 0.5f * std::cos(2 * kImagesTexturesPi * (r * 6 - phase));
            float gx = std::fabs(std::sin(kImagesTexturesPi * ((x + 0.5f) / 32 + 0.25f * std::sin(2 * kImagesTexturesPi * (phase + dy)))));
            float gy = std::fabs(std::sin(kImagesTexturesPi * ((y + 0.5f) / 32 + 0.25f * std::sin(2 * kImagesTexturesPi * (phase + dx)))));
            float grid = std::pow(1 - std::min(gx, gy), 12.0f);
            Rgba c = mix(rgb(0.05f, 0.2f, 0.6f), rgb(0.4f, 0.1f, 0.7f), wave);
            img.addLight(x, y, c, 0.25f + 0.5f * std::pow(wave, 3.0f));
            img.addLight(x, y, palette::cyan, grid * 0.7f);
        }
    }
    for (int y = 0; y < 256; ++y) {
        const float fromEdge = static_cast<float>(std::min(y, 255 - y)) - 2;
        const float t = std::clamp(fromEdge / kRippleEdgeFade, 0.0f, 1.0f), k = t * t * (3 - 2 * t);
        for (int x = 0; x < 256; ++x) img.at(x, y) = scaled(img.at(x, y), k);
    }
    return img;
}

// A chrome sphere map: bright sky above, a hard horizon, dark ground with neon reflections.
Image chrome(Rgba skyTop, Rgba horizon, Rgba ground, unsigned seed, bool brushed) {
    Image img(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            float nx = (x + 0.5f) / 128 - 1, ny = (y + 0.5f) / 128 - 1;
            float r = std::sqrt(nx * nx + ny * ny);
            float t = ny + 0.15f * nx * nx;  // bent horizon
            Rgba c = t < 0 ? mix(horizon, skyTop, std::pow(-t, 0.6f)) : mix(ground, scaled(ground, 0.2f), std::pow(t, 0.5f));
            float band = std::exp(-std::fabs(t) * 30);  // the bright horizon line
            c = mix(c, palette::white, band * 0.8f);
            if (brushed) c = scaled(c, 0.85f + 0.3f * fbm(x / 2.0f, y / 48.0f, 3, seed));
            else c = scaled(c, 0.9f + 0.2f * fbm(x / 24.0f, y / 24.0f, 3, seed));
            float rim = r > 1 ? 0 : 1;
            img.at(x, y) = {c.r * rim + (1 - rim) * ground.r * 0.3f, c.g * rim + (1 - rim) * ground.g * 0.3f,
                            c.b * rim + (1 - rim) * ground.b * 0.3f, 1};
        }
    }
    // Neon strip lights reflected in the upper half.
    drawNeon(img, sdSegment(60, 70, 120, 40), {.colour = palette::magenta, .lineWidth = 6, .glow = 8, .glowStrength = 0.5f});
    drawNeon(img, sdSegment(150, 40, 210, 80), {.colour = palette::cyan, .lineWidth = 6, .glow = 8, .glowStrength = 0.5f});
    return img;
}

Image rock() {
    Image img(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            float n = fbm(x / 32.0f, y / 32.0f, 5, 5, 8);
            float crack = std::pow(1 - std::fabs(fbm(x / 16.0f, y / 16.0f, 3, 6, 16) * 2 - 1), 12.0f);
            Rgba c = mix(rgb(0.25f, 0.2f, 0.3f), rgb(0.6f, 0.5f, 0.55f), n);
            c = mix(c, palette::magenta, crack * 0.6f);
            img.at(x, y) = c;
        }
    }
    return img;
}

Image glowDisc(int size, Rgba colour, float falloff) {
    Image img(size, size);
    float c = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
            float v = std::pow(std::max(0.0f, 1 - d), falloff);
            img.addLight(x, y, colour, v);
        }
    }
    return img;
}

Image starSprite() {
    Image img(128, 128);
    drawNeon(img, sdStar(64, 64, 52, 10, 4, 0), {.colour = palette::white, .lineWidth = 2, .glow = 8, .fill = 1});
    fadeEdges(img, 2, 6, EdgeFade::Round);
    return img;
}

Image backdrop() {
    Image img = sky(31, 200, 280, 1.3f);
    // A big ringed planet low on the horizon.
    drawNeon(img, sdCircle(380, 170, 60), {.colour = palette::amber, .lineWidth = 3, .glow = 10, .fill = 0.35f});
    drawNeon(img, [](float x, float y) { float dx = (x - 380) / 110, dy = (y - 170) / 22; return std::fabs(std::sqrt(dx * dx + dy * dy) - 1) * 22; },
             {.colour = palette::gold, .lineWidth = 2, .glow = 4});
    return img;
}

Image textSprite(const std::string& text, int w, int h, Rgba colour, int size) {
    Image img(w, h);
    drawText(img, displayFontFile(), text, w / 2.0f, h / 2.0f, size, colour, size * 0.12f, w * 0.94f);
    return img;
}

Image logo() {
    Image img(512, 512);
    drawNeon(img, sdRing(256, 256, 200), {.colour = palette::violet, .lineWidth = 6, .glow = 14});
    drawNeon(img, sdStar(256, 256, 230, 190, 24, 0), {.colour = palette::cyan, .lineWidth = 2, .glow = 6, .glowStrength = 0.4f});
    drawText(img, displayFontFile(), "BLORPTIDE", 256, 240, 120, palette::magenta, 12, 440);
    drawText(img, displayFontFile(), "ARENA SHOOTER", 256, 330, 40, palette::cyan, 5, 360);
    fadeEdges(img, 2, 12, EdgeFade::Round);
    return img;
}

Image arrowSprite() {
    Image img(64, 64);
    // Drawn at 0.8 about the middle, so its tip and tail keep clear of the picture's border.
    std::vector<std::pair<float, float>> points = {{32, 4}, {58, 36}, {42, 36}, {42, 60}, {22, 60}, {22, 36}, {6, 36}};
    for (auto& [x, y] : points) {
        x = 32 + (x - 32) * 0.8f;
        y = 32 + (y - 32) * 0.8f;
    }
    drawNeon(img, sdPolygon(points), {.colour = palette::white, .lineWidth = 3, .glow = 4, .fill = 0.6f});
    fadeEdges(img, 2, 6);
    return img;
}

Image logoFrame(int i) {
    Image img(128, 128);
    float a = i * 15.0f;
    drawNeon(img, sdStar(64, 64, 50, 23, 6, a), {.colour = hsv(a * 2, 0.8f, 1), .lineWidth = 3, .glow = 5});
    fadeEdges(img, 2, 6, EdgeFade::Round);
    return img;
}

}  // namespace

void addTextureImages(std::vector<ImageAsset>& v) {
    using F = ImageFormat;
    auto add = [&](std::string path, F format, std::function<Image()> draw) { v.push_back({std::move(path), format, std::move(draw)}); };
    // The title logo and the tutorial's caption are sprites drawn with forced alpha blending:
    // they carry their coverage as alpha, so what is behind shows round the neon.
    add("images/newlogo3.png", F::MaskedPng, logo);
    add("images/collect.png", F::MaskedPng, [] { return textSprite("collect!", 256, 128, palette::lime, 80); });
    add("images/arrow.png", F::RgbPng, arrowSprite);
    add("images/winbackdrop.png", F::RgbPng, backdrop);
    add("images/astex.png", F::RgbPng, rock);
    add("images/new.png", F::AlphaPng, starSprite);
    add("images/p1bgtex.png", F::RgbPng, [] { return glowDisc(256, rgb(0.4f, 0.7f, 1.0f), 1.5f); });
    add("images/spacesky1.png", F::RgbPng, [] { return sky(1, 220, 300, 1.2f); });
    const float hues[][2] = {{190, 260}, {280, 330}, {0, 40}, {120, 190}, {30, 60}, {240, 200}, {300, 20}};
    const int skyNumbers[] = {1, 2, 4, 5, 6, 7, 8};
    // Sky 8 is the one 13a draws on two spheres, one over the other, behind the HUD's white text
    // (and 2c over sky 6): its clouds are thinner, so that its bright parts leave the text legible.
    for (int i = 0; i < 7; ++i) {
        float a = hues[i][0], b = hues[i][1];
        const float density = skyNumbers[i] == 8 ? 0.9f : 1.0f + 0.1f * i;
        add("images/sky" + std::to_string(skyNumbers[i]) + ".png", F::RgbPng,
            [a, b, i, density] { return sky(static_cast<unsigned>(10 + i), a, b, density); });
    }
    for (int i = 0; i < 12; ++i) add("images/ripplebg" + std::to_string(i + 1) + ".png", F::RgbPng, [i] { return ripple(i); });
    add("images/metaltex.png", F::RgbPng, [] { return chrome(rgb(0.55f, 0.75f, 1.0f), rgb(0.9f, 0.95f, 1.0f), rgb(0.2f, 0.15f, 0.35f), 3, false); });
    add("images/metaltex2.png", F::RgbPng, [] { return chrome(rgb(1.0f, 0.6f, 0.9f), rgb(1.0f, 0.95f, 0.9f), rgb(0.15f, 0.1f, 0.3f), 4, false); });
    add("images/brushedtex.png", F::RgbPng, [] { return chrome(rgb(0.7f, 0.75f, 0.8f), rgb(1, 1, 1), rgb(0.25f, 0.25f, 0.3f), 5, true); });
    add("images/url.png", F::RgbPng, [] { return textSprite("blorptide.invalid", 512, 64, palette::cyan, 40); });
    add("images/kioskcredits.png", F::RgbPng, [] { return textSprite("BLORPTIDE  -  LINUX EDITION", 512, 128, palette::cyan, 48); });
    add("images/stars.png", F::AlphaPng, stars);
    for (int i = 0; i < 24; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "images/frame_%04d.png", i + 1);
        add(name, F::RgbPng, [i] { return logoFrame(i); });
    }
}

}  // namespace assetgen
