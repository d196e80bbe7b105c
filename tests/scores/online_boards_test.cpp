// The online boards panel against the local HTTPS fake, looked at through the draw recorder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/settings.h"
#include "app/startup_state.h"
#include "fake_service.h"
#include "panel_fixture.h"
#include "panels/online_boards_panel.h"

namespace {

// Drives the online boards panel against the local HTTPS fake, checking two things: the requests
// the fake recorded for the reader account, and the texts the draw recorder captured. SetUp points
// the service settings at the fake, takes the "ok" reader account named for the running test, and
// sets two tags, a player name and a profile id. It calls Update before Reset so the panel has its
// board list. A test that changes the account, tag index or date range does so before it fetches.
// TearDown restores the settings and clears the CA bundle path so later tests start from defaults.
class OnlineBoards : public testsupport::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        fakeservice::use();
        caBundlePath = fakeservice::caFile();
        readeruser = fakeservice::user("ok");
        // Only the first two tags are set, and the filter test's tag index 1 selects "red".
        tags = {"global", "red", "", ""};
        playername = "me";
        wexoProfileId = 4711;
        boards.Update();  // builds the board list
        boards.Reset(0, "", "");
    }
    void TearDown() override {
        resetScoreServiceSettings();
        caBundlePath.clear();
        PanelTest::TearDown();
    }

    // True when any recorded text draw equals the text exactly; tests clear the recorder before
    // draw so that only that one draw counts.
    bool drew(const std::string& text) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    onlinescorespanel boards;
};

TEST_F(OnlineBoards, TopFiftyShowsTheRowsInReplyOrderWithTheirPlaces) {
    boards.gettop100();
    ASSERT_EQ(boards.scoreslist.size(), 2u);
    const auto sent = fakeservice::recorded(readeruser);
    ASSERT_EQ(sent.size(), 1u);
    // The top list asks board 1 for 50 rows.
    EXPECT_EQ(sent[0].target, "/high-scores/1/50");
    recorder.clear();
    boards.draw();
    // The fake's "ok" top reply holds two rows; their places, names and values must all be drawn,
    // and the empty-board line must not.
    for (const char* text : {"1:", "2:", "Ann", "Bob", "5000", "105", "x1", "Normal Mode"}) {
        EXPECT_TRUE(drew(text)) << text;
    }
    EXPECT_FALSE(drew("No records on this board :("));
}

TEST_F(OnlineBoards, AroundThePlayerNumbersFromThePlayersPlaceAndCentresOnTheirRow) {
    boards.findme();
    ASSERT_EQ(boards.scoreslist.size(), 3u);
    // The expected target is the row count times 50: -2 rows give -100.
    EXPECT_EQ(boards.scoresyposcount, -2);  // the player's row is the third
    EXPECT_FLOAT_EQ(boards.scoresYtarget, -100);
    recorder.clear();
    boards.draw();
    for (const char* text : {"25:", "26:", "27:", "me"}) EXPECT_TRUE(drew(text)) << text;
    EXPECT_EQ(fakeservice::recorded(readeruser).at(0).target, "/high-scores/1/50/players/4711");
}

TEST_F(OnlineBoards, TagAndDateFiltersGoAsBodies) {
    // The second and third arguments are the after and before dates in yyyymmdd form; with the tag
    // they go into each request's body, though the method is GET.
    boards.Reset(0, "20111007", "20111031");
    boards.tagindex = 1;
    boards.Update();
    ASSERT_EQ(boards.currentTag, "red");
    boards.gettop100();
    boards.findme();
    const auto sent = fakeservice::recorded(readeruser);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].body, "after_yyyymmdd=20111007&before_yyyymmdd=20111031&tags[]=red");
    // The around-the-player request puts the tag first, while the top request puts it last; the
    // test fixes both orders.
    EXPECT_EQ(sent[1].body, "tags[]=red&after_yyyymmdd=20111007&before_yyyymmdd=20111031");
    recorder.clear();
    boards.draw();
    EXPECT_TRUE(drew("Date range applied"));
    EXPECT_TRUE(drew("current tag: red"));
}

TEST_F(OnlineBoards, AFailedFetchShowsTheConnectionMessage) {
    readeruser = fakeservice::user("e500");
    boards.gettop100();
    // errorID 1 selects the two-line connection message checked below.
    EXPECT_EQ(boards.errorID, 1);
    recorder.clear();
    boards.draw();
    EXPECT_TRUE(drew("Error connecting to scores"));
    EXPECT_TRUE(drew("database. Try again later"));
}

TEST_F(OnlineBoards, TimedValuesShowSecondsAndTwoDigits) {
    // Board 15 (stage 3b) holds times; board 1 plain scores.
    EXPECT_EQ(boardValueText(15, 105), "1:05");
    // The last two digits are the seconds and those before them the minutes: 1230 reads as 12:30,
    // and 5 as 0:05, with a zero minute and the seconds padded to two digits.
    EXPECT_EQ(boardValueText(15, 1230), "12:30");
    EXPECT_EQ(boardValueText(15, 45), "0:45");
    EXPECT_EQ(boardValueText(15, 5), "0:05");
    EXPECT_EQ(boardValueText(1, 105), "105");
}

}  // namespace
