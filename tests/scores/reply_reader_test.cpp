#include "scores/reply_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "temp_dir.h"

namespace {

TEST(ReplyReader, WhatIsNotADocumentReadsAsNothing) {
    for (const char* reply : {"", "<html><body>oops", "12345", "<scores><score score=\"1\"><a/></score>"}) {
        SCOPED_TRACE(reply);
        EXPECT_TRUE(readBoardReply(reply, 1).empty());
        EXPECT_TRUE(readAroundPlayerReply(reply, 1).rows.empty());
        EXPECT_FALSE(readProfileDetails(reply).hasPlayer);
    }
}

TEST(ReplyReader, ExternalEntitiesAreNeitherLoadedNorExpanded) {
    testsupport::TempDir dir;
    const std::string secret = dir.file("secret.txt");
    std::ofstream(secret) << "TOPSECRET";
    const std::string reply = "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY x SYSTEM \"file://" + secret +
                              "\">]><s><score score=\"1\" username=\"&x;\"><medals/></score></s>";
    const auto rows = readBoardReply(reply, 1);
    for (const auto& row : rows) EXPECT_EQ(row.Name.find("TOPSECRET"), std::string::npos);
}

TEST(ReplyReader, RowsAroundThePlayerAreNumberedFromTheGivenPosition) {
    std::vector<scoreRecord> rows(3);
    rows[0].Name = "A";
    rows[1].Name = "B";
    rows[2].Name = "C";
    struct Case {
        int position;
        const char* player;
        std::vector<int> places;
    };
    const Case cases[] = {
        {27, "C", {25, 26, 27}},
        {27, "A", {27, 28, 29}},
        {27, "nobody", {24, 25, 26}},
        {0, "C", {}},
        {-3, "C", {}},
        // Places beyond the largest int or below 1 are on no board.
        {2147483647, "C", {2147483645, 2147483646, 2147483647}},
        {2147483647, "A", {}},
        {2147483646, "B", {2147483645, 2147483646, 2147483647}},
        {2147483646, "A", {}},
        {2, "C", {}},
        {1, "A", {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const auto numbered = numberAroundPlayer(rows, c.position, c.player);
        std::vector<int> places;
        for (const auto& r : numbered) places.push_back(r.scorePosition);
        EXPECT_EQ(places, c.places);
    }
}

TEST(ReplyReader, TheAroundReplyTakesOnlyScoreRowsAndThePosition) {
    const auto around = readAroundPlayerReply(
        "<r><score score=\"9\" username=\"A\"/><other score=\"1\"><x/></other>"
        "<player_position>12</player_position></r>",
        3);
    ASSERT_EQ(around.rows.size(), 1u);
    EXPECT_EQ(around.rows[0].wexoID, 3);
    EXPECT_EQ(around.position, 12);
}

TEST(ReplyReader, ProfileDetailsListWhatThePlayerElementHolds) {
    const auto details = readProfileDetails(
        "<d><empty/><player><score score_type=\"15\" score=\"105\"/><tag>red</tag><achievement>4</achievement>"
        "<medal>9</medal><unknown>1</unknown></player></d>");
    ASSERT_TRUE(details.hasPlayer);
    ASSERT_EQ(details.entries.size(), 4u);
    EXPECT_EQ(details.entries[0].kind, ProfileEntry::Score);
    EXPECT_EQ(details.entries[0].board, 15);
    EXPECT_EQ(details.entries[0].text, "105");
    EXPECT_EQ(details.entries[1].text, "red");
    EXPECT_EQ(details.entries[3].kind, ProfileEntry::Medal);
}

TEST(ReplyReader, APlayerIdIsAPlainWholeNumberAboveZero) {
    struct Case {
        const char* reply;
        int id;
    };
    const Case cases[] = {
        {"4712", 4712}, {" 4712\r\n", 4712}, {"0042", 42}, {"2147483647", 2147483647},
        {"2147483648", 0}, {"99999999999999999999", 0}, {"0", 0}, {"", 0}, {" \t ", 0},
        {"-5", 0}, {"+5", 0}, {"47 12", 0}, {"47x", 0}, {"<?xml version=\"1.0\"?><id>5</id>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(readPlayerIdReply(c.reply), c.id);
    }
}

}  // namespace
