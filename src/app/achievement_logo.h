#pragma once
// The pop-up announcing an unlocked achievement: a black box at the bottom right of the
// virtual screen with "Achievement Unlocked!", the achievement's title and its icon, fading
// in, holding and fading out. Creating one plays two sounds; the creator appends it to
// achievementLogoList, whose owners draw and update it every frame.
#include <memory>

#include "platform/list.h"

class AchievementLogo {
public:
    int atype = 0;       // the achievement (0 to 11): title and icon
    float alpha = 0.0f;  // opacity; above 1 draws opaque
    int fadein = 1;      // 1 while fading in, 0 once fading out
    int x = 0;           // pixel offsets added to every position; owners set y to stack notices
    int y = 0;

    // A new notice for the achievement; plays smartbombsnd and bellcompletesnd.
    static std::shared_ptr<AchievementLogo> Create(int atype);
    // One step of the fade; 1 when the notice is finished, else 0.
    int update();
    // Draws the notice in window pixels (virtual units × screenScaleX / screenScaleY, plus x and
    // y). Leaves the 2D state reset with fontLarge current.
    void draw();
};

extern platform::List<std::shared_ptr<AchievementLogo>> achievementLogoList;

// How a notice's stacking offset n × (−80 × screenScaleY) becomes whole pixels: the session and
// the end-of-game screen truncate it, the menu's map rounds it to the nearest pixel.
enum class StackPixels { Truncate, Nearest };

// What the session, the menu and the end-of-game screen do with the list every frame: the
// n-th notice (from 0) gets y = n × (−80 × screenScaleY) in whole pixels, so later notices
// stack upwards; it draws, updates, and leaves the list when the update reports 1.
void drawAchievementLogoList(StackPixels pixels = StackPixels::Truncate);
