// Sending the queue of unsent results and the profile sync, against the local HTTPS fake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/game_database_fixture.h"
#include "app/level_profiles.h"
#include "app/logged_scores.h"
#include "app/score_tables.h"
#include "app/startup_state.h"
#include "fake_service.h"
#include "scores/score_service.h"

namespace {

// Runs on the game database fixture so the queue table is there, and points the score service at
// the local fake, whose settings TearDown resets.
class ScoreQueue : public GameDatabaseTest {
protected:
    void SetUp() override {
        GameDatabaseTest::SetUp();
        fakeservice::use();
    }
    void TearDown() override {
        resetScoreServiceSettings();
        GameDatabaseTest::TearDown();
    }

    // Two scores, an achievement and a medal.
    static void queueOneOfEach() {
        // Kind 0 rows are scores keyed by board: board 2 worth 5000 and board 17, which ranks low
        // first, worth 105. Kind 1 and 2 rows hold an achievement or medal number as their value,
        // with board 0.
        insertLoggedScore(unloggedScore::Create(0, 2, 5000));
        insertLoggedScore(unloggedScore::Create(0, 17, 105));
        insertLoggedScore(unloggedScore::Create(1, 0, 3));
        insertLoggedScore(unloggedScore::Create(2, 0, 5));
    }

    // The queue as "kind:board:value" texts.
    static std::vector<std::string> queue() {
        // Reads the queue back from the database, so each check sees what is stored, not what was
        // inserted.
        std::vector<loggedScore> rows;
        loadLoggedScores(rows);
        std::vector<std::string> out;
        for (const auto& r : rows) {
            out.push_back(std::to_string(r.scoreType) + ":" + std::to_string(r.board) + ":" + std::to_string(r.score));
        }
        return out;
    }

    static void send(const std::string& user) {
        // Every send uses profile 4711 and the fake's CA file; only the user differs between
        // calls, and the mode it is made from decides how the fake answers.
        sendLoggedScores("", user, playerpassword, 4711, fakeservice::caFile(), 0);
    }
};

TEST_F(ScoreQueue, ANormalAnswerEmptiesTheQueueWithOneRequestPerKind) {
    queueOneOfEach();
    const std::string user = fakeservice::user("ok");
    send(user);
    // A normal answer removes every row, and the three kinds go as three requests in order:
    // scores, achievements, medals.
    EXPECT_TRUE(queue().empty());
    const auto requests = fakeservice::recorded(user);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target, "/players/4711/high-scores");
    // Both scores travel in one XML body, each with its top_high flag: 1 for board 2 and 0 for
    // board 17.
    EXPECT_EQ(requests[0].body,
              "<scores><score score_type=\"2\" top_high=\"1\" score=\"5000\"/>"
              "<score score_type=\"17\" top_high=\"0\" score=\"105\"/></scores>");
    EXPECT_EQ(requests[1].body, "achievement_types[]=3");
    EXPECT_EQ(requests[2].body, "medal_types[]=5");
}

TEST_F(ScoreQueue, AfterEveryFailureTheQueueHoldsWhatItHeld) {
    // For a 404, a 500, a reply slower than the time-out and a dropped connection, every row must
    // stay for a later send.
    for (const char* mode : {"e404", "e500", "slow", "drop"}) {
        SCOPED_TRACE(mode);
        // The queue is emptied first, so one mode's rows don't carry into the next.
        exec("DELETE FROM loggedScores");
        queueOneOfEach();
        const auto before = queue();
        send(fakeservice::user(mode));
        EXPECT_EQ(queue(), before);
    }
}

TEST_F(ScoreQueue, AScoreReplyWithoutScoresKeepsOnlyTheScores) {
    queueOneOfEach();
    // A 200 page that isn't score XML fails the score request only; the achievements and medals
    // answered by the same fake are removed.
    send(fakeservice::user("badxml"));  // 200 with an HTML page
    EXPECT_EQ(queue(), (std::vector<std::string>{"0:2:5000", "0:17:105"}));
}

TEST_F(ScoreQueue, AnEmptyQueueMakesNoRequest) {
    const std::string user = fakeservice::user("ok");
    // With nothing queued, the sender makes no request at all.
    send(user);
    EXPECT_TRUE(fakeservice::recorded(user).empty());
}

// The lines the sender prints on standard output, in order: what it sends and what it removed,
// then what is left in the queue.
std::vector<std::string> linesOf(const std::string& output) {
    // Only text ended by a newline becomes a line, so a final piece without one is dropped.
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = output.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(output.substr(from, end - from));
    return lines;
}

TEST_F(ScoreQueue, TheSenderPrintsItsBodiesAndEachKindsOutcome) {
    struct Case {
        const char* mode;
        std::vector<std::string> lines;
    };
    const std::string scores =
        "scorestring: <scores><score score_type=\"2\" top_high=\"1\" score=\"5000\"/>"
        "<score score_type=\"17\" top_high=\"0\" score=\"105\"/></scores>";
    // On ok each kind is sent, then removed, and the read-back finds nothing; on e500 each kind
    // reports an error, and the read-back lists queued rows again.
    const std::vector<Case> cases = {
        {"ok",
         {"achstring: achievement_types[]=3", "medstring: medal_types[]=5", "", "send scores", scores,
          "scores sent, ok to remove logged scores", "removed scores From Log", "send achievements",
          "achievement_types[]=3", "achievements sent, ok to remove logged achievemnts",
          "removed ACHIEVEMETNS From Log", "send medals", "medal_types[]=5",
          "medals sent, ok to remove logged medals", "removed medals From Log", "all done!",
          "read back logged scores", "logged scores"}},
        {"e500",
         {"achstring: achievement_types[]=3", "medstring: medal_types[]=5", "", "send scores", scores,
          "curl res error in scores", "send achievements", "achievement_types[]=3",
          "curl res error in achievements", "send medals", "medal_types[]=5", "curl res error in medals",
          "all done!", "read back logged scores", "logged scores", "new Logged Score Record"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        exec("DELETE FROM loggedScores");
        queueOneOfEach();
        ::testing::internal::CaptureStdout();
        send(fakeservice::user(c.mode));
        const std::string output = ::testing::internal::GetCapturedStdout();
        std::vector<std::string> lines = linesOf(output);
        // Output past the expected lines is cut off, so only the listed opening lines are
        // compared; a shorter output still fails.
        if (lines.size() > c.lines.size()) lines.resize(c.lines.size());
        EXPECT_EQ(lines, c.lines);
        // The password search runs on the whole output, including the part cut off above.
        EXPECT_EQ(output.find(playerpassword), std::string::npos);
    }
}

// No password reaches standard output, whatever the request and its answer.
TEST_F(ScoreQueue, NoRequestPrintsAPassword) {
    // The modes are an accepted request, a refused one and a 200 with an HTML page.
    for (const char* mode : {"ok", "e404", "badxml"}) {
        SCOPED_TRACE(mode);
        const std::string user = fakeservice::user(mode);
        std::string error;
        ::testing::internal::CaptureStdout();
        // Three passwords are in play across these calls: the new player's, the player's and the
        // writer's.
        createOnlinePlayer(error, "Ann", "new-player-secret", fakeservice::caFile(), user, writerpassword);
        checkProfileConnection(error, user, playerpassword, fakeservice::caFile(), 4711);
        verifyProfileLogin(error, user, playerpassword, fakeservice::caFile(), 4711);
        postScore(error, user, playerpassword, 4711, 500, 1, 1, fakeservice::caFile());
        const std::string output = ::testing::internal::GetCapturedStdout();
        // Some output must appear, so the password check can't pass merely because nothing was
        // printed.
        EXPECT_FALSE(output.empty());
        for (const std::string& secret : {std::string("new-player-secret"), playerpassword, writerpassword})
            EXPECT_EQ(output.find(secret), std::string::npos) << secret;
    }
}

// The end-of-game screen's sequence, through the uploads it makes (the screen itself is built
// elsewhere): the score is taken, the achievements are answered with 500, so only the
// achievements go to the queue.
TEST_F(ScoreQueue, EndOfGameSequenceQueuesOnlyWhatWasNotTaken) {
    std::string error;
    // The score goes to the ok user and is taken (1); the achievements go to the e500 user and are
    // refused (0).
    const int scoreSent = postScore(error, fakeservice::user("ok"), playerpassword, 4711, 5000, 1, 1,
                                    fakeservice::caFile());
    const std::vector<int> achieved{2, 7};
    const int achievementsSent =
        postAchievements(error, fakeservice::user("e500"), playerpassword, 4711, achieved, fakeservice::caFile());
    EXPECT_EQ(scoreSent, 1);
    EXPECT_EQ(achievementsSent, 0);
    // Anything not answered with 1 goes to the queue: the score as a kind 0 row on its board, and
    // each achievement as its own kind 1 row.
    if (scoreSent != 1) insertLoggedScore(unloggedScore::Create(0, 1, 5000));
    if (achievementsSent != 1) {
        for (const int id : achieved) insertLoggedScore(unloggedScore::Create(1, 0, id));
    }
    // Only the two achievement rows are queued, in the order they were achieved.
    EXPECT_EQ(queue(), (std::vector<std::string>{"1:0:2", "1:0:7"}));
}

// Seeds local results, tags, a stored score and one queued row, so a sync can be checked for what
// it replaces and what it keeps.
class ProfileSync : public ScoreQueue {
protected:
    void SetUp() override {
        ScoreQueue::SetUp();
        // Local state the sync must replace or keep.
        achievementFlags.fill(0);
        // Only achievement 5 is set, so seeing it cleared shows the reply replaced the flags
        // rather than adding to them.
        achievementFlags[5] = 1;
        tags = {"global", "old1", "old2", "old3"};
        // Stage (0,0) has a medal, a combo and a perfect; an ok sync clears the medal and keeps
        // the other two.
        levelProfiles[0][0].medal = 1;
        levelProfiles[0][0].combo = 33;
        levelProfiles[0][0].perfect = 1;
        // Stage (2,1) is timed board 15, where the sync writes its record as misc and misc2.
        levelProfiles[2][1].misc = 7;
        // One stored score row, which the ok sync replaces and a failed one keeps.
        insertScore(999, 3, 1);
        // One queued score, which no sync touches.
        insertLoggedScore(unloggedScore::Create(0, 12, 321));
    }

    // Checks that each seeded value is as SetUp left it.
    void expectUnchanged() {
        EXPECT_EQ(achievementFlags[5], 1);
        EXPECT_EQ(tags[1], "old1");
        EXPECT_EQ(levelProfiles[0][0].medal, 1);
        EXPECT_EQ(levelProfiles[2][1].misc, 7);
        EXPECT_EQ(queryInt("SELECT COUNT(*) FROM scores"), 1);
        EXPECT_EQ(queue(), (std::vector<std::string>{"0:12:321"}));
    }
};

TEST_F(ProfileSync, AFailedOrEmptyAnswerChangesNothing) {
    // A 200 HTML page with no player element counts as a failure too.
    for (const char* mode : {"e404", "e500", "slow", "drop", "badxml"}) {
        SCOPED_TRACE(mode);
        std::string error;
        // The sync returns 0 whether or not it worked; only the error text tells a failure apart.
        EXPECT_EQ(syncFromServer(error, fakeservice::user(mode), playerpassword, fakeservice::caFile()), 0);
        EXPECT_FALSE(error.empty());
        expectUnchanged();
    }
}

TEST_F(ProfileSync, APlayerElementReplacesTheLocalResults) {
    std::string error;
    EXPECT_EQ(syncFromServer(error, fakeservice::user("ok"), playerpassword, fakeservice::caFile()), 0);
    EXPECT_TRUE(error.empty());
    // Scores: the normal and expert tables hold only what came.
    EXPECT_EQ(queryInt("SELECT COUNT(*) FROM scores"), 1);
    // The fake's player element carries one normal score, 12345, and one expert score, 777.
    EXPECT_EQ(queryInt("SELECT score FROM scores"), 12345);
    EXPECT_EQ(queryInt("SELECT score FROM expertscores"), 777);
    // Board 15 (3b) is timed: 105 is 1:05; board 14 (3a) is not.
    EXPECT_EQ(levelProfiles[2][1].misc, 1);
    EXPECT_EQ(levelProfiles[2][1].misc2, 5);
    EXPECT_EQ(levelProfiles[2][0].misc, 105);
    // Tags fill slots 1 and 2 in order, skipping "global"; slot 3 keeps its text.
    EXPECT_EQ(tags[1], "first");
    EXPECT_EQ(tags[2], "second");
    EXPECT_EQ(tags[3], "old3");
    // Achievements: 3 set, 44 ignored, 5 cleared.
    EXPECT_EQ(achievementFlags[3], 1);
    EXPECT_EQ(achievementFlags[5], 0);
    // Medals 2 (stage 2a) and 45 (expert, 2a); 1a's medal cleared; 200 ignored.
    EXPECT_EQ(levelProfiles[1][0].medal, 1);
    EXPECT_EQ(levelProfiles[1][0].expertmedal, 1);
    EXPECT_EQ(levelProfiles[0][0].medal, 0);
    // Kept: the unsent queue and each stage's combo and perfect.
    EXPECT_EQ(queue(), (std::vector<std::string>{"0:12:321"}));
    EXPECT_EQ(levelProfiles[0][0].combo, 33);
    EXPECT_EQ(levelProfiles[0][0].perfect, 1);
}

}  // namespace
