#include "platform/pixmap_resize.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// The source pixels (and their weights) that make up each target pixel along one axis.
struct AxisTaps {
    std::vector<int> first;  // first[d] .. first[d + 1] index into the two arrays below
    std::vector<int> index;
    std::vector<float> weight;
};

AxisTaps axisTaps(int src, int dst) {
    AxisTaps t;
    t.first.reserve(static_cast<std::size_t>(dst) + 1);
    const double scale = static_cast<double>(src) / dst;
    auto add = [&](int i, double w) {
        t.index.push_back(i);
        t.weight.push_back(static_cast<float>(w));
    };
    for (int d = 0; d < dst; ++d) {
        t.first.push_back(static_cast<int>(t.index.size()));
        if (dst >= src) {
            // Linear interpolation between the two nearest source pixel centres.
            const double c = (d + 0.5) * scale - 0.5;
            if (c <= 0.0) {
                add(0, 1.0);
            } else if (c >= src - 1) {
                add(src - 1, 1.0);
            } else {
                const int i = static_cast<int>(c);
                const double f = c - i;
                add(i, 1.0 - f);
                if (f > 0.0) add(i + 1, f);
            }
        } else {
            // Area average of the source span [lo, hi) this pixel covers.
            const double lo = d * scale;
            const double hi = (d + 1) * scale;
            const int begin = static_cast<int>(lo);
            const int end = std::min(src, static_cast<int>(std::ceil(hi)));
            for (int i = begin; i < end; ++i) {
                const double cover = std::min(hi, i + 1.0) - std::max(lo, static_cast<double>(i));
                if (cover > 0.0) add(i, cover / scale);
            }
        }
    }
    t.first.push_back(static_cast<int>(t.index.size()));
    return t;
}

// Weights are never negative, so v is too and truncating v + 0.5 rounds to nearest.
std::uint8_t toByte(float v) {
    const int r = static_cast<int>(v + 0.5f);
    return static_cast<std::uint8_t>(r > 255 ? 255 : r);
}

// One row horizontally, from blended source floats into target bytes.
template <int Channels>
void resampleRow(const float* src, const AxisTaps& xs, std::uint8_t* d, int width) {
    for (int x = 0; x < width; ++x, d += Channels) {
        float acc[Channels] = {};
        for (int k = xs.first[x]; k < xs.first[x + 1]; ++k) {
            const float* p = src + static_cast<std::size_t>(xs.index[k]) * Channels;
            const float w = xs.weight[k];
            for (int c = 0; c < Channels; ++c) acc[c] += p[c] * w;
        }
        for (int c = 0; c < Channels; ++c) d[c] = toByte(acc[c]);
    }
}

}  // namespace

Pixmap resizePixmap(const Pixmap& source, int width, int height) {
    if (source.empty() || !pixmapSizeAllowed(width, height)) return Pixmap();
    if (width == source.width() && height == source.height()) return source.copy();
    Pixmap out = Pixmap::createForOverwrite(width, height, source.format());
    if (out.empty()) return out;

    const int channels = source.bytesPerPixel();
    const AxisTaps xs = axisTaps(source.width(), width);
    const AxisTaps ys = axisTaps(source.height(), height);

    // One target row at a time: blend the source rows it draws on into a float row, then
    // resample that row horizontally. Memory stays at one source row whatever the sizes.
    const std::size_t srcFloats = static_cast<std::size_t>(source.width()) * channels;
    std::vector<float> blended(srcFloats);
    for (int y = 0; y < height; ++y) {
        std::fill(blended.begin(), blended.end(), 0.0f);
        for (int k = ys.first[y]; k < ys.first[y + 1]; ++k) {
            const std::uint8_t* s = source.row(ys.index[k]);
            const float w = ys.weight[k];
            for (std::size_t i = 0; i < srcFloats; ++i) blended[i] += s[i] * w;
        }
        switch (channels) {
            case 1: resampleRow<1>(blended.data(), xs, out.row(y), width); break;
            case 3: resampleRow<3>(blended.data(), xs, out.row(y), width); break;
            default: resampleRow<4>(blended.data(), xs, out.row(y), width); break;
        }
    }
    return out;
}

}  // namespace platform
