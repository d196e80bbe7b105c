#pragma once
// Reading the score service's XML replies. The parser never touches the network and never
// loads or expands an entity; a reply that is not a document, or that declares a document type
// (which the service never sends), reads as nothing. Every text kept from a reply is cut to
// the characters below, so that no reply can make the panels draw or keep more than that.
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "scores/score_record.h"

inline constexpr std::size_t kReplyNameChars = 20;    // a player name, as the profile panels take one
inline constexpr std::size_t kReplyTagChars = 18;     // a tag, as the tag boxes hold one
inline constexpr std::size_t kReplyDateChars = 32;    // a date and time
inline constexpr std::size_t kReplyNumberChars = 32;  // the text of a number

// The rows of a board reply, in reply order: every child of the root that has children of its
// own ("score", "username", "scored_at" attributes; "medals"/"achievements" children mark flags).
// At most maxRows rows are read (a board asks for a number of rows; rows beyond it are not kept
// and never drawn).
std::vector<scoreRecord> readBoardReply(std::string_view reply, int board, int maxRows = INT_MAX);

// The around-the-player reply: its "score" rows and the "player_position" (0 when missing),
// with the element's text as it came.
struct AroundPlayerReply {
    std::vector<scoreRecord> rows;
    int position = 0;
    bool positionGiven = false;
    std::string positionText;
};
AroundPlayerReply readAroundPlayerReply(std::string_view reply, int board, int maxRows = INT_MAX);

// How many rows stand before the first row named `player` (all of them when none is).
int rowsBeforePlayer(const std::vector<scoreRecord>& rows, const std::string& player);

// Numbers the rows so that the first row named `player` gets `position` (with no such row the
// row after the last does); an empty list when position is 0 or below, or when a row would be
// numbered below 1 or beyond INT_MAX.
std::vector<scoreRecord> numberAroundPlayer(std::vector<scoreRecord> rows, int position, const std::string& player);

// The id a reply to a new player's creation holds: a plain whole number from 1 to INT_MAX,
// white space around it allowed; 0 for anything else.
int readPlayerIdReply(std::string_view reply);

// What a profile details reply holds, in reply order.
struct ProfileEntry {
    enum Kind { Score, Tag, Achievement, Medal } kind = Score;
    int board = 0;       // Score: "score_type"
    std::string text;    // Score: the "score" attribute; otherwise the element's text
};
struct ProfileDetails {
    bool hasPlayer = false;  // the root held at least one element with children
    std::vector<ProfileEntry> entries;
};
ProfileDetails readProfileDetails(std::string_view reply);
