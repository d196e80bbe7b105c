/*
 * Feeds hand-built replies straight to the reply readers, with no service involved, and checks
 * what they keep: board rows, rows around the player with a position, profile details and a player
 * id. The cases cover replies that are not documents, that declare a document type, that hold
 * over-long texts or too many rows, that have hostile shapes or encodings, and the numbering of
 * places around the player. Sizes are asserted against a 1 MiB reply cap, so each hostile reply is
 * one that fits under it.
 */
#include "scores/reply_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

TEST(ReplyReader, WhatIsNotADocumentReadsAsNothing) {
    // Empty text, an unclosed HTML page, a bare number, and a document whose root element is never
    // closed.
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
    // The entity names a file the test itself wrote; a reader that loaded it would put "TOPSECRET"
    // into the user name.
    const std::string reply = "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY x SYSTEM \"file://" + secret +
                              "\">]><s><score score=\"1\" username=\"&x;\"><medals/></score></s>";
    const auto rows = readBoardReply(reply, 1);
    // An empty result passes too; only a name holding the file's text fails.
    for (const auto& row : rows) EXPECT_EQ(row.Name.find("TOPSECRET"), std::string::npos);
}

// The replies a hostile service could send under the size cap: a document type declaring one
// long entity, referenced thousands of times where a text is read. Each reference would expand
// to the whole entity whenever a string is built.
std::string replyWithLongEntity(const std::string& body) {
    // The entity alone is 60,000 characters, so each reference stands for that many once expanded.
    return "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"" + std::string(60000, 'A') + "\">]>" + body;
}
std::string entityReferences(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "&e;";
    return text;
}

// Every reader sees the same reply; what it keeps is checked by size, not by time.
struct ReadByEveryReader {
    std::vector<scoreRecord> board;
    AroundPlayerReply around;
    ProfileDetails details;
};
// Runs all three readers on one reply, reading the board and the around reply as board 1.
ReadByEveryReader readWithEveryReader(const std::string& reply) {
    return {readBoardReply(reply, 1), readAroundPlayerReply(reply, 1), readProfileDetails(reply)};
}

TEST(ReplyReader, AReplyDeclaringADocumentTypeIsRefusedBeforeAnyEntityIsExpanded) {
    struct Case {
        const char* what;
        std::string reply;
    };
    // First case: 60,000 + 4,000 × 3 bytes is about 72 KB, yet expanding it would build 240
    // million characters. The last three hold no long entity, and each of them must be refused as
    // well.
    const Case cases[] = {
        {"72 KB: 4,000 references in a user name",
         replyWithLongEntity("<r><score score=\"1\" username=\"" + entityReferences(4000) +
                             "\"><medals/></score></r>")},
        {"150 KB: 30,000 references in element content",
         replyWithLongEntity("<r><score score=\"1\" username=\"A\"><medals><medal>" + entityReferences(15000) +
                     "</medal></medals></score><player_position>" + entityReferences(5000) + "</player_position>" +
                     "<p><tag>" + entityReferences(10000) + "</tag></p></r>")},
        {"a declaration without entities", "<!DOCTYPE r><r><score score=\"1\" username=\"A\"><m/></score></r>"},
        {"an external subset",
         "<!DOCTYPE r SYSTEM \"http://127.0.0.1:1/r.dtd\"><r><score username=\"A\"><m/></score></r>"},
        {"a parameter entity", "<!DOCTYPE r [<!ENTITY % p \"x\"> %p;]><r><score username=\"A\"><m/></score></r>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each reply fits under the 1 MiB cap, so an empty result comes from the readers and not
        // from the cap.
        ASSERT_LT(c.reply.size(), std::size_t{1} << 20) << "under the reply cap";
        const ReadByEveryReader read = readWithEveryReader(c.reply);
        EXPECT_TRUE(read.board.empty());
        EXPECT_TRUE(read.around.rows.empty());
        // The around reply must yield no position either, not only no rows.
        EXPECT_FALSE(read.around.positionGiven);
        EXPECT_TRUE(read.around.positionText.empty());
        EXPECT_FALSE(read.details.hasPlayer);
        EXPECT_TRUE(read.details.entries.empty());
    }
}

TEST(ReplyReader, KeptTextsAreCutToWhatThePanelsDrawAndCharacterReferencesStayOneCharacter) {
    // 300,000 characters per field, far above every kept length, so each cut shows.
    const std::string longText(300000, 'N');
    const std::string reply = "<r><score score=\"12\" username=\"" + longText + "\" scored_at=\"" + longText +
                              "\"><medals><medal>" + longText + "</medal></medals></score>" +
                              "<score score=\"3\" username=\"A&amp;B&#x263A;&#9731;\"><m/></score>" +
                              "<player_position>" + longText + "</player_position></r>";
    const auto board = readBoardReply(reply, 1);
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].Name, std::string(kReplyNameChars, 'N'));
    EXPECT_EQ(board[0].date, std::string(kReplyDateChars, 'N'));
    EXPECT_EQ(board[0].score, 12);
    // &amp; and the two numeric references each become one character: A, &, B and two symbols.
    EXPECT_EQ(board[1].Name, "A&B\u263A\u2603");
    const auto around = readAroundPlayerReply(reply, 1);
    EXPECT_EQ(around.positionText.size(), kReplyNumberChars);
    // UTF-8 takes at most four bytes per character, so kReplyNameChars × 4 bounds a kept name's
    // bytes.
    for (const auto& row : around.rows) EXPECT_LE(row.Name.size(), kReplyNameChars * 4);

    // A cut never splits a character: twenty characters of two bytes each are kept whole.
    std::string wide;
    for (int i = 0; i < 30; ++i) wide += "\u00E9";
    const auto accented = readBoardReply("<r><score username=\"" + wide + "\"><m/></score></r>", 1);
    ASSERT_EQ(accented.size(), 1u);
    std::string twenty;
    for (std::size_t i = 0; i < kReplyNameChars; ++i) twenty += "\u00E9";
    EXPECT_EQ(accented[0].Name, twenty);

    // The tag is cut to kReplyTagChars; the score value and the achievement are cut to
    // kReplyNumberChars.
    const auto details = readProfileDetails("<d><p><tag>" + longText + "</tag><score score_type=\"15\" score=\"" +
                                            longText + "\"/><achievement>" + longText + "</achievement></p></d>");
    ASSERT_EQ(details.entries.size(), 3u);
    EXPECT_EQ(details.entries[0].text, std::string(kReplyTagChars, 'N'));
    EXPECT_EQ(details.entries[1].text.size(), kReplyNumberChars);
    EXPECT_EQ(details.entries[2].text.size(), kReplyNumberChars);
}

// 20,000 rows fit under the reply cap; a board asks for 50, and no more are kept or drawn.
TEST(ReplyReader, RowsBeyondTheNumberAskedForAreNotKept) {
    std::string rows;
    // Each row is at most 46 bytes, so 20,000 rows stay under 920,000 bytes.
    for (int i = 0; i < 20000; ++i) rows += "<score score=\"" + std::to_string(i) + "\" username=\"A\"><m/></score>";
    const std::string reply = "<r>" + rows + "<player_position>7</player_position></r>";
    ASSERT_LT(reply.size(), std::size_t{1} << 20);
    // The third argument caps the rows kept: of 20,000 rows only scores 0 to 49 remain, in reply
    // order.
    const auto board = readBoardReply(reply, 1, 50);
    ASSERT_EQ(board.size(), 50u);
    EXPECT_EQ(board.front().score, 0);
    EXPECT_EQ(board.back().score, 49);
    const auto around = readAroundPlayerReply(reply, 1, 50);
    EXPECT_EQ(around.rows.size(), 50u);
    EXPECT_EQ(around.position, 7) << "the position after the rows is still read";
}

TEST(ReplyReader, HostileShapesReadAsNothingOrAsTheRowsTheyHold) {
    struct Case {
        const char* what;
        std::string reply;
        std::size_t rows;
    };
    std::string deep;
    // 100,000 <a> tags that are never closed before </score>.
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    const Case cases[] = {
        {"100,000 nested elements", "<r><score username=\"A\">" + deep + "</score></r>", 0},
        {"an undeclared entity", "<r><score username=\"&e;\"><m/></score></r>", 0},
        {"bytes that are not UTF-8", "<r><score username=\"\xC3\x28\xFF\"><m/></score></r>", 0},
        {"an encoding nobody knows", "<?xml version=\"1.0\" encoding=\"x-nothing\"?><r><score><m/></score></r>", 0},
        {"Latin-1 as declared",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><score username=\"J\xF6rg\"><m/></score></r>", 1},
        {"a processing instruction and comments",
         "<?pi x?><!-- c --><r><!-- c --><score username=\"A\"><m/></score></r>", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readBoardReply(c.reply, 1).size(), c.rows);
    }
    // cases[4] is the Latin-1 reply; its one name must come back converted to UTF-8.
    EXPECT_EQ(readBoardReply(cases[4].reply, 1).at(0).Name, "J\u00F6rg") << "read in its declared encoding";
}

TEST(ReplyReader, RowsAroundThePlayerAreNumberedFromTheGivenPosition) {
    // Three rows with no places yet; the player's name decides which row takes the given position.
    std::vector<scoreRecord> rows(3);
    rows[0].Name = "A";
    rows[1].Name = "B";
    rows[2].Name = "C";
    struct Case {
        int position;
        const char* player;
        std::vector<int> places;
    };
    // The player's row gets the position and the others count from it: C third at 27 gives 25 to
    // 27. With no matching row, the rows end one place above: 27 gives 24 to 26.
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
        // A list comes back only when every place fits between 1 and 2147483647; position 2 with
        // player C would give A place 0, so nothing comes back.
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
    // Rows take the id passed as the second argument, here 3; the <other> element is skipped,
    // though it has a score attribute.
    EXPECT_EQ(around.rows[0].wexoID, 3);
    EXPECT_EQ(around.position, 12);
}

TEST(ReplyReader, ProfileDetailsListWhatThePlayerElementHolds) {
    const auto details = readProfileDetails(
        "<d><empty/><player><score score_type=\"15\" score=\"105\"/><tag>red</tag><achievement>4</achievement>"
        "<medal>9</medal><unknown>1</unknown></player></d>");
    ASSERT_TRUE(details.hasPlayer);
    // The empty element before <player> and the unknown child inside it add no entries, which
    // leaves score, tag, achievement and medal in document order.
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
    // Surrounding spaces and a CR LF are allowed, and leading zeros are read. A sign, an inner
    // space, a non-digit, zero, nothing, or a value above 2147483647 all give 0.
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
