// The standard HUD of borderbase (newaddtext): the countdown to the combo deadline, the score
// with its multiplier, the lives, the combo, the two combo targets and their state, the frame
// rate and the stage's two free lines. Design positions in the virtual 800 × 600 space.
#include <array>
#include <string>

#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_image.h"
#include "platform/draw2d_state.h"
#include "session/effects/ctext.h"
#include "stages/borderbase.h"
#include "stages/stage_params.h"

namespace {

// Every HUD line is drawn over a dark halo of this strength: the stages' walls, props and
// explosions pass behind the HUD's white text, which would vanish over them without it.
constexpr float kStageHudTextHalo = 0.9f;

// A countdown text is made on the wave tick `before` ticks ahead of the deadline.
struct CountdownStep {
    int before;
    const char* text;
    std::array<TBassChannel*, 2> sounds;
};
const std::array<CountdownStep, 3> kCountdown = {{
    {180, "- 3 -", {&fruitbonus1snd, nullptr}},
    {120, "- 2 -", {&fruitbonus2snd, nullptr}},
    {60, "- 1 -", {&fruitbonus3snd, &woopupsnd}},
}};

void stageHudCountDown(TextList& textlist, int gametimer) {
    for (const CountdownStep& step : kCountdown) {
        if (gametimer != exitchecktime - step.before) continue;
        textlist.addLast(cText::Create(400, 400, 1, 4, step.text, fontLarge));
        textlist.last()->moving = 0;
        for (TBassChannel* sound : step.sounds)
            if (sound != nullptr) playSound(*sound, 1, 1.0f);
    }
}

// Scale s of the virtual space on both axes.
void scaleBy(float s) { platform::setScale(s * screenScaleX, s * screenScaleY); }

// Text with its top-left corner at the design point (x, y).
void textAt(const std::string& text, float x, float y) { platform::drawText(text, x * screenScaleX, y * screenScaleY); }

void rightAt(const std::string& text, float y) { drawTextRight(text, 790 * screenScaleX, y * screenScaleY); }

// One target line: "OK!" once opened, the combo to reach until the deadline, "missed" after.
std::string targetLine(const char* name, int opened, int target, int gametimer) {
    if (opened == 1) return std::string(name) + "OK!";
    if (gametimer < exitchecktime) return name + std::to_string(target);
    return std::string(name) + "missed";
}

void drawTargets(const borderbase& stage, int gametimer) {
    if (stage.targettype == 0) {
        if (exitsunlocked == 0) {
            rightAt(targetLine("exit 2: ", stage.openexit2, exit2combo, gametimer), 70);
            rightAt(targetLine("exit 3: ", stage.openexit3, exit3combo, gametimer), 80);
        } else if (stage.openexit2 == 1 && stage.openexit3 == 0) {
            rightAt("you found 2 exits!", 70);
        } else if (stage.openexit2 == 1 && stage.openexit3 == 1) {
            rightAt("you found 3 exits!", 70);
        }
    } else if (stage.targettype == 1) {
        rightAt(exitsunlocked >= 1 ? std::string("bonus 1: OK!") : "bonus 1: " + std::to_string(exit2combo), 70);
        rightAt(exitsunlocked == 2 ? std::string("bonus 2: OK!") : "bonus 2: " + std::to_string(exit3combo), 80);
    }
}

}  // namespace

int borderbase::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int, int, int,
                           int lives, int multiplier, int, int) {
    if (bordershidden == 0 && allowcountdown == 1) stageHudCountDown(textlist, gametimer);

    const float haloBefore = platform::drawState().textHalo;
    platform::setTextHalo(kStageHudTextHalo);
    const std::string scoreText = "SCORE: " + std::to_string(score);
    scaleBy(0.75f);
    textAt(scoreText, 10, 10);
    const auto scoreWidth = static_cast<float>(platform::textWidth(scoreText));
    const auto withXWidth = static_cast<float>(platform::textWidth(scoreText + "x"));
    scaleBy(0.5f);
    textAt("x", 10 + 0.75f * scoreWidth, 15);
    scaleBy(0.75f);
    textAt(std::to_string(multiplier), 10 + 0.75f * withXWidth, 10);

    // The ship icon breathes and rocks with the camera clock.
    platform::midHandleImage(zkshipheaderimg);
    scaleBy(0.35f + 0.05f * sinDeg(4 * camtimer));
    platform::setRotation(10 * sinDeg(2 * camtimer));
    if (zkshipheaderimg) platform::drawImage(zkshipheaderimg, 17 * screenScaleX, 47 * screenScaleY);
    scaleBy(0.6f);
    platform::setRotation(0);
    textAt(lives < 0 ? std::string("x 0") : "x " + std::to_string(lives), 30, 38);

    scaleBy(0.75f);
    rightAt("combo", 10);
    platform::setImageFont(fontLarge);
    scaleBy(1);
    rightAt(std::to_string(combo), 25);
    platform::setImageFont(fontSmall);
    platform::setBlend(3);
    scaleBy(0.5f);
    drawTargets(*this, gametimer);

    scaleBy(0.75f);
    if (FPSCounter == 1) textAt("FPS: " + std::to_string(fps), 10, 580);

    scaleBy(1);
    drawText(hudextraline1, 400 * screenScaleX, 550 * screenScaleY, 1);
    scaleBy(0.75f);
    platform::setImageFont(fontLarge);
    drawText(hudextraline2, 400 * screenScaleX, 575 * screenScaleY, 1);
    platform::setImageFont(fontSmall);
    platform::setTextHalo(haloBefore);
    return 0;
}
