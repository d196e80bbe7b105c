// The texts that open every wave: "Wave N", the stage's title and "Let's Go!", each appearing on
// its tick of the display counter and standing on its screen spot while the opening camera
// swings (1a's swing carries the camera well across the arena meanwhile).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "app/fonts.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "headless_session.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"

namespace {

using testsupport::HeadlessSession;

struct Seen {
    int displayTick = 0;          // the display counter on the tick the text appeared
    std::shared_ptr<cText> text;  // kept to follow it
    float firstY = 0;             // its y after the frame of that tick
    float firstLife = 0;          // its life after that frame
    float farthestX = 0;          // the farthest its x got from 400 while it lived
};

// Runs the session until the wave begins, and 200 ticks on, and gives every text that
// appeared meanwhile, by message.
void textsOfTheOpening(HeadlessSession& s, std::map<std::string, Seen>& seen) {
    newgame& g = s.game();
    while (g.gametimer < 1) {
        ASSERT_TRUE(s.tick()) << "the session ended before its wave";
        for (std::shared_ptr<cText> text : g.textlist) {
            auto [it, added] =
                seen.try_emplace(text->message, Seen{g.leveldisplaytimer, text, text->y, text->life, 0});
            if (!added && it->second.text != text) continue;
            it->second.farthestX = std::max(it->second.farthestX, std::abs(text->x - 400));
        }
    }
    for (int t = 0; t < 200; ++t) {
        ASSERT_TRUE(s.tick());
        for (auto& [message, entry] : seen)
            entry.farthestX = std::max(entry.farthestX, std::abs(entry.text->x - 400));
    }
}

TEST(WaveTexts, EachAppearsOnItsTickLargeLongLivedAndStandsStillWhileTheCameraSwings) {
    struct Case {
        const char* message;
        int displayTick;
        float y;  // before it rises
        float size;
    };
    const Case cases[] = {
        {"Wave 1", 350, 250, 1.2f},
        {"Easy Peasy!", 400, 300, 2},
        {"Let's Go!", 550, 300, 1.8f},
    };
    auto s = HeadlessSession::withRealStages(1, 0, BLORPTIDE_BUILD_DIR "/res");
    std::map<std::string, Seen> seen;
    textsOfTheOpening(*s, seen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto it = seen.find(c.message);
        ASSERT_NE(it, seen.end()) << "never shown";
        const cText& text = *it->second.text;
        EXPECT_EQ(it->second.displayTick, c.displayTick);
        EXPECT_EQ(text.moving, 0);
        EXPECT_FLOAT_EQ(text.size, c.size);
        EXPECT_EQ(text.f, fontLarge);
        EXPECT_EQ(text.rising, 1);
        EXPECT_FLOAT_EQ(it->second.farthestX, 0) << "it drifted with the camera";
        // Made 20 screen units above its point with one and a half times the usual life of 3;
        // the frame of its own tick already raised it by half a unit and took 0.05 of its life.
        EXPECT_FLOAT_EQ(it->second.firstY, c.y - 20 * screenScaleY - 0.5f);
        EXPECT_FLOAT_EQ(it->second.firstLife, 4.5f - 0.05f);
    }
}

TEST(WaveTexts, TheTutorialHasNoWaveNumberAndAChallengeShowsItsFirstDescription) {
    {
        auto s = HeadlessSession::withRealStages(16, 0, BLORPTIDE_BUILD_DIR "/res");
        std::map<std::string, Seen> seen;
        textsOfTheOpening(*s, seen);
        for (const auto& [message, entry] : seen) EXPECT_NE(message.rfind("Wave ", 0), 0u) << message;
        EXPECT_EQ(seen.count("how to!"), 1u);
    }
    levelprofiledata& record = levelProfiles[0][0];
    const std::string saved = record.challenge_desc1;
    record.challenge_desc1 = "Now with added Bullets!";
    {
        auto s = HeadlessSession::withRealStages(1, 0, BLORPTIDE_BUILD_DIR "/res", 7, 1);
        std::map<std::string, Seen> seen;
        textsOfTheOpening(*s, seen);
        EXPECT_EQ(seen.count("Now with added Bullets!"), 1u);
        EXPECT_EQ(seen.count("Easy Peasy!"), 0u);
        EXPECT_EQ(seen.count("Wave 1"), 1u);
    }
    record.challenge_desc1 = saved;
}

}  // namespace
