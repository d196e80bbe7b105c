/*
 * Tests, without GL, how images are built from pixel maps and picture files: masking by the mask
 * colour, default flags and handles taken from the load settings, refusal of empty or mismatched
 * frames, loading one or many files, cutting a picture into animation cells, and recording image
 * draws. Every test resets the draw module before and after, so mask colour, automatic flags and
 * automatic mid handles set in one test never reach the next. The file tests write a small PNG
 * into a temporary directory that the fixture owns.
 */
#include "platform/draw2d_image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "image_encoders.h"
#include "null_platform.h"
#include "pixmap_probe.h"
#include "platform/draw2d_state.h"
#include "platform/draw2d_trace.h"
#include "platform/log.h"
#include "temp_dir.h"

namespace {

using platform::Image;
using platform::ImageRef;
using platform::Pixmap;
using platform::PixelFormat;
using testimages::Rgba;
using testimages::rgbaAt;

// A map of the given format whose pixels are listed row by row.
Pixmap makeMap(int width, int height, PixelFormat format, const std::vector<std::uint8_t>& bytes) {
    // The bytes are copied in order from the first pixel, so they must not outnumber what the map
    // holds; for example, a 3 × 1 RGB888 map takes 9.
    Pixmap p = Pixmap::create(width, height, format);
    std::copy(bytes.begin(), bytes.end(), p.pixels());
    return p;
}

// The null platform lives as long as each test, and the draw module is reset on both sides of it.
class ImageTest : public ::testing::Test {
protected:
    void SetUp() override { platform::resetDrawModule(); }
    void TearDown() override { platform::resetDrawModule(); }
    testsupport::NullPlatform nullPlatform;
};

TEST_F(ImageTest, MaskedImagesMakeTheMaskColourTransparentAndKeepOtherAlpha) {
    const Pixmap rgb = makeMap(3, 1, PixelFormat::RGB888, {0, 0, 0, 255, 255, 255, 255, 0, 255});
    const Pixmap rgba = makeMap(2, 1, PixelFormat::RGBA8888, {0, 0, 0, 255, 200, 0, 0, 100});
    struct Case {
        const char* name;
        const Pixmap* source;
        int flags;
        int maskR, maskG, maskB;
        std::vector<int> alphas;
    };
    // The flags decide whether masking happens: 1 and 3 mask, 2 does not, and -1 takes the
    // default, which masks here. Over black, white and magenta, a black mask clears only the first
    // pixel and a magenta mask only the last. For the RGBA map, the black pixel loses its alpha
    // while the red one keeps its own 100.
    const Case cases[] = {
        {"masked rgb, black mask", &rgb, 1, 0, 0, 0, {0, 255, 255}},
        {"default flags mask", &rgb, -1, 0, 0, 0, {0, 255, 255}},
        {"filtered only", &rgb, 2, 0, 0, 0, {255, 255, 255}},
        {"magenta mask", &rgb, 1, 255, 0, 255, {255, 255, 0}},
        {"own alpha kept", &rgba, 3, 0, 0, 0, {0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::setMaskColour(c.maskR, c.maskG, c.maskB);
        ImageRef image = Image::fromPixmaps({*c.source}, c.flags);
        ASSERT_NE(image, nullptr);
        for (std::size_t x = 0; x < c.alphas.size(); ++x) {
            EXPECT_EQ(rgbaAt(image->pixels(0), static_cast<int>(x), 0)[3], c.alphas[x]) << "pixel " << x;
        }
        // Colours are left as they were.
        EXPECT_EQ(rgbaAt(image->pixels(0), 1, 0)[0], rgbaAt(*c.source, 1, 0)[0]);
    }
}

// Both the initializer-list and the vector forms must mask a copy. The held map's black pixel
// keeps alpha 255 and shares no pixels with the image.
TEST_F(ImageTest, MaskingNeverChangesTheMapsTheCallerStillHolds) {
    platform::setMaskColour(0, 0, 0);
    Pixmap held = makeMap(2, 1, PixelFormat::RGBA8888, {0, 0, 0, 255, 9, 9, 9, 255});
    const std::vector<Pixmap> frames{held};
    const ImageRef fromList = Image::fromPixmaps({held}, platform::kMaskedImage);
    const ImageRef fromVector = Image::fromPixmaps(frames, platform::kMaskedImage);
    for (const ImageRef& image : {fromList, fromVector}) {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(rgbaAt(image->pixels(0), 0, 0)[3], 0);
        EXPECT_FALSE(image->pixels(0).sharesPixelsWith(held));
    }
    EXPECT_EQ(rgbaAt(held, 0, 0)[3], 255);
}

// With no settings changed, the flags are 3 and the handle is at the top left. Automatic flags and
// mid handles apply only when no flags are passed, and 0 passed explicitly stays 0. A handle set
// by hand may be fractional or negative. Calls given a null image do nothing, and its width reads
// as 0.
TEST_F(ImageTest, DefaultFlagsAndHandlesFollowTheLoadSettings) {
    const Pixmap map = Pixmap::create(5, 3);
    ImageRef plain = Image::fromPixmaps({map});
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->flags(), 3);
    EXPECT_EQ(plain->handleX(), 0.0f);
    EXPECT_EQ(plain->handleY(), 0.0f);

    platform::setAutoImageFlags(5);
    platform::setAutoMidHandle(true);
    ImageRef mid = Image::fromPixmaps({map});
    EXPECT_EQ(mid->flags(), 5);
    EXPECT_EQ(mid->handleX(), 2.0f);  // whole pixels: 5 / 2
    EXPECT_EQ(mid->handleY(), 1.0f);
    EXPECT_EQ(Image::fromPixmaps({map}, 0)->flags(), 0);

    platform::setImageHandle(mid, 4.5f, -1.0f);
    EXPECT_EQ(mid->handleX(), 4.5f);
    EXPECT_EQ(mid->handleY(), -1.0f);
    platform::midHandleImage(plain);
    EXPECT_EQ(plain->handleX(), 2.0f);
    EXPECT_EQ(platform::imageWidth(mid), 5);
    EXPECT_EQ(platform::imageHeight(mid), 3);
    EXPECT_EQ(platform::imageWidth(nullptr), 0);
    platform::setImageHandle(nullptr, 1, 1);
    platform::midHandleImage(nullptr);
}

// An empty list, an empty map and frames of different sizes are refused. Frames of one size but
// different pixel formats are accepted, and a frame index outside the range gives empty pixels.
TEST_F(ImageTest, RefusesMissingOrMismatchedFrames) {
    EXPECT_EQ(Image::fromPixmaps({}), nullptr);
    EXPECT_EQ(Image::fromPixmaps({Pixmap()}), nullptr);
    EXPECT_EQ(Image::fromPixmaps({Pixmap::create(4, 4), Pixmap::create(4, 5)}), nullptr);
    ImageRef two = Image::fromPixmaps({Pixmap::create(4, 4), Pixmap::create(4, 4, PixelFormat::I8)});
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->frameCount(), 2);
    EXPECT_TRUE(two->pixels(2).empty());
    EXPECT_TRUE(two->pixels(-1).empty());
}

// Without GL every frame reads texture 0, even an index past the last frame.
TEST_F(ImageTest, WithoutGlNoTextureIsMade) {
    ImageRef image = Image::fromPixmaps({Pixmap::create(4, 4)});
    EXPECT_EQ(image->texture(0), 0u);
    EXPECT_EQ(image->texture(7), 0u);
}

class ImageFileTest : public ImageTest {
protected:
    // A 6 × 4 RGB PNG: a 3 × 2 grid of 2 × 2 cells, cell k coloured (40 k, 7, 200).
    std::string writeGrid() {
        testimages::PngSpec image;
        image.width = 6;
        image.height = 4;
        // Colour type 2 is PNG truecolour: three bytes a pixel, no alpha.
        image.colourType = 2;
        for (int y = 0; y < 4; ++y) {
            testimages::Bytes row;
            for (int x = 0; x < 6; ++x) {
                // Cells are numbered across, then down; for example, pixel (5, 3) lies in cell 1 ×
                // 3 + 2 = 5, whose red is 200.
                const int cell = (y / 2) * 3 + x / 2;
                row.insert(row.end(), {static_cast<std::uint8_t>(40 * cell), 7, 200});
            }
            image.rows.push_back(row);
        }
        const testimages::Bytes bytes = testimages::encodePng(image);
        const std::string path = dir.file("grid.png");
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path;
    }
    testsupport::TempDir dir;
};

// Pixel (5, 3) is in cell 5, so its red is 200, and alpha 255 is added because the file has none.
// A missing file gives null.
TEST_F(ImageFileTest, LoadsAPictureFile) {
    ImageRef image = platform::loadImage(writeGrid(), 2);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 6);
    EXPECT_EQ(image->height(), 4);
    EXPECT_EQ(image->frameCount(), 1);
    EXPECT_EQ(rgbaAt(image->pixels(0), 5, 3), (Rgba{200, 7, 200, 255}));
    EXPECT_EQ(platform::loadImage(dir.file("missing.png")), nullptr);
}

// There are 14 entries: twelve copies of the grid with flags alternating 1 and 2, one missing file
// inserted at index 3 and one appended at the end. The log handler is cleared before the asserts,
// so a failed assert cannot leave it pointing at the local vector. Each result sits at its file's
// index, and the handle of 3 is half the 6-pixel width.
TEST_F(ImageFileTest, LoadingManyAtOnceMatchesLoadingOneByOne) {
    const std::string grid = writeGrid();
    std::vector<std::string> lines;
    platform::setDebugLogHandler([&](std::string_view line) { lines.emplace_back(line); });
    platform::setAutoMidHandle(true);
    std::vector<platform::ImageFile> files;
    for (int i = 0; i < 12; ++i) files.push_back({grid, i % 2 == 0 ? 1 : 2});
    files.insert(files.begin() + 3, {dir.file("missing-a.png"), -1});
    files.push_back({dir.file("missing-b.png"), 3});

    const std::vector<ImageRef> images = platform::loadImages(files);
    platform::setDebugLogHandler({});
    ASSERT_EQ(images.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].path != grid) {
            EXPECT_EQ(images[i], nullptr) << i;
            continue;
        }
        ASSERT_NE(images[i], nullptr) << i;
        EXPECT_EQ(images[i]->flags(), files[i].flags) << i;
        EXPECT_FLOAT_EQ(images[i]->handleX(), 3.0f) << i;  // the settings in force apply
        EXPECT_EQ(rgbaAt(images[i]->pixels(0), 5, 3), (Rgba{200, 7, 200, 255})) << i;
    }
    ASSERT_EQ(lines.size(), 2u);  // one line per missing file, in file order
    EXPECT_NE(lines[0].find("missing-a.png"), std::string::npos);
    EXPECT_NE(lines[1].find("missing-b.png"), std::string::npos);
}

// The arguments are cell width, cell height, first cell and count. Starting at cell 1, frame f is
// cell f + 1, whose red is 40(f + 1). The grid has cells 0 to 5, so first 0 with count 6 fits
// exactly.
TEST_F(ImageFileTest, CutsCellsIntoFramesLeftToRightThenDown) {
    const std::string path = writeGrid();
    ImageRef anim = platform::loadAnimImage(path, 2, 2, 1, 4);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->width(), 2);
    EXPECT_EQ(anim->height(), 2);
    ASSERT_EQ(anim->frameCount(), 4);
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(rgbaAt(anim->pixels(frame), 1, 1)[0], 40 * (frame + 1)) << "frame " << frame;
    }
    EXPECT_NE(platform::loadAnimImage(path, 2, 2, 0, 6), nullptr);
    EXPECT_EQ(platform::loadAnimImage(path, 2, 2, 3, 4), nullptr);  // past the sixth cell
    EXPECT_EQ(platform::loadAnimImage(path, 8, 2, 0, 1), nullptr);  // cell wider than the picture
    EXPECT_EQ(platform::loadAnimImage(path, 0, 2, 0, 1), nullptr);
    EXPECT_EQ(platform::loadAnimImage(path, 2, 2, 0, 0), nullptr);
}

// The recorder takes calls only while it exists. Frame 1 of a one-frame image and a null image are
// dropped, which leaves one record carrying the scale and blend in force (4 is Light).
TEST_F(ImageTest, DrawingIsRecordedWithItsStateAndSkipsMissingFrames) {
    ImageRef image = Image::fromPixmaps({Pixmap::create(8, 6)});
    platform::DrawRecorder recorder;
    platform::setScale(2, 3);
    platform::setBlend(4);
    platform::drawImage(image, 10, 20, 0);
    platform::drawImage(image, 10, 20, 1);
    platform::drawImage(nullptr, 10, 20, 0);
    ASSERT_EQ(recorder.records().size(), 1u);
    const platform::DrawRecord& r = recorder.records()[0];
    EXPECT_EQ(r.kind, platform::DrawKind::Image);
    EXPECT_EQ(r.image, image.get());
    EXPECT_EQ(r.x, 10.0f);
    EXPECT_EQ(r.y, 20.0f);
    EXPECT_EQ(r.state.scaleY, 3.0f);
    EXPECT_EQ(r.state.blend, platform::BlendMode::Light);
}

}  // namespace
