#pragma once
// STAND-IN until the score-service client is built: the service is never reachable. The
// profile prompt ends at once, a connection test reports that no transfer could be set up, and
// the queue of unsent results stays queued. The real client replaces this file.
#include <string>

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
