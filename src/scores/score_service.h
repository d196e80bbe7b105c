#pragma once
// STAND-IN until the score-service client is built: the service is never reachable. The
// profile prompt ends at once, a connection test reports that no transfer could be set up, and
// the queue of unsent results stays queued. The real client replaces this file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The password of the score service's player profiles (none until the client exists).
extern std::string playerpassword;

// The first-run profile screen; the stand-in only sets scoreServiceOnline to 0.
void onlineProfilePrompt();

// 1 when the service answers for this profile; the stand-in returns -2 (no transfer).
int checkProfileConnection(std::string& error, const std::string& name, const std::string& password,
                           const std::string& caBundle, int profileId);

// Sends the queued results; the stand-in sends nothing and leaves the queue as it is.
void sendLoggedScores(const std::string& text, const std::string& name, const std::string& password,
                      int profileId, const std::string& caBundle, int showScreen);

// The result uploads, one request each (the end-of-game screen, the challenge record, the
// tags). `error` receives the reason of a failure. The stand-in reaches nothing: each reports
// failure (0), so every caller takes its queue path.
int postScore(std::string& error, const std::string& user, const std::string& password, int playerId,
              std::int64_t score, int board, int topHigh, const std::string& caBundle);
int postAchievements(std::string& error, const std::string& user, const std::string& password, int playerId,
                     const std::vector<int>& achievementIds, const std::string& caBundle);
int postMedals(std::string& error, const std::string& user, const std::string& password, int playerId,
               const std::vector<int>& medalNumbers, const std::string& caBundle);
// Tags 1 to 3 are sent (0 is always "global"); 0 without a request when all three are empty.
int postTags(std::string& error, const std::string& user, const std::string& password, int playerId,
             const std::array<std::string, 4>& tags, const std::string& caBundle);

// The modal screen that sends a challenge record (its text, as the boards show it) to a
// board; 1 when it was sent. The caller queues it otherwise.
int submitScoreScreen(int level, int sublevel, const std::string& recordText, int board);
