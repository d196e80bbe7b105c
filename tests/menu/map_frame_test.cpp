// The map's frame on the null backend: what it draws over the scene.
#include <gtest/gtest.h>

#include "app/achievement_logo.h"
#include "app/settings.h"
#include "menu/menuparticle.h"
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

// Once every stage is visited, a burst of 72 stars rises from the start point every 180 frames.
// It comes before the dioramas move, so its stars stand in the particle list (and take their
// random numbers) before the sparks a near diorama throws in the same frame.
TEST_F(MapFrame, TheExpertBurstComesBeforeTheDioramasSparks) {
    visitUpTo(14);
    newmenu& m = build();
    ASSERT_EQ(m.expertmodeunlocked, 1);
    m.cursorx = m.points[2][2]->x;  // 3c: its diorama throws four sparks every 4th frame
    m.bgtimer = 180;
    m.particleList.clear();
    m.draw();
    const auto isBurstStar = [](const menuparticle& p) {
        return p.texoffsetx == 0.4f && p.texoffsety == 0.8f && p.size == 0.4f && (p.speed == 0.02f || p.speed == 0.015f);
    };
    const auto isDioramaSpark = [](const menuparticle& p) { return p.speed == 0.15f && p.texoffsety == 0.8f; };
    int index = 0, burstStars = 0, lastBurstStar = -1, firstDioramaSpark = -1;
    for (const auto& p : m.particleList) {
        if (isBurstStar(*p)) ++burstStars, lastBurstStar = index;
        if (isDioramaSpark(*p) && firstDioramaSpark < 0) firstDioramaSpark = index;
        ++index;
    }
    EXPECT_EQ(burstStars, 72);
    ASSERT_GE(firstDioramaSpark, 0) << "the 3c diorama is near and threw its sparks";
    EXPECT_LT(lastBurstStar, firstDioramaSpark);
}

}  // namespace
