#include "scores/score_service.h"

#include "app/startup_state.h"

std::string playerpassword;

void onlineProfilePrompt() { scoreServiceOnline = 0; }

int checkProfileConnection(std::string& error, const std::string& /*name*/, const std::string& /*password*/,
                           const std::string& /*caBundle*/, int /*profileId*/) {
    error = "the score service is not available";
    return -2;
}

void sendLoggedScores(const std::string& /*text*/, const std::string& /*name*/, const std::string& /*password*/,
                      int /*profileId*/, const std::string& /*caBundle*/, int /*showScreen*/) {}
