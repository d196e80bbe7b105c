/*
 * Shows achievement notices as they fade in and out, and keeps them stacked. Create stores the
 * achievement index and plays both sounds. update advances alpha and fadein through
 * stepUnlockFade. draw paints the box, texts and icon at fixed virtual positions, scaled by
 * screenScaleX and screenScaleY and shifted by x and y. drawAchievementLogoList runs once per
 * frame. It sets each notice's y, draws the notice, then updates it, so a notice is still drawn in
 * the frame whose update ends it.
 */
#include "app/achievement_logo.h"

#include <cmath>

#include "app/achievement_tables.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/unlock_fade.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_image.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"

platform::List<std::shared_ptr<AchievementLogo>> achievementLogoList;

std::shared_ptr<AchievementLogo> AchievementLogo::Create(int atype) {
    auto logo = std::make_shared<AchievementLogo>();
    logo->atype = atype;
    playSound(smartbombsnd, 1, 1.0f);
    playSound(bellcompletesnd, 1, 1.0f);
    return logo;
}

int AchievementLogo::update() { return stepUnlockFade(alpha, fadein); }

void AchievementLogo::draw() {
    const float sx = screenScaleX;
    const float sy = screenScaleY;
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    resetDrawState();
    platform::setColour(0, 0, 0);
    platform::setAlpha(alpha);
    // The box spans virtual x 650 to 850 and y 520 to 600. The texts start 10 units in from its
    // left edge, and the icon sits near its middle.
    platform::drawRect(650 * sx + fx, 520 * sy + fy, 200 * sx, 80 * sy);
    platform::setColour(255, 255, 255);
    platform::setScale(0.35f * sx, 0.35f * sy);
    platform::setImageFont(fontSmall);
    platform::drawText("Achievement Unlocked!", 660 * sx + fx, 525 * sy + fy);
    // An index outside the tables has no title or icon to show.
    const bool known = atype >= 0 && atype < kAchievementSlots;
    if (known) platform::drawText(achievementTitles[static_cast<std::size_t>(atype)], 660 * sx + fx, 535 * sy + fy);
    platform::setScale(0.8f * sx, 0.8f * sy);
    if (known) platform::drawImage(achievementIcons[static_cast<std::size_t>(atype)], 750 * sx + fx, 575 * sy + fy, 0);
    resetDrawState();
    platform::setImageFont(fontLarge);
}

void drawAchievementLogoList(StackPixels pixels) {
    int n = 0;
    for (auto& entry : achievementLogoList) {
        // The copy keeps the notice alive for the rest of this pass, even if remove drops the
        // list's own pointer to it.
        const std::shared_ptr<AchievementLogo> logo = entry;
        const float offset = static_cast<float>(n) * (-80.0f * screenScaleY);
        // With screenScaleY 1.27, notice n = 1 has an offset of −101.6. Truncate gives −101 and
        // Nearest gives −102.
        logo->y = pixels == StackPixels::Nearest ? static_cast<int>(std::lround(offset)) : static_cast<int>(offset);
        logo->draw();
        if (logo->update() == 1) achievementLogoList.remove(logo);
        ++n;
    }
}
