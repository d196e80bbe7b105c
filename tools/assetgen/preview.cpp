/*
 * Writes PNG contact sheets for looking over the generated assets. writePreviewSheets sorts images
 * by their registered format into an interface sheet and a texture sheet, thumbnailing each
 * picture over a checker board. It then writes the menu mockup, the particle atlas as it looks
 * added to black, and sheets of rendered models. Models use images/metaltex.png as their
 * environment picture, or a flat 4x4 grey-blue image if it is absent. writeSheet lays each list
 * out as a labelled grid of ten columns.
 */
#include "preview.h"

#include <algorithm>
#include <filesystem>

#include "image_codecs.h"
#include "mockup.h"
#include "raster.h"

namespace assetgen {
namespace {

constexpr int kThumb = 160;
constexpr int kLabel = 18;
constexpr int kColumns = 10;

// Alternating 8-pixel squares in two near-black shades, so transparent parts of a thumbnail stay
// visible.
Image checker(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool dark = ((x / 8) + (y / 8)) % 2;
            img.at(x, y) = dark ? rgb(0.06f, 0.06f, 0.08f) : rgb(0.1f, 0.1f, 0.13f);
        }
    }
    return img;
}

// Fits a picture into a thumbnail, keeping its aspect, over a checker (alpha respected).
Image thumbnail(const Image& src, bool opaque) {
    Image out = checker(kThumb, kThumb);
    // Scales so that the longer side fits 152 pixels. Example: 512x256 gives k = 0.297 and a
    // 152x76 picture placed at (4, 42).
    float k = std::min(static_cast<float>(kThumb - 8) / src.width(), static_cast<float>(kThumb - 8) / src.height());
    int w = std::max(1, static_cast<int>(src.width() * k)), h = std::max(1, static_cast<int>(src.height() * k));
    Image small = src.resized(w, h);
    int ox = (kThumb - w) / 2, oy = (kThumb - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgba p = small.at(x, y);
            Rgba& d = out.at(ox + x, oy + y);
            // Pixels hold light already weighted by coverage: draw them "over" the checker.
            float a = opaque ? 1.0f : std::clamp(p.a, 0.0f, 1.0f);
            d = {std::min(1.0f, d.r * (1 - a) + p.r), std::min(1.0f, d.g * (1 - a) + p.g), std::min(1.0f, d.b * (1 - a) + p.b), 1};
        }
    }
    return out;
}

void writeSheet(const std::string& path, const std::string& title, const std::vector<std::pair<std::string, Image>>& cells) {
    // Rows round up: 23 cells give 3 rows and a 1644 x 586 sheet with a 40-pixel title band.
    int rows = static_cast<int>((cells.size() + kColumns - 1) / kColumns);
    int w = kColumns * (kThumb + 4) + 4, h = 40 + rows * (kThumb + kLabel + 4);
    Image sheet(w, h, rgb(0.01f, 0.01f, 0.03f));
    drawText(sheet, plainFontFile(), title, w / 2.0f, 20, 22, palette::cyan, 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        int col = static_cast<int>(i % kColumns), row = static_cast<int>(i / kColumns);
        int x = 4 + col * (kThumb + 4), y = 40 + row * (kThumb + kLabel + 4);
        sheet.blit(cells[i].second, x, y);
        // Labels show only the file name, without its folder.
        std::string label = std::filesystem::path(cells[i].first).filename().string();
        drawText(sheet, plainFontFile(), label, x + kThumb / 2.0f, y + kThumb + kLabel / 2.0f, 12, palette::white, 0, kThumb - 4);
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) sheet.at(x, y).a = 1;
    }
    writeFileIfChanged(path, encodePng(sheet, PngMode::Rgb));
}

}  // namespace

void writePreviewSheets(const std::string& dir, const std::map<std::string, Image>& images,
                        const std::map<std::string, MeshBuilder>& models) {
    std::filesystem::create_directories(dir);
    std::vector<std::pair<std::string, Image>> ui, textures;
    std::map<std::string, ImageFormat> formats;
    for (const auto& a : imageAssets()) formats[a.path] = a.format;
    for (const auto& [path, img] : images) {
        // operator[] gives an image missing from imageAssets a value-initialised format and adds
        // that entry to the map.
        ImageFormat f = formats[path];
        // Masked PNG, BMP and JPEG pictures go on the interface sheet, and every other format goes
        // on the texture sheet.
        bool interface = f == ImageFormat::MaskedPng || f == ImageFormat::Bmp || f == ImageFormat::Jpeg;
        bool opaque = f == ImageFormat::RgbPng || f == ImageFormat::Jpeg || f == ImageFormat::Bmp;
        (interface ? ui : textures).emplace_back(path, thumbnail(img, opaque));
    }
    writeSheet(dir + "/images-interface.png", "Interface pictures and achievement icons", ui);
    writeSheet(dir + "/images-textures.png", "Textures, skies, floor frames and the particle atlas", textures);
    writeFileIfChanged(dir + "/menu-mockup.png", encodePng(menuMockup(images), PngMode::Rgb));
    auto atlas = images.find("images/particletextures.png");
    if (atlas != images.end()) {
        // The atlas as the additive particle pass shows it: colour times alpha over black.
        Image shown(atlas->second.width(), atlas->second.height(), rgb(0, 0, 0, 1));
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const Rgba& p = atlas->second.at(x, y);
                // Multiplying colour by alpha over black matches additive blending, where alpha
                // only scales the colour that is added.
                shown.at(x, y) = {p.r * p.a, p.g * p.a, p.b * p.a, 1};
            }
        }
        writeFileIfChanged(dir + "/particle-atlas.png", encodePng(shown, PngMode::Rgb));
    }

    const Image* env = nullptr;
    auto it = images.find("images/metaltex.png");
    if (it != images.end()) env = &it->second;
    Image fallback(4, 4, rgb(0.7f, 0.7f, 0.8f));
    std::vector<std::pair<std::string, Image>> characters, borders;
    for (const auto& [path, mesh] : models) {
        // Anything under borders/, plus models/border.b3d, goes on the border sheet.
        bool border = path.rfind("borders/", 0) == 0 || path == "models/border.b3d";
        // The game tints every copy; the sheet tints each model with a hue of its own.
        unsigned h = 2166136261u;
        // FNV-1a over the path, so a model keeps the same hue from run to run.
        for (char c : path) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        // All borders share one pale blue; other models get hue h modulo 360, mixed with white at
        // 0.35.
        Rgba tint = border ? rgb(0.55f, 0.85f, 1.0f) : mix(hsv(static_cast<float>(h % 360), 0.6f, 1), rgb(1, 1, 1), 0.35f);
        (border ? borders : characters).emplace_back(path, renderModel(mesh, kThumb, env ? *env : fallback, tint));
    }
    writeSheet(dir + "/models.png", "Models as the game camera sees them (chrome sphere map)", characters);
    // A closer look at the pieces players see most, face on and tilted to show depth.
    const char* featured[] = {"models/newplayerbody2.b3d", "models/menuplayer.b3d", "borders/border11_1.b3d", "models/boss15b.b3d",
                              "models/15cboss1.b3d", "models/crusher.b3d", "models/newgrunt8.b3d", "models/msdburger.b3d"};
    std::vector<std::pair<std::string, Image>> close;
    for (const char* f : featured) {
        auto m = models.find(f);
        // Featured paths absent from models are skipped without notice.
        if (m == models.end()) continue;
        for (float tilt : {0.0f, -55.0f}) {
            // Each model is rendered at twice the thumbnail size and then shrunk, which smooths
            // its edges.
            Image big = renderModel(m->second, 2 * kThumb, env ? *env : fallback, rgb(0.7f, 0.95f, 1.0f), tilt);
            close.emplace_back(std::string(f) + (tilt != 0 ? " (tilted)" : ""), big.resized(kThumb, kThumb));
        }
    }
    writeSheet(dir + "/models-closer.png", "Key models, face on and tilted", close);
    writeSheet(dir + "/borders.png", "Arena walls and border templates", borders);
}

}  // namespace assetgen
