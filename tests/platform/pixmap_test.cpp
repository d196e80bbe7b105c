/*
 * Tests Pixmap and the functions that work on it: toRgba, applyMaskColour and resizePixmap.
 * Copying a Pixmap handle and taking window() share pixel memory, and a window keeps its parent's
 * pitch. copy(), toRgba and resizePixmap give results with tight rows, and the only shared result
 * is toRgba taking over a sole whole RGBA map. Sharing is checked through sharesPixelsWith, pixel
 * pointers, or writing through one handle and reading another. Bad sizes and windows outside the
 * map give an empty map.
 */
#include "platform/pixmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/pixmap_convert.h"
#include "platform/pixmap_resize.h"

namespace {

using platform::Pixmap;
using platform::PixelFormat;

// Writes four channel bytes, so it suits only four-byte pixels; p is const, yet pixelAt still
// gives writable bytes.
void setRgba(const Pixmap& p, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    std::uint8_t* d = p.pixelAt(x, y);
    d[0] = r, d[1] = g, d[2] = b, d[3] = a;
}

TEST(Pixmap, CreateGivesZeroedTightRowsAndRefusesBadSizes) {
    Pixmap p = Pixmap::create(5, 3, PixelFormat::RGB888);
    ASSERT_FALSE(p.empty());
    // Tight rows: 5 pixels × 3 bytes give a pitch of 15.
    EXPECT_EQ(p.pitch(), 15);
    EXPECT_EQ(p.bytesPerPixel(), 3);
    EXPECT_FALSE(p.hasAlpha());
    for (int y = 0; y < 3; ++y)
        for (int i = 0; i < 15; ++i) EXPECT_EQ(p.row(y)[i], 0);

    EXPECT_TRUE(Pixmap::create(0, 4).empty());
    EXPECT_TRUE(Pixmap::create(4, -1).empty());
    EXPECT_TRUE(Pixmap::create(platform::kMaxPixmapSide + 1, 1).empty());
    // Each side alone may be kMaxPixmapSide, but the total pixel count has its own cap, which a
    // square of two maximum sides passes.
    EXPECT_TRUE(Pixmap::create(platform::kMaxPixmapSide, platform::kMaxPixmapSide).empty());  // too many pixels
    EXPECT_EQ(p.pixelAt(5, 0), nullptr);
    EXPECT_EQ(p.pixelAt(-1, 0), nullptr);
}

// Memory given back by a written map and taken again comes out zeroed, at sizes small and large.
TEST(Pixmap, CreateZeroesMemoryUsedBefore) {
    for (const int side : {3, 64, 700}) {
        SCOPED_TRACE(side);
        {
            Pixmap used = Pixmap::createForOverwrite(side, side);
            ASSERT_FALSE(used.empty());
            // Every byte is made nonzero, so any byte reused unzeroed by the create below would
            // break the zero count.
            std::memset(used.pixels(), 0xab, static_cast<std::size_t>(used.pitch()) * static_cast<std::size_t>(side));
        }
        Pixmap fresh = Pixmap::create(side, side);
        ASSERT_FALSE(fresh.empty());
        const std::uint8_t* p = fresh.pixels();
        const std::size_t bytes = static_cast<std::size_t>(fresh.pitch()) * static_cast<std::size_t>(side);
        EXPECT_EQ(std::count(p, p + bytes, 0), static_cast<std::ptrdiff_t>(bytes));
    }
}

TEST(Pixmap, WindowSharesPixelsAndKeepsTheParentPitch) {
    Pixmap map = Pixmap::create(8, 6);
    // The window starts at (2, 3), so its pixel (1, 1) is the map's (3, 4).
    Pixmap w = map.window(2, 3, 4, 2);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.width(), 4);
    EXPECT_EQ(w.height(), 2);
    EXPECT_EQ(w.pitch(), map.pitch());
    EXPECT_TRUE(w.sharesPixelsWith(map));
    setRgba(w, 1, 1, 9, 8, 7, 6);
    EXPECT_EQ(map.pixelAt(3, 4)[0], 9);
    EXPECT_EQ(map.pixelAt(3, 4)[3], 6);
    // A window of a window is placed relative to its own parent.
    Pixmap inner = w.window(3, 1, 1, 1);
    ASSERT_FALSE(inner.empty());
    EXPECT_EQ(inner.pixels(), map.pixelAt(5, 4));
}

TEST(Pixmap, WindowOutsideTheMapIsEmpty) {
    Pixmap map = Pixmap::create(64, 32);
    struct Case {
        int x, y, w, h;
    };
    // Each rectangle has a negative origin or size, a zero size, or an edge past 64 × 32 (61 + 4 >
    // 64, 29 + 4 > 32). The last two have a side of INT32_MAX, so origin plus size passes the int
    // range.
    const Case bad[] = {{-1, 0, 4, 4},  {0, -1, 4, 4}, {61, 0, 4, 4},         {0, 29, 4, 4},
                        {0, 0, 65, 1},  {0, 0, 1, 33}, {0, 0, 0, 4},          {0, 0, 4, 0},
                        {64, 0, 1, 1},  {10, 10, -2, 3}, {1, 0, 0x7fffffff, 1}, {0, 1, 1, 0x7fffffff}};
    for (const Case& c : bad)
        EXPECT_TRUE(map.window(c.x, c.y, c.w, c.h).empty()) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    EXPECT_FALSE(map.window(0, 0, 64, 32).empty());
    EXPECT_FALSE(map.window(63, 31, 1, 1).empty());
    EXPECT_TRUE(Pixmap().window(0, 0, 1, 1).empty());
}

TEST(Pixmap, CopyIsIndependentAndTight) {
    Pixmap map = Pixmap::create(8, 4);
    setRgba(map, 3, 1, 1, 2, 3, 4);
    // The window's (1, 0) is the map's (3, 1); the copy's pitch is 3 × 4 = 12 rather than the
    // parent's 8 × 4 = 32.
    Pixmap c = map.window(2, 1, 3, 2).copy();
    EXPECT_EQ(c.pitch(), 12);
    EXPECT_FALSE(c.sharesPixelsWith(map));
    EXPECT_EQ(c.pixelAt(1, 0)[2], 3);
    setRgba(c, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(map.pixelAt(3, 1)[2], 3);
}

TEST(PixmapConvert, EveryFormatBecomesRgba) {
    struct Case {
        PixelFormat format;
        std::uint8_t in[4];
        std::uint8_t out[4];
    };
    // I8 spreads its value over red, green and blue with full alpha; A8 becomes white with the
    // value as alpha; RGB888 gains alpha 255.
    const Case cases[] = {
        {PixelFormat::I8, {77}, {77, 77, 77, 255}},
        {PixelFormat::A8, {77}, {255, 255, 255, 77}},
        {PixelFormat::RGB888, {10, 20, 30}, {10, 20, 30, 255}},
        {PixelFormat::RGBA8888, {10, 20, 30, 40}, {10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        Pixmap src = Pixmap::create(3, 2, c.format);
        // Only the last pixel, (2, 1), is set, so the check reaches the far end of the last row.
        std::memcpy(src.pixelAt(2, 1), c.in, static_cast<std::size_t>(src.bytesPerPixel()));
        Pixmap rgba = platform::toRgba(src);
        ASSERT_EQ(rgba.format(), PixelFormat::RGBA8888);
        EXPECT_EQ(rgba.width(), 3);
        EXPECT_EQ(rgba.height(), 2);
        EXPECT_EQ(std::memcmp(rgba.pixelAt(2, 1), c.out, 4), 0) << static_cast<int>(c.format);
        EXPECT_FALSE(rgba.sharesPixelsWith(src));
    }
    EXPECT_TRUE(platform::toRgba(Pixmap()).empty());
}

TEST(PixmapConvert, ConvertingAWindowReadsOnlyItsPixels) {
    Pixmap map = Pixmap::create(4, 4, PixelFormat::RGB888);
    map.pixelAt(2, 2)[1] = 200;
    // The window's corner is the map's (2, 2), so 200 shows at (0, 0), and the pitch is 2 × 4 = 8,
    // not the parent's 16.
    Pixmap rgba = platform::toRgba(map.window(2, 2, 2, 2));
    ASSERT_EQ(rgba.width(), 2);
    EXPECT_EQ(rgba.pixelAt(0, 0)[1], 200);
    EXPECT_EQ(rgba.pitch(), 8);
}

TEST(PixmapConvert, AGivenUpMapIsHandedBackOnlyWhenNobodyElseSeesItsPixels) {
    // Only a whole RGBA map with no other handle may become the result without a copy; the
    // result is changed afterwards (masks), which must never reach another handle's pixels.
    struct Case {
        const char* name;
        PixelFormat format;
        bool keepOtherHandle;
        bool takeWindow;
        bool handedBack;
    };
    const Case cases[] = {
        {"sole whole RGBA map", PixelFormat::RGBA8888, false, false, true},
        {"RGBA map with a copy elsewhere", PixelFormat::RGBA8888, true, false, false},
        {"window of an RGBA map", PixelFormat::RGBA8888, false, true, false},
        {"sole RGB map", PixelFormat::RGB888, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pixmap parent = Pixmap::create(4, 2, c.format);
        parent.pixelAt(1, 1)[0] = 77;
        // Assigning a Pixmap adds a handle to the same pixels. The window case also keeps the
        // parent in other, so every case with another handle can check that writes to the result
        // do not reach it.
        Pixmap given = c.takeWindow ? parent.window(1, 1, 2, 1) : parent;
        Pixmap other = c.keepOtherHandle || c.takeWindow ? parent : Pixmap();
        parent = Pixmap();
        const std::uint8_t* before = given.pixels();
        Pixmap rgba = platform::toRgba(std::move(given));
        ASSERT_EQ(rgba.format(), PixelFormat::RGBA8888);
        EXPECT_EQ(rgba.pitch(), rgba.width() * 4);
        // The same pointer means toRgba took over the pixels without copying, which only the sole
        // whole RGBA map allows.
        EXPECT_EQ(rgba.pixels() == before, c.handedBack);
        EXPECT_EQ(rgba.pixelAt(c.takeWindow ? 0 : 1, c.takeWindow ? 0 : 1)[0], 77);
        if (!other.empty()) {
            rgba.pixelAt(c.takeWindow ? 0 : 1, c.takeWindow ? 0 : 1)[0] = 5;
            EXPECT_EQ(other.pixelAt(1, 1)[0], 77);
        }
    }
}

TEST(PixmapMask, ExactMaskColourTurnsTransparentAndTheRestOpaque) {
    Pixmap p = Pixmap::create(4, 1);
    setRgba(p, 0, 0, 0, 0, 0, 255);    // mask colour
    setRgba(p, 1, 0, 0, 0, 1, 10);     // one step from it
    setRgba(p, 2, 0, 200, 100, 50, 0); // transparent before, opaque after
    setRgba(p, 3, 0, 255, 0, 255, 128);
    // Only an exact match on all three colour bytes becomes alpha 0; every other pixel becomes 255
    // whatever its alpha was, as pixel 2 shows going from 0 to 255.
    ASSERT_TRUE(platform::applyMaskColour(p, 0, 0, 0));
    EXPECT_EQ(p.pixelAt(0, 0)[3], 0);
    EXPECT_EQ(p.pixelAt(1, 0)[3], 255);
    EXPECT_EQ(p.pixelAt(2, 0)[3], 255);
    EXPECT_EQ(p.pixelAt(3, 0)[3], 255);
    EXPECT_EQ(p.pixelAt(2, 0)[0], 200);  // colours stay

    // Masking again starts afresh: pixel 0, masked before, turns opaque.
    ASSERT_TRUE(platform::applyMaskColour(p, 255, 0, 255));
    EXPECT_EQ(p.pixelAt(3, 0)[3], 0);
    EXPECT_EQ(p.pixelAt(0, 0)[3], 255);

    Pixmap rgb = Pixmap::create(2, 2, PixelFormat::RGB888);
    // RGB888 has no alpha byte to set, so masking is refused, as it is for an empty map.
    EXPECT_FALSE(platform::applyMaskColour(rgb, 0, 0, 0));
    Pixmap none;
    EXPECT_FALSE(platform::applyMaskColour(none, 0, 0, 0));
}

TEST(PixmapMask, MaskingAWindowLeavesTheRestOfTheMap) {
    Pixmap p = Pixmap::create(4, 4);
    Pixmap w = p.window(1, 1, 2, 2);
    // White is absent from the zeroed window, so all of it turns opaque, while pixels outside it
    // keep alpha 0.
    ASSERT_TRUE(platform::applyMaskColour(w, 255, 255, 255));
    EXPECT_EQ(p.pixelAt(1, 1)[3], 255);
    EXPECT_EQ(p.pixelAt(0, 0)[3], 0);
    EXPECT_EQ(p.pixelAt(3, 3)[3], 0);
}

TEST(PixmapResize, PowerOfTwoGrowthKeepsAFlatColourAndTheFormat) {
    Pixmap src = Pixmap::create(300, 200, PixelFormat::RGB888);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            std::uint8_t* d = src.pixelAt(x, y);
            d[0] = 12, d[1] = 130, d[2] = 250;
        }
    // Growing a flat colour must keep it exact; the check samples every 13th column of every 17th
    // row.
    Pixmap big = platform::resizePixmap(src, 512, 256);
    ASSERT_EQ(big.width(), 512);
    ASSERT_EQ(big.height(), 256);
    EXPECT_EQ(big.format(), PixelFormat::RGB888);
    for (int y = 0; y < 256; y += 17)
        for (int x = 0; x < 512; x += 13) {
            const std::uint8_t* d = big.pixelAt(x, y);
            ASSERT_EQ(d[0], 12);
            ASSERT_EQ(d[1], 130);
            ASSERT_EQ(d[2], 250);
        }
}

TEST(PixmapResize, GrowingInterpolatesBetweenPixelCentres) {
    Pixmap src = Pixmap::create(2, 1, PixelFormat::I8);
    src.pixelAt(0, 0)[0] = 0;
    src.pixelAt(1, 0)[0] = 200;
    Pixmap out = platform::resizePixmap(src, 8, 3);
    ASSERT_FALSE(out.empty());
    // Centres of target pixels 0 and 1 lie left of the first source centre; 6 and 7 right of the second.
    const int expected[8] = {0, 0, 25, 75, 125, 175, 200, 200};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(out.pixelAt(x, y)[0], expected[x]) << x;
}

TEST(PixmapResize, HalvingIsAPlainBoxAverageOfEveryChannel) {
    Pixmap src = Pixmap::create(4, 2);
    const std::uint8_t v[4][4] = {{0, 10, 100, 0}, {255, 20, 100, 255}, {8, 30, 0, 255}, {9, 40, 1, 1}};
    setRgba(src, 0, 0, v[0][0], v[0][1], v[0][2], v[0][3]);
    setRgba(src, 1, 0, v[1][0], v[1][1], v[1][2], v[1][3]);
    setRgba(src, 0, 1, v[2][0], v[2][1], v[2][2], v[2][3]);
    setRgba(src, 1, 1, v[3][0], v[3][1], v[3][2], v[3][3]);
    // Each output pixel is the average of a 2 × 2 block, rounded by adding half the divisor; for
    // example, alpha (0 + 255 + 255 + 1 + 2) / 4 = 128.
    Pixmap half = platform::resizePixmap(src, 2, 1);
    ASSERT_EQ(half.width(), 2);
    const std::uint8_t* d = half.pixelAt(0, 0);
    for (int c = 0; c < 4; ++c) {
        const int sum = v[0][c] + v[1][c] + v[2][c] + v[3][c];
        EXPECT_EQ(d[c], (sum + 2) / 4) << "channel " << c;
    }
    EXPECT_EQ(half.pixelAt(1, 0)[3], 0);  // the untouched right half stays transparent black
}

TEST(PixmapResize, ShrinkingToOnePixelAveragesTheWholeMap) {
    Pixmap src = Pixmap::create(3, 3, PixelFormat::I8);
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        src.pixels()[i] = static_cast<std::uint8_t>(i * 30);
        sum += i * 30;
    }
    Pixmap one = platform::resizePixmap(src, 1, 1);
    ASSERT_FALSE(one.empty());
    // The nine values 0 to 240 sum to 1080, and (1080 + 4) / 9 = 120.
    EXPECT_EQ(one.pixels()[0], (sum + 4) / 9);
}

TEST(PixmapResize, UnevenShrinkKeepsAGradientInOrder) {
    Pixmap src = Pixmap::create(100, 1, PixelFormat::I8);
    for (int x = 0; x < 100; ++x) src.pixels()[x] = static_cast<std::uint8_t>(x * 2);
    Pixmap out = platform::resizePixmap(src, 30, 1);
    ASSERT_FALSE(out.empty());
    // 100 to 30 gives about 3.33 sources per target, so the boxes straddle pixels unevenly;
    // outputs must still rise strictly, with ends near 0 and 198.
    for (int x = 1; x < 30; ++x) EXPECT_GT(out.pixels()[x], out.pixels()[x - 1]);
    EXPECT_LE(out.pixels()[0], 4);
    EXPECT_GE(out.pixels()[29], 194);
}

TEST(PixmapResize, ReadsAWindowThroughItsPitch) {
    Pixmap map = Pixmap::create(8, 8, PixelFormat::I8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) map.pixelAt(x, y)[0] = (x >= 4) ? 100 : 0;
    // Every pixel of the window is 100 and the columns left of it are 0, so any 0 in the result
    // means pixels outside the window were read.
    Pixmap grown = platform::resizePixmap(map.window(4, 0, 4, 4), 8, 8);
    ASSERT_FALSE(grown.empty());
    for (int i = 0; i < 64; ++i) EXPECT_EQ(grown.pixels()[i], 100);
}

TEST(PixmapResize, SameSizeIsACopyAndBadSizesAreRefused) {
    Pixmap src = Pixmap::create(3, 3);
    Pixmap same = platform::resizePixmap(src, 3, 3);
    ASSERT_FALSE(same.empty());
    EXPECT_FALSE(same.sharesPixelsWith(src));
    EXPECT_TRUE(platform::resizePixmap(src, 0, 3).empty());
    EXPECT_TRUE(platform::resizePixmap(src, 3, platform::kMaxPixmapSide + 1).empty());
    EXPECT_TRUE(platform::resizePixmap(Pixmap(), 2, 2).empty());
}

}  // namespace
