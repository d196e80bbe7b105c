// Checks, for every picture the generator put in res/, that its glow or fill ends inside the
// picture when the game draws it as a shape of its own (a sprite, plate, icon or glow): the
// outermost two pixels on every side show nothing (alpha 0, or no channel above 4 of 255 once
// weighted by its alpha), so the picture's square never shows round it. The pictures the game
// draws edge to edge (wrapped or tiled on a mesh, stretched as a slice of a larger panel, laid
// over the whole window, or cut into cells) are listed below with that use; every other picture
// is checked, so a new one is checked unless it is listed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "decoders.h"

namespace {
namespace picture_edges {

const std::string kRes = std::string(BLORPTIDE_BUILD_DIR) + "/res/";

// How a listed picture is drawn, which lets its colour reach its edge.
enum class EdgeUse { WrappedTexture, PanelSlice, WindowOverlay, CellAtlas };

struct EdgeException {
    const char* pattern;  // a regular expression over the path below res/
    EdgeUse use;
    const char* where;  // what draws it so
};

// The pictures drawn edge to edge, each with its use. A glyph picture of the game's fonts would
// be listed here as a cell atlas; the fonts are TrueType files rasterised when the game starts,
// so res/ holds none today.
const std::vector<EdgeException>& edgeExceptions() {
    static const std::vector<EdgeException> rows = {
        {R"(images/sky[0-9]+\.png)", EdgeUse::WrappedTexture, "the stages' sky spheres, wrapped round the sphere"},
        {R"(images/spacesky1\.png)", EdgeUse::WrappedTexture, "the stages' sky spheres, wrapped round the sphere"},
        {R"(images/stars\.png)", EdgeUse::WrappedTexture, "the map's and the play field's star spheres, wrapped round the sphere"},
        {R"(images/winbackdrop\.png)", EdgeUse::WrappedTexture, "13a's and 5a's sky and planet spheres and the map's dioramas, wrapped round the sphere"},
        {R"(images/metaltex2?\.png)", EdgeUse::WrappedTexture, "the arenas' and enemies' chrome, a sphere map over whole models"},
        {R"(images/brushedtex\.png)", EdgeUse::WrappedTexture, "the ship's, props' and enemies' brushed chrome, a sphere map over whole models"},
        {R"(images/astex\.png)", EdgeUse::WrappedTexture, "the rocks' surface, wrapped over the rock models"},
        {R"(images/ripplebg[0-9]+\.png)", EdgeUse::WrappedTexture,
         "the stages' back planes, floors and 6c's ribbons as sphere maps, 3a's and 12c's sky spheres wrapped round the sphere, and the map's 4b and 6c bands along the whole strip (fading only at their long edges, the top and bottom rows)"},
        {R"(images/note\.jpg)", EdgeUse::WrappedTexture, "the waving note strip of the end screen and the map, laid along the whole strip"},
        {R"(images/containersides2?\.png)", EdgeUse::PanelSlice, "the panels' body, stretched tall between the caps"},
        {R"(images/containertop2?\.png)", EdgeUse::PanelSlice, "the panels' caps, whose bottom row meets the body"},
        {R"(images/screenoverlay\.png)", EdgeUse::WindowOverlay, "laid over the whole window by the story, submission and profile screens"},
        {R"(images/particletextures\.png)", EdgeUse::CellAtlas, "the effects' atlas, cut into cells; each cell's corner is checked with the atlas"},
    };
    return rows;
}

const EdgeException* exceptionFor(const std::string& path) {
    for (const EdgeException& row : edgeExceptions())
        if (std::regex_match(path, std::regex(row.pattern))) return &row;
    return nullptr;
}

bool isPicture(const std::filesystem::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".png" || ext == ".bmp" || ext == ".jpg" || ext == ".tga";
}

// Every picture below res/, as paths below it, in a fixed order.
std::vector<std::string> generatedPictures() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRes))
        if (entry.is_regular_file() && isPicture(entry.path()))
            paths.push_back(entry.path().lexically_relative(kRes).generic_string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

assettest::Picture decodePicture(const std::string& path) {
    const assettest::Bytes bytes = assettest::readBytes(kRes + path);
    const std::string ext = std::filesystem::path(path).extension().string();
    if (ext == ".png") return assettest::decodePng(bytes);
    if (ext == ".jpg") return assettest::decodeJpeg(bytes);
    if (ext == ".bmp") return assettest::decodeBmp(bytes);
    assettest::Picture none;
    none.error = "no decoder for " + ext;
    return none;
}

// The most light a pixel of the picture's outer ring, `ring` pixels deep, shows: its brightest
// channel weighted by its alpha (the pictures keep their colour apart from their coverage), so
// a transparent pixel shows nothing whatever its colour.
int edgeLight(const assettest::Picture& pic, int ring) {
    int most = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            if (x >= ring && y >= ring && x < pic.width - ring && y < pic.height - ring) continue;
            const std::uint8_t* px = &pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4];
            most = std::max(most, (std::max({px[0], px[1], px[2]}) * px[3] + 127) / 255);
        }
    return most;
}

}  // namespace picture_edges

TEST(PictureEdges, ShapesFadeToNothingInTheirOutermostTwoPixels) {
    const std::vector<std::string> pictures = picture_edges::generatedPictures();
    ASSERT_GE(pictures.size(), 100u) << "the generated pictures are missing from " << picture_edges::kRes;
    std::vector<std::string> hardEdged;
    for (const std::string& path : pictures) {
        if (picture_edges::exceptionFor(path) != nullptr) continue;
        const assettest::Picture pic = picture_edges::decodePicture(path);
        ASSERT_TRUE(pic.error.empty()) << path << ": " << pic.error;
        const int light = picture_edges::edgeLight(pic, 2);
        if (light > 4) hardEdged.push_back(path + " (" + std::to_string(light) + " of 255)");
    }
    std::string list;
    for (const std::string& s : hardEdged) list += "\n  " + s;
    EXPECT_TRUE(hardEdged.empty()) << hardEdged.size() << " pictures show their square's edge:" << list;
}

TEST(PictureEdges, TheRippleFramesFadeToBlackAtTheirTopAndBottomRows) {
    // A strip with v 0 and 1 on its long edges (the map's 4b and 6c bands) lays the frame's
    // top and bottom rows on those edges: the rows are black, so the strip ends softly, while
    // the frame's middle keeps its waves.
    for (int frame = 1; frame <= 12; ++frame) {
        const std::string path = "images/ripplebg" + std::to_string(frame) + ".png";
        const assettest::Picture pic = picture_edges::decodePicture(path);
        ASSERT_TRUE(pic.error.empty()) << path << ": " << pic.error;
        const auto rowLight = [&](int y) {
            int most = 0;
            double sum = 0;
            for (int x = 0; x < pic.width; ++x) {
                const std::uint8_t* px = &pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4];
                most = std::max<int>(most, std::max({px[0], px[1], px[2]}));
                sum += std::max({px[0], px[1], px[2]});
            }
            return std::pair<int, double>{most, sum / pic.width};
        };
        for (const int y : {0, 1, pic.height - 2, pic.height - 1}) EXPECT_LE(rowLight(y).first, 4) << path << " row " << y;
        double middle = 0;
        for (int y = pic.height / 4; y < pic.height * 3 / 4; ++y) middle += rowLight(y).second;
        middle /= pic.height / 2;
        EXPECT_GT(middle, 40.0) << path << ": the middle keeps its waves";
        EXPECT_LT(rowLight(pic.height / 16).second, middle * 0.6) << path << ": the fade is soft, not a cut at the last rows";
    }
}

TEST(PictureEdges, TheWarpRingsGlowEndsInsideItsCircle) {
    // A warp point adds the ring five times over at growing sizes, and the click ripples and
    // exits draw it too: light anywhere outside the circle the picture's square holds would
    // add up to the square's outline where the copies overlap.
    const assettest::Picture pic = picture_edges::decodePicture("images/exitring.bmp");
    ASSERT_TRUE(pic.error.empty()) << pic.error;
    const float half = pic.width / 2.0f;
    int outside = 0, ring = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const std::uint8_t* px = &pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4];
            const int light = std::max({px[0], px[1], px[2]});
            const float r = std::hypot(x + 0.5f - half, y + 0.5f - pic.height / 2.0f);
            if (r > half - 1) outside = std::max(outside, light);
            ring = std::max(ring, light);
        }
    EXPECT_LE(outside, 1) << "light outside the ring's circle";
    EXPECT_GT(ring, 200) << "the ring itself shows";
}

TEST(PictureEdges, EveryListedExceptionNamesAPictureAndItsUse) {
    // A row left behind by a renamed or removed picture would let a new picture of that name
    // through unchecked.
    const std::vector<std::string> pictures = picture_edges::generatedPictures();
    for (const picture_edges::EdgeException& row : picture_edges::edgeExceptions()) {
        const bool found = std::any_of(pictures.begin(), pictures.end(),
                                       [&](const std::string& p) { return std::regex_match(p, std::regex(row.pattern)); });
        EXPECT_TRUE(found) << row.pattern << " names no generated picture";
        EXPECT_GT(std::string(row.where).size(), 10u) << row.pattern << " does not say how the game draws it";
    }
}

}  // namespace
