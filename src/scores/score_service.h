#pragma once
// The client of the online score service: one blocking HTTPS request per function, each made
// through scores/score_transfer.h. Every function takes first a text that receives the reason
// of a failure. Only a 2xx reply counts as an answer; a 4xx reply is the service refusing, a
// 5xx reply or none is a failed transfer.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scores/score_record.h"
#include "scores/service_settings.h"

// The first-run profile screen: offers to create a profile; sets scoreServiceOnline. It never
// sends the queue (the start-up does).
void onlineProfilePrompt();

// GET /players. 1 when the reply is exactly the decimal text of profileId; -3 when it differs
// or the service refuses; -1 failed transfer; -2 no transfer handle.
int checkProfileConnection(std::string& error, const std::string& name, const std::string& password,
                           const std::string& caBundle, int profileId);
// GET /players with a typed name: 1 when the reply reads as the typed id and that id is
// positive; -3 otherwise or when refused; -1 failed transfer; -2 no handle.
int verifyProfileLogin(std::string& error, const std::string& name, const std::string& password,
                       const std::string& caBundle, int typedId);
// POST /players with the writer account: the new player id (always positive); -1 when the
// service refused the name; -2 on a failed transfer, no handle, or a reply that is no id.
int createOnlinePlayer(std::string& error, const std::string& name, const std::string& playerPassword,
                       const std::string& caBundle, const std::string& account, const std::string& accountPassword);

// Sends the queued results, scores then achievements then medals; a kind's rows are deleted
// only once the service accepted them. showScreen 1 draws the "sending" frame first.
void sendLoggedScores(const std::string& text, const std::string& name, const std::string& password,
                      int profileId, const std::string& caBundle, int showScreen);

// GET /players/details: replaces the local medals, achievements, challenge records, score
// tables and tags with the profile's. Changes nothing unless the service answered with a
// player element; keeps the queue of unsent results and each stage's combo and perfect.
// Always 0.
int syncFromServer(std::string& error, const std::string& user, const std::string& password,
                   const std::string& caBundle);

// The result uploads. 1 when the service accepted them, 0 otherwise (error says why).
int postScore(std::string& error, const std::string& user, const std::string& password, int playerId,
              std::int64_t score, int board, int topHigh, const std::string& caBundle);
int postAchievements(std::string& error, const std::string& user, const std::string& password, int playerId,
                     const std::vector<int>& achievementIds, const std::string& caBundle);
int postMedals(std::string& error, const std::string& user, const std::string& password, int playerId,
               const std::vector<int>& medalNumbers, const std::string& caBundle);
// Tags 1 to 3 are sent (0 is always "global"); 0 without a request when all three are empty.
// 1 when accepted (error = the reply when it is not the count of tags sent).
int postTags(std::string& error, const std::string& user, const std::string& password, int playerId,
             const std::array<std::string, 4>& tags, const std::string& caBundle);

// Board fetches with the reader account: the rows in reply order; error is set on failure.
std::vector<scoreRecord> fetchBoardScores(std::string& error, int board, int count, const std::string& caBundle,
                                          const std::string& user, const std::string& password);
std::vector<scoreRecord> fetchBoardScoresTagged(std::string& error, const std::string& tag, int board, int count,
                                                const std::string& caBundle, const std::string& user,
                                                const std::string& password);
std::vector<scoreRecord> fetchBoardScoresDated(std::string& error, const std::string& after,
                                               const std::string& before, int board, int count,
                                               const std::string& caBundle, const std::string& user,
                                               const std::string& password);
std::vector<scoreRecord> fetchBoardScoresTaggedDated(std::string& error, const std::string& tag,
                                                     const std::string& after, const std::string& before, int board,
                                                     int count, const std::string& caBundle, const std::string& user,
                                                     const std::string& password);
// The rows around the player's own row, numbered with their board places; empty when the
// service gave no position for the player.
std::vector<scoreRecord> fetchBoardAroundPlayer(std::string& error, int playerId, int board, int count,
                                                const std::string& caBundle, const std::string& user,
                                                const std::string& password, const std::string& tag,
                                                const std::string& after, const std::string& before);

// The modal screen that sends a challenge record (its text, as the boards show it) to a
// board; 1 when it was sent. The caller queues it otherwise.
int submitScoreScreen(int level, int sublevel, const std::string& recordText, int board);
