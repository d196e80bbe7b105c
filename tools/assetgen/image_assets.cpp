/*
 * Builds the list of every picture once, on first request, by letting each family append its
 * entries in a fixed order, and maps each storage format to the encoder that writes it. It also
 * finds the font files by taking the first path in a fixed list that exists on disk. A hash-based
 * value noise, smoothed between lattice points and summed over octaves, is also provided for the
 * drawing code.
 */
#include "image_assets.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "image_codecs.h"

namespace assetgen {

const std::vector<ImageAsset>& imageAssets() {
    // A function-local static is built on the first call only, so every later call returns the
    // same vector and the families' draw functions are stored, not run, here.
    static const std::vector<ImageAsset> all = [] {
        std::vector<ImageAsset> v;
        addInterfaceImages(v);
        addTextureImages(v);
        addParticleAtlas(v);
        addAchievementIcons(v);
        return v;
    }();
    return all;
}

Bytes encodeImage(const Image& img, ImageFormat format) {
    switch (format) {
        case ImageFormat::MaskedPng: return encodePng(img, PngMode::MaskedRgba);
        case ImageFormat::RgbPng: return encodePng(img, PngMode::Rgb);
        case ImageFormat::AlphaPng: return encodePng(img, PngMode::Rgba);
        case ImageFormat::Jpeg: return encodeJpeg(img, 90);
        case ImageFormat::Bmp: return encodeBmp(img);
    }
    // Reached only if the format holds a value outside the enumerators, and then yields an empty
    // byte vector.
    return {};
}

namespace {
// Returns a reference into the caller's vector, so the list must outlive the result (both callers
// pass statics). If no path exists, it throws, naming the first candidate.
const std::string& firstExisting(const std::vector<std::string>& candidates) {
    for (const auto& c : candidates) {
        if (std::filesystem::exists(c)) return c;
    }
    throw std::runtime_error("font not found: " + candidates.front() + " (install the font packages of scripts/packages.txt)");
}
}  // namespace

const std::string& displayFontFile() {
    static const std::vector<std::string> c = {"/usr/share/fonts/opentype/jura/Jura-Bold.otf",
                                               "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"};
    // Bound once to an element of c; if firstExisting throws, the static is left uninitialised and
    // the next call searches again.
    static const std::string& f = firstExisting(c);
    return f;
}

const std::string& plainFontFile() {
    static const std::vector<std::string> c = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    static const std::string& f = firstExisting(c);
    return f;
}

namespace {
// Integer hash of the lattice point; its low 24 bits divided by 2^24 - 1 give a value in [0, 1].
float hashNoise(int x, int y, unsigned seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / 16777215.0f;
}
float valueNoise(float x, float y, unsigned seed, int period) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    float fx = x - xi, fy = y - yi;
    // Only x is wrapped, so the noise tiles horizontally: with period 4, lattice column -1 reads
    // column 3.
    auto wrap = [&](int v) { return period > 0 ? ((v % period) + period) % period : v; };
    float a = hashNoise(wrap(xi), yi, seed), b = hashNoise(wrap(xi + 1), yi, seed);
    float c = hashNoise(wrap(xi), yi + 1, seed), d = hashNoise(wrap(xi + 1), yi + 1, seed);
    // Smoothstep weights: fx = 0.5 gives sx = 0.25 * 2 = 0.5, and fx = 0 or 1 gives 0 or 1, so the
    // noise meets each lattice value with zero slope.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}
}  // namespace

float fbm(float x, float y, int octaves, unsigned seed, int period) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed (seed + 101 * o) so the layers do not repeat one another.
        // The period doubles with the frequency, so every octave still wraps at the same width.
        sum += amp * valueNoise(x, y, seed + static_cast<unsigned>(o) * 101u, period);
        norm += amp;
        x *= 2;
        y *= 2;
        if (period > 0) period *= 2;
        amp *= 0.5f;
    }
    // Dividing by the summed amplitudes keeps the result in [0, 1]: with 2 octaves, norm is 0.5 +
    // 0.25 = 0.75.
    return sum / norm;
}

}  // namespace assetgen
