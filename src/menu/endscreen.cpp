/*
 * Runs the King's end-of-run transmission. createent picks one row of kEndings from the stage
 * variant, expert mode and levels completed. It copies that row's eight lines into str[3] to
 * str[10], grants the row's reward flag and builds the trophy: either a copy of a template biscuit
 * mesh or a strip-mesh note. Update then drives one frame from the time value: it waves and turns
 * the trophy, grows it, plays two cues, spawns and retires pixel bursts, and hands the drawing of
 * the lines to messageFrame. Free releases the camera, light and trophy entities.
 */
#include "menu/endscreen.h"

#include <array>

#include "app/degree_trig.h"
#include "app/display_toggle.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/startup_state.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "menu/strip_mesh.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "session/effects/pixelburst2d.h"

namespace {

using EndscreenLines = std::array<const char*, 8>;

// One ending row. createent copies its lines into the message, grants its reward and copies the
// trophy template, applying texture and shiny == 1 to the copy; a null trophy selects the note
// path instead.
struct Ending {
    int reward;             // flag of achievementFlags
    TMesh* const* trophy;   // the biscuit's template; none for the note
    EndscreenLines lines;            // str4 … str11
    const TextureRef* texture = nullptr;  // a texture over the template's own
    int shiny = 0;                        // 1: shininess 1
};

// clang-format off
const std::array<Ending, 7> kEndings = {{
    {12, &digestivemesh, {"Wow, you saved the earth! Well done you! ", "As a reward, you may help yourself to one",
        "of my special royal biscuits, But only a fig roll!", "you only beat the easy boss after all!",
        "if you find more bosses, i'll let you", "have something nicer, maybe something chocolatey!",
        "best of luck...", " King out!"}, nullptr, 0},
    {13, &richteamesh, {"Wow, you saved the earth! Well done you! ", "As a reward, you may help yourself to one",
        "of my special royal chocolate digestives!", "Yummy aren't they? but not as yummy what i've got in store!",
        "if you find more bosses, i'll let you", "have a royal bourbon biscuit!", "Keep on truckin'",
        "King out!"}, nullptr, 0},
    {14, &chocchipmesh, {"Wow, you saved the earth! Well done you! ", "As a reward, you may help yourself to one",
        "of my special royal chocolate biscuits!", "You like that, don't you? yeah, you like it...",
        "I hear tell of a secret alternative super hard galaxy",
        "i have a special reserve of tasty biscuits for that one!", "Onward and Forward!", "King out!"}, &astex, 0},
    {15, &pinkwafermesh, {"Amazing! You sure showed them!", "As a reward, you may help yourself to one",
        "of my yummy royal pink wafer biscuits!", "Try not to get dribble all down your front!",
        "If you can find more bosses in the super hard galaxy", "you can have some more biscuits. booyah!",
        "You've almost got it!", "King out!"}, nullptr, 0},
    {16, &custardcreammesh, {"yowzers! You sure showed them!", "Here is your reward, it's a delicious biscuit!",
        "This time it's a royal custard cream. They're my", "second favorite you know.",
        "If you can find more bosses in the super hard galaxy", "you can have some more biscuits. fo' shiz!",
        "Great job so far!", "King out!"}, nullptr, 0},
    {17, &jamringmesh, {"stunning work! You're amazing!", "Well, you've sure earned your reward this time.",
        "You may have my secret special jammy ring!", "No, not that sort, the variety of biscuit! Dirty boy!",
        "There is one final reward, if you can beat all the",
        "levels and finish on the fianlé in expert mode, you'll get it!", "Oh no, i'm all out of biscuits! bah!",
        "King out!"}, nullptr, 1},
    {18, nullptr, {"Tra-da-da-da-da-daaaaaaa!", "That's how us royals type a fanfare! ",
        "Had you have been here, i would totally have", "bothered to hire a trumpeter, honest!",
        "Here's your final reward, a crisp £5 note!", "don't spend it all at once!",
        "What do you mean it doesn't cover fuel, who do you think i am?", "ungrateful wretch! King out!"}, nullptr, 0},
}};
// clang-format on

constexpr int kNoteEnding = 6;          // row of kEndings for the full expert run
// Levels a run must have completed for variant 5 to give the note row instead of row 5.
constexpr int kFullRunLevels = 14;
constexpr float kTrophyX = 6, kTrophyY = 3.7f;
// Thresholds on time: the trophy grows once time is above 200, the cheer plays at 220, and a burst
// spawns whenever time is a multiple of 60.
constexpr int kGrowFrom = 200, kCheerAt = 220, kEndscreenBurstEvery = 60;
// From scale 0, at 0.025 per frame, the biscuit reaches 1.5 in about 60 frames; the note is drawn
// at 0.7 of that, 1.05 at full size.
constexpr float kEndscreenGrowStep = 0.025f, kFullScale = 1.5f, kNoteScale = 0.7f;

// Eleven y positions, one per str entry from the sender line to the last ending line; the slot of
// the "Message:" line is kUndrawnLine.
const MessageLook kEndscreenLook = {
    .header = "Incoming Transmission...",
    .lineY = {80, 110, kUndrawnLine, 160, 210, 240, 270, 330, 370, 420, 490},
    .additiveOverlay = true,
};

}  // namespace

// str[3] set here is overwritten by createent with the chosen ending's first line.
endscreen::endscreen() {
    str[0] = "Sender: King of Earth";
    str[1] = "Subject: Huzzah!";
    str[2] = "Message:";
    str[3] = "Wow, you saved the earth! Well done you! ";
}

int endscreen::createent(int sublevel, int levelsCompleted, int expertmode) {
    cam = CreateCamera();
    PositionEntity(cam, 0, 0, -10);
    light = CreateLight(1);
    PositionEntity(light, 0, 0, -10);

    // Example: sublevel 2 in expert mode gives 5, and sublevel 1 in normal mode gives 1; the next
    // line clamps anything outside 0..5 to the nearest end.
    endingtype = sublevel + (expertmode == 1 ? 3 : 0);
    std::size_t row = static_cast<std::size_t>(endingtype < 0 ? 0 : endingtype > 5 ? 5 : endingtype);
    // Only row 5 can turn into the note: sublevel 2, expert mode and 14 levels give row 6 and
    // reward flag 18, while 13 levels give the jam ring row and flag 17.
    if (endingtype == 5 && levelsCompleted >= kFullRunLevels) row = kNoteEnding;
    const Ending& ending = kEndings[row];
    // The eight lines fill str[3] to str[10], after the three header lines.
    for (std::size_t i = 0; i < ending.lines.size(); ++i) str[i + 3] = ending.lines[i];

    rewardflag = ending.reward;
    // Both arrays are set only when the flag is not yet owned, so an ending earned in an earlier
    // run is not marked again in runAchievementFlags, the array the game-over screen submits.
    auto& owned = achievementFlags[static_cast<std::size_t>(rewardflag)];
    if (owned == 0) {
        owned = 1;
        runAchievementFlags[static_cast<std::size_t>(rewardflag)] = 1;
    }

    if (ending.trophy) {
        biscuit = CopyMesh(*ending.trophy);
        if (ending.texture) EntityTexture(biscuit, *ending.texture);
        if (ending.shiny == 1) EntityShininess(biscuit, 1);
        // Scale 0 hides the biscuit until Update grows biscuitscale above 0.
        ScaleEntity(biscuit, 0, 0, 0);
        PositionEntity(biscuit, kTrophyX, kTrophyY, 0);
    } else {
        // The note gets no zero scale here; Update scales it by 0.7 × biscuitscale, which is still
        // 0 on the first frames.
        notemesh = buildStripMesh(surf, segs, Width, notebrush);
        PositionEntity(notemesh, kTrophyX, kTrophyY, 0);
    }
    return 0;
}

int endscreen::Update() {
    if (displayToggle() == 1) {
        RenderWorld();
        Begin2D();
    }
    // The wave follows the millisecond clock, so its speed does not depend on the frame rate.
    if (notemesh) waveStripMesh(notemesh, surf, depth, static_cast<float>(platform::millisecs()));
    const float t = static_cast<float>(time);
    // The second turn component swings with sinDeg(time), while the third is a constant spin per
    // frame for the biscuit and a second swing for the note.
    if (biscuit) TurnEntity(biscuit, 0, 0.2f * sinDeg(t), 0.5f);
    if (notemesh) TurnEntity(notemesh, 0, 0.2f * sinDeg(t), 0.1f * sinDeg(t));
    if (time == 1) playSound(transmissionsnd, 1, 1.0f);
    if (time > kGrowFrom && biscuitscale < kFullScale) biscuitscale += kEndscreenGrowStep;
    if (time == kCheerAt) playSound(oooosnd, 1, 1.0f);
    if (biscuit) ScaleEntity(biscuit, biscuitscale, biscuitscale, biscuitscale);
    const float noteScale = kNoteScale * biscuitscale;
    if (notemesh) ScaleEntity(notemesh, noteScale, noteScale, noteScale);
    // Bursts appear at a random x from 0 to 800 and a random y from 300 to 600.
    if (time % kEndscreenBurstEvery == 0) {
        const float x = static_cast<float>(platform::Rand(0, 800));
        const float y = static_cast<float>(platform::Rand(300, 600));
        burstlist.push_back(Pixelburst2d::Create(x, y));
    }
    messageFrame(*this, kEndscreenLook);
    // Each burst's Update runs once per frame inside the predicate; a burst that returns 1 is
    // removed, dropping its shared_ptr.
    std::erase_if(burstlist, [](const std::shared_ptr<Pixelburst2d>& burst) { return burst->Update() == 1; });
    return done;
}

// Of biscuit and notemesh, createent builds only one; the other is still null here. Returns 0.
int endscreen::Free() {
    freeEntityRef(cam);
    freeEntityRef(light);
    freeEntityRef(biscuit);
    freeEntityRef(notemesh);
    surf = nullptr;
    return 0;
}
