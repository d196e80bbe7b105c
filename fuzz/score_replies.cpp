// Feeds the score service's reply readers arbitrary bytes: board rows, rows around the player,
// profile details and a new player's id. Every row must keep its flags within 0 and 1 and carry
// the board asked for; numbering gives every row its own place from 1 up, one after another, or
// no list at all (always none when the position is not above 0). Of the details, the numbers the
// sync reads from each entry must name one of the stages whenever it takes them as a stage, and
// an id is 0 or the number the reply reads as. No text kept from a reply is longer than its
// limit (in characters; a character is at most four bytes).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/text_numbers.h"
#include "scores/reply_reader.h"
#include "scores/score_numbers.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void checkBounded(const std::string& text, std::size_t characters) { check(text.size() <= characters * 4); }

void checkRows(const std::vector<scoreRecord>& rows, int board) {
    for (const scoreRecord& row : rows) {
        check(row.wexoID == board);
        checkBounded(row.Name, kReplyNameChars);
        checkBounded(row.date, kReplyDateChars);
        for (const int flag : row.med) check(flag == 0 || flag == 1);
        for (const int flag : row.ach) check(flag == 0 || flag == 1);
    }
}

void checkDetailNumbers(const ProfileEntry& entry) {
    checkBounded(entry.text, entry.kind == ProfileEntry::Tag ? kReplyTagChars : kReplyNumberChars);
    int level = -1;
    int sublevel = -1;
    switch (entry.kind) {
        case ProfileEntry::Score: {
            decodeBoardType(entry.board, level, sublevel);
            const bool challenge = entry.board >= kFirstChallengeBoard && entry.board <= kLastChallengeBoard;
            check(!challenge || isStage(level, sublevel));
            int seconds = 0;
            int ticks = 0;
            if (challenge && isTimedBoard(entry.board) == 1) splitTimedScore(entry.text, seconds, ticks);
            textToInt64(entry.text);
            break;
        }
        case ProfileEntry::Medal: {
            const int medal = textToInt(entry.text);
            levelForMedalNumber(medal, level, sublevel);
            check(medal < 1 || medal > kLastMedal || isStage(level, sublevel));
            break;
        }
        case ProfileEntry::Tag:
        case ProfileEntry::Achievement: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    checkRows(readBoardReply(reply, 17), 17);
    AroundPlayerReply around = readAroundPlayerReply(reply, 3);
    checkRows(around.rows, 3);
    checkBounded(around.positionText, kReplyNumberChars);
    const auto numbered = numberAroundPlayer(around.rows, around.position, "me");
    check(around.position > 0 || numbered.empty());
    check(numbered.empty() || numbered.size() == around.rows.size());
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        check(numbered[i].scorePosition >= 1);
        check(i == 0 || numbered[i].scorePosition == numbered[i - 1].scorePosition + 1);
    }
    const ProfileDetails details = readProfileDetails(reply);
    check(details.hasPlayer || details.entries.empty());
    for (const ProfileEntry& entry : details.entries) checkDetailNumbers(entry);
    const int id = readPlayerIdReply(reply);
    check(id == 0 || (id > 0 && textToInt(reply) == id));
    return 0;
}
