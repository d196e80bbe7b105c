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

int drawFinalExitText(borderbase& stage, float x, float y, int level, int sublevel, int practicemodeNow,
                      int thisrank) {
    const float centreX = -x;
    platform::setScale(screenScaleX, screenScaleY);
    if (practicemodeNow == 1) {
        stage.practicemode = 1;
        drawText("Finish ", centreX, y + kFinishRow * screenScaleY, 1);
        drawText("retry", centreX, y + kRankRow * screenScaleY, 1);
        return 0;
    }
    const std::string letter = rankLetter(thisrank, level, sublevel);
    drawText("Finish ", centreX, y + kFinishRow * screenScaleY, 1);
    drawText("Rank:", centreX, y + kRankRow * screenScaleY, 1);
    platform::setScale(kLetterScale * screenScaleX, kLetterScale * screenScaleY);
    drawText(letter, centreX, y + (kLetterRow + stage.camyoffset) * screenScaleY, 1);
    return 0;
}
