#pragma once
// The numbers the online score service knows the stages by, and the text form of challenge
// records. A stage is (level index 0..14, sublevel 0..2 for a, b, c); level index 0 has
// sublevel 0 only, so there are 43 stages, 1a then 2a to 15c.
//
//   board 1, 2        score of a normal run, of an expert run
//   board 10          challenge record of 1a
//   board 11 + 3 × (level index − 1) + sublevel   challenge record of 2a (11) to 15c (52)
//   medal 1           normal combo medal of 1a
//   medal 2 + 3 × (level index − 1) + sublevel    normal medal of 2a (2) to 15c (43)
//   medal normal + 43 expert medal of the same stage (44 to 86); 0 is no medal
//
// Seven challenges are timed (3b, 4a, 4b, 10b, 13a, 15a, 15c): their record is whole seconds
// in the stage's misc and the ticks of that second (0 to 59) in misc2. On the wire the two
// travel as one decimal text, the seconds followed by the ticks as exactly two digits (1 s and
// 5 ticks is the text 105); on screen they read "1:05".
#include <string>
#include <string_view>
#include <span>
#include <vector>

inline constexpr int kNormalRunBoard = 1;
inline constexpr int kExpertRunBoard = 2;
inline constexpr int kFirstChallengeBoard = 10;
inline constexpr int kLastChallengeBoard = 52;
inline constexpr int kStageCount = 43;
inline constexpr int kExpertMedalOffset = 43;
inline constexpr int kLastMedal = 86;

// Whether (level index, sublevel) is one of the 43 stages.
bool isStage(int level, int sublevel);
// The stage's place in the order 1a, 2a, 2b ... 15c (0 to 42), or -1 for a pair that is no stage.
int stageIndex(int level, int sublevel);

// The medal number of the stage, + 43 when expert is non-zero; 0 for a pair that is no stage.
int medalNumberFor(int level, int sublevel, int expert);
// For medal numbers 1 to 86 writes the stage of the medal (44 to 86 name the same stages as 1
// to 43); for any other number writes nothing. Returns 1 for numbers of 44 or more, else 0.
int levelForMedalNumber(int medal, int& level, int& sublevel);

// The challenge board of the stage (10 to 52), or 0 for a pair that is no stage.
int challengeBoardType(int level, int sublevel);
// 1 for board 1, 2 for board 2, else 0; for boards 10 to 52 writes the stage of the board,
// for every other number writes nothing.
int decodeBoardType(int board, int& level, int& sublevel);

// 1 for the seven timed stages and their boards (15, 17, 18, 36, 44, 50, 52), else 0.
int isTimedChallenge(int level, int sublevel);
int isTimedBoard(int board);
// 0 where the lowest value ranks first (boards 12, 15, 17, 18, 35, 36, 44, 50, 52: stages
// 2b, 3b, 4a, 4b, 10a, 10b, 13a, 15a, 15c), else 1.
int boardTopHigh(int board);
int challengeTopHigh(int level, int sublevel);

// The stage's challenge record from levelProfiles in the form it is sent: misc, or for a timed
// stage misc followed by misc2 as two digits. Prints "level: L" and "sublevel: S" first.
std::string challengeScoreString(int level, int sublevel);

// A text split into the characters before the last two and the last two. A text of fewer than
// three characters has an empty head; of fewer than two, its whole self as the head (as a
// one-digit time is all seconds). Never reads outside the text.
struct LastTwoSplit {
    std::string_view head;
    std::string_view lastTwo;
};
LastTwoSplit splitLastTwo(std::string_view text);

// Reads a received time back: seconds from the head, ticks from the last two characters, each
// by the program's rule for reading numbers (app/text_numbers.h). "105" gives 1 and 5, "059"
// 0 and 59, "7" 7 and 0, "" 0 and 0. Returns 0.
int splitTimedScore(std::string_view text, int& seconds, int& ticks);

// The screen form of a timed record: seconds, ":", the ticks with a leading 0 below 10.
std::string timedRecordText(int seconds, int ticks);

// The indices whose entry is non-zero, ascending, with diagnostics on standard output
// ("ach found: N" ... / "medal found: N" ...).
std::vector<int> achievementIndexArray(std::span<const int> flags);
std::vector<int> medalIndexArray(std::span<const int> flags);
