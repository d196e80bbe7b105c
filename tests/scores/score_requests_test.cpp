// Every score-service request against the local HTTPS fake, in each way the service can answer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/settings.h"
#include "fake_service.h"
#include "scores/score_service.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// What a request gives: its result (for board fetches the number of rows) and its error text.
struct Outcome {
    int result;
    std::string error;
};
using Call = std::function<Outcome(const std::string& user, const std::string& ca)>;

// Gives a board fetch's list as its row count, so fetches fit the same table as the requests that
// return an int.
Outcome rows(const std::vector<scoreRecord>& list, const std::string& error) {
    return {static_cast<int>(list.size()), error};
}

// One request and its expected result under each answer mode; a Mode picks one of the five int
// fields through a member pointer.
struct RequestRow {
    const char* name;
    Call call;
    // Expected results when the fake answers normally, refuses (404), fails (500), answers with
    // an HTML page, and on a failed transfer (slow past the time-out, no answer).
    int normal, refused, serverError, html, failed;
};

// In the medal numbering, 3 is a normal medal and 44 is the first expert one.
const std::vector<int> kMedals{3, 44};
// The "global" slot and the empty slot are not sent, as the tags body in the request-body test
// shows.
const std::array<std::string, 4> kTags{"global", "red", "", "blue"};

// The columns read normal, refused, serverError, html, failed. The checks give 1; -3 on refusal or
// an HTML page; -1 on a server error or a failed transfer. Creating a player gives the new id
// 4712, -1 when refused, -2 otherwise. Posts give 1 or 0, and the achievement, medal and tag posts
// take an HTML page as success. Fetches give the fake's rows, 2 for a board and 3 around the
// player, and none otherwise.
std::vector<RequestRow> requestTable() {
    return {
        {"checkProfileConnection",
         [](const std::string& u, const std::string& ca) {
             std::string e;
             const int r = checkProfileConnection(e, u, playerpassword, ca, 4711);
             return Outcome{r, e};
         },
         1, -3, -1, -3, -1},
        {"verifyProfileLogin",
         [](const std::string& u, const std::string& ca) {
             std::string e;
             const int r = verifyProfileLogin(e, u, playerpassword, ca, 4711);
             return Outcome{r, e};
         },
         1, -3, -1, -3, -1},
        {"createOnlinePlayer",
         [](const std::string& u, const std::string& ca) {
             std::string e;
             const int r = createOnlinePlayer(e, "Ann", playerpassword, ca, u, writerpassword);
             return Outcome{r, e};
         },
         4712, -1, -2, -2, -2},
        {"postScore",
         [](const std::string& u, const std::string& ca) {
             std::string e;
             const int r = postScore(e, u, playerpassword, 4711, 5000, 2, 1, ca);
             return Outcome{r, e};
         },
         1, 0, 0, 0, 0},
        {"postAchievements",
         [](const std::string& u, const std::string& ca) {
             std::string e;
             const int r = postAchievements(e, u, playerpassword, 4711, {1, 2}, ca);
             return Outcome{r, e};
         },
         1, 0, 0, 1, 0},
        {"postMedals",
         [](const std::string& u, const std::string& ca) {
             std::string e;
             const int r = postMedals(e, u, playerpassword, 4711, kMedals, ca);
             return Outcome{r, e};
         },
         1, 0, 0, 1, 0},
        {"postTags",
         [](const std::string& u, const std::string& ca) {
             std::string e;
             const int r = postTags(e, u, playerpassword, 4711, kTags, ca);
             return Outcome{r, e};
         },
         1, 0, 0, 1, 0},
        {"fetchBoardScores",
         [](const std::string& u, const std::string& ca) {
             std::string e;
             return rows(fetchBoardScores(e, 1, 50, ca, u, readerpassword), e);
         },
         2, 0, 0, 0, 0},
        {"fetchBoardScoresTagged",
         [](const std::string& u, const std::string& ca) {
             std::string e;
             return rows(fetchBoardScoresTagged(e, "red", 1, 50, ca, u, readerpassword), e);
         },
         2, 0, 0, 0, 0},
        {"fetchBoardScoresDated",
         [](const std::string& u, const std::string& ca) {
             std::string e;
             return rows(fetchBoardScoresDated(e, "20111007", "", 1, 50, ca, u, readerpassword), e);
         },
         2, 0, 0, 0, 0},
        {"fetchBoardScoresTaggedDated",
         [](const std::string& u, const std::string& ca) {
             std::string e;
             return rows(fetchBoardScoresTaggedDated(e, "red", "", "20111031", 1, 50, ca, u, readerpassword), e);
         },
         2, 0, 0, 0, 0},
        {"fetchBoardAroundPlayer",
         [](const std::string& u, const std::string& ca) {
             std::string e;
             return rows(fetchBoardAroundPlayer(e, 4711, 1, 50, ca, u, readerpassword, "", "", ""), e);
         },
         3, 0, 0, 0, 0},
    };
}

// A mode's name also names the fake user, and expected points at the RequestRow column that holds
// the result for it.
struct Mode {
    const char* name;
    int RequestRow::*expected;
    bool errorText;  // whether the error text must be set
};

void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

class ScoreRequests : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override {
        resetSettingsGlobals();
        fakeservice::use();
        playername = "me";
    }
    void TearDown() override { resetScoreServiceSettings(); }
};

TEST_P(ScoreRequests, EveryRequestTakesItsResultFromTheAnswer) {
    const Mode mode = GetParam();
    // One user per mode serves every row in the table, so each request gets the same kind of
    // answer.
    const std::string user = fakeservice::user(mode.name);
    for (const RequestRow& row : requestTable()) {
        SCOPED_TRACE(row.name);
        const Outcome out = row.call(user, fakeservice::caFile());
        // For example, e404 selects &RequestRow::refused, which gives -3 for
        // checkProfileConnection.
        EXPECT_EQ(out.result, row.*mode.expected);
        // An error text is required only for refusals, server errors and failed transfers; ok and
        // HTML answers may leave it empty.
        if (mode.errorText) {
            EXPECT_FALSE(out.error.empty());
        }
    }
}

// Slow and drop share the failed column, so a time-out and a lost connection must give the same
// result.
INSTANTIATE_TEST_SUITE_P(Answers, ScoreRequests,
                         ::testing::Values(Mode{"ok", &RequestRow::normal, false},
                                           Mode{"e404", &RequestRow::refused, true},
                                           Mode{"e500", &RequestRow::serverError, true},
                                           Mode{"badxml", &RequestRow::html, false},
                                           Mode{"slow", &RequestRow::failed, true},
                                           Mode{"drop", &RequestRow::failed, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the profile check as a probe request for the transfer rules; SetUp resets the settings
// globals before pointing them at the fake.
class ScoreTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        resetSettingsGlobals();
        fakeservice::use();
    }
    void TearDown() override { resetScoreServiceSettings(); }

    static int check(const std::string& user, const std::string& ca, std::string& error) {
        return checkProfileConnection(error, user, playerpassword, ca, 4711);
    }
};

TEST_F(ScoreTransfer, ACertificateFromAnotherAuthorityIsRefused) {
    std::string error;
    // The check fails with -1 and an error text, and the fake records no request.
    EXPECT_EQ(check(fakeservice::user("ok"), fakeservice::otherCaFile(), error), -1);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fakeservice::recorded(fakeservice::user("ok")).empty());
}

TEST_F(ScoreTransfer, ARedirectToPlainHttpIsNotFollowed) {
    std::string error;
    // The redirect user's reply points to plain HTTP; since the client does not follow it, the
    // check gives the transfer failure -1.
    EXPECT_EQ(check(fakeservice::user("redirect"), fakeservice::caFile(), error), -1);
    EXPECT_FALSE(error.empty());
}

TEST_F(ScoreTransfer, AReplyBeyondTheSizeCapFails) {
    // The cap is lowered to 1024 bytes so the big user's reply goes past it, and the error text is
    // exactly "reply too large".
    scoreServiceReplyCap = 1024;
    std::string error;
    EXPECT_EQ(check(fakeservice::user("big"), fakeservice::caFile(), error), -1);
    EXPECT_EQ(error, "reply too large");
}

TEST_F(ScoreTransfer, WithNoHostEveryRequestFailsAtOnce) {
    // With an empty host, each request gives its own failure value without reaching the fake: -1
    // for the check, 0 for a post and -2 for creating a player.
    scoreServiceHost.clear();
    std::string error;
    EXPECT_EQ(check(fakeservice::user("ok"), fakeservice::caFile(), error), -1);
    EXPECT_EQ(postScore(error, "ok", playerpassword, 1, 5, 1, 1, fakeservice::caFile()), 0);
    EXPECT_EQ(createOnlinePlayer(error, "Ann", playerpassword, fakeservice::caFile(), "ok", writerpassword), -2);
    EXPECT_TRUE(fakeservice::recorded(fakeservice::user("ok")).empty());
}

TEST_F(ScoreTransfer, ANewPlayerIdMustBeAPositiveWholeNumber) {
    std::string error;
    // A new id of 0 is refused with -2, the same value as a server error.
    EXPECT_EQ(createOnlinePlayer(error, "Ann", playerpassword, fakeservice::caFile(), fakeservice::user("zero"),
                                 writerpassword),
              -2);
    EXPECT_FALSE(error.empty());
}

TEST_F(ScoreTransfer, ALogInNeedsAPositiveId) {
    // The HTML page reads as 0: a typed id of 0 must not match it.
    std::string error;
    EXPECT_EQ(verifyProfileLogin(error, fakeservice::user("badxml"), playerpassword, fakeservice::caFile(), 0), -3);
}

TEST_F(ScoreTransfer, CredentialsTravelAsAuthorizationNeverInTheUrl) {
    const std::string user = fakeservice::user("ok");
    playername = "me";
    std::string error;
    check(user, fakeservice::caFile(), error);
    createOnlinePlayer(error, "Ann", playerpassword, fakeservice::caFile(), user, writerpassword);
    postMedals(error, user, playerpassword, 4711, kMedals, fakeservice::caFile());
    fetchBoardScores(error, 1, 50, fakeservice::caFile(), user, readerpassword);
    fetchBoardAroundPlayer(error, 4711, 1, 50, fakeservice::caFile(), user, readerpassword, "red", "", "");
    const auto requests = fakeservice::recorded(user);
    ASSERT_EQ(requests.size(), 5u);
    for (const auto& r : requests) {
        // Each request carries an Authorization header, and its target holds no "secret", no user
        // name and no @.
        EXPECT_TRUE(r.authorization) << r.target;
        EXPECT_THAT(r.target, Not(HasSubstr("secret")));
        EXPECT_THAT(r.target, Not(HasSubstr(user)));
        EXPECT_THAT(r.target, Not(HasSubstr("@")));
    }
}

TEST_F(ScoreTransfer, RequestsGoWithTheirPathsMethodsAndEscapedBodies) {
    const std::string user = fakeservice::user("ok");
    const std::string ca = fakeservice::caFile();
    std::string e;
    // The name and password hold a space, & and =, to show that form values are percent-encoded:
    // %20, %26 and %3D.
    createOnlinePlayer(e, "Ann Lee&x=1", "p w", ca, user, writerpassword);
    postScore(e, user, playerpassword, 4711, 5000, 2, 1, ca);
    postAchievements(e, user, playerpassword, 4711, {1, 12}, ca);
    postMedals(e, user, playerpassword, 4711, kMedals, ca);
    postTags(e, user, playerpassword, 4711, {"global", "red team", "", "a&b"}, ca);
    fetchBoardScoresTagged(e, "red team", 12, 50, ca, user, readerpassword);
    fetchBoardScoresDated(e, "", "", 12, 50, ca, user, readerpassword);
    fetchBoardScoresDated(e, "", "20111031", 12, 50, ca, user, readerpassword);
    fetchBoardScoresTaggedDated(e, "red", "20111007", "20111031", 12, 50, ca, user, readerpassword);
    fetchBoardScoresTaggedDated(e, "red", "", "", 12, 50, ca, user, readerpassword);
    fetchBoardAroundPlayer(e, 4711, 12, 50, ca, user, readerpassword, "red", "20111007", "");
    fetchBoardAroundPlayer(e, 4711, 12, 50, ca, user, readerpassword, "", "", "20111031");
    fetchBoardAroundPlayer(e, 4711, 12, 50, ca, user, readerpassword, "", "", "");
    struct Expected {
        const char *method, *target, *body;
    };
    // Board fetches are GETs to /high-scores/board/count, with their filters in the body; an empty
    // date adds no field. The order of tag and dates differs between the tagged-dated fetch and
    // the fetch around the player, and each body is compared exactly.
    const Expected expected[] = {
        {"POST", "/players", "player[username]=Ann%20Lee%26x%3D1&player[password]=p%20w"},
        {"POST", "/players/4711/high-scores", "<scores><score score_type=\"2\" top_high=\"1\" score=\"5000\"/></scores>"},
        {"POST", "/players/4711/achievements", "achievement_types[]=1&achievement_types[]=12"},
        {"POST", "/players/4711/medals", "medal_types[]=3&medal_types[]=44"},
        {"POST", "/players/4711/tags", "tags[]=red%20team&tags[]=a%26b"},
        {"GET", "/high-scores/12/50", "tags[]=red%20team"},
        {"GET", "/high-scores/12/50", ""},
        {"GET", "/high-scores/12/50", "before_yyyymmdd=20111031"},
        {"GET", "/high-scores/12/50", "after_yyyymmdd=20111007&before_yyyymmdd=20111031&tags[]=red"},
        {"GET", "/high-scores/12/50", "&tags[]=red"},
        {"GET", "/high-scores/12/50/players/4711", "tags[]=red&after_yyyymmdd=20111007"},
        {"GET", "/high-scores/12/50/players/4711", "before_yyyymmdd=20111031"},
        {"GET", "/high-scores/12/50/players/4711", ""},
    };
    const auto requests = fakeservice::recorded(user);
    // Requests are compared one by one in the order they were sent.
    ASSERT_EQ(requests.size(), std::size(expected));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i].method, expected[i].method);
        EXPECT_EQ(requests[i].target, expected[i].target);
        EXPECT_EQ(requests[i].body, expected[i].body);
    }
}

TEST_F(ScoreTransfer, TagsAllEmptyMakeNoRequest) {
    const std::string user = fakeservice::user("ok");
    std::string error;
    // Only "global" and empty slots leave nothing to send, so postTags returns 0 with no error and
    // makes no request.
    EXPECT_EQ(postTags(error, user, playerpassword, 4711, {"global", "", "", ""}, fakeservice::caFile()), 0);
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(fakeservice::recorded(user).empty());
}

TEST_F(ScoreTransfer, BoardRowsCarryNamesScoresDatesAndFlags) {
    std::string error;
    const auto list = fetchBoardScores(error, 17, 50, fakeservice::caFile(), fakeservice::user("ok"), readerpassword);
    ASSERT_EQ(list.size(), 2u);  // the row with no children is skipped
    // Medals and achievements go into med and ach by their number; 150 and -4 are out of range and
    // dropped, so Ann counts two medals and one achievement.
    EXPECT_EQ(list[0].Name, "Ann");
    EXPECT_EQ(list[0].score, 5000);
    EXPECT_EQ(list[0].date, "2011-10-08");
    EXPECT_EQ(list[0].wexoID, 17);
    EXPECT_EQ(list[0].med[3], 1);
    EXPECT_EQ(list[0].med[50], 1);
    EXPECT_EQ(list[0].getmedals(), 2);  // 150 is ignored
    EXPECT_EQ(list[0].ach[12], 1);
    EXPECT_EQ(list[0].getachievements() + list[0].getbiscuits(), 1);  // -4 is ignored
    EXPECT_EQ(list[1].Name, "Bob");
    EXPECT_EQ(list[1].getmedals(), 0);
}

// A board reply that references one long entity thousands of times (72 KB and 150 KB, under the
// reply cap) reads as no rows, and nothing of the entity reaches the console.
TEST_F(ScoreTransfer, BoardsRepliesThatDeclareEntitiesReadAsNoRows) {
    std::string error;
    const std::string user = fakeservice::user("entities");
    // The same reply is read through two fetch paths, and both requests reach the fake.
    EXPECT_TRUE(fetchBoardScores(error, 17, 50, fakeservice::caFile(), user, readerpassword).empty());
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(fetchBoardAroundPlayer(error, 4711, 1, 50, fakeservice::caFile(), user, readerpassword, "", "", "")
                    .empty());
    const std::string output = ::testing::internal::GetCapturedStdout();
    // On failure, only the output's length is reported, so the message does not print the output
    // itself.
    EXPECT_EQ(output.find("AAAA"), std::string::npos) << output.size() << " characters printed";
    EXPECT_EQ(fakeservice::recorded(user).size(), 2u);
}

// The rows around the player are numbered from the place the service gave; the console says the
// place and how many rows stand before the player's own (all of them when the player has none).
TEST_F(ScoreTransfer, RowsAroundThePlayerAreNumberedFromTheirPosition) {
    struct Case {
        const char* player;
        std::vector<int> places;
        const char* before;
    };
    // The fake places the player at 27 and sends three rows. For "me" the third row is the
    // player's, two stand before it, and numbering starts at 27 − 2 = 25. For "nobody" no row
    // matches, all three count as before, and numbering starts at 27 − 3 = 24.
    for (const Case& c : {Case{"me", {25, 26, 27}, "LIST PLAYER POS= 2"}, Case{"nobody", {24, 25, 26}, "LIST PLAYER POS= 3"}}) {
        SCOPED_TRACE(c.player);
        playername = c.player;
        std::string error;
        ::testing::internal::CaptureStdout();
        const auto list = fetchBoardAroundPlayer(error, 4711, 1, 50, fakeservice::caFile(), fakeservice::user("ok"),
                                                 readerpassword, "", "", "");
        const std::string output = ::testing::internal::GetCapturedStdout();
        std::vector<int> places;
        for (const scoreRecord& row : list) places.push_back(row.scorePosition);
        EXPECT_EQ(places, c.places);
        EXPECT_NE(output.find("wibble player_position=27\n"), std::string::npos) << output;
        EXPECT_NE(output.find(std::string(c.before) + "\n"), std::string::npos) << output;
        // The reader password must not appear among the printed rows.
        EXPECT_EQ(output.find(readerpassword), std::string::npos);
    }
}

// The player checks print the reply they read, whatever its status; a transfer with no reply
// prints nothing.
TEST_F(ScoreTransfer, ThePlayerChecksPrintEveryReplyThatCame) {
    struct Case {
        const char* mode;
        std::string check, verify;  // what each check prints
    };
    // Each check prints the reply body and a newline, whatever the status. The login check also
    // prints the body read as an int, 0 when it isn't a number. A dropped transfer has no body and
    // prints nothing.
    const std::vector<Case> cases = {
        {"ok", "4711\n", "checkname string4711\ncheckname string as int4711\n"},
        {"e404", "refused: no such scores\n", "checkname stringrefused: no such scores\ncheckname string as int0\n"},
        {"e500", "scores server error\n", "checkname stringscores server error\ncheckname string as int0\n"},
        {"drop", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::string error;
        ::testing::internal::CaptureStdout();
        check(fakeservice::user(c.mode), fakeservice::caFile(), error);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.check);
        ::testing::internal::CaptureStdout();
        verifyProfileLogin(error, fakeservice::user(c.mode), playerpassword, fakeservice::caFile(), 4711);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.verify);
    }
}

}  // namespace
