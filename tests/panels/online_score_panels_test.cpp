// The profile, sync, tag and date panels of the online scores, driven by fed keys.
#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"
#include "app/startup_state.h"
#include "panel_fixture.h"
#include "panels/create_profile_panel.h"
#include "panels/date_search_panel.h"
#include "panels/online_profile_panel.h"
#include "panels/profile_details_panel.h"
#include "panels/sync_scores_panel.h"
#include "panels/tag_panel.h"
#include "platform/keyboard.h"
#include "scores/service_settings.h"

namespace {

void press(int key) {
    platform::pressKey(key);
    platform::releaseKey(key);
}

constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kBackspace = 8;

class OnlineScorePanels : public testsupport::PanelTest {
protected:
    void TearDown() override {
        resetScoreServiceSettings();
        PanelTest::TearDown();
    }
};

TEST_F(OnlineScorePanels, SyncPanelOpensOnBackAndUpOrLeftSelectSyncWithoutWrapping) {
    syncScoresPanel sync;
    sync.Reset();
    EXPECT_EQ(sync.iconselected, 0);
    for (int key : {kLeft, kUp, kLeft}) {
        press(key);
        sync.Update();
        EXPECT_EQ(sync.iconselected, 1);
    }
    press(kRight);
    sync.Update();
    EXPECT_EQ(sync.iconselected, 0);
    press(13);
    EXPECT_EQ(sync.Update(), 0);
}

TEST_F(OnlineScorePanels, ProfileStatusWithoutAProfileAsksNothingAndCountsAsOffline) {
    submitscorespanel status;
    scoreServiceOnline = 1;
    wexoProfileId = 0;
    status.Reset();  // no host is set either: a request would fail, but none is made
    EXPECT_EQ(scoreServiceOnline, 0);
    for (int i = 0; i < 300; ++i) status.Update();  // slide in
    recorder.clear();
    status.draw();
    expectTextAt("No profile found. Choose change", 600, 290);
}

TEST_F(OnlineScorePanels, ProfileChoiceStepsLeftFromBackThroughCreateAndChangeAndWraps) {
    createprofilepanel choice;
    choice.Reset();
    EXPECT_EQ(choice.iconselected, 2);
    for (int expected : {1, 0, 2}) {
        press(kLeft);
        choice.Update();
        EXPECT_EQ(choice.iconselected, expected);
    }
}

TEST_F(OnlineScorePanels, DetailsPanelFieldsKeepTheirLimitsAndNameCharacters) {
    enterprofiledetailspanel details;
    details.Reset("log in");
    details.iconselected = 1;  // the id field
    for (char c : std::string("12345678")) {
        platform::typeChar(c);
        details.Update();
        details.Update();
    }
    EXPECT_EQ(details.id.text, "123456");
    press(kBackspace);
    details.Update();
    EXPECT_EQ(details.id.text, "12345");
    details.hide();
    platform::typeChar('9');
    details.Update();
    details.Update();
    EXPECT_EQ(details.id.text, "12345");  // a closed panel takes no typing
}

TEST_F(OnlineScorePanels, TagBoxesTakeEighteenNameCharactersAndResetDiscardsTyping) {
    tags = {"global", "red", "", "blue"};
    addtagpanel tagsPanel;
    tagsPanel.Reset();
    EXPECT_EQ(tagsPanel.usertypedstring1, "red");
    press(kUp);  // Done -> tag 1
    tagsPanel.Update();
    ASSERT_EQ(tagsPanel.iconselected, 1);
    for (char c : std::string("-abcdefghijklmnopqrstuvwxyz")) {
        platform::typeChar(c);
        tagsPanel.Update();
        tagsPanel.Update();
    }
    EXPECT_EQ(tagsPanel.usertypedstring1, "redabcdefghijklmno");
    tagsPanel.Reset();
    EXPECT_EQ(tagsPanel.usertypedstring1, "red");
}

TEST_F(OnlineScorePanels, DatePanelStepsDaysMonthsAndYearsWithinTheCalendar) {
    customsearch dates;
    dates.Reset();
    dates.iconselected = 3;  // start date
    dates.thisYear = 2012;
    dates.thisMonth = 2;
    dates.thisDay = 28;
    press(kLeft);  // day adjuster
    dates.Update();
    ASSERT_EQ(dates.iconselected2, 1);
    press(kUp);
    dates.Update();
    EXPECT_EQ(dates.thisDay, 29);  // 2012 is a leap year
    press(kLeft);  // month adjuster
    dates.Update();
    press(kUp);
    dates.Update();
    EXPECT_EQ(dates.thisMonth, 3);
    press(kDown);
    dates.Update();
    EXPECT_EQ(dates.thisDay, 28);  // the month clamp uses 28 days for February
    press(kLeft);  // year adjuster
    dates.Update();
    dates.thisYear = 2050;
    press(kUp);
    dates.Update();
    EXPECT_EQ(dates.thisYear, 2011);
}

TEST_F(OnlineScorePanels, DatePanelDoneGivesPaddedDatesAndOtherItemsEmptyThem) {
    customsearch dates;
    dates.Reset();
    dates.thisYear = 2012, dates.thisMonth = 3, dates.thisDay = 5;
    dates.thisYear2 = 2012, dates.thisMonth2 = 11, dates.thisDay2 = 15;
    press(13);
    EXPECT_EQ(dates.Update(), 0);
    EXPECT_EQ(dates.startdatestring, "20120305");
    EXPECT_EQ(dates.enddatestring, "20121115");
    dates.iconselected = 3;
    press(13);
    EXPECT_EQ(dates.Update(), 3);
    EXPECT_TRUE(dates.startdatestring.empty());
    EXPECT_TRUE(dates.enddatestring.empty());
}

}  // namespace
