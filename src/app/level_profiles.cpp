/*
 * Holds the grid of per-stage records and the rank rules on them. levelProfileAt reads a cell with
 * a bounds check. resetLevelProfiles clears every cell and also drops the stored row copies in
 * level_data, so later change detection compares against new-record values. setrank and calcrank
 * keep pts and rank in step, and getptsfromint turns any code into its letter.
 */
#include "app/level_profiles.h"

#include <utility>

#include "app/level_data.h"

std::array<std::array<levelprofiledata, kProfileVariants>, kProfileLevels> levelProfiles;

const levelprofiledata& levelProfileAt(int level, int variant) {
    static const levelprofiledata kNone;
    // An out-of-range stage returns one shared default record instead of indexing past the array.
    if (level < 0 || level >= kProfileLevels || variant < 0 || variant >= kProfileVariants) return kNone;
    return levelProfiles[static_cast<std::size_t>(level)][static_cast<std::size_t>(variant)];
}

void resetLevelProfiles() {
    for (auto& row : levelProfiles)
        for (auto& cell : row) cell = levelprofiledata{};
    // Without this, levelRowChanges would still compare against rows read before the reset.
    forgetStoredLevelRows();
}

levelprofiledata levelprofiledata::Create(std::string name, int combo, std::int64_t score, int perfect, int exits,
                                          int rank, int challenge, int mins, int secs, int expertcombo,
                                          std::int64_t expertscore) {
    levelprofiledata r;
    r.Name = std::move(name);
    r.combo = combo;
    r.score = score;
    r.perfect = perfect;
    r.exits = exits;
    r.rank = rank;
    r.challenge = challenge;
    r.mins = mins;
    r.secs = secs;
    r.expertcombo = expertcombo;
    r.expertscore = expertscore;
    return r;
}

int levelprofiledata::addchallengedescription(std::string text1, std::string text2, std::string text3,
                                              std::string text4) {
    challenge_desc1 = std::move(text1);
    challenge_desc2 = std::move(text2);
    challenge_desc3 = std::move(text3);
    challenge_desc4 = std::move(text4);
    return 0;
}

int levelprofiledata::setrank(int code) {
    pts = code;
    // rank only ever rises. For example, setrank(3) with rank 5 leaves rank 5 and pts 3.
    if (code > rank) rank = code;
    return 0;
}

int levelprofiledata::calcrank() {
    pts = rank;
    return 0;
}

std::string levelprofiledata::getrank() const { return getptsfromint(rank); }

std::string levelprofiledata::getpts() const { return getptsfromint(pts); }

std::string levelprofiledata::getptsfromint(int code) {
    static constexpr std::array<const char*, 8> kLetters = {"F", "E", "D", "C", "B", "A", "S", "SSS"};
    // Codes are clamped into 0..7, so -2 reads "F" and 9 reads "SSS".
    const int index = code < 0 ? 0 : (code > 7 ? 7 : code);
    return kLetters[static_cast<std::size_t>(index)];
}
