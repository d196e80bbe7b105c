// Feeds the score service's reply readers arbitrary bytes: board rows, rows around the player
// and profile details. Every row must keep its flags within 0 and 1 and carry the board asked
// for; numbering gives every row its own place from 1 up, one after another, or no list at all
// (always none when the position is not above 0).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scores/reply_reader.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void checkRows(const std::vector<scoreRecord>& rows, int board) {
    for (const scoreRecord& row : rows) {
        check(row.wexoID == board);
        for (const int flag : row.med) check(flag == 0 || flag == 1);
        for (const int flag : row.ach) check(flag == 0 || flag == 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    checkRows(readBoardReply(reply, 17), 17);
    AroundPlayerReply around = readAroundPlayerReply(reply, 3);
    checkRows(around.rows, 3);
    const auto numbered = numberAroundPlayer(around.rows, around.position, "me");
    check(around.position > 0 || numbered.empty());
    check(numbered.empty() || numbered.size() == around.rows.size());
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        check(numbered[i].scorePosition >= 1);
        check(i == 0 || numbered[i].scorePosition == numbered[i - 1].scorePosition + 1);
    }
    const ProfileDetails details = readProfileDetails(reply);
    check(details.hasPlayer || details.entries.empty());
    return 0;
}
