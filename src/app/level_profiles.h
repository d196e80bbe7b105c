#pragma once
// Per-stage progress records: one levelprofiledata per stage, kept in levelProfiles and saved in
// the table leveldata (all but the challenge texts). The menu adds the fields it alone uses
// (points, ranks).
#include <array>
#include <cstdint>
#include <string>

struct levelprofiledata {
    int id = 0;
    int level = 0;     // level - 1
    int sublevel = 0;  // variant: 0 a, 1 b, 2 c
    std::string Name;
    std::int64_t score = 0;
    int combo = 0;
    int perfect = 0;
    int exits = 0;
    int challenge = 0;
    int rank = 0;
    int mins = 0;
    int secs = 0;
    int visited = 0;
    int misc = 0;
    int medal = 0;
    std::int64_t expertscore = 0;
    int expertcombo = 0;
    int expertmedal = 0;
    int misc2 = 0;
    // The challenge's title, its story (2 to 4) and its goal (5 to 8), set at start-up.
    std::string challenge_desc1, challenge_desc2, challenge_desc3, challenge_desc4;
    std::string challenge_desc5, challenge_desc6, challenge_desc7, challenge_desc8;
};

inline constexpr int kProfileLevels = 15;
inline constexpr int kProfileVariants = 3;

// Indexed [level - 1][variant].
extern std::array<std::array<levelprofiledata, kProfileVariants>, kProfileLevels> levelProfiles;

// Puts a new record into every cell.
void resetLevelProfiles();
