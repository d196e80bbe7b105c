#pragma once
// Per-stage progress records: one levelprofiledata per stage, kept in levelProfiles and saved in
// the table leveldata (all but showtime, pts and the challenge texts), and the rank codes with
// their letters:
//   0 or less "F", 1 "E", 2 "D", 3 "C", 4 "B", 5 "A", 6 "S", 7 or more "SSS".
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
    int showtime = 0;  // always 0
    // The challenge record: a count or score, or for a timed challenge its whole seconds in
    // misc and the ticks within that second (0 to 59) in misc2.
    int misc = 0;
    int medal = 0;
    std::int64_t expertscore = 0;
    int expertcombo = 0;
    int expertmedal = 0;
    int misc2 = 0;
    int pts = 0;  // rank code of the latest result
    // The challenge's title, its story (2 to 4) and its goal (5 to 8), set at start-up.
    std::string challenge_desc1, challenge_desc2, challenge_desc3, challenge_desc4;
    std::string challenge_desc5, challenge_desc6, challenge_desc7, challenge_desc8;

    // A record with these eleven fields set and every other as in a new record.
    static levelprofiledata Create(std::string name, int combo, std::int64_t score, int perfect, int exits, int rank,
                                   int challenge, int mins, int secs, int expertcombo, std::int64_t expertscore);
    // Sets challenge_desc1 to challenge_desc4; returns 0.
    int addchallengedescription(std::string text1, std::string text2, std::string text3, std::string text4);
    // pts = code, and rank = code when the code is higher; returns 0.
    int setrank(int code);
    // pts = rank; returns 0.
    int calcrank();
    // The letters of rank, of pts, and of any code.
    std::string getrank() const;
    std::string getpts() const;
    static std::string getptsfromint(int code);
};

inline constexpr int kProfileLevels = 15;
inline constexpr int kProfileVariants = 3;

// Indexed [level - 1][variant].
extern std::array<std::array<levelprofiledata, kProfileVariants>, kProfileLevels> levelProfiles;

// The record at [level index][variant]; a new, empty record for a cell outside the table, so
// a screen handed a bad stage reads nothing outside it.
const levelprofiledata& levelProfileAt(int level, int variant);

// Puts a new record into every cell; nothing is known of the rows until they are read again.
void resetLevelProfiles();
