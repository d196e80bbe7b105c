#include "app/challenge_texts.h"

#include <string>

#include "app/level_profiles.h"

namespace {

// clang-format off
constexpr std::array<ChallengeText, kChallengeCount> kTexts = {{
    {0, 0, {"Now with added Bullets!", "It's not so easy peasy now! enemies", "explode into a shower of fiery laser", "death!",
            "To win this challenge, try to", "Get your combo up to or over 2500!", "You'd better be good with your ", "close range attack!"}},
    {1, 0, {"Shrunken Survivor!", "Shrink ray activated! This level has", "been shrunk to half the size!", "Can you survive until the end?",
            "To win this challenge, You've got to", "beat this toughened up, shrunken", "down level. Watch out though, these", "baddies are pretty quick!"}},
    {1, 1, {"Shoot from the hip!", "Your targeting computer is on the", "blink! Your shots fly off wherever", "they please.",
            "To win this challenge, clear the", "wave with your shots spraying in", "every direction. Keep moving and", "trust your luck!"}},
    {1, 2, {"Out of gas!", "Your close range attack has run out", "of juice and the baddies know it.", "They're coming in close!",
            "To win this challenge, survive the", "whole wave without your close range", "attack. Keep your distance and", "keep shooting!"}},
    {2, 0, {"would be greengrocer!", "these enemies are carrying a cargo", "of delicious fresh veg, and you've", "always fancied being a barrow-boy!",
            "To win this challenge, You've got to", "collect at least 300 vegetables.", "That should be enough to fill your", "wheelbarrow!"}},
    {2, 1, {"Cheesy Chase!", "A mountain of cheese has rolled into", "the arena and the baddies want it", "all for themselves!",
            "To win this challenge, grab 150", "pieces of cheese before the wave", "is over. Be quick, the cheese", "won't wait!"}},
    {2, 2, {"Coleslaw-tide!", "It's raining coleslaw! Tubs of the", "stuff are pouring into the arena and", "the mayo is getting everywhere.",
            "To win this challenge, destroy 200", "tubs of coleslaw before they reach", "the walls. Don't let any of them", "get away!"}},
    {3, 0, {"invisible maze!", "The walls of this level have turned", "invisible! You'll have to feel your", "way around.",
            "To win this challenge, reach the", "end of the wave without bumping", "into the hidden walls more than", "ten times."}},
    {3, 1, {"Annoying grid!", "A grid of laser beams keeps popping", "up all over the arena. Dodge the", "grid and blast the baddies!",
            "To win this challenge, survive the", "wave without losing a single life.", "The grid won't wait for you, so", "stay on your toes!"}},
    {3, 2, {"Danger! High Voltage!", "The electrodes are overcharged and", "sparking wildly. One touch and", "you're toast!",
            "To win this challenge, survive until", "the end of the wave without losing", "a life to the lightning. Keep an", "eye on the sparks!"}},
    {4, 0, {"Rocks away!", "A meteor shower is sweeping through", "the arena. The rocks are big, slow", "and very, very hard.",
            "To win this challenge, destroy 100", "rocks before the wave is over.", "Big rocks split into small ones,", "so keep clear!"}},
    {4, 1, {"Sprout Inbeakers!", "The invaders have swapped their", "lasers for brussels sprouts, and", "nobody likes sprouts!",
            "To win this challenge, shoot every", "invader before it reaches the", "bottom of the arena. Don't let a", "single one through!"}},
    {4, 2, {"Speed up!", "Everything in this level moves at", "double speed. The baddies, their", "bullets, and you too!",
            "To win this challenge, get your", "combo up to 500 or more while the", "level races along at full speed.", "Hold on tight!"}},
    {5, 0, {"Slippery little suckers!", "These baddies have been oiled up and", "they slide all over the place. Hard", "to hit and harder to catch!",
            "To win this challenge, destroy 150", "of the slippery little suckers", "before the wave ends. Don't let", "them slip away!"}},
    {5, 1, {"Blorptideic Shaving!", "The arena is covered in hair and", "you're the only razor in town.", "Time for a trim!",
            "To win this challenge, shave away", "at least 400 hairs by flying over", "them. Mind the baddies, they don't", "like a close shave!"}},
    {5, 2, {"Piggy Panic!", "A herd of pigs has escaped onto the", "battlefield. They're terrified and", "running everywhere!",
            "To win this challenge, rescue 50", "pigs without shooting a single one.", "Piggies are friends, not food, so", "watch where you aim!"}},
    {6, 0, {"Finger on the pulse!", "The pulsers are beating faster and", "faster. Stay in the rhythm or get", "caught in the blast!",
            "To win this challenge, survive the", "wave without being caught by a", "single pulse wave. Feel the beat", "and keep moving!"}},
    {6, 1, {"Tight fit!", "The walls are closing in! This arena", "is smaller than usual, and it keeps", "on getting smaller.",
            "To win this challenge, survive until", "the end of the wave while the arena", "shrinks around you. Breathe in and", "squeeze through!"}},
    {6, 2, {"blistering bullets!", "Every baddie fires a spray of", "blistering hot bullets as it", "explodes. Stand well back!",
            "To win this challenge, survive the", "wave without losing a life. Shoot", "from a distance and dodge the", "shrapnel!"}},
    {7, 0, {"Watering Worries!", "The flowers are wilting and only you", "can save them. Carry the water to", "the thirsty flowers!",
            "To win this challenge, water 30", "flowers before the wave is over.", "Don't let the weeds get to them", "first!"}},
    {7, 1, {"bullet battery!", "A battery of guns surrounds the", "arena and every one of them is", "pointing at you!",
            "To win this challenge, survive the", "barrage for the whole wave without", "losing a life. There's no shame in", "running away!"}},
    {7, 2, {"bad hat!", "A very bad hat has taken over the", "level and it keeps spawning nasty", "little minions. Knock it off!",
            "To win this challenge, destroy the", "bad hat before the time runs out.", "Its minions are only there to", "distract you!"}},
    {8, 0, {"gentle sway!", "The whole arena is swaying gently", "from side to side. Try not to get", "seasick!",
            "To win this challenge, get your", "combo up to 1000 or more while", "the level sways beneath you. Find", "your sea legs!"}},
    {8, 1, {"Fribbleton FAST!", "The Fribbletons have had far too", "much coffee and they're zooming", "about at top speed!",
            "To win this challenge, destroy 200", "of the speedy Fribbletons before", "the wave is over. You'll need quick", "reflexes for this one!"}},
    {8, 2, {"Spin Cycle!", "The arena has been put on a spin", "cycle. Round and round it goes, and", "where it stops nobody knows!",
            "To win this challenge, survive the", "whole wave in the spinning arena", "without losing a life. Try not to", "get dizzy!"}},
    {9, 0, {"Don't shoot the core!", "The reactor core sits right in the", "middle of the level. One stray shot", "and the whole place goes up!",
            "To win this challenge, clear the", "wave without hitting the core even", "once. Aim carefully and mind your", "spread!"}},
    {9, 1, {"Quillo who??\?!", "Nobody knows where the Quillos came", "from, but there are an awful lot of", "them, and they're very spiky!",
            "To win this challenge, destroy 250", "Quillos before the end of the wave.", "They come in swarms, so keep your", "combo going!"}},
    {9, 2, {"bananarray!", "An array of bananas is marching", "across the arena. Peel them before", "they reach the other side!",
            "To win this challenge, shoot 300", "bananas before the wave is over.", "Let too many of them escape and", "the challenge is lost!"}},
    {10, 0, {"Rocks off!", "Big rocks, small rocks, and rocks", "with more rocks inside them. This", "level really rocks!",
             "To win this challenge, smash as", "many rocks as you can and set a", "new best score. Every rock counts,", "so keep smashing!"}},
    {10, 1, {"fierce fuses!", "The fuses are lit and the bombs are", "rolling in. Shoot the fuses out", "before the bombs go off!",
             "To win this challenge, defuse 40", "bombs before the wave is over.", "Every bomb that goes off counts", "against you!"}},
    {10, 2, {"Bullet Time!", "The baddies have filled the air with", "bullets and there's hardly room to", "move. Weave through the storm!",
             "To win this challenge, survive the", "whole wave while the bullets fill", "the screen. Small moves are your", "best friend!"}},
    {11, 0, {"Power zone!", "Your ship only has power inside the", "glowing zone. Step outside it and", "your guns fall silent!",
             "To win this challenge, keep your", "combo going until the end of the", "wave. Stay inside the zone and", "keep firing!"}},
    {11, 1, {"Conservative approach!", "Ammunition is running low. Every", "shot you fire costs you, so make", "each one count!",
             "To win this challenge, clear the", "wave firing fewer than 500 shots.", "Waste not, want not: pick your", "targets well!"}},
    {11, 2, {"3x!", "Everything comes in threes on this", "level. Three times the baddies and", "three times the trouble!",
             "To win this challenge, reach a 3x", "multiplier and keep it until the", "end of the wave. Lose it once and", "it's all over!"}},
    {12, 0, {"Speedy Spiral!", "The baddies spiral in from the edges", "faster and faster. Get dizzy and", "you're done for!",
             "To win this challenge, destroy 300", "baddies before they reach the", "centre of the spiral. Don't let", "them get close!"}},
    {12, 1, {"Heart Attack!", "The hearts are under attack! Keep", "them safe from the marauding", "baddies.",
             "To win this challenge, save at", "least 20 hearts by the end of the", "wave. Love conquers all, with a", "little help!"}},
    {12, 2, {"3000!", "The numbers are big on this level.", "Really big. You'll need a combo to", "match!",
             "To win this challenge, get your", "combo up to 3000 or more. It's a", "long way up, so whatever you do,", "don't drop it!"}},
    {13, 0, {"green!", "Everything has turned green, and", "only the green baddies can be hurt.", "Go green!",
             "To win this challenge, destroy 200", "green baddies. All the others are", "invincible, so dodge them and keep", "your eyes peeled!"}},
    {13, 1, {"Crack commando unit!", "A crack commando unit has been sent", "to stop you. They're fast, clever", "and they fly in formation!",
             "To win this challenge, wipe out", "every member of the unit before", "the wave ends. Break up their", "formation!"}},
    {13, 2, {"Combo time!", "Time is short and the baddies are", "many. Chain your kills together to", "buy yourself more time!",
             "To win this challenge, keep your", "combo alive for two whole minutes.", "If it drops, the clock runs out,", "so keep on killing!"}},
    {14, 0, {"Drellmar!", "Drellmar the dragon has woken up and", "she's not happy about it. Her fire", "fills the whole arena!",
             "To win this challenge, defeat", "Drellmar without losing a single", "life. Stay well away from her", "flames!"}},
    {14, 1, {"Vortex forever!", "The vortex never stops spinning and", "it never stops pulling. Fight the", "pull and stay alive!",
             "To win this challenge, survive in", "the vortex for three minutes. The", "longer you last, the harder it", "pulls!"}},
    {14, 2, {"Super Last Boss!", "The last boss is back, and it's", "bigger, badder and angrier than", "ever before!",
             "To win this challenge, defeat the", "Super Last Boss in all three of its", "phases. Good luck, you'll need it!", ""}},
}};
// clang-format on

}  // namespace

const std::array<ChallengeText, kChallengeCount>& challengeTexts() { return kTexts; }

void setChallengeDescriptions() {
    for (const ChallengeText& text : kTexts) {
        levelprofiledata& record =
            levelProfiles[static_cast<std::size_t>(text.level)][static_cast<std::size_t>(text.variant)];
        std::string* fields[8] = {&record.challenge_desc1, &record.challenge_desc2, &record.challenge_desc3,
                                  &record.challenge_desc4, &record.challenge_desc5, &record.challenge_desc6,
                                  &record.challenge_desc7, &record.challenge_desc8};
        for (std::size_t i = 0; i < 8; ++i) *fields[i] = std::string(text.lines[i]);
    }
}
