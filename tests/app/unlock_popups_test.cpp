/*
 * Tests the achievement and challenge unlock notices. It checks their shared fade timing, and
 * where their box, texts and picture land once virtual coordinates are scaled by screenScaleX and
 * screenScaleY. It also checks how notices made together stack and finish in achievementLogoList,
 * how a challenge names its stage, and that making a notice starts two sounds. Draw calls are
 * captured by a DrawRecorder and filtered by kind, so each draw is checked against its own record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/achievement_logo.h"
#include "app/achievement_tables.h"
#include "app/challenge_logo.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/precaching.h"
#include "app/settings.h"
#include "app/sounds.h"
#include "null_platform.h"
#include "platform/draw2d_state.h"
#include "platform/draw2d_trace.h"
#include "sound_files.h"
#include "test_fonts.h"

namespace {

using platform::DrawKind;
using platform::DrawRecord;

class UnlockPopupsTest : public ::testing::Test {
protected:
    // Test fonts are registered before buildFonts so that fontSmall and fontLarge exist. The
    // scales 2 and 1.5 differ, so each expected x and y shows which scale was applied.
    void SetUp() override {
        platform::resetDrawModule();
        resetSettingsGlobals();
        ASSERT_TRUE(testsupport::registerTestFonts());
        buildFonts();
        fillAchievementTexts();
        achievementLogoList.clear();
        screenScaleX = 2.0f;
        screenScaleY = 1.5f;
    }
    void TearDown() override {
        achievementLogoList.clear();
        clearAchievementTables();
        clearImageGlobals();
        resetSettingsGlobals();
        platform::resetDrawModule();
    }

    // Keeps the recorder's order, so index 0 is the first draw of that kind.
    std::vector<DrawRecord> recordsOf(DrawKind kind) const {
        std::vector<DrawRecord> out;
        for (const DrawRecord& r : recorder.records())
            if (r.kind == kind) out.push_back(r);
        return out;
    }

    // A one-frame 8 by 8 image, used where a notice needs an icon or star to draw.
    static platform::ImageRef picture() { return platform::Image::fromPixmaps({platform::Pixmap::create(8, 8)}); }

    testsupport::NullPlatform nullPlatform;
    platform::DrawRecorder recorder;
};

TEST_F(UnlockPopupsTest, FadeInHoldFadeOutAndFinishOnThe302ndUpdate) {
    auto logo = AchievementLogo::Create(0);
    auto challenge = challengeLogo::Create(1, 0);
    // Each challenge update must return the same result and reach the same alpha as the
    // achievement update at the same step.
    for (int step = 1; step <= 302; ++step) {
        const int done = logo->update();
        EXPECT_EQ(challenge->update(), done);
        EXPECT_EQ(challenge->alpha, logo->alpha);
        SCOPED_TRACE("update " + std::to_string(step));
        EXPECT_EQ(done, step == 302 ? 1 : 0);
        // Alpha is at least 1 from update 101 to update 200. Fading in ends at update 151, and
        // update 302 is the first to report done.
        EXPECT_EQ(logo->alpha >= 1.0f, step >= 101 && step <= 200);
        EXPECT_EQ(logo->fadein, step >= 151 ? 0 : 1);
    }
}

TEST_F(UnlockPopupsTest, AchievementNoticeDrawsItsBoxTextsAndIconBottomRight) {
    achievementIcons[4] = picture();
    auto logo = AchievementLogo::Create(4);
    // A new notice is invisible on its first frame.
    logo->draw();
    ASSERT_FALSE(recordsOf(DrawKind::Rect).empty());
    EXPECT_EQ(recordsOf(DrawKind::Rect)[0].state.alpha, 0.0f);

    recorder.clear();
    logo->alpha = 0.5f;
    logo->x = 7;
    logo->y = -3;
    // Rotation 30 is set before drawing, yet the box is recorded with rotation 0.
    platform::setRotation(30);  // whatever was set before, the notice resets first
    logo->draw();
    const auto rects = recordsOf(DrawKind::Rect);
    const auto texts = recordsOf(DrawKind::Text);
    const auto images = recordsOf(DrawKind::Image);
    ASSERT_EQ(rects.size(), 1u);
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(images.size(), 1u);

    // The virtual point is scaled and the notice's offset is then added unscaled: x is 650 × 2 + 7
    // = 1307 and y is 520 × 1.5 - 3 = 777. The width of 400 and height of 120 match 200 by 80
    // virtual units at these scales.
    EXPECT_FLOAT_EQ(rects[0].x, 650 * 2.0f + 7);
    EXPECT_FLOAT_EQ(rects[0].y, 520 * 1.5f - 3);
    EXPECT_FLOAT_EQ(rects[0].width, 400.0f);
    EXPECT_FLOAT_EQ(rects[0].height, 120.0f);
    // The box is black: all three channels are zero.
    EXPECT_EQ(rects[0].state.red + rects[0].state.green + rects[0].state.blue, 0);
    EXPECT_EQ(rects[0].state.alpha, 0.5f);
    EXPECT_EQ(rects[0].state.rotation, 0.0f);
    EXPECT_EQ(rects[0].state.scaleX, 1.0f);

    EXPECT_EQ(texts[0].text, "Achievement Unlocked!");
    EXPECT_EQ(texts[1].text, "Got nothing on me");
    EXPECT_FLOAT_EQ(texts[0].x, 660 * 2.0f + 7);
    EXPECT_FLOAT_EQ(texts[0].y, 525 * 1.5f - 3);
    EXPECT_FLOAT_EQ(texts[1].y, 535 * 1.5f - 3);
    for (const DrawRecord& t : texts) {
        EXPECT_EQ(t.state.font, fontSmall);
        // 0.7 and 0.525 are 0.35 times the x scale of 2 and the y scale of 1.5.
        EXPECT_FLOAT_EQ(t.state.scaleX, 0.7f);
        EXPECT_FLOAT_EQ(t.state.scaleY, 0.525f);
        EXPECT_EQ(t.state.red, 255);
        EXPECT_EQ(t.state.alpha, 0.5f);
    }
    EXPECT_EQ(images[0].image, achievementIcons[4].get());
    EXPECT_EQ(images[0].frame, 0);
    // The icon is at 750 × 2 + 7 = 1507 and 575 × 1.5 - 3 = 859.5.
    EXPECT_FLOAT_EQ(images[0].x, 750 * 2.0f + 7);
    EXPECT_FLOAT_EQ(images[0].y, 575 * 1.5f - 3);
    // 1.6 and 1.2 are the icon's 0.8 times each screen scale.
    EXPECT_FLOAT_EQ(images[0].state.scaleX, 1.6f);
    EXPECT_FLOAT_EQ(images[0].state.scaleY, 1.2f);

    // Afterwards: reset state, large font.
    EXPECT_EQ(platform::drawState().alpha, 1.0f);
    // Drawing leaves the scale at 1 and selects fontLarge, whatever it set while drawing.
    EXPECT_EQ(platform::drawState().scaleX, 1.0f);
    EXPECT_EQ(platform::imageFont(), fontLarge);
}

TEST_F(UnlockPopupsTest, NoticesMadeInOneTickStackUpwardsAndFinishTogether) {
    // All three notices are added before any draw, so they start on the same tick.
    for (int i = 0; i < 3; ++i) achievementLogoList.addLast(AchievementLogo::Create(i));
    drawAchievementLogoList();
    const auto rects = recordsOf(DrawKind::Rect);
    ASSERT_EQ(rects.size(), 3u);
    // 80 virtual units apart, times screenScaleY 1.5.
    EXPECT_FLOAT_EQ(rects[0].y, 780.0f);
    EXPECT_FLOAT_EQ(rects[1].y, 780.0f - 120.0f);
    EXPECT_FLOAT_EQ(rects[2].y, 780.0f - 240.0f);
    EXPECT_EQ(achievementLogoList.first()->y, 0);
    EXPECT_EQ(achievementLogoList.last()->y, -240);

    // The draw above counts as frame 1. The list keeps all three notices until they finish
    // together, after 302 draws in all, which matches the update that reports done. The cap of
    // 1000 stops the loop if the list never empties.
    int frames = 1;
    while (!achievementLogoList.empty() && frames < 1000) {
        ASSERT_EQ(achievementLogoList.count(), 3u) << "frame " << frames;
        drawAchievementLogoList();
        ++frames;
    }
    EXPECT_EQ(frames, 302);
}

TEST_F(UnlockPopupsTest, ChallengeNoticeNamesTheStageWithItsVariantLetter) {
    struct Case {
        int level, sublevel;
        const char* name;
    };
    // Sublevel 0 gives "a" and 1 gives "b", while both 7 and -1 give "c". The name stays "" until
    // the first update.
    for (const Case& c : {Case{3, 1, "3b"}, Case{3, 7, "3c"}, Case{12, 0, "12a"}, Case{5, -1, "5c"}}) {
        auto logo = challengeLogo::Create(c.level, c.sublevel);
        EXPECT_EQ(logo->s, "");
        logo->update();
        EXPECT_EQ(logo->s, c.name);
    }

    chalstarimg = picture();
    auto logo = challengeLogo::Create(3, 1);
    logo->update();
    logo->x = 4;
    // The box is at virtual x 0, so its x is only the offset of 4. Its y is 780 - 120 = 660.
    logo->y = -120;
    recorder.clear();
    logo->draw();
    const auto rects = recordsOf(DrawKind::Rect);
    const auto texts = recordsOf(DrawKind::Text);
    const auto images = recordsOf(DrawKind::Image);
    ASSERT_EQ(rects.size(), 1u);
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_FLOAT_EQ(rects[0].x, 4.0f);
    EXPECT_FLOAT_EQ(rects[0].y, 520 * 1.5f - 120);
    EXPECT_FLOAT_EQ(rects[0].width, 300.0f);
    EXPECT_FLOAT_EQ(rects[0].height, 120.0f);
    // One update has raised alpha from 0 to 0.01.
    EXPECT_FLOAT_EQ(rects[0].state.alpha, 0.01f);
    EXPECT_EQ(texts[0].text, "Challenge Unlocked!");
    EXPECT_EQ(texts[1].text, "Level 3b");
    // The second line is at 10 × 2 + 4 = 24 and 535 × 1.5 - 120 = 682.5.
    EXPECT_FLOAT_EQ(texts[1].x, 10 * 2.0f + 4);
    EXPECT_FLOAT_EQ(texts[1].y, 535 * 1.5f - 120);
    EXPECT_EQ(images[0].image, chalstarimg.get());
    EXPECT_FLOAT_EQ(images[0].x, 100 * 2.0f + 4);
    EXPECT_FLOAT_EQ(images[0].y, 565 * 1.5f - 120);
    EXPECT_EQ(platform::imageFont(), fontLarge);
}

class UnlockPopupSoundTest : public UnlockPopupsTest {
protected:
    void SetUp() override {
        UnlockPopupsTest::SetUp();
        // The null audio backend is started so that sample loading and channel state can be
        // checked.
        ASSERT_TRUE(startAudio(platform::AudioBackend::Null));
        static const testsupport::Bytes wav =
            testsupport::makeWav(testsupport::constantPcm(1000, 4000, 1), 1, platform::kAudioMixRate);
        // Each of the two sound globals gets its own sample, loaded from the same bytes.
        for (TBassChannel* channel : {&smartbombsnd, &bellcompletesnd}) {
            *channel = platform::audioSampleGetChannel(platform::audioSampleLoad(wav.data(), wav.size(), 65535, 0));
            ASSERT_TRUE(*channel);
        }
        // precaching is cleared for these tests and set back to 1 in TearDown.
        precaching = 0;
    }
    void TearDown() override {
        // Audio is freed before the sound globals are reset, and the base TearDown runs last.
        platform::audioFree();
        resetSoundGlobals();
        precaching = 1;
        UnlockPopupsTest::TearDown();
    }
    static bool playing(TBassChannel channel) {
        return platform::audioChannelIsActive(channel) == platform::AudioActivity::Playing;
    }
};

TEST_F(UnlockPopupSoundTest, MakingANoticePlaysTwoSoundsUnlessSoundIsOff) {
    // With sound at 0, both notices are still made, but neither channel plays.
    sound = 0.0f;
    EXPECT_NE(AchievementLogo::Create(1), nullptr);
    EXPECT_NE(challengeLogo::Create(2, 0), nullptr);
    EXPECT_FALSE(playing(smartbombsnd));
    EXPECT_FALSE(playing(bellcompletesnd));

    sound = 1.0f;
    AchievementLogo::Create(1);
    EXPECT_TRUE(playing(smartbombsnd));
    EXPECT_TRUE(playing(bellcompletesnd));
    // Channel volume is checked on the smart-bomb sound only.
    EXPECT_FLOAT_EQ(platform::audioChannelGetVolume(smartbombsnd), 0.5f);

    // Both channels are stopped so that the challenge notice has to start them again.
    platform::audioChannelStop(smartbombsnd);
    platform::audioChannelStop(bellcompletesnd);
    challengeLogo::Create(4, 2);
    EXPECT_TRUE(playing(smartbombsnd));
    EXPECT_TRUE(playing(bellcompletesnd));
}

}  // namespace
