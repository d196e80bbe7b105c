// A real frame under Xvfb: an explosion, a big spawn marker, the three exits' motes and the
// warp starfield drawn through the additive quad batch, probed at their places. A white
// texture stands in for the particle atlas, so each glow shows its own colour. The frame is
// also written to build/effects_frame.ppm for a look.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <vector>

#include "../engine3d/gl_fixture.h"
#include "app/warp_stars.h"
#include "effects_fixture.h"
#include "fragment_counter.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/warppoint.h"
#include "session/atlas_footprint.h"
#include "session/player.h"
#include "session/session_globals.h"

namespace {

class EffectsFrame : public engine3dtest::GlWorldTest {
protected:
    static constexpr int kW = 640, kH = 480;
    TCamera* cam = nullptr;
    GLuint white = 0;

    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        platform::selectBackend(platform::Backend::Sdl);
        engine3dtest::resetWorld();
        Graphics3D(kW, kH, 32, 2, 60, -1);
        ASSERT_TRUE(platform::graphicsOpen()) << platform::graphicsFailure();
        TGlobal::width = kW;
        TGlobal::height = kH;
        platform::resetDrawModule();
        platform::seedRnd(99);
        resetSessionGlobals();
        quadbatch::resetCounters();
        cam = CreateCamera();
        PositionEntity(cam, 0, 0, -1000);
        CameraClsColor(cam, 0, 0, 0);
        RenderWorld();  // clears and leaves the camera's matrices for the batch
        std::vector<GLubyte> pixels(16 * 16 * 4, 255);
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    void TearDown() override {
        quadbatch::useCamera(nullptr);
        if (white != 0) glDeleteTextures(1, &white);
        resetSessionGlobals();
        engine3dtest::resetWorld();
        if (platform::graphicsOpen()) platform::closeGraphics();
        platform::selectBackend(platform::Backend::Null);
        engine3d::setRenderBackend(nullptr);
    }

    struct Px {
        int x, y;
    };
    Px at(float wx, float wy) {
        CameraProject(cam, wx, wy, 0);
        return {static_cast<int>(ProjectedX()), static_cast<int>(ProjectedY())};
    }
    static engine3dtest::Rgb read(Px p) {
        std::array<GLubyte, 4> rgba{};
        glReadBuffer(GL_BACK);
        glReadPixels(p.x, kH - 1 - p.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return {rgba[0], rgba[1], rgba[2]};
    }
    // True when some pixel within `radius` world units of (wx, wy) passes the test.
    bool anyPixelNear(float wx, float wy, float radius, const std::function<bool(engine3dtest::Rgb)>& test) {
        const Px a = at(wx - radius, wy + radius), b = at(wx + radius, wy - radius);
        std::vector<GLubyte> rgba(static_cast<std::size_t>((b.x - a.x + 1) * (b.y - a.y + 1)) * 4);
        glReadBuffer(GL_BACK);
        glReadPixels(a.x, kH - 1 - b.y, b.x - a.x + 1, b.y - a.y + 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            if (test({rgba[i], rgba[i + 1], rgba[i + 2]})) return true;
        return false;
    }
    static void saveFrame(const char* path) {
        std::vector<GLubyte> rgb(static_cast<std::size_t>(kW * kH * 3));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, kW, kH, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << kW << " " << kH << "\n255\n";
        for (int y = kH - 1; y >= 0; --y)
            out.write(reinterpret_cast<const char*>(&rgb[static_cast<std::size_t>(y * kW * 3)]), kW * 3);
    }
};

TEST_F(EffectsFrame, EachGlowShowsAtItsPlaceInItsColour) {
    GlShrapList pieces;
    ExplosionList explosions;
    EnemyList enemies;

    auto boom = explosion::Create(-600, -550, 255, 255, 255, 16, 30, 0, 0, 0);  // world (-600, 550)
    boom->doring = 0;
    boom->Update(pieces);

    auto marker = std::make_shared<enemyspawnpoint>();
    marker->Create(600, -550, 120, std::make_shared<effectstest::HeldEnemy>(), 3);  // world (600, 550)
    GlShrapList sparks;
    for (int tick = 0; tick < 60; ++tick) marker->Update(enemies, sparks, tick);

    std::vector<std::shared_ptr<warppoint>> exits = {warppoint::Create(-600, 600, 255, 0, 0, 1),
                                                     warppoint::Create(0, 600, 0, 255, 0, 1),
                                                     warppoint::Create(600, 600, 0, 0, 255, 1)};
    for (auto& e : exits) e->createent();
    for (int frame = 0; frame < 20; ++frame)  // motes fade in; no batch is open yet
        for (auto& e : exits) e->drawglparticles(pieces);

    resetWarpStars();
    for (int i = 0; i < kWarpStarCount; ++i) {
        warpstardist[i] = 300;
        warpstaralpha[i] = 1;
    }
    warpstarangle[0] = 0;  // this one lands at world (400 + 100 + speed, 0)

    player ship;
    quadbatch::useCamera(cam);
    quadbatch::begin(quadbatch::Blend::Additive, static_cast<int>(white));
    for (auto& p : pieces) p->Update(explosions);
    marker->drawparticles();
    for (auto& e : exits) e->drawglparticles(pieces);
    drawWarpStars(1, 2, ship, cam);
    quadbatch::end();
    saveFrame(BLORPTIDE_BUILD_DIR "/effects_frame.ppm");

    EXPECT_EQ(quadbatch::counters().additiveBatches, 1u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The explosion's flash: orange to yellow, no blue.
    EXPECT_TRUE(anyPixelNear(-600, 550, 30, [](auto c) { return c[0] > 200 && c[1] > 60 && c[2] < 60; }));
    // The big marker's glow: red and blue saturated (blue 1.5 for size class 3), less green.
    EXPECT_TRUE(anyPixelNear(600, 550, 60, [](auto c) { return c[0] > 200 && c[2] > 200 && c[1] < 210; }));
    // The exits' motes in their display colours: green, yellow, red.
    EXPECT_TRUE(anyPixelNear(-600, -600, 100, [](auto c) { return c[1] > 200 && c[0] < 80 && c[2] < 80; }));
    EXPECT_TRUE(anyPixelNear(0, -600, 100, [](auto c) { return c[0] > 200 && c[1] > 200 && c[2] < 80; }));
    EXPECT_TRUE(anyPixelNear(600, -600, 100, [](auto c) { return c[0] > 200 && c[1] < 80 && c[2] < 80; }));
    // A white star of the three-exit field; black between the effects.
    const engine3dtest::Rgb star = read(at(warpstarx[0], warpstary[0]));
    EXPECT_GT(star[0], 200);
    EXPECT_GT(star[1], 200);
    EXPECT_GT(star[2], 200);
    const engine3dtest::Rgb gap = read(at(-900, 0));
    EXPECT_LT(gap[0] + gap[1] + gap[2], 30);
}


// Quads that cannot change a pixel (alpha 0 under either blending, black added) are counted
// but shade nothing; the same quads visible shade their area.
TEST_F(EffectsFrame, QuadsThatCannotChangeAPixelShadeNothing) {
    if (!testsupport::FragmentCounter::available()) GTEST_SKIP() << "no pipeline statistics";
    struct Case {
        const char* name;
        quadbatch::Blend blend;
        std::array<float, 4> colour;
        bool shades;
    };
    const Case cases[] = {
        {"additive, alpha 0", quadbatch::Blend::Additive, {1, 1, 1, 0}, false},
        {"additive, black", quadbatch::Blend::Additive, {0, 0, 0, 1}, false},
        {"alpha, alpha 0", quadbatch::Blend::Alpha, {1, 1, 1, 0}, false},
        {"alpha, below 0", quadbatch::Blend::Alpha, {1, 1, 1, -0.5f}, false},
        {"additive, visible", quadbatch::Blend::Additive, {1, 0, 0, 0.5f}, true},
        {"alpha, black", quadbatch::Blend::Alpha, {0, 0, 0, 1}, true},
    };
    quadbatch::useCamera(cam);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quadbatch::resetCounters();
        testsupport::FragmentCounter fragments;
        quadbatch::begin(c.blend, static_cast<int>(white));
        quadbatch::colour(c.colour[0], c.colour[1], c.colour[2], c.colour[3]);
        quadbatch::quad(0, 0, 100, 0, quadbatch::atlasCell(0, 0));
        quadbatch::end();
        EXPECT_EQ(quadbatch::counters().quads, 1u);
        if (c.shades) EXPECT_GT(fragments.count(), 1000u);
        else EXPECT_EQ(fragments.count(), 0u);
    }
}

// A large glow over an atlas cell whose corners show nothing is drawn as the octagon that can
// show anything: the same pixels for fewer fragments. A glow of a cell not cut, or small on
// screen, keeps its whole quad.
TEST_F(EffectsFrame, GlowsLeaveOutTheTransparentCornersOfTheirCell) {
    if (!testsupport::FragmentCounter::available()) GTEST_SKIP() << "no pipeline statistics";
    // A 5 x 5 atlas of 32-texel cells: cell (0, 0) a soft disc, cell (2, 0) seen to its corners.
    constexpr int kAtlas = 160, kCell = 32;
    platform::Pixmap atlas = platform::Pixmap::create(kAtlas, kAtlas);
    for (int y = 0; y < kAtlas; ++y)
        for (int x = 0; x < kAtlas; ++x) {
            std::uint8_t* p = atlas.pixelAt(x, y);
            p[0] = p[1] = p[2] = 255;
            const double d = std::hypot(x + 0.5 - kCell / 2.0, y + 0.5 - kCell / 2.0) / (kCell / 2.0);
            if (y < kCell && x < kCell) p[3] = static_cast<std::uint8_t>(d < 0.9 ? 255 * (0.9 - d) / 0.9 : 0);
            if (y < kCell && x >= 2 * kCell && x < 3 * kCell) p[3] = 128;
        }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlas, kAtlas, 0, GL_RGBA, GL_UNSIGNED_BYTE, atlas.pixels());
    const quadbatch::CornerCuts cuts = quadbatch::atlasCornerCuts(atlas);
    ASSERT_GT(cuts[0], 0.2f);
    ASSERT_EQ(cuts[2], 0);

    struct Drawn {
        std::vector<GLubyte> pixels;
        std::uint64_t fragments;
    };
    quadbatch::useCamera(cam);  // 0.32 pixels a unit where the glows are
    const auto draw = [&](bool cut, int col, float halfDiagonal) {
        quadbatch::setCornerCuts(cut ? static_cast<int>(texture) : 0, cuts);
        RenderWorld();
        testsupport::FragmentCounter fragments;
        quadbatch::begin(quadbatch::Blend::Additive, static_cast<int>(texture));
        quadbatch::colour(1, 0.6f, 0.2f, 1);
        quadbatch::quadRadii(-100, 50, halfDiagonal, halfDiagonal * 0.7f, 0, quadbatch::atlasCell(col, 0), 30);
        quadbatch::colour(0.2f, 0.5f, 1, 0.8f);
        quadbatch::quad(60, -40, halfDiagonal, 0, quadbatch::atlasCell(col, 0), 10);
        quadbatch::end();
        Drawn out{std::vector<GLubyte>(static_cast<std::size_t>(kW * kH * 4)), fragments.count()};
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
        return out;
    };
    const auto largestDifference = [](const Drawn& a, const Drawn& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
        return largest;
    };
    struct Case {
        const char* name;
        int col;
        float halfDiagonal;
        bool fewer;
    };
    const Case cases[] = {
        {"a large round glow", 0, 300, true},
        {"a cell seen to its corners", 2, 300, false},
        {"a glow a few pixels wide", 0, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn whole = draw(false, c.col, c.halfDiagonal);
        const Drawn octagon = draw(true, c.col, c.halfDiagonal);
        EXPECT_LE(largestDifference(whole, octagon), 1);
        if (c.fewer) EXPECT_LT(octagon.fragments, whole.fragments * 19 / 20);
        else EXPECT_EQ(octagon.fragments, whole.fragments);
    }
    quadbatch::setCornerCuts(0, {});
    glDeleteTextures(1, &texture);
}

}  // namespace
