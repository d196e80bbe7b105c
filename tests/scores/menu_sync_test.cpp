// The menu's sync against the local fake of the score service: confirming "Sync" pulls the
// profile into the local records, says the error text on standard output and rebuilds the map
// with the panel still open; a service that never answers leaves the panel drawing and the quit
// keys working; "Back" leads back to the map.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "../menu/menu_fixture.h"
#include "app/level_profiles.h"
#include "app/score_tables.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "fake_service.h"
#include "menu/screen_loop.h"
#include "platform/keyboard.h"
#include "scores/score_service.h"

namespace {

class MenuSync : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        screenPassHook = {};
        visitUpTo(1);
        build();
        menu->camerazoomed = 1;
        menu->syncpanel.Reset();
        menu->syncpanel.iconselected = 1;
    }
    void TearDown() override {
        caBundlePath = savedCaBundle;
        resetScoreServiceSettings();
        MenuTest::TearDown();
    }
    // Confirms "Sync" as the player of the fake service's mode; returns what went to standard output.
    std::string confirmSync(const char* mode) {
        caBundlePath = fakeservice::caFile();
        playername = fakeservice::user(mode);
        PanelCodes codes;
        codes.sync = 1;
        ::testing::internal::CaptureStdout();
        menu->reactToCodes(codes);
        return ::testing::internal::GetCapturedStdout();
    }
    std::string savedCaBundle = caBundlePath;
};

TEST_F(MenuSync, ConfirmingSyncPullsTheProfileAndRebuildsTheMapWithThePanelOpen) {
    fakeservice::use();
    levelProfiles[1][0].medal = 0;
    ASSERT_EQ(menu->highestScore, 0);
    const std::string output = confirmSync("ok");

    const auto requests = fakeservice::recorded(playername);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method + " " + requests[0].target, "GET /players/details");
    EXPECT_EQ(levelProfiles[1][0].medal, 1) << "the profile's medal for 2a is local now";
    EXPECT_EQ(menu->highestScore, 12345) << "the map was built again from the synced scores";
    EXPECT_NE(output.find("\nerror= \n"), std::string::npos) << output;
    EXPECT_EQ(output.find(playerpassword), std::string::npos);
    EXPECT_EQ(menu->syncpanel.Hidden, 0);
    EXPECT_EQ(menu->syncpanel.iconselected, 1) << "a second confirmation syncs again";
}

TEST_F(MenuSync, AFailedSyncSaysItsErrorAndChangesNothing) {
    fakeservice::use();
    levelProfiles[1][0].medal = 0;
    insertScore(500, 0, 0);
    const std::string output = confirmSync("e500");
    EXPECT_NE(output.find("error= HTTP status 500\n"), std::string::npos) << output;
    EXPECT_EQ(levelProfiles[1][0].medal, 0);
    EXPECT_EQ(menu->highestScore, 500);
    EXPECT_EQ(menu->syncpanel.Hidden, 0);
}

TEST_F(MenuSync, AnUnansweredSyncKeepsThePanelDrawingAndTheQuitKeysWork) {
    using Clock = std::chrono::steady_clock;
    fakeservice::use();
    scoreServiceTransferTimeoutMs = 5000;
    int framesWhileWaiting = 0;
    Clock::time_point askedAt{};
    screenPassHook = [&] {
        if (askedAt != Clock::time_point{} || fakeservice::recorded(playername).empty()) return;
        if (++framesWhileWaiting < 30) return;
        askedAt = Clock::now();
        platform::pressKey(91);
        platform::pressKey(81);
    };
    caBundlePath = fakeservice::caFile();
    playername = fakeservice::user("hang");
    PanelCodes codes;
    codes.sync = 1;
    EXPECT_THROW(menu->reactToCodes(codes), GameExit);
    const auto quitTook = Clock::now() - askedAt;
    menu.reset();  // the quit cleared the world

    EXPECT_EQ(framesWhileWaiting, 30) << "the menu stopped drawing while the sync waited";
    EXPECT_LT(quitTook, std::chrono::seconds(1));
}

TEST_F(MenuSync, BackLeadsBackToTheMap) {
    PanelCodes codes;
    codes.sync = 0;
    menu->wayBack(codes);
    EXPECT_EQ(menu->syncpanel.Hidden, 1);
    EXPECT_EQ(menu->camerazoomed, 0);
}

}  // namespace
