/*
 * Draws the end-of-run texts of the level-15 stages at screen scale: drawFinishAndRank writes the
 * finish and rank rows and the enlarged rank letter, and drawFinalExitText either hands over to it
 * or, in the challenge version, writes the finish and retry rows.
 */
#include "stages/final_exit_text.h"

#include "app/draw_helpers.h"
#include "app/settings.h"
#include "platform/draw2d_state.h"
#include "stages/borderbase.h"

namespace {

constexpr float kFinishRow = 430;
constexpr float kRankRow = 750;
constexpr float kLetterRow = 800;
constexpr float kLetterScale = 2;

}  // namespace

int drawFinishAndRank(const borderbase& stage, float x, float y, int level, int sublevel, int thisrank) {
    const float centreX = -x;
    const std::string letter = rankLetter(thisrank, level, sublevel);
    platform::setScale(screenScaleX, screenScaleY);
    drawText("Finish ", centreX, y + kFinishRow * screenScaleY, 1);
    drawText("Rank:", centreX, y + kRankRow * screenScaleY, 1);
    platform::setScale(kLetterScale * screenScaleX, kLetterScale * screenScaleY);
    // Only the letter row adds camyoffset and uses the doubled scale, so without the offset it
    // sits 50 screenScaleY below the rank label.
    drawText(letter, centreX, y + (kLetterRow + stage.camyoffset) * screenScaleY, 1);
    return 0;
}

int drawFinalExitText(borderbase& stage, float x, float y, int level, int sublevel, int practicemodeNow,
                      int thisrank) {
    if (practicemodeNow != 1) return drawFinishAndRank(stage, x, y, level, sublevel, thisrank);
    // Sets the stage's practicemode as well as drawing; this version draws no rank letter.
    stage.practicemode = 1;
    platform::setScale(screenScaleX, screenScaleY);
    drawText("Finish ", -x, y + kFinishRow * screenScaleY, 1);
    drawText("retry", -x, y + kRankRow * screenScaleY, 1);
    return 0;
}
