// The map's frame on the null backend: what it draws over the scene.
#include <gtest/gtest.h>

#include "app/achievement_logo.h"
#include "app/settings.h"
#include "menu_fixture.h"

namespace {

class MapFrame : public MenuTest {
protected:
    void TearDown() override {
        achievementLogoList.clear();
        MenuTest::TearDown();
    }
};

// At a window 768 pixels high each notice stands 102.4 pixels above the one before: the map
// rounds the offsets to whole pixels (the third notice 205 up, not 204).
TEST_F(MapFrame, AchievementNoticesStackUpwardsInRoundedPixels) {
    build();
    screenScaleY = 768.0f / 600.0f;
    for (int i = 0; i < 3; ++i) achievementLogoList.addLast(AchievementLogo::Create(i));
    menu->draw();
    ASSERT_EQ(achievementLogoList.count(), 3u);
    std::vector<int> ys;
    for (const auto& logo : achievementLogoList) ys.push_back(logo->y);
    EXPECT_EQ(ys, (std::vector<int>{0, -102, -205}));
}

}  // namespace
