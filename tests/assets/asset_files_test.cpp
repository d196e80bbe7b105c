// Checks the files tools/assetgen made in the build folder: every path of the asset inventory
// is there and decodes, the embedded list is in the registration order, and the properties
// the game depends on hold (sizes, mask colour, atlas alpha, long sounds, wall measurements).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/fonts.h"
#include "decoders.h"
#include "platform/draw2d_font.h"
#include "test_fonts.h"
#include "inventory_paths.h"

namespace {

using namespace assettest;

const std::string kRes = std::string(BLORPTIDE_BUILD_DIR) + "/res/";

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// (embedded name, generated path) pairs as listed in cmake/EmbeddedFiles.cmake.
std::vector<std::pair<std::string, std::string>> embeddedList() {
    std::ifstream in(std::string(BLORPTIDE_SOURCE_DIR) + "/cmake/EmbeddedFiles.cmake");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    std::vector<std::pair<std::string, std::string>> pairs;
    std::regex pair("\"([^\"]+)\" \"\\$\\{BLORPTIDE_EMBEDDED_DIR\\}/([^\"]+)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator(); ++it) {
        pairs.emplace_back((*it)[1], std::string(BLORPTIDE_BUILD_DIR) + "/embedded/" + (*it)[2].str());
    }
    return pairs;
}

std::string decodeProblem(const std::string& path) {
    Bytes b = readBytes(path);
    if (b.empty()) return "missing or empty";
    if (endsWith(path, ".png")) return decodePng(b).error;
    if (endsWith(path, ".jpg")) return decodeJpeg(b).error;
    if (endsWith(path, ".bmp")) return decodeBmp(b).error;
    if (endsWith(path, ".b3d")) return walkB3d(b).error;
    if (endsWith(path, ".wav")) return decodeWav(b).error;
    if (endsWith(path, ".ogg")) return decodeOgg(b).error;
    if (endsWith(path, ".TTF")) {
        bool font = b.size() > 4 && (std::equal(b.begin(), b.begin() + 4, "\x00\x01\x00\x00") || std::equal(b.begin(), b.begin() + 4, "OTTO") ||
                                     std::equal(b.begin(), b.begin() + 4, "true"));
        return font ? "" : "not a TrueType or OpenType font";
    }
    if (endsWith(path, ".crt")) {
        std::string text(b.begin(), b.end());
        return text.find("-----BEGIN CERTIFICATE-----") != std::string::npos ? "" : "no certificate in the bundle";
    }
    return "unknown kind of file";
}

TEST(AssetFiles, EveryResourcePathOfTheInventoryIsPresentAndDecodes) {
    ASSERT_EQ(resourcePaths().size(), 371u);
    std::vector<std::string> problems;
    for (const auto& p : resourcePaths()) {
        std::string why = decodeProblem(kRes + p);
        if (!why.empty()) problems.push_back(p + ": " + why);
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " bad files, first: " << problems.front();
}

TEST(AssetFiles, EmbeddedFilesAreListedInRegistrationOrderAndDecode) {
    auto list = embeddedList();
    ASSERT_EQ(list.size(), embeddedNames().size());
    std::vector<std::string> problems;
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].first, embeddedNames()[i]) << "registration position " << i;
        std::string why = decodeProblem(list[i].second);
        if (!why.empty()) problems.push_back(list[i].first + ": " + why);
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " bad files, first: " << problems.front();
}

TEST(AssetFiles, TwoDPicturesMaskBlackAndFadeTheirGlows) {
    // The 2D layer masks black: every black pixel is fully transparent; every other pixel
    // shows, and soft edges carry partial alpha rather than dark opaque fringes.
    for (const auto& p : twoDImagePaths()) {
        if (!endsWith(p, ".png")) continue;
        Picture pic = decodePng(readBytes(kRes + p));
        ASSERT_TRUE(pic.error.empty()) << p;
        ASSERT_TRUE(pic.hasAlpha) << p;
        size_t opaque = 0, blackShown = 0, colourHidden = 0, darkOpaque = 0;
        for (size_t i = 0; i < pic.rgba.size(); i += 4) {
            std::uint8_t r = pic.rgba[i], g = pic.rgba[i + 1], b = pic.rgba[i + 2], a = pic.rgba[i + 3];
            bool black = (r | g | b) == 0;
            if (a == 255) ++opaque;
            if (black && a != 0) ++blackShown;
            if (!black && a == 0) ++colourHidden;
            if (!black && a == 255 && std::max({r, g, b}) < 6) ++darkOpaque;
        }
        EXPECT_EQ(blackShown, 0u) << p;
        EXPECT_EQ(colourHidden, 0u) << p;
        EXPECT_GT(opaque, 0u) << p << " has no solid part";
        EXPECT_LT(darkOpaque, pic.rgba.size() / 4 / 50) << p << " has opaque near-black fringes";
    }
}

TEST(AssetFiles, SpritesBlendedByForceAreClearRoundTheirPicture) {
    // The title logo and the tutorial caption are sprites drawn with forced alpha blending and
    // loaded without the alpha flag: their own alpha must clear the background, or the sprite
    // shows as a black box.
    for (const std::string p : {"images/newlogo3.png", "images/collect.png"}) {
        Picture pic = decodePng(readBytes(kRes + p));
        ASSERT_TRUE(pic.error.empty()) << p;
        ASSERT_TRUE(pic.hasAlpha) << p;
        const auto alphaAt = [&](int x, int y) { return pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4 + 3]; };
        EXPECT_EQ(alphaAt(1, 1), 0) << p;
        EXPECT_EQ(alphaAt(pic.width - 2, pic.height - 2), 0) << p;
        int shown = 0;
        for (size_t i = 3; i < pic.rgba.size(); i += 4) shown += pic.rgba[i] > 200 ? 1 : 0;
        EXPECT_GT(shown, 100) << p << " shows its picture";
    }
}

TEST(AssetFiles, TheStarSkyIsClearBetweenItsStars) {
    // The menu map's sky and the play field's star sphere are drawn with forced alpha blending
    // nearer the camera than the scene they surround: only the stars may cover it. Empty pixels
    // are white, so that filtering and mip-mapping fade a star's edge instead of darkening it.
    Picture pic = decodePng(readBytes(kRes + "images/stars.png"));
    ASSERT_TRUE(pic.error.empty());
    ASSERT_TRUE(pic.hasAlpha);
    size_t clear = 0, star = 0, darkClear = 0;
    for (size_t i = 0; i + 3 < pic.rgba.size(); i += 4) {
        const int a = pic.rgba[i + 3];
        clear += a == 0 ? 1 : 0;
        star += a > 200 ? 1 : 0;
        darkClear += a == 0 && std::min({pic.rgba[i], pic.rgba[i + 1], pic.rgba[i + 2]}) < 255 ? 1 : 0;
    }
    const size_t pixels = pic.rgba.size() / 4;
    EXPECT_GT(clear, pixels * 8 / 10);
    EXPECT_GT(star, 100u) << "the brightest stars are solid";
    EXPECT_EQ(darkClear, 0u);
}

// The width and height of the part of a picture with alpha above 128.
std::pair<int, int> solidSize(const Picture& pic) {
    int left = pic.width, right = -1, top = pic.height, bottom = -1;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x)
            if (pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4 + 3] > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {std::max(0, right - left + 1), std::max(0, bottom - top + 1)};
}

TEST(AssetFiles, KeyCapsFitTheTutorialsKeyClusters) {
    // The tutorial draws single key caps at scale 0.32, 40 apart side by side and 35 apart
    // above each other: the solid cap must fit that grid or the caps run into each other.
    Picture pic = decodePng(readBytes(kRes + "images/keybutton.png"));
    ASSERT_TRUE(pic.error.empty());
    ASSERT_TRUE(pic.hasAlpha);
    const auto [width, height] = solidSize(pic);
    EXPECT_LE(width * 0.32, 40.0);
    EXPECT_LE(height * 0.32, 35.0);
    EXPECT_GE(width * 0.32, 30.0) << "big enough for a key name at scale 0.7";
}

TEST(AssetFiles, ButtonPlatesFitThePanelsLayouts) {
    // Two-choice panels set their buttons 100 apart at x scale 0.45, the pause stacks its
    // buttons 50 apart at y scale 0.5, and the map's hint sets key caps 40 apart at 0.175.
    for (const std::string p : {"images/menubutton.png", "images/buttonhighlight.png"}) {
        Picture pic = decodePng(readBytes(kRes + p));
        ASSERT_TRUE(pic.error.empty()) << p;
        const auto [width, height] = solidSize(pic);
        EXPECT_LT(width * 0.45, 100.0) << p;
        EXPECT_LT(width * 0.175, 40.0) << p;
        EXPECT_LT(height * 0.5, 50.0) << p;
        EXPECT_GT(width * 0.9, 100.0) << p << ": the widest use must hold \"Configure keys\"";
    }
}

// The mean luminance, as drawn over black, of a picture's middle: the middle half across and
// `rows` rows either side of the centre row.
double middleLuminance(const Picture& pic, int rows) {
    double sum = 0;
    int count = 0;
    for (int y = pic.height / 2 - rows; y <= pic.height / 2 + rows; ++y)
        for (int x = pic.width / 4; x < pic.width * 3 / 4; ++x) {
            const std::uint8_t* px = &pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4];
            sum += (0.2126 * px[0] + 0.7152 * px[1] + 0.0722 * px[2]) * px[3] / 255.0;
            ++count;
        }
    return sum / count;
}

TEST(AssetFiles, TheHudShipIconKeepsLeftOfTheLivesCount) {
    // The HUD draws the ship icon by its middle at x 17, at scale 0.35 + 0.05 sin and rocking
    // 10 degrees either way, and writes the lives ("x 3") from x 30: at its largest and most
    // tilted the solid ship must end left of the count and start inside the window.
    Picture pic = decodePng(readBytes(kRes + "images/zkshipheader.png"));
    ASSERT_TRUE(pic.error.empty());
    ASSERT_TRUE(pic.hasAlpha);
    constexpr float kScale = 0.4f, kTilt = 10 * 3.14159265f / 180;
    float left = 1e9f, right = -1e9f;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            if (pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4 + 3] <= 128) continue;
            const float dx = x + 0.5f - pic.width / 2.0f, dy = y + 0.5f - pic.height / 2.0f;
            for (const float a : {-kTilt, kTilt}) {
                const float turned = (dx * std::cos(a) - dy * std::sin(a)) * kScale;
                left = std::min(left, 17 + turned);
                right = std::max(right, 17 + turned);
            }
        }
    EXPECT_LT(right, 29.0f) << "the ship runs under the lives count";
    EXPECT_GT(left, 0.0f) << "the ship is cut at the window's edge";
    EXPECT_GT(right - left, 12.0f) << "the ship is big enough to make out";
}

TEST(AssetFiles, TheSkyBehindThirteenAsHudLeavesItsWhiteTextLegible) {
    // 13a draws sky 8 on two spheres, one over the other, behind the HUD's white text (score,
    // lives, combo and exit lines, which have no backing). Over the sky's bright tenth that text
    // keeps a contrast ratio of at least 7 to 1 (relative luminances, white 1).
    Picture pic = decodePng(readBytes(kRes + "images/sky8.png"));
    ASSERT_TRUE(pic.error.empty());
    const auto linear = [](std::uint8_t v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    std::vector<double> luminance;
    for (size_t i = 0; i + 3 < pic.rgba.size(); i += 4)
        luminance.push_back(0.2126 * linear(pic.rgba[i]) + 0.7152 * linear(pic.rgba[i + 1]) + 0.0722 * linear(pic.rgba[i + 2]));
    ASSERT_FALSE(luminance.empty());
    std::sort(luminance.begin(), luminance.end());
    const double brightTenth = luminance[luminance.size() * 9 / 10];
    EXPECT_GE(1.05 / (brightTenth + 0.05), 7.0) << "the sky's bright tenth has luminance " << brightTenth;
}

TEST(AssetFiles, ButtonPlatesCarryTheirLabels) {
    // Every panel button's black label stands on the plain plate; the selected one's plate is
    // drawn over it at the pulse's alpha, and its label turns light grey to white with the
    // pulse, so at full pulse the label must read on that plate alone.
    Picture plain = decodePng(readBytes(kRes + "images/buttonhighlight.png"));
    Picture selected = decodePng(readBytes(kRes + "images/menubutton.png"));
    ASSERT_TRUE(plain.error.empty());
    ASSERT_TRUE(selected.error.empty());
    EXPECT_GT(middleLuminance(plain, 8), 100.0) << "black labels read on the plain plate";
    EXPECT_LT(middleLuminance(selected, 8), 70.0) << "the selected label, light, reads on its plate";
    EXPECT_GT(middleLuminance(selected, 8), 15.0) << "the selected plate shows";
}

TEST(AssetFiles, HeaderPlatesFitTheLayoutsThatUseThem) {
    // The score board stacks rows of the plates 50 apart at y scale 0.76. The menu map draws
    // the header plate handled at the middle of its top edge at y scale 0.5 and centres its
    // white title (small font at scale 0.65) 15 pixels below that edge: the title must stand in
    // the plate's middle, on a part dark enough for white text to read. Black text stands on
    // the inverse plate (the player's own score row, the score panels' large buttons).
    struct Case {
        const char* path;
        bool whiteText;
    };
    for (const Case c : {Case{"images/menuheader.png", true}, Case{"images/inversemenuheader.png", false}}) {
        SCOPED_TRACE(c.path);
        Picture pic = decodePng(readBytes(kRes + c.path));
        ASSERT_TRUE(pic.error.empty());
        ASSERT_TRUE(pic.hasAlpha);
        const auto [width, height] = solidSize(pic);
        EXPECT_LE(height * 0.76, 50.0) << "score rows run into each other";
        EXPECT_GT(width, height * 6);
        const double titleRow = 15 / 0.5;
        EXPECT_NEAR(titleRow, pic.height / 2.0, pic.height / 8.0) << "the map's title is centred on the plate";
        double sum = 0;
        int count = 0;
        for (int y = static_cast<int>(titleRow) - 8; y <= static_cast<int>(titleRow) + 8; ++y)
            for (int x = pic.width / 4; x < pic.width * 3 / 4; ++x) {
                const std::uint8_t* px = &pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4];
                // As drawn over the black sky.
                sum += (0.2126 * px[0] + 0.7152 * px[1] + 0.0722 * px[2]) * px[3] / 255.0;
                ++count;
            }
        if (c.whiteText) {
            EXPECT_LT(sum / count, 140.0) << "white text reads on the plate";
            EXPECT_GT(sum / count, 40.0) << "the plate shows under the title";
        } else {
            EXPECT_GT(sum / count, 160.0) << "black text reads on the plate";
        }
    }
}

TEST(AssetFiles, HeaderPlatesStayInsideTheWindowAtEveryRightHandPanelsRestingPlace) {
    // Panels on the right of the map rest their header plates at these design places (x of
    // the plate's centre, x scale); the window's right edge is at 800.
    struct Place {
        const char* panel;
        float x, scaleX;
    };
    const Place places[] = {{"two-choice panels, credits, settings, local scores", 660, 0.7f},
                            {"how to play pages and panel", 640, 0.86f},
                            {"trophies", 640, 0.7f},
                            {"challenge", 625, 0.9f},
                            {"challenge scores", 640, 0.9f},
                            {"online boards", 670, 0.75f},
                            {"profile", 620, 1.0f}};
    for (const std::string p : {"images/menuheader.png", "images/inversemenuheader.png"}) {
        Picture pic = decodePng(readBytes(kRes + p));
        ASSERT_TRUE(pic.error.empty()) << p;
        const int width = solidSize(pic).first;
        for (const Place& place : places)
            EXPECT_LE(place.x + width * place.scaleX / 2, 800.0f) << p << " under the title of " << place.panel;
        EXPECT_GE(width * 0.7f, 180.0f) << p << ": a title such as \"Achievements\" must stand on the plate";
    }
}

TEST(AssetFiles, PanelBodyEdgesKeepClearOfTheLevelCardsText) {
    // The level card draws the panel body at x scale 0.41 and writes its labels from 150 left
    // of the body's centre and its values up to 150 right of it. Across that span, and 4 more
    // either side, the body's middle row must be its dark solid fill, with the neon edges
    // beyond it; the cap's outline must continue the sides' outer lines.
    constexpr float kScale = 0.41f, kTextReach = 150, kClearance = 4;
    const auto px = [](const Picture& pic, int x, int y) { return &pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4]; };
    const auto light = [&](const Picture& pic, int x, int y) {
        const std::uint8_t* p = px(pic, x, y);
        return static_cast<int>(std::max({p[0], p[1], p[2]}));
    };
    // The column of a row between two columns whose colour is nearest white: the hot core of
    // the thick edge line.
    const auto brightestColumn = [&](const Picture& pic, int y, int from, int to) {
        const auto sum = [&](int x) { return px(pic, x, y)[0] + px(pic, x, y)[1] + px(pic, x, y)[2]; };
        int best = from;
        for (int x = from; x < to; ++x) best = sum(x) > sum(best) ? x : best;
        return best;
    };
    for (const auto& [sides, top] : {std::pair<std::string, std::string>{"images/containersides2.png", "images/containertop2.png"},
                                     {"images/containersides.png", "images/containertop.png"}}) {
        SCOPED_TRACE(sides);
        const Picture body = decodePng(readBytes(kRes + sides)), cap = decodePng(readBytes(kRes + top));
        ASSERT_TRUE(body.error.empty() && cap.error.empty());
        ASSERT_EQ(body.width, cap.width);
        const float middle = body.width / 2.0f, reach = (kTextReach + kClearance) / kScale;
        const int y = body.height / 2;
        int onText = 0, clear = 0;
        for (int x = 0; x < body.width; ++x) {
            if (std::fabs(x + 0.5f - middle) > reach) continue;
            onText += light(body, x, y) > 64 ? 1 : 0;
            clear += px(body, x, y)[3] <= 128 ? 1 : 0;
        }
        EXPECT_EQ(onText, 0) << "an edge line lies on the level card's labels or values";
        EXPECT_EQ(clear, 0) << "the body's fill does not reach under the text";
        const int left = brightestColumn(body, y, 0, static_cast<int>(middle - reach));
        const int right = brightestColumn(body, y, static_cast<int>(middle + reach) + 1, body.width);
        EXPECT_GT(light(body, left, y), 160) << "no left edge";
        EXPECT_GT(light(body, right, y), 160) << "no right edge";
        const int capY = cap.height - 1;
        EXPECT_NEAR(brightestColumn(cap, capY, 0, static_cast<int>(middle)), left, 3) << top;
        EXPECT_NEAR(brightestColumn(cap, capY, static_cast<int>(middle), cap.width), right, 3) << top;
    }
}

// The leftmost and rightmost ink of a text the game writes from pen x `x` at x scale `scale`.
std::pair<float, float> inkSpan(const platform::ImageFont& font, std::string_view text, float x, float scale) {
    float left = 1e9f, right = -1e9f;
    int pen = 0;
    for (const char c : text) {
        const platform::Glyph& g = font.glyph(static_cast<unsigned char>(c));
        if (g.width > 0) {
            left = std::min(left, x + static_cast<float>(pen + g.left) * scale);
            right = std::max(right, x + static_cast<float>(pen + g.left + g.width) * scale);
        }
        pen += g.advance;
    }
    return {left, right};
}

TEST(AssetFiles, PanelBodyEdgesKeepOffTheChallengeScoresTextWithTheGamesFont) {
    // The challenge scores panel draws the body at x scale 0.42 and writes, in the small font
    // at scale 0.5, "level" from 160 left of its centre and "score" right-aligned at 160 right
    // of it. No edge line, nor its glow, may lie on that ink in the body's middle row.
    ASSERT_TRUE(testsupport::registerGameFonts(std::string(BLORPTIDE_BUILD_DIR) + "/embedded"));
    buildFonts();
    ASSERT_TRUE(fontSmall);
    constexpr float kScale = 0.42f, kTextScale = 0.5f;
    const float inkLeft = inkSpan(*fontSmall, "level", -160, kTextScale).first;
    const float inkRight = inkSpan(*fontSmall, "score", 160 - fontSmall->textWidth("score") * kTextScale, kTextScale).second;
    for (const std::string p : {"images/containersides2.png", "images/containersides.png"}) {
        const Picture body = decodePng(readBytes(kRes + p));
        ASSERT_TRUE(body.error.empty()) << p;
        const int y = body.height / 2;
        const float middle = body.width / 2.0f;
        int onText = 0;
        for (int x = 0; x < body.width; ++x) {
            const std::uint8_t* px = &body.rgba[(static_cast<size_t>(y) * body.width + x) * 4];
            const float from = (x - middle) * kScale, to = (x + 1 - middle) * kScale;
            if (to > inkLeft && from < inkRight) onText += std::max({px[0], px[1], px[2]}) > 64 ? 1 : 0;
        }
        EXPECT_EQ(onText, 0) << p << ": an edge line lies on \"level\" or \"score\" (ink from " << inkLeft << " to " << inkRight << ")";
    }
    fontSmall.reset();
    fontLarge.reset();
    fontAlt.reset();
}

TEST(AssetFiles, TheWidestPanelBodiesStayInsideTheWindow) {
    // The scores and trophies panels rest with the body and its caps centred on x 600 at x
    // scale 0.51; the window's right edge is at 800. Their solid parts (the edge lines and the
    // brightest of their glow) end inside it.
    constexpr float kScale = 0.51f, kCentre = 600;
    for (const std::string p : {"images/containersides2.png", "images/containertop2.png", "images/containersides.png", "images/containertop.png"}) {
        const Picture pic = decodePng(readBytes(kRes + p));
        ASSERT_TRUE(pic.error.empty()) << p;
        int right = -1;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x)
                if (pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4 + 3] > 128) right = std::max(right, x);
        ASSERT_GE(right, 0) << p;
        EXPECT_LE(kCentre + (right + 1 - pic.width / 2.0f) * kScale, 800.0f) << p;
    }
}

TEST(AssetFiles, AchievementIconsFitTheLayoutsThatDrawThem) {
    // The trophies panel centres the twelve icons 90 apart in rows 100 apart at scale 1 and
    // writes the selected one's title 50 below the last row; the unlock notice draws one at 0.8
    // centred 25 above the bottom of its 80-high box at (650..850, 520..600); the score boards
    // draw one at 0.2 centred 10 left of the count it stands for.
    for (char id = 'A'; id <= 'L'; ++id)
        for (const char look : {'1', '2'}) {
            const std::string p = std::string("ach/") + id + look + ".png";
            Picture pic = decodePng(readBytes(kRes + p));
            ASSERT_TRUE(pic.error.empty()) << p;
            const auto [width, height] = solidSize(pic);
            EXPECT_LT(width, 90) << p << ": icons of a row overlap";
            EXPECT_LT(height, 100) << p << ": rows of icons overlap";
            EXPECT_LE(height / 2.0, 50.0 - 12.0) << p << ": the last row covers the title below it";
            EXPECT_LE(575 + height * 0.8 / 2, 600.0) << p << ": past the bottom of the unlock notice";
            EXPECT_LE(width * 0.2 / 2, 10.0) << p << ": over the score board's count";
            EXPECT_GE(width, 48) << p << ": too small to read";
        }
}

TEST(AssetFiles, ALockedAchievementsIconIsADarkVersionOfItsLitIcon) {
    // The trophies panel shows the first picture of an achievement once it is unlocked and the
    // second while it is locked: the second must read as switched off beside the first.
    const auto meanLight = [](const Picture& pic) {
        double sum = 0;
        for (size_t i = 0; i + 3 < pic.rgba.size(); i += 4)
            sum += (0.2126 * pic.rgba[i] + 0.7152 * pic.rgba[i + 1] + 0.0722 * pic.rgba[i + 2]) * pic.rgba[i + 3] / 255.0;
        return sum / static_cast<double>(pic.rgba.size() / 4);
    };
    for (char id = 'A'; id <= 'L'; ++id) {
        const std::string lit = std::string("ach/") + id + "1.png", dark = std::string("ach/") + id + "2.png";
        Picture litPic = decodePng(readBytes(kRes + lit)), darkPic = decodePng(readBytes(kRes + dark));
        ASSERT_TRUE(litPic.error.empty() && darkPic.error.empty()) << lit << " " << dark;
        EXPECT_LT(meanLight(darkPic), meanLight(litPic) * 0.5) << dark << " is not darker than " << lit;
        EXPECT_GT(meanLight(darkPic), 2.0) << dark << " shows nothing";
    }
}

TEST(AssetFiles, MedalsKeepOffTheTextsBesideThemWithTheGamesFonts) {
    // A score board row draws each medal centred at scale 0.08, 190 below the row's anchor,
    // with its count starting 10 right of the medal's centre, the row's place ending 10 left of
    // the silver one, and the name (second font, scale 0.6) from 220 below the anchor. The medal
    // pop-up draws the gold one pulsing up to 0.32 centred at y 550, under "get!" (small font,
    // scale 1) centred at y 500; the window ends at 600.
    ASSERT_TRUE(testsupport::registerGameFonts(std::string(BLORPTIDE_BUILD_DIR) + "/embedded"));
    buildFonts();
    ASSERT_TRUE(fontSmall && fontAlt);
    const float nameBottom = -220 + fontAlt->height() * 0.6f;
    const float getBottom = 500 + fontSmall->height() / 2.0f;
    for (const std::string p : {"images/medal.png", "images/medal2.png"}) {
        Picture pic = decodePng(readBytes(kRes + p));
        ASSERT_TRUE(pic.error.empty()) << p;
        int left = pic.width, right = -1, top = pic.height, bottom = -1;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x)
                if (pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4 + 3] > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
        ASSERT_LT(left, right) << p;
        const float midX = pic.width / 2.0f, midY = pic.height / 2.0f;
        EXPECT_LE((right - midX) * 0.08f, 10.0f) << p << ": over its count on the score board";
        EXPECT_LE((midX - left) * 0.08f, 10.0f) << p << ": over the row's place on the score board";
        EXPECT_GE(-190 - (midY - top) * 0.08f, nameBottom) << p << ": over the row's name on the score board";
        EXPECT_GE(550 - (midY - top) * 0.32f, getBottom) << p << ": over the pop-up's \"get!\"";
        EXPECT_LE(550 + (bottom - midY) * 0.32f, 600.0f) << p << ": the pop-up runs past the window";
        EXPECT_GE((right - left) * 0.3f, 40.0f) << p << ": too small to see in the pop-up";
    }
    fontSmall.reset();
    fontLarge.reset();
    fontAlt.reset();
}

TEST(AssetFiles, TheChallengeStarStaysInsideItsNoticeAndOffItsTextWithTheGamesFont) {
    // The "Challenge Unlocked!" notice is a box from y 520 to the window's bottom at 600; it
    // writes its two lines from (10, 525) and (10, 535) in the small font at scale 0.35 and draws
    // the star centred on (100, 565) at 0.8.
    ASSERT_TRUE(testsupport::registerGameFonts(std::string(BLORPTIDE_BUILD_DIR) + "/embedded"));
    buildFonts();
    ASSERT_TRUE(fontSmall);
    const float textScale = 0.35f, starScale = 0.8f, starX = 100, starY = 565;
    const float firstRight = 10 + fontSmall->textWidth("Challenge Unlocked!") * textScale;
    const float firstBottom = 525 + fontSmall->height() * textScale;
    const float secondRight = 10 + fontSmall->textWidth("Level 15c") * textScale;
    const float secondBottom = 535 + fontSmall->height() * textScale;

    Picture pic = decodePng(readBytes(kRes + "images/chalstar.png"));
    ASSERT_TRUE(pic.error.empty());
    ASSERT_TRUE(pic.hasAlpha);
    const float midX = pic.width / 2.0f, midY = pic.height / 2.0f;
    int solid = 0, belowWindow = 0, aboveNotice = 0, onText = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            if (pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4 + 3] <= 128) continue;
            ++solid;
            const float left = starX + (x - midX) * starScale;
            const float top = starY + (y - midY) * starScale, bottom = top + starScale;
            belowWindow += bottom > 600.0f ? 1 : 0;
            aboveNotice += top < 520.0f ? 1 : 0;
            onText += (left < firstRight && top < firstBottom) || (left < secondRight && top < secondBottom) ? 1 : 0;
        }
    EXPECT_EQ(belowWindow, 0) << "the star runs past the window's bottom";
    EXPECT_EQ(aboveNotice, 0) << "the star runs above its notice";
    EXPECT_EQ(onText, 0) << "the star covers the notice's text";
    EXPECT_GE(solid * starScale * starScale, 30.0f * 30.0f) << "too small to see in the notice";
    fontSmall.reset();
    fontLarge.reset();
    fontAlt.reset();
}

TEST(AssetFiles, TheTitlesMouseStandsInTheGapOfItsPromptWithTheGamesFont) {
    // The title writes "click          to start" centred on x 400 in the small font at scale
    // 0.6 and draws the left-button mouse centred on x 382 at 0.22, in the gap between the
    // words.
    ASSERT_TRUE(testsupport::registerGameFonts(std::string(BLORPTIDE_BUILD_DIR) + "/embedded"));
    buildFonts();
    ASSERT_TRUE(fontSmall);
    const float scale = 0.6f;
    const float whole = fontSmall->textWidth("click          to start") * scale;
    const float gapLeft = 400 - whole / 2 + fontSmall->textWidth("click") * scale;
    const float gapRight = 400 + whole / 2 - fontSmall->textWidth("to start") * scale;
    ASSERT_LT(gapLeft, gapRight);

    Picture pic = decodePng(readBytes(kRes + "images/mouseleft.png"));
    ASSERT_TRUE(pic.error.empty());
    ASSERT_TRUE(pic.hasAlpha);
    int left = pic.width, right = -1;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x)
            if (pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4 + 3] > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LE(left, right);
    const float mid = pic.width / 2.0f;
    EXPECT_GE(382 + (left - mid) * 0.22f, gapLeft) << "the mouse covers the end of \"click\"";
    EXPECT_LE(382 + (right + 1 - mid) * 0.22f, gapRight) << "the mouse covers the start of \"to start\"";
    fontSmall.reset();
    fontLarge.reset();
    fontAlt.reset();
}

TEST(AssetFiles, TheTutorialRingKeepsOffTheBulletPagesTextWithTheGamesFont) {
    // The how-to page on enemy bullets draws the close-range ring at scale 1 centred 20 below
    // the page's middle; its texts stand centred 80 above the middle ("to destroy an enemy!")
    // and 130 below it ("destroy enemy bullets with"), in the small font at scale 0.5.
    ASSERT_TRUE(testsupport::registerGameFonts(std::string(BLORPTIDE_BUILD_DIR) + "/embedded"));
    buildFonts();
    ASSERT_TRUE(fontSmall);
    const float halfLine = fontSmall->height() * 0.5f / 2;
    fontSmall.reset();
    fontLarge.reset();
    fontAlt.reset();

    Picture pic = decodePng(readBytes(kRes + "images/tutorialring.png"));
    ASSERT_TRUE(pic.error.empty());
    ASSERT_TRUE(pic.hasAlpha);
    int top = pic.height, bottom = -1;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x)
            if (pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4 + 3] > 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_LE(top, bottom);
    const float mid = pic.height / 2.0f, ringY = 20;
    EXPECT_GE(ringY + (top - mid), -80 + halfLine) << "the ring covers \"to destroy an enemy!\" above it";
    EXPECT_LE(ringY + (bottom + 1 - mid), 130 - halfLine) << "the ring covers \"destroy enemy bullets with\" below it";
}

TEST(AssetFiles, ScreenOverlayCoversTheVirtualScreen) {
    Picture pic = decodePng(readBytes(kRes + "images/screenoverlay.png"));
    EXPECT_EQ(pic.width, 800);
    EXPECT_EQ(pic.height, 600);
}

TEST(AssetFiles, TheScreenOverlaysCornersKeepOffTheTypedMessagesTexts) {
    // The intro and end screens lay the overlay over the whole 800 x 600 design screen (one
    // design unit a pixel of the picture) and write on it in the small font: the blinking
    // header from (40, 20) at scale 1, the message lines from x 40 at scale 0.75 at their
    // heights (80 to 490; no line reaches the middle of the screen's right half), and "Click to
    // continue" ending at x 780 from y 560, 0.75 wide and up to 0.85 high as it pulses. Neither
    // the corner brackets nor the bright part of their glow may lie under any of them.
    ASSERT_TRUE(testsupport::registerGameFonts(std::string(BLORPTIDE_BUILD_DIR) + "/embedded"));
    buildFonts();
    ASSERT_TRUE(fontSmall);
    struct Box {
        std::string what;
        float left, top, right, bottom;
    };
    const float height = fontSmall->height();
    std::vector<Box> boxes;
    for (const char* header : {"Incoming Transmission...", "Incoming Distress Message..."})
        boxes.push_back({header, 40, 20, 40 + float(fontSmall->textWidth(header)), 20 + height});
    for (int y : {80, 110, 160, 180, 210, 240, 270, 330, 370, 420, 490})
        boxes.push_back({"the line at y " + std::to_string(y), 40, float(y), 600, y + height * 0.75f});
    const float promptWidth = float(fontSmall->textWidth("Click to continue")) * 0.75f;
    boxes.push_back({"Click to continue", 780 - promptWidth, 560, 780, 560 + height * 0.85f});

    Picture pic = decodePng(readBytes(kRes + "images/screenoverlay.png"));
    ASSERT_TRUE(pic.error.empty());
    ASSERT_EQ(pic.width, 800);
    ASSERT_EQ(pic.height, 600);
    // The light a pixel adds to the screen: its brightest channel weighted by its alpha.
    const auto light = [&](int x, int y) {
        const std::uint8_t* p = &pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4];
        return std::max({p[0], p[1], p[2]}) * (pic.hasAlpha ? p[3] : 255) / 255;
    };
    int rimPixels = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) rimPixels += light(x, y) > 128 ? 1 : 0;
    EXPECT_GE(rimPixels, 4 * 2 * 80 * 2) << "the corner brackets are missing";
    for (const Box& box : boxes) {
        int under = 0;
        for (int y = std::max(0, int(box.top)); y < std::min(pic.height, int(std::ceil(box.bottom))); ++y)
            for (int x = std::max(0, int(box.left)); x < std::min(pic.width, int(std::ceil(box.right))); ++x)
                under += light(x, y) > 128 ? 1 : 0;
        EXPECT_EQ(under, 0) << "a corner bracket lies under " << box.what;
    }
    fontSmall.reset();
    fontLarge.reset();
    fontAlt.reset();
}

TEST(AssetFiles, ParticleAtlasCellsHaveRealAlpha) {
    Picture pic = decodePng(readBytes(kRes + "images/particletextures.png"));
    ASSERT_TRUE(pic.error.empty());
    ASSERT_TRUE(pic.hasAlpha);
    ASSERT_EQ(pic.width, pic.height);
    auto alphaAt = [&](float u, float v) {
        int x = std::min(pic.width - 1, static_cast<int>(u * pic.width)), y = std::min(pic.height - 1, static_cast<int>(v * pic.height));
        return pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4 + 3];
    };
    auto maxAlpha = [&](float u, float v, float size) {
        int best = 0;
        for (float y = v; y < v + size; y += 0.004f) {
            for (float x = u; x < u + size; x += 0.004f) best = std::max<int>(best, alphaAt(x, y));
        }
        return best;
    };
    // Every used cell draws a shape with solid parts and stays clear at its corner, so quads
    // show a shape rather than a square: glow, streak, ring, sparkle, dropped square, flame
    // puff, heart, the 15 explosion frames, the blood drop in its quarter cell, the ball the
    // enemy ball and ring bullets cut above it, and the dot the plain and falling bullets cut.
    std::vector<std::array<float, 3>> cells = {{0, 0, 0.2f},       {0.2f, 0, 0.2f},    {0.4f, 0, 0.2f},
                                               {0.6f, 0.6f, 0.2f}, {0.8f, 0.6f, 0.2f}, {0, 0.8f, 0.2f},
                                               {0.6f, 0.8f, 0.2f}, {0.2f, 0.9f, 0.1f}, {0.21f, 0.8f, 0.099f},
                                               {0.396f, 0.8f, 0.1f}};
    const float frames[15][2] = {{0.6f, 0}, {0.8f, 0}, {0, 0.2f}, {0.2f, 0.2f}, {0.4f, 0.2f}, {0.6f, 0.2f}, {0.8f, 0.2f}, {0, 0.4f},
                                 {0.2f, 0.4f}, {0.4f, 0.4f}, {0.6f, 0.4f}, {0.8f, 0.4f}, {0, 0.6f}, {0.2f, 0.6f}, {0.4f, 0.6f}};
    for (const auto& f : frames) cells.push_back({f[0], f[1], 0.2f});
    for (const auto& c : cells) {
        EXPECT_GT(maxAlpha(c[0], c[1], c[2]), 100) << "cell at " << c[0] << "," << c[1];
        EXPECT_LT(alphaAt(c[0] + 0.003f, c[1] + 0.003f), 8) << "corner of cell at " << c[0] << "," << c[1];
    }
    // A ball bullet spins about its hit point, the middle of its cut: the ball is solid there.
    EXPECT_GT(alphaAt(0.21f + 0.0495f, 0.8f + 0.0495f), 200) << "middle of the bullet ball";
    // Plain bullets turn their quad about the hit point too: their light is brightest in the
    // middle of the cut and clear at all four of its corners, not a corner of a larger glow.
    EXPECT_GT(alphaAt(0.396f + 0.05f, 0.8f + 0.05f), 200) << "middle of the bullet dot";
    for (float du : {0.003f, 0.097f}) {
        for (float dv : {0.003f, 0.097f}) EXPECT_LT(alphaAt(0.396f + du, 0.8f + dv), 8) << "corner of the bullet dot";
    }
}

TEST(AssetFiles, SoundsLastAsLongAsTheGameLetsThemPlay) {
    std::map<std::string, double> seconds;
    for (const auto& [name, path] : embeddedList()) {
        if (endsWith(name, ".TTF")) continue;
        Bytes b = readBytes(path);
        Sound s = endsWith(name, ".wav") ? decodeWav(b) : decodeOgg(b);
        seconds[name] = s.seconds;
        if (name.rfind("music/", 0) == 0) {
            EXPECT_GE(s.seconds, 60.0) << name;
            EXPECT_LE(s.seconds, 180.0) << name;
            EXPECT_EQ(s.channels, 2) << name;
        } else {
            EXPECT_GT(s.seconds, 0.02) << name;
        }
    }
    // Started once when a stage is set up and only faded afterwards: they must outlast a
    // wave (about 3000 ticks of 60 Hz) with its replays after deaths.
    EXPECT_GE(seconds["sfx/CockpitAlarm3.wav"], 100.0);
    EXPECT_GE(seconds["sfx/CockpitAlarm4.wav"], 100.0);
    EXPECT_GE(seconds["sfx/bleeps.ogg"], 20.0);
    // Played every tick or on every shot: they must be short.
    EXPECT_LT(seconds["sfx/pshot.ogg"], 0.3);
    EXPECT_LT(seconds["sfx/playerrezin.wav"], 0.3);
}

TEST(AssetFiles, LoopingTracksJoinWithoutASeam) {
    // The menu, title and intro tracks loop: no fade or silence at the end, and the last
    // sample leads into the first like any other neighbouring pair.
    for (const auto& [name, path] : embeddedList()) {
        if (name != "music/Vantrelo - Suicide Via Toilet Cleaning Oatmeals.ogg" && name != "music/Vantrelo - You Can't Stop Him.ogg" &&
            name != "music/dirtysex.ogg") {
            continue;
        }
        std::vector<float> s;
        Sound info = decodeOgg(readBytes(path), &s);
        ASSERT_TRUE(info.error.empty()) << name;
        ASSERT_GT(s.size(), 44100u);
        auto rms = [&](size_t from, size_t count) {
            double acc = 0;
            for (size_t i = from; i < from + count; ++i) acc += static_cast<double>(s[i]) * s[i];
            return std::sqrt(acc / static_cast<double>(count));
        };
        double whole = rms(0, s.size()), tail = rms(s.size() - 11025, 11025);
        EXPECT_GT(tail, 0.3 * whole) << name << " fades out before its loop point";
        double meanStep = 0, maxStep = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            double d = std::fabs(s[i] - s[i - 1]);
            meanStep += d;
            maxStep = std::max(maxStep, d);
        }
        meanStep /= static_cast<double>(s.size() - 1);
        double seam = std::fabs(s.front() - s.back());
        EXPECT_LT(seam, std::max(8 * meanStep, 0.5 * maxStep)) << name << " jumps at its loop point";
    }
}

Model loadModel(const std::string& path) {
    Model m = walkB3d(readBytes(kRes + path));
    EXPECT_TRUE(m.error.empty()) << path << ": " << m.error;
    EXPECT_EQ(m.meshes.size(), 1u) << path;
    return m;
}

TEST(AssetFiles, ModelsHaveUnitNormalsOnTheirFrontSides) {
    for (const auto& p : resourcePaths()) {
        if (!endsWith(p, ".b3d")) continue;
        Model m = loadModel(p);
        if (m.meshes.empty()) continue;
        const auto& mesh = m.meshes[0];
        ASSERT_EQ(mesh.normals.size(), mesh.positions.size()) << p << " has no normals";
        size_t bad = 0, against = 0;
        for (size_t i = 0; i < mesh.normals.size(); i += 3) {
            float l = std::hypot(mesh.normals[i], mesh.normals[i + 1], mesh.normals[i + 2]);
            if (std::fabs(l - 1) > 1e-3f) ++bad;
        }
        // A triangle's front (b - a) x (c - a) and its vertex normals point the same way.
        const auto& P = mesh.positions;
        const auto& N = mesh.normals;
        for (size_t t = 0; t < mesh.triangles.size(); t += 3) {
            int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
            float ux = P[b * 3] - P[a * 3], uy = P[b * 3 + 1] - P[a * 3 + 1], uz = P[b * 3 + 2] - P[a * 3 + 2];
            float vx = P[c * 3] - P[a * 3], vy = P[c * 3 + 1] - P[a * 3 + 1], vz = P[c * 3 + 2] - P[a * 3 + 2];
            float fx = uy * vz - uz * vy, fy = uz * vx - ux * vz, fz = ux * vy - uy * vx;
            float nx = N[a * 3] + N[b * 3] + N[c * 3], ny = N[a * 3 + 1] + N[b * 3 + 1] + N[c * 3 + 1], nz = N[a * 3 + 2] + N[b * 3 + 2] + N[c * 3 + 2];
            if (fx * nx + fy * ny + fz * nz < 0) ++against;
        }
        EXPECT_EQ(bad, 0u) << p << " normals not of length 1";
        EXPECT_EQ(against, 0u) << p << " triangles facing against their normals";
        EXPECT_GT(mesh.triangles.size(), 0u) << p;
        // The engine keeps triangle corners as 16-bit vertex numbers.
        EXPECT_LT(mesh.positions.size() / 3, 65536u) << p;
    }
}

// The size of a model along x, y and z, in model units.
std::array<float, 3> modelSize(const ModelMesh& mesh) {
    std::array<float, 3> lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        lo[i % 3] = std::min(lo[i % 3], mesh.positions[i]);
        hi[i % 3] = std::max(hi[i % 3], mesh.positions[i]);
    }
    return {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
}

TEST(AssetFiles, MenuIconsAreLegibleAndApartOnTheMap) {
    // The menu map is seen from 100 units with zoom 3.14, about 12.5 pixels a unit in an
    // 800-pixel window. Each side stop's icon, at the scale the menu gives it, must be big
    // enough to make out and leave a gap to the next stop of its area above or below it.
    struct Icon {
        const char* path;
        float menuScale;
        float room;  // units to the nearest stop above or below
        int up = 1;  // the model's axis that the map shows upwards: z for one the menu stands up
    };
    const Icon icons[] = {
        {"models/monitor.b3d", 1, 6},       {"models/speaker.b3d", 0.5f, 6},     {"models/controls.b3d", 1.3f, 6},
        {"models/credits.b3d", 2, 6},       {"models/scoresicon2.b3d", 0.45f, 8}, {"models/trophyicon.b3d", 1, 8},
        {"models/enemiesmenu.b3d", 0.4f, 8}, {"models/profileicon.b3d", 0.4f, 8}, {"models/exitmesh.b3d", 1.2f, 15},
        {"models/howtologo.b3d", 1, 9},     {"models/experticon.b3d", 0.7f, 9},  {"models/starthere.b3d", 0.5f, 6, 2},
    };
    for (const Icon& icon : icons) {
        Model m = loadModel(icon.path);
        if (m.meshes.empty()) continue;
        const auto size = modelSize(m.meshes[0]);
        const float width = size[0] * icon.menuScale, height = size[static_cast<size_t>(icon.up)] * icon.menuScale;
        EXPECT_GE(std::max(width, height), 3.0f) << icon.path << " is hard to make out";
        EXPECT_LE(height, icon.room - 1) << icon.path << " reaches the next stop";
    }
    // A stage's medals stand 1.2 units apart in a row with its challenge star, scaled 0.4.
    for (const char* path : {"models/silvermedal.b3d", "models/medal.b3d"}) {
        Model m = loadModel(path);
        if (m.meshes.empty()) continue;
        const float width = modelSize(m.meshes[0])[0] * 0.4f;
        EXPECT_GE(width, 0.8f) << path << " is hard to make out";
        EXPECT_LE(width, 1.2f) << path << " runs into its neighbour";
    }
}

TEST(AssetFiles, MapSideStopIconsWearTheNeonLook) {
    // The menu paints these icons with grey metal, beside the neon stage dioramas: each model
    // tints its surface in a saturated colour and glows in the same colour round it (an
    // additive, full-bright, see-through shell drawn last).
    for (const char* path : {"models/howtologo.b3d", "models/starthere.b3d", "models/scoresicon2.b3d",
                             "models/monitor.b3d", "models/controls.b3d", "models/speaker.b3d", "models/exitmesh.b3d",
                             "models/profileicon.b3d", "models/experticon.b3d", "models/trophyicon.b3d"}) {
        SCOPED_TRACE(path);
        Model m = loadModel(path);
        if (m.meshes.empty()) continue;
        const std::vector<int>& sets = m.meshes[0].setBrushes;
        ASSERT_EQ(sets.size(), 2u);
        ASSERT_TRUE(sets[0] >= 0 && sets[0] < static_cast<int>(m.brushes.size()));
        ASSERT_TRUE(sets[1] >= 0 && sets[1] < static_cast<int>(m.brushes.size()));
        const ModelBrush& body = m.brushes[static_cast<size_t>(sets[0])];
        const ModelBrush& glow = m.brushes[static_cast<size_t>(sets[1])];
        const float hi = std::max({body.red, body.green, body.blue}), lo = std::min({body.red, body.green, body.blue});
        EXPECT_GE(hi, 0.9f);
        EXPECT_GE(hi - lo, 0.5f) << "a neon colour, not grey";
        EXPECT_EQ(body.alpha, 1.0f);
        EXPECT_LE(body.blend, 1);
        EXPECT_EQ(glow.blend, 3) << "the glow adds light";
        EXPECT_NE(glow.fx & 1, 0) << "the glow is full-bright";
        EXPECT_GT(glow.alpha, 0.1f);
        EXPECT_LT(glow.alpha, 0.6f);
        EXPECT_EQ(glow.red, body.red);
        EXPECT_EQ(glow.green, body.green);
        EXPECT_EQ(glow.blue, body.blue);
    }
}

// Smallest distance from the centre to the wall in the plane the ship moves in (z = 0).
float innerRadius(const ModelMesh& mesh) {
    float r = 1e9f;
    for (size_t i = 0; i < mesh.positions.size(); i += 3) {
        if (std::fabs(mesh.positions[i + 2]) > 0.02f) continue;
        r = std::min(r, std::hypot(mesh.positions[i], mesh.positions[i + 1]));
    }
    return r;
}

TEST(AssetFiles, ArenaWallsAreMadeToMeasure) {
    struct Ring {
        const char* path;
        float inner;  // model units: the stage's bullet circle divided by its scale
    };
    const Ring rings[] = {{"borders/border11_1.b3d", 7.3f}, {"borders/border5.b3d", 2.6f},
                          {"borders/border7a.b3d", 2.25f}, {"borders/spikeborder.b3d", 500 / 70.0f}};
    for (const auto& r : rings) {
        Model m = loadModel(r.path);
        ASSERT_FALSE(m.meshes.empty());
        EXPECT_NEAR(innerRadius(m.meshes[0]), r.inner, 0.03f) << r.path;
    }
    // The rectangular frame: inner half-extents 3 (x) by 4 (y).
    Model frame = loadModel("models/border.b3d");
    ASSERT_FALSE(frame.meshes.empty());
    float minX = 1e9f, minY = 1e9f;
    const auto& P = frame.meshes[0].positions;
    for (size_t i = 0; i < P.size(); i += 3) {
        if (std::fabs(P[i + 2]) > 0.02f) continue;
        if (std::fabs(P[i + 1]) < 2) minX = std::min(minX, std::fabs(P[i]));
        if (std::fabs(P[i]) < 1.5f) minY = std::min(minY, std::fabs(P[i + 1]));
    }
    EXPECT_NEAR(minX, 3.0f, 0.03f);
    EXPECT_NEAR(minY, 4.0f, 0.03f);
}

TEST(AssetFiles, ShipNosePointsAlongMinusX) {
    Model m = loadModel("models/newplayerbody2.b3d");
    ASSERT_FALSE(m.meshes.empty());
    float lo = 1e9f, hi = -1e9f, loY = 1e9f, hiY = -1e9f;
    const auto& P = m.meshes[0].positions;
    for (size_t i = 0; i < P.size(); i += 3) {
        lo = std::min(lo, P[i]);
        hi = std::max(hi, P[i]);
        loY = std::min(loY, P[i + 1]);
        hiY = std::max(hiY, P[i + 1]);
    }
    EXPECT_LT(lo, -0.9f);
    EXPECT_GT(-lo, hi) << "the pointed end is on -X";
    EXPECT_NEAR(loY, -hiY, 1e-3f) << "symmetric across the X axis";
}

}  // namespace
