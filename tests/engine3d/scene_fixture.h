#pragma once
// A fixture for meshes, surfaces and textures: the empty world of WorldTest, no textures or
// filters, a recording render backend, a temporary current folder for texture files, and the
// debug log captured. Plus a writer of small TGA images for texture files made by the tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine3d/null_render_backend.h"
#include "platform/log.h"
#include "temp_dir.h"
#include "world_fixture.h"

namespace engine3dtest {

// The null backend that also keeps a copy of every texture level uploaded.
class RecordingBackend : public engine3d::NullRenderBackend {
public:
    struct Upload {
        unsigned name;
        engine3d::TextureTarget target;
        int level;
        int level_count;  // the levels the texture was said to get
        platform::Pixmap pixels;
    };
    std::vector<Upload> uploads;

    void uploadPixmapTexture(unsigned name, engine3d::TextureTarget target, int level, int level_count,
                             const platform::Pixmap& rgba) override {
        NullRenderBackend::uploadPixmapTexture(name, target, level, level_count, rgba);
        uploads.push_back(Upload{name, target, level, level_count, rgba.copy()});
    }
    // The uploads of one texture name, in order.
    std::vector<const Upload*> uploadsOf(unsigned name) const {
        std::vector<const Upload*> out;
        for (const Upload& u : uploads) {
            if (u.name == name) {
                out.push_back(&u);
            }
        }
        return out;
    }
};

struct Rgba {
    std::uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

inline Rgba pixelAt(const platform::Pixmap& map, int x, int y) {
    const std::uint8_t* p = map.pixelAt(x, y);
    return p == nullptr ? Rgba{0, 0, 0, 0} : Rgba{p[0], p[1], p[2], p[3]};
}

// Writes an uncompressed, top-first TGA: 24-bit unless withAlpha. pixel(x, y) gives RGBA.
template <class PixelFn>
void writeTga(const std::string& path, int width, int height, bool withAlpha, PixelFn pixel) {
    std::vector<std::uint8_t> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       static_cast<std::uint8_t>(width & 0xff),
                                       static_cast<std::uint8_t>(width >> 8),
                                       static_cast<std::uint8_t>(height & 0xff),
                                       static_cast<std::uint8_t>(height >> 8),
                                       static_cast<std::uint8_t>(withAlpha ? 32 : 24),
                                       static_cast<std::uint8_t>(0x20 | (withAlpha ? 8 : 0))};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba c = pixel(x, y);
            bytes.insert(bytes.end(), {c.b, c.g, c.r});
            if (withAlpha) {
                bytes.push_back(c.a);
            }
        }
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder);
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

inline void writeSolidTga(const std::string& path, int width, int height, Rgba colour = {255, 255, 255, 255}) {
    writeTga(path, width, height, false, [colour](int, int) { return colour; });
}

class SceneTest : public WorldTest {
protected:
    RecordingBackend backend;
    testsupport::TempDir dir;
    std::vector<std::string> log;

    void SetUp() override {
        WorldTest::SetUp();
        ClearWorld(0, 0, 1);
        TTextureFilter::filter_list.clear();
        engine3d::setRenderBackend(&backend);
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        platform::setDebugLogHandler([this](std::string_view line) { log.emplace_back(line); });
    }

    void TearDown() override {
        platform::setDebugLogHandler({});
        std::filesystem::current_path(old_cwd_);
        WorldTest::TearDown();
        ClearWorld(0, 0, 1);
        TTextureFilter::filter_list.clear();
        engine3d::setRenderBackend(nullptr);
    }

    bool logged(const std::string& line) const {
        for (const std::string& l : log) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }

private:
    std::filesystem::path old_cwd_;
};

}  // namespace engine3dtest
