/*
 * Counts and sets the flags of one board row: counting takes entries exactly 1 in an inclusive
 * range, and setting ignores indices outside the array.
 */
#include "scores/score_record.h"

#include <algorithm>

namespace {

int countOnes(const std::array<int, 100>& flags, int first, int last) {
    // last + 1 makes the range inclusive: getbiscuits counts ach[12] to ach[18], seven entries.
    return static_cast<int>(std::count(flags.begin() + first, flags.begin() + last + 1, 1));
}

void setFlag(std::array<int, 100>& flags, int index) {
    if (index >= 0 && index < static_cast<int>(flags.size())) flags[static_cast<std::size_t>(index)] = 1;
}

}  // namespace

int scoreRecord::getmedals() const { return countOnes(med, 0, 99); }
int scoreRecord::getnormalMedals() const { return countOnes(med, 1, 43); }
int scoreRecord::getexpertMedals() const { return countOnes(med, 44, 86); }
int scoreRecord::getachievements() const { return countOnes(ach, 0, 11); }
int scoreRecord::getbiscuits() const { return countOnes(ach, 12, 18); }

void scoreRecord::setAchievement(int id) { setFlag(ach, id); }
void scoreRecord::setMedal(int number) { setFlag(med, number); }
