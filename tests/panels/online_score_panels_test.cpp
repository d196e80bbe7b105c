// The profile, sync, tag and date panels of the online scores, driven by fed keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/startup_state.h"
#include "panel_fixture.h"
#include "panels/create_profile_panel.h"
#include "panels/date_search_panel.h"
#include "panels/online_boards_panel.h"
#include "panels/online_profile_panel.h"
#include "panels/profile_details_panel.h"
#include "panels/sync_scores_panel.h"
#include "panels/tag_panel.h"
#include "platform/keyboard.h"
#include "scores/service_settings.h"
#include "test_keys.h"

namespace {

using namespace testkeys;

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
        tap(key);
        sync.Update();
        EXPECT_EQ(sync.iconselected, 1);
    }
    tap(kRight);
    sync.Update();
    EXPECT_EQ(sync.iconselected, 0);
    tap(13);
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
        tap(kLeft);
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
    tap(kBackspace);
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
    tap(kUp);  // Done -> tag 1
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
    tap(kLeft);  // day adjuster
    dates.Update();
    ASSERT_EQ(dates.iconselected2, 1);
    tap(kUp);
    dates.Update();
    EXPECT_EQ(dates.thisDay, 29);  // 2012 is a leap year
    tap(kLeft);  // month adjuster
    dates.Update();
    tap(kUp);
    dates.Update();
    EXPECT_EQ(dates.thisMonth, 3);
    tap(kDown);
    dates.Update();
    EXPECT_EQ(dates.thisDay, 28);  // the month clamp uses 28 days for February
    tap(kLeft);  // year adjuster
    dates.Update();
    dates.thisYear = 2050;
    tap(kUp);
    dates.Update();
    EXPECT_EQ(dates.thisYear, 2011);
}

TEST_F(OnlineScorePanels, DatePanelDoneGivesPaddedDatesAndOtherItemsEmptyThem) {
    customsearch dates;
    dates.Reset();
    dates.thisYear = 2012, dates.thisMonth = 3, dates.thisDay = 5;
    dates.thisYear2 = 2012, dates.thisMonth2 = 11, dates.thisDay2 = 15;
    tap(13);
    EXPECT_EQ(dates.Update(), 0);
    EXPECT_EQ(dates.startdatestring, "20120305");
    EXPECT_EQ(dates.enddatestring, "20121115");
    dates.iconselected = 3;
    tap(13);
    EXPECT_EQ(dates.Update(), 3);
    EXPECT_TRUE(dates.startdatestring.empty());
    EXPECT_TRUE(dates.enddatestring.empty());
}

// The boards panel and the two panels it opens share one header: the title at half size.
TEST_F(OnlineScorePanels, BoardTagAndDatePanelsDrawTheirTitleAtHalfSize) {
    onlinescorespanel boards;
    addtagpanel tagPanel;
    customsearch dates;
    const struct {
        std::string title;
        std::function<void()> draw;
    } cases[] = {
        {boards.headerstring, [&] { boards.draw(); }},
        {tagPanel.headerstring, [&] { tagPanel.draw(); }},
        {dates.headerstring, [&] { dates.draw(); }},
    };
    for (const auto& c : cases) {
        recorder.clear();
        c.draw();
        const platform::DrawRecord* title = textRecord(c.title);
        ASSERT_NE(title, nullptr) << c.title;
        EXPECT_FLOAT_EQ(title->state.scaleX, 0.5f) << c.title;
        EXPECT_FLOAT_EQ(title->state.scaleY, 0.5f) << c.title;
    }
}

// The scroll arrows stand still while the inputs walk the items; while they scroll the rows the
// arrows bob and carry their highlight at the pulse's strength.
TEST_F(OnlineScorePanels, BoardScrollArrowsBobAndLightUpOnlyWhileScrolling) {
    for (platform::ImageRef* image : {&uparrowbuttonimg, &uparrowhighlightimg}) {
        *image = platform::Image::fromPixmaps({platform::Pixmap::create(8, 6)});
    }
    onlinescorespanel boards;
    boards.Reset(0, "", "");
    boards.timer = 5;  // sin(60°): the arrows stand 4.33 units off their places
    boards.highlightstrength = 0.7f;
    const float bob = 5.0f * 0.8660254f;
    const struct {
        int inOptions;
        float upperY, lowerY;
        bool lit;
    } cases[] = {
        {1, 270, 330, false},
        {0, 270 - bob, 330 + bob, true},
    };
    for (const auto& c : cases) {
        boards.inOptions = c.inOptions;
        recorder.clear();
        boards.draw();
        const auto arrows = imageAt(uparrowbuttonimg);
        ASSERT_EQ(arrows.size(), 2u);
        EXPECT_NEAR(arrows[0].y, c.upperY, 0.01f);
        EXPECT_NEAR(arrows[1].y, c.lowerY, 0.01f);
        std::vector<const platform::DrawRecord*> lights;
        for (const platform::DrawRecord& r : recorder.records()) {
            if (r.kind == platform::DrawKind::Image && r.image == uparrowhighlightimg.get()) lights.push_back(&r);
        }
        if (!c.lit) {
            EXPECT_TRUE(lights.empty());
            continue;
        }
        ASSERT_EQ(lights.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(lights[i]->x, arrows[i].x, 0.01f);
            EXPECT_NEAR(lights[i]->y, arrows[i].y, 0.01f);
            EXPECT_FLOAT_EQ(lights[i]->state.alpha, 0.7f);
        }
        EXPECT_FLOAT_EQ(lights[1]->state.rotation, 180.0f);
    }
}

// Each date row carries two grey "<" marks beside its day, a small one and a larger one.
TEST_F(OnlineScorePanels, DatePanelDrawsTheGreyMarksOnBothRows) {
    customsearch dates;
    dates.Reset();
    dates.panel.x = 600;
    dates.start.y = 300;
    dates.end.y = 400;
    dates.draw();
    std::vector<const platform::DrawRecord*> marks;
    for (const platform::DrawRecord& r : recorder.records()) {
        if (r.kind == platform::DrawKind::Text && r.text == "<") marks.push_back(&r);
    }
    ASSERT_EQ(marks.size(), 4u);  // not in adjuster mode: only the row marks
    const struct {
        float x, rowY, scale;
    } expected[] = {{620, 300, 0.4f}, {615, 300, 0.5f}, {620, 400, 0.4f}, {615, 400, 0.5f}};
    for (std::size_t i = 0; i < 4; ++i) {
        const platform::DrawRecord& r = *marks[i];
        const auto halfW = static_cast<float>(r.state.font->textWidth("<")) / 2 * r.state.scaleX;
        const auto halfH = static_cast<float>(r.state.font->height()) / 2 * r.state.scaleY;
        EXPECT_NEAR(r.x + halfW, expected[i].x, 0.25f) << i;
        EXPECT_NEAR(r.y + halfH, expected[i].rowY, 0.25f) << i;
        EXPECT_FLOAT_EQ(r.state.scaleX, expected[i].scale) << i;
        EXPECT_EQ(r.state.red, 150) << i;
        EXPECT_EQ(r.state.green, 150) << i;
        EXPECT_EQ(r.state.blue, 150) << i;
    }
}

// The date panel's labels have their own sizes; with a date item in adjuster mode its button
// stays lit while its label stops pulsing.
TEST_F(OnlineScorePanels, DatePanelLabelsKeepTheirSizesAndAnAdjustedItemKeepsItsLitButton) {
    customsearch dates;
    dates.Reset();
    dates.highlightstrength = 1.0f;
    const struct {
        int item, adjuster;
        const char* label;
        float scale;
        int labelGrey;
    } cases[] = {
        {0, 0, "Done", 0.6f, 255},         {1, 0, "no dates", 0.6f, 255},   {2, 0, "end date", 0.5f, 255},
        {3, 0, "start date", 0.48f, 255},  {2, 1, "end date", 0.5f, 0},     {3, 3, "start date", 0.48f, 0},
    };
    const PanelElement* const items[] = {&dates.apply, &dates.top, &dates.end, &dates.start};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " adjuster " + std::to_string(c.adjuster));
        dates.iconselected = c.item;
        dates.iconselected2 = c.adjuster;
        recorder.clear();
        dates.draw();
        const platform::DrawRecord* label = textRecord(c.label);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->state.scaleX, c.scale);
        EXPECT_EQ(label->state.red, c.labelGrey);
        const auto lit = imageAt(menubuttonimg);
        ASSERT_EQ(lit.size(), 1u);
        const PanelElement& item = *items[c.item];
        EXPECT_NEAR(lit[0].x, item.x, 0.5f);
        EXPECT_NEAR(lit[0].y, item.y, 0.5f);
    }
}

// A board row's name and its three counts start at their points; the name is not centred on
// its point, so a long name does not run out of the frame to the left.
TEST_F(OnlineScorePanels, BoardRowNamesAndCountsStartAtTheirPoints) {
    onlinescorespanel boards;
    boards.Reset(0, "", "");
    boards.panel.x = 650;
    boards.panel.y = 300;
    boards.scoresYpos = 0;
    scoreRecord row;
    row.Name = "A rather long player name";
    row.score = 5000;
    row.wexoID = 1;
    row.med[1] = 1;
    row.med[2] = 1;
    row.med[44] = 1;
    boards.scoreslist = {row};
    boards.draw();
    const struct {
        std::string text;
        float x, y;
    } cases[] = {
        {row.Name, 650 - 530, 300 - 220}, {"x2", 650 - 515, 300 - 195}, {"x1", 650 - 465, 300 - 195},
        {"x0", 650 - 415, 300 - 195},
    };
    for (const auto& c : cases) {
        const platform::DrawRecord* r = textRecord(c.text);
        ASSERT_NE(r, nullptr) << c.text;
        EXPECT_NEAR(r->x, c.x, 0.01f) << c.text;
        EXPECT_NEAR(r->y, c.y, 0.01f) << c.text;
    }
}

// The tag and date panels open with the boards panel's frame: the top 230 above the body's
// centre and the mirrored top 240 below it.
TEST_F(OnlineScorePanels, TagAndDatePanelsShareTheBoardsFrame) {
    onlinescorespanel boards;
    addtagpanel tagPanel;
    customsearch dates;
    const struct {
        const char* name;
        PanelElement* body;
        std::function<void()> draw;
    } cases[] = {
        {"boards", &boards.panel, [&] { boards.draw(); }},
        {"tags", &tagPanel.panel, [&] { tagPanel.draw(); }},
        {"dates", &dates.panel, [&] { dates.draw(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.body->x = 600;
        c.body->y = 300;
        recorder.clear();
        c.draw();
        const auto tops = imageAt(containertop2img);
        ASSERT_EQ(tops.size(), 2u);
        EXPECT_NEAR(tops[0].y, 300 - 230, 0.01f);
        EXPECT_NEAR(tops[1].y, 300 + 240, 0.01f);
        EXPECT_NEAR(tops[0].x, 600, 0.01f);
    }
}

}  // namespace
