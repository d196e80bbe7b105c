// Textures: loading from files made by the tests, reuse, filters, the alpha and mask rules,
// power-of-two sizes, frames, mipmaps, cube maps and the failure paths.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/pixmap_resize.h"

#include "scene_fixture.h"

namespace {

using engine3dtest::pixelAt;
using engine3dtest::RecordingBackend;
using engine3dtest::Rgba;
using engine3dtest::SceneTest;
using engine3dtest::writeSolidTga;
using engine3dtest::writeTga;
using engine3d::TextureTarget;

// Adds helpers that read uploads from the recording backend and set up the broken-PNG failure
// shared by several tests.
class Textures : public SceneTest {
protected:
    // The pixels of the first upload of a texture's frame.
    const platform::Pixmap& frameUpload(const std::shared_ptr<TTexture>& tex, int frame) {
        // uploadsOf lists every upload recorded for the frame's GL name, and the first one is
        // returned.
        const auto uploads = backend.uploadsOf(tex->FrameName(frame));
        EXPECT_FALSE(uploads.empty());
        // A static empty pixmap gives the returned reference something to point at when nothing
        // was uploaded. The EXPECT above has already reported that failure.
        static const platform::Pixmap none;
        return uploads.empty() ? none : uploads.front()->pixels;
    }
    // A file named as a PNG that does not decode.
    static void writeBrokenPng() {
        // The bytes begin like a PNG signature and continue with plain text, so the file is taken
        // as a PNG but cannot decode.
        std::ofstream("broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\nthis is not a png";
    }
    // Its load fails and says so in the log.
    void expectBrokenPngFailsAndIsLogged() {
        EXPECT_EQ(LoadTexture("broken.png"), nullptr);
        ASSERT_FALSE(log.empty());
        // rfind at position 0 only checks that the last log line starts with the message, allowing
        // anything after it.
        EXPECT_EQ(log.back().rfind("ERROR: Cannot load texture: broken.png", 0), 0u) << log.back();
    }
};

// 300 × 200 grows to 512 × 256, the next powers of two, and only that one resized level is
// uploaded.
TEST_F(Textures, ImagesGrowToPowersOfTwo) {
    writeSolidTga("wide.tga", 300, 200);
    auto tex = LoadTexture("wide.tga");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(TextureWidth(tex), 512);
    EXPECT_EQ(TextureHeight(tex), 256);
    EXPECT_TRUE(tex->pixmap.empty());  // no copy of the pixels stays behind after the upload
    const auto* gl = backend.texture(tex->FrameName(0));
    ASSERT_NE(gl, nullptr);
    ASSERT_EQ(gl->levels.size(), 1u);
    EXPECT_EQ(gl->levels[0].width, 512);
    EXPECT_EQ(gl->levels[0].height, 256);

    struct Case {
        int n, pow2;
    };
    // Pow2Size gives the smallest power of two not below n, and 1 for zero and negatives: 3 → 4,
    // 100 → 128, 256 stays 256 and 257 → 512.
    for (const Case c : {Case{-5, 1}, Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{100, 128}, Case{256, 256},
                         Case{257, 512}}) {
        EXPECT_EQ(TTexture::Pow2Size(c.n), c.pow2) << c.n;
    }
}

// A filter with empty text matches every file, so its flags 9 join the asked-for 2 to give 11.
// file keeps the name as given, while TextureName gives the absolute path.
TEST_F(Textures, FileNamesAndTheDefaultFilter) {
    TextureFilter("", 9);
    writeSolidTga("ship.tga", 4, 4);
    auto tex = LoadTexture("ship.tga", 2);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->flags, 11);
    EXPECT_EQ(tex->file, "ship.tga");
    EXPECT_EQ(TextureName(tex), std::filesystem::current_path().string() + "/ship.tga");
    EXPECT_EQ(TTexture::texture_list.size(), 1u);
}

// The _mask filter matches ship_mask, whose flags become 1 and 4 together (5), but neither ship
// nor SHIP_MASK, which keep 1.
TEST_F(Textures, FiltersMatchCaseSensitively) {
    TextureFilter("_mask", 4);
    writeSolidTga("ship_mask.tga", 2, 2);
    writeSolidTga("ship.tga", 2, 2);
    writeSolidTga("SHIP_MASK.tga", 2, 2);
    EXPECT_EQ(LoadTexture("ship_mask.tga", 1)->flags, 5);
    EXPECT_EQ(LoadTexture("ship.tga", 1)->flags, 1);
    EXPECT_EQ(LoadTexture("SHIP_MASK.tga", 1)->flags, 1);
    // ClearTextureFilters empties the static list, so later loads receive no filter flags.
    ClearTextureFilters();
    EXPECT_TRUE(TTextureFilter::filter_list.empty());
}

// A load reuses an entry only when file, flags, scale and frame cutting all match. Here the second
// load returns the same pointer and creates no second GL texture.
TEST_F(Textures, SameFileAndSettingsAreReused) {
    writeSolidTga("a.tga", 8, 8);
    auto first = LoadTexture("a.tga", 1);
    auto again = LoadTexture("a.tga", 1);
    EXPECT_EQ(first, again);
    EXPECT_EQ(backend.liveTextures(), 1);  // nothing uploaded twice

    auto other_flags = LoadTexture("a.tga", 8);
    EXPECT_NE(other_flags, first);

    // ScaleTexture stores reciprocals: 1/2 and 1/4.
    ScaleTexture(first, 2, 4);
    EXPECT_FLOAT_EQ(first->u_scale, 0.5f);
    EXPECT_FLOAT_EQ(first->v_scale, 0.25f);
    auto after_scale = LoadTexture("a.tga", 1);
    EXPECT_NE(after_scale, first);
    // The list now holds the first texture (since scaled), the flags 8 one and the new one loaded
    // after the scale, which the next identical load reuses.
    EXPECT_EQ(TTexture::texture_list.size(), 3u);
    EXPECT_EQ(LoadTexture("a.tga", 1), after_scale);

    // The same file cut into other frames is another texture.
    auto cut = LoadAnimTexture("a.tga", 1, 4, 4, 0, 1);
    EXPECT_NE(cut, after_scale);
    EXPECT_EQ(LoadAnimTexture("a.tga", 1, 4, 4, 0, 1), cut);
    EXPECT_NE(LoadAnimTexture("a.tga", 1, 4, 4, 0, 2), cut);
}

TEST_F(Textures, AlphaFromBrightnessOnlyWithoutAnAlphaChannel) {
    writeTga("rgb.tga", 2, 1, false, [](int x, int) { return x == 0 ? Rgba{255, 0, 0, 255} : Rgba{255, 255, 255, 255}; });
    writeTga("rgba.tga", 1, 1, true, [](int, int) { return Rgba{255, 0, 0, 200}; });
    const auto& rgb = frameUpload(LoadTexture("rgb.tga", 2), 0);
    EXPECT_EQ(pixelAt(rgb, 0, 0), (Rgba{255, 0, 0, 85}));
    EXPECT_EQ(pixelAt(rgb, 1, 0), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(pixelAt(frameUpload(LoadTexture("rgba.tga", 2), 0), 0, 0), (Rgba{255, 0, 0, 200}));
    EXPECT_EQ(pixelAt(frameUpload(LoadTexture("rgb.tga", 1), 0), 0, 0).a, 255);
}

// Flag 4 gives alpha 0 to pixels whose colour is exactly black and 255 to all others, whatever
// alpha the file or flag 2 gave. So (1, 0, 0) stays opaque, and (40, 50, 60) with alpha 3 becomes
// 255.
TEST_F(Textures, MaskMakesPureBlackTransparent) {
    writeTga("masked.tga", 4, 1, true, [](int x, int) {
        const Rgba colours[4] = {{0, 0, 0, 255}, {1, 0, 0, 255}, {0, 0, 0, 7}, {40, 50, 60, 3}};
        return colours[x];
    });
    const auto& map = frameUpload(LoadTexture("masked.tga", 4 | 2), 0);
    EXPECT_EQ(pixelAt(map, 0, 0).a, 0);
    EXPECT_EQ(pixelAt(map, 1, 0).a, 255);
    EXPECT_EQ(pixelAt(map, 2, 0).a, 0);
    EXPECT_EQ(pixelAt(map, 3, 0).a, 255);  // masking decides alpha, after the alpha rule
}

// A 256 × 128 image of 64 × 64 cells, each cell coloured by its column and row.
void writeCells(const std::string& name) {
    writeTga(name, 256, 128, false, [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(x / 64), static_cast<std::uint8_t>(y / 64), 9, 255};
    });
}

// Frames run across each row of four cells and then down, so frame 5 is column 1 of row 1 and
// frame 6 is column 2. Each frame is uploaded as a 64 × 64 window with the image's 256-pixel row
// length.
TEST_F(Textures, FramesAreCutRowByRow) {
    writeCells("cells.tga");
    auto tex = LoadAnimTexture("cells.tga", 1, 64, 64, 5, 2);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->no_frames, 2);
    ASSERT_EQ(tex->gltex.size(), 2u);
    EXPECT_EQ(pixelAt(frameUpload(tex, 0), 0, 0), (Rgba{1, 1, 9, 255}));
    EXPECT_EQ(pixelAt(frameUpload(tex, 0), 63, 63), (Rgba{1, 1, 9, 255}));
    EXPECT_EQ(pixelAt(frameUpload(tex, 1), 10, 10), (Rgba{2, 1, 9, 255}));
    EXPECT_EQ(TextureWidth(tex), 64);
    EXPECT_EQ(backend.texture(tex->FrameName(1))->levels[0].row_length, 256);  // a window of the image

    // Starting at frame 3 (column 3 of row 0), the second frame is frame 4, column 0 of row 1.
    auto wrapped = LoadAnimTexture("cells.tga", 1, 64, 64, 3, 2);
    EXPECT_EQ(pixelAt(frameUpload(wrapped, 1), 0, 0), (Rgba{0, 1, 9, 255}));  // next row, first column
}

// Starting at 7 with 3 frames, frame 7 is the last of the eight cells, while frames 8 and 9 lie
// outside the image: they get no name and the first is logged. A frame number past the count also
// reads 0.
TEST_F(Textures, FramesOutsideTheImageAreLoggedAndLeftEmpty) {
    writeCells("cells.tga");
    auto tex = LoadAnimTexture("cells.tga", 1, 64, 64, 7, 3);
    ASSERT_NE(tex, nullptr);
    EXPECT_NE(tex->FrameName(0), 0u);
    EXPECT_EQ(tex->FrameName(1), 0u);
    EXPECT_EQ(tex->FrameName(2), 0u);
    EXPECT_EQ(tex->FrameName(5), 0u);
    EXPECT_TRUE(logged("ERROR: Texture frame outside image: cells.tga frame 8"));

    struct Case {
        int w, h, first;
    };
    // A frame wider than the image, a zero or negative side, or a negative first frame leaves
    // frame 0 without a name, yet a texture is still returned.
    for (const Case c : {Case{300, 64, 0}, Case{64, 0, 0}, Case{-64, 64, 0}, Case{64, 64, -1}}) {
        auto odd = LoadAnimTexture("cells.tga", 1, c.w, c.h, c.first, 1);
        ASSERT_NE(odd, nullptr);
        EXPECT_EQ(odd->FrameName(0), 0u) << c.w << " x " << c.h << " from " << c.first;
    }
}

// Flag 8 halves each side down to 1: 64 × 16, 32 × 8, 16 × 4, 8 × 2, 4 × 1, 2 × 1, 1 × 1. That is
// seven levels, so CountMipmaps gives the last level number, 6, and levels past it or below 0 have
// width 0.
TEST_F(Textures, MipmapChainsDownToOnePixel) {
    writeSolidTga("strip.tga", 64, 16);
    auto tex = LoadTexture("strip.tga", 8);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->CountMipmaps(), 6);
    EXPECT_EQ(tex->MipmapWidth(0), 64);
    EXPECT_EQ(tex->MipmapWidth(2), 16);
    EXPECT_EQ(tex->MipmapHeight(2), 4);
    EXPECT_EQ(tex->MipmapHeight(5), 1);
    EXPECT_EQ(tex->MipmapWidth(6), 1);
    EXPECT_EQ(tex->MipmapWidth(7), 0);
    EXPECT_EQ(tex->MipmapWidth(-1), 0);
    const auto levels = backend.uploadsOf(tex->FrameName(0));
    ASSERT_EQ(levels.size(), 7u);
    // Every level's upload carries the full level count, 7.
    for (const auto* upload : levels) EXPECT_EQ(upload->level_count, 7);
    EXPECT_EQ(levels[6]->level, 6);
    EXPECT_EQ(levels[6]->pixels.width(), 1);
    EXPECT_EQ(levels[6]->pixels.height(), 1);
    EXPECT_EQ(levels[3]->pixels.width(), 8);
    EXPECT_EQ(levels[3]->pixels.height(), 2);
}

// A name not found as given is matched ignoring case, with backslashes as separators. file keeps
// the given name when only case and separators differed, and TextureName gives the real path on
// disk.
TEST_F(Textures, FilesAreFoundWithOtherCaseBackslashesOrInTheCurrentFolder) {
    writeSolidTga("images/Ship.tga", 2, 2);
    auto tex = LoadTexture("IMAGES\\ship.TGA");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->file, "IMAGES\\ship.TGA");
    EXPECT_EQ(TextureName(tex), std::filesystem::current_path().string() + "/images/Ship.tga");

    writeSolidTga("hull.tga", 2, 2);
    std::string name = "models\\tex\\hull.tga";
    // When the folders do not exist, FileFind falls back to the last part in the current folder,
    // rewrites the name to it and returns 1. The loaded texture then records the shortened name.
    EXPECT_EQ(TTexture::FileFind(name), 1);
    EXPECT_EQ(name, "hull.tga");
    auto hull = LoadTexture("models\\tex\\hull.tga");
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->file, "hull.tga");

    // FileAbs returns absolute names and incbin:: names unchanged, and places others under the
    // current folder with backslashes turned into slashes.
    const std::string absolute = std::filesystem::current_path().string() + "/images/Ship.tga";
    EXPECT_EQ(TTexture::FileAbs(absolute), absolute);
    EXPECT_EQ(TTexture::FileAbs("incbin::x.png"), "incbin::x.png");
    EXPECT_EQ(TTexture::FileAbs("a\\b.png"), std::filesystem::current_path().string() + "/a/b.png");
    ASSERT_NE(LoadTexture(absolute), nullptr);
}

// A missing file is logged by its last part only. A folder with an image name also fails, and so
// does a file that cannot decode, which is logged and leaves neither a list entry nor a GL texture
// behind.
TEST_F(Textures, MissingAndUndecodableFilesGiveNoneAndAreLogged) {
    EXPECT_EQ(LoadTexture("images/nothing.png"), nullptr);
    EXPECT_TRUE(logged("ERROR: Cannot find texture: nothing.png"));

    std::filesystem::create_directories("folder.png");
    EXPECT_EQ(LoadTexture("folder.png"), nullptr);

    writeBrokenPng();
    expectBrokenPngFailsAndIsLogged();
    EXPECT_TRUE(TTexture::texture_list.empty()) << "a failed texture is not offered for reuse";
    EXPECT_EQ(backend.liveTextures(), 0);
}

// PrefetchFiles decodes files ahead, and a load takes the decoded pixels once. So the first load
// shows the red from before the file was rewritten, and the second shows the new blue.
TEST_F(Textures, PrefetchedFilesAreTakenOnceAndLoadLikeTheFile) {
    writeSolidTga("red.tga", 4, 4, {255, 0, 0, 255});
    writeBrokenPng();
    TTexture::PrefetchFiles({"red.tga", "broken.png"});
    // The pixels were decoded by the prefetch: a changed file is not read again ...
    writeSolidTga("red.tga", 4, 4, {0, 0, 255, 255});
    auto first = LoadTexture("red.tga", 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pixelAt(frameUpload(first, 0), 1, 1), (Rgba{255, 0, 0, 255}));
    // ... until it was taken: another load (other flags, so no reuse) reads the file.
    auto second = LoadTexture("red.tga", 9);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(pixelAt(frameUpload(second, 0), 1, 1), (Rgba{0, 0, 255, 255}));
    // A file that failed to decode fails and is logged as it would be without the prefetch.
    expectBrokenPngFailsAndIsLogged();
    // DropPrefetched discards anything not taken, so nothing prepared here reaches a later test.
    TTexture::DropPrefetched();
}

// A file prepared ahead for its load (rules and mipmap levels made on the loading threads)
// uploads what the load makes of the file itself, level by level, for every rule, for sides
// that are not powers of two, with the default filter's flags and for a load cut into frames.
TEST_F(Textures, PreparedFilesUploadWhatLoadingTheFileUploads) {
    // The default filter adds flags 9 to every load, so a prepared file must apply the filter
    // flags just as a direct load does.
    TextureFilter("", 9);
    const auto writeFiles = [] {
        // Pure black cells for the mask, grey ones for alpha from brightness.
        writeTga("odd.tga", 6, 5, false, [](int x, int y) {
            // Cells where (x + y) % 3 == 0 are pure black for the mask, and the rest get distinct
            // non-black colours for alpha from brightness.
            const auto v = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : 40 * x + 10 * y);
            return Rgba{v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v / 2), 255};
        });
        writeTga("own_alpha.tga", 8, 4, true, [](int x, int y) {
            return Rgba{static_cast<std::uint8_t>(30 * x), 0, static_cast<std::uint8_t>(60 * y),
                        static_cast<std::uint8_t>(x * y * 9)};
        });
    };
    struct Case {
        const char* file;
        int flags, frame_width, frame_height, frames;
    };
    // The cases cover each rule alone and combined, 6 × 5 sides that resize to 8 × 8, and frames
    // cut 3 × 5 or 4 × 2, with and without the file's own alpha.
    for (const Case& c : {Case{"odd.tga", 1, 0, 0, 1}, Case{"odd.tga", 2, 0, 0, 1}, Case{"odd.tga", 4 + 16, 0, 0, 1},
                          Case{"odd.tga", 2 + 4, 3, 5, 2}, Case{"own_alpha.tga", 2, 0, 0, 1},
                          Case{"own_alpha.tga", 4, 4, 2, 3}}) {
        SCOPED_TRACE(std::string(c.file) + " flags " + std::to_string(c.flags) + " frames " + std::to_string(c.frames));
        writeFiles();
        backend.uploads.clear();
        // The reference is what a direct load uploads. It is recorded and then freed so the later
        // load cannot simply reuse it.
        FreeTexture(LoadAnimTexture(c.file, c.flags, c.frame_width, c.frame_height, 0, c.frames));
        const std::vector<RecordingBackend::Upload> want = backend.uploads;
        ASSERT_FALSE(want.empty());

        // The file is prepared with the same flags and then overwritten with a 2 × 2 blue image,
        // so matching uploads can only come from the prepared pixels.
        TTexture::AddPrefetched(TTexture::PrepareFiles({{c.file, c.flags}}));
        writeSolidTga(c.file, 2, 2, {0, 0, 255, 255});  // the prepared pixels are the ones loaded
        backend.uploads.clear();
        auto tex = LoadAnimTexture(c.file, c.flags, c.frame_width, c.frame_height, 0, c.frames);
        ASSERT_NE(tex, nullptr);
        ASSERT_EQ(backend.uploads.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            const RecordingBackend::Upload& got = backend.uploads[i];
            EXPECT_EQ(got.level, want[i].level) << i;
            EXPECT_EQ(got.level_count, want[i].level_count) << i;
            ASSERT_EQ(got.pixels.width(), want[i].pixels.width()) << i;
            ASSERT_EQ(got.pixels.height(), want[i].pixels.height()) << i;
            for (int y = 0; y < got.pixels.height(); ++y)
                ASSERT_EQ(std::memcmp(got.pixels.row(y), want[i].pixels.row(y),
                                      static_cast<std::size_t>(got.pixels.width()) * 4),
                          0)
                    << i << " row " << y;
        }
        // The last upload is the top level number, which CountMipmaps also reports; it is 0
        // without flag 8.
        EXPECT_EQ(tex->CountMipmaps(), want.back().level);
        EXPECT_TRUE(tex->pixmap.empty());
        FreeTexture(tex);
    }
    TTexture::DropPrefetched();
}

// A file prepared for one set of flags is taken only by a load with those flags: a load with
// others reads the file itself and leaves it. A file that did not decode fails as it would
// unprepared.
TEST_F(Textures, PreparedFilesAreTakenOnlyByTheirOwnFlags) {
    writeSolidTga("red.tga", 4, 4, {255, 0, 0, 255});
    writeBrokenPng();
    TTexture::AddPrefetched(TTexture::PrepareFiles({{"red.tga", 1}, {"broken.png", 1}}));
    writeSolidTga("red.tga", 4, 4, {0, 0, 255, 255});
    // Flags 2 do not match the prepared flags 1, so this load reads the rewritten blue file, where
    // alpha from brightness gives 255 / 3 = 85.
    auto other = LoadTexture("red.tga", 2);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(pixelAt(frameUpload(other, 0), 1, 1), (Rgba{0, 0, 255, 85}));
    // Flags 1 match, so this load takes the prepared red pixels.
    auto own = LoadTexture("red.tga", 1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(pixelAt(frameUpload(own, 0), 1, 1), (Rgba{255, 0, 0, 255}));
    // Taken once: the next load with those flags (a new texture, the first freed) reads the file.
    FreeTexture(own);
    auto again = LoadTexture("red.tga", 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(pixelAt(frameUpload(again, 0), 1, 1), (Rgba{0, 0, 255, 255}));

    expectBrokenPngFailsAndIsLogged();
    TTexture::DropPrefetched();
}

// A failed load returns null, and every command below accepts null without effect. EntityTexture
// stores null in slot 1 and raises no_texs to 2 with frame 0. Width is 0, the name is empty,
// BackBufferToTex returns 0, a brush from a missing file has one null slot, and the mesh stays
// opaque and still draws.
TEST_F(Textures, NoneIsSafeWhereverATextureGoes) {
    auto none = LoadTexture("missing.png");
    TMesh* mesh = CreateCube();
    EntityTexture(mesh, none, 3, 1);
    EXPECT_EQ(mesh->brush.tex[1], nullptr);
    EXPECT_EQ(mesh->brush.no_texs, 2);
    EXPECT_EQ(mesh->brush.tex_frame, 0);
    EXPECT_EQ(TextureWidth(none), 0);
    EXPECT_EQ(TextureName(none), "");
    ScaleTexture(none, 2, 2);
    FreeTexture(none);
    EXPECT_EQ(BackBufferToTex(none), 0);
    auto brush = LoadBrush("missing.png");
    EXPECT_EQ(brush->no_texs, 1);
    EXPECT_EQ(brush->tex[0], nullptr);
    PaintEntity(mesh, brush);
    EXPECT_EQ(mesh->Alpha(), 0);
    mesh->Update();
    EXPECT_EQ(backend.meshDraws(), 1);
}

// 2 × 2 frames over a 4 × 4 image cut 4 frames, each with its own GL name. EntityTexture limits
// the asked-for frame 9 to the last frame, 3.
TEST_F(Textures, FreedTexturesLeaveTheListAndTheirNames) {
    writeSolidTga("a.tga", 4, 4);
    auto tex = LoadAnimTexture("a.tga", 1, 2, 2, 0, 4);
    TMesh* mesh = CreateCube();
    EntityTexture(mesh, tex, 9);
    EXPECT_EQ(mesh->brush.tex_frame, 3);
    EXPECT_EQ(backend.liveTextures(), 4);
    // FreeTexture removes the list entry, deletes every name and empties gltex and pixmap. The
    // mesh still holds the pointer, reads frame name 0 and can still be drawn.
    FreeTexture(tex);
    EXPECT_TRUE(TTexture::texture_list.empty());
    EXPECT_TRUE(tex->gltex.empty());
    EXPECT_TRUE(tex->pixmap.empty());
    EXPECT_EQ(backend.liveTextures(), 0);
    EXPECT_EQ(tex->FrameName(mesh->brush.tex_frame), 0u);
    EXPECT_NE(LoadTexture("a.tga"), tex);  // freed textures are not reused
    mesh->Update();

    LoadTexture("a.tga", 8);
    // ClearWorld(0, 0, 1) also empties texture_list and deletes the remaining GL textures.
    ClearWorld(0, 0, 1);
    EXPECT_TRUE(TTexture::texture_list.empty());
    EXPECT_EQ(backend.liveTextures(), 0);
}

// 100 × 60 is rounded up to 128 × 64 with one GL name per frame. The texture has no file name but
// still joins texture_list, where TexInList finds it, and zero sides leave frame 0 without a name.
TEST_F(Textures, CreateTextureMakesBlankFrames) {
    auto tex = CreateTexture(100, 60, 1, 3);
    EXPECT_EQ(TextureWidth(tex), 128);
    EXPECT_EQ(TextureHeight(tex), 64);
    EXPECT_EQ(tex->no_frames, 3);
    EXPECT_EQ(backend.liveTextures(), 3);
    EXPECT_EQ(tex->file, "");
    EXPECT_EQ(TTexture::texture_list.size(), 1u);
    EXPECT_EQ(tex->TexInList(), tex);

    auto empty = CreateTexture(0, 0);
    EXPECT_EQ(empty->FrameName(0), 0u);
}

// A created texture is blank: each level it uploads is what resizing its blank map gives,
// size, format and bytes, for sides that are and are not powers of two, mipmapped or not,
// flat or cube.
TEST_F(Textures, CreatedTexturesUploadWhatResizingTheirBlankMapGives) {
    struct Case {
        int width, height, flags, frames;
    };
    for (const Case& c : {Case{100, 60, 1 + 8, 2}, Case{64, 32, 8, 1}, Case{5, 3, 8, 1}, Case{600, 600, 128 + 1, 1},
                          Case{30, 20, 128 + 8, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " flags " + std::to_string(c.flags));
        backend.uploads.clear();
        auto tex = CreateTexture(c.width, c.height, c.flags, c.frames);
        // Flag 128 asks for a cube map.
        const bool cube = (c.flags & 128) != 0;
        // What the uploads were before created maps were known blank: the blank map resized to
        // the sides' powers of two, then halved level by level.
        std::vector<platform::Pixmap> expected;
        platform::Pixmap level = platform::resizePixmap(platform::Pixmap::create(c.width, c.height),
                                                        TTexture::Pow2Size(c.width), TTexture::Pow2Size(c.height));
        expected.push_back(level);
        // Mipmaps are built only for flag 8 on flat textures: each side is halved, never below 1,
        // until both reach 1. For example, 100 × 60 becomes 128 × 64 and then 7 more levels, 8 in
        // all.
        for (int w = level.width(), h = level.height(); !cube && (c.flags & 8) != 0 && (w > 1 || h > 1);) {
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            level = platform::resizePixmap(level, w, h);
            expected.push_back(level);
        }
        // A cube uploads six faces at level 0 for one name, while a flat texture uploads its whole
        // chain once per frame. So the 100 × 60 case with 2 frames makes 8 × 2 = 16 uploads.
        const std::size_t perName = cube ? 1 : expected.size();
        ASSERT_EQ(backend.uploads.size(), (cube ? 6u : perName * static_cast<std::size_t>(c.frames)));
        for (std::size_t i = 0; i < backend.uploads.size(); ++i) {
            const platform::Pixmap& got = backend.uploads[i].pixels;
            // i % perName picks the level within each frame's run of uploads.
            const platform::Pixmap& want = expected[i % perName];
            ASSERT_EQ(got.width(), want.width()) << i;
            ASSERT_EQ(got.height(), want.height()) << i;
            ASSERT_EQ(got.format(), want.format()) << i;
            EXPECT_EQ(backend.uploads[i].level, cube ? 0 : static_cast<int>(i % perName)) << i;
            // Every level says how many the texture gets, so the backend makes them at once.
            EXPECT_EQ(backend.uploads[i].level_count, static_cast<int>(perName)) << i;
            for (int y = 0; y < got.height(); ++y)
                ASSERT_EQ(std::memcmp(got.row(y), want.row(y), static_cast<std::size_t>(got.width()) * 4), 0) << i;
        }
        EXPECT_EQ(TextureWidth(tex), expected.front().width());
    }
}

// The image is six 16-pixel squares side by side, with red set to each square's index. Flag 128
// turns them into the faces of one cube texture of side 16, uploaded in the order below and at
// level 0 only, even with flag 8.
TEST_F(Textures, CubeMapsAreSixFacesOfOneTexture) {
    writeTga("sky.tga", 6 * 16, 16, false, [](int x, int) {
        return Rgba{static_cast<std::uint8_t>(x / 16), 0, 0, 255};
    });
    auto cube = LoadTexture("sky.tga", 128 + 8);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->gltex.size(), 1u);
    EXPECT_EQ(TextureWidth(cube), 16);
    const auto* gl = backend.texture(cube->FrameName(0));
    ASSERT_NE(gl, nullptr);
    EXPECT_TRUE(gl->cube);
    const TextureTarget order[6] = {TextureTarget::CubeNegativeX, TextureTarget::CubePositiveZ,
                                    TextureTarget::CubePositiveX, TextureTarget::CubeNegativeZ,
                                    TextureTarget::CubePositiveY, TextureTarget::CubeNegativeY};
    const auto faces = backend.uploadsOf(cube->FrameName(0));
    ASSERT_EQ(faces.size(), 6u);  // level 0 only, whatever the flags
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(faces[static_cast<size_t>(i)]->target, order[i]);
        EXPECT_EQ(pixelAt(faces[static_cast<size_t>(i)]->pixels, 0, 0).r, i);
    }

    auto blank = CreateTexture(32, 32, 128);
    EXPECT_TRUE(backend.texture(blank->FrameName(0))->cube);
    // A back buffer copy into face 4 is recorded, but after SetCubeFace(blank, 6) a second copy
    // adds none.
    SetCubeFace(blank, 4);
    TGlobal::height = 600;
    BackBufferToTex(blank);
    EXPECT_EQ(backend.texture(blank->FrameName(0))->back_buffer_copies, 1);
    SetCubeFace(blank, 6);
    BackBufferToTex(blank);
    EXPECT_EQ(backend.texture(blank->FrameName(0))->back_buffer_copies, 1);  // no such face
}

// PositionTexture stores u negated, so 0.25 becomes −0.25, while the other setters store their
// arguments unchanged.
TEST_F(Textures, SettingsStoreTheirValues) {
    auto tex = CreateTexture(4, 4);
    PositionTexture(tex, 0.25f, 0);
    EXPECT_FLOAT_EQ(tex->u_pos, -0.25f);
    EXPECT_FLOAT_EQ(tex->v_pos, 0);
    RotateTexture(tex, 30);
    TextureBlend(tex, 3);
    TextureCoords(tex, 1);
    SetCubeMode(tex, 2);
    EXPECT_FLOAT_EQ(tex->angle, 30);
    EXPECT_EQ(tex->blend, 3);
    EXPECT_EQ(tex->coords, 1);
    EXPECT_EQ(tex->cube_mode, 2);
}

// The flags 1 texture, placed in slot 1, leaves Alpha() at 0, while the flags 2 texture in slot 0
// raises it to 1.
TEST_F(Textures, AnAlphaTextureInTheFirstSlotBlendsItsMesh) {
    writeSolidTga("glow.tga", 2, 2);
    TMesh* mesh = CreateCube();
    EntityTexture(mesh, LoadTexture("glow.tga", 1), 0, 1);
    EXPECT_EQ(mesh->Alpha(), 0);
    EntityTexture(mesh, LoadTexture("glow.tga", 2), 0, 0);
    EXPECT_EQ(mesh->Alpha(), 1);
}

}  // namespace
