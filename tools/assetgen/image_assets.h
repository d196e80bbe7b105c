#pragma once
// Every picture the game loads: its path below res/, how it is stored, and the function that
// draws it. Families live in their own files (interface, textures, particles, achievements).
#include <functional>
#include <string>
#include <vector>

#include "file_set.h"
#include "image.h"

namespace assetgen {

enum class ImageFormat { MaskedPng, RgbPng, AlphaPng, Jpeg, Bmp };

struct ImageAsset {
    std::string path;  // below res/
    ImageFormat format;
    std::function<Image()> draw;
};

const std::vector<ImageAsset>& imageAssets();
Bytes encodeImage(const Image& img, ImageFormat format);

// Families, appended to the list in this order.
void addInterfaceImages(std::vector<ImageAsset>& out);
void addTextureImages(std::vector<ImageAsset>& out);
void addParticleAtlas(std::vector<ImageAsset>& out);
void addAchievementIcons(std::vector<ImageAsset>& out);

// Font files used for lettering inside pictures.
const std::string& displayFontFile();
const std::string& plainFontFile();

// Shared palette of the set.
namespace palette {
inline const Rgba cyan = rgb(0.15f, 0.85f, 1.0f);
inline const Rgba magenta = rgb(1.0f, 0.2f, 0.85f);
inline const Rgba lime = rgb(0.5f, 1.0f, 0.25f);
inline const Rgba amber = rgb(1.0f, 0.65f, 0.1f);
inline const Rgba violet = rgb(0.55f, 0.3f, 1.0f);
inline const Rgba red = rgb(1.0f, 0.2f, 0.15f);
inline const Rgba gold = rgb(1.0f, 0.85f, 0.3f);
inline const Rgba white = rgb(1, 1, 1);
inline const Rgba panel = rgb(0.02f, 0.04f, 0.10f);  // dark plate fill: not black, so not masked
}  // namespace palette

// Fractal value noise in [0, 1] (tileable in x when period > 0).
float fbm(float x, float y, int octaves, unsigned seed, int period = 0);

}  // namespace assetgen
