// The sync: the local record of the player's results replaced by what the service holds.
#include <string>

#include "app/level_data.h"
#include "app/level_profiles.h"
#include "app/score_tables.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/text_numbers.h"
#include "platform/log.h"
#include "scores/reply_reader.h"
#include "scores/score_numbers.h"
#include "scores/score_service.h"
#include "scores/score_transfer.h"

namespace {

// Medals, achievements and challenge records back to none; the local score tables emptied.
// Each stage's combo and perfect are local play records the service does not hold: they stay.
void resetLocalResults() {
    platform::printLine("resetting achievements");
    achievementFlags.fill(0);
    for (int level = 0; level < kProfileLevels; ++level) {
        for (int sub = 0; sub < kProfileVariants; ++sub) {
            levelprofiledata& stage = levelProfiles[static_cast<std::size_t>(level)][static_cast<std::size_t>(sub)];
            stage.medal = 0;
            stage.expertmedal = 0;
            stage.misc2 = 0;
            // Timed challenge stages start their misc value at 1000 rather than 0.
            stage.misc = isTimedChallenge(level, sub) == 1 ? 1000 : 0;
        }
    }
    clearLocalScoreTables();
}

void applyScore(const ProfileEntry& entry) {
    int level = 0;
    int sub = 0;
    // Kind 1 goes to the normal score table and kind 2 to the expert table; any other board from
    // 10 to 52 that names a stage sets that stage's record.
    const int kind = decodeBoardType(entry.board, level, sub);
    platform::printLine("");
    platform::printLine("boardID= " + std::to_string(entry.board));
    platform::printLine("type= " + std::to_string(kind));
    platform::printLine("level=" + std::to_string(level));
    platform::printLine("sublevel= " + std::to_string(sub));
    platform::printLine("score= " + std::to_string(textToInt(entry.text)));
    if (kind == 1) {
        // The table gets the text read as a 64-bit number, while the log line above reads it with
        // textToInt.
        insertScore(textToInt64(entry.text), 0, 0);
    } else if (kind == 2) {
        insertExpertScore(textToInt64(entry.text), 0, 0);
    } else if (entry.board >= 10 && entry.board <= 52 && isStage(level, sub)) {
        levelprofiledata& stage = levelProfiles[static_cast<std::size_t>(level)][static_cast<std::size_t>(sub)];
        if (isTimedBoard(entry.board) == 1) {
            // A timed board holds two numbers in one text, split into misc and misc2.
            splitTimedScore(entry.text, stage.misc, stage.misc2);
            platform::printLine("timed score found. splitting string..");
            platform::printLine("score1=" + std::to_string(stage.misc));
            platform::printLine("score2=" + std::to_string(stage.misc2));
        } else {
            stage.misc = textToInt(entry.text);
        }
    }
}

void applyMedal(int number) {
    platform::printLine("");
    platform::printLine("medal name= " + std::to_string(number));
    int level = 0;
    int sub = 0;
    // Numbers outside 1 to 86 are ignored; from 44 up they are expert medals, so 43 sets medal and
    // 44 sets expertmedal.
    if (number < 1 || number > 86) return;
    levelForMedalNumber(number, level, sub);
    if (!isStage(level, sub)) return;
    levelprofiledata& stage = levelProfiles[static_cast<std::size_t>(level)][static_cast<std::size_t>(sub)];
    if (number >= 44) stage.expertmedal = 1;
    else stage.medal = 1;
}

void applyDetails(const ProfileDetails& details) {
    // Results are reset first, so the reply replaces the local record rather than merging into it.
    resetLocalResults();
    // Tags fill from slot 1 upward; slot 0 is left alone, "global" is skipped, and tags beyond the
    // array's end are dropped.
    std::size_t nextTag = 1;
    for (const ProfileEntry& entry : details.entries) {
        switch (entry.kind) {
            case ProfileEntry::Score: applyScore(entry); break;
            case ProfileEntry::Tag:
                platform::printLine("");
                platform::printLine("tag name= " + entry.text);
                if (entry.text != "global" && nextTag < tags.size()) {
                    platform::printLine("adding tag " + entry.text + " to tag array at pos " + std::to_string(nextTag));
                    tags[nextTag++] = entry.text;
                }
                break;
            case ProfileEntry::Achievement: {
                const int id = textToInt(entry.text);
                platform::printLine("");
                platform::printLine("achievement name= " + std::to_string(id));
                // Ids outside the flag array are ignored.
                if (id >= 0 && id < static_cast<int>(achievementFlags.size())) {
                    achievementFlags[static_cast<std::size_t>(id)] = 1;
                }
                break;
            }
            case ProfileEntry::Medal: applyMedal(textToInt(entry.text)); break;
        }
    }
}

}  // namespace

// Returns 0 on every path; a failure shows only through error, which success leaves as it was.
int syncFromServer(std::string& error, const std::string& user, const std::string& password,
                   const std::string& caBundle) {
    ServiceRequest request;
    request.path = "/players/details";
    request.user = user;
    request.password = password;
    const ServiceReply reply = performServiceRequest(request, caBundle);
    if (reply.outcome != TransferOutcome::Accepted) {
        // A missing transfer handle is reported with fixed text; other failures pass on the
        // reply's own message.
        error = reply.outcome == TransferOutcome::NoHandle ? "can't create curl" : reply.error;
        return 0;
    }
    const ProfileDetails details = readProfileDetails(reply.body);
    // A reply without a player changes nothing local: the reset happens only in applyDetails.
    if (!details.hasPlayer) {
        error = "no player in the reply";
        return 0;
    }
    applyDetails(details);
    // Both stores are saved after the reply is applied.
    saveSettings();
    saveLevelData();
    return 0;
}
