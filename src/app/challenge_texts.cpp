#include "app/challenge_texts.h"

#include <string>

#include "app/level_profiles.h"

namespace {

// clang-format off
constexpr std::array<ChallengeText, kChallengeCount> kChallengeTextsTexts = {{
    {0, 0, {"Now with added Bullets!", "It's not so easy peasy now! enemies", "explode into a shower of fiery laser", "death!",
            "To win this challenge, try to", "Get your combo up to or over 2500!", "You'd better be good with your ", "close range attack!"}},
    {1, 0, {"Shrunken Survivor!", "Shrink ray activated! This level has", "been shrunk to half the size!", "Can you survive until the end?",
            "To win this challenge, You've got to", "beat this toughened up, shrunken", "down level. Watch out though, these", "baddies are pretty quick!"}},
    {1, 1, {"Shoot from the hip!", "You've told Sherrif Rustynuts", "that you're the fastest gun slinger", "there is, and now he wants proof!",
            "To win this challenge, You've got to", "prove you're the fastest hand in the", "galaxy by killing every enemy that", "appears. DArn tootin'!"}},
    {1, 2, {"Out of gas!", "Oh dear, it seems you've forgotten to", "fill up! It's ok though, there's some ", "gas on the level complete screen!",
            "To win this challenge, You've got to", "beat this toughened up level.", "But Here's the rub, you can't move! ", "That'll show you!"}},
    {2, 0, {"would be greengrocer!", "these enemies are carrying a cargo", "of delicious fresh veg, and you've", "always fancied being a barrow-boy!",
            "To win this challenge, You've got to", "collect at least 300 vegetables.", "That should be enough to fill your", "wheelbarrow!"}},
    {2, 1, {"Cheesy Chase!", "Something stinks, and it's your feet!", "Unfortunately, a mouse has sniffed ", "you out, and it's after your toes!",
            "To win this challenge, You've got to", "lure the mouse away from your", "feet and into the cheese zone, or it'll", "nibble you up but good!"}},
    {2, 2, {"Coleslaw-tide!", "It's raining coleslaw! Tubs of the", "stuff are pouring into the arena and", "the mayo is getting everywhere.",
            "To win this challenge, You've got to", "blast ingredients into the shredder", "with your close range attack, making", "sure to get them in the right order!"}},
    {3, 0, {"invisible maze!", "You're stuck in an invisible laser", "maze! one touch of a wall and that's", "it for you!",
            "To win this challenge, navigate", "the maze and find the exit.", "use your amazing skills to work", "out where the walls are!"}},
    {3, 1, {"Annoying grid!", "A grid of laser beams keeps popping", "up all over the arena. Dodge the", "grid and blast the baddies!",
            "To win this challenge, light up", "all the squares in the grid before", "the time runs out! watch out for", "cheeky baddies though!"}},
    {3, 2, {"Danger! High Voltage!", "Turbo charged electrodes are", "swarming in this area, time to", "short their fuses!",
            "To win this challenge, get a combo", "of 1200 or higher before the level", "ends! Use your close range attack", "wisely!"}},
    {4, 0, {"Rocks away!", "It's a combo challenge!", "crush the rocks, and watch out", "for the space mines and lasers!",
            "To win this challenge, You need to", "finish the level with a combo of", "5000 or greater. ", "simple, right?"}},
    {4, 1, {"Sprout Inbeakers!", "Kill these nasty chaps by", "using your close range attack to", "launch your puck at them!",
            "To win this challenge, you need", "to finish the level!", "you die if the", "puck hits the bottom of the screen!"}},
    {4, 2, {"Speed up!", "The enemies on this level are now", "Twice as fast! can you beat", "this sped up level?",
            "To win this challenge, You just need", "to finish the level. Keep an eye on", "when it's best to use your pods, and", "let 'em have it!"}},
    {5, 0, {"Slippery little suckers!", "These snakes are pretty nifty! They", "can dodge bullets and get angry if ", "you try to use a close range attack ",
            "To win this challenge, You need to", "kill 50 or more snakes before the ", "level ends. try to make the best of", "your power pods!"}},
    {5, 1, {"Blorptideic Shaving!", "you're being chased by an angry spiky", "disc, so you've decided to make the", "most of the situation by shaving!",
            "Shave the face to win ", "you die if the angry", "disc hits you. Use your close range", "attack or bullets to repel the disc"}},
    {5, 2, {"Piggy Panic!", "A herd of pigs has escaped onto the", "battlefield. They're terrified and", "running everywhere!",
            "Collect 150 or more pigs before the", "exits appear. be careful with all ", "those bullets flying around, and try", "to remember the pattern!"}},
    {6, 0, {"Finger on the pulse!", "The pulsers are beating faster and", "faster. Stay in the rhythm or get", "caught in the blast!",
            "To win this challenge, You need to", "kill 1000 or more baddies before the ", "level ends. Don't get hit by the ", "red pulse waves!"}},
    {6, 1, {"Tight fit!", "The walls are closing in! This arena", "is smaller than usual, and it keeps", "on getting smaller.",
            "To win this challenge, you've got", "to hit the pro combo target and", "finish the level. Don't touch the ", "ring or it's curtains for you!"}},
    {6, 2, {"blistering bullets!", "It's a score attack challenge!", "battle through the bullets", "and score high to win!",
            "Score over 5000000 and finish", "use you close range attack wisely ", "and try to make the most of the", "enemies that appear!"}},
    {7, 0, {"Watering Worries!", "Enemies have discovered that", "watering the flower makes it cross!", "Watch out!",
            "To win this challenge, You need to", "beat the level. Enemies are carrying", "water, and if they hit the flower,", "you'd better be ready!"}},
    {7, 1, {"bullet battery!", "A battery of guns surrounds the", "arena and every one of them is", "pointing at you!",
            "To win this challenge, you need to", "destroy all three batteries. there", "are no enemies, so you'll need to be", "careful with you close range attack!"}},
    {7, 2, {"bad hat!", "A very bad hat has taken over the", "level and it keeps spawning nasty", "little minions. Knock it off!",
            "To win this challenge, you just ", "need to survive until the end of", "the level. Use your bombs wisely,", "as that stupid frog would say!"}},
    {8, 0, {"gentle sway!", "The whole arena is swaying gently", "from side to side. Try not to get", "seasick!",
            "To win this challenge, You need to", "survive until the end of the level.", "Watch out for when the cogs change", "direction!"}},
    {8, 1, {"Fribbleton FAST!", "The Fribbletons have had far too", "much coffee and they're zooming", "about at top speed!",
            "To win this challenge, you've just", "got to finish! Well, i say just ;)", "Try to keep your pods for when you", "need them most!!"}},
    {8, 2, {"Spin Cycle!", "The arena has been put on a spin", "cycle. Round and round it goes, and", "where it stops nobody knows!",
            "To win this challenge, you've got to", "hit the pro-target and finish the ", "the level. It's best to try and go", "with the flow!"}},
    {9, 0, {"Don't shoot the core!", "Watch out! Some cheeky swine has", "oiled the gears, and cranked the", "speed dial up to 11 !",
            "To win this challenge, you've got", "to score exactly 28000 points !", "you've heard of the danger bonus,", "right!"}},
    {9, 1, {"Quillo who?\?\?!", "Nobody knows where the Quillos came", "from, but there are an awful lot of", "them, and they're very spiky!",
            "To win this challenge, you've got", "to Beat the heart with 16 or less", "seconds on the clock. The quennet's", "Games record is 12, top that!"}},
    {9, 2, {"bananarray!", "An array of bananas is marching", "across the arena. Peel them before", "they reach the other side!",
            "To win this challenge, you've got", "to collect 12 or more bananas before", "the time runs out. watch out for the", "shooting enemies!"}},
    {10, 0, {"Rocks off!", "Big rocks, small rocks, and rocks", "with more rocks inside them. This", "level really rocks!",
             "To win this challenge, you've got", "to get as far as wave 5, but you", "can carry on as long as you like.", "Scores are saved when you die!"}},
    {10, 1, {"fierce fuses!", "Four fuses sit at the edge of the", "arena, and every one you hit fires", "back. Mind the spinning bars!",
             "To win this challenge, you've got", "destroy all the fuses before the", "time runs out. Watch out for the", "sneaky rotating lasers!"}},
    {10, 2, {"Bullet Time!", "The baddies have filled the air with", "bullets and there's hardly room to", "move. Weave through the storm!",
             "To win this challenge, you must", "survive in the bullet field until", "the end of the level. Wach out for", "sneaky rotating lasers!"}},
    {11, 0, {"Power zone!", "Your ship only has power inside the", "glowing zone. Step outside it and", "your guns fall silent!",
             "To win this challenge, you've got", "hit the pro-target and complete", "the level.", "good luck!"}},
    {11, 1, {"Conservative approach!", "No pick-ups here, and the glowing", "ring round the arena is deadly. The", "shooters and bombs come from the rim!",
             "To win this challenge, you've got", "to survive the bullets until the", "level ends. try to be conservative", "with you close range attack!"}},
    {11, 2, {"3x!", "Everything comes in threes on this", "level. Three times the baddies and", "three times the trouble!",
             "To win this challenge, you've got", "to survive until the end of the", "level. try to be conservative", "with you close range attack!"}},
    {12, 0, {"Speedy Spiral!", "A stream of orbiters pours into the", "spiral. Clear out every last one of", "them as fast as you can!",
             "To win this challenge, you've got", "defeat all the enemies in the", "spiral.", "good luck!"}},
    {12, 1, {"Heart Attack!", "It's just you against the black", "heart, alone in a round arena.", "Keep your nerve!",
             "To win this challenge, you've got", "defeat the black heart. Be careful", "not to use all your close range", "attack power too fast!"}},
    {12, 2, {"3000!", "The numbers are big on this level.", "Really big. You'll need a combo to", "match!",
             "To win this challenge, you've got to", "get your combo above 3000 before", "the level ends. maximizing the", "close range attack is key here!"}},
    {13, 0, {"green!", "Pairs of drifting bombs are thrown", "in from all around the arena, and", "the throws keep on turning!",
             "To win this challenge, you've got to", "survive the bullets and make it to ", "the end of the level without dying.", "it's not so tough!"}},
    {13, 1, {"Crack commando unit!", "Streams of flaming cauliflowers are", "flying at the core. Shoot them down", "and don't leave the glowing ring!",
             "To win this challenge, you've got to", "defend the core from the oncoming", "cauliflowers, fired from a gun made", "from a tin had and a dead badger"}},
    {13, 2, {"Combo time!", "Time is short and the baddies are", "many. Chain your kills together to", "buy yourself more time!",
             "To win this challenge, you've got to", "get your combo over 1500 and finish", "the level. Try to maximise how many", "things you hit with your close attack"}},
    {14, 0, {"Drellmar!", "Drellmar has come to settle the score", "in a ship just like yours, and he", "flies it every bit as well!",
             "To win this challenge, you've got to", "Defeat Drellmar! His ship is a suped ", "up vesion of your own, so you'll need", "to work out it's weakness!"}},
    {14, 1, {"Vortex forever!", "The vortex never stops spinning and", "it never stops pulling. Fight the", "pull and stay alive!",
             "To win this challenge, you've got to", "survive until level 3, but you can ", "play for as long as you survive! How", "Hight can you Score?"}},
    {14, 2, {"Super Last Boss!", "The last boss is back, and it's", "bigger, badder and angrier than", "ever before!",
             "To win this challenge, beat the boss.", "try to learn his attacks, and work", "out how best to avoid them.  ", ""}},
}};
// clang-format on

}  // namespace

// The reference points to a namespace-scope constant, so it stays valid for the whole program. The
// string_views inside it point at string literals.
const std::array<ChallengeText, kChallengeCount>& challengeTexts() { return kChallengeTextsTexts; }

// Each call overwrites challenge_desc1 to challenge_desc8 with the same text, so calling it again
// gives the same records. Any other fields of the records are left as they were.
void setChallengeDescriptions() {
    // Every (level, variant) pair occurs once in the table, so each record is written by exactly
    // one entry.
    for (const ChallengeText& text : kChallengeTextsTexts) {
        // The indices rely on levelProfiles covering levels 0 to 14 and variants 0 to 2. For
        // example, the entry {1, 2, "Out of gas!"} lands in levelProfiles[1][2], which is stage
        // 2c. The record is bound by reference, so the writes go into the global table itself.
        levelprofiledata& record =
            levelProfiles[static_cast<std::size_t>(text.level)][static_cast<std::size_t>(text.variant)];
        // The pointers let a single loop fill the fields in order: line i goes to challenge_desc(i
        // + 1).
        std::string* fields[8] = {&record.challenge_desc1, &record.challenge_desc2, &record.challenge_desc3,
                                  &record.challenge_desc4, &record.challenge_desc5, &record.challenge_desc6,
                                  &record.challenge_desc7, &record.challenge_desc8};
        // Each line is copied into a new std::string, replacing the field's old text. An empty
        // line, such as the eighth line of 15c, leaves that field empty.
        for (std::size_t i = 0; i < 8; ++i) *fields[i] = std::string(text.lines[i]);
    }
}
