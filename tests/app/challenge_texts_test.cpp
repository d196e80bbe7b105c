#include "app/challenge_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

// The story lines (2 to 4) of the challenges whose stage tells them itself; the level map shows
// them under the title, so a stage and its description must tell the same challenge.
struct StoryCase {
    int level;
    int variant;
    std::array<std::string_view, 3> story;
};

constexpr StoryCase kStories[] = {
    {4, 0, {"It's a combo challenge!", "crush the rocks, and watch out", "for the space mines and lasers!"}},
    {4, 1, {"Kill these nasty chaps by", "using your close range attack to", "launch your puck at them!"}},
    {4, 2, {"The enemies on this level are now", "Twice as fast! can you beat", "this sped up level?"}},
    {5, 0, {"These snakes are pretty nifty! They", "can dodge bullets and get angry if ",
            "you try to use a close range attack "}},
    {5, 1, {"you're being chased by an angry spiky", "disc, so you've decided to make the",
            "most of the situation by shaving!"}},
    {6, 2, {"It's a score attack challenge!", "battle through the bullets", "and score high to win!"}},
    {10, 1, {"Four fuses sit at the edge of the", "arena, and every one you hit fires", "back. Mind the spinning bars!"}},
    {11, 1, {"No pick-ups here, and the glowing", "ring round the arena is deadly. The",
             "shooters and bombs come from the rim!"}},
    {12, 0, {"A stream of orbiters pours into the", "spiral. Clear out every last one of", "them as fast as you can!"}},
    {12, 1, {"It's just you against the black", "heart, alone in a round arena.", "Keep your nerve!"}},
    {13, 0, {"Pairs of drifting bombs are thrown", "in from all around the arena, and", "the throws keep on turning!"}},
    {13, 1, {"Streams of flaming cauliflowers are", "flying at the core. Shoot them down",
             "and don't leave the glowing ring!"}},
};

TEST(ChallengeTexts, StoryLinesTellTheStagesOwnChallenge) {
    for (const StoryCase& c : kStories) {
        const ChallengeText* found = nullptr;
        for (const ChallengeText& text : challengeTexts())
            if (text.level == c.level && text.variant == c.variant) found = &text;
        ASSERT_NE(found, nullptr) << c.level + 1 << "/" << c.variant;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(found->lines[i + 1], c.story[i]) << "stage " << c.level + 1 << char('a' + c.variant)
                                                       << " line " << i + 2;
    }
}

// Titles (line 1) as the stage records are given them at start-up: the 3c title names the tide
// of coleslaw its story tells, and the 10b title the Quillos of its story.
TEST(ChallengeTexts, TitlesNameWhatTheirStoriesTell) {
    struct TitleCase {
        int level, variant;
        std::string_view title;
    };
    for (const TitleCase& c : {TitleCase{2, 2, "Coleslaw-tide!"}, TitleCase{9, 1, "Quillo who?\?\?!"},
                               TitleCase{0, 0, "Now with added Bullets!"}}) {
        const ChallengeText* found = nullptr;
        for (const ChallengeText& text : challengeTexts())
            if (text.level == c.level && text.variant == c.variant) found = &text;
        ASSERT_NE(found, nullptr) << c.level + 1 << "/" << c.variant;
        EXPECT_EQ(found->lines[0], c.title);
    }
}

}  // namespace
