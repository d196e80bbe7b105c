#pragma once
// STAND-IN: the uploads to the score service the menu makes after a challenge and for the tags
// panel, until the online issue lands. None reaches a server: each reports failure, so the menu
// queues what it would have sent.
#include <array>
#include <string>
#include <vector>

// Sends the run's achievements; true on success.
inline bool postAchievements(const std::vector<int>&) { return false; }
// The modal screen that sends a challenge record; true when it was sent.
inline bool submitScoreScreen(int, int, const std::string&, int) { return false; }
// Sends the player's tags; error is set to why it failed (empty on success).
inline void postTags(std::string& error, const std::string&, const std::string&, int,
                     const std::array<std::string, 4>&, const std::string&) {
    error = "score service not available";
}
