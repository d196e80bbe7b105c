#pragma once
// Encoders for the image files: PNG through libpng, JPEG through libjpeg, BMP by hand.
#include "file_set.h"
#include "image.h"

namespace assetgen {

enum class PngMode { Rgb, Rgba, MaskedRgba };

Bytes encodePng(const Image& img, PngMode mode);
Bytes encodeJpeg(const Image& img, int quality);
Bytes encodeBmp(const Image& img);  // 24-bit, bottom-up

}  // namespace assetgen
