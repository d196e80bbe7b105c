// The end screen after the last stage: its six endings with their messages, trophies and boss
// rewards, and the typing of its message (shared with the intro screen).
#include "menu/endscreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings.h"
#include "app/startup_state.h"
#include "menu/typed_message.h"
#include "menu_fixture.h"
#include "platform/draw2d_trace.h"
#include "platform/clock.h"
#include "platform/mouse.h"

namespace {

// Both trophy flag sets are shared arrays that every screen writes, so they are cleared before and
// after each test to keep one test's grants out of the next.
class EndScreen : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        achievementFlags = {};
        runAchievementFlags = {};
    }
    void TearDown() override {
        achievementFlags = {};
        runAchievementFlags = {};
        MenuTest::TearDown();
    }
};

// Each case is one ending, given as (sublevel, levels completed, expert), with the single flag
// index it must grant. Each ending is built twice. The first time the persistent flags start
// empty. The second time only the run flags are cleared, so the persistent flag stays 1 but the
// repeated ending must set no run flag.
TEST_F(EndScreen, EachEndingHasItsMessageTrophyAndReward) {
    struct Case {
        int sublevel, levelsCompleted, expert;
        int reward;
        bool note;
        std::string firstLine, fifthLine;
    };
    // reward is the flag index the ending grants. note true means the ending shows the note mesh
    // instead of the biscuit. firstLine and fifthLine are checked against str[3] and str[7].
    const Case cases[] = {
        {0, 14, 0, 12, false, "Wow, you saved the earth! Well done you! ", "if you find more bosses, i'll let you"},
        {1, 14, 0, 13, false, "Wow, you saved the earth! Well done you! ", "if you find more bosses, i'll let you"},
        {2, 14, 0, 14, false, "Wow, you saved the earth! Well done you! ",
         "I hear tell of a secret alternative super hard galaxy"},
        {0, 14, 1, 15, false, "Amazing! You sure showed them!", "If you can find more bosses in the super hard galaxy"},
        {1, 14, 1, 16, false, "yowzers! You sure showed them!", "If you can find more bosses in the super hard galaxy"},
        {2, 13, 1, 17, false, "stunning work! You're amazing!", "There is one final reward, if you can beat all the"},
        {2, 14, 1, 18, true, "Tra-da-da-da-da-daaaaaaa!", "Here's your final reward, a crisp £5 note!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        for (int repeat = 0; repeat < 2; ++repeat) {
            // The run flags are always cleared, but the persistent ones only on the first pass, so
            // the second pass sees the flag already owned.
            runAchievementFlags = {};
            if (repeat == 0) achievementFlags = {};
            endscreen screen;
            screen.createent(c.sublevel, c.levelsCompleted, c.expert);
            // The message body starts at str[3], so str[7] is its fifth line (3, 4, 5, 6, 7).
            EXPECT_EQ(screen.str[3], c.firstLine);
            EXPECT_EQ(screen.str[7], c.fifthLine);
            EXPECT_EQ(screen.str[0], "Sender: King of Earth");
            // Exactly one of the note mesh and the biscuit exists, and the case picks which.
            EXPECT_EQ(screen.notemesh != nullptr, c.note);
            EXPECT_EQ(screen.biscuit != nullptr, !c.note);
            // All 20 flags are checked, so an ending that set an extra flag would fail here.
            for (int flag = 0; flag < 20; ++flag) {
                EXPECT_EQ(achievementFlags[flag], flag == c.reward ? 1 : 0) << flag;
                EXPECT_EQ(runAchievementFlags[flag], flag == c.reward && repeat == 0 ? 1 : 0)
                    << flag << (repeat == 1 ? ": a repeated ending grants nothing new" : "");
            }
            // Each screen is freed before the next is built in the same loop.
            screen.Free();
        }
    }
}

// 258 vertices and 256 triangles fit a strip of 129 vertex pairs from x = -2 to x = 2, with two
// triangles per each of the 128 segments. After the clock moves by 100 and one Update, some vertex
// must leave the flat plane (|z| > 0.01) while staying within 0.08.
TEST_F(EndScreen, TheNoteIsTheStripOf128SegmentsAndWaves) {
    endscreen screen;
    screen.createent(2, 14, 1);
    ASSERT_NE(screen.surf, nullptr);
    EXPECT_EQ(CountVertices(screen.surf), 258);
    EXPECT_EQ(CountTriangles(screen.surf), 256);
    EXPECT_FLOAT_EQ(VertexX(screen.surf, 0), -2);
    EXPECT_FLOAT_EQ(VertexX(screen.surf, 257), 2);
    platform::advanceManualClock(100);
    screen.Update();
    float deepest = 0;
    // Takes the largest |z| over every vertex of the strip.
    for (int v = 0; v < CountVertices(screen.surf); ++v) deepest = std::max(deepest, std::abs(VertexZ(screen.surf, v)));
    EXPECT_GT(deepest, 0.01f);
    EXPECT_LE(deepest, 0.08f + 1e-6f);
    screen.Free();
}

// Clicks while the message types are dropped; once the last line is complete the next click
// confirms. The intro screen types with the same routine.
TEST_F(EndScreen, TheMessageCannotBeSkippedAndAClickAfterItEndsTheScreen) {
    // Clears any per-pass hook left by another test so Update runs nothing extra.
    screenPassHook = {};
    endscreen screen;
    screen.createent(0, 14, 0);
    int frames = 0;
    // A click is made every frame. The cap of 2000 frames keeps the loop finite if the screen
    // never finishes.
    while (screen.done == 0 && frames < 2000) {
        ++frames;
        platform::pressMouseButton(1);
        platform::releaseMouseButton(1);
        screen.Update();
        // While ready is still 0 (the message is still typing), a click must not finish the
        // screen.
        if (screen.ready == 0) {
            EXPECT_EQ(screen.done, 0);
        }
    }
    EXPECT_EQ(screen.done, 1);
    // The last line, str[10], is fully typed, measured in characters rather than bytes.
    EXPECT_EQ(screen.linepos[10], characterCount(screen.str[10]));
    screen.Free();
}

// Trace: "ab" is complete at frame 2. "Message:" gets its first character in that same frame, so
// its 8 characters end at frame 9. "xyz" then starts in frame 9, which is 2 + 7.
TEST(TypedMessage, ALineStartsInTheFrameTheLineBeforeItCompletes) {
    const std::vector<std::string> lines = {"ab", "Message:", "xyz"};
    std::vector<int> pos(3, 0);
    int frame = 0;
    int subjectDone = 0, bodyStart = 0;
    // Runs until the third line has its first character.
    while (pos[2] == 0) {
        ++frame;
        typeLines(lines, pos);
        if (pos[0] == 2 && subjectDone == 0) subjectDone = frame;
        if (pos[2] == 1) bodyStart = frame;
    }
    EXPECT_EQ(subjectDone, 2);
    EXPECT_EQ(bodyStart, subjectDone + 7) << "the eight characters of \"Message:\" take eight frames";
}

// In UTF-8 the pound sign takes two bytes, so "a £5 note" is 10 bytes but 9 characters. Taking 3
// characters keeps the whole sign, and asking for 20 returns the string unchanged.
TEST(TypedMessage, CharactersAreCountedNotBytes) {
    const std::string pound = "a £5 note";
    EXPECT_EQ(characterCount(pound), 9);
    EXPECT_EQ(firstCharacters(pound, 3), "a £");
    EXPECT_EQ(firstCharacters(pound, 2), "a ");
    EXPECT_EQ(firstCharacters(pound, 20), pound);
    EXPECT_EQ(characterCount("fianlé"), 6);
}

// Two pound signs measure exactly twice one, so the font treats the sign as a single glyph of
// positive width.
TEST_F(EndScreen, ThePoundSignIsDrawnAsOneCharacterOfTheFont) {
    ASSERT_TRUE(fontSmall);
    EXPECT_GT(fontSmall->textWidth("£"), 0);
    EXPECT_EQ(fontSmall->textWidth("££"), 2 * fontSmall->textWidth("£"));
}

}  // namespace
