#pragma once
// Independent decoders for the generated files: pictures through libpng and libjpeg, BMP and
// WAV headers by hand, Ogg Vorbis through libvorbisfile, B3D through a small chunk walker.
#include <cstdint>
#include <string>
#include <vector>

namespace assettest {

using Bytes = std::vector<std::uint8_t>;
Bytes readBytes(const std::string& path);

struct Picture {
    int width = 0, height = 0;
    bool hasAlpha = false;
    std::vector<std::uint8_t> rgba;  // width * height * 4
    std::string error;               // empty when decoded
};
Picture decodePng(const Bytes& bytes);
Picture decodeJpeg(const Bytes& bytes);
Picture decodeBmp(const Bytes& bytes);

struct Sound {
    int sampleRate = 0, channels = 0;
    double seconds = 0;
    std::string error;
};
Sound decodeWav(const Bytes& bytes);
// With `left`, the first channel's samples are kept there.
Sound decodeOgg(const Bytes& bytes, std::vector<float>* left = nullptr);

struct ModelMesh {
    std::vector<float> positions;  // x, y, z per vertex
    std::vector<float> normals;    // nx, ny, nz per vertex (empty without normals)
    std::vector<int> triangles;    // three ids per triangle, all TRIS chunks together
    std::vector<int> setBrushes;   // the brush id of each TRIS chunk, in file order
};
struct ModelBrush {
    float red = 1, green = 1, blue = 1, alpha = 1;
    int blend = 0, fx = 0;
};
struct Chunk {
    int depth;        // 0 for chunks directly inside BB3D
    std::string tag;
    std::size_t size;  // content bytes
};
struct Model {
    int version = 0;
    int nodes = 0;
    std::vector<Chunk> chunks;  // in file order
    std::vector<ModelBrush> brushes;
    std::vector<ModelMesh> meshes;
    std::string error;
};
// Walks the chunk tree and reads the geometry; reports the first structural fault.
Model walkB3d(const Bytes& bytes);

}  // namespace assettest
