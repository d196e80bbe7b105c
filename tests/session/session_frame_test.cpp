// What the session's frame does besides drawing: the close-range attack's blast throws glow
// pieces and sprites near the ship away, and the overlay shows the medal won in the stage and
// the precaching line where the window puts them.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "app/fonts.h"
#include "app/geometry.h"
#include "app/images.h"
#include "app/precaching.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "headless_session.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_image.h"
#include "platform/draw2d_trace.h"
#include "platform/pixmap.h"
#include "session/effects/glshrap.h"
#include "session/effects/glsprite.h"
#include "session/newgame.h"
#include "session/player.h"
#include "test_fonts.h"

namespace {

using testsupport::HeadlessSession;

// The ship entity's world position, which the blast and the push distances are measured from.
struct HullPoint {
    float x, y;  // world
};
HullPoint hullOf(newgame& g) { return {EntityX(g.p1->entity, 1), EntityY(g.p1->entity, 1)}; }

// Keeps only letters and digits, because gtest parameter names allow no spaces or commas. For
// example, "near, backwards" becomes "nearbackwards".
std::string caseName(const char* text) {
    std::string name;
    for (const char* p = text; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

// --- The blast on glow pieces ---------------------------------------------------------------

struct PieceCase {
    const char* name;
    float distance;  // from the hull, along world x
    int blastTicks;  // powerradiusblasttime
    // These four are copied into the piece's locked, checkcol, boundscheck5a and blown fields. In
    // the cases, any one of them set to 1 keeps a near piece from being thrown.
    int locked, checkcol, exempt, blownBefore;
    float speed;
    bool blown;
    float speedAfter;
};

class FrameBlastOnPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(FrameBlastOnPieces, ThrowsFreePiecesNearTheShipDuringTheBlastWindow) {
    const PieceCase c = GetParam();
    HeadlessSession s;
    s.tickUntilWave();
    newgame& g = s.game();
    g.glshriplist.clear();
    const HullPoint hull = hullOf(g);
    auto piece = glshrap::Create(hull.x + c.distance, hull.y, 0, 1, 1, 1, 1, 5, 0, 0);
    // The piece starts at rest with angle 0, so after the frame, moving or a changed angle can
    // only come from the blast.
    piece->moving = 0;
    piece->speed = c.speed;
    piece->locked = c.locked;
    piece->checkcol = c.checkcol;
    piece->boundscheck5a = c.exempt;
    piece->blown = c.blownBefore;
    g.glshriplist.addLast(piece);
    g.powerradiusblasttime = c.blastTicks;

    g.draw();

    // blown is 1 afterwards if the blast threw the piece or it was already set.
    EXPECT_EQ(piece->blown == 1, c.blown || c.blownBefore == 1) << c.name;
    EXPECT_EQ(piece->moving == 1, c.blown) << c.name;
    EXPECT_EQ(piece->constantspeed == 1, c.blown) << c.name;
    // In the cases, a thrown piece leaves with twice the size of its speed: 4 becomes 8, and -1.5
    // becomes 3. Pieces that are not thrown keep their speed.
    EXPECT_FLOAT_EQ(piece->speed, c.speedAfter) << c.name;
    EXPECT_EQ(g.glshriplist.count(), 1u) << c.name;  // a plain piece stays in the list
    if (c.blown) {
        // Turned off the line to the ship, then on by its own speed.
        const float expected = angleBetween(piece->x, piece->y, hull.x, hull.y) + 90 + c.speedAfter;
        EXPECT_NEAR(piece->Angle, expected, 2.01f) << c.name;
    } else {
        EXPECT_FLOAT_EQ(piece->Angle, 0) << c.name;
    }
}

// Near pieces sit 100 from the hull and far ones 300, so the reach lies between the two. A
// blastTicks of 0 means the window has closed.
INSTANTIATE_TEST_SUITE_P(
    ByPiece, FrameBlastOnPieces,
    ::testing::Values(PieceCase{"near", 100, 5, 0, 0, 0, 0, 4, true, 8},
                      PieceCase{"near, backwards", 100, 5, 0, 0, 0, 0, -1.5f, true, 3},
                      PieceCase{"far", 300, 5, 0, 0, 0, 0, 4, false, 4},
                      PieceCase{"after the window", 100, 0, 0, 0, 0, 0, 4, false, 4},
                      PieceCase{"locked", 100, 5, 1, 0, 0, 0, 4, false, 4},
                      PieceCase{"lethal", 100, 5, 0, 1, 0, 0, 4, false, 4},
                      PieceCase{"exempt", 100, 5, 0, 0, 1, 0, 4, false, 4},
                      PieceCase{"blown already", 100, 5, 0, 0, 0, 1, 4, false, 4}),
    [](const ::testing::TestParamInfo<PieceCase>& info) { return caseName(info.param.name); });

// A big explosion 100 away inside an open blast window is gone from the list after a single draw.
TEST(FrameBlastOnBigExplosions, OneCaughtByTheBlastEnds) {
    HeadlessSession s;
    s.tickUntilWave();
    newgame& g = s.game();
    g.glshriplist.clear();
    const HullPoint hull = hullOf(g);
    auto blast = bigexplosion::Create(hull.x + 100, hull.y, 0, 1, 1, 1, 10, 0, 0, 0);
    g.glshriplist.addLast(blast);
    g.powerradiusblasttime = 5;
    g.draw();
    EXPECT_TRUE(g.glshriplist.empty());
}

// An emitter that ends in the frame of the blast is still thrown (the blast takes its random
// turn) and leaves the list.
TEST(FrameBlastOnBigExplosions, OneEndingInTheFrameIsStillThrown) {
    HeadlessSession s;
    s.tickUntilWave();
    newgame& g = s.game();
    g.glshriplist.clear();
    const HullPoint hull = hullOf(g);
    auto ending = bigexplosion::Create(hull.x + 100, hull.y, 0, 1, 1, 1, 10, 0, 0, 0);
    ending->time = 19;  // its next update is its 20th, the last
    g.glshriplist.addLast(ending);
    g.powerradiusblasttime = 5;
    g.draw();
    // The list is empty, yet blown is 1, so the throw still ran in the frame the emitter ended.
    EXPECT_TRUE(g.glshriplist.empty());
    EXPECT_EQ(ending->blown, 1);
}

// --- The attack's push on glow sprites ------------------------------------------------------

struct SpriteCase {
    const char* name;
    int active;  // powerradiusactive
    int canbudge;
    float distance;  // above the hull
    bool pushed;
};

class FramePushOnSprites : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(FramePushOnSprites, TurnsBudgeableSpritesNearTheShipWhileTheAttackIsActive) {
    const SpriteCase c = GetParam();
    HeadlessSession s;
    s.tickUntilWave();
    newgame& g = s.game();
    g.glspritelist.clear();
    const HullPoint hull = hullOf(g);
    const float sx = hull.x;
    const float sy = hull.y + c.distance;
    // With speed 10, a pushed sprite ends at 10 × 1.2 − 3 = 9 and an unpushed one at 10 − 3 = 7.
    constexpr float kSpeed = 10;
    auto sprite = glsprite::Create(sx, sy, 0, 0, kSpeed, 20, 0, 0);
    sprite->canbudge = c.canbudge;
    g.glspritelist.addLast(sprite);
    g.powerradiusactive = c.active;
    g.draw();
    // The sprite's own frame then slows it by 3.
    if (c.pushed) {
        EXPECT_NEAR(sprite->angle, angleBetween(sx, sy, hull.x, hull.y) + 90 + kSpeed, 2.01f) << c.name;
        EXPECT_FLOAT_EQ(sprite->speed, kSpeed * 1.2f - 3) << c.name;
    } else {
        EXPECT_FLOAT_EQ(sprite->angle, 0) << c.name;
        EXPECT_FLOAT_EQ(sprite->speed, kSpeed - 3) << c.name;
    }
}

// Each unpushed case clears exactly one of the three conditions for a push: the attack active, the
// sprite budgeable, or within 100 rather than 300.
INSTANTIATE_TEST_SUITE_P(ByState, FramePushOnSprites,
                         ::testing::Values(SpriteCase{"pushed", 1, 1, 100, true},
                                           SpriteCase{"attack idle", 0, 1, 100, false},
                                           SpriteCase{"not budgeable", 1, 0, 100, false},
                                           SpriteCase{"far", 1, 1, 300, false}),
                         [](const ::testing::TestParamInfo<SpriteCase>& info) { return caseName(info.param.name); });

// --- The overlay's medal and precaching line ------------------------------------------------

// The session is made first; then the fonts, the medal picture and a 1000 x 750 window.
class FrameOverlay : public ::testing::Test {
protected:
    // The medal picture and both screen scales are saved here and restored in TearDown, so the
    // 1.25 scales set in prepare do not leak into later tests.
    void SetUp() override {
        savedMedal = medalimg;
        savedX = screenScaleX;
        savedY = screenScaleY;
    }
    void prepare() {
        ASSERT_TRUE(testsupport::registerTestFonts());
        buildFonts();
        medalimg = platform::Image::fromPixmaps({platform::Pixmap::create(20, 20)});
        // The expected positions divide back by 1.25 to a layout 800 wide (1000 / 1.25).
        screenScaleX = 1.25f;
        screenScaleY = 1.25f;
        precaching = 0;
        // Cleared last, so the records searched afterwards hold only the one frame drawn next.
        recorder.clear();
    }
    void TearDown() override {
        medalimg = savedMedal;
        screenScaleX = savedX;
        screenScaleY = savedY;
        precaching = 0;
    }
    // Returns the first text draw whose text matches exactly, or null if none does.
    const platform::DrawRecord* textRecord(const std::string& text) const {
        for (const platform::DrawRecord& r : recorder.records())
            if (r.kind == platform::DrawKind::Text && r.text == text) return &r;
        return nullptr;
    }
    // drawText gets the centre and draws from the left edge.
    static float centreX(const platform::DrawRecord& r) {
        // The record holds the left edge. Half the font's width of the text, scaled by the
        // record's x scale, gives back the centre; with no font, x is taken as the centre.
        const float half = r.state.font ? static_cast<float>(r.state.font->textWidth(r.text) / 2) : 0.0f;
        return r.x + half * r.state.scaleX;
    }
    // Matches image draws by pointer against the current medal picture.
    bool medalDrawn() const {
        for (const platform::DrawRecord& r : recorder.records())
            if (r.kind == platform::DrawKind::Image && r.image == medalimg.get()) return true;
        return false;
    }
    platform::ImageRef savedMedal;
    float savedX = 1, savedY = 1;
    platform::DrawRecorder recorder;
};

struct MedalCase {
    int level;
    int showWarpPoints;
    int showmedalicon;
    bool shown;
};

class FrameMedal : public FrameOverlay, public ::testing::WithParamInterface<MedalCase> {};

TEST_P(FrameMedal, ShowsTheMedalWonWhileTheExitsAreShownOutsideTheTutorial) {
    const MedalCase c = GetParam();
    HeadlessSession s(c.level, 0);
    s.tickUntilWave();
    newgame& g = s.game();
    g.showWarpPoints = c.showWarpPoints;
    g.showmedalicon = c.showmedalicon;
    prepare();
    g.draw();
    EXPECT_EQ(medalDrawn(), c.shown);
    const platform::DrawRecord* medal = textRecord("medal");
    const platform::DrawRecord* get = textRecord("get!");
    ASSERT_EQ(medal != nullptr, c.shown);
    ASSERT_EQ(get != nullptr, c.shown);
    // When the medal is not shown both records are null, so there is nothing left to measure.
    if (!c.shown) return;
    // Both lines are centred at 937.5 (750 × 1.25). "medal" is drawn above "get!" at scale 0.6,
    // while "get!" is at full scale.
    EXPECT_FLOAT_EQ(centreX(*medal), 750 * 1.25f);
    EXPECT_FLOAT_EQ(centreX(*get), 750 * 1.25f);
    EXPECT_LT(medal->y, get->y);
    EXPECT_FLOAT_EQ(medal->state.scaleX, 0.6f);
    EXPECT_FLOAT_EQ(get->state.scaleX, 1.0f);
}

// The level-2 cases need both showWarpPoints and showmedalicon set; the level-16 case has both set
// and still shows nothing.
INSTANTIATE_TEST_SUITE_P(ByState, FrameMedal,
                         ::testing::Values(MedalCase{2, 1, 1, true}, MedalCase{2, 0, 1, false},
                                           MedalCase{2, 1, 0, false}, MedalCase{16, 1, 1, false}));

TEST_F(FrameOverlay, ThePrecachingLineStandsInTheMiddleOfTheWindow) {
    HeadlessSession s;
    s.tickUntilWave();
    prepare();
    precaching = 1;
    s.game().draw();
    const platform::DrawRecord* line = textRecord("Precaching");
    ASSERT_NE(line, nullptr);
    // 400 × 1.25 = 500, the middle of the 1000-wide window.
    EXPECT_FLOAT_EQ(centreX(*line), 400 * 1.25f);
}

}  // namespace
