/*
 * Answers the score-service calls without any transfer: the profile prompt leaves the game
 * offline, the connection check and every post fail with a fixed text, and the queue sender and
 * record screen do nothing.
 */
#include "scores/score_service.h"

#include "app/startup_state.h"

std::string playerpassword;

// Sets scoreServiceOnline to 0 without drawing a screen or asking the player.
void onlineProfilePrompt() { scoreServiceOnline = 0; }

int checkProfileConnection(std::string& error, const std::string& /*name*/, const std::string& /*password*/,
                           const std::string& /*caBundle*/, int /*profileId*/) {
    error = "the score service is not available";
    // The check ends with -2 and error set, without trying a request.
    return -2;
}

void sendLoggedScores(const std::string& /*text*/, const std::string& /*name*/, const std::string& /*password*/,
                      int /*profileId*/, const std::string& /*caBundle*/, int /*showScreen*/) {}

namespace {
// Shared by the four posts: each ends with 0, the header's "not accepted", and error set; none of
// their other arguments is read.
int unreachable(std::string& error) {
    error = "the score service is not available";
    return 0;
}
}  // namespace

int postScore(std::string& error, const std::string&, const std::string&, int, std::int64_t, int, int,
              const std::string&) {
    return unreachable(error);
}
int postAchievements(std::string& error, const std::string&, const std::string&, int, const std::vector<int>&,
                     const std::string&) {
    return unreachable(error);
}
int postMedals(std::string& error, const std::string&, const std::string&, int, const std::vector<int>&,
               const std::string&) {
    return unreachable(error);
}
int postTags(std::string& error, const std::string&, const std::string&, int, const std::array<std::string, 4>&,
             const std::string&) {
    return unreachable(error);
}
// 0 tells the caller the record was not sent, so the caller queues it.
int submitScoreScreen(int, int, const std::string&, int) { return 0; }
